#pragma once
// What the program tells the Qt toolkit of itself, as main() hands it, for
// the tests that make a toolkit.
#include "toolkit/qt/qt_toolkit.h"

namespace tess::qt::test {

const ProgramSettings& program_settings();

}  // namespace tess::qt::test
