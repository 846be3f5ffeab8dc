#include "report/confidence_limits_band.h"

#include <array>

#include "model/model_table.h"
#include "report/bands.h"
#include "runtime/edit_format.h"

namespace tess {
namespace {

constexpr float BAND_HEIGHT = 2.4f;
constexpr float BODY_FONT = 0.16f;
constexpr float NUMBER_FONT = 0.15f;
constexpr std::string_view TITLE = "Confidence Limits Calculations";

constexpr std::string_view CONSOLE_TEXT = "IN PRINTCLCALCS, BTOP IS:";

constexpr float TARGET_Y = -0.45f;
constexpr float TARGET_X = 0.3f;
constexpr std::string_view TARGET_LABEL = "(LogLikelihoodTarget: ";
constexpr std::string_view TARGET_END = ")";
constexpr int TARGET_WIDTH = 8;
constexpr int TARGET_DECIMALS = 3;
constexpr float OTHERS_X = 6.0f;
constexpr std::string_view OTHERS_TEXT = "Reoptimized Other Parameters at CL ";

constexpr float HEAD_Y = -0.7f;
constexpr float NAME_X = 0.3f;
constexpr float TYPE_X = 1.2f;
constexpr std::string_view NAME_HEAD = "Parm";
constexpr std::string_view TYPE_HEAD = "Type";
constexpr std::string_view LOWER_TYPE = "LCL";
constexpr std::string_view UPPER_TYPE = "UCL";

constexpr int LIMIT_ROWS = 4;  // whatever NPARM is
constexpr float FIRST_ROW_Y = -0.75f;
constexpr float ROW_STEP = 0.18f;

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
constexpr int FLAG_WIDTH = 2;

constexpr std::string_view LIKE_FORMAT = "(F10.3)";
constexpr std::string_view VALUE_FORMAT = "(F9.3)";

// One limit of parameter i: its row's values in the state.
struct LimitRow {
  const FArray<double, 1, 4>& like;
  const FArray<double, 1, 4>& limit;
  const FArray2<double, 1, 4, 1, 3>& other;
  const FArray2<int, 1, 4, 0, 4>& flag;
};

void draw_limit_row(Graphics& g, const LimitRow& r, int i, float y) {
  report::draw_real(g, kLikeColumn.x, y, r.like(i), LIKE_FORMAT);
  report::draw_real(g, kLimitColumn.x, y, r.limit(i), VALUE_FORMAT);
  // Each other value stands in its own parameter's column; i's stays empty.
  for (int m = 1; m <= 3; ++m) {
    const int p = report::other_parameter(i, m);
    report::draw_real(g, kParameterColumns[static_cast<std::size_t>(p - 1)].x, y, r.other(i, m),
                      VALUE_FORMAT);
  }
  for (int j = 0; j <= 4; ++j)
    g.DrawInteger(double(kFlagX[static_cast<std::size_t>(j)]), double(y), r.flag(i, j), FLAG_WIDTH);
}

float lower_row_y(int i) { return FIRST_ROW_Y - float(2 * i - 1) * ROW_STEP; }
float upper_row_y(int i) { return FIRST_ROW_Y - float(2 * i) * ROW_STEP; }

}  // namespace

namespace report {

int other_parameter(int i, int m) { return m < i ? m : m + 1; }

std::string target_text(double target) {
  // The plain rule of a text field: asterisks of the field's width.
  return edit_F(target, TARGET_WIDTH, TARGET_DECIMALS);
}

}  // namespace report

void PRINTCLCALCS(AnalysisState& s, Context& ctx, float& BTOP) {
  ctx.console.line(free_line(CONSOLE_TEXT, {BTOP, report::PAGE_WIDTH, BAND_HEIGHT}));

  Graphics& g = ctx.graphics;
  report::open_text_band(g, BTOP, BAND_HEIGHT, TITLE, BODY_FONT);

  std::string target(TARGET_LABEL);
  target += report::target_text(s.CLLIKETARGET);
  target += TARGET_END;
  g.TextJustify(report::JUSTIFY_LEFT);
  report::draw_text(g, TARGET_X, TARGET_Y, target);
  g.TextJustify(report::JUSTIFY_RIGHT);
  report::draw_text(g, OTHERS_X, TARGET_Y, OTHERS_TEXT);

  g.TextJustify(report::JUSTIFY_LEFT);
  report::draw_text(g, NAME_X, HEAD_Y, NAME_HEAD);
  report::draw_text(g, TYPE_X, HEAD_Y, TYPE_HEAD);
  for (int i = 1; i <= LIMIT_ROWS; ++i) {
    // The name stands on the lower-limit row only.
    report::draw_text(g, NAME_X, lower_row_y(i), PNAMES(i, s.MODOPT));
    report::draw_text(g, TYPE_X, lower_row_y(i), LOWER_TYPE);
    report::draw_text(g, TYPE_X, upper_row_y(i), UPPER_TYPE);
  }

  g.TextJustify(report::JUSTIFY_RIGHT);
  report::draw_text(g, kLikeColumn.x, HEAD_Y, kLikeColumn.head);
  report::draw_text(g, kLimitColumn.x, HEAD_Y, kLimitColumn.head);
  for (const Column& c : kParameterColumns) report::draw_text(g, c.x, HEAD_Y, c.head);
  report::draw_text(g, kFlagsColumn.x, HEAD_Y, kFlagsColumn.head);

  report::report_font(g, report::WEIGHT_REGULAR, NUMBER_FONT, BAND_HEIGHT);
  const LimitRow lower{s.LCLLIKE, s.LCL, s.LCLOTHER, s.LCLFLAG};
  const LimitRow upper{s.UCLLIKE, s.UCL, s.UCLOTHER, s.UCLFLAG};
  for (int i = 1; i <= LIMIT_ROWS; ++i) {
    draw_limit_row(g, lower, i, lower_row_y(i));
    draw_limit_row(g, upper, i, upper_row_y(i));
  }

  BTOP = report::next_band_top(BTOP, BAND_HEIGHT);
}

}  // namespace tess
