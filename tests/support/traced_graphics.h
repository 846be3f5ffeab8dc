#pragma once
// Graphics that keep every call the program makes, for tests: the
// operation's name, its numbers and its text, in the order of the calls.
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/graphics.h"

namespace tess {

// Arrays are spelled out: the tick calls give the positions then the count,
// PlotXY gives x(1..n) then y(1..n). A second text (the options of an axis
// title) goes into `option`; a letter or flag argument is a one-letter text.
// DrawText keeps the characters it draws, DrawReal the format it uses.
struct GraphicsCall {
  std::string op;
  std::vector<double> args;
  std::string text;
  std::string option;
};

namespace test {

class TracedGraphics final : public Graphics {
 public:
  // When set, every call is appended here; else the calls only draw.
  void set_trace(std::vector<GraphicsCall>* trace) { trace_ = trace; }

  void TextOption(int item, int value) override;
  void PresentationLayout(char letter) override;
  void FontKind(char letter) override;
  void FontNumber(int number) override;
  void XTitleOffset(double offset) override;
  void YTitleOffset(double offset) override;
  void TickOption(double value) override;
  void AxisOption(double value) override;
  void YAxisPositionRange(double low, double high) override;
  void HardcopyDeviceSelect(int item, int device) override;

  void IGrSelect(int target, int field) override;
  void GraphicsClear() override;
  void IGrArea(double left, double bottom, double right, double top) override;
  void IGrUnits(double left, double bottom, double right, double top) override;
  void IGrColour(std::string_view name) override;
  void FillStyle(int style) override;
  void IGrEllipse(double x, double y, double radius, double ratio) override;
  void LineWidth(int screen, int hardcopy) override;
  void AreaOutline() override;
  void MoveTo(double x, double y) override;
  void LineTo(double x, double y) override;

  void WGrTextFont(int family, int weight_flag, double width, double height) override;
  void TextJustify(int code) override;
  void DrawText(double x, double y, std::string_view text, int length) override;
  void DrawReal(double x, double y, double value, std::string_view format, int format_length) override;
  void DrawInteger(double x, double y, int value, int width) override;

  void PlotArea(double left, double bottom, double right, double top) override;
  void PlotUnits(double left, double bottom, double right, double top) override;
  void CharacterSize(double width, double height) override;
  void AxisLines(double x, double y) override;
  void XAxisTitle(std::string_view title, std::string_view options) override;
  void YAxisTitle(std::string_view title, std::string_view options) override;
  void AxisDecimals(int decimals) override;
  void XTickPositions(const float* ticks, int count) override;
  void YTickPositions(const float* ticks, int count) override;
  void XAxis(std::string_view options) override;
  void YAxis(std::string_view options) override;
  void NewGraph(int type, int sets, int values, int option1, int option2) override;
  void DataSetStyle(int set, int style1, int style2, int style3, int colour1, int colour2) override;
  void PlotXY(const float* x, const float* y) override;

  void GraphicsReset(char option) override;
  void HardcopyOption(int option, int value) override;
  void IGrHardcopy(std::string_view option = "") override;
  void IGrEndPage() override;
  void ScreenOutput(bool on) override;

 private:
  void trace(std::string op, std::vector<double> args, std::string_view text = {},
             std::string_view option = {});

  std::vector<GraphicsCall>* trace_ = nullptr;
};

}  // namespace test
}  // namespace tess
