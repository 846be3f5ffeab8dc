#include "toolkit/graphics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "resources/dialog_resources.h"
#include "support/program_drawings.h"
#include "support/recording_canvas.h"
#include "support/traced_graphics.h"
#include "toolkit/dialog.h"
#include "toolkit/error_codes.h"

namespace tess {
namespace {

using Kind = Primitive::Kind;

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 255};

struct Rig {
  Rig() {
    g.set_screen(&screen);
    g.set_hardcopy_device(&printer);
    g.set_dialog(&dialog);
    g.set_trace(&calls);
  }
  RecordingCanvas& page() { return *printer.document; }

  test::TracedGraphics g;
  RecordingCanvas screen{1.5, false};
  RecordingHardcopy printer;
  Dialog dialog{res::main_dialog()};
  std::vector<GraphicsCall> calls;
};

void expect_rect(const FRect& r, double l, double b, double rt, double t) {
  EXPECT_DOUBLE_EQ(r.left, l);
  EXPECT_DOUBLE_EQ(r.bottom, b);
  EXPECT_DOUBLE_EQ(r.right, rt);
  EXPECT_DOUBLE_EQ(r.top, t);
}

// ---------------------------------------------------------------------------
// Areas and units

struct AreaCase {
  double l, b, r, t;
  double el, eb, er, et;
  bool error;
};

TEST(GraphicsArea, EachDirectionOutOfRangeBecomesWholeAndRecordsAnError) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const AreaCase cases[] = {
      {0.1, 0.2, 0.9, 0.8, 0.1, 0.2, 0.9, 0.8, false},
      {0, 0, 1, 1, 0, 0, 1, 1, false},
      {0, 4.47 / 9.5, 1, 8.8 / 9.5, 0, 4.47 / 9.5, 1, 8.8 / 9.5, false},
      {-0.1, 0.2, 0.9, 0.8, 0, 0.2, 1, 0.8, true},  // x low below 0
      {0.1, 0.2, 1.1, 0.8, 0, 0.2, 1, 0.8, true},   // x high above 1
      {0.1, 0.2, 0.9, 1.5, 0.1, 0, 0.9, 1, true},   // y high above 1
      {0.5, 0.2, 0.5, 0.8, 0, 0.2, 1, 0.8, true},   // x low == high
      {0.1, 0.8, 0.9, 0.2, 0.1, 0, 0.9, 1, true},   // y low > high
      {1, 0.2, 1, 0.8, 0, 0.2, 1, 0.8, true},       // x low == 1
      {0.1, 0, 0.9, 0, 0.1, 0, 0.9, 1, true},       // y high == 0
      {-1, -1, 2, 2, 0, 0, 1, 1, true},             // both
      {nan, 0.2, 0.9, 0.8, 0, 0.2, 1, 0.8, true},   // not a number
  };
  for (const AreaCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.l << " " << c.b << " " << c.r << " " << c.t);
    Rig rig;
    rig.g.IGrArea(c.l, c.b, c.r, c.t);
    expect_rect(rig.g.current_area(), c.el, c.eb, c.er, c.et);
    EXPECT_EQ(rig.dialog.InfoError(1), c.error ? err::BAD_AREA : err::NONE);
  }
}

TEST(GraphicsArea, WithoutADialogAnAreaErrorIsDropped) {
  Graphics g;
  RecordingCanvas screen;
  g.set_screen(&screen);
  g.IGrArea(-1, 0, 1, 1);
  expect_rect(g.current_area(), 0, 0, 1, 1);
}

TEST(GraphicsUnits, UserUnitsMapOntoTheCurrentArea) {
  Rig rig;
  rig.g.IGrArea(0.2, 0.1, 0.6, 0.5);
  rig.g.IGrUnits(0, -1.65, 6.5, 0);
  rig.g.MoveTo(0, -1.65);
  rig.g.LineTo(6.5, 0);
  rig.g.LineTo(3.25, -0.825);
  const auto lines = rig.screen.of(Kind::Line);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_DOUBLE_EQ(lines[0]->points[0].x, 0.2);
  EXPECT_DOUBLE_EQ(lines[0]->points[0].y, 0.1);
  EXPECT_DOUBLE_EQ(lines[0]->points[1].x, 0.6);
  EXPECT_DOUBLE_EQ(lines[0]->points[1].y, 0.5);
  EXPECT_DOUBLE_EQ(lines[1]->points[0].x, 0.6);  // from the last point
  EXPECT_NEAR(lines[1]->points[1].x, 0.4, 1e-15);
  EXPECT_NEAR(lines[1]->points[1].y, 0.3, 1e-15);
}

