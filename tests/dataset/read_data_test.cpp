#include "dataset/read_data.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "resources/ids.h"
#include "support/environment.h"
#include "toolkit/error_codes.h"

namespace tess {
namespace {

class ReadDataTest : public ::testing::Test {
 protected:
  void type(int row, const char* x, const char* y) {
    if (x) {
      ASSERT_TRUE(env.dialog.user_set_cell(id::GRID_DATA, 1, row, x));
    }
    if (y) {
      ASSERT_TRUE(env.dialog.user_set_cell(id::GRID_DATA, 2, row, y));
    }
  }
  void read() { READDATA(env.state, env.ctx); }
  // The points read, (XDATA, YDATA) in order, are exactly these.
  void expect_points(const std::vector<std::pair<double, double>>& points) {
    ASSERT_EQ(env.state.NDATA, static_cast<int>(points.size()));
    for (int i = 1; i <= env.state.NDATA; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(env.state.XDATA(i), points[static_cast<std::size_t>(i - 1)].first);
      EXPECT_EQ(env.state.YDATA(i), points[static_cast<std::size_t>(i - 1)].second);
    }
  }
  const std::vector<std::string>& lines() const { return env.console.lines; }

  test::Environment env;
};

TEST_F(ReadDataTest, EmptyGridGivesNoPointsAndNoLine) {
  env.state.NDATA = 7;
  env.state.XDATA(1) = 4.5;
  read();
  EXPECT_EQ(env.state.NDATA, 0);
  EXPECT_TRUE(lines().empty());
  EXPECT_EQ(env.state.XDATA(1), 4.5);  // entries beyond NDATA keep older values
}

TEST_F(ReadDataTest, PointsAreNumberedInRowOrderWithoutGaps) {
  type(3, "-1.25", "0.5");
  type(7, "0.75", "2.125");
  type(200, "-2.5", "3.0625");
  read();
  ASSERT_NO_FATAL_FAILURE(expect_points({{-1.25, 0.5}, {0.75, 2.125}, {-2.5, 3.0625}}));
  const std::vector<std::string> expected = {
      "  1  -1.25000   0.50000",
      "  2   0.75000   2.12500",
      "  3  -2.50000   3.06250",
  };
  EXPECT_EQ(lines(), expected);
  for (const std::string& l : lines()) EXPECT_EQ(l.size(), 23u);
}

TEST_F(ReadDataTest, RowsWithOneCellOrUnreadableTextAreSkipped) {
  type(1, "1.0", nullptr);
  type(2, nullptr, "1.0");
  type(3, "abc", "1.0");
  type(4, "1.0", "1.0x");
  type(5, "  ", "1.0");
  type(6, "-0.5", "1.5");
  read();
  ASSERT_NO_FATAL_FAILURE(expect_points({{-0.5, 1.5}}));
  // The echo, then one line for each row left out.
  EXPECT_EQ(lines(), (std::vector<std::string>{
                         "  1  -0.50000   1.50000",
                         "***READDATA*** ROW   1 LEFT OUT: logTotIon is empty",
                         "***READDATA*** ROW   2 LEFT OUT: logCa is empty",
                         "***READDATA*** ROW   3 LEFT OUT: logCa \"abc\" is not a number",
                         "***READDATA*** ROW   4 LEFT OUT: logTotIon \"1.0x\" is not a number",
                         "***READDATA*** ROW   5 LEFT OUT: logCa is empty",
                     }));
}

// Texts pasted from a spreadsheet that look like numbers on screen: each row
// is left out and named, with what makes it no number, on the console and
// in the one warning the window shows.
TEST_F(ReadDataTest, RowsLeftOutAreNamedWithTheirReason) {
  std::vector<std::pair<std::string, std::string>> boxes;
  env.ctx.warn = [&boxes](std::string_view title, std::string_view text) { boxes.emplace_back(title, text); };
  env.dialog.user_paste(id::GRID_DATA, 1, 1,
                        "-1.5\t0.75\n"
                        "-1,25\t1,5\n"  // decimal commas
                        "\xE2\x88\x92"
                        "0.5\t2.0\n"           // a Unicode minus sign
                        "0.25\t2.5\xC2\xA0\n"  // a trailing no-break space
                        "\n"                   // a blank row is no data
                        "abc\t\n"              // text and an empty cell
                        "1e39\t1\n"            // beyond single precision
                        "0.5\t1.25\n"
                        "1e-46\t1\n");  // would be read as 0
  read();
  ASSERT_NO_FATAL_FAILURE(expect_points({{-1.5, 0.75}, {0.5, 1.25}}));
  const std::vector<std::string> why = {
      "ROW   2 LEFT OUT: logCa \"-1,25\" is not a number (a decimal comma; type -1.25); "
      "logTotIon \"1,5\" is not a number (a decimal comma; type 1.5)",
      "ROW   3 LEFT OUT: logCa \"\xE2\x88\x92"
      "0.5\" is not a number (a Unicode minus sign; type -0.5)",
      "ROW   4 LEFT OUT: logTotIon \"2.5\xC2\xA0\" is not a number (a no-break space; type 2.5)",
      "ROW   6 LEFT OUT: logCa \"abc\" is not a number; logTotIon is empty",
      "ROW   7 LEFT OUT: logCa \"1e39\" is too large for the cell (it holds numbers up to about 3.4e38 in "
      "size)",
      "ROW   9 LEFT OUT: logCa \"1e-46\" is too small for the cell: it would be read as 0 (it holds numbers "
      "down to about 1.2e-38 in size; type 0 for zero)",
  };
  ASSERT_EQ(lines().size(), 2u + why.size());
  for (std::size_t i = 0; i < why.size(); ++i) EXPECT_EQ(lines()[2 + i], "***READDATA*** " + why[i]);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].first, "Data Set");
  EXPECT_EQ(boxes[0].second.substr(0, 65),
            "2 rows were read from the Data Set; 6 rows were left out:\n\nRow 2:");
  for (const char* row : {"Row 3: logCa", "Row 4: logTotIon", "Row 6: logCa", "Row 7: logCa"})
    EXPECT_NE(boxes[0].second.find(row), std::string::npos) << row;
}

