#include "report/page_header.h"

#include <gtest/gtest.h>

#include <iterator>

#include "report_trace.h"
#include "resources/ids.h"
#include "runtime/utf8.h"
#include "support/environment.h"
#include "toolkit/error_codes.h"

namespace tess {
namespace {

const std::string kPrefix30 = "Lab 7 chronic toxicity run 12A";
const std::string kSpecies30 = "Hyalella azteca, 7-day juvenil";

struct TitleCase {
  const char* name;
  std::string prefix;   // typed into field 1031
  std::string species;  // typed into list 1043's edit part
  int modopt;
  std::string expected;  // TITLE without its trailing blanks
  friend void PrintTo(const TitleCase& c, std::ostream* os) { *os << c.name; }
};

std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

class TitleTest : public ::testing::TestWithParam<TitleCase> {};

TEST_P(TitleTest, ComposedAndDrawn) {
  const TitleCase& c = GetParam();
  ASSERT_EQ(kPrefix30.size(), 30u);
  ASSERT_EQ(kSpecies30.size(), 30u);
  test::Environment env;
  env.start_form(c.modopt);
  if (!c.prefix.empty()) env.dialog.user_set_field_text(id::FIELD_HDRPREFIX, c.prefix);
  if (!c.species.empty()) env.dialog.user_set_list_text(id::LIST_SPECIES, c.species);
  float BTOP = 0;
  PRINTHEADER(env.state, env.ctx, BTOP);

  std::string padded = c.expected;
  padded.resize(100, ' ');
  EXPECT_EQ(env.state.TITLE, padded);
  EXPECT_EQ(env.state.HDRPREFIX.size(), 30u);
  EXPECT_EQ(env.state.SPECIES.size(), 30u);

  // Drawn centred at the band's middle, trailing blanks removed, leading kept.
  const test::ReportTrace tr = test::read_trace(env.calls);
  ASSERT_EQ(tr.drawn.size(), 3u);
  const test::Drawn& t = tr.drawn[2];
  EXPECT_EQ(t.band, 1);
  EXPECT_EQ(t.text, c.expected);
  EXPECT_EQ(t.length, static_cast<int>(c.expected.size()));
  EXPECT_EQ(t.x, 0.5);
  EXPECT_EQ(t.y, 0.5);
  EXPECT_EQ(t.justify, 1);
  EXPECT_EQ(t.weight, 1);
  EXPECT_EQ(t.font_height, double(0.4f));
}

INSTANTIATE_TEST_SUITE_P(
    Titles, TitleTest,
    ::testing::Values(
        TitleCase{"Empty", "", "", 2, blanks(12) + "TotIon vs ApproxCa+2" + blanks(6) + "ModelB"},
        TitleCase{"Full", kPrefix30, kSpecies30, 4,
                  kPrefix30 + blanks(6) + kSpecies30 + blanks(6) + "TotIon vs ApproxCa+2" + blanks(6) + "Mo"},
        TitleCase{"FifthForm", "Run 3", "Lampsilis siliquoidea", 5,
                  "Run 3" + blanks(6) + "Lampsilis siliquoidea" + blanks(6) + "TotIon vs ApproxCa+2" +
                      blanks(6) + "ModelF"},
        TitleCase{"LeadingBlanks", "   Lab 7   ", "", 1,
                  "   Lab 7" + blanks(12) + "TotIon vs ApproxCa+2" + blanks(6) + "ModelA"},
        TitleCase{"LongPrefixCut", kPrefix30 + " and more text beyond", "", 3,
                  kPrefix30 + blanks(12) + "TotIon vs ApproxCa+2" + blanks(6) + "ModelC"}),
    [](const auto& info) { return std::string(info.param.name); });

// Typed texts are cut after 30 characters, whatever their bytes, and
// padded to 30 characters; the title counts characters too.
struct TypedCase {
  const char* name;
  std::string prefix;
  std::string species;
  std::string kept_prefix;   // HDRPREFIX without its padding
  std::string kept_species;  // SPECIES without its padding
  std::string title;         // TITLE without its trailing blanks
  friend void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.name; }
};

const std::string kGreek30 = "αβγδεζηθικλμνξοπρστυφχψωΑΒΓΔΕΖ";
const std::string kAscii29 = "Lab 7 chronic toxicity run 12";
const std::string kFamily = "👨\u200D👩\u200D👧\u200D👦";
const std::string kTail = "TotIon vs ApproxCa+2" + std::string(6, ' ');

class TypedTextTest : public ::testing::TestWithParam<TypedCase> {};

TEST_P(TypedTextTest, KeptByCharactersAndDrawnAsTyped) {
  const TypedCase& c = GetParam();
  test::Environment env;
  env.dialog.user_set_field_text(id::FIELD_HDRPREFIX, c.prefix);
  env.dialog.user_set_list_text(id::LIST_SPECIES, c.species);
  float BTOP = 0;
  const RecordingCanvas* paper = test::print_on_paper(env, [&] { PRINTHEADER(env.state, env.ctx, BTOP); });
  ASSERT_NE(paper, nullptr);

  auto padded = [](const std::string& s, std::size_t n) { return s + std::string(n - utf8::length(s), ' '); };
  EXPECT_EQ(env.state.HDRPREFIX, padded(c.kept_prefix, 30));
  EXPECT_EQ(env.state.SPECIES, padded(c.kept_species, 30));
  EXPECT_EQ(env.state.TITLE, padded(c.title, 100));

  const test::ReportTrace tr = test::read_trace(env.calls);
  ASSERT_EQ(tr.drawn.size(), 3u);
  EXPECT_EQ(tr.drawn[2].text, c.title);
  EXPECT_EQ(tr.drawn[2].length, static_cast<int>(utf8::length(c.title)));
  const auto texts = paper->texts();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[2], c.title);
}

