#include "state/model_table.h"

#include <array>

#include "runtime/check.h"
#include "state/sizes.h"

namespace tess {
namespace {

constexpr std::array<std::string_view, NMODELS> kNames = {"ModelA", "ModelB", "ModelC", "ModelD", "ModelF"};
constexpr std::array<int, NMODELS> kCounts = {3, 4, 4, 4, 4};
constexpr std::string_view kBlank8 = "        ";
constexpr std::array<std::array<std::string_view, 6>, NMODELS> kParms = {{
    {"logLCInt", "logSlope", "StdDev  ", kBlank8, kBlank8, kBlank8},
    {"logLCMax", "logSlope", "logCaBrk", "StdDev  ", kBlank8, kBlank8},
    {"logLCMax", "logCaMin", "logSharp", "StdDev  ", kBlank8, kBlank8},
    {"logLCMax", "logSlope", "logCaBrk", "StdDev  ", kBlank8, kBlank8},
    {"logLCMax", "logSlope", "logLCInt", "StdDev  ", kBlank8, kBlank8},
}};

}  // namespace

std::string_view MODELNAMES(int m) {
  TESS_CHECK(m >= 1 && m <= NMODELS);
  return kNames[static_cast<std::size_t>(m - 1)];
}

int NPARMS(int m) {
  TESS_CHECK(m >= 1 && m <= NMODELS);
  return kCounts[static_cast<std::size_t>(m - 1)];
}

std::string_view PNAMES(int i, int m) {
  TESS_CHECK(i >= 1 && i <= MAXCOORD && m >= 1 && m <= NMODELS);
  return kParms[static_cast<std::size_t>(m - 1)][static_cast<std::size_t>(i - 1)];
}

}  // namespace tess
