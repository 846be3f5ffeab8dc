#pragma once
// What the printed report is called: its file, its document and the program
// that made it.
#include "toolkit/resource.h"

namespace tess::res {

const ReportNames& report_names();

}  // namespace tess::res