INSTANTIATE_TEST_SUITE_P(
    Typed, TypedTextTest,
    ::testing::Values(
        TypedCase{"Ascii", "Lab 7", "Daphnia magna", "Lab 7", "Daphnia magna",
                  "Lab 7" + blanks(6) + "Daphnia magna" + blanks(6) + kTail + "ModelB"},
        TypedCase{"AccentsDashAndMicro", "Labor Müller – µg/L Ωmega", "Hyalella azteca",
                  "Labor Müller – µg/L Ωmega", "Hyalella azteca",
                  "Labor Müller – µg/L Ωmega" + blanks(6) + "Hyalella azteca" + blanks(6) + kTail + "ModelB"},
        TypedCase{"MicroAtTheCut", kAscii29 + "µg/L", "Cu µg/L", kAscii29 + "µ", "Cu µg/L",
                  kAscii29 + "µ" + blanks(6) + "Cu µg/L" + blanks(6) + kTail + "ModelB"},
        // Both pieces full: 98 characters before the model label, which keeps "Mo".
        TypedCase{"ThirtyGreekLetters", kGreek30, kGreek30, kGreek30, kGreek30,
                  kGreek30 + blanks(6) + kGreek30 + blanks(6) + kTail + "Mo"},
        TypedCase{"ThirtyOneGreekLetters", kGreek30 + "Η", "Ελληνικά", kGreek30, "Ελληνικά",
                  kGreek30 + blanks(6) + "Ελληνικά" + blanks(6) + kTail + "ModelB"},
        TypedCase{"FourByteLetterLastKept", kAscii29 + "𝑥 = 1", "", kAscii29 + "𝑥", "",
                  kAscii29 + "𝑥" + blanks(12) + kTail + "ModelB"},
        TypedCase{"EmojiFirstCut", kAscii29 + "A😀", "Pimephales 😀 promelas", kAscii29 + "A",
                  "Pimephales 😀 promelas",
                  kAscii29 + "A" + blanks(6) + "Pimephales 😀 promelas" + blanks(6) + kTail + "ModelB"},
        // A character of several code points is kept whole or left out whole.
        TypedCase{"CombiningAccentAtTheCut", kAscii29 + "e\u0301tude", "Cafe\u0301", kAscii29 + "e\u0301",
                  "Cafe\u0301",
                  kAscii29 + "e\u0301" + blanks(6) + "Cafe\u0301" + blanks(6) + kTail + "ModelB"},
        TypedCase{"ZwjFamilyAtTheCut", kAscii29 + kFamily + "!", kAscii29 + "x" + kFamily, kAscii29 + kFamily,
                  kAscii29 + "x", kAscii29 + kFamily + blanks(6) + kAscii29 + "x" + blanks(6) + kTail + "Mo"},
        TypedCase{"FlagAtTheCut", kAscii29 + "🇩🇪🇫🇷", "🇨🇦 Lake trout", kAscii29 + "🇩🇪", "🇨🇦 Lake trout",
                  kAscii29 + "🇩🇪" + blanks(6) + "🇨🇦 Lake trout" + blanks(6) + kTail + "ModelB"}),
    [](const auto& info) { return std::string(info.param.name); });

// The title is cut after its 100th character, a letter with its accent or
// a flag being one.
TEST(PageHeader, TheTitleIsCutAfterWholeCharacters) {
  struct {
    const char* name;
    std::string prefix;
    std::string kept;  // the title's last characters
  } cases[] = {
      {"accent", std::string(99, 'a') + "e\u0301", "ae\u0301"},
      {"two marks", std::string(99, 'a') + "e\u0301\u0323x", "ae\u0301\u0323"},
      {"flag last", std::string(99, 'a') + "🇩🇪🇫🇷", "a🇩🇪"},
      {"family last", std::string(99, 'a') + kFamily + "b", "a" + kFamily},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string title = report::compose_title(c.prefix, "", "ModelB");
    EXPECT_EQ(utf8::length(title), 100u);
    EXPECT_TRUE(title.ends_with(c.kept)) << title;
  }
}

