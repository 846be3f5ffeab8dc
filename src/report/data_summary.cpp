#include "report/data_summary.h"

#include <array>
#include <string_view>

#include "report/bands.h"

namespace tess {
namespace {

constexpr float kBandHeight = 5.7f;
constexpr float kBodyFont = 0.1f;
constexpr std::string_view kTitle = "Data Summary";

constexpr float kHeadY = -0.4f;
constexpr float kRowStep = 0.12f;
constexpr int kGroupRows = 43;

// Heads of 9 characters; the last ends in a blank.
constexpr std::string_view kXHead = "LogFreeCa";
constexpr std::string_view kYHead = "LogTotIon";
constexpr std::string_view kFlagHead = "DataFlag ";
constexpr EditFormat kDataFormat = "(F7.4)";
// Every printed point is flagged as used.
constexpr int kDataFlag = 1;
constexpr int kFlagWidth = 1;

struct Group {
  float x_x;  // LogFreeCa
  float y_x;  // LogTotIon
  float flag_x;
};
constexpr std::array<Group, 4> kGroups = {{
    {0.35f, 0.85f, 1.35f},
    {1.95f, 2.45f, 2.95f},
    {3.55f, 4.05f, 4.55f},
    {5.15f, 5.65f, 6.15f},
}};

}  // namespace

void PRINTDATASUMMARY(AnalysisState& s, Context& ctx, float& BTOP) {
  Graphics& g = ctx.graphics;
  report::open_text_band(g, BTOP, kBandHeight, kTitle, kBodyFont);

  // Every head and number of this band is centred on its x.
  g.TextJustify(report::kJustifyCentre);
  for (const Group& grp : kGroups) {
    report::draw_text(g, grp.x_x, kHeadY, kXHead);
    report::draw_text(g, grp.y_x, kHeadY, kYHead);
    report::draw_text(g, grp.flag_x, kHeadY, kFlagHead);
  }

  // Points beyond the four groups (173 to 200) are not printed.
  int n = 0;
  for (const Group& grp : kGroups) {
    for (int j = 1; j <= kGroupRows; ++j) {
      ++n;
      if (n > s.NDATA) return;
      const float y = kHeadY - kRowStep * float(j);
      report::draw_real(g, grp.x_x, y, s.XDATA(n), kDataFormat);
      report::draw_real(g, grp.y_x, y, s.YDATA(n), kDataFormat);
      g.DrawInteger(double(grp.flag_x), double(y), kDataFlag, kFlagWidth);
    }
  }
}

}  // namespace tess
