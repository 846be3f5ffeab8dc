#include "report/parameter_summary.h"

#include <array>

#include "numerics/model_forms.h"
#include "report/bands.h"

namespace tess {
namespace {

constexpr float kBandHeight = 1.65f;
constexpr float kBodyFont = 0.16f;
constexpr std::string_view kTitle = "Parameter Summary";

constexpr float kHeadY = -0.45f;
constexpr float kRowStep = 0.25f;
// Heads 2 to 8 stand right of their column: their word is followed by a blank.
constexpr float kHeadShift = 0.03f;

// Column 1 holds the names; columns 2 to 8 the numbers.
constexpr std::string_view kNameHead = "PName    ";
constexpr float kNameX = 0.25f;

using ParmArray = FArray<double, 1, MAXCOORD>;

struct NumberColumn {
  std::string_view head;  // 9 characters
  float x;
  EditFormat format;
  const ParmArray AnalysisState::*value;  // null for the two limits
};
constexpr std::array<NumberColumn, 7> kColumns = {{
    {"   Guess ", 1.6f, "(F8.4)", &AnalysisState::GUESS},
    {"   Delta ", 2.3f, "(F8.4)", &AnalysisState::DELTA},
    {"    PMin ", 3.0f, "(F8.4)", &AnalysisState::PMIN},
    {"    PMax ", 3.7f, "(F8.4)", &AnalysisState::PMAX},
    {"    PEst ", 4.55f, "(F10.5)", &AnalysisState::PEST},
    {"  95%LCL ", 5.4f, "(F10.5)", nullptr},
    {"  95%UCL ", 6.25f, "(F10.5)", nullptr},
}};
constexpr std::size_t kLclColumn = 5;
constexpr std::size_t kUclColumn = 6;

// The criteria on the title's line, right-justified.
struct CriterionItem {
  std::string_view label;
  float label_x;
  float value_x;
  double AnalysisState::*value;
};
constexpr float kCriteriaY = -0.2f;
constexpr EditFormat kCriterionFormat = "(F8.2)";
constexpr std::array<CriterionItem, 2> kCriteria = {{
    {"ModelAIC:", 4.7f, 5.2f, &AnalysisState::AIC},
    {"NullAIC:", 5.8f, 6.3f, &AnalysisState::AICNULL},
}};

constexpr std::string_view kBlack = "Black";

float row_y(int i) { return kHeadY - kRowStep * float(i); }

void draw_limit(Graphics& g, const NumberColumn& c, float y, double value, int flag) {
  g.IGrColour(report::limit_colour(flag));
  report::draw_real(g, c.x, y, value, c.format);
}

}  // namespace

namespace report {
std::string_view limit_colour(int flag) {
  if (flag == 1) return "Blue";
  if (flag == -1) return "Red";
  return kBlack;
}
}  // namespace report

void PRINTPARMSUMMARY(AnalysisState& s, Context& ctx, float& BTOP) {
  Graphics& g = ctx.graphics;
  report::open_text_band(g, BTOP, kBandHeight, kTitle, kBodyFont);

  g.TextJustify(report::kJustifyLeft);
  report::draw_text(g, kNameX, kHeadY, kNameHead);
  for (int i = 1; i <= s.NPARM; ++i) report::draw_text(g, kNameX, row_y(i), PNAMES(i, s.MODOPT));

  g.TextJustify(report::kJustifyRight);
  for (const CriterionItem& c : kCriteria) {
    report::draw_text(g, c.label_x, kCriteriaY, c.label);
    report::draw_real(g, c.value_x, kCriteriaY, s.*c.value, kCriterionFormat);
  }
  for (const NumberColumn& c : kColumns) report::draw_text(g, c.x + kHeadShift, kHeadY, c.head);

  // No colour before the first limit: the graph band leaves black.
  for (int i = 1; i <= s.NPARM; ++i) {
    const float y = row_y(i);
    for (std::size_t c = 0; c < kLclColumn; ++c)
      report::draw_real(g, kColumns[c].x, y, (s.*kColumns[c].value)(i), kColumns[c].format);
    draw_limit(g, kColumns[kLclColumn], y, s.LCL(i), s.LCLFLAG(i, 0));
    draw_limit(g, kColumns[kUclColumn], y, s.UCL(i), s.UCLFLAG(i, 0));
    g.IGrColour(kBlack);
  }

  BTOP = report::next_band_top(BTOP, kBandHeight);
}

}  // namespace tess
