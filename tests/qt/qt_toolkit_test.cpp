// The Qt toolkit's wiring: a report that could not be written is shown in a
// message box on the main window, with the console line's words; the menus,
// the box's title and the report's names are those the toolkit was given.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <vector>

#include "qt_test_support.h"
#include "resources/dialog_resources.h"
#include "resources/ids.h"
#include "toolkit/error_codes.h"
#include "toolkit/qt/printer_device.h"
#include "window_fixture.h"

namespace tess::qt::test {
namespace {

namespace fs = std::filesystem;

using QtToolkitTest = WindowFixture;

struct BoxSeen {
  QString title, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
  QWidget* parent = nullptr;
  bool modal = false;
  int shown = 0;
};

// Answers the next message box with OK once it shows, noting what it showed.
void answer_ok(QtWindow& window, BoxSeen& seen) {
  window.set_box_hook([&seen](QMessageBox& box) {
    QTimer::singleShot(0, &box, [&box, &seen] {
      seen.title = box.windowTitle();
      seen.text = box.text();
      seen.icon = box.icon();
      seen.buttons = box.standardButtons();
      seen.parent = box.parentWidget();
      seen.modal = QApplication::activeModalWidget() == &box;
      ++seen.shown;
      box.button(QMessageBox::Ok)->click();
    });
  });
}

TEST_F(QtToolkitTest, AReportThatCannotBeWrittenIsShownInAWarningBox) {
  const Scratch dir("tess-toolkit");
  std::ofstream(dir / "plain-file") << "x";
  const fs::path folder = dir / "plain-file";
  toolkit->printer().set_choice(PrinterChoice::PdfOnly);
  toolkit->printer().set_directory(folder.string());
  BoxSeen seen;
  answer_ok(window(), seen);

  Graphics& g = toolkit->graphics();
  g.GraphicsReset('H');
  g.IGrHardcopy();
  g.IGrHardcopy("S");
  g.ScreenOutput(true);

  EXPECT_EQ(dialog().InfoError(1), err::HARDCOPY_FAILED);
  ASSERT_EQ(console.lines.size(), 1u);
  const std::string line = "Cannot write the report to " +
                           (folder / "tessivane-report-20240305-140730.pdf").string() + ": Not a directory";
  EXPECT_EQ(console.lines[0], line);
  EXPECT_EQ(seen.shown, 1);
  EXPECT_EQ(seen.text, QString::fromStdString(line));
  EXPECT_EQ(seen.title, QStringLiteral("Output Results"));
  EXPECT_EQ(seen.icon, QMessageBox::Warning);
  EXPECT_EQ(seen.buttons, QMessageBox::Ok);
  EXPECT_EQ(seen.parent, &main_window());
  EXPECT_TRUE(seen.modal);
}

// A toolkit told of another program: its own menu, box title and report
// names, on the dialog it was given.
class OtherProgramTest : public ::testing::Test {
 protected:
  void TearDown() override { toolkit.qt_window().WindowClose(); }
  void open(int menu, int dialog = id::DIALOG_MAIN) {
    toolkit.qt_window().WindowOpen(67, 500, 100, menu, dialog, "Other");
    settle();
  }
  MainWindow& main_window() { return *toolkit.qt_window().main_window(); }

  CaptureConsole console;
  FixedClock clock;
  // The program's dialog with the other program's menus.
  const res::DialogResource dialog = [] {
    res::DialogResource d = res::main_dialog();
    d.menus = {{7, "&Other", 70, {{71, "First"}, {72, "Second"}}}, {8, "&Spare", 80, {{81, "Only"}}}};
    return d;
  }();
  const ProgramSettings settings{
      .dialog = dialog,
      .graph_field = id::GRAPH,
      .failure_title = "Report Trouble",
      .report = {"other-report-", "Other report", "Other"},
  };
  QtToolkit toolkit{command_line().argc, command_line().argv, settings, console, clock};
};

TEST_F(OtherProgramTest, TheWindowShowsTheMenuItWasGivenAndOpenedWith) {
  open(8);
  EXPECT_EQ(toolkit.dialog().InfoError(LAST_ERROR), err::NONE);
  const QList<QAction*> bar = main_window().menuBar()->actions();
  ASSERT_EQ(bar.size(), 1);
  EXPECT_EQ(bar[0]->text(), QStringLiteral("&Spare"));
  const QList<QAction*> items = main_window().popup()->actions();
  ASSERT_EQ(items.size(), 1);
  EXPECT_EQ(items[0]->text(), QStringLiteral("Only"));
  EXPECT_EQ(main_window().action(81), items[0]);
  EXPECT_EQ(main_window().action(71), nullptr);
}

// A menu number the window was not given is a wrong number, recorded as
// such; menu 0 asks for none.
TEST_F(OtherProgramTest, AMenuItWasNotGivenIsRecordedAsAWrongNumber) {
  const struct {
    int menu, error;
  } cases[] = {{id::MENU_MAIN, err::NO_SUCH_CONTROL}, {9, err::NO_SUCH_CONTROL}, {0, err::NONE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.menu);
    open(c.menu);
    EXPECT_EQ(toolkit.dialog().InfoError(LAST_ERROR), c.error);
    EXPECT_TRUE(main_window().menuBar()->actions().isEmpty());
    EXPECT_EQ(main_window().popup(), nullptr);
    EXPECT_NE(toolkit.qt_window().dialog_widget(), nullptr);  // the window opens all the same
    toolkit.qt_window().WindowClose();
  }
}

// So is a dialog number other than the given dialog's; dialog 0 asks for
// none. The window opens with its menu and without a dialog.
TEST_F(OtherProgramTest, ADialogItWasNotGivenIsRecordedAsAWrongNumber) {
  const struct { int dialog, error; } cases[] = {{id::DIALOG_MAIN + 1, err::NO_SUCH_CONTROL}, {0, err::NONE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dialog);
    open(8, c.dialog);
    EXPECT_EQ(toolkit.dialog().InfoError(LAST_ERROR), c.error);
    EXPECT_EQ(toolkit.qt_window().dialog_widget(), nullptr);
    EXPECT_EQ(main_window().menuBar()->actions().size(), 1);
    toolkit.qt_window().WindowClose();
  }
}

TEST_F(OtherProgramTest, AFailedReportIsNamedAndTitledAsTheToolkitWasTold) {
  open(7);
  const Scratch dir("tess-other");
  std::ofstream(dir / "plain-file") << "x";
  const fs::path folder = dir / "plain-file";
  toolkit.printer().set_choice(PrinterChoice::PdfOnly);
  toolkit.printer().set_directory(folder.string());
  BoxSeen seen;
  answer_ok(toolkit.qt_window(), seen);

  Graphics& g = toolkit.graphics();
  g.GraphicsReset('H');
  g.IGrHardcopy();
  g.IGrHardcopy("S");
  g.ScreenOutput(true);

  const std::string line = "Cannot write the report to " +
                           (folder / "other-report-20240305-140730.pdf").string() + ": Not a directory";
  EXPECT_EQ(console.lines, std::vector<std::string>{line});
  EXPECT_EQ(seen.shown, 1);
  EXPECT_EQ(seen.title, QStringLiteral("Report Trouble"));
  EXPECT_EQ(seen.text, QString::fromStdString(line));
}

}  // namespace
}  // namespace tess::qt::test
