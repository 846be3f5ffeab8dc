// The main program on the real window while a command runs: the menu and
// the dialog take no input, input made meanwhile is dropped rather than
// carried out afterwards, a close request is asked once after the command,
// and message boxes shown during it take input.
#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTimer>
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "context/context.h"
#include "graph/plot_data.h"
#include "numerics/complex_optimiser.h"
#include "qt_test_support.h"
#include "resources/ids.h"
#include "runtime/uniform.h"
#include "shell/main_program.h"
#include "state/analysis_state.h"
#include "toolkit/qt/dialog_widget.h"
#include "toolkit/qt/graph_field.h"
#include "toolkit/qt/grid_view.h"
#include "toolkit/qt/main_window.h"
#include "toolkit/qt/qt_toolkit.h"
#include "toolkit/qt/qt_window.h"
#include "window_fixture.h"

namespace tess::qt::test {
namespace {

// Input as the window system queues it: posted, delivered when the event
// loop next runs.
void post_click(QWidget* w, QPoint at) {
  const QPointF local(at);
  const QPointF global(w->mapToGlobal(at));
  QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonPress, local, global, Qt::LeftButton,
                                                 Qt::LeftButton, Qt::NoModifier));
  QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonRelease, local, global, Qt::LeftButton,
                                                 Qt::NoButton, Qt::NoModifier));
}

void post_key(QWidget* w, int key, const QString& text = {}) {
  QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
  QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
}

bool wait_cursor_shown() {
  const QCursor* c = QGuiApplication::overrideCursor();
  return c && c->shape() == Qt::WaitCursor;
}

// When the user's input is made: while the program waits, during a command
// that lets the window repaint between its steps, or during a command that
// computes without a pause, so the input is still queued when it ends.
enum class When { Idle, WhileCommandRepaints, BeforeCommandEnds };

const char* name_of(When w) {
  switch (w) {
    case When::Idle:
      return "Idle";
    case When::WhileCommandRepaints:
      return "WhileCommandRepaints";
    case When::BeforeCommandEnds:
      return "BeforeCommandEnds";
  }
  return "";
}

class WindowBusyTest : public ::testing::Test, protected ProgramOnToolkit {
 protected:
  int run_main() { return MAIN(state, ctx, toolkit.window(), commands); }
  MainWindow& main_window() { return *window.main_window(); }
  DialogWidget& ui() { return *window.dialog_widget(); }
  // Chooses QASimulation, here a long command of the test's, as the program
  // waits.
  void choose_long_command() { main_window().action(id::CMD_QASIM)->trigger(); }
  void choose_exit() { main_window().action(id::CMD_EXIT)->trigger(); }
  // Answers the message boxes in turn, the last answer for all further boxes,
  // by clicking the answer's button once the box shows.
  void answer_boxes(std::vector<QMessageBox::StandardButton> answers) {
    window.set_box_hook([this, answers](QMessageBox& box) {
      titles.push_back(box.windowTitle());
      const auto answer = answers[std::min(titles.size(), answers.size()) - 1];
      QTimer::singleShot(0, &box, [&box, answer] { box.button(answer)->click(); });
    });
  }
  bool command_ran(const std::string& name) const { return std::count(ran.begin(), ran.end(), name) > 0; }

  std::vector<std::string> ran;
  std::vector<QString> titles;
  std::function<void(Context&)> long_command = [](Context&) {};
  Commands commands{[this](AnalysisState&, Context&) { ran.push_back("estimate"); },
                    [this](AnalysisState&, Context&) { ran.push_back("limits"); },
                    [this](AnalysisState&, Context& c) {
                      ran.push_back("qasim");
                      long_command(c);
                    },
                    [this](AnalysisState&, Context&) { ran.push_back("output"); }};
};

// Something the user does, in steps between which the event loop runs, and
// how to see afterwards whether it took effect.
struct Input {
  const char* name;
  std::vector<std::function<void()>> steps;
  std::function<bool()> took_effect;
};

