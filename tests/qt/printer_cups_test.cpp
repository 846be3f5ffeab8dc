// Printing on a real CUPS queue: a PDF printer (cups-pdf) made the default,
// the report printed through PrinterDevice and read back from the file the
// printer wrote. Skipped where CUPS is not installed or cannot be started.
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QImage>
#include <QRect>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "qt_test_support.h"
#include "resources/dialog_resources.h"
#include "resources/report_names.h"
#include "runtime/clock.h"
#include "runtime/console.h"
#include "toolkit/dialog.h"
#include "toolkit/error_codes.h"
#include "toolkit/graphics.h"
#include "toolkit/qt/printer_device.h"

namespace tess::qt::test {
namespace {

namespace fs = std::filesystem;

constexpr char kQueue[] = "TessivanePDF";

bool scheduler_running() {
  return run_with_errors("lpstat -r").find("scheduler is running") != std::string::npos;
}

// Polls `done` every 200 ms, at most `tries` times.
template <class Done>
bool wait_for(Done done, int tries) {
  for (int k = 0; k < tries; ++k) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  return done();
}

// Where cups-pdf puts the files of the jobs of this user.
fs::path cups_pdf_directory() {
  std::ifstream conf("/etc/cups/cups-pdf.conf");
  std::string line, out = "/var/spool/cups-pdf/${USER}";
  while (std::getline(conf, line))
    if (line.rfind("Out ", 0) == 0) out = line.substr(4);
  const passwd* pw = getpwuid(geteuid());
  const std::string home = pw ? pw->pw_dir : "/root", user = pw ? pw->pw_name : "root";
  for (auto [key, value] : {std::pair<std::string, std::string>{"${HOME}", home}, {"${USER}", user}})
    for (auto at = out.find(key); at != std::string::npos; at = out.find(key))
      out.replace(at, key.size(), value);
  return out;
}

// The dark pixels of page `page` of a PDF rendered at 72 dpi (one pixel a
// point, from the paper's top-left corner), inside `within`.
Ink page_ink(const fs::path& pdf, int page, QRect within) {
  const fs::path png_stem = pdf.parent_path() / ("page-" + std::to_string(page));
  run_with_errors("pdftoppm -r 72 -gray -singlefile -png -f " + std::to_string(page) + " -l " +
                  std::to_string(page) + " '" + pdf.string() + "' '" + png_stem.string() + "'");
  return ink(QImage(QString::fromStdString(png_stem.string() + ".png")), within);
}

// The scheduler (started here when it is not running) and the queue (made
// here when it is missing); both are taken down again at the end.
class CupsPdfPrinter {
 public:
  // Empty when ready, else why not.
  std::string set_up() {
    if (geteuid() != 0) return "needs root to start cupsd and add a printer";
    for (const char* p : {"lpstat", "lpadmin", "lpinfo", "cupsd"})
      if (!have(p)) return std::string(p) + " is not installed";
    if (!scheduler_running()) {
      daemon_ = fork();
      if (daemon_ == 0) {
        execlp("cupsd", "cupsd", "-f", static_cast<char*>(nullptr));
        _exit(127);
      }
      if (daemon_ < 0 || !wait_for(scheduler_running, 100)) return "cupsd could not be started";
    }
    if (run_with_errors(std::string("lpstat -p ") + kQueue).find("printer " + std::string(kQueue)) ==
        std::string::npos) {
      const std::string models = run_with_errors("lpinfo -m");
      std::string model;
      for (const char* wanted : {"CUPS-PDF_opt.ppd", "CUPS-PDF_noopt.ppd"}) {
        const auto at = models.find(wanted);
        if (at == std::string::npos) continue;
        const auto start = models.rfind('\n', at);
        model = models.substr(start == std::string::npos ? 0 : start + 1,
                              at + std::string(wanted).size() - (start == std::string::npos ? 0 : start + 1));
        break;
      }
      if (model.empty()) return "no cups-pdf printer model (printer-driver-cups-pdf) is installed";
      run_with_errors(std::string("lpadmin -p ") + kQueue + " -E -v cups-pdf:/ -m " + model);
      if (run_with_errors(std::string("lpstat -p ") + kQueue).find("enabled") == std::string::npos)
        return "the cups-pdf queue could not be added";
      created_ = true;
    }
    run_with_errors(std::string("lpadmin -d ") + kQueue);
    if (run_with_errors("lpstat -d").find(kQueue) == std::string::npos)
      return "another default printer is set in the user's lpoptions";
    return {};
  }

  ~CupsPdfPrinter() {
    if (created_) run_with_errors(std::string("lpadmin -x ") + kQueue);
    if (daemon_ > 0) {
      kill(daemon_, SIGTERM);
      waitpid(daemon_, nullptr, 0);
    }
  }

