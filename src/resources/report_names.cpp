#include "resources/report_names.h"

namespace tess::res {

const ReportNames& report_names() {
  static const ReportNames names{"tessivane-report-", "Tessivane Development report",
                                 "Tessivane Development"};
  return names;
}

}  // namespace tess::res