TEST(PageHeader, SelectedSpeciesItem) {
  test::Environment env;
  env.dialog.user_select_item(id::LIST_SPECIES, 2);
  float BTOP = 0;
  PRINTHEADER(env.state, env.ctx, BTOP);
  EXPECT_EQ(env.state.ISPECIES, 2);
  EXPECT_EQ(env.state.SPECIES, "Pimephales promelas           ");
  EXPECT_EQ(env.state.TITLE.substr(0, 45), blanks(6) + "Pimephales promelas" + blanks(6) + "TotIon vs Appr");
}

TEST(PageHeader, NothingChosenOrTyped) {
  test::Environment env;
  float BTOP = 0;
  PRINTHEADER(env.state, env.ctx, BTOP);
  EXPECT_EQ(env.state.ISPECIES, NOT_SET);
  EXPECT_EQ(env.state.SPECIES, blanks(30));
  EXPECT_EQ(env.state.HDRPREFIX, blanks(30));
}

TEST(PageHeader, FooterTextsAndDate) {
  test::Environment env;  // the fixed clock: 5 March 2024, 14:07:30
  float BTOP = 0;
  PRINTHEADER(env.state, env.ctx, BTOP);
  const auto& c = env.calls;
  ASSERT_GE(c.size(), 10u);
  EXPECT_EQ(c[0].op, "IGrArea");
  EXPECT_EQ(c[0].args, (std::vector<double>{0, 0, 1, double(0.3f / 9.5f)}));
  EXPECT_EQ(c[1].op, "IGrUnits");
  EXPECT_EQ(c[1].args, (std::vector<double>{0, 0, 1, 1}));
  EXPECT_EQ(c[5].op, "WGrTextFont");
  // 0.12 in over the 0.3-in band; the weight is left as it was.
  EXPECT_EQ(c[5].args, (std::vector<double>{102, -1, 0, 0.39999997615814209}));

  const test::ReportTrace tr = test::read_trace(c);
  ASSERT_EQ(tr.drawn.size(), 3u);
  // The program's name on the right, the date on the left, both in the footer band.
  const struct {
    const char* text;
    int length;
    float x;
    int justify;
  } footer[] = {{"WQC TotIon vs CaConc Regr", 25, 0.98f, 2},
                {"Analysis Date:  03/05/2024  14:07", 33, 0.02f, 0}};
  for (std::size_t k = 0; k < std::size(footer); ++k) {
    SCOPED_TRACE(footer[k].text);
    const test::Drawn& d = tr.drawn[k];
    EXPECT_EQ(d.text, footer[k].text);
    EXPECT_EQ(d.length, footer[k].length);
    EXPECT_EQ(d.x, double(footer[k].x));
    EXPECT_EQ(d.y, 0.5);
    EXPECT_EQ(d.justify, footer[k].justify);
    EXPECT_EQ(d.band, 0);
  }
}

TEST(PageHeader, DateReadAtEveryPage) {
  test::Environment env;
  float BTOP = 0;
  PRINTHEADER(env.state, env.ctx, BTOP);
  env.clock.time = {2025, 1, 2, 9, 5, 0, 0};
  PRINTHEADER(env.state, env.ctx, BTOP);
  const test::ReportTrace tr = test::read_trace(env.calls);
  ASSERT_EQ(tr.drawn.size(), 6u);
  EXPECT_EQ(tr.drawn[1].text, "Analysis Date:  03/05/2024  14:07");
  EXPECT_EQ(tr.drawn[4].text, "Analysis Date:  01/02/2025  09:05");
}

TEST(PageHeader, DateText) {
  EXPECT_EQ(report::analysis_date_text({2024, 3, 5, 14, 7, 30, 25}), "Analysis Date:  03/05/2024  14:07");
  EXPECT_EQ(report::analysis_date_text({2031, 12, 31, 0, 0, 59, 99}), "Analysis Date:  12/31/2031  00:00");
  EXPECT_EQ(report::analysis_date_text({2024, 3, 5, 14, 7, 30, 25}).size(), 33u);
}

TEST(PageHeader, TitleBandAndBandTop) {
  for (float before : {9.5f, 0.32f, 6.2f, -1.0f}) {
    test::Environment env;
    float BTOP = before;
    PRINTHEADER(env.state, env.ctx, BTOP);
    EXPECT_EQ(BTOP, (9.5f - 0.2f) - 0.5f);
    EXPECT_EQ(double(BTOP), 8.8000001907348633);
    const test::ReportTrace tr = test::read_trace(env.calls);
    ASSERT_EQ(tr.areas.size(), 2u);
    EXPECT_EQ(tr.areas[1].bottom, double(9.0f / 9.5f));
    EXPECT_EQ(tr.areas[1].top, 1.0);
    // The title band keeps the footer's text option.
    int options = 0;
    for (const auto& c : env.calls) options += c.op == "TextOption";
    EXPECT_EQ(options, 1);
  }
}

}  // namespace
}  // namespace tess
