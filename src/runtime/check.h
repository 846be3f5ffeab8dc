#pragma once
// Invariant checks (an index inside a table's bounds, a format with a
// descriptor for every value). They are compiled in when TESS_CHECKS is 1,
// as in the sanitizer build the tests run; the release build leaves them out
// because the likelihood and the optimiser index their tables in hot loops.
// Unlike assert, they do not depend on NDEBUG, which every optimised
// configuration defines. A failed check names the condition and where it
// stands, then aborts.
#include <cstdio>
#include <cstdlib>

namespace tess {

#if defined(TESS_CHECKS) && TESS_CHECKS
inline constexpr bool kChecksOn = true;
#else
inline constexpr bool kChecksOn = false;
#endif

[[noreturn]] inline void check_failed(const char* condition, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, condition);
  std::fflush(stderr);
  std::abort();
}

}  // namespace tess

#if defined(TESS_CHECKS) && TESS_CHECKS
#define TESS_CHECK(cond) ((cond) ? static_cast<void>(0) : ::tess::check_failed(#cond, __FILE__, __LINE__))
#else
// Not evaluated, but still compiled, so a check cannot rot unseen.
#define TESS_CHECK(cond) static_cast<void>(sizeof(!(cond)))
#endif
