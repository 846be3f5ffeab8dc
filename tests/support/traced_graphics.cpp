#include "support/traced_graphics.h"

namespace tess::test {
namespace {

using d = double;

std::string letter(char c) { return std::string(1, c); }

// The positions given, then their count.
std::vector<double> ticks_and_count(const float* ticks, int count) {
  std::vector<double> out;
  if (ticks)
    for (int k = 0; k < count; ++k) out.push_back(static_cast<double>(ticks[k]));
  out.push_back(count);
  return out;
}

}  // namespace

void TracedGraphics::trace(std::string op, std::vector<double> args, std::string_view text,
                           std::string_view option) {
  if (trace_) trace_->push_back({std::move(op), std::move(args), std::string(text), std::string(option)});
}

void TracedGraphics::TextOption(int item, int value) {
  trace("TextOption", {d(item), d(value)});
  Graphics::TextOption(item, value);
}

void TracedGraphics::PresentationLayout(char l) {
  trace("PresentationLayout", {}, letter(l));
  Graphics::PresentationLayout(l);
}

void TracedGraphics::FontKind(char l) {
  trace("FontKind", {}, letter(l));
  Graphics::FontKind(l);
}

void TracedGraphics::FontNumber(int number) {
  trace("FontNumber", {d(number)});
  Graphics::FontNumber(number);
}

void TracedGraphics::XTitleOffset(double offset) {
  trace("XTitleOffset", {offset});
  Graphics::XTitleOffset(offset);
}

void TracedGraphics::YTitleOffset(double offset) {
  trace("YTitleOffset", {offset});
  Graphics::YTitleOffset(offset);
}

void TracedGraphics::TickOption(double value) {
  trace("TickOption", {value});
  Graphics::TickOption(value);
}

void TracedGraphics::AxisOption(double value) {
  trace("AxisOption", {value});
  Graphics::AxisOption(value);
}

void TracedGraphics::YAxisPositionRange(double low, double high) {
  trace("YAxisPositionRange", {low, high});
  Graphics::YAxisPositionRange(low, high);
}

void TracedGraphics::HardcopyDeviceSelect(int item, int device) {
  trace("HardcopyDeviceSelect", {d(item), d(device)});
  Graphics::HardcopyDeviceSelect(item, device);
}

void TracedGraphics::IGrSelect(int target, int field) {
  trace("IGrSelect", {d(target), d(field)});
  Graphics::IGrSelect(target, field);
}

void TracedGraphics::GraphicsClear() {
  trace("GraphicsClear", {});
  Graphics::GraphicsClear();
}

void TracedGraphics::IGrArea(double left, double bottom, double right, double top) {
  trace("IGrArea", {left, bottom, right, top});
  Graphics::IGrArea(left, bottom, right, top);
}

void TracedGraphics::IGrUnits(double left, double bottom, double right, double top) {
  trace("IGrUnits", {left, bottom, right, top});
  Graphics::IGrUnits(left, bottom, right, top);
}

void TracedGraphics::IGrColour(std::string_view name) {
  trace("IGrColour", {}, name);
  Graphics::IGrColour(name);
}

void TracedGraphics::FillStyle(int style) {
  trace("FillStyle", {d(style)});
  Graphics::FillStyle(style);
}

void TracedGraphics::IGrEllipse(double x, double y, double radius, double ratio) {
  trace("IGrEllipse", {x, y, radius, ratio});
  Graphics::IGrEllipse(x, y, radius, ratio);
}

void TracedGraphics::LineWidth(int screen, int hardcopy) {
  trace("LineWidth", {d(screen), d(hardcopy)});
  Graphics::LineWidth(screen, hardcopy);
}

void TracedGraphics::AreaOutline() {
  trace("AreaOutline", {});
  Graphics::AreaOutline();
}

void TracedGraphics::MoveTo(double x, double y) {
  trace("MoveTo", {x, y});
  Graphics::MoveTo(x, y);
}

void TracedGraphics::LineTo(double x, double y) {
  trace("LineTo", {x, y});
  Graphics::LineTo(x, y);
}

void TracedGraphics::WGrTextFont(int family, int weight_flag, double width, double height) {
  trace("WGrTextFont", {d(family), d(weight_flag), width, height});
  Graphics::WGrTextFont(family, weight_flag, width, height);
}

void TracedGraphics::TextJustify(int code) {
  trace("TextJustify", {d(code)});
  Graphics::TextJustify(code);
}

void TracedGraphics::DrawText(double x, double y, std::string_view text, int length) {
  trace("DrawText", {x, y, d(length)}, text_drawn(text, length));
  Graphics::DrawText(x, y, text, length);
}

void TracedGraphics::DrawReal(double x, double y, double value, std::string_view format, int format_length) {
  trace("DrawReal", {x, y, value, d(format_length)}, format_used(format, format_length));
  Graphics::DrawReal(x, y, value, format, format_length);
}

void TracedGraphics::DrawInteger(double x, double y, int value, int width) {
  trace("DrawInteger", {x, y, d(value), d(width)});
  Graphics::DrawInteger(x, y, value, width);
}

void TracedGraphics::PlotArea(double left, double bottom, double right, double top) {
  trace("PlotArea", {left, bottom, right, top});
  Graphics::PlotArea(left, bottom, right, top);
}

void TracedGraphics::PlotUnits(double left, double bottom, double right, double top) {
  trace("PlotUnits", {left, bottom, right, top});
  Graphics::PlotUnits(left, bottom, right, top);
}

void TracedGraphics::CharacterSize(double width, double height) {
  trace("CharacterSize", {width, height});
  Graphics::CharacterSize(width, height);
}

void TracedGraphics::AxisLines(double x, double y) {
  trace("AxisLines", {x, y});
  Graphics::AxisLines(x, y);
}

void TracedGraphics::XAxisTitle(std::string_view title, std::string_view options) {
  trace("XAxisTitle", {}, title, options);
  Graphics::XAxisTitle(title, options);
}

void TracedGraphics::YAxisTitle(std::string_view title, std::string_view options) {
  trace("YAxisTitle", {}, title, options);
  Graphics::YAxisTitle(title, options);
}

void TracedGraphics::AxisDecimals(int decimals) {
  trace("AxisDecimals", {d(decimals)});
  Graphics::AxisDecimals(decimals);
}

void TracedGraphics::XTickPositions(const float* ticks, int count) {
  trace("XTickPositions", ticks_and_count(ticks, count));
  Graphics::XTickPositions(ticks, count);
}

void TracedGraphics::YTickPositions(const float* ticks, int count) {
  trace("YTickPositions", ticks_and_count(ticks, count));
  Graphics::YTickPositions(ticks, count);
}

void TracedGraphics::XAxis(std::string_view options) {
  trace("XAxis", {}, options);
  Graphics::XAxis(options);
}

void TracedGraphics::YAxis(std::string_view options) {
  trace("YAxis", {}, options);
  Graphics::YAxis(options);
}

void TracedGraphics::NewGraph(int type, int sets, int values, int option1, int option2) {
  trace("NewGraph", {d(type), d(sets), d(values), d(option1), d(option2)});
  Graphics::NewGraph(type, sets, values, option1, option2);
}

void TracedGraphics::DataSetStyle(int set, int style1, int style2, int style3, int colour1, int colour2) {
  trace("DataSetStyle", {d(set), d(style1), d(style2), d(style3), d(colour1), d(colour2)});
  Graphics::DataSetStyle(set, style1, style2, style3, colour1, colour2);
}

void TracedGraphics::PlotXY(const float* x, const float* y) {
  if (trace_) {
    const int n = (x && y) ? plot_values() : 0;
    std::vector<double> args;
    for (int k = 0; k < n; ++k) args.push_back(static_cast<double>(x[k]));
    for (int k = 0; k < n; ++k) args.push_back(static_cast<double>(y[k]));
    trace("PlotXY", std::move(args));
  }
  Graphics::PlotXY(x, y);
}

void TracedGraphics::GraphicsReset(char option) {
  trace("GraphicsReset", {}, letter(option));
  Graphics::GraphicsReset(option);
}

void TracedGraphics::HardcopyOption(int option, int value) {
  trace("HardcopyOption", {d(option), d(value)});
  Graphics::HardcopyOption(option, value);
}

void TracedGraphics::IGrHardcopy(std::string_view option) {
  trace("IGrHardcopy", {}, option);
  Graphics::IGrHardcopy(option);
}

void TracedGraphics::IGrEndPage() {
  trace("IGrEndPage", {});
  Graphics::IGrEndPage();
}

void TracedGraphics::ScreenOutput(bool on) {
  trace("ScreenOutput", {on ? 1.0 : 0.0});
  Graphics::ScreenOutput(on);
}

}  // namespace tess::test
