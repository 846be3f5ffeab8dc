// Pasting a block into a grid and clearing a range, as the desktop grid does.
#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include "resources/dialog_resources.h"
#include "resources/ids.h"
#include "support/environment.h"
#include "toolkit/dialog.h"
#include "toolkit/dialog_text.h"
#include "toolkit/error_codes.h"

namespace tess {
namespace {

using State = Cell::State;
using Rows = std::vector<std::vector<std::string>>;

const std::string& text(const Dialog& d, int grid, int col, int row) {
  return d.grid(grid).at(col, row).text;
}
State state(const Dialog& d, int grid, int col, int row) { return d.grid(grid).at(col, row).state; }

// A test case's name from its `name`, as GoogleTest takes names.
template <class Case>
std::string case_name(const ::testing::TestParamInfo<Case>& info) {
  std::string name = info.param.name;
  for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  return name;
}

struct SplitCase {
  const char* block;
  Rows rows;
};

class SplitBlockTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitBlockTest, LinesAreRowsAndTabsOrBlanksSplitColumns) {
  EXPECT_EQ(dialog_text::split_block(GetParam().block), GetParam().rows) << GetParam().block;
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, SplitBlockTest,
    ::testing::Values(SplitCase{"1\t2\n3\t4\n", {{"1", "2"}, {"3", "4"}}},
                      SplitCase{"1\t2\r\n3\t4\r\n", {{"1", "2"}, {"3", "4"}}},
                      SplitCase{"1\t2\r3\t4", {{"1", "2"}, {"3", "4"}}},
                      SplitCase{"  -1.5   2.25\n0.5 1", {{"-1.5", "2.25"}, {"0.5", "1"}}},
                      // With a tab, blanks belong to the field and empty fields count.
                      SplitCase{" 1 \t\t3\t", {{" 1 ", "", "3", ""}}},
                      SplitCase{"1\n\n2\n", {{"1"}, {""}, {"2"}}}, SplitCase{"   \n", {{""}}},
                      SplitCase{"", {}}, SplitCase{"\n", {{""}}}, SplitCase{"a b\tc", {{"a b", "c"}}}));

TEST(DialogPaste, TabSeparatedBlockFillsFromTheCurrentCell) {
  Dialog d{res::main_dialog()};
  d.user_paste(id::GRID_DATA, 1, 5, "-1.5\t0.25\n-1.25\t0.5\n");
  EXPECT_EQ(text(d, id::GRID_DATA, 1, 5), "-1.5");
  EXPECT_EQ(text(d, id::GRID_DATA, 2, 5), "0.25");
  EXPECT_EQ(text(d, id::GRID_DATA, 1, 6), "-1.25");
  EXPECT_EQ(text(d, id::GRID_DATA, 2, 6), "0.5");
  // The final line end adds no row; nothing above or below is touched.
  EXPECT_EQ(state(d, id::GRID_DATA, 1, 7), State::Empty);
  EXPECT_EQ(state(d, id::GRID_DATA, 1, 4), State::Empty);
  float x = 0;
  d.WGridGetCellReal(id::GRID_DATA, 1, 6, x);
  EXPECT_EQ(x, -1.25f);
  EXPECT_EQ(d.InfoError(1), err::NONE);
}

TEST(DialogPaste, BlankSeparatedAndCrLfBlocks) {
  Dialog d{res::main_dialog()};
  d.user_paste(id::GRID_DATA, 1, 1, "  -1.788158   1.037319\r\n-1.765899 0.967862\r\n");
  float v = 0;
  d.WGridGetCellReal(id::GRID_DATA, 1, 1, v);
  EXPECT_EQ(v, -1.788158f);
  d.WGridGetCellReal(id::GRID_DATA, 2, 1, v);
  EXPECT_EQ(v, 1.037319f);
  d.WGridGetCellReal(id::GRID_DATA, 1, 2, v);
  EXPECT_EQ(v, -1.765899f);
  d.WGridGetCellReal(id::GRID_DATA, 2, 2, v);
  EXPECT_EQ(v, 0.967862f);
  EXPECT_EQ(text(d, id::GRID_DATA, 2, 2), "0.967862");  // no line end left in the text
  EXPECT_EQ(state(d, id::GRID_DATA, 1, 3), State::Empty);
  EXPECT_EQ(d.InfoError(1), err::NONE);
}

TEST(DialogPaste, ClipsAtTheEdgesOfTheDataGrid) {
  Dialog d{res::main_dialog()};
  // From column 2 the block's second and third columns fall off the grid.
  d.user_paste(id::GRID_DATA, 2, 1, "1\t2\t3\n4\t5\t6");
  EXPECT_EQ(text(d, id::GRID_DATA, 2, 1), "1");
  EXPECT_EQ(text(d, id::GRID_DATA, 2, 2), "4");
  EXPECT_EQ(state(d, id::GRID_DATA, 1, 1), State::Empty);
  EXPECT_EQ(state(d, id::GRID_DATA, 1, 2), State::Empty);
  // From row 199 only two of the four lines fit.
  d.user_paste(id::GRID_DATA, 1, 199, "7 8\n9 10\n11 12\n13 14\n");
  EXPECT_EQ(text(d, id::GRID_DATA, 1, 199), "7");
  EXPECT_EQ(text(d, id::GRID_DATA, 2, 200), "10");
  // From a cell outside the grid nothing happens.
  d.user_paste(id::GRID_DATA, 3, 1, "99");
  d.user_paste(id::GRID_DATA, 1, 201, "99");
  d.user_paste(id::GRID_DATA, 0, 0, "99");
  d.user_paste(4711, 1, 1, "99");
  int filled = 0;
  for (const Cell& c : d.grid(id::GRID_DATA).cells) filled += c.state != State::Empty;
  EXPECT_EQ(filled, 6);
  EXPECT_EQ(d.InfoError(1), err::NONE);
}

struct LeftOutCase {
  const char* name;
  int grid, column, row;
  const char* block;
  PasteLeftOut left_out;
  int filled;  // cells of the grid that the paste filled
};

class PasteLeftOutTest : public ::testing::TestWithParam<LeftOutCase> {};

TEST_P(PasteLeftOutTest, APasteSaysWhatFellOffTheGrid) {
  const LeftOutCase& c = GetParam();
  Dialog d{res::main_dialog()};
  EXPECT_EQ(d.user_paste(c.grid, c.column, c.row, c.block), c.left_out);
  int filled = 0;
  for (const Cell& cell : d.grid(c.grid).cells) filled += cell.state != State::Empty;
  EXPECT_EQ(filled, c.filled);
  EXPECT_EQ(d.InfoError(1), err::NONE);
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, PasteLeftOutTest,
    ::testing::Values(
        LeftOutCase{"fits", id::GRID_DATA, 1, 199, "1\t2\n3\t4\n", {0, 0, 0, {}}, 4},
        LeftOutCase{"rows below the last", id::GRID_DATA, 1, 199, "1 2\n3 4\n5 6\n7 8\n", {2, 0, 0, {}}, 4},
        LeftOutCase{
            "cells right of the last column", id::GRID_DATA, 2, 1, "1\t2\t3\n4\t5\n6", {0, 3, 0, {}}, 3},
        // A row below the grid counts once, whatever it holds; its cells are not counted again.
        LeftOutCase{"both", id::GRID_DATA, 1, 200, "1\t2\t3\n4\t5\t6\n7\t8\t9", {2, 1, 0, {}}, 2},
        // Blank lines and blank fields lose nothing.
        LeftOutCase{"blanks", id::GRID_DATA, 1, 200, "1\t2\t\t \n\n   \n\t\n", {0, 0, 0, {}}, 2},
        // Read-only columns inside the grid take nothing, and say so.
        LeftOutCase{"read-only columns", id::GRID_PARMS, 3, 6, "1\t2\t3\t4\n5", {1, 0, 2, {5, 6}}, 2},
        LeftOutCase{
            "five columns at Guess", id::GRID_PARMS, 1, 1, "1\t2\t3\t4\t5\n1\t2\t3\t4\t5", {0, 0, 2, {5}}, 8},
        LeftOutCase{
            "blank values on read-only columns", id::GRID_PARMS, 4, 1, "1\t\t \t2", {0, 0, 1, {7}}, 1},
        LeftOutCase{"history beside Iter#", id::GRID_HISTORY, 1, 1, "1\t2\t3\n4\t\t5", {0, 0, 3, {2, 3}}, 2},
        LeftOutCase{"no editable column", id::GRID_PREDLINE, 1, 1, "1\t2\n3\t4", {0, 0, 4, {1, 2}}, 0},
        LeftOutCase{
            "read-only and off the grid", id::GRID_PARMS, 19, 6, "1 2 3\n4 5 6", {1, 1, 2, {19, 20}}, 0},
        LeftOutCase{"outside the grid", id::GRID_DATA, 3, 1, "1\n2", {0, 0, 0, {}}, 0}),
    case_name<LeftOutCase>);

TEST(DialogPaste, ReadOnlyCellsInTheBlockAreSkipped) {
  Dialog d{res::main_dialog()};
  d.WGridPutCellDouble(id::GRID_PARMS, 5, 1, 2.5);
  EXPECT_EQ(d.user_paste(id::GRID_PARMS, 3, 1, "1\t2\t3\t4\n5\t6\t7\t8"), (PasteLeftOut{0, 0, 4, {5, 6}}));
  EXPECT_EQ(text(d, id::GRID_PARMS, 3, 1), "1");
  EXPECT_EQ(text(d, id::GRID_PARMS, 4, 1), "2");
  EXPECT_EQ(text(d, id::GRID_PARMS, 5, 1), "2.500000");  // kept: read-only
  EXPECT_EQ(state(d, id::GRID_PARMS, 6, 1), State::Empty);
  EXPECT_EQ(text(d, id::GRID_PARMS, 4, 2), "6");
  EXPECT_EQ(state(d, id::GRID_PARMS, 5, 2), State::Empty);
  // A grid with no editable column takes nothing.
  d.user_paste(id::GRID_PREDLINE, 1, 1, "1\t2");
  EXPECT_EQ(state(d, id::GRID_PREDLINE, 1, 1), State::Empty);
}

struct TrailingCase {
  const char* name;
  int grid, column, row;
  const char* block;
  int rows;  // lines of the block that are rows
};

class PasteTrailingLinesTest : public ::testing::TestWithParam<TrailingCase> {};

// A copy from a text editor ends with an empty line; as a row it would
// empty the first cell below the block: a data point or a Guess lost.
TEST_P(PasteTrailingLinesTest, EmptyLinesAtTheEndAreNoRows) {
  const TrailingCase& c = GetParam();
  Dialog d{res::main_dialog()};
  for (int r = c.row; r <= c.row + 3; ++r) d.user_set_cell(c.grid, c.column, r, "9.5");
  EXPECT_EQ(d.user_paste(c.grid, c.column, c.row, c.block), PasteLeftOut{});
  for (int r = c.row; r <= c.row + 3; ++r) {
    const bool pasted = r < c.row + c.rows;
    EXPECT_EQ(text(d, c.grid, c.column, r), pasted ? "1" : "9.5") << "row " << r;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, PasteTrailingLinesTest,
    ::testing::Values(TrailingCase{"LF LF", id::GRID_DATA, 1, 1, "1\t2\n1\t2\n\n", 2},
                      TrailingCase{"CR LF CR LF", id::GRID_DATA, 1, 5, "1\t2\r\n1\t2\r\n\r\n", 2},
                      TrailingCase{"CR CR", id::GRID_DATA, 2, 1, "1\r1\r\r", 2},
                      TrailingCase{"several and blank", id::GRID_DATA, 1, 196, "1 2\n\n  \r\n\n", 1},
                      TrailingCase{"no line end after the empty one", id::GRID_DATA, 1, 1, "1 2\n1 2\n\n ",
                                   2},
                      TrailingCase{"Guess", id::GRID_PARMS, 1, 1, "1\t0.2\t0\t3\r\n1\t0.2\t0\t3\r\n\r\n", 2},
                      TrailingCase{"only line ends", id::GRID_DATA, 1, 1, "\r\n\r\n", 0},
                      TrailingCase{"only one line end", id::GRID_PARMS, 1, 3, "\n", 0},
                      TrailingCase{"only blanks", id::GRID_DATA, 1, 1, "   \n \n", 0}),
    case_name<TrailingCase>);

TEST(DialogPaste, EmptyLinesInsideTheBlockStillEmptyTheirFirstCell) {
  Dialog d{res::main_dialog()};
  for (int r = 1; r <= 5; ++r) d.user_paste(id::GRID_DATA, 1, r, "9.5\t8.5");
  // A line with a tab in it (an empty row copied from a spreadsheet) is a row, at the end too.
  EXPECT_EQ(d.user_paste(id::GRID_DATA, 1, 1, "1\t2\n\n3\t4\n\t\n\n"), PasteLeftOut{});
  EXPECT_EQ(text(d, id::GRID_DATA, 1, 1), "1");
  EXPECT_EQ(state(d, id::GRID_DATA, 1, 2), State::Empty);
  EXPECT_EQ(text(d, id::GRID_DATA, 2, 2), "8.5");
  EXPECT_EQ(text(d, id::GRID_DATA, 2, 3), "4");
  EXPECT_EQ(state(d, id::GRID_DATA, 1, 4), State::Empty);
  EXPECT_EQ(state(d, id::GRID_DATA, 2, 4), State::Empty);
  EXPECT_EQ(text(d, id::GRID_DATA, 1, 5), "9.5");
}

TEST(DialogPaste, EmptyFieldsEmptyTheirCellsAndTextStaysVisible) {
  Dialog d{res::main_dialog()};
  d.user_paste(id::GRID_DATA, 1, 1, "1\t2\n3\t4");
  d.user_paste(id::GRID_DATA, 1, 1, "\t7\nabc\t \n");
  EXPECT_EQ(state(d, id::GRID_DATA, 1, 1), State::Empty);
  EXPECT_EQ(text(d, id::GRID_DATA, 2, 1), "7");
  EXPECT_EQ(text(d, id::GRID_DATA, 1, 2), "abc");
  EXPECT_EQ(state(d, id::GRID_DATA, 1, 2), State::Text);
  EXPECT_EQ(state(d, id::GRID_DATA, 2, 2), State::Empty);
  float v = 0;
  d.WGridGetCellReal(id::GRID_DATA, 1, 2, v);
  EXPECT_EQ(d.InfoError(1), err::CELL_EMPTY);
  EXPECT_EQ(v, -999.0f);
}

TEST(DialogPaste, SampleDataSetsReadBackAsTheirSingleValues) {
  for (char model : {'A', 'B', 'C', 'D', 'E'}) {
    SCOPED_TRACE(model);
    const std::string block = test::sample_data(model);
    Dialog d{res::main_dialog()};
    d.user_paste(id::GRID_DATA, 1, 1, block);
    std::istringstream in(block);
    std::string x, y;
    int row = 0;
    while (in >> x >> y) {
      ++row;
      float vx = 0, vy = 0;
      d.WGridGetCellReal(id::GRID_DATA, 1, row, vx);
      d.WGridGetCellReal(id::GRID_DATA, 2, row, vy);
      ASSERT_EQ(d.InfoError(1), err::NONE) << row;
      EXPECT_EQ(vx, std::stof(x)) << row;
      EXPECT_EQ(vy, std::stof(y)) << row;
    }
    EXPECT_GT(row, 10);
    if (row < 200) {
      EXPECT_EQ(state(d, id::GRID_DATA, 1, row + 1), State::Empty);
    }
  }
}

TEST(DialogPaste, SampleParametersFillTheEditableColumns) {
  Dialog d{res::main_dialog()};
  d.user_paste(id::GRID_PARMS, 1, 1, test::sample_parameters('B'));
  const double expected[4][4] = {
      {1.8, 0.2, 1, 3}, {0.8, 0.2, 0.1, 3}, {-0.3, 0.2, -2, 1}, {0.1, 0.2, 0.01, 0.5}};
  for (int row = 1; row <= 4; ++row)
    for (int col = 1; col <= 4; ++col) {
      double v = 0;
      d.WGridGetCellDouble(id::GRID_PARMS, col, row, v);
      EXPECT_EQ(v, expected[row - 1][col - 1]) << row << "," << col;
    }
  EXPECT_EQ(d.InfoError(1), err::NONE);
}

TEST(DialogClearCells, EmptiesTheEditableCellsOfARange) {
  Dialog d{res::main_dialog()};
  d.user_paste(id::GRID_DATA, 1, 1, "1\t2\n3\t4\n5\t6\n7\t8");
  // Corners in any order.
  d.user_clear_cells(id::GRID_DATA, 2, 3, 1, 2);
  EXPECT_EQ(text(d, id::GRID_DATA, 1, 1), "1");
  EXPECT_EQ(state(d, id::GRID_DATA, 1, 2), State::Empty);
  EXPECT_EQ(state(d, id::GRID_DATA, 2, 3), State::Empty);
  EXPECT_EQ(text(d, id::GRID_DATA, 2, 4), "8");
  // Clipped at the grid's edges.
  d.user_paste(id::GRID_DATA, 1, 199, "1 2\n3 4");
  d.user_clear_cells(id::GRID_DATA, 2, 150, 9, 900);
  EXPECT_EQ(text(d, id::GRID_DATA, 1, 200), "3");
  EXPECT_EQ(state(d, id::GRID_DATA, 2, 200), State::Empty);
  // Read-only cells keep their contents.
  for (int col = 1; col <= 20; ++col) d.WGridPutCellDouble(id::GRID_PARMS, col, 1, 1.0);
  d.user_clear_cells(id::GRID_PARMS, 1, 1, 20, 6);
  for (int col = 1; col <= 20; ++col)
    EXPECT_EQ(state(d, id::GRID_PARMS, col, 1), col <= 4 ? State::Empty : State::Number) << col;
  d.user_clear_cells(4711, 1, 1, 2, 2);
  EXPECT_EQ(d.InfoError(1), err::NONE);
}

}  // namespace
}  // namespace tess
