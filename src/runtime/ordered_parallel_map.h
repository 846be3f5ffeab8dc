#pragma once
// Numbered pieces of work 1..n run side by side on worker threads, their
// results handed back strictly in order on the calling thread. It knows
// nothing of what the pieces are: each worker has a storage of the caller's
// type, made by the caller's factory, which it keeps from one piece to the
// next; a piece reads its storage and what the caller gave it, and returns
// its result.
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include "runtime/fp_mode.h"

namespace tess {

// Threads for n pieces: `requested`, or one per core for 0 or less; never
// more than the pieces, at least 1.
int parallel_worker_count(int requested, int n);

template <class Storage>
class OrderedParallelMap {
 public:
  // How often the calling thread calls idle() while it waits for a piece.
  static constexpr auto kIdleEvery = std::chrono::milliseconds(50);
  // Pieces that may run or wait to be handed back beyond the next one, per
  // worker, unless the caller says: room enough that one slow piece seldom
  // holds the others up.
  static constexpr int kLookAheadPerWorker = 8;

  // make(w) makes the storage of worker w = 0..workers-1; all are made here,
  // on the calling thread, before any piece runs. look_ahead 0 takes
  // kLookAheadPerWorker per worker.
  template <class Make>
  OrderedParallelMap(int workers, Make&& make, int look_ahead = 0)
      : look_ahead_(look_ahead > 0 ? look_ahead : kLookAheadPerWorker * std::max(1, workers)) {
    const int n = std::max(1, workers);
    for (int w = 0; w < n; ++w) storages_.emplace_back(new Storage(make(w)));
  }

  int workers() const { return static_cast<int>(storages_.size()); }
  int look_ahead() const { return look_ahead_; }
  // A worker's storage; not to be touched while run() runs.
  Storage& storage(int w) { return *storages_[static_cast<std::size_t>(w)]; }
  // The worker that ran the last piece handed back; -1 before any.
  int worker_of_last() const { return worker_of_last_; }

  // Pieces 1..n: work(storage, i) returns piece i's result on a worker thread,
  // or inline on the calling thread when there is one worker (no thread
  // starts then). take(i, result) runs on the calling thread for i = 1..n in
  // order, and while that thread waits for the next piece it calls idle()
  // every kIdleEvery. Piece i starts only once piece i - look_ahead has been
  // handed back. Worker threads set the floating-point mode first.
  //
  // An exception from a piece stops the run: the pieces before it still run
  // and are handed back, none after it is, and the exception is then rethrown
  // here. An exception from take or idle stops the workers and passes on.
  template <class Work, class Take, class Idle>
  void run(int n, Work&& work, Take&& take, Idle&& idle);

 private:
  template <class Result, class Work, class Take, class Idle>
  class Run;

  int look_ahead_;
  std::vector<std::unique_ptr<Storage>> storages_;
  int worker_of_last_ = -1;
};

template <class Storage>
template <class Result, class Work, class Take, class Idle>
class OrderedParallelMap<Storage>::Run {
 public:
  Run(OrderedParallelMap& map, int n, Work& work, Take& take, Idle& idle)
      : map_(map),
        n_(n),
        work_(work),
        take_(take),
        idle_(idle),
        slots_(static_cast<std::size_t>(map.look_ahead_)) {}

  void go() {
    std::vector<std::thread> threads;
    // However the run ends, no worker outlives it.
    struct Joiner {
      Run& run;
      std::vector<std::thread>& threads;
      ~Joiner() {
        run.stop();
        for (std::thread& t : threads)
          if (t.joinable()) t.join();
      }
    } joiner{*this, threads};
    for (int w = 0; w < map_.workers(); ++w) threads.emplace_back([this, w] { work_loop(w); });

    for (int i = 1; i <= n_; ++i) {
      Slot& slot = slot_of(i);
      {
        std::unique_lock lock(m_);
        auto ready = [&] { return slot.finished == i || i >= failed_; };
        while (!finished_.wait_for(lock, kIdleEvery, ready)) {
          lock.unlock();
          idle_();
          lock.lock();
        }
        if (i >= failed_) break;
      }
      // The slot is the calling thread's until taken_ passes it.
      take_(i, *slot.result);
      slot.result.reset();
      map_.worker_of_last_ = slot.worker;
      {
        std::lock_guard lock(m_);
        taken_ = i;
      }
      freed_.notify_all();
    }

    stop();
    for (std::thread& t : threads) t.join();
    if (error_) std::rethrow_exception(error_);
  }

 private:
  struct Slot {
    int finished = 0;  // the piece it holds, once finished
    int worker = -1;
    std::optional<Result> result;
  };

  Slot& slot_of(int i) { return slots_[static_cast<std::size_t>((i - 1) % map_.look_ahead_)]; }

  void stop() {
    {
      std::lock_guard lock(m_);
      stopping_ = true;
    }
    freed_.notify_all();
  }

  void work_loop(int w) {
    set_fp_mode();
    Storage& storage = map_.storage(w);
    for (;;) {
      int i = 0;
      {
        std::unique_lock lock(m_);
        if (stopping_ || handed_out_ == n_ || handed_out_ + 1 >= failed_) return;
        // Handed out in order, so the lowest piece not yet taken is always
        // running and a wait for its slot always ends.
        i = ++handed_out_;
        freed_.wait(lock, [&] { return stopping_ || i >= failed_ || taken_ >= i - map_.look_ahead_; });
        if (stopping_ || i >= failed_) return;
      }
      Slot& slot = slot_of(i);
      try {
        slot.result.emplace(work_(storage, i));
      } catch (...) {
        {
          std::lock_guard lock(m_);
          if (i < failed_) {
            failed_ = i;
            error_ = std::current_exception();
          }
        }
        finished_.notify_all();
        freed_.notify_all();
        return;
      }
      {
        std::lock_guard lock(m_);
        slot.finished = i;
        slot.worker = w;
      }
      finished_.notify_all();
    }
  }

  OrderedParallelMap& map_;
  const int n_;
  Work& work_;
  Take& take_;
  Idle& idle_;
  std::vector<Slot> slots_;

  // Guarded by m_.
  std::mutex m_;
  std::condition_variable finished_;  // a slot holds a finished piece
  std::condition_variable freed_;     // a slot has been taken
  int handed_out_ = 0;
  int taken_ = 0;
  bool stopping_ = false;
  // The first piece that failed, and why: the pieces before it still run
  // and are handed back, as on one thread, and none after it.
  int failed_ = std::numeric_limits<int>::max();
  std::exception_ptr error_;
};

template <class Storage>
template <class Work, class Take, class Idle>
void OrderedParallelMap<Storage>::run(int n, Work&& work, Take&& take, Idle&& idle) {
  using Result = std::invoke_result_t<Work&, Storage&, int>;
  static_assert(!std::is_void_v<Result>, "a piece returns its result");
  if (workers() == 1) {
    for (int i = 1; i <= n; ++i) {
      Result result = work(storage(0), i);
      take(i, result);
      worker_of_last_ = 0;
    }
    return;
  }
  Run<Result, Work, Take, Idle>(*this, n, work, take, idle).go();
}

}  // namespace tess
