#include "commands/simulation_runner.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "commands/confidence_limits.h"
#include "numerics/complex_optimiser.h"
#include "runtime/check.h"
#include "runtime/console.h"
#include "runtime/fp_mode.h"
#include "runtime/uniform.h"
#include "toolkit/dialog.h"
#include "toolkit/graphics.h"

namespace tess {
namespace {

constexpr auto kRepaintEvery = std::chrono::milliseconds(50);
// Finished simulations a worker may run ahead of the merge, per worker: room
// enough that one slow simulation seldom holds the others up.
constexpr int kSlotsPerWorker = 8;

// Everything one simulation writes into the analysis state (QASIM's own
// accumulators aside, which the merge computes). Copied out of a worker's
// state after its simulation and into the main state at the merge, so the
// main state holds, simulation after simulation, what a run on one thread
// leaves, down to the history rows above NHIST that earlier searches wrote.
struct SimulationRecord {
  FArray<double, 1, MAXDATA> YDATA;
  FArray<double, 1, 6> PT;
  FArray<double, 1, 6> PEST;
  double FBEST = 0;
  FArray<int, 0, 7> IERR;
  int NITER = 0;
  int NHIST = 0;
  FArray<int, 0, MAXHISTROWS> HISTITER;
  FArray<double, 0, MAXHISTROWS> HISTBEST;
  FArray<double, 0, MAXHISTROWS> HISTWORST;
  FArray3<double, 0, MAXHISTROWS, 1, 6, 1, 2> HIST;
  int KFIX = 0;
  double CLVALUE = 0;
  double CLLIKETARGET = 0;
  FArray<double, 1, 4> LCL;
  FArray<double, 1, 4> UCL;
  FArray<double, 1, 4> LCLLIKE;
  FArray<double, 1, 4> UCLLIKE;
  FArray2<double, 1, 4, 1, 3> LCLOTHER;
  FArray2<double, 1, 4, 1, 3> UCLOTHER;
  FArray2<int, 1, 4, 0, 4> LCLFLAG;
  FArray2<int, 1, 4, 0, 4> UCLFLAG;
  int MODE = 0;
  int NVERT = 0;
  bool TRACE = false;
  bool GRAPHSHOWN = false;
};

// The one list of those members, for both directions. The search clears
// history row 0 for every parameter and writes rows 1..NHIST for parameters
// 1..NPARM; the likelihood's x_pow10 cache is left out, as it only ever
// holds 10^XDATA(i).
template <class From, class To>
void transfer(const From& f, To& t, int ndata, int nparm) {
  for (int k = 1; k <= ndata; ++k) t.YDATA(k) = f.YDATA(k);
  t.PT = f.PT;
  t.PEST = f.PEST;
  t.FBEST = f.FBEST;
  t.IERR = f.IERR;
  t.NITER = f.NITER;
  TESS_CHECK(f.NHIST >= 0 && f.NHIST <= MAXHISTROWS);
  t.NHIST = f.NHIST;
  for (int r = 0; r <= f.NHIST; ++r) {
    t.HISTITER(r) = f.HISTITER(r);
    t.HISTBEST(r) = f.HISTBEST(r);
    t.HISTWORST(r) = f.HISTWORST(r);
  }
  for (int c = 1; c <= 2; ++c) {
    for (int k = 1; k <= 6; ++k) t.HIST(0, k, c) = f.HIST(0, k, c);
    for (int k = 1; k <= nparm; ++k)
      for (int r = 1; r <= f.NHIST; ++r) t.HIST(r, k, c) = f.HIST(r, k, c);
  }
  t.KFIX = f.KFIX;
  t.CLVALUE = f.CLVALUE;
  t.CLLIKETARGET = f.CLLIKETARGET;
  t.LCL = f.LCL;
  t.UCL = f.UCL;
  t.LCLLIKE = f.LCLLIKE;
  t.UCLLIKE = f.UCLLIKE;
  t.LCLOTHER = f.LCLOTHER;
  t.UCLOTHER = f.UCLOTHER;
  t.LCLFLAG = f.LCLFLAG;
  t.UCLFLAG = f.UCLFLAG;
  t.MODE = f.MODE;
  t.NVERT = f.NVERT;
  t.TRACE = f.TRACE;
  t.GRAPHSHOWN = f.GRAPHSHOWN;
}

// A worker's own copy of what a simulation touches. Its generator draws
// nothing: the run's draws are made before the workers start.
struct Worker {
  Worker(const AnalysisState& s, const Context& main)
      : state(s), optimiser(main.optimiser), dialog(main.dialog), ctx{console,  uniform,   main.clock, dialog,
                                                                      graphics, optimiser, {},         1} {
    // The copy is no window's: its changes are shown at the merge.
    dialog.set_observer({});
  }
  AnalysisState state;
  CaptureConsole console;
  UniformGenerator uniform;
  OptimiserWork optimiser;
  Dialog dialog;
  Graphics graphics;
  Context ctx;
};

// One finished simulation waiting for its merge.
struct Slot {
  int finished = 0;  // the simulation it holds, once finished
  int worker = 0;
  SimulationRecord record;
  FArray<double, 1, MAXDATA> z;
  std::vector<std::string> lines;
};

class ParallelRun {
 public:
  ParallelRun(AnalysisState& s, Context& ctx, int nsim, int workers, SimulationStep step, SimulationDone done)
      : s_(s), ctx_(ctx), nsim_(nsim), nworkers_(workers), step_(step), done_(done) {}