 private:
  pid_t daemon_ = -1;
  bool created_ = false;
};

// A title band on page 1 and a line in the same place on page 2.
void draw_document(HardcopyDevice& device, Dialog& dialog) {
  Graphics g;
  g.set_dialog(&dialog);
  g.set_hardcopy_device(&device);
  g.GraphicsReset('H');
  g.HardcopyDeviceSelect(1, 10);
  g.IGrHardcopy();
  EXPECT_EQ(dialog.InfoError(1), err::NONE) << "the hardcopy did not start";
  g.IGrArea(0, double(9.0f / 9.5f), 1, 1);
  g.IGrUnits(0, 0, 1, 1);
  g.AreaOutline();
  g.WGrTextFont(102, 1, 0, 0.4);
  g.TextJustify(1);
  g.DrawText(0.5, 0.5, "Printed through CUPS", 20);
  g.IGrEndPage();
  g.WGrTextFont(102, 0, 0, 0.3);
  g.DrawText(0.5, 0.5, "Second page", 11);
  g.IGrHardcopy("S");
  g.ScreenOutput(true);
}

// A printer job that cannot be started (the print system has nowhere to put
// the job: its temporary folder is a plain file) is told on the console and
// to the failure hook, which the window shows. Run inside the printing test,
// which owns the scheduler and the queue while it runs.
void expect_a_failing_job_told() {
  const Scratch dir("tess-cups", fs::temp_directory_path());
  ASSERT_FALSE(dir.empty());
  std::ofstream(dir / "plain-file") << "x";
  const QByteArray tmpdir = qgetenv("TMPDIR");
  const bool had_tmpdir = qEnvironmentVariableIsSet("TMPDIR");
  qputenv("TMPDIR", QByteArray::fromStdString((dir / "plain-file").string()));

  CaptureConsole console;
  FixedClock clock;
  PrinterDevice device(console, clock, res::report_names(), dir.string());
  std::vector<std::string> hook;
  device.set_failure_hook([&hook](const std::string& text) { hook.push_back(text); });
  Dialog dialog{res::main_dialog()};
  Graphics g;
  g.set_dialog(&dialog);
  g.set_hardcopy_device(&device);
  g.GraphicsReset('H');
  g.IGrHardcopy();
  g.IGrHardcopy("S");
  g.ScreenOutput(true);
  if (had_tmpdir)
    qputenv("TMPDIR", tmpdir);
  else
    qunsetenv("TMPDIR");

  EXPECT_EQ(dialog.InfoError(1), err::HARDCOPY_FAILED);
  const std::string line =
      std::string("Cannot print the report on ") + kQueue + ": the printer could not be opened";
  EXPECT_EQ(console.lines, std::vector<std::string>{line});
  EXPECT_EQ(hook, std::vector<std::string>{line});
  EXPECT_EQ(fs::file_size(dir / "plain-file"), 1u);
}

TEST(PrinterCups, TheReportGoesToTheDefaultPrinter) {
  CupsPdfPrinter cups;
  if (const std::string why = cups.set_up(); !why.empty())
    GTEST_SKIP() << "CUPS printing not tested: " << why;
  Application app;

  const fs::path out = cups_pdf_directory();
  const auto started = fs::file_time_type::clock::now();
  auto printed_file = [&]() -> fs::path {
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(out, ec))
      if (e.path().filename().string().find("Tessivane_Development_report") != std::string::npos &&
          e.last_write_time() >= started - std::chrono::seconds(2))
        return e.path();
    return {};
  };

  CaptureConsole console;
  FixedClock clock;
  const Scratch no_pdf_here("tess-cups",
                            fs::temp_directory_path());  // where a PDF would go without the printer
  ASSERT_FALSE(no_pdf_here.empty());
  PrinterDevice device(console, clock, res::report_names(), no_pdf_here.string());
  Dialog dialog{res::main_dialog()};
  draw_document(device, dialog);
  EXPECT_EQ(dialog.InfoError(1), err::NONE);
  EXPECT_TRUE(device.last_file().empty());
  EXPECT_TRUE(console.lines.empty());  // no file named: the printer took it
  EXPECT_TRUE(fs::is_empty(no_pdf_here));

  // The job runs through the CUPS filters; wait until cups-pdf has written it.
  fs::path printed;
  wait_for([&] { return !(printed = printed_file()).empty() && run_with_errors("lpstat -o").empty(); }, 300);
  ASSERT_FALSE(printed.empty()) << "no printed file in " << out << "\n"
                                << run_with_errors("tail -20 /var/log/cups/error_log");

  // The printing chain turns the text into glyphs without their characters,
  // so the printed pages are compared by their ink with the same document
  // written as a PDF.
  const fs::path copy = no_pdf_here / "printed.pdf";
  fs::copy_file(printed, copy);
  fs::remove(printed);
  const fs::path reference = no_pdf_here / "reference.pdf";
  PdfDevice pdf(reference.string(), res::report_names());
  draw_document(pdf, dialog);
  EXPECT_NE(run_with_errors("pdfinfo '" + copy.string() + "'").find("Pages:           2"), std::string::npos);
  // Inside the title band's frame: 0.5 in high, one inch from the paper's
  // left and top edges.
  const QRect band(72 + 4, 72 + 4, 468 - 8, 36 - 8);
  for (int page : {1, 2}) {
    SCOPED_TRACE(page);
    const Ink got = page_ink(copy, page, band), want = page_ink(reference, page, band);
    ASSERT_FALSE(want.empty());
    ASSERT_FALSE(got.empty());
    EXPECT_NEAR(got.left, want.left, 2);
    EXPECT_NEAR(got.right, want.right, 2);
    EXPECT_NEAR(got.top, want.top, 2);
    EXPECT_NEAR(got.bottom, want.bottom, 2);
    // Centred in the band: the middle of the page picture across, 0.25 in below its top.
    EXPECT_NEAR((got.left + got.right) / 2.0, 72 + 234, 2);
    EXPECT_NEAR((got.top + got.bottom) / 2.0, 72 + 18, 2);
  }
  // The frame stands along the band's edges on page 1 only.
  EXPECT_FALSE(page_ink(copy, 1, QRect(72 - 2, 72 + 10, 5, 10)).empty());
  EXPECT_TRUE(page_ink(copy, 2, QRect(72 - 2, 72 + 10, 5, 10)).empty());

  expect_a_failing_job_told();
}

}  // namespace
}  // namespace tess::qt::test
