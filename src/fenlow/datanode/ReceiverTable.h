#pragma once
// The receiver table of a data node: every listed component beside its receiving part (the
// receiver interface of the node's data type), resolved once per list. A copied node (a
// template instance) starts with an empty table and resolves its own list.

#include <cstddef>
#include <vector>

#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "system/Delegate.h"

namespace Fenlow::Detail {

template <class Part>
struct ResolvedReceiver {
  Engine::Ref<Engine::Component> component;
  Part* part = nullptr;  // none when the component does not receive the node's type
};

template <class Part>
class ReceiverTable {
 public:
  ReceiverTable() = default;
  ReceiverTable(const ReceiverTable&) {}
  ReceiverTable& operator=(const ReceiverTable&) {
    Invalidate();
    return *this;
  }

  // Whether the table was resolved from `list`; whoever replaces the list invalidates it.
  template <class List>
  bool IsFor(const List& list) const {
    return m_Valid && m_Entries.size() == list.size();
  }
  template <class List, class ResolveFn>
  void Resolve(const List& list, ResolveFn resolve) {
    m_Entries.clear();
    m_Entries.reserve(list.size());
    for (const auto& entry : list) {
      Engine::Component* c = entry.Get();
      m_Entries.push_back({entry, c != nullptr ? resolve(c) : nullptr});
    }
    m_Valid = true;
  }
  void Invalidate() {
    m_Entries.clear();
    m_Valid = false;
  }
  const std::vector<ResolvedReceiver<Part>>& Entries() const { return m_Entries; }

 private:
  std::vector<ResolvedReceiver<Part>> m_Entries;
  bool m_Valid = false;
};

// A completion to hand to `count` receivers: every call counts, and onComplete runs once when
// `count` calls have been made (at once for a count of 0).
System::Action<> CountDown(int count, System::Action<> onComplete);

}  // namespace Fenlow::Detail
