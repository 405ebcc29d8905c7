#pragma once
// ToggleBase: a group of toggles. A click on toggle i calls SelectToggle(i), which leaves the
// meaning to DoSelectToggle. The groups: check boxes (each toggle switches on its own) and
// radios (exactly one selected; the text radio's label colours follow).

#include <vector>

#include "engine/templates/ComponentFields.h"
#include "system/Delegate.h"
#include "tarsk/ui/controls/ToggleButton.h"

namespace Tarsk {

template <class T>
class ToggleBase : public Engine::Behaviour {
 public:
  System::Action<int> OnSelected;
  System::Action<int> OnUnselected;

  const std::vector<Engine::Ref<T>>& ToggleList() const { return m_list; }
  int ToggleCount() const { return static_cast<int>(m_list.size()); }
  T* GetToggle(int index) const {
    return index >= 0 && index < ToggleCount() ? m_list[static_cast<std::size_t>(index)].Get() : nullptr;
  }

  void SelectToggle(int index) { DoSelectToggle(index); }

  void AddToggles(const std::vector<T*>& addList) {
    for (T* t : addList) m_list.emplace_back(t);
    BindAll();
  }
  // Empties every slot; the count stays.
  void RemoveToggles(const System::Action<T*>& onRemove) {
    for (auto& t : m_list) onRemove.Call(t.Get());
    for (auto& t : m_list) t = nullptr;
  }

 protected:
  void Awake() override {
    BindAll();
    DoAwake();
  }
  void OnDestroy() override {
    DoOnDestroy();
    OnSelected = nullptr;
    OnUnselected = nullptr;
  }
  virtual void DoOnDestroy() {}
  virtual void DoAwake() {}
  virtual void DoSelectToggle(int index) {}

  void Report(int index, bool selected) {
    if (selected) {
      OnSelected.Call(index);
    } else {
      OnUnselected.Call(index);
    }
  }
  // Exactly one selected: nothing when `index` is outside or already selected; otherwise each
  // toggle in order gets its state (through `select`) and reports it.
  template <class Select>
  void SelectOnly(int index, Select&& select) {
    T* chosen = GetToggle(index);
    if (chosen == nullptr || chosen->IsSelected()) return;
    for (int i = 0; i < ToggleCount(); ++i) {
      if (T* t = GetToggle(i)) select(t, i == index);
      Report(i, i == index);
    }
  }

  std::vector<Engine::Ref<T>> m_list;

 private:
  void BindAll() {
    for (int i = 0; i < ToggleCount(); ++i) {
      if (T* t = GetToggle(i)) {
        t->OnClick = System::Action<>([self = Engine::Ref<ToggleBase>(this), i] {
          if (self) self->SelectToggle(i);
        });
      }
    }
  }

 public:
  LUMEVA_TEMPLATE_COMPONENT_FIELDS(ToggleBase, m_list);
};

// Each toggle switches on its own; every call reports, also when nothing changed.
template <class T>
class ToggleCheckBoxBase : public ToggleBase<T> {
 public:
  void CheckToggle(int index, bool value) {
    T* t = this->GetToggle(index);
    if (t == nullptr) return;
    t->SetSelect(value);
    this->Report(index, t->IsSelected());
  }
  void CheckToggleAll(bool value) {
    for (int i = 0; i < this->ToggleCount(); ++i) CheckToggle(i, value);
  }

 protected:
  void DoSelectToggle(int index) override {
    T* t = this->GetToggle(index);
    if (t == nullptr) return;
    t->InvertSelect();
    this->Report(index, t->IsSelected());
  }
};

class ToggleCheckBox : public ToggleCheckBoxBase<ToggleButton> {
 public:
  LUMEVA_COMPONENT_DECLARE(ToggleCheckBox);
};

class ToggleTextCheckBox : public ToggleCheckBoxBase<ToggleTextButton> {
 public:
  LUMEVA_COMPONENT_DECLARE(ToggleTextCheckBox);
};

// Sets state and selection image directly, so a text toggle keeps its label colour.
class ToggleRadio : public ToggleBase<ToggleButton> {
 protected:
  void DoSelectToggle(int index) override {
    SelectOnly(index, [](ToggleButton* t, bool on) { t->ToggleButton::SetSelect(on); });
  }

 public:
  LUMEVA_COMPONENT_DECLARE(ToggleRadio);
};

class ToggleTextRadio : public ToggleBase<ToggleTextButton> {
 protected:
  void DoSelectToggle(int index) override {
    SelectOnly(index, [](ToggleTextButton* t, bool on) { t->SetSelect(on); });
  }

 public:
  LUMEVA_COMPONENT_DECLARE(ToggleTextRadio);
};

}  // namespace Tarsk
