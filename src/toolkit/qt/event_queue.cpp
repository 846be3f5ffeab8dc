#include "toolkit/qt/event_queue.h"

#include <algorithm>

namespace tess::qt {

void EventQueue::enable(int type, bool on) {
  if (on) {
    off_.erase(type);
  } else {
    off_.insert(type);
  }
}

bool EventQueue::post(int type, Message message) {
  if (!enabled(type)) return false;
  queue_.emplace_back(type, message);
  return true;
}

bool EventQueue::contains(int type) const {
  return std::any_of(queue_.begin(), queue_.end(), [type](const auto& m) { return m.first == type; });
}

std::pair<int, Message> EventQueue::pop() {
  std::pair<int, Message> front = queue_.front();
  queue_.pop_front();
  return front;
}

}  // namespace tess::qt
