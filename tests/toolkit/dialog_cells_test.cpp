// Cell rules of the dialog model: what typed text holds, what puts show,
// what reads give and which error codes they record.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include "resources/dialog_resources.h"
#include "resources/ids.h"
#include "toolkit/dialog.h"
#include "toolkit/error_codes.h"

namespace tess {
namespace {

using State = Cell::State;

// Editable columns of each kind.
struct Where {
  int grid, column;
  const char* name;
};
constexpr Where kSingle{id::GRID_DATA, 1, "single"};
constexpr Where kDouble{id::GRID_PARMS, 1, "double"};
constexpr Where kInteger{id::GRID_HISTORY, 1, "integer"};

struct TypedCase {
  Where where;
  const char* typed;
  State state;
  double value;  // when a number
};

constexpr double kSkip = 0;  // no value for empty and text cells

class TypedTextTest : public ::testing::TestWithParam<TypedCase> {};

TEST_P(TypedTextTest, HoldsWhatWasTypedAndReadsByItsKind) {
  const TypedCase& c = GetParam();
  SCOPED_TRACE(std::string(c.where.name) + " cell, typed \"" + c.typed + "\"");
  Dialog d{res::main_dialog()};
  ASSERT_TRUE(d.user_set_cell(c.where.grid, c.where.column, 3, c.typed));
  const Cell& cell = d.grid(c.where.grid).at(c.where.column, 3);
  EXPECT_EQ(cell.text, c.typed);  // shown exactly as typed
  EXPECT_EQ(cell.state, c.state);
  EXPECT_EQ(d.InfoError(1), err::NONE) << "typing records nothing";

  double v = 0;
  d.WGridGetCellDouble(c.where.grid, c.where.column, 3, v);
  const int code = d.InfoError(1);
  if (c.state == State::Number) {
    EXPECT_EQ(code, err::NONE);
    EXPECT_EQ(v, c.value);
    EXPECT_EQ(std::signbit(v), std::signbit(c.value));
  } else {
    EXPECT_EQ(code, err::CELL_EMPTY);
    EXPECT_EQ(v, -999.0);
  }
  float f = 0;
  d.WGridGetCellReal(c.where.grid, c.where.column, 3, f);
  EXPECT_EQ(d.InfoError(1), c.state == State::Number ? err::NONE : err::CELL_EMPTY);
  EXPECT_EQ(f, c.state == State::Number ? static_cast<float>(c.value) : -999.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Typed, TypedTextTest,
    ::testing::Values(
        // Single cells hold the single value nearest the decimal text.
        TypedCase{kSingle, "0.1", State::Number, static_cast<double>(0.1f)},
        TypedCase{kSingle, "  -1.788158 ", State::Number, static_cast<double>(-1.788158f)},
        TypedCase{kSingle, "\t1.037319\t", State::Number, static_cast<double>(1.037319f)},
        TypedCase{kSingle, "+2", State::Number, 2.0}, TypedCase{kSingle, "1.5e2", State::Number, 150.0},
        TypedCase{kSingle, "1.5E-1", State::Number, static_cast<double>(0.15f)},
        TypedCase{kSingle, "2.5d1", State::Number, 25.0}, TypedCase{kSingle, "2.5D-1", State::Number, 0.25},
        TypedCase{kSingle, ".5", State::Number, 0.5}, TypedCase{kSingle, "5.", State::Number, 5.0},
        TypedCase{kSingle, "-.5", State::Number, -0.5}, TypedCase{kSingle, "-0", State::Number, -0.0},
        TypedCase{kSingle, "3.4028235e38", State::Number, static_cast<double>(FLT_MAX)},
        // Too small to hold without becoming 0 (also below the smallest
        // normal single, where denormals flush to zero): unreadable text.
        TypedCase{kSingle, "1e-50", State::Text, kSkip}, TypedCase{kSingle, "-1e-46", State::Text, kSkip},
        TypedCase{kSingle, "1e-40", State::Text, kSkip},
        TypedCase{kSingle, "1.1754944e-38", State::Number, static_cast<double>(FLT_MIN)},
        TypedCase{kSingle, "0.000e-60", State::Number, 0.0},
        // Beyond the single range, or no number at all: unreadable text.
        TypedCase{kSingle, "1e39", State::Text, kSkip}, TypedCase{kSingle, "-3.5e38", State::Text, kSkip},
        TypedCase{kSingle, "abc", State::Text, kSkip}, TypedCase{kSingle, "1.0x", State::Text, kSkip},
        TypedCase{kSingle, "1,5", State::Text, kSkip}, TypedCase{kSingle, "1 2", State::Text, kSkip},
        TypedCase{kSingle, "--1", State::Text, kSkip}, TypedCase{kSingle, "1e", State::Text, kSkip},
        TypedCase{kSingle, "e5", State::Text, kSkip}, TypedCase{kSingle, ".", State::Text, kSkip},
        TypedCase{kSingle, "+", State::Text, kSkip}, TypedCase{kSingle, "0x1p3", State::Text, kSkip},
        TypedCase{kSingle, "1.5+2", State::Text, kSkip}, TypedCase{kSingle, "nan", State::Text, kSkip},
        TypedCase{kSingle, "NaN", State::Text, kSkip}, TypedCase{kSingle, "inf", State::Text, kSkip},
        TypedCase{kSingle, "-Infinity", State::Text, kSkip},
        // Blanks alone leave the cell empty.
        TypedCase{kSingle, "", State::Empty, kSkip}, TypedCase{kSingle, "   ", State::Empty, kSkip},
        TypedCase{kSingle, "\t", State::Empty, kSkip},
        // Double cells hold the double nearest the text.
        TypedCase{kDouble, "0.1", State::Number, 0.1}, TypedCase{kDouble, "-0.3", State::Number, -0.3},
        TypedCase{kDouble, "1e39", State::Number, 1e39}, TypedCase{kDouble, "2.5D-1", State::Number, 0.25},
        TypedCase{kDouble, "1.7976931348623157e308", State::Number, DBL_MAX},
        TypedCase{kDouble, "1e-400", State::Text, kSkip}, TypedCase{kDouble, "1e-320", State::Text, kSkip},
        TypedCase{kDouble, "2.2250738585072014e-308", State::Number, DBL_MIN},
        TypedCase{kDouble, "0e-400", State::Number, 0.0}, TypedCase{kDouble, "1e309", State::Text, kSkip},
        TypedCase{kDouble, "-1e309", State::Text, kSkip}, TypedCase{kDouble, "inf", State::Text, kSkip},
        TypedCase{kDouble, "junk", State::Text, kSkip}, TypedCase{kDouble, " ", State::Empty, kSkip},
        // Integer cells take whole numbers only.
        TypedCase{kInteger, "12", State::Number, 12.0}, TypedCase{kInteger, " -3 ", State::Number, -3.0},
        TypedCase{kInteger, "+7", State::Number, 7.0},
        TypedCase{kInteger, "2147483647", State::Number, 2147483647.0},
        TypedCase{kInteger, "2147483648", State::Text, kSkip}, TypedCase{kInteger, "1.5", State::Text, kSkip},
        TypedCase{kInteger, "1e2", State::Text, kSkip}, TypedCase{kInteger, "x", State::Text, kSkip}));

TEST(DialogCells, ReadOnlyColumnsRefuseTheUser) {
  Dialog d{res::main_dialog()};
  d.WGridPutCellDouble(id::GRID_PARMS, 5, 1, 1.5);
  const struct {
    int grid, column;
  } read_only[] = {{id::GRID_PARMS, 5},   {id::GRID_PARMS, 6},    {id::GRID_PARMS, 12},
                   {id::GRID_PARMS, 20},  {id::GRID_PREDLINE, 1}, {id::GRID_PREDLINE, 2},
                   {id::GRID_HISTORY, 2}, {id::GRID_HISTORY, 11}};
  for (const auto& c : read_only) {
    EXPECT_FALSE(d.user_set_cell(c.grid, c.column, 1, "2")) << c.grid << " column " << c.column;
  }
  EXPECT_EQ(d.grid(id::GRID_PARMS).at(5, 1).text, "1.500000");
  EXPECT_EQ(d.grid(id::GRID_PREDLINE).at(1, 1).state, State::Empty);
  // Editable: the data set, parameter columns 1 to 4, the iteration column.
  for (int column = 1; column <= 4; ++column) EXPECT_TRUE(d.user_set_cell(id::GRID_PARMS, column, 6, "1"));
  EXPECT_TRUE(d.user_set_cell(id::GRID_DATA, 2, 200, "1"));
  EXPECT_TRUE(d.user_set_cell(id::GRID_HISTORY, 1, 520, "1"));
  // Outside the grid.
  EXPECT_FALSE(d.user_set_cell(id::GRID_DATA, 3, 1, "1"));
  EXPECT_FALSE(d.user_set_cell(id::GRID_DATA, 1, 201, "1"));
  EXPECT_FALSE(d.user_set_cell(id::GRID_DATA, 0, 1, "1"));
  EXPECT_FALSE(d.user_set_cell(4711, 1, 1, "1"));
  EXPECT_EQ(d.InfoError(1), err::NONE);
}

// Puts with a blank format show the column's or field's own format, leading
// blanks dropped.
struct PutCase {
  enum Kind { Real, Double, Integer, FieldDouble, FieldInteger } kind;
  int control, column;
  double value;
  const char* format;
  const char* shown;
  int error;
};

class PutTest : public ::testing::TestWithParam<PutCase> {};

TEST_P(PutTest, ShowsTheValueInItsFormat) {
  const PutCase& c = GetParam();
  SCOPED_TRACE(std::to_string(c.control) + " column " + std::to_string(c.column) + " value " +
               std::to_string(c.value));
  Dialog d{res::main_dialog()};
  const Cell* cell = nullptr;
  switch (c.kind) {
    case PutCase::Real:
      d.WGridPutCellReal(c.control, c.column, 2, static_cast<float>(c.value), c.format);
      cell = &d.grid(c.control).at(c.column, 2);
      break;
    case PutCase::Double:
      d.WGridPutCellDouble(c.control, c.column, 2, c.value, c.format);
      cell = &d.grid(c.control).at(c.column, 2);
      break;
    case PutCase::Integer:
      d.WGridPutCellInteger(c.control, c.column, 2, static_cast<int>(c.value));
      cell = &d.grid(c.control).at(c.column, 2);
      break;
    case PutCase::FieldDouble:
      d.WDialogPutDouble(c.control, c.value, c.format);
      cell = &d.field(c.control).content;
      break;
    case PutCase::FieldInteger:
      d.WDialogPutInteger(c.control, static_cast<int>(c.value));
      cell = &d.field(c.control).content;
      break;
  }
  EXPECT_EQ(cell->text, c.shown);
  EXPECT_EQ(cell->state, State::Number);
  EXPECT_EQ(d.InfoError(1), c.error);
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Puts, PutTest,
    ::testing::Values(
        // Grid columns, each with its template format.
        PutCase{PutCase::Real, id::GRID_PREDLINE, 1, 0.45000005, "", "0.4500", 0},
        PutCase{PutCase::Real, id::GRID_PREDLINE, 2, -1.23456, "", "-1.2346", 0},
        PutCase{PutCase::Real, id::GRID_DATA, 1, -1.788158, "", "-1.788158", 0},
        PutCase{PutCase::Double, id::GRID_PARMS, 5, 1.23456789, "", "1.234568", 0},
        PutCase{PutCase::Double, id::GRID_PARMS, 7, -0.5, " ", "-0.500000", 0},
        PutCase{PutCase::Double, id::GRID_PARMS, 1, 1.8, "", "1.8000", 0},
        PutCase{PutCase::Double, id::GRID_PARMS, 19, 95.0, "", "95.00", 0},
        PutCase{PutCase::Double, id::GRID_PARMS, 20, 0.5, "", "0.5000", 0},
        PutCase{PutCase::Double, id::GRID_HISTORY, 10, -45.1234567, "", "-45.12346", 0},
        PutCase{PutCase::Double, id::GRID_HISTORY, 2, 1.0, "", "1.00000", 0},
        // Integer columns have no format: the plain number.
        PutCase{PutCase::Integer, id::GRID_PARMS, 6, -1, "", "-1", 0},
        PutCase{PutCase::Integer, id::GRID_PARMS, 8, 0, "", "0", 0},
        PutCase{PutCase::Integer, id::GRID_HISTORY, 1, 2001, "", "2001", 0},
        // A format given overrides the column's.
        PutCase{PutCase::Double, id::GRID_PARMS, 5, 1.5, "(F6.2)", "1.50", 0},
        // Too wide: ten asterisks and error 1011.
        PutCase{PutCase::Double, id::GRID_PARMS, 19, 100000.0, "", "**********", err::NUMBER_TOO_WIDE},
        PutCase{PutCase::Double, id::GRID_PARMS, 1, 1000.0, "(F8.4)", "**********", err::NUMBER_TOO_WIDE},
        PutCase{PutCase::Double, id::GRID_PARMS, 5, 12345.0, "", "12345.000000", 0},
        PutCase{PutCase::Double, id::GRID_PARMS, 5, 123456.0, "", "**********", err::NUMBER_TOO_WIDE},
        PutCase{PutCase::Real, id::GRID_PREDLINE, 1, 1e6, "", "**********", err::NUMBER_TOO_WIDE},
        // Fields with their own formats.
        PutCase{PutCase::FieldDouble, id::FIELD_AIC, 0, 12.3456789, "", "12.3457", 0},
        PutCase{PutCase::FieldDouble, id::FIELD_AICNULL, 0, 2.0, "", "2.0000", 0},
        PutCase{PutCase::FieldDouble, id::FIELD_FBEST, 0, -45.123456789, "", "-45.12345679", 0},
        PutCase{PutCase::FieldDouble, id::FIELD_AIC, 0, 1e7, "", "**********", err::NUMBER_TOO_WIDE},
        PutCase{PutCase::FieldDouble, id::FIELD_AICNULL, 0, kNaN, "", "NaN", 0},
        PutCase{PutCase::FieldInteger, id::FIELD_CONVERGE, 0, 1, "", "1", 0},
        PutCase{PutCase::FieldInteger, id::FIELD_CONVERGE, 0, 0, "", "0", 0}));

TEST(DialogCells, ATooWideCellStillHoldsItsNumber) {
  Dialog d{res::main_dialog()};
  d.WGridPutCellDouble(id::GRID_PARMS, 19, 1, 123456.78);
  EXPECT_EQ(d.InfoError(1), err::NUMBER_TOO_WIDE);
  double v = 0;
  d.WGridGetCellDouble(id::GRID_PARMS, 19, 1, v);
  EXPECT_EQ(v, 123456.78);
  EXPECT_EQ(d.InfoError(1), err::NONE);
  d.WDialogPutDouble(id::FIELD_AIC, -1e9);
  d.WDialogGetDouble(id::FIELD_AIC, v);
  EXPECT_EQ(v, -1e9);
  EXPECT_EQ(d.InfoError(1), err::NUMBER_TOO_WIDE);
}

TEST(DialogCells, EachCellKeepsTheValueOfItsKind) {
  Dialog d{res::main_dialog()};
  double v = 0;
  float f = 0;
  // A double cell keeps the exact double.
  d.WGridPutCellDouble(id::GRID_PARMS, 5, 1, 0.1);
  d.WGridGetCellDouble(id::GRID_PARMS, 5, 1, v);
  EXPECT_EQ(v, 0.1);
  d.WGridGetCellReal(id::GRID_PARMS, 5, 1, f);  // narrowed on reading
  EXPECT_EQ(f, 0.1f);
  // A single cell holds the single value, also when a double is put.
  d.WGridPutCellDouble(id::GRID_DATA, 1, 1, 0.1);
  d.WGridGetCellDouble(id::GRID_DATA, 1, 1, v);
  EXPECT_EQ(v, static_cast<double>(0.1f));
  EXPECT_EQ(d.grid(id::GRID_DATA).at(1, 1).text, "0.100000");
  d.WGridPutCellReal(id::GRID_PREDLINE, 2, 100, 0.49999979f);
  d.WGridGetCellReal(id::GRID_PREDLINE, 2, 100, f);
  EXPECT_EQ(f, 0.49999979f);
  // A single put into a double cell is the widened single.
  d.WGridPutCellReal(id::GRID_PARMS, 13, 4, 0.3f);
  d.WGridGetCellDouble(id::GRID_PARMS, 13, 4, v);
  EXPECT_EQ(v, static_cast<double>(0.3f));
  EXPECT_EQ(d.grid(id::GRID_PARMS).at(13, 4).text, "0.300000");
  // Integers read as integers and as reals.
  int i = 0;
  d.WGridPutCellInteger(id::GRID_PARMS, 18, 4, -1);
  d.WGridGetCellInteger(id::GRID_PARMS, 18, 4, i);
  EXPECT_EQ(i, -1);
  d.WGridGetCellDouble(id::GRID_PARMS, 18, 4, v);
  EXPECT_EQ(v, -1.0);
  // A double cell read as an integer truncates toward zero.
  d.WGridPutCellDouble(id::GRID_PARMS, 1, 1, -2.75);
  d.WGridGetCellInteger(id::GRID_PARMS, 1, 1, i);
  EXPECT_EQ(i, -2);
  EXPECT_EQ(d.InfoError(1), err::NONE);
  // A value beyond the single range reads as an infinity, not undefined.
  d.WGridPutCellDouble(id::GRID_PARMS, 1, 2, 1e300);
  d.WGridGetCellReal(id::GRID_PARMS, 1, 2, f);
  EXPECT_EQ(f, std::numeric_limits<float>::infinity());
  // One with no integer is unreadable as an integer.
  d.WGridPutCellDouble(id::GRID_PARMS, 1, 3, kNaN);
  d.WGridGetCellInteger(id::GRID_PARMS, 1, 3, i);
  EXPECT_EQ(i, NOT_SET);
  EXPECT_EQ(d.InfoError(1), err::CELL_EMPTY);
}

TEST(DialogCells, EmptyCellsReadAsNotSetWithError1010) {
  Dialog d{res::main_dialog()};
  double v = 1;
  float f = 1;
  int i = 1;
  d.WGridGetCellDouble(id::GRID_PARMS, 4, 2, v);
  EXPECT_EQ(v, -999.0);
  EXPECT_EQ(d.InfoError(1), 1010);
  d.WGridGetCellReal(id::GRID_DATA, 2, 150, f);
  EXPECT_EQ(f, -999.0f);
  EXPECT_EQ(d.InfoError(1), 1010);
  d.WGridGetCellInteger(id::GRID_HISTORY, 1, 1, i);
  EXPECT_EQ(i, -999);
  EXPECT_EQ(d.InfoError(1), 1010);
  d.WDialogGetDouble(id::FIELD_FBEST, v);
  EXPECT_EQ(v, -999.0);
  EXPECT_EQ(d.InfoError(1), 1010);
  d.WDialogGetInteger(id::FIELD_CONVERGE, i);
  EXPECT_EQ(i, -999);
  EXPECT_EQ(d.InfoError(1), 1010);
}

TEST(DialogCells, TheErrorQueryReturnsTheLastCodeAndResetsIt) {
  Dialog d{res::main_dialog()};
  EXPECT_EQ(d.InfoError(1), err::NONE);
  double v = 0;
  d.WGridGetCellDouble(id::GRID_PARMS, 1, 1, v);
  // A later successful read leaves the code standing.
  d.WGridPutCellDouble(id::GRID_PARMS, 2, 1, 3.0);
  d.WGridGetCellDouble(id::GRID_PARMS, 2, 1, v);
  EXPECT_EQ(d.last_error(), err::CELL_EMPTY);
  EXPECT_EQ(d.InfoError(1), err::CELL_EMPTY);
  EXPECT_EQ(d.InfoError(1), err::NONE);
  // The last code wins.
  d.WGridGetCellDouble(id::GRID_PARMS, 1, 1, v);
  d.WGridPutCellDouble(id::GRID_PARMS, 19, 1, 1e9);
  EXPECT_EQ(d.InfoError(1), err::NUMBER_TOO_WIDE);
  d.record_error(err::BAD_AREA);
  EXPECT_EQ(d.InfoError(1), err::BAD_AREA);
  EXPECT_EQ(d.InfoError(1), err::NONE);
}

TEST(DialogCells, WrongNumbersRecordAnErrorAndChangeNothing) {
  Dialog d{res::main_dialog()};
  int calls = 0;
  d.set_observer([&](const DialogChange&) { ++calls; });
  const struct {
    int grid, column, row;
  } wrong[] = {{4711, 1, 1},           {id::GRID_DATA, 0, 1},     {id::GRID_DATA, 3, 1},
               {id::GRID_DATA, 1, 0},  {id::GRID_DATA, 1, 201},   {id::GRID_PARMS, 21, 1},
               {id::GRID_PARMS, 1, 7}, {id::GRID_PARMS, -1, -1},  {id::FIELD_AIC, 1, 1},
               {id::LIST_MODEL, 1, 1}, {id::GRID_HISTORY, 1, 521}};
  for (const auto& w : wrong) {
    SCOPED_TRACE(std::to_string(w.grid) + " " + std::to_string(w.column) + " " + std::to_string(w.row));
    double v = 5;
    float f = 5;
    int i = 5;
    d.WGridPutCellDouble(w.grid, w.column, w.row, 1.0);
    EXPECT_EQ(d.InfoError(1), err::NO_SUCH_CONTROL);
    d.WGridPutCellReal(w.grid, w.column, w.row, 1.0f);
    EXPECT_EQ(d.InfoError(1), err::NO_SUCH_CONTROL);
    d.WGridPutCellInteger(w.grid, w.column, w.row, 1);
    EXPECT_EQ(d.InfoError(1), err::NO_SUCH_CONTROL);
    d.WGridClearCell(w.grid, w.column, w.row);
    EXPECT_EQ(d.InfoError(1), err::NO_SUCH_CONTROL);
    d.WGridGetCellDouble(w.grid, w.column, w.row, v);
    EXPECT_EQ(d.InfoError(1), err::NO_SUCH_CONTROL);
    EXPECT_EQ(v, -999.0);
    d.WGridGetCellReal(w.grid, w.column, w.row, f);
    EXPECT_EQ(d.InfoError(1), err::NO_SUCH_CONTROL);
    EXPECT_EQ(f, -999.0f);
    d.WGridGetCellInteger(w.grid, w.column, w.row, i);
    EXPECT_EQ(d.InfoError(1), err::NO_SUCH_CONTROL);
    EXPECT_EQ(i, -999);
  }
  double v = 0;
  d.WDialogPutDouble(id::GRID_DATA, 1.0);
  EXPECT_EQ(d.InfoError(1), err::NO_SUCH_CONTROL);
  d.WDialogGetDouble(4711, v);
  EXPECT_EQ(d.InfoError(1), err::NO_SUCH_CONTROL);
  d.WDialogPutInteger(id::LIST_SPECIES, 1);
  EXPECT_EQ(d.InfoError(1), err::NO_SUCH_CONTROL);
  EXPECT_EQ(calls, 0);
  for (const auto& g : {id::GRID_DATA, id::GRID_PARMS, id::GRID_PREDLINE, id::GRID_HISTORY})
    for (const Cell& c : d.grid(g).cells) ASSERT_EQ(c.state, State::Empty);
}

}  // namespace
}  // namespace tess
