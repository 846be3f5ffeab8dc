// Each estimate is the best of several searches: the same data and guesses
// give the same optimum at every clock reading, and where one search is
// enough (forms A to D) the result is the first search's, byte for byte.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "commands/confidence_limits.h"
#include "commands/estimate.h"
#include "commands/likelihood_search.h"
#include "commands/search_services.h"
#include "numerics/model_forms.h"
#include "resources/ids.h"
#include "sample_files/sample_files.h"
#include "support/environment.h"

namespace tess {
namespace {

// ModelE data sets of 48 points drawn from (1.905, 0.7296, 1.625, 0.0719):
// one single search from the sample's guesses ends in a second minimum
// (FUNC -47.40114940) about one time in five, and in the other one time in
// fifty (-59.34598058).
using samples::test_data;

const char* const kMidBoundGuesses =
    "2\t0.2\t1\t3\n1\t0.2\t0\t2\n1.5\t0.2\t0.5\t2.5\n0.255\t0.2\t0.01\t0.5\n";

void set_reading(FixedClock& clock, int r) {
  clock.time.second = (r / 100) % 60;
  clock.time.hundredths = r % 100;
}

struct OptimumCase {
  const char* name;
  const char* data;        // a file of tests/data, or nullptr for the ModelE sample
  const char* parameters;  // nullptr for the sample's inputs
  double best;             // FUNC at the best minimum
  int above;               // readings of 1000 left above it
};

class SameOptimum : public ::testing::TestWithParam<OptimumCase> {};

TEST_P(SameOptimum, AtEveryClockReading) {
  const OptimumCase& c = GetParam();
  test::Environment env;
  AnalysisState& s = env.state;
  env.start_form(5);
  env.dialog.user_paste(id::GRID_DATA, 1, 1, c.data ? test_data(c.data) : test::sample_data('E'));
  env.dialog.user_paste(id::GRID_PARMS, 1, 1, test::sample_parameters('E'));
  if (c.parameters) env.dialog.user_paste(id::GRID_PARMS, 1, 1, c.parameters);
  s.MODE = 1;
  ESTIMATE(s, env.ctx);
  int above = 0;
  double lowest = s.FBEST;
  for (int r = 0; r < 1000; ++r) {
    set_reading(env.clock, r);
    SearchServices services(env.ctx);
    fit_whole_vector(s, services);
    if (s.FBEST > c.best + kLowerBy) ++above;
    lowest = std::min(lowest, s.FBEST);
  }
  EXPECT_NEAR(lowest, c.best, 1e-8);
  EXPECT_LE(above, c.above);
}

const OptimumCase kOptimumCases[] = {
    {"Sample", nullptr, nullptr, -37.66962624, 0},
    {"SecondMinimum", "modelE-second-minimum-data.tsv", nullptr, -48.08605836, 1},
    {"SecondMinimumMidBoundGuesses", "modelE-second-minimum-data.tsv", kMidBoundGuesses, -48.08605836, 0},
    {"NearMinimum", "modelE-near-minimum-data.tsv", nullptr, -59.37135463, 0},
};

INSTANTIATE_TEST_SUITE_P(ModelE, SameOptimum, ::testing::ValuesIn(kOptimumCases),
                         [](const auto& info) { return std::string(info.param.name); });

// At reading 0.07 the first search ends in the second minimum; a later one
// finds the best, and everything shown is that search's.
TEST(EstimateSearches, ALaterSearchThatWinsIsShownWhole) {
  test::Environment env;
  AnalysisState& s = env.state;
  env.start_form(5);
  env.dialog.user_paste(id::GRID_DATA, 1, 1, test_data("modelE-second-minimum-data.tsv"));
  env.dialog.user_paste(id::GRID_PARMS, 1, 1, test::sample_parameters('E'));
  set_reading(env.clock, 7);
  s.MODE = 1;
  ESTIMATE(s, env.ctx);
  EXPECT_NEAR(s.FBEST, -48.08605836, 1e-8);
  const auto& L = env.console.lines;
  std::size_t at = 0;
  while (at < L.size() && L[at].rfind("OPTIMIZATION; SEARCH 1", 0) != 0) ++at;
  ASSERT_LT(at + 1, L.size());
  EXPECT_EQ(L[at], "OPTIMIZATION; SEARCH 1 FUNC:   -47.40114940; LOWER IN SEARCH 2 OF 5:   -48.08605836");
  EXPECT_EQ(L[at + 1].rfind("Optimization Errors 0 0 0 0 0 0 0   -48.08605836", 0), 0u) << L[at + 1];
  // The history, its grid and the report's snapshots end at the estimate.
  ASSERT_GE(s.NHIST, 1);
  EXPECT_EQ(s.HISTBEST(s.NHIST), s.FBEST);
  EXPECT_EQ(s.HISTITER(s.NHIST), s.NITER);
  for (int k = 1; k <= 4; ++k) {
    EXPECT_LE(s.HIST(s.NHIST, k, 1), s.PEST(k));
    EXPECT_GE(s.HIST(s.NHIST, k, 2), s.PEST(k));
  }
  EXPECT_EQ(s.SNAPBEST(4), s.FBEST);
  EXPECT_EQ(s.SNAPITER(4), s.NITER);
  const GridModel& history = env.dialog.grid(id::GRID_HISTORY);
  EXPECT_EQ(history.at(id::history::ITER, s.NHIST).value, s.NITER);
  EXPECT_EQ(history.at(id::history::LIKEBEST, s.NHIST).value, s.FBEST);
  EXPECT_EQ(env.dialog.field(id::FIELD_FBEST).content.value, s.FBEST);
}

// Forms A to D: the estimation is its first search, and the generator is
// left where that search left it, at every clock reading (0.00 continues
// the generator, 0.01 restarts it).
TEST(EstimateSearches, FormsAToDGiveTheFirstSearch) {
  for (char model : {'A', 'B', 'C', 'D'}) {
    test::Environment env;
    AnalysisState& s = env.state;
    env.start_form(model - 'A' + 1);
    env.dialog.user_paste(id::GRID_DATA, 1, 1, test::sample_data(model));
    env.dialog.user_paste(id::GRID_PARMS, 1, 1, test::sample_parameters(model));
    s.MODE = 1;
    ESTIMATE(s, env.ctx);
    for (int r = 0; r < 60; ++r) {
      set_reading(env.clock, r);
      AnalysisState one = s;
      OptimiserWork single = env.optimiser;
      SearchServices single_services(single, env.clock, env.console);
      const int n = one.NPARM;
      const OptimiserResult first = search_likelihood(
          one, first_coordinates(n, one.GUESS, one.DELTA, one.PMIN, one.PMAX, one), single_services);
      env.console.lines.clear();
      SearchServices services(env.ctx);
      fit_whole_vector(s, services);
      EXPECT_TRUE(env.console.lines.empty()) << model << " " << r;
      EXPECT_EQ(s.FBEST, first.FBEST) << model << " " << r;
      for (int k = 1; k <= s.NPARM; ++k) EXPECT_EQ(s.PEST(k), first.XBEST(k)) << model << " " << r;
      EXPECT_EQ(s.IERR, first.IERR);
      EXPECT_EQ(s.NITER, first.NITER);
      EXPECT_EQ(s.NHIST, one.NHIST);
      EXPECT_EQ(s.HIST, one.HIST);
      EXPECT_EQ(s.HISTBEST, one.HISTBEST);
      EXPECT_EQ(env.optimiser.uniform.state(), single.uniform.state());
    }
  }
}

// Estimate Parameters and then Confidence Limits on the samples of forms A
// to D: every console line, cell and field, hashed, as the single search
// and the limit search without further searches gave them.
std::uint64_t fingerprint(const test::Environment& env) {
  std::uint64_t h = 1469598103934665603ull;
  auto mix = [&h](const std::string& t) {
    for (unsigned char c : t) {
      h ^= c;
      h *= 1099511628211ull;
    }
    h ^= 0xff;
    h *= 1099511628211ull;
  };
  for (const std::string& line : env.console.lines) mix(line);
  for (int grid : {id::GRID_DATA, id::GRID_PARMS, id::GRID_PREDLINE, id::GRID_HISTORY})
    for (const Cell& c : env.dialog.grid(grid).cells) mix(c.text);
  for (int field : {id::FIELD_AIC, id::FIELD_AICNULL, id::FIELD_FBEST, id::FIELD_CONVERGE})
    mix(env.dialog.field(field).content.text);
  mix(std::to_string(env.calls.size()));
  return h;
}

TEST(EstimateSearches, FormsAToDShowWhatOneSearchShowed) {
  struct Case {
    char model;
    int reading;
    std::uint64_t fingerprint;
  };
  const Case cases[] = {
      {'A', 0, 0x3897db7042074f71ull}, {'A', 1, 0x3cdfb1e20258a15eull},   {'A', 517, 0x785edd39abd49c44ull},
      {'B', 0, 0x1cbc8d7166148592ull}, {'B', 517, 0x0ef953f12c76835cull}, {'C', 0, 0xd298b060367f17c1ull},
      {'C', 2, 0x80c1323e6cb19b02ull}, {'D', 1, 0x5b01b963b83c5caaull},   {'D', 517, 0x4be851cdb5ad12b9ull},
  };
  for (const Case& c : cases) {
    test::Environment env;
    set_reading(env.clock, c.reading);
    env.start_form(c.model - 'A' + 1);
    env.dialog.user_paste(id::GRID_DATA, 1, 1, test::sample_data(c.model));
    env.dialog.user_paste(id::GRID_PARMS, 1, 1, test::sample_parameters(c.model));
    env.state.MODE = 1;
    ESTIMATE(env.state, env.ctx);
    env.state.MODE = 2;
    CLCALC(env.state, env.ctx);
    EXPECT_EQ(fingerprint(env), c.fingerprint) << c.model << " at reading " << c.reading;
  }
}

}  // namespace
}  // namespace tess