// Ten rows are named, the rest counted; a read that leaves nothing out
// tells nothing.
TEST_F(ReadDataTest, TheWarningNamesTenRowsAndCountsTheRest) {
  std::vector<std::string> boxes;
  env.ctx.warn = [&boxes](std::string_view, std::string_view text) { boxes.emplace_back(text); };
  for (int row = 1; row <= 13; ++row) type(row, "x", "1");
  type(20, "1", "1");
  read();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("Row 10: logCa \"x\" is not a number\n"), std::string::npos);
  EXPECT_EQ(boxes[0].find("Row 11:"), std::string::npos);
  EXPECT_NE(boxes[0].find("\nand 3 more.\n"), std::string::npos) << boxes[0];
  EXPECT_EQ(boxes[0].substr(0, 34), "1 row was read from the Data Set; ");
  EXPECT_EQ(lines().size(), 1u + 13u);

  boxes.clear();
  for (int row = 1; row <= 13; ++row) env.dialog.user_clear_cells(id::GRID_DATA, 1, row, 2, row);
  read();
  EXPECT_TRUE(boxes.empty());
}

// Read for an estimation, the warning says the fit is made without them.
TEST_F(ReadDataTest, TheWarningOfAnEstimationSaysTheFitLeavesThemOut) {
  std::vector<std::string> boxes;
  env.ctx.warn = [&boxes](std::string_view, std::string_view text) { boxes.emplace_back(text); };
  type(1, "1", "1");
  type(2, "1", "1");
  type(3, "x", "1");
  READDATA(env.state, env.ctx, DataUse::Estimation);
  type(4, "y", "1");
  READDATA(env.state, env.ctx, DataUse::Estimation);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(
      boxes[0],
      "2 rows were read from the Data Set; 1 row was left out:\n\nRow 3: logCa \"x\" is not a number\n"
      "\nThe estimates are fitted to the 2 rows read, without the row left out. Correct it and estimate "
      "again to include it.");
  EXPECT_NE(boxes[1].find("\nThe estimates are fitted to the 2 rows read, without the rows left out. Correct "
                          "them and estimate again to include them."),
            std::string::npos)
      << boxes[1];
}