TEST(GraphicsClip, DrawingIsClippedToTheCurrentArea) {
  Rig rig;
  rig.g.IGrArea(0.1, 0.2, 0.5, 0.6);
  rig.g.AreaOutline();
  rig.g.IGrArea(0.5, 0.6, 0.9, 1.0);
  rig.g.AreaOutline();
  rig.g.AreaOutline();  // same area: no new clip
  const auto& p = rig.screen.primitives;
  ASSERT_EQ(p.size(), 5u);
  EXPECT_EQ(p[0].kind, Kind::Clip);
  expect_rect(p[0].rect, 0.1, 0.2, 0.5, 0.6);
  EXPECT_EQ(p[1].kind, Kind::Rectangle);
  expect_rect(p[1].rect, 0.1, 0.2, 0.5, 0.6);
  EXPECT_EQ(p[2].kind, Kind::Clip);
  expect_rect(p[2].rect, 0.5, 0.6, 0.9, 1.0);
  EXPECT_EQ(p[3].kind, Kind::Rectangle);
  EXPECT_EQ(p[4].kind, Kind::Rectangle);
}

// ---------------------------------------------------------------------------
// Colours, fill, ellipses, lines

TEST(GraphicsColour, NamesAreCaseInsensitiveAndUnknownNamesKeepTheColour) {
  struct Case {
    const char* name;
    Rgb rgb;
  };
  const Case cases[] = {{"Black", {0, 0, 0}},   {"WHITE", {255, 255, 255}}, {"red", {255, 0, 0}},
                        {"Blue", {0, 0, 255}},  {"green", {0, 160, 0}},     {"Yellow", {255, 255, 0}},
                        {"Red   ", {255, 0, 0}}};
  for (const Case& c : cases) {
    Rig rig;
    rig.g.IGrColour("Blue");
    rig.g.IGrColour(c.name);
    EXPECT_EQ(rig.g.current_colour(), c.rgb) << c.name;
  }
  Rig rig;
  rig.g.IGrColour("Red");
  rig.g.IGrColour("Mauve");
  EXPECT_EQ(rig.g.current_colour(), kRed);
}

TEST(GraphicsEllipse, RatioOneIsRoundOnTheWholeScreenField) {
  Rig rig;  // aspect 1.5
  rig.g.IGrSelect(3, 1019);
  rig.g.IGrUnits(0, 0, 1, 1);
  rig.g.IGrColour("Red");
  rig.g.FillStyle(4);
  rig.g.IGrEllipse(0.5, 0.25, 1.0 / 120, 1.0);
  const auto e = rig.screen.of(Kind::Ellipse);
  ASSERT_EQ(e.size(), 1u);
  EXPECT_DOUBLE_EQ(e[0]->points[0].x, 0.5);
  EXPECT_DOUBLE_EQ(e[0]->points[0].y, 0.25);
  EXPECT_DOUBLE_EQ(e[0]->rx, 1.0 / 120);
  EXPECT_EQ(e[0]->colour, kRed);
  const double physical_x = e[0]->rx * 1.5, physical_y = e[0]->ry * 1.0;  // height 1
  EXPECT_NEAR(physical_y / physical_x, 1.0, 0.01);
}

TEST(GraphicsEllipse, RatioForPrintingIsRoundInTheGraphBand) {
  Rig rig;
  test::start_report_hardcopy(rig.g);
  rig.g.IGrArea(0, double(4.47f / 9.5f), 1, double(8.8f / 9.5f));
  rig.g.IGrUnits(0, 0, 1, 1);
  rig.g.IGrColour("Red");
  rig.g.FillStyle(4);
  rig.g.IGrEllipse(0.5, 0.5, 1.0 / 120, double(2.19f));
  rig.g.IGrHardcopy("S");
  const auto e = rig.page().of(Kind::Ellipse);
  ASSERT_EQ(e.size(), 1u);
  EXPECT_DOUBLE_EQ(e[0]->rx, 1.0 / 120);
  EXPECT_NEAR(e[0]->points[0].y, (4.47 + 8.8) / 2 / 9.5, 1e-6);
  const double physical_x = e[0]->rx * 468, physical_y = e[0]->ry * 684;
  EXPECT_NEAR(physical_y / physical_x, 1.0, 0.01);
}

TEST(GraphicsEllipse, XRadiusFollowsTheUnitsAndOutlineWithoutSolidFill) {
  Rig rig;
  rig.g.IGrArea(0.2, 0, 0.6, 1);
  rig.g.IGrUnits(0, 0, 10, 1);
  rig.g.IGrEllipse(5, 0.5, 1, 1);  // fill style not 4: an outline
  ASSERT_TRUE(rig.screen.of(Kind::Ellipse).empty());
  const auto outline = rig.screen.of(Kind::Polyline);
  ASSERT_EQ(outline.size(), 1u);
  double xmin = 1, xmax = 0;
  for (FPoint p : outline[0]->points) {
    xmin = std::min(xmin, p.x);
    xmax = std::max(xmax, p.x);
  }
  EXPECT_NEAR(xmax - xmin, 2 * 0.04, 1e-12);  // radius 1 of 10 units over 0.4 of the width
}

