#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "qt_test_support.h"
#include "resources/dialog_resources.h"
#include "resources/report_names.h"
#include "runtime/clock.h"
#include "runtime/console.h"
#include "support/program_drawings.h"
#include "toolkit/dialog.h"
#include "toolkit/error_codes.h"
#include "toolkit/graphics.h"
#include "toolkit/qt/printer_device.h"

namespace tess::qt::test {
namespace {

namespace fs = std::filesystem;

struct Report {
  Report() { g.set_dialog(&dialog); }
  // Two pages: a framed band of text on each, with numbers.
  void draw(HardcopyDevice& device) {
    g.set_hardcopy_device(&device);
    ::tess::test::start_report_hardcopy(g);
    band(9.0f, 0.5f);
    g.WGrTextFont(102, 1, 0, 0.4);
    g.TextJustify(1);
    g.DrawText(0.5, 0.5, "Parameter Summary", 17);
    band(4.27f, 1.65f);
    g.IGrUnits(0, -1.65, 6.5, 0);
    g.WGrTextFont(102, 0, 0, double(0.16f / 1.65f));
    g.TextJustify(0);
    g.DrawText(0.25, -0.45, "PName    ", 9);
    g.TextJustify(2);
    g.DrawReal(1.6, -0.45, 1.25, "(F8.4)", 6);
    g.DrawReal(2.3, -0.45, 12345.0, "(F8.4)", 6);
    g.IGrEndPage();
    band(8.8f, 2.4f);
    g.IGrUnits(0, -2.4, 6.5, 0);
    g.WGrTextFont(102, 0, 0, double(0.16f / 2.4f));
    g.TextJustify(0);
    g.DrawText(0.3, -0.45, "Data Summary", 12);
    g.TextJustify(2);
    g.DrawInteger(2.0, -0.7, 42, 3);
    g.IGrHardcopy("S");
    g.ScreenOutput(true);
  }
  void band(float top, float h) {
    g.IGrArea(0, double((top - h) / 9.5f), 1, double(top / 9.5f));
    g.IGrUnits(0, 0, 1, 1);
    g.LineWidth(1, 10);
    g.AreaOutline();
  }
  Application app;
  Graphics g;
  Dialog dialog{res::main_dialog()};
};

TEST(PrinterPdf, APdfDeviceWritesBothPagesWithTheirTexts) {
  const Scratch dir("tess-printer");
  ASSERT_FALSE(dir.empty());
  const fs::path file = dir / "report.pdf";
  PdfDevice device(file.string(), res::report_names());
  Report r;
  r.draw(device);
  EXPECT_EQ(r.dialog.InfoError(1), err::NUMBER_TOO_WIDE);  // 12345 in (F8.4)
  ASSERT_TRUE(fs::exists(file));

  const std::string info = run("pdfinfo '" + file.string() + "'");
  EXPECT_NE(info.find("Pages:           2"), std::string::npos) << info;
  EXPECT_NE(info.find("612 x 792 pts"), std::string::npos) << info;

  const std::string text = pdftotext(file, "-layout");
  const auto page_break = text.find('\f');
  ASSERT_NE(page_break, std::string::npos) << text;
  const std::string page1 = text.substr(0, page_break), page2 = text.substr(page_break + 1);
  EXPECT_NE(page1.find("Parameter Summary"), std::string::npos) << page1;
  EXPECT_NE(page1.find("PName"), std::string::npos) << page1;
  EXPECT_NE(page1.find("1.2500"), std::string::npos) << page1;
  EXPECT_NE(page1.find("**********"), std::string::npos) << page1;
  EXPECT_EQ(page1.find("Data Summary"), std::string::npos) << page1;
  EXPECT_NE(page2.find("Data Summary"), std::string::npos) << page2;
  EXPECT_NE(page2.find("42"), std::string::npos) << page2;
}

// The document's title and creator are the names the device was given; the
// program's are "Tessivane Development report" by "Tessivane Development".
TEST(PrinterPdf, TheDocumentIsTitledWithTheNamesItWasGiven) {
  const Scratch dir("tess-printer");
  ASSERT_FALSE(dir.empty());
  const struct {
    res::ReportNames names;
    const char* title;
    const char* creator;
  } cases[] = {{res::report_names(), "Title:           Tessivane Development report\n",
                "Creator:         Tessivane Development\n"},
               {{"x-", "Another report", "Another program"},
                "Title:           Another report\n",
                "Creator:         Another program\n"}};
  for (const auto& c : cases) {
    const fs::path file = dir / "named.pdf";
    PdfDevice device(file.string(), c.names);
    Report r;
    r.draw(device);
    const std::string info = run("pdfinfo '" + file.string() + "'");
    EXPECT_NE(info.find(c.title), std::string::npos) << info;
    EXPECT_NE(info.find(c.creator), std::string::npos) << info;
  }
}

// Where the words stand on the paper, in points from its top-left corner.
struct Word {
  double x_min, y_min, x_max, y_max;
};
Word word_box(const std::string& bbox_html, const std::string& word) {
  const auto end = bbox_html.find("\">" + word + "</word>");
  const auto start = end == std::string::npos ? end : bbox_html.rfind("<word ", end);
  Word w{-1, -1, -1, -1};
  if (start != std::string::npos)
    std::sscanf(bbox_html.c_str() + start, "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\"",
                &w.x_min, &w.y_min, &w.x_max, &w.y_max);
  return w;
}

// A hardcopy started on a PDF file `name` of its own, in a scratch folder.
struct PdfHardcopy {
  explicit PdfHardcopy(const char* name) : file(dir / name), device(file.string(), res::report_names()) {
    g.set_hardcopy_device(&device);
    g.GraphicsReset('H');
    g.IGrHardcopy();
  }
  Application app;
  const Scratch dir{"tess-printer"};
  const fs::path file;
  PdfDevice device;
  Graphics g;
};

TEST(PrinterPdf, ThePagePictureLiesOneInchFromTheLeftAndTopEdges) {
  PdfHardcopy paper("picture.pdf");
  Graphics& g = paper.g;
  const fs::path& file = paper.file;
  g.WGrTextFont(102, 0, 0, 0.02);
  g.TextJustify(0);
  g.DrawText(0, 0.5, "LEFTEND", 7);
  g.TextJustify(2);
  g.DrawText(1, 0.5, "RIGHTEND", 8);
  g.TextJustify(1);
  g.DrawText(0.5, 1 - 0.02, "TOPMID", 6);  // 0.19 in below the picture's top
  g.IGrHardcopy("S");

  const std::string html = pdftotext(file, "-bbox");
  const Word left = word_box(html, "LEFTEND"), right = word_box(html, "RIGHTEND"),
             top = word_box(html, "TOPMID");
  ASSERT_GE(left.x_min, 0) << html;
  ASSERT_GE(right.x_min, 0) << html;
  ASSERT_GE(top.x_min, 0) << html;
  EXPECT_NEAR(left.x_min, 72, 2);
  EXPECT_NEAR(right.x_max, 72 + 468, 2);
  EXPECT_NEAR((top.x_min + top.x_max) / 2, 72 + 234, 2);
  // Vertical centre of the texts: the picture's middle, and 0.02 of 684 below its top.
  EXPECT_NEAR((left.y_min + left.y_max) / 2, 72 + 342, 4);
  EXPECT_NEAR((top.y_min + top.y_max) / 2, 72 + 0.02 * 684, 4);
}

TEST(PrinterPdf, TheGraphFillsItsBandOnPaper) {
  PdfHardcopy paper("graph.pdf");
  Graphics& g = paper.g;
  const fs::path& file = paper.file;
  g.IGrArea(0, double(4.47f / 9.5f), 1, double(8.8f / 9.5f));
  g.IGrUnits(0, 0, 1, 1);
  g.LineWidth(1, 10);
  g.AreaOutline();
  ::tess::test::draw_graph_frame(g, true, true);
  for (int k = 0; k < 8; ++k) {
    g.IGrColour("Red");
    g.FillStyle(4);
    g.IGrEllipse(0.15 + 0.1 * k, 0.2 + 0.09 * k, 1.0 / 120, double(2.19f));
    g.IGrColour("Black");
  }
  const float px[3] = {-1.8f, 0.0f, 1.4f}, py[3] = {0.3f, 1.6f, 2.8f};
  g.LineWidth(2, 23);
  g.NewGraph(6, 1, 3, 0, 0);
  g.DataSetStyle(1, 0, 0, 0, 223, 223);
  g.PlotXY(px, py);
  g.IGrHardcopy("S");
  run("pdftoppm -png -r 80 -f 1 -l 1 '" + file.string() + "' '" +
      (fs::path(testing::TempDir()) / "graph-band").string() + "'");

  const std::string html = pdftotext(file, "-bbox");
  const Word lowest_x = word_box(html, "-2.0"), highest_y = word_box(html, "3.0");
  const Word x_title = word_box(html, "ApproxCa+2");
  ASSERT_GE(lowest_x.x_min, 0) << html;
  ASSERT_GE(highest_y.x_min, 0) << html;
  ASSERT_GE(x_title.x_min, 0) << html;
  // The plot area spans 0.15 to 0.95 of the band, which lies 0.7 to 5.03 in below the picture's top.
  const double band_top = 72 + 0.7 * 72, band_h = 4.33 * 72;
  EXPECT_NEAR((lowest_x.x_min + lowest_x.x_max) / 2, 72 + 0.15 * 468, 2);
  EXPECT_GT(lowest_x.y_min, band_top + 0.85 * band_h);  // below the x axis
  EXPECT_NEAR((highest_y.y_min + highest_y.y_max) / 2, band_top + 0.05 * band_h, 3);
  EXPECT_LT(highest_y.x_max, 72 + 0.15 * 468);  // left of the y axis
  EXPECT_GT(x_title.y_min, lowest_x.y_max);     // title below the numbers
  EXPECT_LT(x_title.y_max, band_top + band_h);  // inside the band
}

TEST(PrinterPdf, APdfDeviceThatCannotCreateItsFileFails) {
  Application app;
  const Scratch dir("tess-printer");
  std::ofstream(dir / "plain-file") << "x";
  PdfDevice device((dir / "plain-file" / "report.pdf").string(), res::report_names());
  Graphics g;
  Dialog dialog{res::main_dialog()};
  g.set_dialog(&dialog);
  g.set_hardcopy_device(&device);
  g.GraphicsReset('H');
  g.IGrHardcopy();
  EXPECT_EQ(dialog.InfoError(1), err::HARDCOPY_FAILED);
  EXPECT_FALSE(g.hardcopy_active());
}

TEST(PrinterPdf, WithoutAPrinterTheReportBecomesANamedPdfThatIsNeverOverwritten) {
  const Scratch dir("tess-printer");
  CaptureConsole console;
  FixedClock clock({2024, 3, 5, 14, 7, 30, 25});
  PrinterDevice device(console, clock, res::report_names(), dir.string(), PrinterChoice::PdfOnly);
  const fs::path first = dir / "tessivane-report-20240305-140730.pdf";
  const fs::path second = dir / "tessivane-report-20240305-140730-2.pdf";
  const fs::path third = dir / "tessivane-report-20240305-140730-3.pdf";

  Report r;
  r.draw(device);
  ASSERT_EQ(console.lines.size(), 1u);
  EXPECT_EQ(console.lines[0], "Report written to " + first.string());
  EXPECT_EQ(device.last_file(), first.string());
  EXPECT_TRUE(fs::exists(first));
  const auto first_size = fs::file_size(first);

  Report again;
  again.draw(device);
  Report third_run;
  third_run.draw(device);
  ASSERT_EQ(console.lines.size(), 3u);
  EXPECT_EQ(console.lines[1], "Report written to " + second.string());
  EXPECT_EQ(console.lines[2], "Report written to " + third.string());
  EXPECT_EQ(fs::file_size(first), first_size);

  const std::string text = pdftotext(third, "-layout");
  EXPECT_EQ(count(text, "\f"), 2u) << text;
  EXPECT_NE(text.find("Parameter Summary"), std::string::npos);
  EXPECT_NE(text.find("Data Summary"), std::string::npos);
}

TEST(PrinterPdf, AnUnwritableDirectoryIsReportedOnTheConsoleAndNothingElseIsLost) {
  const Scratch dir("tess-printer");
  std::ofstream(dir / "not-a-directory") << "x";
  CaptureConsole console;
  FixedClock clock;
  PrinterDevice device(console, clock, res::report_names(), (dir / "not-a-directory").string(),
                       PrinterChoice::PdfOnly);
  Report r;
  r.draw(device);
  EXPECT_EQ(r.dialog.InfoError(1), err::HARDCOPY_FAILED);
  ASSERT_EQ(console.lines.size(), 1u);
  EXPECT_EQ(console.lines[0].rfind("Cannot write the report to " + (dir / "not-a-directory").string(), 0), 0u)
      << console.lines[0];
  EXPECT_FALSE(r.g.screen_held());
  EXPECT_EQ(fs::file_size(dir / "not-a-directory"), 1u);
}

// What a report device said: its console lines and what its failure hook
// was given, which the window shows in a message box.
struct Told {
  CaptureConsole console;
  std::vector<std::string> hook;
  void watch(PrinterDevice& device) {
    device.set_failure_hook([this](const std::string& text) { hook.push_back(text); });
  }
};

std::vector<std::string> files_in(const fs::path& dir) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
  return out;
}

// Runs `work` in a child process whose files may grow to `limit` bytes at
// most; its text comes back. A write beyond raises SIGXFSZ, which ends the
// child unless the report device has it ignored.
template <class Work>
std::string with_file_size_limit(rlim_t limit, Work work) {
  int fds[2];
  if (pipe(fds) != 0) return "no pipe";
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    rlimit r{};
    getrlimit(RLIMIT_FSIZE, &r);
    r.rlim_cur = limit;
    std::string out = setrlimit(RLIMIT_FSIZE, &r) == 0 ? work() : "no limit";
    for (std::size_t at = 0; at < out.size();) {
      const ssize_t n = write(fds[1], out.data() + at, out.size() - at);
      if (n <= 0) break;
      at += static_cast<std::size_t>(n);
    }
    _exit(0);
  }
  close(fds[1]);
  std::string out;
  char buf[4096];
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, static_cast<std::size_t>(n));
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) out += "\nchild ended badly";
  return out;
}

