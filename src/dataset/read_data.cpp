#include "dataset/read_data.h"

#include <string_view>

#include "resources/ids.h"
#include "runtime/edit_format.h"
#include "runtime/text.h"
#include "toolkit/dialog_text.h"
#include "toolkit/error_codes.h"

namespace tess {
namespace {

constexpr int kGridRows = MAXDATA;  // every row of the data-set grid is read, labelled or not
// The last I3 gets no value, so the line ends after logTIon: 23 characters.
constexpr EditFormat kEchoFormat = "(I3, 2F10.5, I3)";
constexpr std::string_view kLeftOutPrefix = "***READDATA*** ROW";
constexpr std::string_view kLeftOutTitle = "Data Set";
constexpr std::size_t kRowsNamed = 10;

std::string heading(const GridModel& g, int column) {
  return std::string(text::trim_whitespace(g.column_labels[static_cast<std::size_t>(column - 1)]));
}

// Why one cell keeps its row out, "" when it holds a number.
std::string cell_problem(const GridModel& g, int column, int row) {
  const Cell& c = g.at(column, row);
  switch (c.state) {
    case Cell::State::Number:
      return "";
    case Cell::State::Empty:
      return heading(g, column) + " is empty";
    case Cell::State::Text:
      break;
  }
  return heading(g, column) + " " + dialog_text::why_not_a_number(c.text, g.column(column).kind);
}

}  // namespace

DataSetScan scan_data_set(const Dialog& dialog) {
  const GridModel& g = dialog.grid(id::GRID_DATA);
  DataSetScan scan;
  for (int row = 1; row <= kGridRows && row <= g.rows; ++row) {
    const std::string x = cell_problem(g, id::dataset::LOGCA, row);
    const std::string y = cell_problem(g, id::dataset::LOGTION, row);
    if (x.empty() && y.empty()) {
      // As READDATA reads them: single precision, widened.
      const int n = ++scan.points;
      scan.x(n) = static_cast<double>(static_cast<float>(g.at(id::dataset::LOGCA, row).value));
      scan.y(n) = static_cast<double>(static_cast<float>(g.at(id::dataset::LOGTION, row).value));
      scan.row(n) = row;
      continue;
    }
    // A row with nothing in it is no data, not data left out.
    const bool blank = g.at(id::dataset::LOGCA, row).state == Cell::State::Empty &&
                       g.at(id::dataset::LOGTION, row).state == Cell::State::Empty;
    if (blank) continue;
    scan.left_out.push_back({row, x.empty() ? y : y.empty() ? x : x + "; " + y});
  }
  return scan;
}

std::string left_out_rows_text(const DataSetScan& scan) {
  std::string text;
  const std::size_t n = scan.left_out.size();
  for (std::size_t i = 0; i < n && i < kRowsNamed; ++i)
    text += "Row " + std::to_string(scan.left_out[i].row) + ": " + scan.left_out[i].why + "\n";
  if (n > kRowsNamed) text += "and " + std::to_string(n - kRowsNamed) + " more.\n";
  return text;
}

void READDATA(AnalysisState& s, Context& ctx, DataUse use) {
  Dialog& dialog = ctx.dialog;
  s.NDATA = 0;
  for (int i = 1; i <= kGridRows; ++i) {
    dialog.InfoError(LAST_ERROR);
    float x = 0;
    dialog.WGridGetCellReal(id::GRID_DATA, id::dataset::LOGCA, i, x);
    if (dialog.InfoError(LAST_ERROR) == err::CELL_EMPTY) continue;
    float y = 0;
    dialog.WGridGetCellReal(id::GRID_DATA, id::dataset::LOGTION, i, y);
    if (dialog.InfoError(LAST_ERROR) == err::CELL_EMPTY) continue;
    ++s.NDATA;
    s.XDATA(s.NDATA) = static_cast<double>(x);
    s.YDATA(s.NDATA) = static_cast<double>(y);
    ctx.console.line(edit_line(kEchoFormat, {s.NDATA, s.XDATA(s.NDATA), s.YDATA(s.NDATA)}));
  }

  const DataSetScan scan = scan_data_set(dialog);
  if (scan.left_out.empty()) return;
  for (const DataSetScan::LeftOut& l : scan.left_out)
    ctx.console.line(std::string(kLeftOutPrefix) + edit_line("(I4)", {l.row}) + " LEFT OUT: " + l.why);
  if (ctx.warn) {
    const std::size_t n = scan.left_out.size();
    std::string text = std::to_string(s.NDATA) + (s.NDATA == 1 ? " row was" : " rows were") +
                       " read from the Data Set; " + std::to_string(n) +
                       (n == 1 ? " row was" : " rows were") + " left out:\n\n" + left_out_rows_text(scan);
    if (use == DataUse::Estimation)
      text += "\nThe estimates are fitted to the " + std::to_string(s.NDATA) +
              (s.NDATA == 1 ? " row" : " rows") + " read, without " + (n == 1 ? "the row" : "the rows") +
              " left out. Correct " + (n == 1 ? "it" : "them") + " and estimate again to include " +
              (n == 1 ? "it." : "them.");
    ctx.warn(kLeftOutTitle, text);
  }
}

}  // namespace tess
