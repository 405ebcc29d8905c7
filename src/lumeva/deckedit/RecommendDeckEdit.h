#pragma once
// The recommended-deck builder of the deck screens: its dialog collects a card type, a group,
// a skill type and two options (keep the centre card, rank by event bonus); on OK every owned
// card is ranked in five tiers and the nine best fill the main positions, the best at the
// centre. The builder hands the screen the ids; it sends nothing itself.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "system/Delegate.h"
#include "system/EnumTraits.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/dialog/DialogBase.h"
#include "tarsk/ui/dialog/ShortMessageDialog.h"

namespace Tarsk {
class EventData;
class LiveData;
}  // namespace Tarsk

namespace Lumeva::Scenes::DeckEdit {

using CardList = std::vector<std::shared_ptr<Tarsk::CardData>>;

// The builder's choices.
struct RecommendSelection {
  FENLOW_NESTED_ENUM(PriorityType, int, PhotoType = 0, Group = 1);
  FENLOW_NESTED_ENUM(PhotoType, int, All = 0, Smile = 1, Pure = 2, Cool = 3);
  FENLOW_NESTED_ENUM(SkillType, int, ALL = 0, SCORE = 1, SCORE_CONDITION = 2, ENHANCED = 3, RECOVERY = 4, OTHER = 5);
  static constexpr std::uint32_t kOtherGroups = 999;

  PriorityType Priority = PriorityType::Group;
  PhotoType Photo = PhotoType::All;
  std::uint32_t GroupId = 0;
  SkillType Skill = SkillType::ALL;
  bool IsFixedCenter = false;
  bool IsBonusApply = false;
};

// Ranks `cards` (the manager's order) for the selection: five tiers (group, card type and
// skill; group; card type; skill; the rest), each by event bonus when asked and then by the
// card's total alone in a deck; the centre card first when it is kept. Every card once.
CardList RankRecommendCards(const CardList& cards, const RecommendSelection& selection, const Tarsk::EventData* eventData,
                            bool applyBonus, const Tarsk::CardData* centerCard);
// The nine main ids by position (the n-th ranked card at position kMainRegistIndex[n], 0 where
// fewer cards are owned).
std::vector<std::uint64_t> RecommendMainIds(const CardList& ranked);
bool MatchRecommendSkill(const Tarsk::CardData& card, RecommendSelection::SkillType type);
bool MatchRecommendGroup(const Tarsk::CardData& card, std::uint32_t groupFilter);

class RecommendDeckEditDialog : public Tarsk::DialogBase {
 public:
  System::Action<> OnGroupClick;

  void OpenDialog(const RecommendSelection& selection, const Tarsk::EventData* eventData);
  void SetGroup(std::uint32_t groupId);
  void SelectPhoto(int index);
  void SelectSkill(int index);
  void ToggleFixedCenter() { SetFixedCenter(!m_Selection.IsFixedCenter); }
  void ToggleBonusApply() { SetBonusApply(!m_Selection.IsBonusApply); }
  const RecommendSelection& Selection() const { return m_Selection; }
  Engine::SceneObject* BonusCheck() const { return m_bonusApplyCheck.Get(); }
  Tarsk::TextMeshUI* GroupText() const { return m_groupText.Get(); }

 protected:
  void DoStart() override;

 private:
  void SetFixedCenter(bool value);
  void SetBonusApply(bool value);
  void Refresh();

  std::vector<Engine::Ref<Tarsk::ButtonEvent>> m_typeButtons;
  std::vector<Engine::Ref<Engine::SceneObject>> m_typeOn;
  std::vector<Engine::Ref<Tarsk::ButtonEvent>> m_skillButtons;
  std::vector<Engine::Ref<Engine::SceneObject>> m_skillOn;
  Engine::Ref<Tarsk::ButtonEvent> m_groupButton;
  Engine::Ref<Tarsk::TextMeshUI> m_groupText;
  Engine::Ref<Tarsk::TextMeshUI> m_titleText;
  Engine::Ref<Tarsk::ButtonEvent> m_fixedCenterButton;
  Engine::Ref<Engine::SceneObject> m_fixedCenterOn;
  Engine::Ref<Tarsk::TextMeshUI> m_fixedCenterText;
  Engine::Ref<Engine::SceneObject> m_bonusApplyCheck;
  Engine::Ref<Tarsk::ButtonEvent> m_bonusApplyButton;
  Engine::Ref<Engine::SceneObject> m_bonusApplyOn;
  Engine::Ref<Tarsk::TextMeshUI> m_bonusApplyText;
  RecommendSelection m_Selection;

