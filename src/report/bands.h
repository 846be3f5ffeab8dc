#pragma once
// The band mechanics of the printed report. The page picture is 6.5 x 9.5
// inches; a band spans its full width, has a height h and its top at BTOP,
// counted in inches upward from the bottom of the page picture. Every
// position and height is single precision, and every quotient and
// difference is formed in single precision: the printed positions (and the
// band position on the console) are single-precision values, and double
// arithmetic would move some of them by a rounding step.
#include <string_view>

#include "runtime/edit_format_syntax.h"
#include "toolkit/graphics.h"

namespace tess::report {

inline constexpr float kPageWidth = 6.5f;
inline constexpr float kPageHeight = 9.5f;
inline constexpr float kBandGap = 0.2f;
inline constexpr int kReportFont = 102;  // the toolkit's Arial

inline constexpr int kJustifyLeft = 0;
inline constexpr int kJustifyCentre = 1;
inline constexpr int kJustifyRight = 2;

inline constexpr int kWeightRegular = 0;
inline constexpr int kWeightBold = 1;
inline constexpr int kWeightUnchanged = -1;

// The top of the next band: (BTOP - h) - gap, in that order.
float next_band_top(float BTOP, float h);

// Line thickness 1 on screen and 10 on paper, then the frame along the
// current area's edges.
void band_frame(Graphics& g);

// Character widths from the height and the font's own proportions.
void proportional_text(Graphics& g);

// Area, units 0..1 both ways, line thickness and frame: the title and graph
// bands.
void open_fraction_band(Graphics& g, float BTOP, float h);

// Area, units (0, -h, 6.5, 0), line thickness, frame and text option; then
// the bold title centred 0.2 in below the top and the body font of `body`
// inches, regular.
void open_text_band(Graphics& g, float BTOP, float h, std::string_view title, float body);

// The report font, `inches` high in a band h inches high: the toolkit takes
// the height as a fraction of the area's height.
void report_font(Graphics& g, int weight, float inches, float h);

// A text of its full length at (x, y) of the band's units.
void draw_text(Graphics& g, float x, float y, std::string_view text);

// A number in an edit format such as "(F8.4)", its whole field drawn.
void draw_real(Graphics& g, float x, float y, double value, EditFormat format);

}  // namespace tess::report
