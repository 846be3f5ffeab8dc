#pragma once
#include <string>
#include <vector>

#include "context/context.h"
#include "state/analysis_state.h"
#include "state/farray.h"
#include "toolkit/dialog.h"

namespace tess {

// The data-set grid into NDATA, XDATA, YDATA, one console line per point.
// A row that holds something but not two numbers is left out; each such row
// gets a console line saying why, and the user is told in the window
// (ctx.warn) how many rows were read and which were left out.
// `use` says, in that warning, what the rows read are for.
enum class DataUse { Graph, Estimation };
void READDATA(AnalysisState& s, Context& ctx, DataUse use = DataUse::Graph);

// What a reading of the data-set grid would take, without reading it.
struct DataSetScan {
  struct LeftOut {
    int row;
    std::string why;  // "logCa \"1,25\" is not a number (a decimal comma; type 1.25)"
  };
  int points = 0;  // rows with a number in both cells
  // The points READDATA would take, 1..points, and the grid row of each.
  FArray<double, 1, MAXDATA> x, y;
  FArray<int, 1, MAXDATA> row;
  std::vector<LeftOut> left_out;
};
DataSetScan scan_data_set(const Dialog& dialog);

// The left-out rows in words for a message box: one line each for the first
// ten, then "and N more".
std::string left_out_rows_text(const DataSetScan& scan);

}  // namespace tess
