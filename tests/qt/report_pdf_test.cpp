// The printed report written as a PDF and read back with pdftotext.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QFont>
#include <QFontMetricsF>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "commands/confidence_limits.h"
#include "commands/estimate.h"
#include "qt_test_support.h"
#include "report/output_results.h"
#include "report/report_state.h"
#include "resources/ids.h"
#include "resources/report_names.h"
#include "runtime/edit_format.h"
#include "support/environment.h"
#include "toolkit/qt/painter_canvas.h"
#include "toolkit/qt/printer_device.h"

namespace tess {
namespace {

namespace fs = std::filesystem;

using qt::test::count;
using qt::test::pdftotext;

// The pages of `pdftotext -layout`, split at the form feeds.
std::vector<std::string> pdf_pages(const fs::path& pdf) {
  const std::string text = pdftotext(pdf, "-layout");
  std::vector<std::string> pages;
  std::string page;
  std::istringstream in(text);
  for (std::string chunk; std::getline(in, chunk, '\f');) pages.push_back(chunk);
  // pdftotext ends the last page with a form feed too.
  while (!pages.empty() && pages.back().find_first_not_of(" \n") == std::string::npos) pages.pop_back();
  return pages;
}

// pdftotext lays words out by their positions: runs of blanks do not keep
// their length, so both sides are compared with each run as one blank.
std::string squeeze(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == ' ' && !out.empty() && out.back() == ' ') continue;
    out += c;
  }
  return out;
}

bool has(const std::string& page, const std::string& what) {
  return squeeze(page).find(squeeze(what)) != std::string::npos;
}

fs::path unique_pdf_path() {
  std::string tmpl = (fs::path(testing::TempDir()) / "tess-report-XXXXXX.pdf").string();
  const int fd = mkstemps(tmpl.data(), 4);
  if (fd >= 0) close(fd);
  return tmpl;
}

class ReportPdfTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!qt::test::have("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
    // TESS_REPORT_PDF keeps the document at that path, to look at it.
    const char* keep = std::getenv("TESS_REPORT_PDF");
    // A file of its own: other builds may run this test at the same time.
    path = keep ? fs::path(keep) : unique_pdf_path();
    keep_ = keep != nullptr;
    if (keep_) fs::remove(path);  // the unique file stays reserved, empty
    device = std::make_unique<qt::PdfDevice>(path.string(), res::report_names());
    env.graphics.set_hardcopy_device(device.get());
  }
  void TearDown() override {
    if (!keep_) fs::remove(path);
  }

  qt::test::Application app;
  test::Environment env;
  fs::path path;
  std::unique_ptr<qt::PdfDevice> device;

 private:
  bool keep_ = false;
};

