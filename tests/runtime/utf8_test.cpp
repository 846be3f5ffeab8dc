/*
 * Checks that lengths, cuts and padding count characters as a reader sees them, not bytes or code
 * points. A shared table drives the length and the prefix together; the later tests pad or cut to
 * a width, add a budget in bytes, and list the byte offsets where characters start.
 */
#include "runtime/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tess {
namespace {

struct Utf8Case {
  const char* name;
  std::string text;
  std::size_t length;  // characters
  // A cut past the end gives the whole text: n of 30 on a text of 5 characters returns it
  // unpadded.
  std::size_t n;       // cut after n characters
  std::string prefix;  // the first n
};

TEST(Utf8, CountsAndCutsByCharacters) {
  const Utf8Case cases[] = {
      {"ascii", "Lab 7", 5, 3, "Lab"},
      {"empty", "", 0, 4, ""},
      {"two-byte letters", "Müller", 6, 2, "Mü"},
      {"micro sign", "µg/L", 4, 1, "µ"},
      {"three-byte dash", "a – b", 5, 3, "a –"},
      {"four-byte letter", "𝑥=1", 3, 1, "𝑥"},
      {"emoji before the cut", "ab😀c", 4, 2, "ab"},
      {"cut beyond the end", "Ωmega", 5, 30, "Ωmega"},
      {"nothing kept", "Ωmega", 5, 0, ""},
      // A character is what the reader sees as one: its marks, joiners and
      // modifiers go with it.
      {"combining accent kept with its letter", "Cafe\u0301 au lait", 12, 4, "Cafe\u0301"},
      {"letter before an accented one", "Cafe\u0301 au lait", 12, 3, "Caf"},
      {"two combining marks", "e\u0301\u0323x", 2, 1, "e\u0301\u0323"},
      {"emoji family joined by ZWJ", "a👨\u200D👩\u200D👧\u200D👦b", 3, 2, "a👨\u200D👩\u200D👧\u200D👦"},
      {"emoji with a skin tone", "👍🏽👍", 2, 1, "👍🏽"},
      {"two flags", "🇩🇪🇫🇷", 2, 1, "🇩🇪"},
      {"a flag and a lone regional indicator", "🇩🇪🇫", 2, 1, "🇩🇪"},
      {"Hangul syllable of jamo", "\u1100\u1161\u11A8\u1100\u1161", 2, 1, "\u1100\u1161\u11A8"},
      {"keycap", "1\uFE0F\u20E3!", 2, 1, "1\uFE0F\u20E3"},
      {"CR LF", "a\r\nb", 3, 2, "a\r\n"},
      {"CR LF after a non-ASCII letter", "é\r\nb", 3, 2, "é\r\n"},
      {"lone CR and LF", "a\n\rb", 4, 2, "a\n"},
  };
  for (const Utf8Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(utf8::length(c.text), c.length);
    EXPECT_EQ(utf8::prefix(c.text, c.n), c.prefix);
  }
}

TEST(Utf8, FitPadsToCharactersNotBytes) {
  EXPECT_EQ(utf8::fit("µg", 4), "µg  ");
  EXPECT_EQ(utf8::fit("αβγδε", 3), "αβγ");
  EXPECT_EQ(utf8::fit("", 2), "  ");
  // The text has 19 characters in 23 bytes, so padding to 30 characters adds 11 blanks; counting
  // bytes would add 7.
  EXPECT_EQ(utf8::length(utf8::fit("Labor Müller – µg/L", 30)), 30u);
  EXPECT_EQ(utf8::fit("Re\u0301sume\u0301", 4), "Re\u0301su");
  EXPECT_EQ(utf8::fit("🇩🇪", 3), "🇩🇪  ");
}

TEST(Utf8, FitInABudgetOfBytesKeepsWholeCharacters) {
  const std::string family = "👨\u200D👩\u200D👧\u200D👦";  // 25 bytes
  ASSERT_EQ(family.size(), 25u);
  // The second family and the padding would take 51 bytes.
  EXPECT_EQ(utf8::fit(family + family, 2, 30), family + " ");
  EXPECT_EQ(utf8::fit(family + family, 2, 51), family + family);
  // One family and two blanks need 25 + 1 + 1 = 27 bytes. With 26 the family gives way to a blank,
  // so that the width of 3 is still met.
  EXPECT_EQ(utf8::fit(family, 3, 26), "   ");  // no room for it and two blanks
  EXPECT_EQ(utf8::fit(family, 3, 27), family + "  ");
  EXPECT_EQ(utf8::fit("abc", 2, 2), "ab");
}

TEST(Utf8, BoundariesAreWhereCharactersStart) {
  EXPECT_EQ(utf8::boundaries(""), std::vector<std::size_t>{0});
  EXPECT_EQ(utf8::boundaries("ab"), (std::vector<std::size_t>{0, 1, 2}));
  EXPECT_EQ(utf8::boundaries("e\u0301x"), (std::vector<std::size_t>{0, 3, 4}));
  // A flag is two regional indicators of 4 bytes each, so the second flag starts at 8 and the last
  // entry is the text's size, 16.
  EXPECT_EQ(utf8::boundaries("🇩🇪🇫🇷"), (std::vector<std::size_t>{0, 8, 16}));
}

}  // namespace
}  // namespace tess
