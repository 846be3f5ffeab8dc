#pragma once
// The toolkit's graphics: target selection, areas, units, colours by name,
// fills, ellipses, lines, text, the presentation-graph calls (plot area and
// units, axis lines, ticks, numbers, titles, XY line) and hardcopy.
//
// One state machine turns the calls into primitives on a Canvas: the screen
// canvas of the graph field, or, while a hardcopy runs after the reset "H",
// the page canvas of the hardcopy device (screen output is then held).
// The same code thus draws the graph on screen and on paper.
//
// Units: IGrArea gives the current area as fractions of the target; IGrUnits
// the user coordinates of that area. The presentation graph's plot area is a
// fraction of the current area, its plot units map onto it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/canvas.h"

namespace tess {

class Dialog;

// Every call, for tests: the operation's name, its numbers and its text.
// Arrays are spelled out: the tick calls give the positions then the count,
// PlotXY gives x(1..n) then y(1..n). A second text (the options of an axis
// title) goes into `option`; a letter or flag argument is a one-letter text.
struct GraphicsCall {
  std::string op;
  std::vector<double> args;
  std::string text;
  std::string option;
};

class Graphics {
 public:
  Graphics();
  ~Graphics();

  // Backends. The screen canvas may be null (nothing shown); the hardcopy
  // device may be null (a hardcopy then fails and records an error).
  void set_screen(Canvas* screen);
  void set_hardcopy_device(HardcopyDevice* device) { device_ = device; }
  // Errors go to the dialog's error code.
  void set_dialog(Dialog* dialog) { dialog_ = dialog; }
  // When set, every call is appended here.
  void set_trace(std::vector<GraphicsCall>* trace) { trace_ = trace; }

  // Targets and areas.
  void IGrSelect(int target, int field);  // (3, 1019): the graph field
  void GraphicsClear();                   // background colour over the area (screen only)
  void IGrArea(double left, double bottom, double right, double top);
  void IGrUnits(double left, double bottom, double right, double top);
  void IGrColour(std::string_view name);  // "Red", "Blue", "Black", "White", ...
  void FillStyle(int style);              // 4 solid; others outline only
  void IGrEllipse(double x, double y, double radius, double ratio);
  void LineWidth(int screen, int hardcopy);  // line widths and line thickness
  void AreaOutline();
  void MoveTo(double x, double y);
  void LineTo(double x, double y);

  // Text.
  void TextOption(int item, int value);
  void WGrTextFont(int family, int weight_flag /* 1 bold, 0 regular, -1 unchanged */, double width,
                   double height);
  void TextJustify(int code);  // 0 left, 1 centre, 2 right
  // The first `length` characters of the UTF-8 `text`, trailing blanks
  // included. Numbers are drawn without trailing blanks.
  void DrawText(double x, double y, std::string_view text, int length);
  void DrawReal(double x, double y, double value, std::string_view format, int format_length);
  void DrawInteger(double x, double y, int value, int width);

  // Presentation graph.
  void PlotArea(double left, double bottom, double right, double top);
  void PlotUnits(double left, double bottom, double right, double top);
  void PresentationLayout(char letter);  // "G", "P"
  void FontKind(char letter);
  void FontNumber(int number);
  void CharacterSize(double width, double height);
  void AxisLines(double x, double y);
  void XTitleOffset(double offset);
  void YTitleOffset(double offset);
  void XAxisTitle(std::string_view title, std::string_view options);
  void YAxisTitle(std::string_view title, std::string_view options);
  void AxisDecimals(int decimals);
  void TickOption(double value);
  void AxisOption(double value);
  void YAxisPositionRange(double low, double high);
  void XTickPositions(const float* ticks, int count);
  void YTickPositions(const float* ticks, int count);
  void XAxis(std::string_view options);
  void YAxis(std::string_view options);
  void NewGraph(int type, int sets, int values, int option1, int option2);
  void DataSetStyle(int set, int style1, int style2, int style3, int colour1, int colour2);
  void PlotXY(const float* x, const float* y);  // the count of NewGraph

  // Hardcopy.
  void GraphicsReset(char option);  // 'H': defaults, output to hardcopy only
  void HardcopyDeviceSelect(int item, int device);
  void HardcopyOption(int option, int value);
  void IGrHardcopy(std::string_view option = "");  // "" start, "S" submit
  void IGrEndPage();
  void ScreenOutput(bool on);  // screen output on again after a hardcopy

  bool hardcopy_active() const { return page_ != nullptr; }
  // True from GraphicsReset('H') or IGrHardcopy() until ScreenOutput(true).
  bool screen_held() const;
  // The drawing state, for tests and the window.
  FRect current_area() const;
  FRect current_units() const;
  Rgb current_colour() const;

 private:
  struct State;
  Canvas* output();
  void trace(std::string op, std::vector<double> args, std::string text = {}, std::string option = {});
  void record_error(int code);
  FPoint user_point(double x, double y) const;
  FRect plot_rect() const;
  FPoint plot_point(double x, double y) const;
  Pen pen() const;
  TextStyle plain_text_style() const;
  TextStyle graph_text_style(double size, int justify, double angle) const;
  void draw_plain_text(double x, double y, std::string_view text);

  std::unique_ptr<State> s_;
  Canvas* screen_ = nullptr;
  HardcopyDevice* device_ = nullptr;
  Dialog* dialog_ = nullptr;
  std::vector<GraphicsCall>* trace_ = nullptr;
  std::unique_ptr<Canvas> page_;
};

}  // namespace tess
