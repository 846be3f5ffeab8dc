#include "report/confidence_limits_band.h"

#include <array>

#include "numerics/model_forms.h"
#include "report/bands.h"
#include "runtime/edit_format.h"

namespace tess {
namespace {

constexpr float kBandHeight = 2.4f;
constexpr float kBodyFont = 0.16f;
constexpr float kNumberFont = 0.15f;
constexpr std::string_view kTitle = "Confidence Limits Calculations";

constexpr std::string_view kConsoleText = "IN PRINTCLCALCS, BTOP IS:";

constexpr float kTargetY = -0.45f;
constexpr float kTargetX = 0.3f;
constexpr std::string_view kTargetLabel = "(LogLikelihoodTarget: ";
constexpr std::string_view kTargetEnd = ")";
constexpr int kTargetWidth = 8;
constexpr int kTargetDecimals = 3;
constexpr float kOthersX = 6.0f;
constexpr std::string_view kOthersText = "Reoptimized Other Parameters at CL ";

constexpr float kHeadY = -0.7f;
constexpr float kNameX = 0.3f;
constexpr float kTypeX = 1.2f;
constexpr std::string_view kNameHead = "Parm";
constexpr std::string_view kTypeHead = "Type";
constexpr std::string_view kLowerType = "LCL";
constexpr std::string_view kUpperType = "UCL";

constexpr int kLimitRows = 4;  // whatever NPARM is
constexpr float kFirstRowY = -0.75f;
constexpr float kRowStep = 0.18f;

struct Column {
  std::string_view head;  // 10 characters, right-aligned word
  float x;
};
constexpr Column kLikeColumn = {"logLike@CL", 2.4f};
constexpr Column kLimitColumn = {"   CLValue", 3.15f};
// The heads of parameters 1 to 4 are these names for every model form.
constexpr std::array<Column, 4> kParameterColumns = {{
    {"  logLCMax", 3.9f},
    {"  logSlope", 4.5f},
    {"  logCaBrk", 5.1f},
    {"    StdDev", 5.7f},
}};
constexpr Column kFlagsColumn = {"ErrorFlags", 6.4f};
constexpr std::array<float, 5> kFlagX = {5.92f, 6.04f, 6.16f, 6.28f, 6.4f};  // flags 0..4
constexpr int kFlagWidth = 2;

constexpr EditFormat kLikeFormat = "(F10.3)";
constexpr EditFormat kValueFormat = "(F9.3)";

// One limit of parameter i: its row's values in the state.
struct LimitRow {
  const FArray<double, 1, MAXPARM>& like;
  const FArray<double, 1, MAXPARM>& limit;
  const FArray2<double, 1, MAXPARM, 1, NOTHER>& other;
  const FArray2<int, 1, MAXPARM, 0, MAXPARM>& flag;
};

void draw_limit_row(Graphics& g, const LimitRow& r, int i, float y) {
  report::draw_real(g, kLikeColumn.x, y, r.like(i), kLikeFormat);
  report::draw_real(g, kLimitColumn.x, y, r.limit(i), kValueFormat);
  // Each other value stands in its own parameter's column; i's stays empty.
  for (int m = 1; m <= NOTHER; ++m) {
    const int p = report::other_parameter(i, m);
    report::draw_real(g, kParameterColumns[static_cast<std::size_t>(p - 1)].x, y, r.other(i, m),
                      kValueFormat);
  }
  for (int j = 0; j <= MAXPARM; ++j)
    g.DrawInteger(double(kFlagX[static_cast<std::size_t>(j)]), double(y), r.flag(i, j), kFlagWidth);
}

float lower_row_y(int i) { return kFirstRowY - float(2 * i - 1) * kRowStep; }
float upper_row_y(int i) { return kFirstRowY - float(2 * i) * kRowStep; }

}  // namespace

namespace report {

int other_parameter(int i, int m) { return m < i ? m : m + 1; }

std::string target_text(double target) {
  // The plain rule of a text field: asterisks of the field's width.
  return edit_F(target, kTargetWidth, kTargetDecimals);
}

}  // namespace report

void PRINTCLCALCS(AnalysisState& s, Context& ctx, float& BTOP) {
  ctx.console.line(free_line(kConsoleText, {BTOP, report::kPageWidth, kBandHeight}));

  Graphics& g = ctx.graphics;
  report::open_text_band(g, BTOP, kBandHeight, kTitle, kBodyFont);

  std::string target(kTargetLabel);
  target += report::target_text(s.CLLIKETARGET);
  target += kTargetEnd;
  g.TextJustify(report::kJustifyLeft);
  report::draw_text(g, kTargetX, kTargetY, target);
  g.TextJustify(report::kJustifyRight);
  report::draw_text(g, kOthersX, kTargetY, kOthersText);

  g.TextJustify(report::kJustifyLeft);
  report::draw_text(g, kNameX, kHeadY, kNameHead);
  report::draw_text(g, kTypeX, kHeadY, kTypeHead);
  for (int i = 1; i <= kLimitRows; ++i) {
    // The name stands on the lower-limit row only.
    report::draw_text(g, kNameX, lower_row_y(i), PNAMES(i, s.MODOPT));
    report::draw_text(g, kTypeX, lower_row_y(i), kLowerType);
    report::draw_text(g, kTypeX, upper_row_y(i), kUpperType);
  }

  g.TextJustify(report::kJustifyRight);
  report::draw_text(g, kLikeColumn.x, kHeadY, kLikeColumn.head);
  report::draw_text(g, kLimitColumn.x, kHeadY, kLimitColumn.head);
  for (const Column& c : kParameterColumns) report::draw_text(g, c.x, kHeadY, c.head);
  report::draw_text(g, kFlagsColumn.x, kHeadY, kFlagsColumn.head);

  report::report_font(g, report::kWeightRegular, kNumberFont, kBandHeight);
  const LimitRow lower{s.LCLLIKE, s.LCL, s.LCLOTHER, s.LCLFLAG};
  const LimitRow upper{s.UCLLIKE, s.UCL, s.UCLOTHER, s.UCLFLAG};
  for (int i = 1; i <= kLimitRows; ++i) {
    draw_limit_row(g, lower, i, lower_row_y(i));
    draw_limit_row(g, upper, i, upper_row_y(i));
  }

  BTOP = report::next_band_top(BTOP, kBandHeight);
}

}  // namespace tess
