#include "zoom_commands.h"

#include "context/main_context.h"
#include "core/zoom_setting.h"
#include "main_window_text.h"
#include "menus.h"
#include "picture_icons.h"
#include "platform/window_zoom.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QScreen>
#include <QStatusBar>

namespace tallyvan {

namespace {
// Long enough to be read, as the other notices of the status bar.
constexpr int kNoticeMs = 4000;

QList<QLabel*> panelsOf(const MainContext& ctx) {
    return {std::begin(ctx.ui.panels), std::end(ctx.ui.panels)};
}
} // namespace

ZoomCommands::ZoomCommands(MainContext& ctx, QMainWindow& window, MainMenus& menus)
    : QObject(&window), m_ctx(ctx), m_window(window), m_menus(menus),
      m_zoom(new WindowZoom(readZoomFile(ctx.state.dataDir), this)),
      m_notice(ctx.ui.statusBar, panelsOf(ctx)) {
    const MainWindowActions& actions = m_menus.actions();
    connect(actions.zoomIn, &QAction::triggered, this, &ZoomCommands::zoomIn);
    connect(actions.zoomOut, &QAction::triggered, this, &ZoomCommands::zoomOut);
    connect(actions.actualSize, &QAction::triggered, this, &ZoomCommands::actualSize);
    connect(m_menus.viewMenu(), &QMenu::aboutToShow, this, &ZoomCommands::updateEntries);
    connect(m_zoom, &WindowZoom::percentChanged, this, &ZoomCommands::zoomChanged);
    m_window.installEventFilter(this);
    // The zoom kept from the last run takes effect as the window is shown.
    if (m_zoom->percent() != kActualSize)
        drawStatusPicture(m_zoom->percent());
    updateEntries();
}

ZoomCommands::~ZoomCommands() {
    m_window.removeEventFilter(this);
}

int ZoomCommands::percent() const {
    return m_zoom->percent();
}

void ZoomCommands::zoomIn() {
    setPercent(nextZoomStep(percent(), true));
}

void ZoomCommands::zoomOut() {
    setPercent(nextZoomStep(percent(), false));
}

void ZoomCommands::actualSize() {
    setPercent(kActualSize);
}

bool ZoomCommands::fits(int percent) const {
    const QScreen* screen = m_window.screen();
    if (!screen)
        return true;
    const QSize actual = m_window.size() * (double(kActualSize) / WindowZoom::percentOf(&m_window));
    const QSize frame = m_window.frameGeometry().size() - m_window.size();
    return zoomFits(actual, frame, percent, screen->availableGeometry().size());
}

void ZoomCommands::setPercent(int percent) {
    // The key may come before the entries were last brought up to date (a screen changed).
    if (percent == m_zoom->percent() || (percent > kActualSize && !fits(percent)))
        return;
    m_zoom->setPercent(percent);
    // A zoom that could not be kept is only a zoom that is gone at the next start.
    static_cast<void>(writeZoomFile(m_ctx.state.dataDir, percent));
}

void ZoomCommands::updateEntries() {
    const int now = percent();
    const int larger = nextZoomStep(now, true);
    const MainWindowActions& actions = m_menus.actions();
    actions.zoomIn->setEnabled(larger != now && fits(larger));
    actions.zoomOut->setEnabled(now != kZoomSteps.first());
    actions.actualSize->setEnabled(now != kActualSize);
}

void ZoomCommands::drawStatusPicture(int percent) {
    // Drawn again at its new size, so it stays sharp.
    const int side = qRound(16 * percent / double(kActualSize));
    m_ctx.ui.panels[2]->setPixmap(pictures::statusPicture(side, qApp->devicePixelRatio()));
}

void ZoomCommands::zoomChanged(int percent) {
    drawStatusPicture(percent);
    updateEntries();
    // Seen in the status bar and said by a screen reader.
    m_notice.show(MainWindowText::tr("Zoom %1 %").arg(percent), kNoticeMs);
}

bool ZoomCommands::eventFilter(QObject* watched, QEvent* event) {
    // The window may have been moved to another screen, or shown on one, since the last look.
    if (watched == &m_window && (event->type() == QEvent::Show || event->type() == QEvent::Move))
        updateEntries();
    return QObject::eventFilter(watched, event);
}

} // namespace tallyvan
