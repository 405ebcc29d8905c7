/*
 * Drives the card detail screen: the card shown, its two sides, the status and profile tabs, and
 * the effect replays. Setup takes the list and lays out the current card through UpdateCard;
 * flicks and the pager go through OnMove, which steps through the list and calls UpdateCard again.
 * The toggle selector holds the chosen index for the sides and the tabs, and button states are
 * derived from it. Two input locks, one for page moves and one for the gacha replay, must be
 * released on every way out, the screen's destruction included.
 */
#include "lumeva/cards/carddetail/CardDetailLayout.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "lumeva/cards/CardScreenTimeline.h"
#include "lumeva/home/HomePresetView.h"
#include "tarsk/data/managers/MngCardData.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/ui/controls/ButtonSeSettings.h"
#include "tarsk/ui/input/InputGesture.h"

namespace Lumeva::Scenes::CardDetail {

// Empty entries are skipped but keep their index, so a handler reports the place in the list. The
// index is copied into the handler, because the loop variable is gone when a tap comes.
void CardDetailToggleSelector::Awake() {
  Engine::Ref<CardDetailToggleSelector> self(this);
  for (std::size_t i = 0; i < m_Toggles.size(); ++i) {
    if (!m_Toggles[i].toggle) continue;
    const int index = static_cast<int>(i);
    m_Toggles[i].toggle->SetOnClick([self, index] {
      if (self) self->SelectByIndex(index);
    });
  }
  Show();
}

// Sets the index silently, without a range or lock check and without OnToggleChanged.
// OnDetailToggleChanged relies on this: it calls Initialize from within the change notice and
// would otherwise call itself again.
void CardDetailToggleSelector::Initialize(int index) {
  m_SelectIndex = index;
  Show();
}

// Replaces the whole set of locks, so an empty list opens everything. A selected entry that
// becomes locked stays selected.
void CardDetailToggleSelector::SetLock(const std::vector<int>& indexList) {
  m_Locked = indexList;
  Show();
}

bool CardDetailToggleSelector::IsLocked(int index) const { return std::find(m_Locked.begin(), m_Locked.end(), index) != m_Locked.end(); }

void CardDetailToggleSelector::SelectByIndex(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= m_Toggles.size() || IsLocked(index) || index == m_SelectIndex) return;
  // The index is stored before the notice goes out, because listeners such as SetEffectButton read
  // SelectIndex and must find the new side.
  m_SelectIndex = index;
  Show();
  OnToggleChanged.Call(index);
}

void CardDetailToggleSelector::Show() {
  for (std::size_t i = 0; i < m_Toggles.size(); ++i) {
    const ToggleData& entry = m_Toggles[i];
    const bool on = static_cast<int>(i) == m_SelectIndex;
    const bool locked = IsLocked(static_cast<int>(i));
    if (entry.activeObject) entry.activeObject->SetActive(on);
    if (entry.lockObject) entry.lockObject->SetActive(locked);
    if (entry.toggle) entry.toggle->SetEnable(!locked);
    if (entry.text) entry.text->SetFontColor(on ? m_activeTextColor : m_normalTextColor);
  }
}

// Handlers hold a Ref and test it before use, so a call that arrives after the layout is gone does
// nothing. Gesture areas are searched among inactive children too.
void CardDetailLayout::Awake() {
  Engine::Ref<CardDetailLayout> self(this);
  for (Tarsk::InputGestureRect* rect : sceneObject()->GetComponentsInChildren<Tarsk::InputGestureRect>(true))
    rect->FlickAction = [self](Engine::Vector2 distance) {
      if (self) self->OnFlick(distance);
    };
  if (m_favoriteToggleButton)
    m_favoriteToggleButton->SetOnClick([self] {
      if (self) self->OnFavorite();
    });
  if (m_memberCardPager) {
    m_memberCardPager->OnChangeRequest = [self](bool next) {
      if (self) self->OnMove(next);
    };
    // Setup may have run before this. The animations are paused just when it has not, or the ones
    // it started would be stopped here.
    if (!m_isPrepared) m_memberCardPager->PauseAnime();
  }
  if (m_sideanimator && !m_isPrepared) m_sideanimator->Pause();
  if (m_expansionButtonEvent)
    m_expansionButtonEvent->SetOnClick([self] {
      if (self) self->OnClickExpansion();
    });
  if (m_cardAnimeEvent)
    m_cardAnimeEvent->SetOnClick([self] {
      if (self) self->OnClickCardAnime();
    });
  if (m_cardEffectEvent)
    m_cardEffectEvent->SetOnClick([self] {
      if (self) self->OnClickEffect();
    });
  if (m_cardDetailExpansionControll) m_cardDetailExpansionControll->Initialize();
  if (m_cardDetailEffectControll) m_cardDetailEffectControll->Initialize();
  if (m_trainingEffectControll) m_trainingEffectControll->Initialize();
}

