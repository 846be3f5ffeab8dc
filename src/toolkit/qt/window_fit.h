#pragma once
// Where a window whose client area has a fixed size goes on a screen. At the
// place asked for where it fits the screen's available area; else moved up
// and left until it does. A client larger than the area shrinks to fit and
// its content scrolls, so every control stays within reach; the room for a
// scroll bar is counted in where one is needed.
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace tess::qt {

struct WindowFit {
  QPoint frame_top_left;  // the outer top-left corner, frame included
  QSize client;
  bool scrolls_across = false, scrolls_down = false;
};

// `client` is the size that shows all of the content; `frame` the window
// manager's frame around the client area; `scroll_bar` a scroll bar's width.
WindowFit fit_window(const QRect& available, const QMargins& frame, const QSize& client, const QPoint& wanted,
                     int scroll_bar);

}  // namespace tess::qt
