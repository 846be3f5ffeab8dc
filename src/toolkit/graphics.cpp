#include "toolkit/graphics.h"

namespace tess {

void Graphics::TextOption(int, int) {}
void Graphics::PresentationLayout(char) {}
void Graphics::FontKind(char) {}
void Graphics::FontNumber(int) {}
void Graphics::XTitleOffset(double) {}
void Graphics::YTitleOffset(double) {}
void Graphics::TickOption(double) {}
void Graphics::AxisOption(double) {}
void Graphics::YAxisPositionRange(double, double) {}
void Graphics::HardcopyDeviceSelect(int, int) {}

// ---------------------------------------------------------------------------
// Targets and areas

void Graphics::IGrSelect(int, int) { drawing_.IGrSelect(); }
void Graphics::GraphicsClear() { drawing_.GraphicsClear(); }
void Graphics::IGrArea(double left, double bottom, double right, double top) {
  drawing_.IGrArea(left, bottom, right, top);
}
void Graphics::IGrUnits(double left, double bottom, double right, double top) {
  drawing_.IGrUnits(left, bottom, right, top);
}
void Graphics::IGrColour(std::string_view name) { drawing_.IGrColour(name); }
void Graphics::FillStyle(int style) { drawing_.FillStyle(style); }
void Graphics::IGrEllipse(double x, double y, double radius, double ratio) {
  drawing_.IGrEllipse(x, y, radius, ratio);
}
void Graphics::LineWidth(int screen, int hardcopy) { drawing_.LineWidth(screen, hardcopy); }
void Graphics::AreaOutline() { drawing_.AreaOutline(); }
void Graphics::MoveTo(double x, double y) { drawing_.MoveTo(x, y); }
void Graphics::LineTo(double x, double y) { drawing_.LineTo(x, y); }

// ---------------------------------------------------------------------------
// Text

void Graphics::WGrTextFont(int family, int weight_flag, double, double height) {
  drawing_.WGrTextFont(family, weight_flag, height);
}
void Graphics::TextJustify(int code) { drawing_.TextJustify(code); }
void Graphics::DrawText(double x, double y, std::string_view text, int length) {
  drawing_.DrawText(x, y, text, length);
}
void Graphics::DrawReal(double x, double y, double value, std::string_view format, int format_length) {
  drawing_.DrawReal(x, y, value, format, format_length);
}
void Graphics::DrawInteger(double x, double y, int value, int width) {
  drawing_.DrawInteger(x, y, value, width);
}

// ---------------------------------------------------------------------------
// Presentation graph

void Graphics::PlotArea(double left, double bottom, double right, double top) {
  graph_.PlotArea(left, bottom, right, top);
}
void Graphics::PlotUnits(double left, double bottom, double right, double top) {
  graph_.PlotUnits(left, bottom, right, top);
}
void Graphics::CharacterSize(double, double height) { graph_.CharacterSize(height); }
void Graphics::AxisLines(double x, double y) { graph_.AxisLines(x, y); }
void Graphics::XAxisTitle(std::string_view title, std::string_view options) {
  graph_.XAxisTitle(title, options);
}
void Graphics::YAxisTitle(std::string_view title, std::string_view options) {
  graph_.YAxisTitle(title, options);
}
void Graphics::AxisDecimals(int decimals) { graph_.AxisDecimals(decimals); }
void Graphics::XTickPositions(const float* ticks, int count) { graph_.XTickPositions(ticks, count); }
void Graphics::YTickPositions(const float* ticks, int count) { graph_.YTickPositions(ticks, count); }
void Graphics::XAxis(std::string_view options) { graph_.XAxis(options); }
void Graphics::YAxis(std::string_view options) { graph_.YAxis(options); }
void Graphics::NewGraph(int, int sets, int values, int, int) { graph_.NewGraph(sets, values); }
void Graphics::DataSetStyle(int set, int, int, int, int colour1, int) { graph_.DataSetStyle(set, colour1); }
void Graphics::PlotXY(const float* x, const float* y) { graph_.PlotXY(x, y); }

// ---------------------------------------------------------------------------
// Hardcopy

// A reset returns the drawing and the graph to their defaults; the output
// mode and the hardcopy's options stay.
void Graphics::GraphicsReset(char option) {
  drawing_.reset();
  graph_.reset();
  output_.forget_clip();
  hardcopy_.GraphicsReset(option);
}
void Graphics::HardcopyOption(int option, int value) { hardcopy_.HardcopyOption(option, value); }
void Graphics::IGrHardcopy(std::string_view option) { hardcopy_.IGrHardcopy(option); }
void Graphics::IGrEndPage() { hardcopy_.IGrEndPage(); }
void Graphics::ScreenOutput(bool on) {
  hardcopy_.ScreenOutput(on);
  if (on) drawing_.whole_area();
}

}  // namespace tess
