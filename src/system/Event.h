#pragma once
// System::Event: a multicast callback (C#'s delegate combination, `event += h`, `event -= h`).
//
// Subscribers are called in the order they were added. Removal takes out the last
// subscriber equal to the given delegate (see Delegate's identity rules). An invocation
// walks the list as it stood when the invocation began: handlers added or removed during
// it take effect from the next invocation. Adding and removing allocate; invoking does not.
// Not synchronised: use from one thread, or guard it.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

#include "system/Delegate.h"

namespace System {

template <class... Args>
class Event {
 public:
  using Handler = Action<Args...>;

  Event() = default;
  Event(std::nullptr_t) {}                         // NOLINT(google-explicit-constructor)
  Event(Handler handler) { *this += std::move(handler); }  // NOLINT(google-explicit-constructor)

  Event& operator+=(Handler handler) {
    if (!handler) return *this;
    auto list = m_List ? std::make_shared<std::vector<Handler>>(*m_List) : std::make_shared<std::vector<Handler>>();
    list->push_back(std::move(handler));
    m_List = std::move(list);
    return *this;
  }

  Event& operator+=(const Event& other) {
    if (!other.m_List) return *this;
    auto list = m_List ? std::make_shared<std::vector<Handler>>(*m_List) : std::make_shared<std::vector<Handler>>();
    list->insert(list->end(), other.m_List->begin(), other.m_List->end());
    m_List = std::move(list);
    return *this;
  }

  Event& operator-=(const Handler& handler) {
    if (!m_List || !handler) return *this;
    auto it = std::find(m_List->rbegin(), m_List->rend(), handler);
    if (it == m_List->rend()) return *this;
    auto list = std::make_shared<std::vector<Handler>>(*m_List);
    list->erase(list->begin() + (std::distance(it, m_List->rend()) - 1));
    m_List = list->empty() ? nullptr : std::move(list);
    return *this;
  }

  Event& operator=(std::nullptr_t) {
    m_List.reset();
    return *this;
  }

  explicit operator bool() const noexcept { return m_List != nullptr; }
  bool IsEmpty() const noexcept { return m_List == nullptr; }
  std::size_t Count() const noexcept { return m_List ? m_List->size() : 0; }
  bool Contains(const Handler& handler) const {
    return m_List && std::find(m_List->begin(), m_List->end(), handler) != m_List->end();
  }

  // Calls every subscriber; an empty event throws NullReferenceException.
  void Invoke(Args... args) const {
    auto list = m_List;
    if (!list) throw NullReferenceException("Object reference not set to an instance of an object.");
    for (const auto& h : *list) h.Invoke(args...);
  }
  void operator()(Args... args) const { Invoke(args...); }

  // Null-safe call: does nothing when there is no subscriber.
  void Call(Args... args) const {
    auto list = m_List;
    if (!list) return;
    for (const auto& h : *list) h.Invoke(args...);
  }

 private:
  std::shared_ptr<const std::vector<Handler>> m_List;
};

}  // namespace System
