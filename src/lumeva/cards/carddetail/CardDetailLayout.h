#pragma once
// The card view of the card detail screen: the card panel with its normal and evolved sides,
// paging through the card list by the pager and by flicks, the favourite button and the
// status panel. The screen sets it up with a list and listens to its two events.

#include <vector>

#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/cards/CardScreenInputs.h"
#include "lumeva/cards/MemberNavigation.h"
#include "lumeva/cards/carddetail/CardDetailOverlays.h"
#include "lumeva/cards/carddetail/CardDetailPanels.h"
#include "lumeva/cards/growth/training/TrainingScene.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/anim/AnimatorPlayer.h"
#include "tarsk/ui/controls/ScrollRectUI.h"
#include "system/Delegate.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/TextMeshUI.h"

namespace Lumeva::Scenes::CardDetail {

// A group of toggles of which one is on; a locked toggle shows its lock and takes no taps.
class CardDetailToggleSelector : public Fenlow::FenlowBehaviour {
 public:
  struct ToggleData {
    Engine::Ref<Tarsk::ButtonEvent> toggle;
    Engine::Ref<Engine::SceneObject> activeObject;
    Engine::Ref<Engine::SceneObject> lockObject;
    Engine::Ref<Tarsk::TextMeshUI> text;
    LUMEVA_STRUCT_FIELDS(ToggleData, toggle, activeObject, lockObject, text);
  };
  // Raised when a toggle turns on by a tap.
  System::Action<int> OnToggleChanged;

  int SelectIndex() const { return m_SelectIndex; }
  // Turns on exactly the toggle of `index`, without the event.
  void Initialize(int index);
  void SetLock(const std::vector<int>& indexList);
  bool IsLocked(int index) const;
  // A tap on the toggle of `index`.
  void SelectByIndex(int index);
  Tarsk::ButtonEvent* Toggle(std::size_t index) const { return index < m_Toggles.size() ? m_Toggles[index].toggle.Get() : nullptr; }

 protected:
  void Awake() override;
  void OnDestroy() override { OnToggleChanged = nullptr; }

 private:
  void Show();

  std::vector<ToggleData> m_Toggles;
  Engine::Color m_normalTextColor{0.42f, 0.3f, 0.54f, 1};
  Engine::Color m_activeTextColor{1, 1, 1, 1};
  int m_SelectIndex = 0;
  std::vector<int> m_Locked;

 public:
  LUMEVA_COMPONENT_DECLARE(CardDetailToggleSelector);
};

class CardDetailLayout : public Fenlow::FenlowBehaviour {
 public:
  System::Action<CardPtr> OnMoveCard;
  System::Action<CardPtr> OnCardChange;

  // The switches the gacha pickup dialog turns off (SettingReset puts the defaults back).
  bool IsEnableSwitchToggle = true;
  bool IsEnableScrollMaker = true;
  bool IsEnableGrayoutCard = false;
  bool IsEnableExpansion = true;
  void SettingReset() {
    IsEnableSwitchToggle = true;
    IsEnableScrollMaker = true;
    IsEnableGrayoutCard = false;
    IsEnableExpansion = true;
  }

  void Setup(bool isForward, const MemberListData& memberList, bool isFriend, System::Action<> onComplete);
  // Pages to the next (true) or previous card, wrapping at both ends.
  void OnMove(bool next);
  void ArrowAniamtion(bool isForward) {
    if (m_memberCardPager) m_memberCardPager->PlayAnime(isForward);
  }
  // The memoria stage's report: the stage's texture shows when it holds the memoria and the
  // evolved side is selected; the still picture otherwise.
  void SetMemoriaLoaded(bool flag);
  // A flick over the card view: its distance.
  void OnFlick(Engine::Vector2 distance);

