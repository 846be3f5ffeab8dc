// The window on screens of other sizes and scales: it lies inside the
// screen's available area, where it opens when it fits there, and where the
// screen is too small for the dialog the dialog scrolls, so every control can
// be reached, with the keyboard too.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "qt_test_support.h"
#include "resources/ids.h"
#include "toolkit/qt/window_fit.h"
#include "window_fixture.h"

namespace tess::qt::test {
namespace {

// An environment variable set for the test, and put back afterwards.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

struct ScreenCase {
  const char* name;
  int width, height;  // the screen in device pixels
  const char* scale;  // QT_SCALE_FACTOR
  // The outer top-left corner; kFlush for flush with the available area's
  // right or bottom edge, where the window was moved to fit.
  int left, top;
  bool across, down;  // which scroll bars show
};
void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

constexpr int kFlush = -1;
constexpr int kDialogWidth = 1424, kDialogHeight = 853;

const ScreenCase kScreens[] = {
    // Room for the window where it opens.
    {"desktop_2560x1440", 2560, 1440, "1", 500, 100, false, false},
    // Room for it only further left.
    {"full_hd", 1920, 1080, "1", kFlush, 100, false, false},
    {"scale_2_on_3000x2000", 3000, 2000, "2", kFlush, 100, false, false},
    // Too low: the dialog scrolls down in a window of the screen's height.
    {"full_hd_at_125", 1920, 1080, "1.25", kFlush, 0, false, true},
    // Too small both ways.
    {"full_hd_at_150", 1920, 1080, "1.5", 0, 0, true, true},
    {"laptop_1366x768", 1366, 768, "1", 0, 0, true, true},
};

class WindowScreenTest : public ::testing::TestWithParam<ScreenCase> {
 protected:
  void SetUp() override {
    const ScreenCase& c = GetParam();
    ASSERT_FALSE(scratch_.empty());
    const std::string config = (scratch_ / "screen.json").string();
    QFile file(QString::fromStdString(config));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        QStringLiteral(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": %1, "height": %2}]})")
            .arg(c.width)
            .arg(c.height)
            .toUtf8());
    file.close();
    platform_.emplace("QT_QPA_PLATFORM", "offscreen:configfile=" + config);
    scale_.emplace("QT_SCALE_FACTOR", c.scale);
    toolkit_ = std::make_unique<QtToolkit>(command_line().argc, command_line().argv, program_settings(),
                                           console_, clock_);
    window().WInitialise();
    window().WindowOpen(67, 500, 100, id::MENU_MAIN, id::DIALOG_MAIN, "Tessivane Development");
    settle();
  }
  void TearDown() override {
    if (toolkit_) window().WindowClose();
    toolkit_.reset();
    scale_.reset();
    platform_.reset();
  }

  QtWindow& window() { return toolkit_->qt_window(); }
  MainWindow& main_window() { return *window().main_window(); }
  DialogWidget& ui() { return *window().dialog_widget(); }
  QScrollArea& area() { return *main_window().scroll_area(); }
  // Where `w` shows in the scroll area's viewport.
  QRect in_view(QWidget* w) { return QRect(w->mapTo(area().viewport(), QPoint(0, 0)), w->size()); }

  Scratch scratch_{"screen"};
  std::optional<ScopedEnv> platform_, scale_;
  CaptureConsole console_;
  FixedClock clock_;
  std::unique_ptr<QtToolkit> toolkit_;
};

TEST_P(WindowScreenTest, TheWindowLiesInsideTheAvailableArea) {
  const ScreenCase& c = GetParam();
  MainWindow& w = main_window();
  QScreen* screen = w.screen();
  ASSERT_NE(screen, nullptr);
  const QRect available = screen->availableGeometry();
  const QRect outer = w.frameGeometry();
  EXPECT_TRUE(available.contains(outer)) << available.width() << "x" << available.height();
  if (c.left == kFlush) {
    EXPECT_EQ(outer.right(), available.right());
    EXPECT_LT(outer.left(), 500);
  } else {
    EXPECT_EQ(outer.left(), c.left);
  }
  if (c.top == kFlush) {
    EXPECT_EQ(outer.bottom(), available.bottom());
  } else {
    EXPECT_EQ(outer.top(), c.top);
  }
  // The whole dialog where there is room for it, with room for a scroll bar
  // that the other way needs; else all of the available area.
  const int bar = area().style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &area());
  if (c.across) {
    EXPECT_EQ(outer.width(), available.width());
  } else {
    EXPECT_EQ(w.width(), kDialogWidth + (c.down ? bar : 0));
  }
  if (c.down) {
    EXPECT_EQ(outer.height(), available.height());
  } else {
    EXPECT_EQ(w.height(), w.menuWidget()->height() + kDialogHeight + (c.across ? bar : 0));
  }
  // Still no sizing border.
  EXPECT_EQ(w.minimumSize(), w.maximumSize());
  EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(area().horizontalScrollBar()->isVisible(), c.across);
  EXPECT_EQ(area().verticalScrollBar()->isVisible(), c.down);
  // Scrolled to its ends, the viewport shows the dialog's far edges.
  const QSize view = area().viewport()->size();
  EXPECT_EQ(view.width() + area().horizontalScrollBar()->maximum(), kDialogWidth);
  EXPECT_EQ(view.height() + area().verticalScrollBar()->maximum(), kDialogHeight);
}

