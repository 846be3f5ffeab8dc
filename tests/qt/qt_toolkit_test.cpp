// The Qt toolkit's wiring: a report that could not be written is shown in a
// message box on the main window, with the console line's words.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <vector>

#include "qt_test_support.h"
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

TEST_F(QtToolkitTest, AReportThatCannotBeWrittenIsShownInAWarningBox) {
  const Scratch dir("tess-toolkit");
  std::ofstream(dir / "plain-file") << "x";
  const fs::path folder = dir / "plain-file";
  toolkit->printer().set_choice(PrinterChoice::PdfOnly);
  toolkit->printer().set_directory(folder.string());
  BoxSeen seen;
  window().set_box_hook([&seen](QMessageBox& box) {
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

}  // namespace
}  // namespace tess::qt::test