class WindowBusyInputTest : public WindowBusyTest,
                            public ::testing::WithParamInterface<std::tuple<const char*, When>> {
 protected:
  Input input(const std::string& name) {
    if (name == "MenuChoice") {
      // Output Results from the Commands menu, by mouse.
      QMenuBar* bar = main_window().menuBar();
      QMenu* popup = main_window().popup();
      QAction* item = main_window().action(id::CMD_OUTPUT);
      return {"MenuChoice",
              {[bar, popup] { post_click(bar, bar->actionGeometry(popup->menuAction()).center()); },
               [popup, item] { post_click(popup, popup->actionGeometry(item).center()); }},
              [this] { return command_ran("output"); }};
    }
    if (name == "ModelListChange") {
      // ModelB -> ModelA by the arrow key; it would clear the parameter grid.
      QComboBox* list = ui().list(id::LIST_MODEL);
      return {
          "ModelListChange", {[list] { post_key(list, Qt::Key_Up); }}, [this] { return state.MODOPT != 2; }};
    }
    // A number typed into the first data cell.
    GridView* grid = ui().grid(id::GRID_DATA);
    make_current(*grid, 1, 1);
    return {"TypedCellEdit", {[grid] { post_key(grid, Qt::Key_7, QStringLiteral("7")); }}, [this, grid] {
              grid->finish_edit();
              return ctx.dialog.grid(id::GRID_DATA).at(1, 1).state != Cell::State::Empty;
            }};
  }
};

TEST_P(WindowBusyInputTest, InputDuringACommandIsDroppedNotCarriedOutAfterIt) {
  const auto [name, when] = GetParam();
  answer_boxes({QMessageBox::Yes});
  Input in;
  bool took_effect = false, popup_left_open = false;
  auto pump_between = [&](const std::function<void()>& pump) {
    for (const auto& step : in.steps) {
      step();
      pump();
    }
  };
  long_command = [&](Context& c) {
    if (when == When::WhileCommandRepaints) pump_between(c.keep_alive);
    if (when == When::BeforeCommandEnds) pump_between([] {});
  };
  when_idle(window, [&] {
    in = input(name);
    if (when == When::Idle) {
      pump_between(settle);
    } else {
      choose_long_command();
    }
    when_idle(window, [&] {
      took_effect = in.took_effect();
      popup_left_open = QApplication::activePopupWidget() != nullptr;
      choose_exit();
    });
  });

  EXPECT_EQ(run_main(), 0);
  // The same input made while the program waits shows that it is input the window takes.
  EXPECT_EQ(took_effect, when == When::Idle);
  EXPECT_FALSE(popup_left_open);
  EXPECT_EQ(std::count(ran.begin(), ran.end(), "qasim"), when == When::Idle ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, WindowBusyInputTest,
    ::testing::Combine(::testing::Values("MenuChoice", "ModelListChange", "TypedCellEdit"),
                       ::testing::Values(When::Idle, When::WhileCommandRepaints, When::BeforeCommandEnds)),
    [](const auto& info) {
      return std::string(std::get<0>(info.param)) + "_" + name_of(std::get<1>(info.param));
    });

// What the user sees of the window: whether the menu and a few controls
// take input, the cursor, and whether the graph field repaints.
struct Look {
  bool menu = false, list = false, grid = false, field = false, wait_cursor = false;
  bool operator==(const Look&) const = default;
};

TEST_F(WindowBusyTest, MenuAndControlsAreDisabledWhileACommandRunsAndEnabledAfter) {
  answer_boxes({QMessageBox::Yes});
  auto look = [this] {
    return Look{main_window().menuBar()->isEnabled() && main_window().popup()->isEnabled(),
                ui().list(id::LIST_MODEL)->isEnabled(), ui().grid(id::GRID_DATA)->isEnabled(),
                ui().control(id::FIELD_HDRPREFIX)->isEnabled(), wait_cursor_shown()};
  };
  Look before, during, after;
  int graph_paints = 0;
  struct PaintCounter : QObject {
    int& paints;
    explicit PaintCounter(int& p) : paints(p) {}
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint) ++paints;
      return false;
    }
  } counter(graph_paints);
  bool graph_repainted = false;
  long_command = [&](Context& c) {
    during = look();
    const int paints = graph_paints;
    // The command draws, as the simulation draws its histogram.
    c.graphics.IGrSelect(target::DIALOG_FIELD, id::GRAPH);
    c.graphics.GraphicsClear();
    c.keep_alive();
    graph_repainted = graph_paints > paints;
  };
  when_idle(window, [&] {
    ui().graph()->installEventFilter(&counter);
    before = look();
    choose_long_command();
    when_idle(window, [&] {
      after = look();
      ui().graph()->removeEventFilter(&counter);
      choose_exit();
    });
  });

  EXPECT_EQ(run_main(), 0);
  const Look usable{true, true, true, true, false};
  EXPECT_EQ(before, usable);
  EXPECT_EQ(during, (Look{false, false, false, false, true}));
  EXPECT_TRUE(graph_repainted);
  EXPECT_EQ(after, usable);
}