TEST_F(ReadDataTest, AllTwoHundredRowsCountTheUnlabelledOnesToo) {
  std::string block;
  for (int row = 1; row <= 200; ++row) block += std::to_string(row) + "e-3\t" + std::to_string(row) + "e-2\n";
  env.dialog.user_paste(id::GRID_DATA, 1, 1, block);
  read();
  ASSERT_EQ(env.state.NDATA, 200);
  ASSERT_EQ(lines().size(), 200u);
  EXPECT_EQ(env.state.XDATA(151), static_cast<double>(0.151f));
  EXPECT_EQ(env.state.YDATA(200), static_cast<double>(2.0f));
  EXPECT_EQ(lines()[150], "151   0.15100   1.51000");
  EXPECT_EQ(lines()[199], "200   0.20000   2.00000");
}

TEST_F(ReadDataTest, CellsAreReadInSinglePrecisionAndWidenedExactly) {
  type(1, "0.1", "2.7");
  read();
  ASSERT_NO_FATAL_FAILURE(expect_points({{static_cast<double>(0.1f), 2.7000000476837158203125}}));
  EXPECT_NE(env.state.XDATA(1), 0.1);
  EXPECT_EQ(env.state.XDATA(1), 0.100000001490116119384765625);
  EXPECT_EQ(lines(), std::vector<std::string>{"  1   0.10000   2.70000"});
}

TEST_F(ReadDataTest, EchoTooWideForItsFieldShowsAsterisks) {
  type(1, "12345.678", "1.0");
  read();
  ASSERT_EQ(env.state.NDATA, 1);
  EXPECT_EQ(env.state.XDATA(1), 12345.677734375);
  EXPECT_EQ(lines(), std::vector<std::string>{"  1**********   1.00000"});
}

TEST_F(ReadDataTest, GridKeepsWhatTheUserTyped) {
  type(2, " 0.1", "1e-1");
  type(3, "junk", "2");
  read();
  EXPECT_EQ(env.dialog.grid(id::GRID_DATA).at(1, 2).text, " 0.1");
  EXPECT_EQ(env.dialog.grid(id::GRID_DATA).at(2, 2).text, "1e-1");
  EXPECT_EQ(env.dialog.grid(id::GRID_DATA).at(1, 3).text, "junk");
  EXPECT_EQ(env.dialog.grid(id::GRID_DATA).at(1, 3).state, Cell::State::Text);
  EXPECT_EQ(env.dialog.grid(id::GRID_DATA).at(2, 3).text, "2");
}

TEST_F(ReadDataTest, AnEarlierErrorCodeDoesNotSkipTheFirstRow) {
  type(1, "1.5", "2.5");
  env.dialog.record_error(err::CELL_EMPTY);
  read();
  EXPECT_EQ(env.state.NDATA, 1);
}

TEST_F(ReadDataTest, RereadingRestoresTheDataFromTheGrid) {
  type(1, "0.5", "1.25");
  type(2, "1.0", "2.5");
  read();
  env.state.YDATA(1) = 99.0;  // as a simulation leaves it
  env.state.YDATA(2) = -7.0;
  env.console.lines.clear();
  read();
  EXPECT_EQ(env.state.NDATA, 2);
  EXPECT_EQ(env.state.YDATA(1), 1.25);
  EXPECT_EQ(env.state.YDATA(2), 2.5);
  EXPECT_EQ(lines().size(), 2u);
}

TEST_F(ReadDataTest, SampleDataSetsReadCompletely) {
  for (char model : {'A', 'B', 'C', 'D', 'E'}) {
    auto fresh = std::make_unique<test::Environment>();
    fresh->dialog.user_paste(id::GRID_DATA, 1, 1, test::sample_data(model));
    READDATA(fresh->state, fresh->ctx);
    EXPECT_EQ(fresh->state.NDATA, 36) << model;
    EXPECT_EQ(fresh->console.lines.size(), 36u) << model;
  }
  env.dialog.user_paste(id::GRID_DATA, 1, 1, test::sample_data('B'));
  read();
  EXPECT_EQ(env.state.XDATA(1), static_cast<double>(-1.788158f));
  EXPECT_EQ(env.state.YDATA(1), static_cast<double>(1.037319f));
  ASSERT_FALSE(lines().empty());
  EXPECT_EQ(lines()[0], "  1  -1.78816   1.03732");
}

}  // namespace
}  // namespace tess
