#pragma once
// The member list's grid and what belongs to it: one card icon with its marks, the
// virtualised grid of them, and the switch between small and large icons.

#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/templates/SceneTemplate.h"
#include "engine/ui/Image.h"
#include "lumeva/cards/CardScreenInputs.h"
#include "lumeva/cards/MemberSortController.h"
#include "tarsk/enums/EVENT_TYPE.h"
#include "tarsk/ui/anim/AnimatorPlayer.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/ScrollBase.h"
#include "tarsk/ui/controls/TextLabels.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/controls/ToggleBase.h"
#include "tarsk/ui/dialog/DialogBase.h"
#include "tarsk/ui/icons/CardIcon.h"

namespace Tarsk {
class EventData;
}

namespace Lumeva::Scenes::MemberList {

// The card icon of a slot: the one the template holds, else a copy of the icon template made
// under the slot on first use.
Tarsk::CardIcon* EnsureCardIcon(Engine::Ref<Tarsk::CardIcon>& icon, Engine::SceneTemplate* iconTemplate, Engine::Transform* parent);

class MemberListItem : public Tarsk::ScrollItemBase {
 public:
  struct EventBonus {
    Tarsk::EVENT_TYPE eventType = Tarsk::EVENT_TYPE::NONE;
    Engine::Ref<Engine::SceneObject> image;
    LUMEVA_STRUCT_FIELDS(EventBonus, eventType, image);
  };
  static constexpr float AnimWaitTime = 0.03f;

  System::Action<> OnClick;
  System::Action<> OnLongPress;

  void Setup(const CardPtr& cardData, std::int32_t paramValue, Tarsk::CardIcon::ParamType paramType, bool isNew,
             bool isRecommend, bool isDeck, bool isProfile, bool isCharaEpisode, bool isReleasableEpisode,
             bool isReleasedUnReadEpisode, bool isTraining, const Tarsk::EventData* eventData, bool applyBonus,
             MemberSortController::SortType sortType);
  static std::string GetParamText(const Tarsk::CardData& card, std::int32_t value, MemberSortController::SortType sortType);

  void PrepareEnter();
  void Enter(bool isForward, int index, System::Action<> onComplete);
  bool IsFinishAnimation() const { return m_isFinishAnimation; }

  Tarsk::CardIcon* CardIcon() { return EnsureCardIcon(m_cardIcon, m_cardIconTemplate.Get(), transform()); }
  Engine::SceneObject* NewIcon() const { return m_newIconImage.Get(); }
  Engine::SceneObject* DeckIcon() const { return m_deckIconImage.Get(); }
  Engine::SceneObject* Cover() const { return m_UnlockedObject.Get(); }
  Engine::SceneObject* SelectedObject() const { return m_SelectedObject.Get(); }
  Tarsk::CountBadge* SpareCopyBadge() const { return m_useCardLimitBreakIcon.Get(); }
  Engine::SceneObject* ReleasableEpisodeIcon() const { return m_releasableEpisodeIcon.Get(); }
  Engine::SceneObject* UnreadEpisodeIcon() const { return m_releasedUnReadEpisodeIcon.Get(); }
  const std::vector<EventBonus>& BonusIcons() const { return m_BonusIcons; }
  Tarsk::ButtonEvent* Button() const { return m_buttonEvent.Get(); }
  Tarsk::AnimatorPlayerLite* EntryAnimator() const { return m_AnimatorPlayer.Get(); }
  // The parameter line as last set.
  const std::string& ParamText() const { return m_ParamText; }
  const CardPtr& ShownCard() const { return m_ShownCard; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Ref<Tarsk::CardIcon> m_cardIcon;
  Engine::Ref<Engine::SceneTemplate> m_cardIconTemplate;
  Engine::Ref<Engine::SceneObject> m_newIconImage;
  Engine::Ref<Engine::SceneObject> m_deckIconImage;
  Engine::Ref<Tarsk::ButtonEvent> m_buttonEvent;
  Engine::Ref<Engine::SceneObject> m_releasableEpisodeIcon;
  Engine::Ref<Engine::SceneObject> m_releasedUnReadEpisodeIcon;
  Engine::Ref<Tarsk::CountBadge> m_useCardLimitBreakIcon;
  std::vector<EventBonus> m_BonusIcons;
  Engine::Ref<Engine::SceneObject> m_SelectedObject;
  Engine::Ref<Engine::SceneObject> m_UnlockedObject;
  Engine::Ref<Tarsk::AnimatorPlayerLite> m_AnimatorPlayer;
  bool m_isFinishAnimation = false;
  bool m_isPrepared = false;
  bool m_isEntered = false;
  std::string m_ParamText;
  CardPtr m_ShownCard;
  System::Action<> m_PendingEnter;

 public:
  LUMEVA_COMPONENT_DECLARE(MemberListItem);
};

class MemberListScroll : public Tarsk::ScrollBase<MemberListItem> {
 public:
  using CardAction = System::Action<CardPtr>;