TEST(GraphicsLines, PenCarriesBothWidthsAndTheColour) {
  Rig rig;
  rig.g.LineWidth(2, 23);
  rig.g.IGrColour("Blue");
  rig.g.AreaOutline();
  const auto r = rig.screen.of(Kind::Rectangle);
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0]->pen.screen_width, 2);
  EXPECT_EQ(r[0]->pen.hardcopy_width, 23);
  EXPECT_EQ(r[0]->pen.colour, kBlue);
}

TEST(GraphicsClear, ClearsTheScreenWithWhite) {
  Rig rig;
  rig.g.IGrSelect(3, 1019);
  rig.g.GraphicsClear();
  const auto c = rig.screen.of(Kind::Clear);
  ASSERT_EQ(c.size(), 1u);
  EXPECT_EQ(c[0]->colour, (Rgb{255, 255, 255}));
}

// ---------------------------------------------------------------------------
// Text

TEST(GraphicsText, TextKeepsItsBlanksAsTheLengthGives) {
  struct Case {
    std::string text;
    int length;
    std::string drawn;  // empty: nothing drawn
  };
  const Case cases[] = {
      {"WQC TotIon vs CaConc Regr", 25, "WQC TotIon vs CaConc Regr"},
      {"            TotIon vs ApproxCa+2      ModelB" + std::string(56, ' '), 100,
       "            TotIon vs ApproxCa+2      ModelB" + std::string(56, ' ')},
      {"PName    ", 9, "PName    "},
      {"   Guess ", 9, "   Guess "},
      {"DataFlag ", 9, "DataFlag "},
      {"StdDev  ", 8, "StdDev  "},
      {"StdDev  ", 7, "StdDev "},
      {"logLCMax", 3, "log"},
      {"LCL", 10, "LCL"},
      {"        ", 8, ""},
      {"abc", 0, ""},
      // The length counts characters, not bytes.
      {"µg/L", 2, "µg"},
      {"Labor Müller", 9, "Labor Mül"},
      {"αβγ", 3, "αβγ"},
      {"𝑥𝑦", 1, "𝑥"},
  };
  for (const Case& c : cases) {
    Rig rig;
    rig.g.DrawText(1, 1, c.text, c.length);
    const auto texts = rig.screen.texts();
    if (c.drawn.empty()) {
      EXPECT_TRUE(texts.empty()) << c.text;
    } else {
      ASSERT_EQ(texts.size(), 1u) << c.text;
      EXPECT_EQ(texts[0], c.drawn);
    }
  }
}

TEST(GraphicsText, JustificationAndHeightFollowTheFontAndTheArea) {
  Rig rig;
  const float h = 1.65f;
  rig.g.IGrArea(0, double((4.27f - h) / 9.5f), 1, double(4.27f / 9.5f));
  rig.g.IGrUnits(0, -double(h), 6.5, 0);
  rig.g.IGrColour("Red");
  rig.g.WGrTextFont(102, 1, 0, double(0.18f / h));
  for (int j = 0; j <= 2; ++j) {
    rig.g.TextJustify(j);
    rig.g.DrawText(3.25, -0.2, "Parameter Summary", 17);
  }
  rig.g.WGrTextFont(102, -1, 0, double(0.16f / h));  // weight stays bold
  rig.g.DrawText(0.25, -0.45, "PName", 5);
  rig.g.WGrTextFont(102, 0, 0, double(0.16f / h));
  rig.g.DrawText(0.25, -0.45, "PName", 5);

  const auto t = rig.screen.of(Kind::Text);
  ASSERT_EQ(t.size(), 5u);
  const double area_h = double(4.27f / 9.5f) - double((4.27f - h) / 9.5f);
  for (int j = 0; j <= 2; ++j) {
    EXPECT_EQ(t[j]->style.justify, j);
    EXPECT_NEAR(t[j]->points[0].x, 0.5, 1e-15);
    EXPECT_NEAR(t[j]->points[0].y, double(4.27f / 9.5f) - 0.2 / double(h) * area_h, 1e-12);
    EXPECT_DOUBLE_EQ(t[j]->style.height, double(0.18f / h) * area_h);
    EXPECT_EQ(t[j]->style.family, 102);
    EXPECT_TRUE(t[j]->style.bold);
    EXPECT_EQ(t[j]->style.colour, kRed);
    EXPECT_EQ(t[j]->style.angle, 0);
  }
  EXPECT_TRUE(t[3]->style.bold);
  EXPECT_FALSE(t[4]->style.bold);
  EXPECT_DOUBLE_EQ(t[4]->style.height, double(0.16f / h) * area_h);
  // An unknown code keeps the justification.
  rig.g.TextJustify(7);
  rig.g.DrawText(0, 0, "x", 1);
  EXPECT_EQ(rig.screen.of(Kind::Text).back()->style.justify, 2);
}

struct RealCase {
  double value;
  const char* format;
  int length;
  const char* drawn;
  bool error;
};

