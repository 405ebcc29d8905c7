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
#include "tarsk/ui/controls/ToggleButton.h"
#include "tarsk/ui/controls/ScrollRectUI.h"
#include "engine/ui/Image.h"
#include "tarsk/ui/nodes/SpriteLoader.h"
#include "tarsk/ui/nodes/CardNodes.h"
#include "tarsk/data/model/nodes/DataNodes.h"
#include "tarsk/ui/menus/Dropdown.h"
#include "tarsk/ui/cachable/CachableLoaders.h"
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

// The card type drop-down: the caption carries the chosen type's icon; the open list shows no
// icon on the all-types entry and the smile, pure and cool icons on the next three.
class RecommendTypeDropDown : public Lumeva::UI::Dropdown {
 public:
  void SetTypeIcon(int index);
  Tarsk::DataNode::CardType* CaptionIcon() const { return m_cardType.Get(); }
  // The type icons of the open list, cached while it is open.
  const std::vector<Engine::Ref<Tarsk::CardTypeNode>>& ListIcons() const { return m_dropDownCardTypes; }

 protected:
  void LateUpdate() override;

 private:
  void SetListIcons();

  Engine::Ref<Tarsk::DataNode::CardType> m_cardType;
  std::vector<Engine::Ref<Tarsk::CardTypeNode>> m_dropDownCardTypes;

 public:
  LUMEVA_COMPONENT_DECLARE(RecommendTypeDropDown);
};

// A check box of the recommended-deck dialog: its label reads pink while checked.
class RecommendCheckBoxToggleButton : public Tarsk::ToggleButton {
 public:
  void SetUp(bool value, const std::string& text);
  void SetSelect(bool value) override;
  Tarsk::TextMeshUI* Label() const { return m_text.Get(); }

 private:
  Engine::Ref<Tarsk::TextMeshUI> m_text;
  std::string m_textStr;

 public:
  LUMEVA_COMPONENT_DECLARE(RecommendCheckBoxToggleButton);
};

// The group button of the recommended-deck dialog: the chosen group's logo, or a label for all
// groups and for a group without a logo; the arrow shows whether the list is open.
class RecommendGroupButton : public Fenlow::FenlowBehaviour {
 public:
  static constexpr float kArrowAngle = 1.5707964f;
  System::Action<> OnClick;

  void SetImage(std::uint32_t groupId);
  void SetExpand(bool isExpand, std::uint32_t groupId);
  Tarsk::ButtonEvent* Button() const { return m_button.Get(); }
  Engine::Image* GroupImage() const { return m_groupImage.Get(); }
  Tarsk::TextMeshUI* Label() const { return m_text.Get(); }
  Engine::Transform* Arrow() const { return m_arrowTransform.Get(); }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Ref<Tarsk::ButtonEvent> m_button;
  Engine::Ref<Engine::Transform> m_arrowTransform;
  Engine::Ref<Engine::Image> m_groupImage;
  Engine::Ref<Tarsk::TextMeshUI> m_text;
  Tarsk::SpriteLoadHandle m_Load;

 public:
  LUMEVA_COMPONENT_DECLARE(RecommendGroupButton);
};

// A group as a toggle: its logo (a label for all groups and for a group without a logo), the
// label's colour following the state.
class RecommendGroupToggleButton : public Tarsk::ToggleButton {
 public:
  std::uint32_t GroupId = 0;
  void SetUp(std::uint32_t groupId);
  void SetSelect(bool value) override;
  Engine::Image* GroupImage() const { return m_groupImage.Get(); }
  Tarsk::TextMeshUI* Label() const { return m_text.Get(); }

 protected:
  void DoDestroy() override;

 private:
  Engine::Ref<Engine::Image> m_groupImage;
  Engine::Ref<Tarsk::TextMeshUI> m_text;
  std::vector<Engine::Color> m_textColor{Engine::Color(0.29f, 0.23f, 0.28f, 1), Engine::Color(0.94f, 0.31f, 0.56f, 1)};
  Tarsk::SpriteLoadHandle m_Load;

 public:
  LUMEVA_COMPONENT_DECLARE(RecommendGroupToggleButton);
};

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
  RecommendCheckBoxToggleButton* FixedCenterCheck() const { return m_fixedCenterCheck.Get(); }
  RecommendCheckBoxToggleButton* BonusCheck() const { return m_bonusApplyCheck.Get(); }
  RecommendGroupButton* GroupButton() const { return m_groupButton.Get(); }
  RecommendTypeDropDown* TypeDropDown() const { return m_typeDropDown.Get(); }
  Lumeva::UI::Dropdown* SkillDropDown() const { return m_skillDropDown.Get(); }
  // The entries of the two drop-downs by position (the position is the choice's value).
  static constexpr const char* kTypeNameIds[4] = {"DeckEdit_RecommendTypeAll", "Common_TypeHeart", "Common_TypeDiamond",
                                                  "Common_TypeSpade"};
  static constexpr const char* kSkillNameIds[6] = {"DeckEdit_RecommendSkillAll",      "DeckEdit_RecommendSkillScore",
                                                   "DeckEdit_RecommendSkillScoreCondition", "DeckEdit_RecommendSkillEnhanced",
                                                   "DeckEdit_RecommendSkillRecovery", "DeckEdit_RecommendSkillOther"};

 protected:
  void DoStart() override;

 private:
  void SetFixedCenter(bool value);
  void SetBonusApply(bool value);
  void Refresh();

  Engine::Ref<RecommendTypeDropDown> m_typeDropDown;
  Engine::Ref<Lumeva::UI::Dropdown> m_skillDropDown;
  Engine::Ref<RecommendGroupButton> m_groupButton;
  Engine::Ref<Tarsk::TextMeshUI> m_titleText;
  Engine::Ref<RecommendCheckBoxToggleButton> m_fixedCenterCheck;
  Engine::Ref<RecommendCheckBoxToggleButton> m_bonusApplyCheck;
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
  Engine::Image* Image() const { return m_image.Get(); }
  Tarsk::TextMeshUI* Label() const { return m_text.Get(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Ref<Tarsk::TextMeshUI> m_text;
  Engine::Ref<Engine::Image> m_image;
  Engine::Ref<Engine::SceneObject> m_selectRoot;
  Engine::Ref<Tarsk::ButtonEvent> m_button;
  std::uint32_t m_groupId = 0;
  Parvelin::RecycableLoader<std::uint32_t, Engine::Sprite>* m_Loader = nullptr;
  // The load whose answer the item waits for (a later setup drops an earlier one).
  std::shared_ptr<bool> m_Pending;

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
  // How long after a setup the list goes back to its top.
  static constexpr float kScrollTopDelay = 0.15f;
  Tarsk::ScrollRectUI* Scroll() const { return m_scroll.Get(); }

 protected:
  void DoOnDestroy() override { OnSelect = nullptr; }

 private:
  Engine::Ref<RecommendGroupSelectItem> m_itemTemplate;
  Engine::Ref<Engine::Transform> m_content;
  Engine::Ref<Tarsk::ScrollRectUI> m_scroll;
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