// Both callbacks are dropped first, so nothing from a closing screen reaches their owner.
void CardDetailLayout::OnDestroy() {
  OnMoveCard = nullptr;
  OnCardChange = nullptr;
  // A page move or replay cut off by the screen's end frees the input all the same.
  ReleaseMoveLock();
  Tarsk::InputManager::Unlock(std::exchange(m_EffectLock, nullptr));
}

// The member is emptied in the same step as it is read, so a lock is handed back once even if both
// the animation's end and OnDestroy come here.
void CardDetailLayout::ReleaseMoveLock() { Tarsk::InputManager::Unlock(std::exchange(m_MoveLock, nullptr)); }

void CardDetailLayout::Setup(bool isForward, const MemberListData& memberList, bool isFriend, System::Action<> onComplete) {
  m_currentCardData = memberList.GetCurrent();
  // Builds the list anew around the current card, so paging works on the layout's own position and
  // does not move the caller's.
  m_currentMemberList = MemberListData(m_currentCardData, memberList.CardList());
  const bool many = m_currentMemberList.Count() > 1;
  if (m_memberCardPager) m_memberCardPager->SetVisible(many);
  if (Tarsk::ScrollPageMarker* marker = m_scrollPageMaker.Get()) {
    marker->CreatePageMarker(0, m_currentMemberList.Count());
    marker->sceneObject()->SetActive(IsEnableScrollMaker && many);
  }
  m_isFriend = isFriend;
  // Going forward plays the opening animation. Coming back jumps to the end of another one, so the
  // screen stands finished at once.
  if (isForward) {
    if (m_animator) m_animator->Play(0);
    if (m_sideanimator) m_sideanimator->Resume();
  } else {
    if (m_animator) {
      m_animator->Play(3);
      m_animator->Skip();
    }
    if (m_sideanimator) m_sideanimator->Skip();
  }
  m_isPrepared = true;
  UpdateCard(isForward);
  onComplete.Call();
}

// A count of 0 or less covers both an empty list and none at all, which counts -1. A held lock
// means that a page animation is still running, and a second move is refused until it ends.
void CardDetailLayout::OnMove(bool next) {
  if (m_currentMemberList.Count() <= 0 || m_MoveLock) return;
  // The current card changes at once, but with an animator the panels keep the old card until the
  // middle of the animation. OnMoveCard then fires before UpdateCard; without an animator it fires
  // after it.
  m_currentCardData = m_currentMemberList.Move(next ? 1 : -1);
  Engine::Ref<CardDetailLayout> self(this);
  if (m_animator) {
    m_MoveLock = Tarsk::InputManager::Lock(this);
    // The new card comes in at the animation's void notice; the input is free at its end.
    CardScreenTimeline::Play(
        m_animator.Get(), next ? 1 : 2,
        [self] {
          if (self) self->UpdateCard(false);
        },
        [self] {
          if (self) self->ReleaseMoveLock();
        });
  } else {
    UpdateCard(false);
  }
  OnMoveCard.Call(m_currentCardData);
}

// A loaded picture counts just while the evolved side is showing; on the other side the panel is
// told false whatever the flag says.
void CardDetailLayout::SetMemoriaLoaded(bool flag) {
  // The side the card panel shows (set before it reports a change; the toggle follows after).
  if (m_iconLayout) m_iconLayout->SetMemoriaLoaded(flag && m_iconLayout->IsEvolveCard());
}

// The longer axis decides. A flick of (-80, 30) moves to the next card, (80, 30) to the previous
// one, and (30, -80) is left alone as vertical. Equal lengths count as horizontal.
void CardDetailLayout::OnFlick(Engine::Vector2 distance) {
  if (m_currentMemberList.Count() <= 1 || std::fabs(distance.x) < std::fabs(distance.y)) return;
  OnMove(distance.x < 0.0f);
}