TEST(GraphicsText, DrawRealUsesTheFormatAndTenAsterisksWhenTooWide) {
  const RealCase cases[] = {
      {1.5, "(F8.4)", 6, "  1.5000", false},
      {-1.23456, "(F10.5)", 7, "  -1.23456", false},
      {0.0, "(F8.2)", 6, "    0.00", false},
      {12.3456, "(F10.3)", 7, "    12.346", false},
      {999.99994, "(F8.4)", 6, "999.9999", false},
      {1000.0, "(F8.4)", 6, "**********", true},
      {-100.0, "(F8.4)", 6, "**********", true},
      {100000.0, "(F8.2)", 6, "**********", true},
      {-10.0, "(F7.4)", 6, "**********", true},
      {2.5, "(F8.4)   ", 6, "  2.5000", false},  // the length cuts the format
  };
  for (const RealCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " " << c.format);
    Rig rig;
    rig.g.DrawReal(1, 1, c.value, c.format, c.length);
    ASSERT_EQ(rig.screen.texts().size(), 1u);
    EXPECT_EQ(rig.screen.texts()[0], c.drawn);
    EXPECT_EQ(rig.dialog.InfoError(1), c.error ? err::NUMBER_TOO_WIDE : err::NONE);
  }
}

TEST(GraphicsText, DrawIntegerRightAlignsInItsWidthOrTenAsterisks) {
  struct Case {
    int value, width;
    std::string drawn;
    bool error;
  };
  const Case cases[] = {
      {5, 3, "  5", false},       {0, 3, "  0", false},
      {999, 3, "999", false},     {1000, 3, "**********", true},
      {-12, 3, "-12", false},     {-123, 3, "**********", true},
      {1, 1, "1", false},         {-1, 2, "-1", false},
      {7, 0, "**********", true}, {42, 150, std::string(98, ' ') + "42", false},  // at most 100 wide
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " width " << c.width);
    Rig rig;
    rig.g.DrawInteger(1, 1, c.value, c.width);
    ASSERT_EQ(rig.screen.texts().size(), 1u);
    EXPECT_EQ(rig.screen.texts()[0], c.drawn);
    EXPECT_EQ(rig.dialog.InfoError(1), c.error ? err::NUMBER_TOO_WIDE : err::NONE);
  }
}

// ---------------------------------------------------------------------------
// Presentation graph

const float kXTicks[8] = {-2.0f, -1.5f, -1.0f, -0.5f, 0.0f, 0.5f, 1.0f, 1.5f};
const float kYTicks[7] = {0.0f, 0.5f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f};

// The graph as the program sets it up.
void set_up_graph(Graphics& g) {
  g.IGrSelect(3, 1019);
  g.GraphicsClear();
  g.IGrUnits(0, 0, 1, 1);
  g.PlotArea(0.15, 0.15, 0.95, 0.95);
  g.PlotUnits(-2.0, 0.0, 1.5, 3.0);
  g.PresentationLayout('G');
  g.FontKind('P');
  g.FontNumber(1);
  g.LineWidth(1, 15);
  g.CharacterSize(1.25, 1.25);
  g.AxisLines(-2.0, 0.0);
  g.XTitleOffset(0.6);
  g.XAxisTitle("log ApproxCa+2 (mM)", "C");
  g.YTitleOffset(0.5);
  g.YAxisTitle("log Total Ions (mM)", "C9");
  g.LineWidth(1, 15);
  g.CharacterSize(1.0, 1.0);
  g.AxisDecimals(1);
  g.TickOption(0.25);
  g.XTickPositions(kXTicks, 8);
  g.XAxis("NI");
  g.AxisDecimals(1);
  g.AxisOption(1.0);
  g.YAxisPositionRange(-2.0, 1.5);
  g.YTickPositions(kYTicks, 7);
  g.YAxis("NI");
}

double plot_x(double x) { return 0.15 + (x + 2.0) * 0.8 / 3.5; }
double plot_y(double y) { return 0.15 + y * 0.8 / 3.0; }

TEST(GraphicsGraph, AxisLinesSpanThePlotArea) {
  Rig rig;
  set_up_graph(rig.g);
  const auto lines = rig.screen.of(Kind::Line);
  ASSERT_GE(lines.size(), 2u);
  // Vertical at x = -2.0, full height; horizontal at y = 0.0, full width.
  EXPECT_DOUBLE_EQ(lines[0]->points[0].x, 0.15);
  EXPECT_DOUBLE_EQ(lines[0]->points[1].x, 0.15);
  EXPECT_DOUBLE_EQ(lines[0]->points[0].y, 0.15);
  EXPECT_DOUBLE_EQ(lines[0]->points[1].y, 0.95);
  EXPECT_DOUBLE_EQ(lines[1]->points[0].y, 0.15);
  EXPECT_DOUBLE_EQ(lines[1]->points[1].y, 0.15);
  EXPECT_DOUBLE_EQ(lines[1]->points[0].x, 0.15);
  EXPECT_DOUBLE_EQ(lines[1]->points[1].x, 0.95);
  EXPECT_EQ(lines[0]->pen.screen_width, 1);
  EXPECT_EQ(lines[0]->pen.hardcopy_width, 15);
}

