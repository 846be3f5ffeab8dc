#include "report/page_header.h"

#include <cstdio>

#include "numerics/model_forms.h"
#include "report/bands.h"
#include "resources/ids.h"
#include "runtime/text.h"
#include "runtime/utf8.h"

namespace tess {
namespace {

// Characters, not bytes: what was typed prints as typed.
constexpr std::size_t kHeaderPiece = 30;  // prefix and species: the first 30 characters
constexpr std::size_t kTitleLength = 100;
constexpr std::string_view kTitleGap = "      ";
constexpr std::string_view kTitleSubject = "TotIon vs ApproxCa+2";

constexpr std::string_view kReportName = "WQC TotIon vs CaConc Regr";

struct FooterLayout {
  float top = 0.3f;  // inches: the bottom 0.3 in of the page picture
  float font = 0.12f;
  float name_x = 0.98f;
  float date_x = 0.02f;
  float text_y = 0.5f;
};
constexpr FooterLayout kFooter;

struct TitleBandLayout {
  float height = 0.5f;
  float font = 0.4f;  // 0.2 in, as a fraction of the band's height
  float x = 0.5f;
  float y = 0.5f;
};
constexpr TitleBandLayout kTitleBand;

void draw_footer(Graphics& g, Clock& clock) {
  const float top = kFooter.top / report::kPageHeight;
  g.IGrArea(0.0, 0.0, 1.0, double(top));
  g.IGrUnits(0.0, 0.0, 1.0, 1.0);
  report::band_frame(g);
  report::proportional_text(g);
  // The weight is left as the earlier drawing set it: regular on both pages.
  report::report_font(g, report::kWeightUnchanged, kFooter.font, kFooter.top);
  g.TextJustify(report::kJustifyRight);
  report::draw_text(g, kFooter.name_x, kFooter.text_y, kReportName);
  const std::string date = report::analysis_date_text(clock.now());
  g.TextJustify(report::kJustifyLeft);
  report::draw_text(g, kFooter.date_x, kFooter.text_y, date);
}

void draw_title_band(Graphics& g, float BTOP, std::string_view title) {
  report::open_fraction_band(g, BTOP, kTitleBand.height);
  // The text option of the footer band holds.
  g.WGrTextFont(report::kReportFont, report::kWeightBold, 0.0, double(kTitleBand.font));
  g.TextJustify(report::kJustifyCentre);
  // Leading blanks stay and count in the centring.
  report::draw_text(g, kTitleBand.x, kTitleBand.y, text::trim_trailing_spaces(title));
}

}  // namespace

namespace report {

std::string compose_title(std::string_view prefix, std::string_view species, std::string_view model) {
  std::string title;
  title += text::trim_trailing_spaces(prefix);
  title += kTitleGap;
  title += text::trim_trailing_spaces(species);
  title += kTitleGap;
  title += kTitleSubject;
  title += kTitleGap;
  title += text::trim_trailing_spaces(model);
  return utf8::fit(title, kTitleLength);
}

std::string analysis_date_text(const LocalTime& t) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "Analysis Date:  %02d/%02d/%04d  %02d:%02d", t.month, t.day, t.year, t.hour,
                t.minute);
  return buf;
}

}  // namespace report

void PRINTHEADER(AnalysisState& s, Context& ctx, float& BTOP) {
  std::string prefix;
  ctx.dialog.WDialogGetString(id::FIELD_HDRPREFIX, prefix);
  s.HDRPREFIX = utf8::fit(prefix, kHeaderPiece);
  std::string species;
  ctx.dialog.WDialogGetMenu(id::LIST_SPECIES, s.ISPECIES, species);
  s.SPECIES = utf8::fit(species, kHeaderPiece);
  s.TITLE = report::compose_title(s.HDRPREFIX, s.SPECIES, MODELNAMES(s.MODOPT));

  BTOP = report::kPageHeight;
  draw_footer(ctx.graphics, ctx.clock);
  draw_title_band(ctx.graphics, BTOP, s.TITLE);
  // Gap first, then the height: the order that gives 8.8000002.
  BTOP = (BTOP - report::kBandGap) - kTitleBand.height;
}

}  // namespace tess
