#pragma once
// The toolkit's graphics, the operations the program calls: target
// selection, plain drawing (areas, units, colours by name, fills, ellipses,
// lines, text with font, size and justification), the presentation graph
// (plot area and units, axis lines, ticks, numbers, titles, XY line) and
// hardcopy.
//
// Each concern keeps its own state behind these calls: plain drawing in
// PlainDrawing, the graph in PresentationGraph, the printer job in
// HardcopyJob; GraphicsOutput says where drawing goes: the screen canvas of
// the graph field, or, while a hardcopy runs after the reset "H", the page
// canvas of the hardcopy device (screen output is then held). The same code
// thus draws the graph on screen and on paper.
//
// The operations are virtual so that a test can watch every call; the
// program pays one indirect call for each, and nothing records them.
#include <string_view>

#include "toolkit/canvas.h"
#include "toolkit/graphics_output.h"
#include "toolkit/hardcopy_job.h"
#include "toolkit/plain_drawing.h"
#include "toolkit/presentation_graph.h"

namespace tess {

class Dialog;

// IGrSelect's target types.
namespace target {
inline constexpr int DIALOG_FIELD = 3;  // a graph field of the current dialog
}  // namespace target

class Graphics {
 public:
  Graphics() = default;
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;
  virtual ~Graphics() = default;

  // Backends. The screen canvas may be null (nothing shown); the hardcopy
  // device may be null (a hardcopy then fails and records an error).
  void set_screen(Canvas* screen) { output_.set_screen(screen); }
  void set_hardcopy_device(HardcopyDevice* device) { hardcopy_.set_device(device); }
  // Errors go to the dialog's error code.
  void set_dialog(Dialog* dialog) { output_.set_dialog(dialog); }

  // Options the toolkit accepts and ignores: the program sets them as the
  // toolkit's calls require, and the drawing does not depend on them.
  virtual void TextOption(int item, int value);  // proportional text is the only kind drawn
  virtual void PresentationLayout(char letter);  // "G", "P"
  virtual void FontKind(char letter);            // the graph's texts have one face
  virtual void FontNumber(int number);
  virtual void XTitleOffset(double offset);  // titles stand clear of the numbers
  virtual void YTitleOffset(double offset);
  virtual void TickOption(double value);  // ticks stand at the given positions only
  virtual void AxisOption(double value);
  virtual void YAxisPositionRange(double low, double high);
  virtual void HardcopyDeviceSelect(int item, int device);  // the device is the one set above
  // Ignored too: the width in WGrTextFont and CharacterSize (a text's width
  // follows from its height and the font's proportions), and NewGraph's
  // type and options (every graph is a line graph).

  // Targets and areas.
  virtual void IGrSelect(int target, int field);  // (target::DIALOG_FIELD, its id)
  virtual void GraphicsClear();                   // background colour over the area (screen only)
  virtual void IGrArea(double left, double bottom, double right, double top);
  virtual void IGrUnits(double left, double bottom, double right, double top);
  virtual void IGrColour(std::string_view name);  // "Red", "Blue", "Black", "White", ...
  virtual void FillStyle(int style);              // 4 solid; others outline only
  virtual void IGrEllipse(double x, double y, double radius, double ratio);
  virtual void LineWidth(int screen, int hardcopy);  // line widths and line thickness
  virtual void AreaOutline();
  virtual void MoveTo(double x, double y);
  virtual void LineTo(double x, double y);

  // Text.
  virtual void WGrTextFont(int family, int weight_flag /* 1 bold, 0 regular, -1 unchanged */, double width,
                           double height);
  virtual void TextJustify(int code);  // 0 left, 1 centre, 2 right
  // The first `length` characters of the UTF-8 `text`, trailing blanks
  // included. Numbers are drawn without trailing blanks.
  virtual void DrawText(double x, double y, std::string_view text, int length);
  virtual void DrawReal(double x, double y, double value, std::string_view format, int format_length);
  virtual void DrawInteger(double x, double y, int value, int width);

  // Presentation graph.
  virtual void PlotArea(double left, double bottom, double right, double top);
  virtual void PlotUnits(double left, double bottom, double right, double top);
  virtual void CharacterSize(double width, double height);
  virtual void AxisLines(double x, double y);
  virtual void XAxisTitle(std::string_view title, std::string_view options);
  virtual void YAxisTitle(std::string_view title, std::string_view options);
  virtual void AxisDecimals(int decimals);
  virtual void XTickPositions(const float* ticks, int count);
  virtual void YTickPositions(const float* ticks, int count);
  virtual void XAxis(std::string_view options);
  virtual void YAxis(std::string_view options);
  virtual void NewGraph(int type, int sets, int values, int option1, int option2);
  virtual void DataSetStyle(int set, int style1, int style2, int style3, int colour1, int colour2);
  virtual void PlotXY(const float* x, const float* y);  // the count of NewGraph

  // Hardcopy.
  virtual void GraphicsReset(char option);  // 'H': defaults, output to hardcopy only
  virtual void HardcopyOption(int option, int value);
  virtual void IGrHardcopy(std::string_view option = "");  // "" start, "S" submit
  virtual void IGrEndPage();
  virtual void ScreenOutput(bool on);  // screen output on again after a hardcopy

  bool hardcopy_active() const { return hardcopy_.active(); }
  // True from GraphicsReset('H') or IGrHardcopy() until ScreenOutput(true).
  bool screen_held() const { return output_.held(); }
  // The drawing state, for tests and the window.
  FRect current_area() const { return drawing_.area(); }
  FRect current_units() const { return drawing_.units(); }
  Rgb current_colour() const { return drawing_.colour(); }
  // The values PlotXY takes from each array.
  int plot_values() const { return graph_.values(); }

 private:
  GraphicsOutput output_;
  PlainDrawing drawing_{output_};
  PresentationGraph graph_{drawing_};
  HardcopyJob hardcopy_{output_};
};

}  // namespace tess
