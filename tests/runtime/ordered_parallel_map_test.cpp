/*
 * Runs OrderedParallelMap on small pieces of work that record who ran them and where, then
 * compares the records with what the map must keep: results taken in rising order on the calling
 * thread, one storage per worker, a bounded look-ahead, idle calls while waiting, and a stop at
 * the first failure. Work may run on several threads, so the locals it shares are atomic or under
 * a mutex; a lane needs neither, as one worker owns it. Waits for another thread have a deadline,
 * so a fault shows as a failed expectation, not a hang.
 */
#include "runtime/ordered_parallel_map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "runtime/fp_mode.h"

namespace tess {
namespace {

// Long enough that only a fault waits for it.
constexpr auto kFaultDeadline = std::chrono::seconds(20);

// A worker's storage in these tests: who made it, where it ran, what.
struct Lane {
  int worker = -1;
  std::thread::id made_on;
  std::set<std::thread::id> ran_on;
  std::vector<int> pieces;
  // Stays false once a piece has found the mode unset, so one check after the run covers the
  // lane's pieces.
  bool fp_mode = true;
};

struct Piece {
  int i = 0;
  int worker = 0;
  std::thread::id thread;
};

std::vector<int> one_to(int n) {
  std::vector<int> v;
  for (int i = 1; i <= n; ++i) v.push_back(i);
  return v;
}

OrderedParallelMap<Lane> lanes(int workers, int look_ahead = 0) {
  return OrderedParallelMap<Lane>(
      workers,
      [](int w) {
        return Lane{w, std::this_thread::get_id(), {}, {}, true};
      },
      look_ahead);
}

// Writes the lane without a lock, which holds only while one thread at a time uses it. The sleep
// is (i * 37) % 11 steps of 150 microseconds: piece 1 takes 4 steps, 600, and piece 3 one step,
// 150, so 3 can end first.
Piece run_piece(Lane& lane, int i) {
  lane.ran_on.insert(std::this_thread::get_id());
  lane.pieces.push_back(i);
  lane.fp_mode = lane.fp_mode && fp_mode_is_set();
  // Pieces of different lengths, so that they finish out of order.
  std::this_thread::sleep_for(std::chrono::microseconds((i * 37) % 11 * 150));
  return Piece{i, lane.worker, std::this_thread::get_id()};
}

TEST(OrderedParallelMap, HandsResultsBackInOrderOnTheCallingThread) {
  const std::thread::id me = std::this_thread::get_id();
  for (int workers : {1, 2, 3, 8})
    for (int n : {0, 1, 5, 100}) {
      auto map = lanes(workers);
      std::vector<int> taken;
      std::set<std::thread::id> took_on, worked_on;
      map.run(
          n, run_piece,
          [&](int i, Piece& p) {
            EXPECT_EQ(p.i, i);
            taken.push_back(i);
            took_on.insert(std::this_thread::get_id());
            worked_on.insert(p.thread);
          },
          [] {});
      EXPECT_EQ(taken, one_to(n)) << workers << " " << n;
      // With no pieces take isn't called and the sets stay empty, so the checks below would fail.
      if (n == 0) continue;
      EXPECT_EQ(took_on, std::set<std::thread::id>{me});
      // One worker runs inline; more run on threads of their own.
      EXPECT_EQ(worked_on.count(me), workers == 1 ? 1u : 0u) << workers;
      if (workers == 1) {
        EXPECT_EQ(worked_on.size(), 1u);
      }
    }
}

TEST(OrderedParallelMap, EachWorkerKeepsAStorageOfItsOwn) {
  const std::thread::id me = std::this_thread::get_id();
  for (int workers : {1, 4}) {
    constexpr int kPieces = 60;
    auto map = lanes(workers);
    ASSERT_EQ(map.workers(), workers);
    EXPECT_EQ(map.worker_of_last(), -1);
    std::vector<int> ran_by(kPieces + 1, -1);
    map.run(
        kPieces, run_piece, [&](int i, Piece& p) { ran_by[static_cast<std::size_t>(i)] = p.worker; }, [] {});
    std::vector<int> all;
    for (int w = 0; w < workers; ++w) {
      const Lane& lane = map.storage(w);
      // Made by the factory, here, before the run; used by one thread only.
      EXPECT_EQ(lane.worker, w);
      EXPECT_EQ(lane.made_on, me);
      // A worker may get no piece at all, hence at most one thread rather than exactly one.
      EXPECT_LE(lane.ran_on.size(), 1u);
      EXPECT_TRUE(lane.fp_mode);
      // A worker runs its pieces in rising order, each on its own storage.
      EXPECT_TRUE(std::is_sorted(lane.pieces.begin(), lane.pieces.end()));
      for (int i : lane.pieces) EXPECT_EQ(ran_by[static_cast<std::size_t>(i)], w);
      all.insert(all.end(), lane.pieces.begin(), lane.pieces.end());
    }
    std::sort(all.begin(), all.end());
    // Sorted together, the lanes' pieces are 1 to 60, none lost and none run twice.
    EXPECT_EQ(all, one_to(kPieces));
    ASSERT_GE(map.worker_of_last(), 0);
    EXPECT_EQ(map.storage(map.worker_of_last()).pieces.back(), kPieces);
  }
}

TEST(OrderedParallelMap, LooksAheadNoFurtherThanAllowed) {
  struct Case {
    int workers, look_ahead, bound;
  };
  // A look-ahead of 0 leaves the choice to the map, which settles on 16 for two workers.
  const Case cases[] = {{2, 1, 1}, {2, 3, 3}, {4, 2, 2}, {3, 5, 5}, {2, 0, 16}};
  for (const Case& c : cases) {
    constexpr int kPieces = 40;
    auto map = lanes(c.workers, c.look_ahead);
    EXPECT_EQ(map.look_ahead(), c.bound);
    std::mutex m;
    std::condition_variable cv;
    int taken = 0, started = 0, furthest = 0;
    auto work = [&](Lane&, int i) {
      std::unique_lock lock(m);
      ++started;
      // taken is the last piece handed to take, so i - taken is how far ahead this one starts.
      // With a bound of 3 and piece 1 held, taken is 0 and piece 3 gives 3; starting piece 4 then
      // would give 4 and fail the test.
      furthest = std::max(furthest, i - taken);
      cv.notify_all();
      // The first piece waits until as many pieces have started as may.
      if (i == 1) cv.wait_for(lock, kFaultDeadline, [&] { return started >= c.bound; });
      return i;
    };
    auto take = [&](int i, int& r) {
      EXPECT_EQ(r, i);
      std::lock_guard lock(m);
      taken = i;
    };
    map.run(kPieces, work, take, [] {});
    EXPECT_EQ(furthest, c.bound) << c.workers << " " << c.look_ahead;
    EXPECT_EQ(started, kPieces);
  }
}

TEST(OrderedParallelMap, CallsIdleWhileItWaits) {
  for (int workers : {1, 3}) {
    auto map = lanes(workers);
    const std::thread::id me = std::this_thread::get_id();
    std::atomic<int> idle_calls = 0;
    std::atomic<bool> idle_elsewhere = false;
    int idle_before_first = -1;
    auto work = [&](Lane&, int i) {
      // With workers, the first piece lasts until the caller has idled twice.
      if (i == 1 && workers > 1) {
        const auto until = std::chrono::steady_clock::now() + kFaultDeadline;
        while (idle_calls < 2 && std::chrono::steady_clock::now() < until)
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      return i;
    };
    auto take = [&](int i, int&) {
      // Read at the first take, because idle calls made later wouldn't show that the caller idled
      // while piece 1 ran.
      if (i == 1) idle_before_first = idle_calls;
    };
    auto idle = [&] {
      ++idle_calls;
      if (std::this_thread::get_id() != me) idle_elsewhere = true;
    };
    map.run(6, work, take, idle);
    if (workers == 1)
      EXPECT_EQ(idle_calls, 0);  // inline: nothing to wait for
    else
      EXPECT_GE(idle_before_first, 2);
    EXPECT_FALSE(idle_elsewhere);
  }
}

TEST(OrderedParallelMap, AFailingPieceStopsTheRunAfterThePiecesBeforeIt) {
  struct Case {
    int workers;
    std::set<int> failing;
    int first;
  };
  const Case cases[] = {{1, {7}, 7}, {2, {7}, 7}, {4, {7}, 7}, {4, {1}, 1}, {3, {5, 9}, 5}, {1, {5, 9}, 5}};
  for (const Case& c : cases) {
    constexpr int kPieces = 50;
    auto map = lanes(c.workers, 16);
    std::vector<int> taken;
    std::atomic<int> furthest = 0;
    auto work = [&](Lane&, int i) {
      int f = furthest;
      // Raises furthest to i as an atomic maximum: a failed exchange reloads f, and the loop ends
      // once the stored value is i or more.
      while (i > f && !furthest.compare_exchange_weak(f, i)) {
      }
      // The later failure comes first in time.
      if (c.failing.count(i) != 0 && i != *c.failing.rbegin())
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      // With 5 and 9 failing on three workers, 5 has slept 20 ms, so 9 can throw before it; the
      // run must still report piece 5 and take 1 to 4.
      if (c.failing.count(i) != 0) throw std::runtime_error("piece " + std::to_string(i));
      return i;
    };
    try {
      map.run(
          kPieces, work, [&](int i, int&) { taken.push_back(i); }, [] {});
      ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), "piece " + std::to_string(c.first)) << c.workers;
    }
    EXPECT_EQ(taken, one_to(c.first - 1)) << c.workers;
    // Nothing started past what the look-ahead allowed beyond the failure.
    EXPECT_LE(furthest, c.first + map.look_ahead()) << c.workers;
  }
}

TEST(OrderedParallelMap, AFailingTakeStopsTheWorkers) {
  for (int workers : {1, 3}) {
    auto map = lanes(workers, 2);
    std::atomic<int> furthest = 0;
    std::vector<int> taken;
    auto work = [&](Lane&, int i) {
      int f = furthest;
      while (i > f && !furthest.compare_exchange_weak(f, i)) {
      }
      return i;
    };
    auto take = [&](int i, int&) {
      // Recorded before the throw, so piece 3 is in the list expected below.
      taken.push_back(i);
      if (i == 3) throw std::logic_error("take 3");
    };
    EXPECT_THROW(map.run(100, work, take, [] {}), std::logic_error);
    EXPECT_EQ(taken, one_to(3));
    // The look-ahead of 2 counts from the third piece: nothing beyond 5 may have started.
    EXPECT_LE(furthest, 3 + 2);
  }
}

TEST(OrderedParallelMap, WorkerCount) {
  struct Case {
    int requested, n, workers;
  };
  const int cores = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
  // A request of 0 or less means the core count. The result is capped by the number of pieces, so
  // 4 workers for 3 pieces give 3, and it is 1 even when there are no pieces.
  const Case cases[] = {{1, 1000, 1},
                        {4, 1000, 4},
                        {4, 3, 3},
                        {0, 1000, std::min(cores, 1000)},
                        {0, 2, std::min(cores, 2)},
                        {-3, 1000, std::min(cores, 1000)},
                        {8, 0, 1},
                        {0, 1, 1}};
  for (const Case& c : cases)
    EXPECT_EQ(parallel_worker_count(c.requested, c.n), c.workers) << c.requested << " " << c.n;
}

}  // namespace
}  // namespace tess
