#include "runtime/edit_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "runtime/check.h"

namespace tess {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// ---- whole console lines ----

struct LineCase {
  EditFormat format;
  std::vector<EditValue> values;
  const char* expected;
};

std::string line_of(const LineCase& c) { return edit_line(c.format, c.values); }

class EditLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(EditLineTest, WritesTheLine) {
  const LineCase& c = GetParam();
  EXPECT_EQ(line_of(c), c.expected) << c.format.text();
}

INSTANTIATE_TEST_SUITE_P(
    Lines, EditLineTest,
    ::testing::Values(
        // The data echo: the last I3 gets no value, so the line is 23 long.
        LineCase{"(I3, 2F10.5, I3)", {1, -1.788158, 1.037319}, "  1  -1.78816   1.03732"},
        LineCase{"(I3, 2F10.5, I3)", {200, 0.5, 2.0}, "200   0.50000   2.00000"},
        // Literals before the first descriptor without a value are written.
        LineCase{"('***QASIM*** PARMTRUE', I5, 3F10.5)", {2, 0.8}, "***QASIM*** PARMTRUE    2   0.80000"},
        LineCase{"('***QASIM*** ISIM', I5)", {1}, "***QASIM*** ISIM    1"},
        LineCase{"('***QASIM*** CONFLIM COUNTS', 6I5)",
                 {95, 94, 96, 93},
                 "***QASIM*** CONFLIM COUNTS   95   94   96   93"},
        LineCase{"(I3, 'abc', I3, 'def')", {1}, "  1abc"},
        LineCase{"('A', I2, 'B', 'C', I2, 'D')", {5}, "A 5BC"},
        LineCase{"('A', I2, 'B', 'C', I2, 'D')", {5, 6}, "A 5BC 6D"},
        LineCase{"('head only')", {}, "head only"}, LineCase{"(I3)", {}, ""},
        // Repeat counts.
        LineCase{"(4F12.8)", {0.1, -0.2}, "  0.10000000 -0.20000000"},
        LineCase{"(7I2)", {0, 1, -1, 0, 0, 0, 0}, " 0 1-1 0 0 0 0"},
        LineCase{"('Optimization Errors', 7I2, F15.8)",
                 {0, 0, 1, 0, -1, 0, 0, -12.5},
                 "Optimization Errors 0 0 1 0-1 0 0   -12.50000000"},
        LineCase{"(I3, I5, 4F12.8)",
                 {1, 250, 1.8, 1.8, 1.0, 3.0},
                 "  1  250  1.80000000  1.80000000  1.00000000  3.00000000"},
        LineCase{"(2I3, 3F11.6, F14.8)",
                 {1, -5, 0.5, 1.25, -0.125, 12.0},
                 "  1 -5   0.500000   1.250000  -0.125000   12.00000000"},
        // Blanks: written only when something follows them.
        LineCase{"(I3, 2X, I3)", {1, 2}, "  1    2"}, LineCase{"(I3, 2X, I3)", {1}, "  1"},
        LineCase{"(2X, 'ab', 3X)", {}, "  ab"}, LineCase{"(I1, 1X, 'x', X, I1)", {7, 8}, "7 x 8"},
        // Lower-case descriptors, no blanks, a doubled quote.
        LineCase{"(i3,f6.2)", {4, 3.14159}, "  4  3.14"}, LineCase{"('it''s', I2)", {9}, "it's 9"},
        // F with no decimals still writes the point.
        LineCase{"(F6.0)", {200.0}, "  200."},
        LineCase{"('STATS FOR Z', F6.0, 2F10.3, 2F10.5)",
                 {400.0, -12.3457, 410.25, -0.030864, 1.5},
                 "STATS FOR Z  400.   -12.346   410.250  -0.03086   1.50000"},
        // Console overflow: asterisks of the field's width.
        LineCase{"('STATS FOR Z', F6.0, 2F10.3, 2F10.5)",
                 {100000.0, 1.0, 2.0, 0.5, 0.25},
                 "STATS FOR Z******     1.000     2.000   0.50000   0.25000"},
        LineCase{"(I3, F8.4)", {1000, -100.0}, "***********"},
        // A single is written from its exact widened value.
        LineCase{"(F12.10)", {0.1f}, "0.1000000015"}));

TEST(EditLine, ListAndSpanFormsAgree) {
  const std::vector<EditValue> v = {3, 1, 0.25, -0.5, 1.5, 2.0};
  EXPECT_EQ(edit_line("(2I3, 3F11.6, F14.8)", v),
            edit_line("(2I3, 3F11.6, F14.8)", {3, 1, 0.25, -0.5, 1.5, 2.0}));
  EXPECT_EQ(edit_line("(2I3, 3F11.6, F14.8)", std::span<const EditValue>(v).first(2)), "  3  1");
}

TEST(EditLine, DataEchoIsTwentyThreeCharacters) {
  const std::string l = edit_line("(I3, 2F10.5, I3)", {12, -1.5, 2.25});
  EXPECT_EQ(l.size(), 23u);
  EXPECT_EQ(l.substr(0, 3), " 12");
  EXPECT_EQ(l.substr(3, 10), "  -1.50000");
  EXPECT_EQ(l.substr(13, 10), "   2.25000");
}

// ---- single descriptors, console rule ----

struct FCase {
  double value;
  int width, decimals;
  const char* expected;
  bool overflow;
};

class EditFTest : public ::testing::TestWithParam<FCase> {};

TEST_P(EditFTest, WritesTheField) {
  const FCase& c = GetParam();
  bool overflow = !c.overflow;
  EXPECT_EQ(edit_F(c.value, c.width, c.decimals, &overflow), c.expected)
      << c.value << " F" << c.width << "." << c.decimals;
  EXPECT_EQ(overflow, c.overflow);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, EditFTest,
    ::testing::Values(FCase{200.0, 6, 0, "  200.", false}, FCase{0.4, 6, 0, "    0.", false},
                      FCase{-3.0, 6, 0, "   -3.", false}, FCase{999999.0, 6, 0, "******", true},
                      FCase{1.037319, 10, 5, "   1.03732", false},
                      FCase{-1.788158, 10, 5, "  -1.78816", false},
                      // Rounding from the exact binary value; exact halves go to even.
                      FCase{0.125, 5, 2, " 0.12", false}, FCase{0.375, 5, 2, " 0.38", false},
                      FCase{2.5, 4, 0, "  2.", false}, FCase{3.5, 4, 0, "  4.", false},
                      FCase{1.0049999999999999, 6, 2, "  1.00", false},
                      FCase{0.45000005, 10, 4, "    0.4500", false}, FCase{9.99996, 8, 4, " 10.0000", false},
                      FCase{-0.000001, 10, 5, "  -0.00000", false},
                      // The zero before the point is dropped only when the field is tight.
                      FCase{0.5, 7, 5, "0.50000", false}, FCase{0.5, 6, 5, ".50000", false},
                      FCase{-0.5, 8, 5, "-0.50000", false}, FCase{-0.5, 7, 5, "-.50000", false},
                      FCase{0.5, 5, 5, "*****", true}, FCase{1.5, 6, 5, "******", true},
                      FCase{12345.678, 8, 4, "********", true}, FCase{-100.0, 8, 4, "********", true},
                      FCase{-99.99994, 8, 4, "-99.9999", false},
                      // Not-a-number and infinities, right-aligned.
                      FCase{kNaN, 10, 5, "       NaN", false}, FCase{kInf, 10, 5, "       Inf", false},
                      FCase{-kInf, 10, 5, "      -Inf", false}, FCase{kNaN, 2, 0, "**", true},
                      FCase{1e300, 12, 6, "************", true}));

// The field is the C library's fixed layout, right-aligned, whatever the
// value: a sweep over magnitudes and decimals.
TEST(EditF, AgreesWithTheFixedLayoutOfTheCLibrary) {
  std::uint64_t x = 88172645463325252ull;
  for (int k = 0; k < 20000; ++k) {
    x ^= x << 13, x ^= x >> 7, x ^= x << 17;
    const double v = (static_cast<double>(x >> 11) / 9007199254740992.0 - 0.5) * std::pow(10.0, k % 9 - 3);
    const int d = k % 9;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", d, v);
    std::string expected = std::string(buf) + (d == 0 ? "." : "");
    expected.insert(0, 20 - expected.size(), ' ');
    ASSERT_EQ(edit_F(v, 20, d), expected) << v << " " << d;
  }
}

TEST(EditI, RightAlignsAndOverflows) {
  bool overflow = true;
  EXPECT_EQ(edit_I(7, 3, &overflow), "  7");
  EXPECT_FALSE(overflow);
  EXPECT_EQ(edit_I(-12, 3), "-12");
  EXPECT_EQ(edit_I(0, 2), " 0");
  EXPECT_EQ(edit_I(1000, 3, &overflow), "***");
  EXPECT_TRUE(overflow);
  EXPECT_EQ(edit_I(-100, 3), "***");
  EXPECT_EQ(edit_I(100000, 6), "100000");
}

// ---- one value for a cell, field or the report: ten asterisks ----

struct FieldCase {
  EditFormat format;
  EditValue value;
  const char* expected;
  bool overflow;
};

class EditFieldTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(EditFieldTest, WritesTheValue) {
  const FieldCase& c = GetParam();
  bool overflow = !c.overflow;
  EXPECT_EQ(edit_field(c.format, c.value, &overflow), c.expected) << c.format.text();
  EXPECT_EQ(overflow, c.overflow);
}

INSTANTIATE_TEST_SUITE_P(
    Values, EditFieldTest,
    ::testing::Values(
        FieldCase{"(F10.4)", 12.3456789, "   12.3457", false},
        FieldCase{"(F13.8)", -45.123456789, " -45.12345679", false},
        FieldCase{"(F12.6)", 1.0, "    1.000000", false}, FieldCase{"(F8.2)", 95.0, "   95.00", false},
        FieldCase{"(F8.4)", -0.0625, " -0.0625", false},
        FieldCase{"(F10.6)", -1.788158f, " -1.788158", false}, FieldCase{"(I3)", 42, " 42", false},
        // Too wide: ten asterisks whatever the width.
        FieldCase{"(F8.4)", 1000.0, "**********", true}, FieldCase{"(F8.4)", -100.0, "**********", true},
        FieldCase{"(I3)", 1000, "**********", true}, FieldCase{"(F10.4)", 123456.0, "**********", true},
        FieldCase{"(F20.4)", 1e20, "**********", true}, FieldCase{"(F6.0)", 100000.0, "**********", true},
        FieldCase{"(F10.4)", kNaN, "       NaN", false},
        // No descriptor: the plain layout of the value.
        FieldCase{"", 17, "17", false}, FieldCase{"", -3, "-3", false}, FieldCase{"", 0.1, "0.1", false},
        FieldCase{"", 0.1f, "0.1", false}, FieldCase{"", kNaN, "NaN", false},
        FieldCase{"", -kInf, "-Inf", false},
        // Literals of the format are not part of a field.
        FieldCase{"('x=', F6.2)", 1.5, "  1.50", false}));

TEST(EditField, OverflowPointerMayBeNull) {
  EXPECT_EQ(edit_field("(F8.4)", 1000.0, nullptr), std::string(kTenAsterisks));
  EXPECT_EQ(edit_field("(F8.4)", 1.0, nullptr), "  1.0000");
}

TEST(EditField, IntegerDescriptorOfARealWithoutIntegerIsTooWide) {
  bool overflow = false;
  EXPECT_EQ(edit_field("(I5)", kNaN, &overflow), std::string(kTenAsterisks));
  EXPECT_TRUE(overflow);
  EXPECT_EQ(edit_field("(I5)", 12.7, &overflow), "   12");
  EXPECT_FALSE(overflow);
}

// ---- formats that do not fit their values ----

// A format is program text, so one the program cannot write is a fault, not
// an input: the checked build stops at it.
TEST(EditFormatCheck, AnUnknownDescriptorFailsTheCheck) {
  if (!kChecksOn) GTEST_SKIP() << "invariant checks are off in this build";
  EXPECT_DEATH(edit_line(EditFormat::at_run_time("(I3, A5)"), {1, 2}),
               "check failed: .*unknown edit descriptor");
  bool overflow = false;
  EXPECT_DEATH(edit_field(EditFormat::at_run_time("(E10.3)"), 1.0, &overflow),
               "check failed: .*unknown edit descriptor");
}

TEST(EditFormatCheck, MoreValuesThanDescriptorsFailsTheCheck) {
  if (!kChecksOn) GTEST_SKIP() << "invariant checks are off in this build";
  EXPECT_DEATH(edit_line("(I3, F6.2)", {1, 2.0, 3}), "check failed: .*more values than descriptors");
  EXPECT_DEATH(edit_line("('***QASIM*** ISIM')", {1}), "check failed: .*more values than descriptors");
}

// ---- free-form lines ----

TEST(FreeLine, ShortestDigitsOfEachPrecision) {
  EXPECT_EQ(free_line("MODOPT", {2}), "MODOPT 2");
  EXPECT_EQ(free_line("MEAN,STDV", {1.8125, 0.1}), "MEAN,STDV 1.8125 0.1");
  // Singles keep their own digits: 8.8f is not shown as 8.800000190734863.
  EXPECT_EQ(free_line("IN PRINTCLCALCS, BTOP IS:", {8.8f, 6.5f, 2.4f}),
            "IN PRINTCLCALCS, BTOP IS: 8.8 6.5 2.4");
  EXPECT_EQ(free_line("X", {8.800000190734863}), "X 8.800000190734863");
  EXPECT_EQ(free_line("MEAN,STDV", {kNaN, kNaN}), "MEAN,STDV NaN NaN");
  EXPECT_EQ(free_line("I", {kInf, -std::numeric_limits<float>::infinity()}), "I Inf -Inf");
  EXPECT_EQ(free_line("EMPTY", {}), "EMPTY");
}

}  // namespace
}  // namespace tess