  const CardPtr& CurrentCard() const { return m_currentCardData; }
  const MemberListData& CurrentMemberList() const { return m_currentMemberList; }
  CardDetailIconLayout* IconLayout() const { return m_iconLayout.Get(); }
  CardDetailToggleSelector* CardTypeToggle() const { return m_cardTypeToggle.Get(); }
  CardDetailStatus* Status() const { return m_cardDetailStatus.Get(); }
  CardDetailProfile* Profile() const { return m_cardDetailProfile.Get(); }
  CardDetailToggleSelector* DetailToggle() const { return m_detailToggle.Get(); }
  // The detail tab turned on: 0 status, 1 profile.
  void OnDetailToggleChanged(int index);
  MemberCardPager* Pager() const { return m_memberCardPager.Get(); }
  Tarsk::ButtonEvent* FavoriteButton() const { return m_favoriteToggleButton.Get(); }
  bool IsFavoriteSelected() const { return m_FavoriteSelected; }
  Engine::SceneObject* FavoriteEffect() const { return m_favoriteEffect.Get(); }
  Engine::SceneObject* FavoriteRoot() const { return m_favoriteButtonRoot.Get(); }
  Engine::SceneObject* NoticeObject() const { return m_noticeObject.Get(); }
  Tarsk::ButtonEvent* ExpansionButton() const { return m_expansionButtonEvent.Get(); }
  Tarsk::ButtonEvent* CardAnimeButton() const { return m_cardAnimeEvent.Get(); }
  Tarsk::ButtonEvent* EffectButton() const { return m_cardEffectEvent.Get(); }
  Tarsk::ScrollPageMarker* PageMarker() const { return m_scrollPageMaker.Get(); }
  CardDetailExpansionControll* Expansion() const { return m_cardDetailExpansionControll.Get(); }
  CardDetailEffectControll* EffectOverlay() const { return m_cardDetailEffectControll.Get(); }
  CardAnimeControll* CardAnime() const { return m_cardAnimeControll.Get(); }
  TrainingEffectControll* TrainingEffect() const { return m_trainingEffectControll.Get(); }
  // Whether the effect replay button is on (shown and taking taps).
  bool IsEffectButtonOn() const;
  // The buttons' taps.
  void OnClickExpansion();
  void OnClickCardAnime();
  void OnClickEffect();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void UpdateCard(bool isForward);
  void SetLayout(bool isForward, const CardPtr& cardData, bool isEvolved);
  void SetCardAnimeButton(bool isEvolved);
  void SetEffectButton();
  void PlayGachaEffect();
  void PlayTrainingEffect();
  void AfterEffect();
  void ReleaseMoveLock();
  void OnCardTypeChanged(int index);
  void OnFavorite();
  void ShowFavorite(bool selected);
  void ShowNotice();

  Engine::Ref<CardDetailToggleSelector> m_cardTypeToggle;
  Engine::Ref<CardDetailIconLayout> m_iconLayout;
  Engine::Ref<Engine::SceneObject> m_favoriteButtonRoot;
  Engine::Ref<Tarsk::ButtonEvent> m_favoriteToggleButton;
  Engine::Ref<Engine::SceneObject> m_favoriteOnObject;
  Engine::Ref<Engine::SceneObject> m_favoriteEffect;
  Engine::Ref<Engine::SceneObject> m_noticeObject;
  Engine::Ref<CardDetailToggleSelector> m_detailToggle;
  Engine::Ref<CardDetailStatus> m_cardDetailStatus;
  Engine::Ref<CardDetailProfile> m_cardDetailProfile;
  Engine::Ref<MemberCardPager> m_memberCardPager;
  bool m_forceShowEvolved = false;
  bool m_layoutAnimSkipFlag = false;
  Engine::Ref<Tarsk::ButtonEvent> m_expansionButtonEvent;
  Engine::Ref<Tarsk::ButtonEvent> m_cardAnimeEvent;
  Engine::Ref<Tarsk::ButtonEvent> m_cardEffectEvent;
  Engine::Ref<Tarsk::AnimatorPlayerLite> m_animator;
  Engine::Ref<Tarsk::AnimatorPlayerLite> m_sideanimator;
  Engine::Ref<Tarsk::ScrollPageMarker> m_scrollPageMaker;
  Engine::Ref<CardDetailExpansionControll> m_cardDetailExpansionControll;
  Engine::Ref<CardDetailEffectControll> m_cardDetailEffectControll;
  Engine::Ref<CardAnimeControll> m_cardAnimeControll;
  Engine::Ref<TrainingEffectControll> m_trainingEffectControll;
  Tarsk::InputManager::LockPtr m_MoveLock;
  Tarsk::InputManager::LockPtr m_EffectLock;
  bool m_initializedCardTypeToggle = true;
  bool m_EffectOn = false;

  CardPtr m_currentCardData;
  MemberListData m_currentMemberList;
  bool m_isFriend = false;
  bool m_isPrepared = false;
  bool m_FavoriteSelected = false;

 public:
  LUMEVA_COMPONENT_DECLARE(CardDetailLayout);
};

}  // namespace Lumeva::Scenes::CardDetail
