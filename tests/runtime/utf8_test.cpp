#include "runtime/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace tess {
namespace {

struct Utf8Case {
  const char* name;
  std::string text;
  std::size_t length;  // characters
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
  EXPECT_EQ(utf8::length(utf8::fit("Labor Müller – µg/L", 30)), 30u);
}

}  // namespace
}  // namespace tess