TEST_F(ReportPdfTest, TwoPagesWithEveryBand) {
  test::fill_plausible_state(env.state);
  env.state.GRAPHSHOWN = true;
  env.dialog.user_set_field_text(id::FIELD_HDRPREFIX, "Lab 7 run 12");
  env.dialog.user_select_item(id::LIST_SPECIES, 3);
  OUTPUTRESULTS(env.state, env.ctx);
  ASSERT_TRUE(fs::exists(path));
  EXPECT_GT(fs::file_size(path), 0u);
  EXPECT_EQ(env.state.PRINTING, 0);

  const std::vector<std::string> pages = pdf_pages(path);
  ASSERT_EQ(pages.size(), 2u);
  const std::string& p1 = pages[0];
  const std::string& p2 = pages[1];
  for (const std::string& p : pages) {
    EXPECT_TRUE(has(p, "Lab 7 run 12      Hyalella azteca      TotIon vs ApproxCa+2      ModelB")) << p;
    EXPECT_TRUE(has(p, "WQC TotIon vs CaConc Regr"));
    EXPECT_TRUE(has(p, "Analysis Date:  03/05/2024  14:07"));
  }

  // Page 1: the graph's axis titles, the summary and the history.
  EXPECT_TRUE(has(p1, "log ApproxCa+2 (mM)"));
  EXPECT_TRUE(has(p1, "Parameter Summary"));
  EXPECT_TRUE(has(p1, "ModelAIC:"));
  EXPECT_TRUE(has(p1, "-94.09"));  // AIC = 8 + 2 x -51.0432
  EXPECT_TRUE(has(p1, "NullAIC:"));
  EXPECT_TRUE(has(p1, "21.57"));
  EXPECT_TRUE(has(p1, "PName"));
  EXPECT_TRUE(has(p1, "95%UCL"));
  EXPECT_TRUE(has(p1, "Parameter Optimization History"));
  EXPECT_TRUE(has(p1, "LogLike"));
  EXPECT_TRUE(has(p1, "187"));
  // The summary rows: name, guess, delta, bounds and estimate in one line.
  EXPECT_TRUE(has(p1, "logLCMax")) << p1;
  EXPECT_TRUE(has(p1, "1.8000")) << p1;
  EXPECT_TRUE(has(p1, "1.91234")) << p1;
  EXPECT_TRUE(has(p1, "1.86234")) << p1;
  EXPECT_TRUE(has(p1, "StdDev")) << p1;
  EXPECT_TRUE(has(p1, "0.05432")) << p1;
  EXPECT_TRUE(has(p1, "logSlope 0.8000 0.2000 0.1000 3.0000 0.78123 0.68123 0.86123")) << p1;
  EXPECT_TRUE(has(p1, "logCaBrk -0.3000 0.2000 -2.0000 1.0000 -0.31234 -0.46234 -0.19234")) << p1;
  EXPECT_FALSE(has(p1, "Confidence Limits Calculations"));
  EXPECT_FALSE(has(p1, "Data Summary"));

  // Page 2: the limits and the data.
  EXPECT_TRUE(has(p2, "Confidence Limits Calculations"));
  EXPECT_TRUE(has(p2, "(LogLikelihoodTarget:  -49.123)")) << p2;
  EXPECT_TRUE(has(p2, "Reoptimized Other Parameters at CL"));
  EXPECT_TRUE(has(p2, "logLike@CL"));
  EXPECT_TRUE(has(p2, "ErrorFlags"));
  EXPECT_EQ(count(p2, "LCL"), 4u);
  EXPECT_EQ(count(p2, "UCL"), 4u);
  EXPECT_TRUE(has(p2, "-49.123"));
  EXPECT_TRUE(has(p2, "Data Summary"));
  EXPECT_EQ(count(p2, "LogFreeCa"), 4u);
  EXPECT_EQ(count(p2, "LogTotIon"), 4u);
  EXPECT_EQ(count(p2, "DataFlag"), 4u);
  EXPECT_TRUE(has(p2, "logLCMax LCL -49.123 1.862 0.110 0.120 0.130 1 0 0 0 0")) << p2;
  EXPECT_TRUE(has(p2, "-1.8000 0.9187 1")) << p2;  // point 1
  EXPECT_TRUE(has(p2, "1.3500")) << p2;            // point 36's x
  EXPECT_FALSE(has(p2, "Parameter Summary"));
}

TEST_F(ReportPdfTest, TheTitlePrintsTypedCharactersAsTyped) {
  // 29 characters in 34 bytes.
  const std::string prefix = "Labor Müller – µg/L Ωmega Süd", species = "Cyprinella leedsi ♀";
  env.dialog.user_set_field_text(id::FIELD_HDRPREFIX, prefix);
  env.dialog.user_set_list_text(id::LIST_SPECIES, species);
  OUTPUTRESULTS(env.state, env.ctx);
  const std::vector<std::string> pages = pdf_pages(path);
  ASSERT_EQ(pages.size(), 2u);
  for (const std::string& p : pages)
    EXPECT_TRUE(has(p, prefix + "      " + species + "      TotIon vs ApproxCa+2      ModelB")) << p;
}

// Every word of a page of `pdftotext -bbox`, in points from the paper's
// top-left corner.
struct WordBox {
  std::string text;
  double x_min, y_min, x_max, y_max;
  double centre() const { return (x_min + x_max) / 2; }
};
std::vector<WordBox> words_of_page(const std::string& bbox_html, int page) {
  std::vector<WordBox> out;
  std::size_t at = 0;
  for (int p = 0; p < page; ++p) {
    at = bbox_html.find("<page ", at);
    if (at == std::string::npos) return out;
    ++at;
  }
  const std::size_t end = bbox_html.find("</page>", at);
  for (at = bbox_html.find("<word ", at); at < end; at = bbox_html.find("<word ", at + 1)) {
    WordBox w{};
    if (std::sscanf(bbox_html.c_str() + at, "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\"",
                    &w.x_min, &w.y_min, &w.x_max, &w.y_max) != 4)
      continue;
    const std::size_t from = bbox_html.find('>', at) + 1;
    w.text = bbox_html.substr(from, bbox_html.find("</word>", from) - from);
    out.push_back(w);
  }
  return out;
}

// What the trailing blanks of `text` add to its width in the report font, in
// points, for characters `inches` high (the height is the font's cell, as
// the page draws it). Kerning counts: after an "L" a blank is a little
// narrower.
double trailing_points(const std::string& text, double inches) {
  QFont f(qt::font_family(102));
  f.setPixelSize(1000);
  const QFontMetricsF fm(f);
  const std::string word = text.substr(0, text.find_last_not_of(' ') + 1);
  const double blanks =
      fm.horizontalAdvance(QString::fromStdString(text)) - fm.horizontalAdvance(QString::fromStdString(word));
  return blanks / fm.height() * inches * 72;
}