TEST(PrinterPdf, AReportThatFillsTheDiskLeavesNoFileAndSaysWhy) {
  const Scratch dir("tess-printer");
  ASSERT_FALSE(dir.empty());
  const std::string told = with_file_size_limit(4096, [&] {
    Told t;
    FixedClock clock({2024, 3, 5, 14, 7, 30, 25});
    PrinterDevice device(t.console, clock, res::report_names(), dir.string(), PrinterChoice::PdfOnly);
    // What the folder holds when the user is told.
    std::size_t files_when_told = 99;
    device.set_failure_hook([&](const std::string& text) {
      t.hook.push_back(text);
      files_when_told = files_in(dir).size();
    });
    Report r;
    r.draw(device);
    std::string out = "error " + std::to_string(r.dialog.InfoError(1)) + "\n";
    out += "files when told " + std::to_string(files_when_told) + "\n";
    for (const auto& l : t.console.lines) out += "console " + l + "\n";
    for (const auto& h : t.hook) out += "hook " + h + "\n";
    return out;
  });
  const std::string line = "Cannot write the report to " +
                           (dir / "tessivane-report-20240305-140730.pdf").string() + ": File too large";
  EXPECT_EQ(told, "error " + std::to_string(err::HARDCOPY_FAILED) + "\nfiles when told 0\nconsole " + line +
                      "\nhook " + line + "\n");
  EXPECT_TRUE(files_in(dir).empty()) << files_in(dir).front();
}

