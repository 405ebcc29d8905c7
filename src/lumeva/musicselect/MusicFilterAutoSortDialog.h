#pragma once
// The random-pick settings of the music selection: one automatic ordering of four (random,
// not played, recently played, recently released), stored in the live save section at once.

#include <vector>

#include "engine/controls/Toggle.h"
#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/musicselect/MusicSelectUtil.h"
#include "system/Delegate.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/dialog/DialogBase.h"

namespace Lumeva {

// One choice: a toggle of the dialog's toggle group and its label.
class MusicFilterAutoSortContent : public Fenlow::FenlowBehaviour {
 public:
  static constexpr Engine::Color kOnColor{0xF9 / 255.0f, 0x39 / 255.0f, 0x81 / 255.0f, 1.0f};
  static constexpr Engine::Color kOffColor{0x49 / 255.0f, 0x49 / 255.0f, 0x49 / 255.0f, 1.0f};

  System::Action<> OnChangeToggle;
  MusicSelect::SortAutoType SortAutoType = MusicSelect::SortAutoType::None;
  bool IsOn() const { return m_Toggle && m_Toggle->isOn(); }
  void IsOn(bool value) {
    if (m_Toggle) m_Toggle->setIsOn(value);
  }
  Engine::Color LabelColor() const;

 protected:
  void Awake() override;

 private:
  void OnToggle(bool isOn);

  Engine::Ref<Engine::Toggle> m_Toggle;
  Engine::Ref<Tarsk::TextMeshUI> m_Label;

 public:
  LUMEVA_COMPONENT_DECLARE(MusicFilterAutoSortContent);
};

class MusicFilterAutoSortDialog : public Tarsk::DialogBase {
 public:
  // Switches on the stored choice (the first one when none is stored) and opens.
  void OpenDialog();
  // Stores the choice that is on and writes the live save section.
  void CheckSelectType();
  MusicSelect::SortAutoType SelectType = MusicSelect::SortAutoType::None;
  const std::vector<Engine::Ref<MusicFilterAutoSortContent>>& Contents() const { return m_PrefabList; }

 protected:
  void DoAwake() override;

 private:
  std::vector<Engine::Ref<MusicFilterAutoSortContent>> m_PrefabList;

 public:
  LUMEVA_COMPONENT_DECLARE(MusicFilterAutoSortDialog);
};

}  // namespace Lumeva