TEST(GraphicsGraph, TicksStandAtTheGivenPositionsWithOneDecimalNumbers) {
  Rig rig;
  set_up_graph(rig.g);
  const auto lines = rig.screen.of(Kind::Line);
  ASSERT_EQ(lines.size(), 2u + 8u + 7u);
  const double unit_h = 1.0 / 25;  // the unit character on the whole field
  const std::vector<std::string> x_numbers = {"-2.0", "-1.5", "-1.0", "-0.5", "0.0", "0.5", "1.0", "1.5"};
  const std::vector<std::string> y_numbers = {"0.0", "0.5", "1.0", "1.5", "2.0", "2.5", "3.0"};
  std::vector<const Primitive*> numbers;
  for (const Primitive* t : rig.screen.of(Kind::Text))
    if (t->style.angle == 0 && t->text.find("log") == std::string::npos) numbers.push_back(t);
  ASSERT_EQ(numbers.size(), 15u);
  for (int k = 0; k < 8; ++k) {
    const Primitive* tick = lines[2 + k];
    const double x = plot_x(double(kXTicks[k]));
    EXPECT_NEAR(tick->points[0].x, x, 1e-12);
    EXPECT_NEAR(tick->points[1].x, x, 1e-12);
    EXPECT_DOUBLE_EQ(tick->points[0].y, 0.15);
    EXPECT_NEAR(tick->points[1].y, 0.15 + 0.5 * unit_h, 1e-12);  // inward: up into the plot
    EXPECT_EQ(numbers[k]->text, x_numbers[k]);
    EXPECT_NEAR(numbers[k]->points[0].x, x, 1e-12);
    EXPECT_LT(numbers[k]->points[0].y + numbers[k]->style.height / 2, 0.15);  // below the axis
    EXPECT_EQ(numbers[k]->style.justify, 1);
    EXPECT_DOUBLE_EQ(numbers[k]->style.height, unit_h);
  }
  for (int k = 0; k < 7; ++k) {
    const Primitive* tick = lines[10 + k];
    const double y = plot_y(double(kYTicks[k]));
    EXPECT_NEAR(tick->points[0].y, y, 1e-12);
    EXPECT_NEAR(tick->points[1].y, y, 1e-12);
    EXPECT_DOUBLE_EQ(tick->points[0].x, 0.15);
    EXPECT_NEAR(tick->points[1].x, 0.15 + 0.5 * unit_h / 1.5, 1e-12);  // inward: right
    const Primitive* n = numbers[8 + k];
    EXPECT_EQ(n->text, y_numbers[k]);
    EXPECT_NEAR(n->points[0].y, y, 1e-12);
    EXPECT_LT(n->points[0].x, 0.15);
    EXPECT_EQ(n->style.justify, 2);
  }
}

TEST(GraphicsGraph, TitlesAreCentredAlongTheirAxesClearOfTheNumbers) {
  Rig rig;
  set_up_graph(rig.g);
  const Primitive* x_title = nullptr;
  const Primitive* y_title = nullptr;
  double lowest_number = 1, leftmost_number = 1;
  for (const Primitive* t : rig.screen.of(Kind::Text)) {
    if (t->text == "log ApproxCa+2 (mM)")
      x_title = t;
    else if (t->text == "log Total Ions (mM)")
      y_title = t;
    else if (t->style.justify == 1)
      lowest_number = std::min(lowest_number, t->points[0].y - t->style.height / 2);
    else
      leftmost_number = std::min(leftmost_number, t->points[0].x - rig.screen.text_width(t->text, t->style));
  }
  ASSERT_NE(x_title, nullptr);
  ASSERT_NE(y_title, nullptr);
  const double unit_h = 1.0 / 25;
  EXPECT_NEAR(x_title->points[0].x, 0.55, 1e-12);
  EXPECT_EQ(x_title->style.justify, 1);
  EXPECT_DOUBLE_EQ(x_title->style.height, 1.25 * unit_h);
  EXPECT_LT(x_title->points[0].y + x_title->style.height / 2, lowest_number);
  EXPECT_GT(x_title->points[0].y - x_title->style.height / 2, 0.0);  // inside the field

  EXPECT_NEAR(y_title->points[0].y, 0.55, 1e-12);
  EXPECT_EQ(y_title->style.angle, 90);
  EXPECT_EQ(y_title->style.justify, 1);
  EXPECT_DOUBLE_EQ(y_title->style.height, 1.25 * unit_h);
  const double half_across = y_title->style.height / 2 / 1.5;  // turned: its height runs across
  EXPECT_LT(y_title->points[0].x + half_across, leftmost_number);
  EXPECT_GT(y_title->points[0].x - half_across, 0.0);
}

