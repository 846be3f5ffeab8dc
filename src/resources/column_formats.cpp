// The number formats of the row templates' columns are checked while the
// program is built: a malformed one stops the build here.
#include <cstddef>

#include "resources/dialog_resources.h"
#include "runtime/edit_format_syntax.h"

namespace tess::res {
namespace {

template <std::size_t N>
constexpr bool formats_ok(const Column (&columns)[N]) {
  for (const Column& c : columns)
    if (!edit_format_ok(c.format)) return false;
  return true;
}

static_assert(formats_ok(kPredlineColumns));
static_assert(formats_ok(kHistoryColumns));
static_assert(formats_ok(kDatasetColumns));
static_assert(formats_ok(kParmsColumns));

}  // namespace
}  // namespace tess::res
