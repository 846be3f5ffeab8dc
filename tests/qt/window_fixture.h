#pragma once
// A fresh Qt toolkit with its main window open as the program opens it, on
// the offscreen platform, and small helpers to act as the user.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QString>
#include <functional>
#include <memory>

#include "context/context.h"
#include "numerics/complex_optimiser.h"
#include "program_settings.h"
#include "qt_test_support.h"
#include "runtime/clock.h"
#include "runtime/console.h"
#include "runtime/uniform.h"
#include "state/analysis_state.h"
#include "toolkit/qt/dialog_widget.h"
#include "toolkit/qt/grid_view.h"
#include "toolkit/qt/main_window.h"
#include "toolkit/qt/qt_toolkit.h"
#include "toolkit/qt/qt_window.h"

namespace tess::qt::test {

class WindowFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Opens the window as start-up does; the first expose stays queued.
  void open();
  Dialog& dialog() { return toolkit->dialog(); }
  QtWindow& window() { return toolkit->qt_window(); }
  MainWindow& main_window() { return *window().main_window(); }
  DialogWidget& ui() { return *window().dialog_widget(); }
  GridView& grid(int id) { return *ui().grid(id); }
  // Drops what the window queued so far.
  void drain();

  CaptureConsole console;
  FixedClock clock;
  std::unique_ptr<QtToolkit> toolkit;
};

// The program's objects on the real toolkit, as main() makes them, for tests
// that run the main program itself.
struct ProgramOnToolkit {
  CaptureConsole console;
  FixedClock clock;
  QtToolkit toolkit{command_line().argc, command_line().argv, program_settings(), console, clock};
  AnalysisState state;
  UniformGenerator uniform;
  OptimiserWork optimiser;
  Context ctx{console, uniform, clock, toolkit.dialog(), toolkit.graphics(), optimiser, [this] {
                toolkit.window().keep_alive();
              }};
  QtWindow& window = toolkit.qt_window();
};

// Sends a key press and its release to `w`, as the keyboard would.
void press(QWidget* w, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {});
// Types `text` into `w` one character at a time.
void type(QWidget* w, const QString& text);
// Makes cell (column, row) of `g` the current cell; both count from 1.
void make_current(GridView& g, int column, int row);
// Pastes `block` into `g` from cell (column, row) on: through the grid's
// paste, or through the clipboard and Ctrl+V as the user pastes.
void paste_at(GridView& g, int column, int row, const QString& block);
void paste_with_keys(GridView& g, int column, int row, const QString& block);
// Processes the pending events.
void settle();
// Runs `fn` from the event loop once `window` has no message waiting, that
// is once the program has taken the messages queued so far.
void when_idle(QtWindow& window, std::function<void()> fn);

}  // namespace tess::qt::test
