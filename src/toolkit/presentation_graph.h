#pragma once
// The presentation graph in the current area: its plot area (a fraction of
// the current area) and plot units, axis lines, ticks and their numbers, axis
// titles, and the data sets drawn as XY lines, in the current colour and pen.
#include <string_view>
#include <vector>

#include "toolkit/canvas.h"

namespace tess {

class PlainDrawing;

class PresentationGraph {
 public:
  explicit PresentationGraph(PlainDrawing& drawing) : drawing_(drawing) {}

  // Everything back to its default.
  void reset() { s_ = State(); }

  void PlotArea(double left, double bottom, double right, double top);
  void PlotUnits(double left, double bottom, double right, double top);
  void CharacterSize(double height);
  void AxisLines(double x, double y);
  void XAxisTitle(std::string_view title, std::string_view options);
  void YAxisTitle(std::string_view title, std::string_view options);
  void AxisDecimals(int decimals);
  void XTickPositions(const float* ticks, int count);
  void YTickPositions(const float* ticks, int count);
  void XAxis(std::string_view options);
  void YAxis(std::string_view options);
  void NewGraph(int sets, int values);
  void DataSetStyle(int set, int colour);
  void PlotXY(const float* x, const float* y);

  // The values PlotXY takes from each array: the count of the last NewGraph.
  int values() const { return s_.values; }

 private:
  struct State {
    FRect plot_area;   // fractions of the current area
    FRect plot_units;  // user units of the plot area
    double char_height = 1;
    bool axis_lines = false;
    double axis_x = 0, axis_y = 0;
    int decimals = 1;
    std::vector<double> x_ticks, y_ticks;
    int sets = 0, values = 0;
    int next_set = 1;
    std::vector<Rgb> set_colours;  // 1..sets
  };

  FRect plot_rect() const;
  FPoint plot_point(double x, double y) const;
  TextStyle text_style(double size, int justify, double angle) const;

  PlainDrawing& drawing_;
  State s_;
};

}  // namespace tess
