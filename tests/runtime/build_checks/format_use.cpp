// Compiled by the EditFormatBuild tests, never linked: TESS_FORMAT is the
// format, TESS_USE picks how the program writes it. A malformed format must
// stop the compiler in each of these.
#include <string>
#include <string_view>

#include "runtime/edit_format.h"

namespace {

#if TESS_USE == 1
// A format constant of text, handed to a line.
constexpr std::string_view kWritten = TESS_FORMAT;
std::string written() { return tess::edit_line(kWritten, {1}); }
#elif TESS_USE == 2
// A format constant declared as one.
constexpr tess::EditFormat kWritten = TESS_FORMAT;
std::string written() { return tess::edit_line(kWritten, {1}); }
#else
// A format written at the call.
std::string written() { return tess::edit_field(TESS_FORMAT, 1.0, nullptr); }
#endif

}  // namespace

std::string use_of_the_format() { return written(); }
