/*
 * Holds the format grammar twice: static_asserts pin it while the file is compiled, and two tables
 * of formats pin it at run time. One parameterized test reads both tables, comparing
 * edit_format_fault with the message a row names and edit_format_ok with whether that message is
 * empty, so the two functions can't drift apart.
 */
#include "runtime/edit_format_syntax.h"

#include <gtest/gtest.h>

#include <string_view>

namespace tess {
namespace {

// The compiler holds these: a format written in the program is an
// EditFormat, made only where edit_format_ok holds.
static_assert(edit_format_ok("(I3, 2F10.5, I3)"));
static_assert(
    edit_format_ok("('***CLCALC CONFLIMIT BRACKET***', 3I3, F12.5, 2X, 3F10.5, 2X, F10.3, 2X, 4I3)"));
static_assert(edit_format_ok(""));
static_assert(!edit_format_ok("(I3, A5)"));
static_assert(!edit_format_ok("(F10.4"));
static_assert(!edit_format_ok("(F10)"));
static_assert(!edit_format_ok("('OPTIMIZATION; INITIAL FUNC:, F15.8)"));
static_assert(EditFormat("(F8.4)").text() == "(F8.4)");
// at_run_time takes a malformed text unchanged: E10.3 is an unknown descriptor in the table below,
// yet the object is built and keeps its text.
static_assert(EditFormat::at_run_time("(E10.3)").text() == "(E10.3)");

struct SyntaxCase {
  std::string_view format;
  // Compared as exact text, so rewording a message in the checker means changing the rows here.
  std::string_view fault;  // "" for a well-formed format
};

class EditFormatSyntax : public ::testing::TestWithParam<SyntaxCase> {};

TEST_P(EditFormatSyntax, NamesTheFault) {
  const SyntaxCase& c = GetParam();
  EXPECT_EQ(edit_format_fault(c.format), c.fault) << c.format;
  EXPECT_EQ(edit_format_ok(c.format), c.fault.empty()) << c.format;
}

// Limits that still pass: no descriptor at all, a blank between a count and its descriptor, X
// without a count, and F2.1, where width 2 just holds the point and one decimal.
INSTANTIATE_TEST_SUITE_P(WellFormed, EditFormatSyntax,
                         ::testing::Values(SyntaxCase{"", ""}, SyntaxCase{"   ", ""}, SyntaxCase{"()", ""},
                                           SyntaxCase{"(F10.4)", ""}, SyntaxCase{"(I3, I5, 4F12.8)", ""},
                                           SyntaxCase{"  ( i3 ,f6.0 )  ", ""},
                                           SyntaxCase{"('***QASIM*** ISIM', I5)", ""},
                                           SyntaxCase{"(\"it's\", I2)", ""},
                                           SyntaxCase{"('it''s', 2X, I2)", ""}, SyntaxCase{"('')", ""},
                                           SyntaxCase{"(X, 3 F4.1)", ""}, SyntaxCase{"(F2.1)", ""},
                                           SyntaxCase{"(I1)", ""}));

// The rows also fix which fault is named where two could be: "(F10.4," ends after a comma, and the
// missing ')' is reported, not an empty item. "(3" ends after its count, while "(3)" meets ')'
// where a descriptor letter belongs. F4.4 needs a point and four decimals, five characters in a
// width of 4.
INSTANTIATE_TEST_SUITE_P(
    Malformed, EditFormatSyntax,
    ::testing::Values(
        SyntaxCase{"F10.4", "a format that does not start with '('"},
        SyntaxCase{"(F10.4", "a format without its closing ')'"},
        SyntaxCase{"(F10.4,", "a format without its closing ')'"},
        SyntaxCase{"(F10.4) x", "text after the closing ')'"},
        SyntaxCase{"(F10.4))", "text after the closing ')'"}, SyntaxCase{"(I3,, I5)", "an empty item"},
        SyntaxCase{"(I3, )", "an empty item"}, SyntaxCase{"(, I3)", "an empty item"},
        SyntaxCase{"(I3 I5)", "items not separated by a comma"},
        SyntaxCase{"(I3F5.2)", "items not separated by a comma"},
        SyntaxCase{"('FUNC, I4)", "a literal without its closing quote"},
        SyntaxCase{"('it''s)", "a literal without its closing quote"},
        SyntaxCase{"(I3, A5)", "an unknown edit descriptor"},
        SyntaxCase{"(E10.3)", "an unknown edit descriptor"},
        SyntaxCase{"(2'AB')", "an unknown edit descriptor"}, SyntaxCase{"(0I3)", "a repeat count of 0"},
        SyntaxCase{"(3", "a repeat count with no descriptor"},
        SyntaxCase{"(3)", "an unknown edit descriptor"}, SyntaxCase{"(I)", "a descriptor without its width"},
        SyntaxCase{"(F.4)", "a descriptor without its width"}, SyntaxCase{"(I0)", "a width of 0"},
        SyntaxCase{"(F10)", "an F descriptor without its decimals"},
        SyntaxCase{"(F10.)", "an F descriptor without its decimals"},
        SyntaxCase{"(F4.4)", "an F field too narrow for its decimals and point"},
        SyntaxCase{"(F3.5)", "an F field too narrow for its decimals and point"}));

}  // namespace
}  // namespace tess
