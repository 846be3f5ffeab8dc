#include "state/analysis_state.h"

#include <gtest/gtest.h>

#include <type_traits>

#include "numerics/model_forms.h"
#include "state/fixed_text.h"

namespace tess {
namespace {

TEST(AnalysisState, StartsAtZeroWithThousandSimulations) {
  const AnalysisState s;
  EXPECT_EQ(s.NSIM, 1000);
  EXPECT_EQ(s.NDATA, 0);
  EXPECT_EQ(s.MODOPT, 0);
  EXPECT_EQ(s.NPARM, 0);
  EXPECT_EQ(s.MODE, 0);
  EXPECT_EQ(s.KFIX, 0);
  EXPECT_EQ(s.NVERT, 0);
  EXPECT_EQ(s.NHIST, 0);
  EXPECT_FALSE(s.GRAPHSHOWN);
  EXPECT_FALSE(s.TRACE);
  EXPECT_EQ(s.PRINTING, 0);
  EXPECT_EQ(s.FBEST, 0.0);
  EXPECT_EQ(s.CLLIKETARGET, 0.0);
  for (int i = 1; i <= 6; ++i) {
    EXPECT_EQ(s.PEST(i), 0.0);
    EXPECT_EQ(s.PT(i), 0.0);
  }
  for (int i = 0; i <= 7; ++i) EXPECT_EQ(s.IERR(i), 0);
  for (int k = 1; k <= 4; ++k)
    for (int j = 0; j <= 4; ++j) {
      EXPECT_EQ(s.LCLFLAG(k, j), 0);
      EXPECT_EQ(s.UCLFLAG(k, j), 0);
    }
  for (int i = 1; i <= 100; ++i) {
    EXPECT_EQ(s.PREDX(i), 0.0f);
    EXPECT_EQ(s.PREDY(i), 0.0f);
  }
  EXPECT_EQ(s.HIST(500, 6, 2), 0.0);
  EXPECT_EQ(s.PSIM(1000, 4), 0.0);
}

// The sizes the state's tables are declared with, which the loops above
// take as numbers.
TEST(AnalysisState, TableSizes) {
  EXPECT_EQ(MAXDATA, 200);
  EXPECT_EQ(MAXHIST, 500);
  EXPECT_EQ(MAXSIM, 1000);
  EXPECT_EQ(NPRED, 100);
  EXPECT_EQ(MAXPARM, 4);
  EXPECT_EQ(MAXCOORD, 6);
}

TEST(FArray, KeepsInclusiveBoundsAndColumnMajorOrder) {
  FArray2<double, 1, 6, 1, 200> xc;
  xc(1, 2) = 1.0;
  xc(2, 2) = 2.0;
  // One vertex's coordinates lie together, so a vertex passes as one vector.
  EXPECT_EQ(xc.at(1, 2)[1], 2.0);
  FArray<int, 0, 7> ierr;
  ierr(0) = 5;
  ierr(7) = 9;
  EXPECT_EQ(*ierr.at(0), 5);
  EXPECT_EQ(ierr.at(0)[7], 9);
}

TEST(FText, PadsWithBlanksAndCutsAtItsLength) {
  FText<8> t;
  EXPECT_EQ(t, "        ");
  t = "abc";
  EXPECT_EQ(t, "abc     ");
  t = "abcdefghij";
  EXPECT_EQ(t, "abcdefgh");
  EXPECT_EQ(t.size(), 8u);
  // The analysis state stays a record of fixed size that copies as bytes.
  EXPECT_TRUE(std::is_trivially_copyable_v<AnalysisState>);
  const AnalysisState s;
  EXPECT_EQ(s.TITLE, std::string(100, ' '));
  EXPECT_EQ(s.HDRPREFIX, std::string(30, ' '));
}

TEST(FText, CountsCharactersOfTheUtf8Text) {
  FText<4> t("µg/L and more");
  EXPECT_EQ(t, "µg/L");
  t = "Ωé";
  EXPECT_EQ(t, "Ωé  ");  // padded to 4 characters, not 4 bytes
  t = "αβγδε";
  EXPECT_EQ(t, "αβγδ");
  t = "ab😀cd";
  EXPECT_EQ(t, "ab😀c");
  EXPECT_EQ(t.substr(2, 2), "😀c");
  EXPECT_EQ(t.substr(1), "b😀c");
  // A copy is the same text.
  const FText<4> copy = t;
  EXPECT_EQ(copy, t);
  EXPECT_EQ(copy.view(), "ab😀c");
}

TEST(FText, KeepsWholeCharactersInItsRoom) {
  const std::string family = "👨\u200D👩\u200D👧\u200D👦";  // 25 bytes, one character
  FText<4> t(family + "e\u0301" + family + "xyz");
  EXPECT_EQ(t, family + "e\u0301" + family + "x");
  EXPECT_EQ(t.substr(1, 2), "e\u0301" + family);
  // A kiss with two skin tones takes 35 bytes: four of them (140) exceed
  // the room of four characters (128), so three are kept.
  const std::string kiss = "👩🏻\u200D\u2764\uFE0F\u200D💋\u200D👨🏼";
  ASSERT_EQ(kiss.size(), 35u);
  t = kiss + kiss + kiss + kiss;
  EXPECT_EQ(t, kiss + kiss + kiss + " ");
  FText<30> prefix(std::string(30 * 25, 'x'));
  EXPECT_EQ(prefix.view().size(), 30u);
  std::string families;
  for (int i = 0; i < 31; ++i) families += family;
  prefix = families;
  EXPECT_EQ(prefix.view().size(), 30u * 25u);
}

struct FormRow {
  int m;
  const char* label;
  int count;
  const char* names[6];
};

TEST(ModelTable, HoldsTheFiveForms) {
  const FormRow rows[] = {
      {1, "ModelA", 3, {"logLCInt", "logSlope", "StdDev  ", "        ", "        ", "        "}},
      {2, "ModelB", 4, {"logLCMax", "logSlope", "logCaBrk", "StdDev  ", "        ", "        "}},
      {3, "ModelC", 4, {"logLCMax", "logCaMin", "logSharp", "StdDev  ", "        ", "        "}},
      {4, "ModelD", 4, {"logLCMax", "logSlope", "logCaBrk", "StdDev  ", "        ", "        "}},
      // The report calls the fifth form "ModelF"; the model list calls it "ModelE".
      {5, "ModelF", 4, {"logLCMax", "logSlope", "logLCInt", "StdDev  ", "        ", "        "}},
  };
  for (const FormRow& r : rows) {
    EXPECT_EQ(MODELNAMES(r.m), r.label);
    EXPECT_EQ(NPARMS(r.m), r.count);
    for (int i = 1; i <= 6; ++i) {
      EXPECT_EQ(PNAMES(i, r.m), r.names[i - 1]) << "form " << r.m << " parameter " << i;
      EXPECT_EQ(PNAMES(i, r.m).size(), 8u);
    }
  }
}

}  // namespace
}  // namespace tess
