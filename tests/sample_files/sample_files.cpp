/*
 * Reads tab-separated files into text past their header, and parses that text into points or
 * parameter rows.
 */
#include "sample_files/sample_files.h"

#include <fstream>
#include <sstream>

namespace tess::samples {

char sample_of(int form) { return static_cast<char>('A' + form - 1); }

// A file that cannot be opened gives an empty string rather than an error, and so does one with a
// header alone.
std::string without_header(const std::string& path) {
  std::ifstream in(path);
  std::string header;
  std::getline(in, header);
  std::ostringstream rest;
  rest << in.rdbuf();
  return rest.str();
}

std::string sample_data(char model) {
  return without_header(std::string(TESS_SAMPLES) + "/model" + model + "-data.tsv");
}

std::string sample_parameters(char model) {
  return without_header(std::string(TESS_SAMPLES) + "/model" + model + "-parameters.tsv");
}

std::string test_data(std::string_view name) {
  return without_header(std::string(TESS_TEST_DATA) + "/" + std::string(name));
}

Points sample_points(char model) {
  Points p;
  std::istringstream in(sample_data(model));
  float x = 0, y = 0;
  // Reading as float rounds to single precision before the widening; the loop ends at the first
  // pair that does not parse.
  while (in >> x >> y) {
    p.x.push_back(static_cast<double>(x));
    p.y.push_back(static_cast<double>(y));
  }
  return p;
}

std::vector<ParameterRow> sample_parameter_rows(char model) {
  std::vector<ParameterRow> rows;
  std::istringstream in(sample_parameters(model));
  ParameterRow r;
  while (in >> r.guess >> r.spread >> r.min >> r.max) rows.push_back(r);
  return rows;
}

}  // namespace tess::samples
