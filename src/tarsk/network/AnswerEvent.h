#pragma once
// The listener list of one call's answers: an immutable, ordered list of callbacks in one
// atomic slot. Adding appends, removing takes out the last equal listener (a delegate's
// identity); both build a new list and swap it in with compare-and-swap, so they are safe from
// any thread, and a delivery always walks the list it read.

#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

#include "system/Delegate.h"

namespace Tarsk::Network {

template <class R>
class AnswerEvent {
 public:
  using Listener = System::Action<const R&>;
  using List = std::shared_ptr<const std::vector<Listener>>;

  AnswerEvent() = default;
  AnswerEvent(const AnswerEvent&) = delete;
  AnswerEvent& operator=(const AnswerEvent&) = delete;

  // A missing listener leaves the list as it is.
  void Add(Listener listener) {
    if (!listener) return;
    Change([&](const List& current) {
      auto next = current ? std::make_shared<std::vector<Listener>>(*current) : std::make_shared<std::vector<Listener>>();
      next->push_back(listener);
      return List(std::move(next));
    });
  }
  // Takes out the last occurrence; a listener that is not in the list changes nothing.
  void Remove(const Listener& listener) {
    if (!listener) return;
    Change([&](const List& current) -> List {
      if (!current) return current;
      for (auto it = current->rbegin(); it != current->rend(); ++it) {
        if (!(*it == listener)) continue;
        auto next = std::make_shared<std::vector<Listener>>(*current);
        next->erase(next->begin() + (std::distance(it, current->rend()) - 1));
        return next->empty() ? List() : List(std::move(next));
      }
      return current;
    });
  }
  AnswerEvent& operator+=(Listener listener) {
    Add(std::move(listener));
    return *this;
  }
  AnswerEvent& operator-=(const Listener& listener) {
    Remove(listener);
    return *this;
  }

  List Snapshot() const { return m_List.load(); }
  // Empties the slot and returns what it held (the one-shot delivery).
  List Take() { return m_List.exchange(List()); }
  void Clear() { m_List.store(List()); }

  std::size_t Count() const {
    const List list = Snapshot();
    return list ? list->size() : 0;
  }
  bool IsEmpty() const { return Count() == 0; }

  // Calls every listener of `list` in order (a missing list calls none).
  static void CallAll(const List& list, const R& answer) {
    if (!list) return;
    for (const auto& listener : *list) listener.Invoke(answer);
  }

 private:
  template <class Make>
  void Change(Make make) {
    List current = m_List.load();
    for (;;) {
      List next = make(current);
      if (next == current || m_List.compare_exchange_weak(current, next)) return;
    }
  }

  std::atomic<List> m_List;
};

}  // namespace Tarsk::Network