 public:
  LUMEVA_COMPONENT_DECLARE(RecommendDeckEditDialog);
};

// One entry of the group list: the all-groups entry (0) or a group, with its selection mark.
class RecommendGroupSelectItem : public Fenlow::FenlowBehaviour {
 public:
  System::Action<> OnClick;
  void Setup(std::uint32_t groupId);
  void SetSelect(std::uint32_t groupId);
  std::uint32_t GroupId() const { return m_groupId; }
  Tarsk::ButtonEvent* Button() const { return m_button.Get(); }

 protected:
  void Awake() override;
  void OnDestroy() override { OnClick = nullptr; }

 private:
  Engine::Ref<Tarsk::TextMeshUI> m_text;
  Engine::Ref<Engine::SceneObject> m_selectRoot;
  Engine::Ref<Tarsk::ButtonEvent> m_button;
  std::uint32_t m_groupId = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(RecommendGroupSelectItem);
};

// The group list of the recommended deck: the all-groups entry first, then the listed groups
// that have a character with an available card. Keeps its selection between openings.
class RecommendGroupSelectDialog : public Tarsk::DialogBase {
 public:
  System::Action<std::uint32_t> OnSelect;
  void Setup(std::uint32_t groupId);
  void SetGroupId(std::uint32_t groupId) { m_selectGroupId = groupId; }
  std::uint32_t SelectGroupId() const { return m_selectGroupId; }
  RecommendGroupSelectItem* Item(int i) const;
  int ItemCount() const { return static_cast<int>(m_Items.size()); }
  // The groups the list offers, 0 first.
  static std::vector<std::uint32_t> ListedGroups();

 protected:
  void DoOnDestroy() override { OnSelect = nullptr; }

 private:
  Engine::Ref<RecommendGroupSelectItem> m_itemTemplate;
  Engine::Ref<Engine::Transform> m_content;
  std::vector<Engine::Ref<RecommendGroupSelectItem>> m_Items;
  std::uint32_t m_selectGroupId = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(RecommendGroupSelectDialog);
};

class RecommendDeckEditController : public Fenlow::FenlowBehaviour {
 public:
  static constexpr int kMainRegistIndex[9] = {4, 3, 5, 2, 6, 1, 7, 0, 8};
  static constexpr std::size_t kSupportCount = 5;

  // The result: the nine main ids by position and the five (empty) support ids.
  System::Action<std::vector<std::uint64_t>, std::vector<std::uint64_t>> OnSetRecommend;

  void OpenDialog(std::shared_ptr<Tarsk::EventData> eventData, bool applyBonus, std::shared_ptr<Tarsk::CardData> centerCardData,
                  std::shared_ptr<const Tarsk::LiveData> liveData, System::Action<> onClosed);
  void HideDialog();
  // Builds and delivers the deck at once with the current selection: no dialog, no success
  // message. Nothing closes, so `onClosed` is not called.
  void ForceSetRecommendDeckMember(std::shared_ptr<Tarsk::EventData> eventData, bool applyBonus,
                                   std::shared_ptr<const Tarsk::LiveData> liveData, System::Action<> onClosed);
  // The priority, card type, group and skill type stored at the last OK become the selection
  // (a negative stored group reads as all groups); the two checks are not stored.
  void LoadSelectInfo();
  const RecommendSelection& Selection() const { return m_Selection; }
  RecommendDeckEditDialog* Dialog() const { return m_recommendDeckEditDialog.Get(); }
  RecommendGroupSelectDialog* GroupDialog() const { return m_groupSelectDialog.Get(); }
  // The success message's dialog, made on the first OK and reused.
  Tarsk::ShortMessageDialog* ShortMessage() const { return m_ShortMessageDialog.Get(); }

 protected:
  void OnDestroy() override { OnSetRecommend = nullptr; }

 private:
  void SetRecommendDeckMember(const Tarsk::EventData* eventData, bool applyBonus);
  void SaveSelectInfo();

  void OpenGroupSelectDialog();

  Engine::Ref<RecommendDeckEditDialog> m_recommendDeckEditDialog;
  Engine::Ref<RecommendGroupSelectDialog> m_groupSelectDialog;
  Engine::Ref<Tarsk::ShortMessageDialog> m_ShortMessageDialog;
  RecommendSelection m_Selection;
  std::shared_ptr<Tarsk::CardData> m_currentCenterCardData;

 public:
  LUMEVA_COMPONENT_DECLARE(RecommendDeckEditController);
};

}  // namespace Lumeva::Scenes::DeckEdit