TEST(PrinterPdf, AFolderThatCannotTakeTheReportIsToldWithItsReason) {
  const Scratch dir("tess-printer");
  std::ofstream(dir / "plain-file") << "x";
  const struct {
    fs::path folder;
    const char* reason;
  } cases[] = {{dir / "plain-file", "Not a directory"}, {dir / "missing", "No such file or directory"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder.string());
    Told t;
    FixedClock clock({2024, 3, 5, 14, 7, 30, 25});
    PrinterDevice device(t.console, clock, res::report_names(), c.folder.string(), PrinterChoice::PdfOnly);
    t.watch(device);
    Report r;
    r.draw(device);
    EXPECT_EQ(r.dialog.InfoError(1), err::HARDCOPY_FAILED);
    const std::string line = "Cannot write the report to " +
                             (c.folder / "tessivane-report-20240305-140730.pdf").string() + ": " + c.reason;
    EXPECT_EQ(t.console.lines, std::vector<std::string>{line});
    EXPECT_EQ(t.hook, std::vector<std::string>{line});
  }
  EXPECT_EQ(files_in(dir), std::vector<std::string>{"plain-file"});
}

// A hardcopy begun on a report device: one page with a line of text, not
// yet submitted.
struct ReportUnderWay {
  ReportUnderWay(PrinterDevice& device, const char* line) {
    g.set_dialog(&dialog);
    g.set_hardcopy_device(&device);
    g.GraphicsReset('H');
    g.IGrHardcopy();
    g.WGrTextFont(102, 0, 0, 0.02);
    g.DrawText(0.5, 0.5, line, static_cast<int>(std::strlen(line)));
  }
  Application app;
  Graphics g;
  Dialog dialog{res::main_dialog()};
};

