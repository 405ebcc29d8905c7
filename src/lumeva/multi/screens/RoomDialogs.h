#pragma once
// The dialogs of the way into a multi room: the matching dialog (progress text and cancel
// while connecting, searching, joining or creating), the room creation dialog (the live level
// or levels of a public, helper or private room) and the room search dialog (a private room's
// name).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/controls/InputField.h"
#include "engine/templates/ComponentFields.h"
#include "lumeva/multi/core/MatchingDialog.h"
#include "lumeva/multi/screens/MultiScreenRules.h"
#include "tarsk/data/save/LiveSectionSaveData.h"
#include "tarsk/enums/LIVE_LEVEL.h"
#include "tarsk/masterdata/DialogMstTable.h"
#include "tarsk/ui/controls/figure/SDCharacter.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/controls/ToggleButton.h"
#include "tarsk/ui/dialog/DialogBase.h"
#include "tarsk/ui/dialog/ShortMessageDialog.h"

namespace Tarsk {
struct MultieventSettingMst;
}

namespace Lumeva {

struct DifficultToggle {
  Tarsk::LIVE_LEVEL m_Key = Tarsk::LIVE_LEVEL::NONE;
  Engine::Ref<Tarsk::ToggleButton> m_Value;
  LUMEVA_STRUCT_FIELDS(DifficultToggle, m_Key, m_Value);
};

class MultiEventRoomCreationDialog : public Tarsk::DialogBase {
 public:
  void Initialize(MultiJoinType type, const Tarsk::MultieventSettingMst* multiMst);
  System::Action<Multi::LevelMap> OnCreateRoom;
  const Multi::LevelMap& DifficultyList() const { return difficultyList; }
  // The toggle of a level in the list in use; none when it has none.
  Tarsk::ToggleButton* ToggleOf(Tarsk::LIVE_LEVEL level) const;
  void ClickToggle(Tarsk::LIVE_LEVEL level);
  void ClickOk() { OnOk(); }
  Tarsk::ButtonEvent* OkButton() const { return button0002ButtonEvent.Get(); }
  std::string TitleText() const { return dialogTitle ? dialogTitle->GetText() : std::string(); }
  std::string LastMessage() const { return m_LastMessage; }

  // The previous selection of a join type (NORMAL for a new save).
  static std::vector<Tarsk::LIVE_LEVEL> PreviousSelection(MultiJoinType type);
  static void StoreSelection(MultiJoinType type, const std::vector<Tarsk::LIVE_LEVEL>& levels);

 private:
  const std::vector<DifficultToggle>& InUse() const { return m_Single ? difficultToggleListSingle : difficultToggleListMultiple; }
  void OnOk();

  Engine::Ref<Tarsk::TextMeshUI> dialogTitle, dialogDifficult, dialogDetail;
  Engine::Ref<Engine::SceneObject> difficultToggleSingleParent, difficultToggleMultipleParent;
  std::vector<DifficultToggle> difficultToggleListSingle, difficultToggleListMultiple;
  Engine::Ref<Tarsk::ButtonEvent> button0001ButtonEvent, button0002ButtonEvent;
  Engine::Ref<Tarsk::ShortMessageDialog> messageDialog;
  Multi::LevelMap difficultyList;
  Tarsk::LIVE_LEVEL m_Exclusion = Tarsk::LIVE_LEVEL::NONE;
  bool m_Single = false;
  std::string m_LastMessage;

 public:
  LUMEVA_COMPONENT_DECLARE(MultiEventRoomCreationDialog);
};

class MultiEventRoomSearchDialog : public Tarsk::DialogBase {
 public:
  void Initialize();
  System::Action<std::string> OnSearchStart;
  Engine::InputField* Field() const { return InputField.Get(); }
  Tarsk::ButtonEvent* Ok() const { return OkButton.Get(); }
  void SearchStart();

 private:
  void UpdateOk();
  Engine::Ref<Engine::InputField> InputField;
  Engine::Ref<Tarsk::ButtonEvent> CancelButton, OkButton;
  bool m_Bound = false;

 public:
  LUMEVA_COMPONENT_DECLARE(MultiEventRoomSearchDialog);
};

// The time left of a penalty for illegal play: counts the seconds down once a second and
// closes when they are over.
class MultiIllegalPlayDialog : public Tarsk::DialogBase {
 public:
  // `penaltyTime`: the seconds left (0: nothing happens).
  void Initialize(std::int64_t penaltyTime);
  std::int64_t RemainSeconds() const { return m_Remain; }
  std::string PenaltyTimeText() const { return m_PenaltyTimeText ? m_PenaltyTimeText->GetText() : std::string(); }

 protected:
  void Update() override;

 private:
  void UpdateView(std::int64_t penaltyTime);

  Engine::Ref<Tarsk::TextMeshUI> m_PenaltyTimeText;
  Engine::Ref<Tarsk::ButtonEvent> m_CloseButton;
  std::int64_t m_Remain = 0;
  float m_SinceTick = 0;
  bool m_Running = false;

 public:
  LUMEVA_COMPONENT_DECLARE(MultiIllegalPlayDialog);
};

namespace MultiDialogs {
// A short message of 1.8 seconds in `slot`, created through the dialog stack on first use.
void OpenShortMessage(Engine::Ref<Tarsk::ShortMessageDialog>& slot, const std::string& text);
}

}  // namespace Lumeva
