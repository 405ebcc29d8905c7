#include "lumeva/cards/carddetail/CardDetailLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "tarsk/data/managers/MngCardData.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/ui/controls/ButtonSeSettings.h"
#include "tarsk/ui/input/InputGesture.h"

namespace Lumeva::Scenes::CardDetail {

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

void CardDetailToggleSelector::Initialize(int index) {
  m_SelectIndex = index;
  Show();
}

void CardDetailToggleSelector::SetLock(const std::vector<int>& indexList) {
  m_Locked = indexList;
  Show();
}

bool CardDetailToggleSelector::IsLocked(int index) const { return std::find(m_Locked.begin(), m_Locked.end(), index) != m_Locked.end(); }

void CardDetailToggleSelector::SelectByIndex(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= m_Toggles.size() || IsLocked(index) || index == m_SelectIndex) return;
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
    if (!m_isPrepared) m_memberCardPager->PauseAnime();
  }
}

void CardDetailLayout::Setup(bool isForward, const MemberListData& memberList, bool isFriend, System::Action<> onComplete) {
  (void)isForward;
  m_currentCardData = memberList.GetCurrent();
  m_currentMemberList = MemberListData(m_currentCardData, memberList.CardList());
  if (m_memberCardPager) m_memberCardPager->SetVisible(m_currentMemberList.Count() > 1);
  m_isFriend = isFriend;
  m_isPrepared = true;
  UpdateCard();
  onComplete.Call();
}

void CardDetailLayout::OnMove(bool next) {
  if (m_currentMemberList.Count() <= 0) return;
  m_currentCardData = m_currentMemberList.Move(next ? 1 : -1);
  UpdateCard();
  OnMoveCard.Call(m_currentCardData);
}

void CardDetailLayout::OnFlick(Engine::Vector2 distance) {
  if (m_currentMemberList.Count() <= 1 || std::fabs(distance.x) < std::fabs(distance.y)) return;
  OnMove(distance.x < 0.0f);
}

void CardDetailLayout::UpdateCard() {
  const CardPtr card = m_currentCardData;
  if (!card) return;
  const bool owned = !card->IsSampleCard();
  const bool evolvedFirst = card->IsEvolved() && (owned || m_isFriend);
  SetLayout(card, evolvedFirst);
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
    toggle->Initialize(evolvedFirst ? 1 : 0);
    // A card the player does not own keeps its evolved side closed, outside friend mode.
    if (!m_isFriend && !owned && !m_forceShowEvolved)
      toggle->SetLock({1});
    else
      toggle->SetLock({});
  }
  if (CardDetailToggleSelector* tabs = m_detailToggle.Get()) {
    tabs->OnToggleChanged = [self](int index) {
      if (self) self->OnDetailToggleChanged(index);
    };
    OnDetailToggleChanged(tabs->SelectIndex());
  }
  ShowFavorite(Tarsk::MngCardData::CheckFavoriteCardId(card->CardId()));
  if (m_favoriteEffect) m_favoriteEffect->SetActive(false);
  ShowNotice();
}

void CardDetailLayout::ShowNotice() {
  const bool statusTab = !m_detailToggle || m_detailToggle->SelectIndex() == 0;
  const bool owned = m_currentCardData && !m_currentCardData->IsSampleCard();
  if (m_noticeObject) m_noticeObject->SetActive(statusTab && !owned && !m_isFriend);
}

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

void CardDetailLayout::SetLayout(const CardPtr& cardData, bool isEvolved) {
  if (m_iconLayout) m_iconLayout->Setup(cardData, isEvolved);
  const bool owned = !cardData->IsSampleCard();
  if (m_favoriteButtonRoot) m_favoriteButtonRoot->SetActive(owned);
  if (m_favoriteToggleButton) m_favoriteToggleButton->SetEnable(owned);
  if (m_cardDetailStatus) m_cardDetailStatus->Setup(cardData);
  if (m_cardDetailProfile) m_cardDetailProfile->Setup(cardData);
}

void CardDetailLayout::OnCardTypeChanged(int index) {
  if (m_iconLayout) m_iconLayout->SetCardType(index == 1 ? 1 : 0);
}

void CardDetailLayout::ShowFavorite(bool selected) {
  m_FavoriteSelected = selected;
  if (m_favoriteOnObject) m_favoriteOnObject->SetActive(selected);
}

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
                        m_detailToggle, m_cardDetailStatus, m_cardDetailProfile, m_memberCardPager, m_forceShowEvolved);

}  // namespace Lumeva::Scenes::CardDetail