  void run();

 private:
  Slot& slot_of(int isim) { return *slots_[static_cast<std::size_t>((isim - 1) % nslots_)]; }
  void work(int index);
  void stop();
  void keep_alive() {
    if (ctx_.keep_alive) ctx_.keep_alive();
  }

  AnalysisState& s_;
  Context& ctx_;
  const int nsim_;
  const int nworkers_;
  SimulationStep step_;
  SimulationDone done_;
  const int ndata_ = s_.NDATA;
  const int nparm_ = s_.NPARM;
  int nslots_ = 0;
  std::vector<std::unique_ptr<Worker>> workers_;
  std::vector<std::unique_ptr<Slot>> slots_;

  // Guarded by m_.
  std::mutex m_;
  std::condition_variable finished_;  // a slot holds a finished simulation
  std::condition_variable freed_;     // a slot has been merged
  int handed_out_ = 0;
  int merged_ = 0;
  bool stopping_ = false;
  // The first simulation that failed, and why: the simulations before it
  // still run and are merged, as on one thread, and none after it.
  int failed_ = std::numeric_limits<int>::max();
  std::exception_ptr error_;
};

void ParallelRun::work(int index) {
  set_fp_mode();
  Worker& w = *workers_[static_cast<std::size_t>(index)];
  for (;;) {
    int isim = 0;
    {
      std::unique_lock lock(m_);
      if (stopping_ || handed_out_ == nsim_ || handed_out_ + 1 >= failed_) return;
      // Handed out in order, so the lowest unmerged simulation is always
      // running and a wait for a slot always ends.
      isim = ++handed_out_;
      freed_.wait(lock, [&] { return stopping_ || isim >= failed_ || merged_ >= isim - nslots_; });
      if (stopping_ || isim >= failed_) return;
    }
    Slot& slot = slot_of(isim);
    try {
      // The slot's line vector keeps its room from one simulation to the next.
      w.console.lines.swap(slot.lines);
      w.console.lines.clear();
      step_(w.state, w.ctx, isim, slot.z.at(1));
      transfer(w.state, slot.record, ndata_, nparm_);
      w.console.lines.swap(slot.lines);
    } catch (...) {
      {
        std::lock_guard lock(m_);
        if (isim < failed_) {
          failed_ = isim;
          error_ = std::current_exception();
        }
      }
      finished_.notify_all();
      freed_.notify_all();
      return;
    }
    {
      std::lock_guard lock(m_);
      slot.finished = isim;
      slot.worker = index;
    }
    finished_.notify_all();
  }
}

void ParallelRun::stop() {
  {
    std::lock_guard lock(m_);
    stopping_ = true;
  }
  freed_.notify_all();
}

void ParallelRun::run() {
  nslots_ = kSlotsPerWorker * nworkers_;
  for (int i = 0; i < nworkers_; ++i) workers_.push_back(std::make_unique<Worker>(s_, ctx_));
  for (int i = 0; i < nslots_; ++i) slots_.push_back(std::make_unique<Slot>());

  std::vector<std::thread> threads;
  // However the merge ends, no worker outlives the run.
  struct Joiner {
    ParallelRun& run;
    std::vector<std::thread>& threads;
    ~Joiner() {
      run.stop();
      for (std::thread& t : threads)
        if (t.joinable()) t.join();
    }
  } joiner{*this, threads};
  for (int i = 0; i < nworkers_; ++i) threads.emplace_back([this, i] { work(i); });

  for (int isim = 1; isim <= nsim_; ++isim) {
    Slot& slot = slot_of(isim);
    {
      std::unique_lock lock(m_);
      auto ready = [&] { return slot.finished == isim || isim >= failed_; };
      while (!finished_.wait_for(lock, kRepaintEvery, ready)) {
        lock.unlock();
        keep_alive();
        lock.lock();
      }
      if (isim >= failed_) break;
    }
    // The slot is the merge's until merged_ passes it.
    transfer(slot.record, s_, ndata_, nparm_);
    for (const std::string& line : slot.lines) ctx_.console.line(line);
    write_limits_to_grid(s_, ctx_.dialog);
    done_(isim, slot.z.at(1));
    {
      std::lock_guard lock(m_);
      merged_ = isim;
    }
    freed_.notify_all();
    keep_alive();
  }

  stop();
  for (std::thread& t : threads) t.join();
  if (error_) std::rethrow_exception(error_);
  if (nsim_ >= 1) ctx_.optimiser = workers_[static_cast<std::size_t>(slot_of(nsim_).worker)]->optimiser;
}

}  // namespace

int simulation_worker_count(int requested, int nsim) {
  int n = requested;
  if (n <= 0) n = static_cast<int>(std::thread::hardware_concurrency());
  return std::max(1, std::min(n, nsim));
}

void run_simulations(AnalysisState& s, Context& ctx, int nsim, int workers, SimulationStep step,
                     SimulationDone done) {
  if (workers > 1) {
    ParallelRun(s, ctx, nsim, workers, step, done).run();
    return;
  }
  FArray<double, 1, MAXDATA> z;
  for (int isim = 1; isim <= nsim; ++isim) {
    step(s, ctx, isim, z.at(1));
    done(isim, z.at(1));
    if (ctx.keep_alive) ctx.keep_alive();
  }
}

}  // namespace tess
