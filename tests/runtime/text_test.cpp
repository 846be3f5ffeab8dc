/*
 * Checks the four trims against one table, where a row pairs a text with the expected result of
 * each, and checks that a trim returns a view. The table sets the functions that take off spaces
 * apart from the one that also takes tabs, line ends, form feeds and vertical tabs.
 */
#include "runtime/text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace tess {
namespace {

struct TrimCase {
  std::string text;
  std::string leading_spaces, trailing_spaces, spaces, whitespace;
};

TEST(Text, EachTrimRemovesItsOwnBlanksFromItsOwnEnds) {
  const TrimCase cases[] = {
      {"", "", "", "", ""},
      {"    ", "", "", "", ""},
      {"abc", "abc", "abc", "abc", "abc"},
      {"  a b  ", "a b  ", "  a b", "a b", "a b"},
      {"\t a \t", "\t a \t", "\t a \t", "\t a \t", "a"},
      {" \t1.5\r\n", "\t1.5\r\n", " \t1.5\r\n", "\t1.5\r\n", "1.5"},
      {"\f\v x \v\f", "\f\v x \v\f", "\f\v x \v\f", "\f\v x \v\f", "x"},
      {"\u00A05 ", "\u00A05 ", "\u00A05", "\u00A05", "\u00A05"},  // a no-break space is no blank
      {std::string("a\0 ", 3), std::string("a\0 ", 3), std::string("a\0", 2), std::string("a\0", 2),
       std::string("a\0", 2)},
  };
  for (const TrimCase& c : cases) {
    SCOPED_TRACE(testing::Message() << '"' << c.text << '"');
    EXPECT_EQ(text::trim_leading_spaces(c.text), c.leading_spaces);
    EXPECT_EQ(text::trim_trailing_spaces(c.text), c.trailing_spaces);
    EXPECT_EQ(text::trim_spaces(c.text), c.spaces);
    EXPECT_EQ(text::trim_whitespace(c.text), c.whitespace);
  }
}

TEST(Text, ATrimIsAViewIntoTheText) {
  const std::string padded = "  Red  ";
  const std::string_view t = text::trim_spaces(padded);
  // The view starts 2 bytes into the 7-byte text and is 3 long, so padded has to outlive t.
  EXPECT_EQ(t.data(), padded.data() + 2);
  EXPECT_EQ(t.size(), 3u);
}

}  // namespace
}  // namespace tess
