#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include "qt_test_support.h"
#include "resources/dialog_resources.h"
#include "support/program_drawings.h"
#include "toolkit/dialog.h"
#include "toolkit/graphics.h"
#include "toolkit/qt/image_canvas.h"

namespace tess::qt::test {
namespace {

bool is_red(QRgb c) { return qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60; }
bool is_white(QRgb c) { return qRed(c) > 250 && qGreen(c) > 250 && qBlue(c) > 250; }

// The graph field's size in pixels.
constexpr int kWidth = 675, kHeight = 488;

struct Field {
  Field() {
    g.set_screen(&canvas);
    g.set_dialog(&dialog);
    canvas.set_on_change([this] { ++changes; });
    g.IGrSelect(3, 1019);
    g.GraphicsClear();
    g.IGrUnits(0, 0, 1, 1);
  }
  QRgb at(double x, double y) const { return canvas.image().pixel(int(x), int(y)); }

  Application app;
  ImageCanvas canvas{kWidth, kHeight};
  Graphics g;
  Dialog dialog{res::main_dialog()};
  int changes = 0;
};

TEST(CanvasImage, StartsWhiteAndIsNotHardcopy) {
  Application app;
  ImageCanvas c(40, 30);
  EXPECT_EQ(c.image().width(), 40);
  EXPECT_EQ(c.image().height(), 30);
  EXPECT_TRUE(is_white(c.image().pixel(0, 0)));
  EXPECT_TRUE(is_white(c.image().pixel(39, 29)));
  EXPECT_FALSE(c.is_hardcopy());
  EXPECT_DOUBLE_EQ(c.aspect(), 40.0 / 30);
}

TEST(CanvasImage, ARedDotLandsWhereItsUnitsPutItAndIsRound) {
  Field f;
  f.g.IGrColour("Red");
  f.g.FillStyle(4);
  const int before = f.changes;
  f.g.IGrEllipse(0.25, 0.75, 0.02, 1.0);
  EXPECT_EQ(f.changes, before + 1);
  const double cx = 0.25 * kWidth, cy = 0.25 * kHeight, r = 0.02 * kWidth;  // y from the top
  EXPECT_TRUE(is_red(f.at(cx, cy)));
  for (double d : {-0.8, 0.8}) {
    EXPECT_TRUE(is_red(f.at(cx + d * r, cy))) << d;
    EXPECT_TRUE(is_red(f.at(cx, cy + d * r))) << d;
  }
  for (double d : {-1.3, 1.3}) {
    EXPECT_TRUE(is_white(f.at(cx + d * r, cy))) << d;
    EXPECT_TRUE(is_white(f.at(cx, cy + d * r))) << d;
  }
  EXPECT_TRUE(is_white(f.at(0.75 * kWidth, 0.75 * kHeight)));
}

TEST(CanvasImage, DrawingStaysInsideTheCurrentArea) {
  Field f;
  f.g.IGrArea(0, 0, 0.5, 1);
  f.g.IGrUnits(0, 0, 1, 1);
  f.g.LineWidth(3, 15);
  f.g.MoveTo(0, 0.5);
  f.g.LineTo(2, 0.5);  // runs on to the field's right edge
  const int y = kHeight / 2;
  EXPECT_TRUE(is_dark(f.at(0.25 * kWidth, y)));
  EXPECT_TRUE(is_dark(f.at(0.5 * kWidth - 2, y)));
  EXPECT_TRUE(is_white(f.at(0.5 * kWidth + 2, y)));
  EXPECT_TRUE(is_white(f.at(0.9 * kWidth, y)));
}

TEST(CanvasImage, ClearingTheFieldMakesItWhiteAgain) {
  Field f;
  f.g.FillStyle(4);
  f.g.IGrEllipse(0.5, 0.5, 0.1, 1.0);
  ASSERT_TRUE(is_dark(f.at(kWidth / 2, kHeight / 2)));
  f.g.IGrSelect(3, 1019);
  f.g.GraphicsClear();
  EXPECT_TRUE(is_white(f.at(kWidth / 2, kHeight / 2)));
}

TEST(CanvasImage, TextIsJustifiedOnItsAnchorAndCentredOnItsY) {
  for (int justify : {0, 1, 2}) {
    SCOPED_TRACE(justify);
    Field f;
    f.g.WGrTextFont(102, 0, 0, 0.08);
    f.g.TextJustify(justify);
    f.g.DrawText(0.5, 0.5, "HH88", 4);
    const Ink k = ink(f.canvas.image(), f.canvas.image().rect());
    ASSERT_GE(k.right, k.left);
    const double x = 0.5 * kWidth;
    const double measured[] = {double(k.left), (k.left + k.right) / 2.0,
                               double(k.right)};  // left end, centre, right end
    EXPECT_NEAR(measured[justify], x, justify == 1 ? 4 : 6);
    // Rows with ink: centred on y, within the character height.
    EXPECT_NEAR((k.top + k.bottom) / 2.0, 0.5 * kHeight, 2);
    EXPECT_LT(k.bottom - k.top, 0.08 * kHeight);
  }
}

TEST(CanvasImage, LeadingBlanksCountInTheWidth) {
  Field a, b;
  for (Field* f : {&a, &b}) {
    f->g.WGrTextFont(102, 0, 0, 0.06);
    f->g.TextJustify(0);
  }
  a.g.DrawText(0.1, 0.5, "12.5", 4);
  b.g.DrawText(0.1, 0.5, "    12.5", 8);
  const int la = ink(a.canvas.image(), a.canvas.image().rect()).left;
  const int lb = ink(b.canvas.image(), b.canvas.image().rect()).left;
  EXPECT_GT(lb - la, 20);
}

TEST(CanvasImage, MeasuredTextWidthsGrowWithTheText) {
  Application app;
  ImageCanvas c(kWidth, kHeight);
  TextStyle s;
  s.height = 0.04;
  const double one = c.text_width("0", s), four = c.text_width("-0.0", s);
  EXPECT_GT(one, 0);
  EXPECT_GT(four, 2.5 * one);
  EXPECT_LT(four, 4 * one);
}

TEST(CanvasImage, ResizingGivesAWhiteImageOfTheNewSize) {
  Field f;
  f.g.FillStyle(4);
  f.g.IGrEllipse(0.5, 0.5, 0.2, 1.0);
  f.canvas.resize(100, 80);
  EXPECT_EQ(f.canvas.image().size(), QSize(100, 80));
  EXPECT_TRUE(is_white(f.canvas.image().pixel(50, 40)));
  EXPECT_DOUBLE_EQ(f.canvas.aspect(), 100.0 / 80);
}

TEST(CanvasImage, AxisAndTickLinesArePureBlackOnePixelLines) {
  Field f;
  ::tess::test::draw_graph_frame(f.g, true, false);
  const QImage& img = f.canvas.image();
  const auto black = [&](int x, int y) { return img.pixel(x, y) == qRgb(0, 0, 0); };
  // The plot area, from 0.15 to 0.95 of the field, y from the top.
  const int left = int(0.15 * kWidth), right = int(0.95 * kWidth);
  const int top = int(0.05 * kHeight), bottom = int(0.85 * kHeight);

  // One column of pure black along the y axis, one row along the x axis.
  int axis_columns = 0, axis_rows = 0;
  for (int x = left - 3; x <= left + 3; ++x) {
    bool all = true;
    for (int y = top + 5; y <= bottom - 5; ++y) all = all && black(x, y);
    axis_columns += all;
  }
  for (int y = bottom - 3; y <= bottom + 3; ++y) {
    bool all = true;
    for (int x = left + 5; x <= right - 5; ++x) all = all && black(x, y);
    axis_rows += all;
  }
  EXPECT_EQ(axis_columns, 1);
  EXPECT_EQ(axis_rows, 1);

  // Inside the plot only the axes and their inward ticks are drawn: every
  // pixel there is white or pure black, none smoothed to grey.
  int grey = 0, ticks = 0;
  for (int y = top - 1; y <= bottom + 1; ++y) {
    for (int x = left - 1; x <= right + 1; ++x) {
      const QRgb c = img.pixel(x, y);
      if (c != qRgb(255, 255, 255) && c != qRgb(0, 0, 0)) ++grey;
    }
  }
  // A tick stands off the y axis in the column just right of it: there is ink.
  for (int y = top; y <= bottom - 5; ++y) ticks += black(left + 3, y);
  EXPECT_EQ(grey, 0);
  EXPECT_GE(ticks, 6);
}

TEST(CanvasImage, TheGraphsTitlesStandClearOfTheNumbersInsideTheField) {
  Field numbers, titles, whole;
  ::tess::test::draw_graph_frame(numbers.g, true, false);
  ::tess::test::draw_graph_frame(titles.g, false, true);
  ::tess::test::draw_graph_frame(whole.g, true, true);
  whole.canvas.image().save(QString::fromStdString(testing::TempDir() + "graph-field.png"));

  const int plot_left = int(0.15 * kWidth), plot_bottom = int((1 - 0.15) * kHeight);
  // Below the plot area: the x numbers, then the x title.
  const QRect below(plot_left, plot_bottom + 2, kWidth - plot_left, kHeight - plot_bottom - 2);
  const Ink xn = ink(numbers.canvas.image(), below), xt = ink(titles.canvas.image(), below);
  ASSERT_GE(xn.bottom, 0);
  ASSERT_GE(xt.bottom, 0);
  EXPECT_GT(xt.top, xn.bottom + 3);
  EXPECT_LT(xt.bottom, kHeight - 3);
  EXPECT_NEAR((xt.left + xt.right) / 2.0, 0.55 * kWidth, 3);
  // Left of the plot area: the y numbers, then the turned y title.
  const QRect left(0, 0, plot_left - 2, plot_bottom);
  const Ink yn = ink(numbers.canvas.image(), left), yt = ink(titles.canvas.image(), left);
  ASSERT_GE(yn.right, 0);
  ASSERT_GE(yt.right, 0);
  EXPECT_LT(yt.right, yn.left - 3);
  EXPECT_GT(yt.left, 3);
  EXPECT_GT(yt.bottom - yt.top, 3 * (yt.right - yt.left));  // turned through 90 degrees
  EXPECT_NEAR((yt.top + yt.bottom) / 2.0, (1 - 0.55) * kHeight, 3);
  // The numbers are legible: digits at least 9 pixels high ("1.5" is centred at 0.45 of the height).
  const Ink one_number = ink(numbers.canvas.image(), QRect(0, int(0.45 * kHeight) - 15, plot_left - 2, 30));
  EXPECT_GE(one_number.bottom - one_number.top + 1, 9);
}

}  // namespace
}  // namespace tess::qt::test