TEST(PrinterPdf, AFileMadeUnderTheReportsNameMeanwhileIsKept) {
  // Until it is complete the report has no name, or a hidden one where the
  // file system has no unnamed files.
  const struct {
    bool unnamed;
    std::vector<std::string> while_written;
  } cases[] = {{true, {}}, {false, {".tessivane-report-20240305-140730.pdf.part"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.unnamed ? "unnamed" : "hidden name");
    const Scratch dir("tess-printer");
    Told t;
    FixedClock clock({2024, 3, 5, 14, 7, 30, 25});
    PrinterDevice device(t.console, clock, res::report_names(), dir.string(), PrinterChoice::PdfOnly);
    device.set_unnamed_files(c.unnamed);
    t.watch(device);
    ReportUnderWay r(device, "Written while another file took its name");
    ASSERT_EQ(files_in(dir), c.while_written);
    std::ofstream(dir / "tessivane-report-20240305-140730.pdf") << "someone else's";
    r.g.IGrHardcopy("S");

    const fs::path second = dir / "tessivane-report-20240305-140730-2.pdf";
    EXPECT_EQ(r.dialog.InfoError(1), err::NONE);
    EXPECT_EQ(t.console.lines, std::vector<std::string>{"Report written to " + second.string()});
    EXPECT_TRUE(t.hook.empty());
    EXPECT_EQ(device.last_file(), second.string());
    EXPECT_EQ(fs::file_size(dir / "tessivane-report-20240305-140730.pdf"), 14u);
    EXPECT_NE(pdftotext(second, "-layout").find("Written while another file took its name"),
              std::string::npos);
    auto names = files_in(dir);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"tessivane-report-20240305-140730-2.pdf",
                                               "tessivane-report-20240305-140730.pdf"}));
  }
}

