#include "commands/simulation_runner.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "commands/confidence_limits.h"
#include "numerics/complex_optimiser.h"
#include "resources/ids.h"
#include "runtime/fp_mode.h"
#include "support/environment.h"
#include "support/state_equality.h"

namespace tess {
namespace {

// What the stand-in simulations saw of where they ran.
struct Seen {
  std::mutex m;
  std::set<const void*> states, consoles, optimisers;
  std::set<std::thread::id> threads;
  bool fp_mode = true;
  void note(SimulationWork& w) {
    std::lock_guard lock(m);
    states.insert(&w.state);
    consoles.insert(&w.console);
    optimisers.insert(&w.optimiser);
    threads.insert(std::this_thread::get_id());
    fp_mode = fp_mode && fp_mode_is_set();
  }
};

// A stand-in for one simulation: it writes every member a simulation
// writes, with values of its own number and of the inputs it reads, writes
// lines, and takes a time of its own, so that workers finish out of order.
// The histories differ in length, so rows above NHIST keep what earlier
// simulations wrote.
SimulationResult stand_in(SimulationWork& w, int isim, Seen& seen, int slow_sim) {
  seen.note(w);
  AnalysisState& s = w.state;
  SimulationResult r;
  w.begin();
  std::this_thread::sleep_for(std::chrono::milliseconds(isim == slow_sim ? 200 : (isim * 7) % 5));
  w.console.line("begin " + std::to_string(isim));
  for (int k = 1; k <= s.NDATA; ++k) {
    s.YDATA(k) = s.GUESS(1) + isim + 0.001 * k;
    r.z(k) = -isim - 0.01 * k;
  }
  for (int k = 1; k <= 6; ++k) s.PT(k) = isim * 10 + k;
  for (int k = 1; k <= s.NPARM; ++k) s.PEST(k) = isim + 0.5 * k;
  s.FBEST = -isim;
  s.IERR.fill(0);
  s.IERR(0) = isim % 2;
  s.IERR(isim % 4 + 1) = -1;
  s.NITER = 3 * isim;
  s.NHIST = 1 + (isim * 37) % 41;
  s.HISTITER(0) = 0;
  s.HISTBEST(0) = 0;
  s.HISTWORST(0) = 0;
  for (int k = 1; k <= 6; ++k) s.HIST(0, k, 1) = s.HIST(0, k, 2) = 0;
  for (int r = 1; r <= s.NHIST; ++r) {
    s.HISTITER(r) = 1000 * isim + r;
    s.HISTBEST(r) = isim + 0.001 * r;
    s.HISTWORST(r) = isim + 0.002 * r;
    for (int k = 1; k <= s.NPARM; ++k) {
      s.HIST(r, k, 1) = isim - 0.01 * r - k;
      s.HIST(r, k, 2) = isim + 0.01 * r + k;
    }
  }
  s.KFIX = 0;
  s.CLVALUE = 0.25 * isim;
  s.CLLIKETARGET = s.FBEST + double(1.92f);
  for (int K = 1; K <= 4; ++K) {
    s.LCL(K) = isim - 0.125 * K;
    s.UCL(K) = isim + 0.125 * K;
    s.LCLLIKE(K) = isim + 0.3;
    s.UCLLIKE(K) = isim + 0.4;
    for (int m = 1; m <= 3; ++m) {
      s.LCLOTHER(K, m) = isim - m;
      s.UCLOTHER(K, m) = isim + m;
    }
    for (int j = 0; j <= 4; ++j) {
      s.LCLFLAG(K, j) = (isim + K + j) % 3 - 1;
      s.UCLFLAG(K, j) = (isim + 2 * K + j) % 3 - 1;
    }
  }
  s.MODE = 4;
  s.NVERT = 10;
  s.TRACE = false;
  s.GRAPHSHOWN = true;
  w.optimiser.ITER = isim;
  w.console.line("end " + std::to_string(isim));
  w.finish(r);
  return r;
}

// One run of the stand-in on a fresh environment, and what it showed.
struct StandInRun {
  explicit StandInRun(int workers, int nsim, int slow_sim = 0) {
    env.start_form(2);
    AnalysisState& s = env.state;
    s.NDATA = 7;
    for (int k = 1; k <= 7; ++k) s.XDATA(k) = -1.5 + 0.1 * k;
    s.GUESS(1) = 0.75;
    // Rows a short history leaves alone keep what was there before the run.
    for (int r = 0; r <= MAXHIST; ++r) s.HISTBEST(r) = -r;
    main_thread = std::this_thread::get_id();
    env.dialog.set_observer([this](const DialogChange& c) {
      changes.push_back(c);
      observed_off_main = observed_off_main || std::this_thread::get_id() != main_thread;
    });
    env.ctx.keep_alive = [this] {
      ++keep_alive_calls;
      if (done_order.empty()) ++waits_before_first;
      kept_alive_off_main = kept_alive_off_main || std::this_thread::get_id() != main_thread;
    };
    auto step = [this, slow_sim](SimulationWork& w, int isim) { return stand_in(w, isim, seen, slow_sim); };
    auto done = [this](int isim, const SimulationResult& r) {
      // The limits into the grid, as the command does.
      write_limits_to_grid(env.state, env.dialog);
      done_order.push_back(isim);
      z_seen.insert(z_seen.end(), r.z.at(1), r.z.at(1) + env.state.NDATA);
      // The main state already holds this simulation's results.
      pest_at_done.push_back(env.state.PEST(1));
    };
    run_simulations(s, env.ctx, nsim, workers, step, done);
  }
  test::Environment env;
  Seen seen;
  std::thread::id main_thread;
  std::vector<DialogChange> changes;
  bool observed_off_main = false;
  bool kept_alive_off_main = false;
  int keep_alive_calls = 0;
  int waits_before_first = 0;
  std::vector<int> done_order;
  std::vector<double> z_seen;
  std::vector<double> pest_at_done;
};

std::vector<int> one_to(int n) {
  std::vector<int> v;
  for (int i = 1; i <= n; ++i) v.push_back(i);
  return v;
}

TEST(SimulationRunner, OneWorkerRunsInlineOnCopiesOfItsOwn) {
  StandInRun r(1, 5);
  // One copy of the state and the optimiser, kept from one simulation to
  // the next, on this thread.
  EXPECT_EQ(r.seen.states.size(), 1u);
  EXPECT_EQ(r.seen.states.count(&r.env.state), 0u);
  EXPECT_EQ(r.seen.optimisers.size(), 1u);
  EXPECT_EQ(r.seen.optimisers.count(&r.env.optimiser), 0u);
  EXPECT_EQ(r.seen.threads, (std::set<std::thread::id>{r.main_thread}));
  EXPECT_EQ(r.done_order, one_to(5));
  EXPECT_EQ(r.keep_alive_calls, 5);  // once after each simulation, no waits
  EXPECT_EQ(r.env.optimiser.ITER, 5);
}

// Enough simulations that the slots are reused several times over.
TEST(SimulationRunner, WorkersGiveWhatOneWorkerGives) {
  constexpr int kNsim = 60;
  StandInRun one(1, kNsim);
  for (int workers : {2, 3, 7}) {
    StandInRun many(workers, kNsim);
    EXPECT_TRUE(test::same_state(one.env.state, many.env.state)) << workers;
    EXPECT_EQ(one.env.console.lines, many.env.console.lines) << workers;
    EXPECT_TRUE(test::same_grid(one.env.dialog.grid(id::GRID_PARMS), many.env.dialog.grid(id::GRID_PARMS)));
    EXPECT_EQ(one.env.dialog.last_error(), many.env.dialog.last_error());
    EXPECT_EQ(one.changes, many.changes) << workers;
    EXPECT_EQ(many.done_order, one_to(kNsim));
    EXPECT_EQ(one.z_seen, many.z_seen);
    EXPECT_EQ(one.pest_at_done, many.pest_at_done);
    EXPECT_GE(many.keep_alive_calls, kNsim);
    EXPECT_EQ(many.env.optimiser.ITER, kNsim);
    // Rows above the last history's NHIST hold an earlier simulation's rows.
    EXPECT_GT(many.env.state.HISTITER(many.env.state.NHIST + 1), 1000);
  }
  for (int i = 1; i <= kNsim; ++i) EXPECT_EQ(one.pest_at_done[static_cast<std::size_t>(i - 1)], i + 0.5);
}

TEST(SimulationRunner, WorkersHaveCopiesOfTheirOwn) {
  StandInRun r(4, 30);
  const std::size_t n = r.seen.threads.size();
  EXPECT_GE(n, 1u);
  EXPECT_LE(n, 4u);
  EXPECT_EQ(r.seen.threads.count(r.main_thread), 0u);
  // One copy of each per worker thread, none of them the main one.
  for (const auto* copies : {&r.seen.states, &r.seen.consoles, &r.seen.optimisers}) {
    EXPECT_EQ(copies->size(), n);
    for (const void* main : {static_cast<const void*>(&r.env.state), static_cast<const void*>(&r.env.console),
                             static_cast<const void*>(&r.env.optimiser)})
      EXPECT_EQ(copies->count(main), 0u);
  }
  EXPECT_TRUE(r.seen.fp_mode);
  // The workers have no dialog: the window hears of the results when they
  // are applied, on this thread.
  EXPECT_FALSE(r.observed_off_main);
  EXPECT_FALSE(r.kept_alive_off_main);
}

TEST(SimulationRunner, KeepsTheWindowAliveWhileItWaits) {
  // The first simulation takes a while: the waiting thread lets the window
  // repaint before it can merge anything.
  StandInRun r(3, 6, 1);
  EXPECT_GE(r.waits_before_first, 1);
  EXPECT_FALSE(r.kept_alive_off_main);
  EXPECT_EQ(r.done_order, one_to(6));
}

TEST(SimulationRunner, AFailingSimulationStopsTheRun) {
  for (int workers : {1, 3}) {
    test::Environment env;
    env.state.NDATA = 2;
    std::vector<int> done;
    auto step = [](SimulationWork&, int isim) {
      if (isim == 5) throw std::runtime_error("simulation 5");
      return SimulationResult{};
    };
    auto record = [&done](int isim, const SimulationResult&) { done.push_back(isim); };
    EXPECT_THROW(run_simulations(env.state, env.ctx, 40, workers, step, record), std::runtime_error)
        << workers;
    EXPECT_EQ(done, one_to(4)) << workers;
  }
}

}  // namespace
}  // namespace tess