TEST(GraphicsGraph, PlotXYMapsPlotUnitsInTheDataSetColour) {
  Rig rig;
  set_up_graph(rig.g);
  rig.g.IGrColour("Red");
  rig.g.PresentationLayout('P');
  rig.g.LineWidth(2, 23);
  const float x[4] = {-2.0f, 0.0f, 1.5f, 0.25f};
  const float y[4] = {0.0f, 1.5f, 3.0f, 2.0f};
  rig.g.NewGraph(6, 1, 4, 0, 0);
  rig.g.DataSetStyle(1, 0, 0, 0, 223, 223);
  rig.g.PlotXY(x, y);
  const auto lines = rig.screen.of(Kind::Polyline);
  ASSERT_EQ(lines.size(), 1u);
  ASSERT_EQ(lines[0]->points.size(), 4u);
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(lines[0]->points[k].x, plot_x(double(x[k])), 1e-12);
    EXPECT_NEAR(lines[0]->points[k].y, plot_y(double(y[k])), 1e-12);
  }
  EXPECT_EQ(lines[0]->pen.colour, kBlack);  // palette 223
  EXPECT_EQ(lines[0]->pen.screen_width, 2);
  EXPECT_EQ(lines[0]->pen.hardcopy_width, 23);
}

TEST(GraphicsGraph, PlotXYBreaksTheLineAtPointsThatAreNotNumbers) {
  Rig rig;
  set_up_graph(rig.g);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float x[5] = {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f};
  const float y[5] = {1.0f, 1.1f, nan, 1.3f, 1.4f};
  rig.g.NewGraph(6, 1, 5, 0, 0);
  rig.g.PlotXY(x, y);
  const auto lines = rig.screen.of(Kind::Polyline);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]->points.size(), 2u);
  EXPECT_EQ(lines[1]->points.size(), 2u);
}

// The options the toolkit accepts and ignores leave every primitive as it is,
// whatever their values and wherever they come.
TEST(GraphicsGraph, IgnoredOptionsChangeNoPrimitive) {
  auto draw = [](Graphics& g, bool with_options) {
    if (with_options) {
      g.TextOption(3, 7);
      g.PresentationLayout('P');
      g.FontKind('S');
      g.FontNumber(4);
      g.XTitleOffset(3.5);
      g.YTitleOffset(-2);
      g.TickOption(0.9);
      g.AxisOption(-1);
      g.YAxisPositionRange(0.5, 0.25);
      g.HardcopyDeviceSelect(2, 99);
    }
    set_up_graph(g);
    g.CharacterSize(with_options ? 9.0 : 1.0, 1.0);
    g.XAxisTitle("logCa", "C");
    g.XAxis("NI");
    g.WGrTextFont(102, 1, with_options ? 5.0 : 0.0, 0.05);
    g.DrawText(0.5, 0.5, "Guess", 5);
    const float x[2] = {-1.0f, 1.0f}, y[2] = {1.0f, 2.0f};
    g.NewGraph(with_options ? 2 : 6, 1, 2, with_options ? 8 : 0, with_options ? 3 : 0);
    g.PlotXY(x, y);
  };
  Rig plain, optioned;
  draw(plain.g, false);
  draw(optioned.g, true);
  const auto& a = plain.screen.primitives;
  const auto& b = optioned.screen.primitives;
  ASSERT_EQ(a.size(), b.size());
  ASSERT_GT(a.size(), 30u);
  for (std::size_t i = 0; i < a.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(a[i].kind, b[i].kind);
    ASSERT_EQ(a[i].points.size(), b[i].points.size());
    for (std::size_t k = 0; k < a[i].points.size(); ++k) {
      EXPECT_EQ(a[i].points[k].x, b[i].points[k].x);
      EXPECT_EQ(a[i].points[k].y, b[i].points[k].y);
    }
    EXPECT_EQ(a[i].text, b[i].text);
    EXPECT_EQ(a[i].style.height, b[i].style.height);
    EXPECT_EQ(a[i].style.justify, b[i].style.justify);
    EXPECT_EQ(a[i].style.family, b[i].style.family);
    EXPECT_EQ(a[i].pen.colour, b[i].pen.colour);
  }
}

TEST(GraphicsGraph, ThePlotFollowsTheCurrentAreaOfABand) {
  Rig rig;
  test::start_report_hardcopy(rig.g);
  const double bottom = double(4.47f / 9.5f), top = double(8.8f / 9.5f);
  rig.g.IGrArea(0, bottom, 1, top);
  rig.g.IGrUnits(0, 0, 1, 1);
  set_up_graph(rig.g);
  expect_rect(rig.g.current_area(), 0, bottom, 1, top);
  rig.g.IGrHardcopy("S");
  const auto lines = rig.page().of(Kind::Line);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_NEAR(lines[0]->points[0].y, bottom + 0.15 * (top - bottom), 1e-12);
  EXPECT_NEAR(lines[0]->points[1].y, bottom + 0.95 * (top - bottom), 1e-12);
  for (const Primitive* t : rig.page().of(Kind::Text))
    EXPECT_DOUBLE_EQ(t->style.height / (top - bottom), t->text.find("log") == 0 ? 1.25 / 25 : 1.0 / 25)
        << t->text;
}