void CardDetailLayout::UpdateCard(bool isForward) {
  // A copy of the pointer, so the card stays alive and the same throughout, even if a callback
  // called from here changes the current card.
  const CardPtr card = m_currentCardData;
  if (!card) return;
  if (m_scrollPageMaker) m_scrollPageMaker->SetMarker(m_currentMemberList.CardIndex());
  if (m_cardDetailExpansionControll) m_cardDetailExpansionControll->Initialize();
  if (m_cardDetailEffectControll) m_cardDetailEffectControll->Initialize();
  if (m_trainingEffectControll) m_trainingEffectControll->Initialize();
  if (m_cardAnimeControll) m_cardAnimeControll->Initialize(card);
  const bool owned = !card->IsSampleCard();
  // An evolved card opens on its evolved side if it is owned or belongs to a friend. A sample
  // starts on the first side, as its evolved side may be locked below.
  const bool evolvedFirst = card->IsEvolved() && (owned || m_isFriend);
  SetLayout(isForward, card, evolvedFirst);
  OnCardChange.Call(card);
  Engine::Ref<CardDetailLayout> self(this);
  if (m_iconLayout)
    m_iconLayout->OnCardChange = [self](CardPtr shown) {
      if (self) self->OnCardChange.Call(shown);
    };
  if (CardDetailToggleSelector* toggle = m_cardTypeToggle.Get()) {
    toggle->OnToggleChanged = [self](int index) {
      if (self) self->OnCardTypeChanged(index);
    };
    // While this is false, OnCardTypeChanged does not pass a side to the card panel, which
    // SetLayout has already given its starting side.
    m_initializedCardTypeToggle = false;
    toggle->Initialize(evolvedFirst ? 1 : 0);
    m_initializedCardTypeToggle = true;
    // A card the player does not own keeps its evolved side closed, outside friend mode.
    if (!m_isFriend && !owned && !m_forceShowEvolved)
      toggle->SetLock({1});
    else
      toggle->SetLock({});
  }
  SetCardAnimeButton(card->IsEvolved());
  // Must follow the toggle's Initialize, since the button depends on the side selected there.
  SetEffectButton();
  if (CardDetailToggleSelector* tabs = m_detailToggle.Get()) {
    tabs->sceneObject()->SetActive(IsEnableSwitchToggle);
    tabs->OnToggleChanged = [self](int index) {
      if (self) self->OnDetailToggleChanged(index);
    };
    // Applies the tab that is already selected, so a player who pages while reading the profile
    // stays on the profile.
    OnDetailToggleChanged(tabs->SelectIndex());
  }
  if (m_expansionButtonEvent) m_expansionButtonEvent->sceneObject()->SetActive(IsEnableExpansion || owned);
  // Read from the stored marks for each card, which also corrects the state that OnFavorite flips
  // by itself.
  ShowFavorite(Tarsk::MngCardData::CheckFavoriteCardId(card->CardId()));
  if (m_favoriteEffect) m_favoriteEffect->SetActive(false);
  ShowNotice();
}

// The notice belongs to the status tab of a card the player does not own. A layout without tabs
// counts as showing the status.
void CardDetailLayout::ShowNotice() {
  const bool statusTab = !m_detailToggle || m_detailToggle->SelectIndex() == 0;
  const bool owned = m_currentCardData && !m_currentCardData->IsSampleCard();
  if (m_noticeObject) m_noticeObject->SetActive(statusTab && !owned && !m_isFriend);
}

// Index 0 is the status and 1 the profile. Any other index is logged and leaves both panels as
// they are.
void CardDetailLayout::OnDetailToggleChanged(int index) {
  if (index < 0 || index > 1) {
    Engine::Log::Error("index が要素数よりも多すぎです");
    return;
  }
  if (m_cardDetailStatus) m_cardDetailStatus->sceneObject()->SetActive(index == 0);
  if (m_cardDetailProfile) m_cardDetailProfile->sceneObject()->SetActive(index == 1);
  if (m_detailToggle) m_detailToggle->Initialize(index);
  ShowNotice();
}

