#pragma once

#include "status_notice.h"

#include <QObject>

class QMainWindow;

namespace tallyvan {

struct MainContext;
class MainMenus;
class WindowZoom;

// View > Zoom In, Zoom Out and Actual Size: one zoom for every window of the program, kept in the
// state file "Zoom" for the next start. The main window keeps its fixed size at each step, so a
// step at which it would not fit on its screen is out of reach.
class ZoomCommands : public QObject {
    Q_OBJECT
public:
    ZoomCommands(MainContext& ctx, QMainWindow& window, MainMenus& menus);
    ~ZoomCommands() override;

    int percent() const;
    WindowZoom& zoom() { return *m_zoom; }

    void zoomIn();
    void zoomOut();
    void actualSize();
    // Shows every window at `percent` (a step), unless the main window would not fit at it.
    void setPercent(int percent);
    // True when the main window, laid out for `percent`, fits on the screen it is on.
    bool fits(int percent) const;
    // Greys the steps that are out of reach now.
    void updateEntries();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void zoomChanged(int percent);
    void drawStatusPicture(int percent);

    MainContext& m_ctx;
    QMainWindow& m_window;
    MainMenus& m_menus;
    WindowZoom* m_zoom;
    StatusNotice m_notice;
};

} // namespace tallyvan