TEST_F(ReportPdfTest, BlankEndedHeadsStandWhereTheLayoutPutsTheirEnd) {
  test::fill_plausible_state(env.state);
  OUTPUTRESULTS(env.state, env.ctx);
  const std::string html = qt::test::pdftotext(path, "-bbox");
  const double left = 72;  // the page picture's left edge on the paper
  // A blank of the 0.16-in body font is about 0.04 in.
  ASSERT_NEAR(trailing_points("Guess ", 0.16), 0.04 * 72, 0.2 * 72 * 0.04);

  const struct Head {
    std::string text;
    std::string word;  // its last word
    int page;
    double x;  // inches: where the layout puts the head's end or centre
    int justify;
    double inches;  // the character height
  } heads[] = {
      {"   Guess ", "Guess", 1, 1.63, 2, 0.16},
      {"   Delta ", "Delta", 1, 2.33, 2, 0.16},
      {"  95%UCL ", "95%UCL", 1, 6.28, 2, 0.16},
      {"StdDev  ", "StdDev", 1, 5.9, 1, 0.16},  // the history's head of parameter 4
      {"Reoptimized Other Parameters at CL ", "CL", 2, 6.0, 2, 0.16},
      {"DataFlag ", "DataFlag", 2, 1.35, 1, 0.1},
      {"DataFlag ", "DataFlag", 2, 6.15, 1, 0.1},
  };
  for (const Head& h : heads) {
    SCOPED_TRACE(h.text + " at " + std::to_string(h.x));
    const double at = left + h.x * 72, blanks = trailing_points(h.text, h.inches);
    ASSERT_GT(blanks, 1.0);
    const double want = h.justify == 2 ? at - blanks : at - blanks / 2;
    bool found = false;
    for (const WordBox& w : words_of_page(html, h.page)) {
      const double got = h.justify == 2 ? w.x_max : w.centre();
      if (w.text != h.word || std::abs(got - at) > 10) continue;
      found = true;
      EXPECT_NEAR(got, want, 0.1);
    }
    EXPECT_TRUE(found) << html;
  }
}

TEST_F(ReportPdfTest, ReportBeforeAnyAnalysis) {
  OUTPUTRESULTS(env.state, env.ctx);
  const std::vector<std::string> pages = pdf_pages(path);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_TRUE(has(pages[0], "TotIon vs ApproxCa+2      ModelB"));
  EXPECT_TRUE(has(pages[0], "0.0000"));
  EXPECT_TRUE(has(pages[0], "0.00000"));
  EXPECT_TRUE(has(pages[1], "(LogLikelihoodTarget:    0.000)"));
  EXPECT_EQ(count(pages[1], "LogFreeCa"), 4u);
  EXPECT_EQ(count(pages[1], "-1.8000"), 0u);
}

TEST_F(ReportPdfTest, ReportOfAFittedSample) {
  env.dialog.user_paste(id::GRID_DATA, 1, 1, test::sample_data('B'));
  env.dialog.user_paste(id::GRID_PARMS, 1, 1, test::sample_parameters('B'));
  env.state.MODE = 1;
  ESTIMATE(env.state, env.ctx);
  env.state.MODE = 2;
  CLCALC(env.state, env.ctx);
  ASSERT_EQ(env.state.NDATA, 36);
  ASSERT_TRUE(env.state.GRAPHSHOWN);
  OUTPUTRESULTS(env.state, env.ctx);

  const std::vector<std::string> pages = pdf_pages(path);
  ASSERT_EQ(pages.size(), 2u);
  const auto& s = env.state;
  auto field = [](double v, int w, int d) { return edit_F(v, w, d); };
  EXPECT_TRUE(has(pages[0], field(s.AIC, 8, 2))) << pages[0];
  for (int i = 1; i <= 4; ++i) {
    EXPECT_TRUE(has(pages[0], field(s.PEST(i), 10, 5))) << i;
    EXPECT_TRUE(has(pages[1], field(s.LCL(i), 9, 3))) << i;
    EXPECT_TRUE(has(pages[1], field(s.UCL(i), 9, 3))) << i;
  }
  EXPECT_TRUE(has(pages[1], "(LogLikelihoodTarget: " + field(s.CLLIKETARGET, 8, 3) + ")")) << pages[1];
  EXPECT_TRUE(has(pages[1], "-1.7882 1.0373 1")) << pages[1];  // the first point of the sample
}

}  // namespace
}  // namespace tess