void CardDetailLayout::SetLayout(bool isForward, const CardPtr& cardData, bool isEvolved) {
  const bool owned = !cardData->IsSampleCard();
  if (m_iconLayout) {
    // The panel's entrance animation runs just on a forward opening, and not if the layout is set
    // to skip it. Page moves pass false.
    m_iconLayout->Setup(isForward && !m_layoutAnimSkipFlag, cardData, isEvolved);
    m_iconLayout->SetGrayout(IsEnableGrayoutCard && !owned);
    Engine::Ref<CardDetailLayout> self(this);
    m_iconLayout->OnClick = [self] {
      if (self) self->OnClickExpansion();
    };
  }
  if (m_cardDetailExpansionControll) m_cardDetailExpansionControll->SetLayout(cardData);
  if (m_expansionButtonEvent) m_expansionButtonEvent->SetEnable(true);
  SetCardAnimeButton(cardData->IsEvolved());
  if (m_favoriteButtonRoot) m_favoriteButtonRoot->SetActive(owned);
  if (m_favoriteToggleButton) m_favoriteToggleButton->SetEnable(owned);
  if (m_cardDetailStatus) m_cardDetailStatus->Setup(cardData);
  if (m_cardDetailProfile) m_cardDetailProfile->Setup(cardData);
}

void CardDetailLayout::OnCardTypeChanged(int index) {
  if (m_iconLayout && m_initializedCardTypeToggle) m_iconLayout->SetCardType(index == 1 ? 1 : 0);
  SetEffectButton();
  // Index 1 is the evolved side, the one side on which the animation button can appear.
  SetCardAnimeButton(index == 1);
}

// The button needs all of these: an animation control, the evolved side, and an owned card that
// has an evolved animation.
void CardDetailLayout::SetCardAnimeButton(bool isEvolved) {
  if (!m_cardAnimeEvent) return;
  const CardPtr& card = m_currentCardData;
  const bool on = m_cardAnimeControll && isEvolved && card && card->IsAnimationEvolveCard() && !card->IsSampleCard();
  m_cardAnimeEvent->sceneObject()->SetActive(on);
  m_cardAnimeEvent->SetEnable(on);
}

void CardDetailLayout::SetEffectButton() {
  const CardPtr& card = m_currentCardData;
  bool on = false;
  if (card && !card->IsSampleCard()) {
    const bool evolvedSide = m_cardTypeToggle && m_cardTypeToggle->SelectIndex() == 1;
    if (!evolvedSide) {
      // The gacha's reveal: only when the client has a replay to play it.
      on = CardRevealReplay::Player() != nullptr && m_cardDetailEffectControll;
    } else {
      // Looks up the player's copy by unique id. If that copy exists and is not evolved, there is
      // no training effect to replay, even when the card shown is evolved. With no copy found, the
      // shown card alone decides.
      const CardPtr own = Tarsk::MngCardData::GetCardDataByUniqueId(card->UniqueId());
      on = (!own || own->IsEvolved()) && card->IsEvolved() && m_trainingEffectControll;
    }
  }
  // Kept apart from the button's own state, because the replays disable the button and AfterEffect
  // needs this value to restore it.
  m_EffectOn = on;
  if (m_cardEffectEvent) {
    m_cardEffectEvent->sceneObject()->SetActive(on);
    m_cardEffectEvent->SetEnable(on);
  }
}

bool CardDetailLayout::IsEffectButtonOn() const { return m_EffectOn; }

// Reached from the button and from a tap on the card itself, so the rule for unowned cards is
// checked here again and not left to the hidden button.
void CardDetailLayout::OnClickExpansion() {
  if (!m_currentCardData || !m_cardDetailExpansionControll) return;
  if (!IsEnableExpansion && m_currentCardData->IsSampleCard()) return;
  m_cardDetailExpansionControll->Open(m_currentCardData, m_iconLayout && m_iconLayout->IsEvolveCard());
}

void CardDetailLayout::OnClickCardAnime() {
  if (!m_cardAnimeControll) return;
  // Stays disabled until the animation reports its end, so a second tap cannot open it twice.
  if (m_cardAnimeEvent) m_cardAnimeEvent->SetEnable(false);
  Engine::Ref<CardDetailLayout> self(this);
  m_cardAnimeControll->Open([self] {
    if (self && self->m_cardAnimeEvent) self->m_cardAnimeEvent->SetEnable(true);
  });
}

void CardDetailLayout::OnClickEffect() {
  if (!m_EffectOn) return;
  if (m_cardTypeToggle && m_cardTypeToggle->SelectIndex() == 1)
    PlayTrainingEffect();
  else
    PlayGachaEffect();
}

