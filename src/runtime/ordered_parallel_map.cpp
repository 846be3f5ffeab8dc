#include "runtime/ordered_parallel_map.h"

namespace tess {

int parallel_worker_count(int requested, int n) {
  int w = requested;
  if (w <= 0) w = static_cast<int>(std::thread::hardware_concurrency());
  return std::max(1, std::min(w, n));
}

}  // namespace tess
