#include "toolkit/qt/window_fit.h"

#include <algorithm>

namespace tess::qt {

namespace {

// The start of a span of `length` inside [first, first + room), as near `wanted` as that allows.
int place(int wanted, int length, int first, int room) {
  return std::max(first, std::min(wanted, first + room - length));
}

}  // namespace

WindowFit fit_window(const QRect& available, const QMargins& frame, const QSize& client, const QPoint& wanted,
                     int scroll_bar) {
  const int frame_w = frame.left() + frame.right(), frame_h = frame.top() + frame.bottom();
  const int room_w = std::max(1, available.width() - frame_w),
            room_h = std::max(1, available.height() - frame_h);
  WindowFit fit;
  int w = client.width(), h = client.height();
  // A bar across takes height, which can make the content need one down too.
  if (h > room_h) {
    fit.scrolls_down = true;
    w += scroll_bar;
  }
  if (w > room_w) {
    fit.scrolls_across = true;
    h += scroll_bar;
    if (!fit.scrolls_down && h > room_h) {
      fit.scrolls_down = true;
      w += scroll_bar;
    }
  }
  fit.client = QSize(std::min(w, room_w), std::min(h, room_h));
  fit.frame_top_left =
      QPoint(place(wanted.x(), fit.client.width() + frame_w, available.left(), available.width()),
             place(wanted.y(), fit.client.height() + frame_h, available.top(), available.height()));
  return fit;
}

}  // namespace tess::qt