void CardDetailLayout::PlayGachaEffect() {
  if (!m_currentCardData || !m_cardDetailEffectControll) return;
  // The new lock is taken before the old one is given back, so input is not free in between. It is
  // released when the movie starts, or at the end of the replay if no movie started.
  Tarsk::InputManager::Unlock(std::exchange(m_EffectLock, Tarsk::InputManager::Lock(this)));
  if (m_memberCardPager) m_memberCardPager->SetVisible(false);
  if (m_cardEffectEvent) m_cardEffectEvent->SetEnable(false);
  Engine::Ref<CardDetailLayout> self(this);
  m_cardDetailEffectControll->Open(
      m_currentCardData,
      [self] {
        if (!self) return;
        Tarsk::InputManager::Unlock(std::exchange(self->m_EffectLock, nullptr));
        Tarsk::SoundManager::PlayBgm("GachaPlayScene_Bgm_Bgm01");
        if (self->m_iconLayout) self->m_iconLayout->sceneObject()->SetActive(false);
      },
      [self] {
        if (!self) return;
        // A replay that ended before its movie started frees the input here.
        Tarsk::InputManager::Unlock(std::exchange(self->m_EffectLock, nullptr));
        self->AfterEffect();
      },
      false);
}

// Unlike the gacha replay this takes no input lock, and it hides the card panel at once and not at
// the start of a movie.
void CardDetailLayout::PlayTrainingEffect() {
  if (!m_currentCardData || !m_trainingEffectControll) return;
  if (m_memberCardPager) m_memberCardPager->SetVisible(false);
  if (m_cardEffectEvent) m_cardEffectEvent->SetEnable(false);
  if (m_iconLayout) m_iconLayout->sceneObject()->SetActive(false);
  Engine::Ref<CardDetailLayout> self(this);
  m_trainingEffectControll->Open(m_currentCardData, [self] {
    if (self) self->AfterEffect();
  });
}

// Undoes what either replay changed: music, button, pager and card panel. The pager returns just
// for more than one card, the same rule as in Setup.
void CardDetailLayout::AfterEffect() {
  Tarsk::SoundManager::PlaySceneBgm(LumevaBgmUtil::GetHomeBgmSoundKey());
  if (m_cardEffectEvent) m_cardEffectEvent->SetEnable(m_EffectOn);
  if (m_memberCardPager) m_memberCardPager->SetVisible(m_currentMemberList.Count() > 1);
  if (m_iconLayout) m_iconLayout->sceneObject()->SetActive(true);
}

void CardDetailLayout::ShowFavorite(bool selected) {
  m_FavoriteSelected = selected;
  if (m_favoriteOnObject) m_favoriteOnObject->SetActive(selected);
}

// Marking and unmarking go through the same save call. The shown state is flipped before the
// effect and the sound, as both depend on the new value; the effect appears just when a mark is
// set.
void CardDetailLayout::OnFavorite() {
  if (!m_currentCardData || m_currentCardData->IsSampleCard()) return;
  // Local only: the mark applies to every copy of the master card.
  Tarsk::MngCardData::SaveFavoriteCardId(m_currentCardData->CardId());
  ShowFavorite(!m_FavoriteSelected);
  if (m_favoriteEffect) m_favoriteEffect->SetActive(m_FavoriteSelected);
  Tarsk::SoundManager::PlaySe(Tarsk::ButtonSeSettings::GetSoundKey(m_FavoriteSelected ? Tarsk::ButtonSeKey::Decide00 : Tarsk::ButtonSeKey::Cancel00));
}

LUMEVA_COMPONENT_DEFINE(CardDetailToggleSelector, "Lumeva.Scenes.CardDetail.CardDetailToggleSelector", m_Toggles,
                        m_normalTextColor, m_activeTextColor);
LUMEVA_COMPONENT_DEFINE(CardDetailLayout, "Lumeva.Scenes.CardDetail.CardDetailLayout", m_cardTypeToggle, m_iconLayout,
                        m_favoriteButtonRoot, m_favoriteToggleButton, m_favoriteOnObject, m_favoriteEffect, m_noticeObject,
                        m_detailToggle, m_cardDetailStatus, m_cardDetailProfile, m_memberCardPager, m_forceShowEvolved,
                        m_layoutAnimSkipFlag, m_expansionButtonEvent, m_cardAnimeEvent, m_cardEffectEvent, m_animator,
                        m_sideanimator, m_scrollPageMaker, m_cardDetailExpansionControll, m_cardDetailEffectControll,
                        m_cardAnimeControll, m_trainingEffectControll);

}  // namespace Lumeva::Scenes::CardDetail