TEST_P(WindowScreenTest, EveryControlCanBeScrolledIntoView) {
  const QRect view = area().viewport()->rect();
  for (const res::Control& c : toolkit_->dialog().resource().controls) {
    QWidget* w = ui().control(c.id);
    if (!w) continue;
    SCOPED_TRACE(c.id);
    main_window().show_in_view(w);
    const QRect shown = in_view(w);
    if (w->width() <= view.width() && w->height() <= view.height()) {
      EXPECT_TRUE(view.contains(shown)) << shown.x() << "," << shown.y();
    } else {
      EXPECT_TRUE(view.contains(shown.topLeft()));
    }
  }
}

TEST_P(WindowScreenTest, TheFocusBringsEachControlIntoViewUpToTheLast) {
  main_window().activateWindow();
  settle();
  const QRect view = area().viewport()->rect();
  // The controls that Ctrl+Tab visits from the data grid on, in order; the
  // last of the dialog, the null model's Akaike field, lies at its right.
  const std::vector<int> order = {id::GRID_PARMS,   id::GRID_PREDLINE, id::GRID_HISTORY, id::FIELD_HDRPREFIX,
                                  id::FIELD_AIC,    id::LIST_MODEL,    id::FIELD_FBEST,  id::FIELD_CONVERGE,
                                  id::LIST_SPECIES, id::FIELD_AICNULL};
  ui().control(id::GRID_DATA)->setFocus(Qt::OtherFocusReason);
  for (int id : order) {
    SCOPED_TRACE(id);
    press(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    QWidget* w = ui().control(id);
    ASSERT_TRUE(w->isAncestorOf(QApplication::focusWidget()) || w == QApplication::focusWidget());
    const QRect shown = in_view(w);
    if (w->width() <= view.width() && w->height() <= view.height()) {
      EXPECT_TRUE(view.contains(shown)) << shown.x() << "," << shown.y();
    } else {
      EXPECT_TRUE(view.intersects(shown));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowScreenTest, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) {
                           return std::string(info.param.name);
                         });

struct FitCase {
  const char* name;
  QRect available;
  QMargins frame;
  QSize client;
  WindowFit fit;
};
void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

class WindowFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(WindowFitTest, PlacesAndSizesTheWindow) {
  const FitCase& c = GetParam();
  const WindowFit f = fit_window(c.available, c.frame, c.client, QPoint(500, 100), 16);
  EXPECT_EQ(f.frame_top_left, c.fit.frame_top_left);
  EXPECT_EQ(f.client, c.fit.client);
  EXPECT_EQ(f.scrolls_across, c.fit.scrolls_across);
  EXPECT_EQ(f.scrolls_down, c.fit.scrolls_down);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, WindowFitTest,
    ::testing::Values(FitCase{"fits",
                              QRect(0, 0, 2560, 1440),
                              QMargins(1, 24, 1, 1),
                              QSize(1424, 872),
                              {{500, 100}, {1424, 872}}},
                      // Exactly to the right and bottom edges.
                      FitCase{"to the edges",
                              QRect(0, 0, 1926, 997),
                              QMargins(1, 24, 1, 1),
                              QSize(1424, 872),
                              {{500, 100}, {1424, 872}}},
                      FitCase{"one pixel short",
                              QRect(0, 0, 1925, 996),
                              QMargins(1, 24, 1, 1),
                              QSize(1424, 872),
                              {{499, 99}, {1424, 872}}},
                      // A second screen right of the first, with a panel at its top.
                      FitCase{"offset area",
                              QRect(1920, 200, 1500, 1000),
                              QMargins(1, 24, 1, 1),
                              QSize(1424, 872),
                              {{1920, 200}, {1424, 872}}},
                      // Too low only: a bar down, and its room across.
                      FitCase{"too low",
                              QRect(0, 0, 1536, 824),
                              QMargins(1, 24, 1, 1),
                              QSize(1424, 872),
                              {{94, 0}, {1440, 799}, false, true}},
                      // Too narrow only, until the bar across makes it too low as well.
                      FitCase{"too narrow",
                              QRect(0, 0, 1366, 1000),
                              QMargins(0, 0, 0, 0),
                              QSize(1424, 872),
                              {{0, 100}, {1366, 888}, true, false}},
                      FitCase{"too narrow, then too low",
                              QRect(0, 0, 1366, 880),
                              QMargins(0, 0, 0, 0),
                              QSize(1424, 872),
                              {{0, 0}, {1366, 880}, true, true}},
                      FitCase{"too small",
                              QRect(0, 0, 1366, 768),
                              QMargins(1, 24, 1, 1),
                              QSize(1424, 872),
                              {{0, 0}, {1364, 743}, true, true}},
                      // A frame larger than the screen leaves a client of one pixel, never less.
                      FitCase{"absurd frame",
                              QRect(0, 0, 100, 100),
                              QMargins(80, 80, 80, 80),
                              QSize(1424, 872),
                              {{0, 0}, {1, 1}, true, true}}),
    [](const ::testing::TestParamInfo<FitCase>& info) {
      std::string name = info.param.name;
      for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return name;
    });

}  // namespace
}  // namespace tess::qt::test