// A report being written in a child process that is then ended by a
// signal: nothing with a name stands in the folder, during the write or
// after it.
TEST(PrinterPdf, AProgramEndedDuringTheWriteLeavesNothingBehind) {
  for (const int sig : {SIGKILL, SIGTERM, SIGINT}) {
    SCOPED_TRACE(strsignal(sig));
    const Scratch dir("tess-printer");
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      CaptureConsole console;
      FixedClock clock({2024, 3, 5, 14, 7, 30, 25});
      PrinterDevice device(console, clock, res::report_names(), dir.string(), PrinterChoice::PdfOnly);
      ReportUnderWay r(device, "Never finished");
      const bool writing = r.g.hardcopy_active() && write(fds[1], "w", 1) == 1;
      for (;;) pause();  // until the signal ends it
      _exit(writing ? 0 : 1);
    }
    close(fds[1]);
    char got = 0;
    const bool writing = read(fds[0], &got, 1) == 1;
    close(fds[0]);
    EXPECT_TRUE(writing);
    EXPECT_EQ(files_in(dir), std::vector<std::string>{});
    kill(pid, sig);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << status;
    EXPECT_EQ(files_in(dir), std::vector<std::string>{});
  }
}

// The working folder removed: the report is not written anywhere, and the
// user learns which folder is gone and what to do.
TEST(PrinterPdf, AWorkingFolderThatNoLongerExistsIsNamedAsSuch) {
  const int home = open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(home, 0);
  const Scratch dir("tess-printer");
  const fs::path gone = dir / "started-here";
  fs::create_directory(gone);
  ASSERT_EQ(chdir(gone.c_str()), 0);
  fs::remove(gone);
  Told t;
  FixedClock clock({2024, 3, 5, 14, 7, 30, 25});
  PrinterDevice device(t.console, clock, res::report_names(), ".", PrinterChoice::PdfOnly);
  t.watch(device);
  Report r;
  r.draw(device);
  EXPECT_EQ(fchdir(home), 0);
  close(home);

  EXPECT_EQ(r.dialog.InfoError(1), err::HARDCOPY_FAILED);
  const std::string line = "Cannot write the report: the folder the program was started in, " +
                           gone.string() +
                           ", no longer exists. Reports are written to that folder: to write one, start the "
                           "program again from a folder that exists. Nothing was written anywhere else.";
  EXPECT_EQ(t.console.lines, std::vector<std::string>{line});
  EXPECT_EQ(t.hook, std::vector<std::string>{line});
  EXPECT_EQ(files_in(dir), std::vector<std::string>{});
  EXPECT_FALSE(fs::exists("/tessivane-report-20240305-140730.pdf"));
}

