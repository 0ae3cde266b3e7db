#pragma once

#include <QIcon>
#include <QPixmap>

namespace tallyvan {

// The main window's pictures, drawn with QPainter when asked for, so the program carries no
// image files. Master List and Your List buttons share the shapes but differ in colour, so the
// two toolbar groups can be told apart at a glance.
namespace pictures {

enum class ListKind { Master, Your };

QIcon newListIcon();               // a blank page with a folded corner
QIcon openListIcon(ListKind kind); // an open folder with a page
QIcon saveListIcon(ListKind kind); // a disk
QIcon printIcon();                 // a printer with a sheet
QIcon windowIcon();                // a ticked list on a clipboard
// The status bar's picture panel, with devicePixelRatio times the pixels for dense screens.
QPixmap statusPicture(int size = 16, qreal devicePixelRatio = 1.0);

} // namespace pictures
} // namespace tallyvan
