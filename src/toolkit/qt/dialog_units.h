#pragma once
// Dialog units to pixels, and the dialog's fonts on this machine.
//
// Layouts are fixed in pixels as the dialog shows on a 96-dpi desktop with
// its 8-pt "MS Shell Dlg" font: base units 6 x 13 pixels, so one horizontal
// dialog unit is 1.5 pixels and one vertical unit 1.625. Grid column widths
// are in units of the row templates' 10-pt font as the grids show it, bold:
// 8 pixels wide, so 2 pixels a unit. That puts narrow columns under their
// captions and fills each grid to its width.
#include <QFont>
#include <QRect>
#include <QString>
#include <cmath>

#include "toolkit/resource.h"

namespace tess::qt {

inline int du_x(int du) { return static_cast<int>(std::lround(du * 1.5)); }
inline int du_y(int du) { return static_cast<int>(std::lround(du * 1.625)); }
inline int template_du_x(int du) { return 2 * du; }

// A control's rectangle in pixels; each of x, y, width and height is mapped on its own.
inline QRect control_rect(const res::Control& c) {
  return QRect(du_x(c.x), du_y(c.y), du_x(c.width), du_y(c.height));
}

// Character height in pixels of a font of `points` at 96 dpi, rounded.
inline int font_pixels(int points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

// The installed sans-serif face that stands in for the dialog's faces.
QString sans_family();

// The Qt font for a resource font; a font without a size is `fallback`.
QFont qt_font(const res::Font& font, const res::Font& fallback);

}  // namespace tess::qt
