#pragma once
// The window's message queue: what the Qt handlers saw, waiting for the
// program's event wait. A message of a type that is switched off is dropped
// when it arrives; field-changed messages (10) are off until switched on.
#include <deque>
#include <set>
#include <utility>

#include "toolkit/window.h"

namespace tess::qt {

class EventQueue {
 public:
  void enable(int type, bool on);
  bool enabled(int type) const { return !off_.contains(type); }
  // Queues a message unless its type is off; returns whether it was queued.
  bool post(int type, Message message = {});
  bool empty() const { return queue_.empty(); }
  std::size_t size() const { return queue_.size(); }
  // The type of the newest message, 0 when empty.
  int last_type() const { return queue_.empty() ? 0 : queue_.back().first; }
  bool contains(int type) const;
  std::pair<int, Message> pop();
  void clear() { queue_.clear(); }

 private:
  std::set<int> off_{msg::FIELD_CHANGED};
  std::deque<std::pair<int, Message>> queue_;
};

}  // namespace tess::qt
