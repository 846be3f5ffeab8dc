#pragma once
// Every member of the analysis state, in three lists:
//  - TESS_SIMULATED_MEMBERS: what one simulation of QASimulation writes, and
//    how much of it. The one list behind the record of a simulation's result,
//    the copy from a worker's state into it and from it into the main state,
//    and the tests' comparison of states.
//  - TESS_UNSIMULATED_MEMBERS: what a simulation leaves as the command set it
//    before the run (the data's x values, the form, the inputs, the true
//    values) or never touches; the command's own tallies are here too.
//  - TESS_DERIVED_MEMBERS: the likelihood's cache, which only ever holds
//    10^XDATA(i): never copied, never compared.
// The build checks that the lists together name every member once, so a
// member added to the state cannot be left out of the copy unnoticed.
#include <cstddef>
#include <string_view>
#include <type_traits>

#include "runtime/check.h"
#include "runtime/member_count.h"
#include "state/analysis_state.h"
#include "state/optimisation_history.h"

namespace tess {

// How much of a member one simulation writes.
namespace written {
struct Whole {};         // all of it
struct Points {};        // entries 1..NDATA
struct HistoryRows {};   // rows 0..NHIST
struct HistoryTable {};  // row 0 for every parameter, rows 1..NHIST for parameters 1..NPARM
}  // namespace written

// The fit writes the history, rows 0..NHIST only: the rows above keep what
// earlier simulations wrote, in the main state as on one thread.
#define TESS_SIMULATED_MEMBERS(X) \
  X(YDATA, Points)                \
  X(PT, Whole)                    \
  X(PEST, Whole)                  \
  X(FBEST, Whole)                 \
  X(IERR, Whole)                  \
  X(NITER, Whole)                 \
  X(NHIST, Whole)                 \
  X(HISTITER, HistoryRows)        \
  X(HISTBEST, HistoryRows)        \
  X(HISTWORST, HistoryRows)       \
  X(HIST, HistoryTable)           \
  X(KFIX, Whole)                  \
  X(CLVALUE, Whole)               \
  X(CLLIKETARGET, Whole)          \
  X(LCL, Whole)                   \
  X(UCL, Whole)                   \
  X(LCLLIKE, Whole)               \
  X(UCLLIKE, Whole)               \
  X(LCLOTHER, Whole)              \
  X(UCLOTHER, Whole)              \
  X(LCLFLAG, Whole)               \
  X(UCLFLAG, Whole)               \
  X(MODE, Whole)                  \
  X(NVERT, Whole)                 \
  X(TRACE, Whole)                 \
  X(GRAPHSHOWN, Whole)

#define TESS_UNSIMULATED_MEMBERS(X) \
  X(NDATA)                          \
  X(XDATA)                          \
  X(MODOPT)                         \
  X(NPARM)                          \
  X(GUESS)                          \
  X(DELTA)                          \
  X(PMIN)                           \
  X(PMAX)                           \
  X(AIC)                            \
  X(AICNULL)                        \
  X(MEAN)                           \
  X(STDV)                           \
  X(NLLNULL)                        \
  X(SNAPITER)                       \
  X(SNAPBEST)                       \
  X(SNAPWORST)                      \
  X(SNAPLO)                         \
  X(SNAPHI)                         \
  X(PREDX)                          \
  X(PREDY)                          \
  X(NSIM)                           \
  X(PRINTING)                       \
  X(HDRPREFIX)                      \
  X(SPECIES)                        \
  X(ISPECIES)                       \
  X(TITLE)                          \
  X(fitted)                         \
  X(PARMTRUE)                       \
  X(SIMCOUNT)                       \
  X(SIMAVG)                         \
  X(PSIM)

#define TESS_DERIVED_MEMBERS(X) X(x_pow10)

// What one simulation wrote: the simulated members, typed as in the state.
struct SimulatedMembers {
#define TESS_DECLARE(m, extent) decltype(AnalysisState::m) m;
  TESS_SIMULATED_MEMBERS(TESS_DECLARE)
#undef TESS_DECLARE
};

// f(name, a.m, b.m, written::Extent{}) for every simulated member m; a and b
// are states or SimulatedMembers.
template <class A, class B, class F>
void for_each_simulated_member(A& a, B& b, F&& f) {
#define TESS_VISIT(m, extent) f(#m, a.m, b.m, written::extent{});
  TESS_SIMULATED_MEMBERS(TESS_VISIT)
#undef TESS_VISIT
}

// f(name, a.m, b.m) for every member a simulation does not write.
template <class F>
void for_each_unsimulated_member(const AnalysisState& a, const AnalysisState& b, F&& f) {
#define TESS_VISIT(m) f(#m, a.m, b.m);
  TESS_UNSIMULATED_MEMBERS(TESS_VISIT)
#undef TESS_VISIT
}

// Copies what a simulation wrote, state to record or record to state: for
// bit-identity with a run on one thread only the parts it wrote, with
// from.NHIST rows of history, ndata points and nparm parameters.
template <class From, class To>
void copy_simulated_members(const From& from, To& to, int ndata, int nparm) {
  const int nhist = from.NHIST;
  TESS_CHECK(nhist >= 0 && nhist <= MAXHIST);
  for_each_simulated_member(from, to, [&](const char*, const auto& f, auto& t, auto extent) {
    using E = decltype(extent);
    if constexpr (std::is_same_v<E, written::Whole>) {
      t = f;
    } else if constexpr (std::is_same_v<E, written::Points>) {
      for (int k = 1; k <= ndata; ++k) t(k) = f(k);
    } else if constexpr (std::is_same_v<E, written::HistoryRows>) {
      for (int r = 0; r <= nhist; ++r) t(r) = f(r);
    } else {
      static_assert(std::is_same_v<E, written::HistoryTable>);
      copy_written_table(f, t, nhist, nparm);
    }
  });
}

namespace simulated_members_detail {

#define TESS_COUNT(...) +1
inline constexpr std::size_t kListed = 0 TESS_SIMULATED_MEMBERS(TESS_COUNT)
    TESS_UNSIMULATED_MEMBERS(TESS_COUNT) TESS_DERIVED_MEMBERS(TESS_COUNT);
#undef TESS_COUNT

#define TESS_NAME(m, ...) std::string_view(#m),
inline constexpr std::string_view kNames[] = {
    TESS_SIMULATED_MEMBERS(TESS_NAME) TESS_UNSIMULATED_MEMBERS(TESS_NAME) TESS_DERIVED_MEMBERS(TESS_NAME)};
#undef TESS_NAME

constexpr bool each_listed_once() {
  for (std::size_t i = 0; i < kListed; ++i)
    for (std::size_t j = i + 1; j < kListed; ++j)
      if (kNames[i] == kNames[j]) return false;
  return true;
}

// The history table is the state's base, which counts as one element of the
// state and its own members in the lists.
static_assert(std::is_base_of_v<OptimisationHistory, AnalysisState>);
static_assert(member_count<AnalysisState>() - 1 + member_count<OptimisationHistory>() == kListed,
              "a member of AnalysisState is in none of the lists: does a simulation write it?");
static_assert(each_listed_once(), "a member of AnalysisState is listed twice");

}  // namespace simulated_members_detail
}  // namespace tess