TEST(PrinterPdf, AFolderRemovedDuringTheWriteIsNamedAsSuch) {
  const int home = open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(home, 0);
  const Scratch dir("tess-printer");
  const fs::path gone = dir / "report-folder";
  const struct {
    const char* name;
    std::string directory;  // as the device is given it
    bool unnamed;
    std::string line;
  } cases[] = {
      {"working folder", ".", true,
       "Cannot write the report: the folder the program was started in, " + gone.string() +
           ", was removed while the report was being written. Reports are written to that folder: to write "
           "one, start the program again from a folder that exists. Nothing was written anywhere else."},
      {"folder given", gone.string(), true,
       "Cannot write the report: the report folder, " + gone.string() +
           ", was removed while the report was being written."},
      {"folder given, hidden name", gone.string(), false,
       "Cannot write the report: the report folder, " + gone.string() +
           ", was removed while the report was being written."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::create_directory(gone);
    ASSERT_EQ(chdir(gone.c_str()), 0);
    Told t;
    FixedClock clock({2024, 3, 5, 14, 7, 30, 25});
    PrinterDevice device(t.console, clock, res::report_names(), c.directory, PrinterChoice::PdfOnly);
    device.set_unnamed_files(c.unnamed);
    t.watch(device);
    ReportUnderWay r(device, "Its folder went away");
    fs::remove_all(gone);
    r.g.IGrHardcopy("S");
    EXPECT_EQ(fchdir(home), 0);
    EXPECT_EQ(r.dialog.InfoError(1), err::HARDCOPY_FAILED);
    EXPECT_EQ(t.console.lines, std::vector<std::string>{c.line});
    EXPECT_EQ(t.hook, std::vector<std::string>{c.line});
    EXPECT_EQ(files_in(dir), std::vector<std::string>{});
  }
  close(home);
}

}  // namespace
}  // namespace tess::qt::test