// ---------------------------------------------------------------------------
// Hardcopy

TEST(GraphicsHardcopy, ResetReturnsToTheDefaults) {
  Rig rig;
  rig.g.IGrArea(0.1, 0.1, 0.5, 0.5);
  rig.g.IGrUnits(0, -1, 6.5, 0);
  rig.g.IGrColour("Red");
  rig.g.WGrTextFont(102, 1, 0, 0.5);
  rig.g.TextJustify(2);
  rig.g.GraphicsReset('H');
  expect_rect(rig.g.current_area(), 0, 0, 1, 1);
  expect_rect(rig.g.current_units(), 0, 0, 1, 1);
  EXPECT_EQ(rig.g.current_colour(), kBlack);
  EXPECT_TRUE(rig.g.screen_held());
  rig.g.IGrHardcopy();
  rig.g.WGrTextFont(102, -1, 0, 0.4);
  rig.g.DrawText(0.5, 0.5, "x", 1);
  rig.g.IGrHardcopy("S");
  const auto t = rig.page().of(Kind::Text);
  ASSERT_EQ(t.size(), 1u);
  EXPECT_FALSE(t[0]->style.bold);
  EXPECT_EQ(t[0]->style.justify, 0);
  EXPECT_EQ(t[0]->style.colour, kBlack);
}

TEST(GraphicsHardcopy, OptionsReachTheDeviceAndPagesEnd) {
  Rig rig;
  rig.g.GraphicsReset('H');
  rig.g.HardcopyDeviceSelect(1, 10);
  rig.g.HardcopyOption(1, 400);
  rig.g.HardcopyOption(2, 600);
  rig.g.HardcopyOption(3, 36);
  rig.g.HardcopyOption(4, 50);
  rig.g.HardcopyOption(5, 0);
  rig.g.IGrHardcopy();
  EXPECT_TRUE(rig.g.hardcopy_active());
  rig.g.AreaOutline();
  rig.g.IGrEndPage();
  rig.g.AreaOutline();
  rig.g.IGrHardcopy("S");
  EXPECT_FALSE(rig.g.hardcopy_active());
  EXPECT_EQ(rig.printer.options.width, 400);
  EXPECT_EQ(rig.printer.options.height, 600);
  EXPECT_EQ(rig.printer.options.offset_x, 36);
  EXPECT_EQ(rig.printer.options.offset_y, 50);
  EXPECT_EQ(rig.printer.options.orientation, 0);
  EXPECT_EQ(rig.printer.submitted, 1);
  EXPECT_EQ(rig.page().pages, 2);
  // The clip is given again on the new page.
  std::vector<Kind> kinds;
  for (const Primitive& p : rig.page().primitives) kinds.push_back(p.kind);
  EXPECT_EQ(kinds,
            (std::vector<Kind>{Kind::Clip, Kind::Rectangle, Kind::NewPage, Kind::Clip, Kind::Rectangle}));
  EXPECT_EQ(rig.dialog.InfoError(1), err::NONE);
}

TEST(GraphicsHardcopy, ScreenIsHeldWhileAHardcopyRunsAndTheBandAreaStays) {
  Rig rig;
  rig.g.IGrSelect(3, 1019);
  rig.g.AreaOutline();
  const std::size_t before = rig.screen.primitives.size();

  test::start_report_hardcopy(rig.g);
  const double bottom = double(4.47f / 9.5f), top = double(8.8f / 9.5f);
  rig.g.IGrArea(0, bottom, 1, top);
  rig.g.IGrUnits(0, 0, 1, 1);
  rig.g.AreaOutline();
  rig.g.IGrSelect(3, 1019);  // keeps the band
  expect_rect(rig.g.current_area(), 0, bottom, 1, top);
  rig.g.GraphicsClear();  // nothing on paper
  rig.g.IGrEllipse(0.5, 0.5, 0.01, 1);
  rig.g.IGrHardcopy("S");
  rig.g.IGrSelect(3, 1019);
  rig.g.AreaOutline();  // after submit, before the screen is on: nowhere
  EXPECT_EQ(rig.screen.primitives.size(), before);
  EXPECT_TRUE(rig.page().of(Kind::Clear).empty());
  EXPECT_EQ(rig.page().of(Kind::Rectangle).size(), 1u);
  EXPECT_EQ(rig.page().of(Kind::Polyline).size(), 1u);

  rig.g.ScreenOutput(true);
  EXPECT_FALSE(rig.g.screen_held());
  expect_rect(rig.g.current_area(), 0, 0, 1, 1);
  rig.g.IGrSelect(3, 1019);
  rig.g.GraphicsClear();
  EXPECT_EQ(rig.screen.of(Kind::Clear).size(), 1u);
}

