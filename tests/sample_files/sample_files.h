#pragma once
// The sample data sets of tests/data/samples and the data files of
// tests/data, read for the tests and the benchmarks (no GoogleTest here).
// Each file is tab-separated text with one header line.
#include <string>
#include <string_view>
#include <vector>

namespace tess::samples {

// The sample of a model form: 'A' for form 1 to 'E' for form 5.
char sample_of(int form);

// A file's text with its header line left out.
std::string without_header(const std::string& path);

// The text of a sample data set ('A'..'E'): the logCa/logTIon block, and the
// Guess, InitSpread, ParmMin, ParmMax block of its parameter inputs.
std::string sample_data(char model);
std::string sample_parameters(char model);

// A file of tests/data by its name, header line left out.
std::string test_data(std::string_view name);

// The points of a sample data set as the grid's single-precision cells hold
// them, widened.
struct Points {
  std::vector<double> x, y;
};
Points sample_points(char model);

// The parameter inputs of a sample, one row per parameter.
struct ParameterRow {
  double guess = 0, spread = 0, min = 0, max = 0;
};
std::vector<ParameterRow> sample_parameter_rows(char model);

}  // namespace tess::samples
