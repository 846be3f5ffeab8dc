// The graph field as the user sees it before and after Graph Data on a sample
// data set: blank, then black axes and one red dot where each point's values
// put it. The window's picture is also saved for a person to compare with
// the dialog's layout, in the folder named by TESS_SCREENS, else in the
// temporary folder.
#include <QAbstractButton>
#include <QImage>
#include <QMessageBox>
#include <QTimer>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "qt_test_support.h"
#include "resources/ids.h"
#include "shell/main_program.h"
#include "support/environment.h"
#include "toolkit/qt/graph_field.h"
#include "toolkit/qt/main_window.h"
#include "window_fixture.h"

namespace tess::qt::test {
namespace {

bool is_red(QRgb c) { return qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80; }
bool is_black(QRgb c) { return qRed(c) < 60 && qGreen(c) < 60 && qBlue(c) < 60; }
bool is_white(QRgb c) { return qRed(c) > 250 && qGreen(c) > 250 && qBlue(c) > 250; }

// The graph's geometry as the user reads it off the axes: the plot area
// spans 0.15 to 0.95 of the field each way, x from -2 to 1.5 and y from 0 to
// 3 over it; a dot's radius is 1/120 of the field's width.
struct Geometry {
  int width, height;
  double x(double logca) const { return (0.15 + (logca + 2) / 3.5 * 0.8) * width; }
  double y(double logtion) const { return (1 - (0.15 + logtion / 3 * 0.8)) * height; }  // from the top
  double radius() const { return width / 120.0; }
};

struct Point {
  double x, y;
};

std::vector<Point> sample_points(char model) {
  std::vector<Point> points;
  std::istringstream in(::tess::test::sample_data(model));
  Point p;
  while (in >> p.x >> p.y) points.push_back(p);
  return points;
}

// The inside of the graph field, as it shows on the screen.
QImage inside(GraphField& field) {
  const QImage shot = field.grab().toImage();
  return shot.copy(field.contentsRect());
}

class ScreenshotTest : public ::testing::Test, protected ProgramOnToolkit {};

TEST_F(ScreenshotTest, GraphDataDrawsTheAxesAndADotAtEachPoint) {
  window.set_box_hook([](QMessageBox& box) {  // the quit question
    QTimer::singleShot(0, &box, [&box] { box.button(QMessageBox::Yes)->click(); });
  });
  QImage before, after;
  bool saved = false;
  QTimer::singleShot(0, [&] {
    DialogWidget* ui = window.dialog_widget();
    paste_with_keys(*ui->grid(id::GRID_DATA), 1, 1, QString::fromStdString(::tess::test::sample_data('B')));
    paste_with_keys(*ui->grid(id::GRID_PARMS), 1, 1,
                    QString::fromStdString(::tess::test::sample_parameters('B')));
    when_idle(window, [&] {
      before = inside(*window.dialog_widget()->graph());
      window.main_window()->action(id::CMD_GRAPH)->trigger();
      when_idle(window, [&] {
        after = inside(*window.dialog_widget()->graph());
        saved = window.main_window()->grab().save(screens_path("window.png"));
        window.main_window()->action(id::CMD_EXIT)->trigger();
      });
    });
  });
  ASSERT_EQ(MAIN(state, ctx, toolkit.window()), 0);
  EXPECT_TRUE(saved);

  const std::vector<Point> points = sample_points('B');
  ASSERT_EQ(points.size(), 36u);
  EXPECT_EQ(state.NDATA, 36);
  ASSERT_FALSE(before.isNull());
  ASSERT_EQ(after.size(), before.size());

  // Nothing is drawn before Graph Data.
  int marked = 0;
  for (int y = 0; y < before.height(); ++y)
    for (int x = 0; x < before.width(); ++x) marked += !is_white(before.pixel(x, y));
  EXPECT_EQ(marked, 0);

  const Geometry at{after.width(), after.height()};
  auto pixel = [&](double x, double y) { return after.pixel(int(std::floor(x)), int(std::floor(y))); };

  // Each point's dot is red across most of its width.
  for (const Point& p : points) {
    SCOPED_TRACE(testing::Message() << p.x << " " << p.y);
    const double cx = at.x(p.x), cy = at.y(p.y), r = at.radius();
    EXPECT_TRUE(is_red(pixel(cx, cy)));
    for (double d : {-0.6, 0.6}) {
      EXPECT_TRUE(is_red(pixel(cx + d * r, cy)));
      EXPECT_TRUE(is_red(pixel(cx, cy + d * r)));
    }
  }
  // No red anywhere else: every red pixel lies on one of the dots.
  int red = 0, stray = 0;
  for (int y = 0; y < after.height(); ++y) {
    for (int x = 0; x < after.width(); ++x) {
      if (!is_red(after.pixel(x, y))) continue;
      ++red;
      bool on_a_dot = false;
      for (const Point& p : points)
        on_a_dot = on_a_dot || std::hypot(x + 0.5 - at.x(p.x), y + 0.5 - at.y(p.y)) <= at.radius() + 1.5;
      stray += !on_a_dot;
    }
  }
  EXPECT_GT(red, 36 * 40);  // a dot of radius 5.6 pixels covers about 100
  EXPECT_EQ(stray, 0);

  // The axis lines are black along their whole length: the x axis at y = 0
  // from x = -2 to 1.5, the y axis at x = -2 from y = 0 to 3.
  auto black_near = [&](int x, int y) {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (is_black(after.pixel(x + dx, y + dy))) return true;
    return false;
  };
  const int axis_row = int(at.y(0)), axis_column = int(at.x(-2));
  int gaps = 0;
  for (int x = int(at.x(-2)) + 2; x <= int(at.x(1.5)) - 2; ++x) gaps += !black_near(x, axis_row);
  for (int y = int(at.y(3)) + 2; y <= int(at.y(0)) - 2; ++y) gaps += !black_near(axis_column, y);
  EXPECT_EQ(gaps, 0);
  // Above the highest point, inside the plot area, the field stays white.
  EXPECT_TRUE(is_white(pixel(at.x(0), at.y(2.8))));
}

}  // namespace
}  // namespace tess::qt::test