TEST(GraphicsHardcopy, AFailedStartRecordsAnErrorAndDrawsNothingUntilTheEnd) {
  for (bool no_device : {false, true}) {
    SCOPED_TRACE(no_device ? "no device" : "device fails");
    Rig rig;
    if (no_device) rig.g.set_hardcopy_device(nullptr);
    rig.printer.fail_begin = true;
    test::start_report_hardcopy(rig.g);
    EXPECT_EQ(rig.dialog.InfoError(1), err::HARDCOPY_FAILED);
    EXPECT_FALSE(rig.g.hardcopy_active());
    rig.g.IGrArea(0, 0.5, 1, 0.9);
    rig.g.AreaOutline();
    rig.g.WGrTextFont(102, 1, 0, 0.4);
    rig.g.DrawText(0.5, 0.5, "title", 5);
    rig.g.DrawReal(1, 1, 1e6, "(F8.4)", 6);  // not drawn: no error of its own
    rig.g.DrawInteger(1, 1, 12345, 3);
    rig.g.IGrEndPage();
    rig.g.IGrSelect(3, 1019);
    rig.g.GraphicsClear();
    rig.g.IGrHardcopy("S");
    EXPECT_TRUE(rig.screen.primitives.empty());
    EXPECT_EQ(rig.printer.submitted, 0);
    EXPECT_EQ(rig.dialog.InfoError(1), err::NONE);
    rig.g.ScreenOutput(true);
    rig.g.IGrSelect(3, 1019);
    rig.g.GraphicsClear();
    EXPECT_EQ(rig.screen.of(Kind::Clear).size(), 1u);
  }
}

TEST(GraphicsHardcopy, AFailedSubmitRecordsAnError) {
  struct FailingSubmit final : HardcopyDevice {
    std::unique_ptr<Canvas> begin(const HardcopyOptions&) override {
      return std::make_unique<RecordingCanvas>(468.0 / 684, true);
    }
    bool submit(std::unique_ptr<Canvas>) override { return false; }
  } device;
  Rig rig;
  rig.g.set_hardcopy_device(&device);
  test::start_report_hardcopy(rig.g);
  EXPECT_EQ(rig.dialog.InfoError(1), err::NONE);
  rig.g.IGrHardcopy("S");
  EXPECT_EQ(rig.dialog.InfoError(1), err::HARDCOPY_FAILED);
  EXPECT_FALSE(rig.g.hardcopy_active());
}

// ---------------------------------------------------------------------------
// Trace

TEST(GraphicsTrace, EveryCallIsRecordedWithItsArguments) {
  Rig rig;
  rig.g.IGrSelect(3, 1019);
  rig.g.IGrArea(0, 0.25, 1, 0.75);
  rig.g.IGrColour("Red");
  rig.g.IGrEllipse(0.5, 0.4, 1.0 / 120, 2.19);
  rig.g.XAxisTitle("log Total Ions (mM)", "C9");
  rig.g.XTickPositions(kXTicks, 2);
  rig.g.DrawText(1, 2, "abcdef", 3);
  rig.g.DrawReal(1, 2, 3.5, "(F8.4)", 6);
  rig.g.GraphicsReset('H');
  rig.g.IGrHardcopy("S");
  rig.g.ScreenOutput(true);
  const float px[2] = {1.0f, 2.0f}, py[2] = {3.0f, 4.0f};
  rig.g.NewGraph(6, 1, 2, 0, 0);
  rig.g.PlotXY(px, py);

  ASSERT_EQ(rig.calls.size(), 13u);
  auto expect = [&](std::size_t i, const char* op, std::vector<double> args, std::string text = {},
                    std::string option = {}) {
    SCOPED_TRACE(op);
    EXPECT_EQ(rig.calls[i].op, op);
    EXPECT_EQ(rig.calls[i].args, args);
    EXPECT_EQ(rig.calls[i].text, text);
    EXPECT_EQ(rig.calls[i].option, option);
  };
  expect(0, "IGrSelect", {3, 1019});
  expect(1, "IGrArea", {0, 0.25, 1, 0.75});
  expect(2, "IGrColour", {}, "Red");
  expect(3, "IGrEllipse", {0.5, 0.4, 1.0 / 120, 2.19});
  expect(4, "XAxisTitle", {}, "log Total Ions (mM)", "C9");
  expect(5, "XTickPositions", {-2.0, -1.5, 2});
  expect(6, "DrawText", {1, 2, 3}, "abc");
  expect(7, "DrawReal", {1, 2, 3.5, 6}, "(F8.4)");
  expect(8, "GraphicsReset", {}, "H");
  expect(9, "IGrHardcopy", {}, "S");
  expect(10, "ScreenOutput", {1});
  expect(11, "NewGraph", {6, 1, 2, 0, 0});
  expect(12, "PlotXY", {1, 2, 3, 4});
}

}  // namespace
}  // namespace tess
