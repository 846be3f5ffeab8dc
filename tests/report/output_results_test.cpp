#include "report/output_results.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "report/confidence_limits_band.h"
#include "report/data_summary.h"
#include "report/graph_band.h"
#include "report/history_band.h"
#include "report/page_header.h"
#include "report/parameter_summary.h"
#include "report_state.h"
#include "report_trace.h"
#include "resources/ids.h"
#include "support/environment.h"

namespace tess {
namespace {

using test::Area;
using test::find_call;

struct OutputResultsTest : ::testing::Test {
  test::Environment env;
  std::vector<std::string> ops() const {
    std::vector<std::string> out;
    for (const auto& c : env.calls) out.push_back(c.op);
    return out;
  }
};

// The band tops of both pages, formed in single precision, as the report's
// layout adds them up, so the expected positions carry the same rounding.
struct BandTops {
  float page_top = 9.5f;
  float header = (9.5f - 0.2f) - 0.5f;
  float graph = (header - 4.33f) - 0.2f;
  float summary = (graph - 1.65f) - 0.2f;
  float history = (summary - 1.9f) - 0.2f;
  float limits = (header - 2.4f) - 0.2f;
};

Area band(float top, float h) { return {0.0, double((top - h) / 9.5f), 1.0, double(top / 9.5f)}; }

TEST_F(OutputResultsTest, BandPositionsAfterEachBand) {
  // The values every report has shown: 8.8, 4.27, 2.42, 0.32 and 6.2.
  const struct {
    const char* name;
    test::BandPrinter print;
    double btop_after;
  } bands[] = {
      {"header", PRINTHEADER, 8.8000001907348633},
      {"graph", PRINTGRAPH, 4.2700004577636719},
      {"parameter summary", PRINTPARMSUMMARY, 2.4200003147125244},
      {"optimisation history", PRINTOPTHISTORY, 0.32000035047531128},
      {"header of page 2", PRINTHEADER, 8.8000001907348633},
      {"confidence limits", PRINTCLCALCS, 6.2000002861022949},
      {"data summary", PRINTDATASUMMARY, 6.2000002861022949},
  };
  float BTOP = -3.0f;  // a header starts the page whatever BTOP held
  for (const auto& b : bands) {
    SCOPED_TRACE(b.name);
    b.print(env.state, env.ctx, BTOP);
    EXPECT_EQ(double(BTOP), b.btop_after);
  }
}

TEST_F(OutputResultsTest, BandAreasInPageOrder) {
  OUTPUTRESULTS(env.state, env.ctx);
  const BandTops t;
  const std::vector<Area> expected = {
      {0.0, 0.0, 1.0, double(0.3f / 9.5f)},  // footer, page 1
      band(t.page_top, 0.5f),                // title
      band(t.header, 4.33f),                 // graph
      band(t.graph, 1.65f),                  // parameter summary
      band(t.summary, 1.9f),                 // optimisation history
      {0.0, 0.0, 1.0, double(0.3f / 9.5f)},  // footer, page 2
      band(t.page_top, 0.5f),                // title
      band(t.header, 2.4f),                  // confidence limits
      band(t.limits, 5.7f),                  // data summary
  };
  const test::ReportTrace tr = test::read_trace(env.calls);
  ASSERT_EQ(tr.areas.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(tr.areas[i].left, expected[i].left);
    EXPECT_EQ(tr.areas[i].bottom, expected[i].bottom);
    EXPECT_EQ(tr.areas[i].right, expected[i].right);
    EXPECT_EQ(tr.areas[i].top, expected[i].top);
  }
  // The edges in inches, as the layout table gives them.
  const double inches[][2] = {{0, 0.3}, {9.0, 9.5}, {4.47, 8.8}, {2.62, 4.27}, {0.52, 2.42},
                              {0, 0.3}, {9.0, 9.5}, {6.4, 8.8},  {0.5, 6.2}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(tr.areas[i].bottom * 9.5, inches[i][0], 1e-5) << i;
    EXPECT_NEAR(tr.areas[i].top * 9.5, inches[i][1], 1e-5) << i;
  }
}

TEST_F(OutputResultsTest, EachBandOpensWithUnitsFrameAndTextOption) {
  OUTPUTRESULTS(env.state, env.ctx);
  // After each IGrArea: the units, the line thickness, the frame, and for the
  // footer and the text bands the text option.
  struct Opening {
    std::vector<double> units;
    bool text_option;
  };
  const std::vector<Opening> expected = {
      {{0, 0, 1, 1}, true},
      {{0, 0, 1, 1}, false},
      {{0, 0, 1, 1}, false},
      {{0, -double(1.65f), 6.5, 0}, true},
      {{0, -double(1.9f), 6.5, 0}, true},
      {{0, 0, 1, 1}, true},
      {{0, 0, 1, 1}, false},
      {{0, -double(2.4f), 6.5, 0}, true},
      {{0, -double(5.7f), 6.5, 0}, true},
  };
  int at = 0;
  for (std::size_t b = 0; b < expected.size(); ++b) {
    SCOPED_TRACE(b);
    at = find_call(env.calls, "IGrArea", at);
    ASSERT_GE(at, 0);
    const auto& c = env.calls;
    ASSERT_LT(static_cast<std::size_t>(at + 4), c.size());
    EXPECT_EQ(c[at + 1].op, "IGrUnits");
    EXPECT_EQ(c[at + 1].args, expected[b].units);
    EXPECT_EQ(c[at + 2].op, "LineWidth");
    EXPECT_EQ(c[at + 2].args, (std::vector<double>{1, 10}));
    EXPECT_EQ(c[at + 3].op, "AreaOutline");
    if (expected[b].text_option) {
      EXPECT_EQ(c[at + 4].op, "TextOption");
      EXPECT_EQ(c[at + 4].args, (std::vector<double>{3, 2}));
    } else {
      EXPECT_NE(c[at + 4].op, "TextOption");
    }
    ++at;
  }
}

TEST_F(OutputResultsTest, BandTitlesAndBodyFonts) {
  OUTPUTRESULTS(env.state, env.ctx);
  struct Title {
    const char* text;
    double title_height;  // 0.18 in over the band's height, single precision
    double body_height;
  };
  const Title titles[] = {
      {"Parameter Summary", 0.10909091681241989, double(0.16f / 1.65f)},
      {"Parameter Optimization History", 0.094736844301223755, double(0.16f / 1.9f)},
      {"Confidence Limits Calculations", 0.075000002980232239, double(0.16f / 2.4f)},
      {"Data Summary", 0.031578950583934784, double(0.1f / 5.7f)},
  };
  for (const Title& t : titles) {
    SCOPED_TRACE(t.text);
    const auto it = std::find_if(env.calls.begin(), env.calls.end(), [&](const GraphicsCall& c) {
      return c.op == "DrawText" && c.text == t.text;
    });
    ASSERT_NE(it, env.calls.end());
    const auto& font = *(it - 2);
    EXPECT_EQ(font.op, "WGrTextFont");
    EXPECT_EQ(font.args, (std::vector<double>{102, 1, 0, t.title_height}));
    EXPECT_EQ((it - 1)->op, "TextJustify");
    EXPECT_EQ((it - 1)->args.at(0), 1);
    EXPECT_EQ(it->args.at(0), 3.25);
    EXPECT_EQ(it->args.at(1), double(-0.2f));
    EXPECT_EQ(it->args.at(2), static_cast<double>(std::string_view(t.text).size()));
    const auto& body = *(it + 1);
    EXPECT_EQ(body.op, "WGrTextFont");
    EXPECT_EQ(body.args, (std::vector<double>{102, 0, 0, t.body_height}));
  }
}

TEST_F(OutputResultsTest, HardcopySequence) {
  env.state.GRAPHSHOWN = false;
  OUTPUTRESULTS(env.state, env.ctx);
  const auto& c = env.calls;
  ASSERT_GE(c.size(), 9u);
  EXPECT_EQ(c[0].op, "GraphicsReset");
  EXPECT_EQ(c[1].op, "HardcopyDeviceSelect");
  EXPECT_EQ(c[1].args, (std::vector<double>{1, 10}));
  const double options[][2] = {{1, 468}, {2, 684}, {3, 72}, {4, 72}, {5, 0}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(c[2 + i].op, "HardcopyOption");
    EXPECT_EQ(c[2 + i].args, (std::vector<double>{options[i][0], options[i][1]}));
  }
  EXPECT_EQ(c[7].op, "IGrHardcopy");
  EXPECT_EQ(c[7].text, "");
  EXPECT_EQ(c[8].op, "IGrArea");  // the footer of page 1

  // Page 1 ends after the history band, before page 2's header.
  const int end_page = find_call(c, "IGrEndPage");
  ASSERT_GT(end_page, 0);
  EXPECT_EQ(find_call(c, "IGrEndPage", end_page + 1), -1);
  const int page2_titles = find_call(c, "DrawText", end_page);
  EXPECT_EQ(c[page2_titles].text, "WQC TotIon vs CaConc Regr");

  // The submit, then screen output again, and nothing more.
  ASSERT_GE(c.size(), 2u);
  EXPECT_EQ(c[c.size() - 2].op, "IGrHardcopy");
  EXPECT_EQ(c[c.size() - 2].text, "S");
  EXPECT_EQ(c.back().op, "ScreenOutput");
  EXPECT_EQ(c.back().args.at(0), 1);

  EXPECT_EQ(env.printer.options.width, 468);
  EXPECT_EQ(env.printer.options.height, 684);
  EXPECT_EQ(env.printer.options.offset_x, 72);
  EXPECT_EQ(env.printer.options.offset_y, 72);
  EXPECT_EQ(env.printer.options.orientation, 0);
  EXPECT_EQ(env.printer.submitted, 1);
  ASSERT_TRUE(env.printer.document);
  EXPECT_EQ(env.printer.document->pages, 2);
}

TEST_F(OutputResultsTest, ConsoleLineOfEveryRun) {
  OUTPUTRESULTS(env.state, env.ctx);
  OUTPUTRESULTS(env.state, env.ctx);
  ASSERT_EQ(env.console.lines.size(), 2u);
  EXPECT_EQ(env.console.lines[0], "IN PRINTCLCALCS, BTOP IS: 8.8 6.5 2.4");
  EXPECT_EQ(env.console.lines[1], env.console.lines[0]);
}

TEST_F(OutputResultsTest, PrintingIsSetWhileDrawing) {
  test::fill_plausible_state(env.state);
  env.state.GRAPHSHOWN = true;
  OUTPUTRESULTS(env.state, env.ctx);
  EXPECT_EQ(env.state.PRINTING, 0);

  const auto& c = env.calls;
  const int submit = static_cast<int>(
      std::find_if(c.begin(), c.end(),
                   [](const GraphicsCall& g) { return g.op == "IGrHardcopy" && g.text == "S"; }) -
      c.begin());
  int paper_dots = 0, screen_dots = 0;
  for (int i = 0; i < static_cast<int>(c.size()); ++i) {
    if (c[i].op != "IGrEllipse") continue;
    if (i < submit) {
      EXPECT_EQ(c[i].args.at(3), double(2.19f));  // the paper aspect
      ++paper_dots;
    } else {
      EXPECT_EQ(c[i].args.at(3), 1.0);
      ++screen_dots;
    }
  }
  EXPECT_EQ(paper_dots, 36);
  EXPECT_EQ(screen_dots, 36);  // the screen graph redrawn after the report
}

TEST_F(OutputResultsTest, GraphBandAlwaysHasThePredictionLine) {
  test::fill_plausible_state(env.state);
  env.state.GRAPHSHOWN = false;
  OUTPUTRESULTS(env.state, env.ctx);
  const auto& c = env.calls;
  const int end_page = find_call(c, "IGrEndPage");
  const int graph = find_call(c, "IGrSelect");
  ASSERT_GT(graph, 0);
  EXPECT_LT(graph, end_page);
  const int line = find_call(c, "PlotXY");
  EXPECT_GT(line, graph);
  EXPECT_LT(line, end_page);
  EXPECT_EQ(find_call(c, "PlotXY", line + 1), -1);
  // The graph sits between the graph band's frame and the summary band.
  const test::ReportTrace tr = test::read_trace(c);
  EXPECT_EQ(tr.areas.size(), 9u);
  int areas_before = 0;
  for (int i = 0; i < graph; ++i) areas_before += c[i].op == "IGrArea";
  EXPECT_EQ(areas_before, 3);
}

TEST_F(OutputResultsTest, ScreenGraphRedrawnOnlyWhenShown) {
  test::fill_plausible_state(env.state);
  for (bool shown : {false, true}) {
    SCOPED_TRACE(shown);
    env.calls.clear();
    env.screen.primitives.clear();
    env.state.GRAPHSHOWN = shown;
    OUTPUTRESULTS(env.state, env.ctx);
    const int screen_on = find_call(env.calls, "ScreenOutput");
    ASSERT_GE(screen_on, 0);
    if (!shown) {
      EXPECT_EQ(screen_on, static_cast<int>(env.calls.size()) - 1);
      EXPECT_TRUE(env.screen.primitives.empty());
    } else {
      EXPECT_GT(find_call(env.calls, "IGrSelect", screen_on), screen_on);
      EXPECT_GT(find_call(env.calls, "PlotXY", screen_on), screen_on);
      const auto dots = std::count_if(env.screen.primitives.begin(), env.screen.primitives.end(),
                                      [](const Primitive& p) { return p.kind == Primitive::Kind::Ellipse; });
      EXPECT_EQ(dots, 36);
    }
    EXPECT_TRUE(env.state.GRAPHSHOWN == shown);
  }
}

TEST_F(OutputResultsTest, GraphShowsTheDataLastRead) {
  // Typed into the grid but never read: the report does not read it either.
  env.dialog.user_paste(id::GRID_DATA, 1, 1, test::sample_data('B'));
  OUTPUTRESULTS(env.state, env.ctx);
  EXPECT_EQ(env.state.NDATA, 0);
  EXPECT_EQ(find_call(env.calls, "IGrEllipse"), -1);
  // The graph band still has its axes, and the line of the state (all zeros).
  EXPECT_GE(find_call(env.calls, "XAxis"), 0);
  const int line = find_call(env.calls, "PlotXY");
  ASSERT_GE(line, 0);
  for (double v : env.calls[line].args) EXPECT_EQ(v, 0.0);
}

// Heads that end in a blank keep it on paper: right-justified and centred
// heads stand where the layout puts the blank's end, not the word's.
TEST_F(OutputResultsTest, BlankEndedHeadsKeepTheirBlanksOnPaper) {
  OUTPUTRESULTS(env.state, env.ctx);
  ASSERT_NE(env.printer.document, nullptr);
  const struct Head {
    const char* text;
    int page;
    float x;  // inches from the band's left edge
    int justify;
  } heads[] = {
      {"PName    ", 1, 0.25f, 0},
      {"   Guess ", 1, 1.6f + 0.03f, 2},
      {"   Delta ", 1, 2.3f + 0.03f, 2},
      {"    PMin ", 1, 3.0f + 0.03f, 2},
      {"    PMax ", 1, 3.7f + 0.03f, 2},
      {"    PEst ", 1, 4.55f + 0.03f, 2},
      {"  95%LCL ", 1, 5.4f + 0.03f, 2},
      {"  95%UCL ", 1, 6.25f + 0.03f, 2},
      {"StdDev  ", 1, 5.9f, 1},  // the history's head of parameter 4
      {"Reoptimized Other Parameters at CL ", 2, 6.0f, 2},
      {"DataFlag ", 2, 1.35f, 1},
      {"DataFlag ", 2, 2.95f, 1},
      {"DataFlag ", 2, 4.55f, 1},
      {"DataFlag ", 2, 6.15f, 1},
  };
  for (const Head& h : heads) {
    SCOPED_TRACE(std::string(h.text) + " at " + std::to_string(h.x));
    const auto texts = test::page_texts(*env.printer.document, h.page);
    const auto it = std::find_if(texts.begin(), texts.end(), [&](const Primitive* p) {
      return p->text == h.text && std::abs(p->points[0].x - double(h.x) / 6.5) < 1e-9;
    });
    ASSERT_NE(it, texts.end());
    EXPECT_EQ((*it)->style.justify, h.justify);
  }
}

TEST_F(OutputResultsTest, FailedHardcopyStillEndsTheCommand) {
  test::fill_plausible_state(env.state);
  env.state.GRAPHSHOWN = true;
  env.printer.fail_begin = true;
  OUTPUTRESULTS(env.state, env.ctx);
  EXPECT_EQ(env.state.PRINTING, 0);
  EXPECT_EQ(env.printer.submitted, 0);
  EXPECT_FALSE(env.printer.document);
  // Every band was still drawn (to nowhere), then the screen came back.
  EXPECT_EQ(test::read_trace(env.calls).areas.size(), 9u);
  EXPECT_EQ(env.console.lines.size(), 1u);
  const int screen_on = find_call(env.calls, "ScreenOutput");
  ASSERT_GE(screen_on, 0);
  EXPECT_GT(find_call(env.calls, "PlotXY", screen_on), screen_on);
  const auto dots = std::count_if(env.screen.primitives.begin(), env.screen.primitives.end(),
                                  [](const Primitive& p) { return p.kind == Primitive::Kind::Ellipse; });
  EXPECT_EQ(dots, 36);
}

TEST_F(OutputResultsTest, ScreenUntouchedWhileTheReportDraws) {
  test::fill_plausible_state(env.state);
  env.state.GRAPHSHOWN = false;
  OUTPUTRESULTS(env.state, env.ctx);
  EXPECT_TRUE(env.screen.primitives.empty());
  // Everything went onto the two pages.
  ASSERT_TRUE(env.printer.document);
  EXPECT_FALSE(test::page_texts(*env.printer.document, 1).empty());
  EXPECT_FALSE(test::page_texts(*env.printer.document, 2).empty());
}

TEST_F(OutputResultsTest, FooterAndTitleOnBothPages) {
  test::fill_plausible_state(env.state);
  OUTPUTRESULTS(env.state, env.ctx);
  ASSERT_TRUE(env.printer.document);
  for (int page = 1; page <= 2; ++page) {
    SCOPED_TRACE(page);
    int footers = 0, dates = 0, titles = 0;
    for (const Primitive* p : test::page_texts(*env.printer.document, page)) {
      if (p->text == "WQC TotIon vs CaConc Regr") {
        ++footers;
        EXPECT_FALSE(p->style.bold);  // the weight left by the drawing before
        EXPECT_EQ(p->style.justify, 2);
      }
      if (p->text == "Analysis Date:  03/05/2024  14:07") {
        ++dates;
        EXPECT_FALSE(p->style.bold);
      }
      if (p->text == std::string(12, ' ') + "TotIon vs ApproxCa+2      ModelB") {
        ++titles;
        EXPECT_TRUE(p->style.bold);
        EXPECT_EQ(p->style.justify, 1);
      }
    }
    EXPECT_EQ(footers, 1);
    EXPECT_EQ(dates, 1);
    EXPECT_EQ(titles, 1);
  }
}

TEST_F(OutputResultsTest, TwoRunsDifferOnlyInTheFooterDate) {
  test::fill_plausible_state(env.state);
  OUTPUTRESULTS(env.state, env.ctx);
  const auto first = env.calls;
  env.calls.clear();
  env.clock.time.minute = 8;
  OUTPUTRESULTS(env.state, env.ctx);
  ASSERT_EQ(env.calls.size(), first.size());
  int differ = 0;
  for (std::size_t i = 0; i < first.size(); ++i) {
    if (first[i].op == env.calls[i].op && first[i].args == env.calls[i].args &&
        first[i].text == env.calls[i].text)
      continue;
    ++differ;
    EXPECT_EQ(env.calls[i].text, "Analysis Date:  03/05/2024  14:08");
  }
  EXPECT_EQ(differ, 2);
}

}  // namespace
}  // namespace tess
