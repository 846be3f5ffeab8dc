/*
 * Turns the optimiser's and the likelihood's trace calls into console lines: each method puts its
 * arguments into a list of edit values, formats them with its own fixed format and writes one
 * line, keeping nothing between calls.
 */
#include "commands/console_trace.h"

#include <cstddef>
#include <string_view>

#include "runtime/edit_format.h"

namespace tess {
namespace {

// A line ends after its last value, so formats with room for six or seven
// coordinates serve every N.
constexpr EditFormat kStartFormat = "(I5, 5F10.5)";
constexpr EditFormat kVertexFormat = "(I8, F12.6, 6F10.6)";
constexpr EditFormat kIterationFormat = "(2I5, F15.8, 7F12.8)";
constexpr EditFormat kFixedParameterFormat = "('FUNC', I4, F12.6, 5F10.6)";

// Vertex and iteration lines show at most this many coordinates; the iteration format has room for
// seven, but its buffer holds six.
constexpr std::size_t kMaxCoordinates = 6;

}  // namespace

void ConsoleTrace::start(int i, double x0, double delta, double xmin, double xmax) {
  console_.line(edit_line(kStartFormat, {i, x0, delta, xmin, xmax}));
}

void ConsoleTrace::vertex(int j, double value, std::span<const double> x) {
  // Only the first 2 + n entries are passed on, so the unused zeros are not printed: three
  // coordinates give a line of five values.
  EditValue v[2 + kMaxCoordinates] = {j, value, 0, 0, 0, 0, 0, 0};
  const std::size_t n = x.size() < kMaxCoordinates ? x.size() : kMaxCoordinates;
  for (std::size_t i = 0; i < n; ++i) v[2 + i] = x[i];
  console_.line(edit_line(kVertexFormat, std::span<const EditValue>(v, 2 + n)));
}

void ConsoleTrace::iteration(int iter, int best, double value, std::span<const double> x) {
  EditValue v[3 + kMaxCoordinates] = {iter, best, value, 0, 0, 0, 0, 0, 0};
  const std::size_t n = x.size() < kMaxCoordinates ? x.size() : kMaxCoordinates;
  for (std::size_t i = 0; i < n; ++i) v[3 + i] = x[i];
  console_.line(edit_line(kIterationFormat, std::span<const EditValue>(v, 3 + n)));
}

void ConsoleTrace::fixed_parameter(int ndata, double value, std::span<const double, 4> pt,
                                   double last_prediction) {
  console_.line(
      edit_line(kFixedParameterFormat, {ndata, value, pt[0], pt[1], pt[2], pt[3], last_prediction}));
}

}  // namespace tess