  void Create(const CardList& cardDataList, MemberSortController* memberSortController, int index, bool isProfile,
              bool isCharaEpisode, bool isEnterScene, bool isTraining, const Tarsk::EventData* eventData, bool applyBonus,
              CardAction onClick, CardAction onLongPress, Action onComplete);
  void EnterListItem(bool isForward, Action onComplete);
  Tarsk::ButtonEvent* GetTutorialItemButton() const { return m_ItemButton.Get(); }
  static bool CheckMemberBonus(const CardList&) { return false; }
  static bool CheckTypeBonus(const CardList&) { return false; }
  // The data index the last build started at (its row's first card).
  int StartRow() const { return m_StartRow; }
  const CardList& Cards() const { return m_Cards; }

 private:
  void SetupItem(MemberListItem* item);

  Engine::Ref<Tarsk::ButtonEvent> m_ItemButton;
  // The width one column takes; the columns are as many as the view holds (at least one).
  float m_CellWidth = 0;
  CardList m_Cards;
  Engine::Ref<MemberSortController> m_Controller;
  bool m_ApplyBonus = false;
  const Tarsk::EventData* m_EventData = nullptr;
  std::unordered_set<std::uint64_t> m_DeckCardIds;
  bool m_IsProfile = false, m_IsCharaEpisode = false, m_IsTraining = false, m_IsEnter = false;
  CardAction m_OnClick, m_OnLongPress;
  int m_StartRow = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(MemberListScroll);
};

// Not built: a bonus headline over a card icon (its one call only hides it) and the episode
// level list, scroll and row (nothing beyond their bases). No screen of the client places them.

}  // namespace Lumeva::Scenes::MemberList

namespace Lumeva::MemberList {

class MemberListSizeChangeItem : public Tarsk::ToggleTextButton {
 public:
  void Setup(const CardPtr& cardData);
  Tarsk::CardIcon* CardIcon() { return Scenes::MemberList::EnsureCardIcon(m_cardIcon, m_cardIconTemplate.Get(), m_IconRoot ? m_IconRoot.Get() : transform()); }

 private:
  Engine::Ref<Tarsk::CardIcon> m_cardIcon;
  Engine::Ref<Engine::SceneTemplate> m_cardIconTemplate;
  Engine::Ref<Engine::Transform> m_IconRoot;

 public:
  LUMEVA_COMPONENT_DECLARE(MemberListSizeChangeItem);
};

class MemberListSizeChangeDialog : public Tarsk::DialogBase {
 public:
  static constexpr const char* kTemplateName = "MemberListSizeChangeDialog";
  // Index 0 small icons, 1 large icons; `onOk` with the chosen index from the first appended button.
  void Open(const CardPtr& cardData, bool sizeDefault, System::Action<std::uint32_t> onOk);
  int SelectIndex() const { return m_selectIndex; }
  Tarsk::ToggleTextRadio* Radio() const { return m_toggleRadio.Get(); }

 protected:
  void DoOnOpen() override;
  void DoOnDestroy() override { m_onOk = nullptr; }

 private:
  Engine::Ref<Tarsk::ToggleTextRadio> m_toggleRadio;
  int m_selectIndex = 0;
  System::Action<std::uint32_t> m_onOk;

 public:
  LUMEVA_COMPONENT_DECLARE(MemberListSizeChangeDialog);
};

class MemberListSizeChangeContent : public Fenlow::FenlowBehaviour {
 public:
  System::Action<> OnClickChange;
  void Setup(bool sizeDefault);
  Tarsk::TextMeshUI* SizeText() const { return m_sizeText.Get(); }
  Tarsk::ButtonEvent* ChangeButton() const { return m_changeButton.Get(); }

 protected:
  void Awake() override;
  void OnDestroy() override { OnClickChange = nullptr; }

 private:
  Engine::Ref<Tarsk::TextMeshUI> m_sizeText;
  Engine::Ref<Tarsk::ButtonEvent> m_changeButton;

 public:
  LUMEVA_COMPONENT_DECLARE(MemberListSizeChangeContent);
};

}  // namespace Lumeva::MemberList