// A message box that the program shows while it is busy takes a real click:
// the quit question of Exit, and a box of a command's own.
TEST_F(WindowBusyTest, MessageBoxesShownWhileBusyTakeInput) {
  struct Seen {
    QString title;
    bool enabled = false, wait_cursor = false, menu_enabled = true;
  };
  std::vector<Seen> seen;
  int boxes = 0;
  window.set_box_hook([&](QMessageBox& box) {
    ++boxes;
    // First the command's box (OK), then Exit answered No, then Exit answered Yes.
    const auto answer = boxes == 1 ? QMessageBox::Ok : boxes == 2 ? QMessageBox::No : QMessageBox::Yes;
    QTimer::singleShot(0, &box, [&, answer] {
      QAbstractButton* b = box.button(answer);
      seen.push_back({box.windowTitle(), box.isEnabled() && b->isEnabled(), wait_cursor_shown(),
                      main_window().menuBar()->isEnabled()});
      post_click(b, b->rect().center());
      // A box that did not take the click is still open: say so and close it.
      QTimer::singleShot(0, &box, [&box, b, &seen] {
        if (!box.isVisible()) return;
        seen.back().enabled = false;
        b->click();
      });
    });
  });
  long_command = [this](Context&) { window.WMessageBox(1, 3, 1, "A warning of the command's", "Warning"); };
  when_idle(window, [&] {
    choose_long_command();
    when_idle(window, [&] {
      choose_exit();
      when_idle(window, [&] { choose_exit(); });
    });
  });

  EXPECT_EQ(run_main(), 0);
  ASSERT_EQ(seen.size(), 3u);
  const QString expected_titles[] = {QStringLiteral("Warning"), QStringLiteral("Exit Program"),
                                     QStringLiteral("Exit Program")};
  for (std::size_t i = 0; i < seen.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(seen[i].title, expected_titles[i]);
    EXPECT_TRUE(seen[i].enabled);
    EXPECT_FALSE(seen[i].wait_cursor);
    EXPECT_FALSE(seen[i].menu_enabled);  // the main window behind it is busy
  }
}

class WindowBusyCloseTest : public WindowBusyTest, public ::testing::WithParamInterface<When> {};

TEST_P(WindowBusyCloseTest, CloseRequestsDuringACommandAreAskedOnceAfterIt) {
  const When when = GetParam();
  answer_boxes({QMessageBox::No, QMessageBox::Yes});
  std::size_t asked_during = 0, asked_after = 0;
  long_command = [&](Context& c) {
    for (int i = 0; i < 3; ++i) {
      // As the close box and Alt+F4 arrive.
      QCoreApplication::postEvent(&main_window(), new QCloseEvent);
      if (when == When::WhileCommandRepaints) c.keep_alive();
    }
    asked_during = titles.size();
  };
  when_idle(window, [&] {
    choose_long_command();
    when_idle(window, [&] {
      asked_after = titles.size();
      choose_exit();
    });
  });

  EXPECT_EQ(run_main(), 0);
  EXPECT_EQ(asked_during, 0u);
  EXPECT_EQ(asked_after, 1u);  // answered No
  EXPECT_EQ(titles, (std::vector<QString>{QStringLiteral("Exit Program"), QStringLiteral("Exit Program")}));
  EXPECT_EQ(ran, std::vector<std::string>{"qasim"});
}

INSTANTIATE_TEST_SUITE_P(Closes, WindowBusyCloseTest,
                         ::testing::Values(When::WhileCommandRepaints, When::BeforeCommandEnds),
                         [](const auto& info) { return std::string(name_of(info.param)); });

}  // namespace
}  // namespace tess::qt::test
