#pragma once
// Reads the report back from the graphics call trace: every text, number and
// integer drawn, with the band, justification, colour and font in force.
#include <string>
#include <string_view>
#include <vector>

#include "context/context.h"
#include "state/analysis_state.h"
#include "support/environment.h"
#include "support/recording_canvas.h"
#include "support/traced_graphics.h"
#include "toolkit/graphics.h"

namespace tess::test {

struct Area {
  double left = 0, bottom = 0, right = 1, top = 1;
};

struct Drawn {
  std::string op;  // "DrawText", "DrawReal", "DrawInteger"
  double x = 0, y = 0;
  std::string text;  // DrawText: the text passed; DrawReal: the format
  int length = 0;    // DrawText: length; DrawReal: format length; DrawInteger: width
  double value = 0;  // DrawReal, DrawInteger
  int band = -1;     // index of the IGrArea call in force
  int justify = 0;
  std::string colour = "Black";
  int weight = 0;  // 1 bold, 0 regular
  double font_height = 0;
};

struct ReportTrace {
  std::vector<Area> areas;
  std::vector<Area> units;  // the IGrUnits in force when each area opened... in call order
  std::vector<Drawn> drawn;
  std::vector<std::string> colours;  // every IGrColour, in order
};

ReportTrace read_trace(const std::vector<GraphicsCall>& calls);

// The calls drawn into one band.
std::vector<Drawn> in_band(const ReportTrace& t, int band);

// The index of the first call named `op` at or after `from`; -1 when none.
int find_call(const std::vector<GraphicsCall>& calls, std::string_view op, int from = 0);

// The texts of one page of a recorded document (pages from 1).
std::vector<const Primitive*> page_texts(const RecordingCanvas& doc, int page);

// A band of the report: PRINTHEADER, PRINTGRAPH, PRINTPARMSUMMARY, ...
using BandPrinter = void (*)(AnalysisState&, Context&, float&);

// Draws one band alone from band top `top`, leaving BTOP where the band
// puts it: what it drew.
std::vector<Drawn> draw_band(Environment& env, BandPrinter print, float top, float& BTOP);

// Runs `draw` on a hardcopy of its own, started and submitted: the recorded
// document, null when none was made.
template <class Draw>
const RecordingCanvas* print_on_paper(Environment& env, Draw draw) {
  env.graphics.GraphicsReset('H');
  env.graphics.IGrHardcopy("");
  draw();
  env.graphics.IGrHardcopy("S");
  return env.printer.document.get();
}

}  // namespace tess::test
