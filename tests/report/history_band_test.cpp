/*
 * Draws the report's optimisation history band and checks it twice over: as a list of recorded
 * drawing calls, and as the text that ends up on a printed page. The list keeps the order of
 * drawing (title, heads, then five rows), so the tests find an entry by computing its index.
 * Positions are compared exactly, which works only because the expected values are formed in
 * single precision and then widened. The state is either filled with plausible values or left at
 * zero.
 */
#include "report/history_band.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "report_state.h"
#include "report_trace.h"
#include "support/environment.h"

namespace tess {
namespace {

using test::Drawn;

// Starts the band at 2.42 in, where the parameter summary leaves off. BTOP hands back the top for
// a following band: 2.42 - 1.9 - 0.2 = 0.32.
std::vector<Drawn> draw_history(test::Environment& env, float& BTOP) {
  return test::draw_band(env, PRINTOPTHISTORY, 2.4200003147125244f, BTOP);
}

float row_y(int l) { return -0.45f - 0.25f * float(l); }

TEST(OptimisationHistory, LayoutOfAFourParameterForm) {
  test::Environment env;
  test::fill_plausible_state(env.state);
  float BTOP;
  const std::vector<Drawn> d = draw_history(env, BTOP);
  EXPECT_EQ(double(BTOP), 0.32000035047531128);
  // Title, 2 + 4 heads, 5 rows of 3 + 8 numbers.
  ASSERT_EQ(d.size(), 1u + 6 + 5 * 11);
  EXPECT_EQ(d[0].text, "Parameter Optimization History");

  struct Head {
    float x;
    const char* text;
  };
  const Head heads[] = {{0.2f, "Iter"},     {1.1f, "LogLike"},  {2.3f, "logLCMax"},
                        {3.5f, "logSlope"}, {4.7f, "logCaBrk"}, {5.9f, "StdDev  "}};
  for (int h = 0; h < 6; ++h) {
    const Drawn& g = d[1 + h];
    EXPECT_EQ(g.op, "DrawText");
    EXPECT_EQ(g.x, double(heads[h].x));
    EXPECT_EQ(g.y, double(-0.45f));
    EXPECT_EQ(g.text, heads[h].text);
    EXPECT_EQ(g.justify, 1);
    // Text height is a fraction of the band's height: 0.16 in of 1.9 in, about 0.084.
    EXPECT_EQ(g.font_height, double(0.16f / 1.9f));
  }

  const float lo_x[] = {2.1f, 3.25f, 4.4f, 5.55f};
  const float hi_x[] = {2.6f, 3.75f, 4.9f, 6.05f};
  const auto& s = env.state;
  for (int l = 1; l <= 5; ++l) {
    SCOPED_TRACE(l);
    // Snapshots count from 0 and parameters from 1, so row 1 shows SNAPLO(0, 1) to SNAPLO(0, 4).
    const int snap = l - 1;
    // The rows follow the title and six heads: row 1 starts at entry 7, row 5 at 51, and its last
    // number is entry 61.
    const std::size_t r = 7 + 11 * static_cast<std::size_t>(l - 1);
    const float y = row_y(l);
    EXPECT_EQ(d[r].op, "DrawInteger");
    EXPECT_EQ(d[r].x, double(0.2f));
    EXPECT_EQ(d[r].value, s.SNAPITER(snap));
    EXPECT_EQ(d[r].length, 3);
    EXPECT_EQ(d[r + 1].op, "DrawReal");
    EXPECT_EQ(d[r + 1].x, double(0.75f));
    EXPECT_EQ(d[r + 1].value, s.SNAPBEST(snap));
    EXPECT_EQ(d[r + 1].text, "(F10.3)");
    EXPECT_EQ(d[r + 2].x, double(1.4f));
    EXPECT_EQ(d[r + 2].value, s.SNAPWORST(snap));
    EXPECT_EQ(d[r + 2].text, "(F10.3)");
    for (int k = 1; k <= 4; ++k) {
      // Low and high alternate after the row's first three numbers: parameter 1 is at r + 3 and r
      // + 4, parameter 4 at r + 9 and r + 10.
      const Drawn& lo = d[r + 1 + 2 * static_cast<std::size_t>(k)];
      const Drawn& hi = d[r + 2 + 2 * static_cast<std::size_t>(k)];
      EXPECT_EQ(lo.x, double(lo_x[k - 1]));
      EXPECT_EQ(lo.value, s.SNAPLO(snap, k));
      EXPECT_EQ(lo.text, "(F8.4)");
      EXPECT_EQ(hi.x, double(hi_x[k - 1]));
      EXPECT_EQ(hi.value, s.SNAPHI(snap, k));
      EXPECT_EQ(hi.text, "(F8.4)");
    }
    for (std::size_t k = r; k < r + 11; ++k) {
      EXPECT_EQ(d[k].y, double(y));
      EXPECT_EQ(d[k].justify, 1);
    }
  }
  // Rows at -0.7, -0.95, -1.2, -1.45 and -1.7 in.
  const double y[] = {-0.7, -0.95, -1.2, -1.45, -1.7};
  // The rows above were compared with row_y itself, so the formula is checked here against plain
  // decimals.
  for (int l = 1; l <= 5; ++l) EXPECT_NEAR(row_y(l), y[l - 1], 1e-7);
}

TEST(OptimisationHistory, ThreeParameterForm) {
  test::Environment env;
  test::fill_plausible_state(env.state);
  env.start_form(1);
  float BTOP;
  const std::vector<Drawn> d = draw_history(env, BTOP);
  // One parameter fewer takes away one head and two numbers in each row: 1 + 5 + 45 = 51 entries.
  ASSERT_EQ(d.size(), 1u + 5 + 5 * 9);
  EXPECT_EQ(d[3].text, "logLCInt");
  EXPECT_EQ(d[5].text, "StdDev  ");
  // These are the places of the fourth parameter's low value, head and high value; nothing may be
  // drawn there.
  for (const Drawn& x : d) {
    EXPECT_NE(x.x, double(5.55f));
    EXPECT_NE(x.x, double(5.9f));
    EXPECT_NE(x.x, double(6.05f));
  }
}

TEST(OptimisationHistory, NumbersOnPaper) {
  test::Environment env;
  test::fill_plausible_state(env.state);
  env.state.SNAPITER(4) = 1000;  // too wide for its three places
  float BTOP;
  const RecordingCanvas* paper = test::print_on_paper(env, [&] { draw_history(env, BTOP); });
  ASSERT_TRUE(paper);
  std::vector<std::string> texts;
  for (const Primitive* p : test::page_texts(*paper, 1)) texts.push_back(p->text);
  auto has = [&](const std::string& t) { return std::find(texts.begin(), texts.end(), t) != texts.end(); };
  EXPECT_TRUE(has("  0"));
  EXPECT_TRUE(has(" 50"));
  EXPECT_TRUE(has("**********"));
  EXPECT_TRUE(has("   -20.000"));
  EXPECT_TRUE(has("    35.000"));
  EXPECT_TRUE(has("  1.4123"));  // 1.91234 - 0.5
}

TEST(OptimisationHistory, ZeroStatePrintsZeros) {
  test::Environment env;
  float BTOP;
  const RecordingCanvas* paper = test::print_on_paper(env, [&] { draw_history(env, BTOP); });
  ASSERT_TRUE(paper);
  int iters = 0, likes = 0, ranges = 0;
  for (const Primitive* p : test::page_texts(*paper, 1)) {
    iters += p->text == "  0";
    likes += p->text == "     0.000";
    ranges += p->text == "  0.0000";
  }
  // Five rows, with two likelihoods and four low and high pairs each: 5, 10 and 40. The three
  // formats pad zero differently, so no text is counted twice.
  EXPECT_EQ(iters, 5);
  EXPECT_EQ(likes, 10);
  EXPECT_EQ(ranges, 40);
}

}  // namespace
}  // namespace tess
