/*
 * Runs the screen that strengthens a card with items, for level practice or skill practice
 * depending on m_kind. The item counts and their limits live in m_session: rows and buttons change
 * it, and Refresh redraws panel, rows, coins and buttons from it. A confirmed dialog leads to
 * SendReinforce, after which Update ticks the session's gauge count and ShowGauge draws it, until
 * EndAnimation takes over the session's card. LoadScene binds the callbacks and ReloadScene picks
 * the card, so a cached screen can be shown again through ReloadScene alone. Links to shared
 * objects are undone in PreExitScene and DoOnDestroy.
 */
#include "lumeva/cards/growth/practice/PracticeScene.h"

#include "lumeva/boot/MainUIScene.h"
#include "lumeva/cards/CardScreenTimeline.h"
#include "lumeva/cards/carddetail/MemoriaController.h"
#include "lumeva/notice/ChatNotice.h"
#include "lumeva/tutorial/Navigation.h"
#include "lumeva/tutorial/NavigationId.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "tarsk/data/managers/MngCurrencyData.h"
#include "tarsk/data/model/OverflowUtils.h"
#include "tarsk/data/model/SkillUtils.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/ui/anim/WipeSystem.h"
#include "tarsk/ui/bgmovie/CommonBgMovieScene.h"
#include "tarsk/ui/dialog/TextDialog.h"
#include "tarsk/ui/input/InputGesture.h"
#include "tarsk/ui/shell/MainHeader.h"
#include "tarsk/ui/shell/ShellPorts.h"
#include "tarsk/ui/shell/SubMenuDialog.h"  // MainHeader.h needs it complete

namespace Lumeva::Scenes::SkillPractice {

void SkillPracticeTicketItem::Awake() {
  Engine::Ref<SkillPracticeTicketItem> self(this);
  // The actions are passed as member pointers and looked up at press time, so a button uses
  // whatever BindRow assigned last, even when that happened after Awake.
  auto bind = [self](Tarsk::ButtonEvent* button, System::Action<> SkillPracticeTicketItem::*click,
                     System::Action<> SkillPracticeTicketItem::*longTap) {
    if (!button) return;
    button->SetOnClick([self, click] {
      if (self) (self.Get()->*click).Call();
    });
    // The minimum and maximum buttons pass no long tap and so need no release handler either.
    if (!longTap) return;
    button->SetOnLongPress([self, longTap] {
      if (self) (self.Get()->*longTap).Call();
    });
    // The release hook is optional: it is bound when the button's object carries the component,
    // and it reports the end of a hold.
    if (auto* release = button->sceneObject()->GetComponent<PracticeRepeatRelease>())
      release->OnRelease = [self] {
        if (self) self->OnRelease.Call();
      };
  };
  bind(m_minusButton.Get(), &SkillPracticeTicketItem::OnMinusClick, &SkillPracticeTicketItem::OnMinusLongTap);
  bind(m_plusButton.Get(), &SkillPracticeTicketItem::OnPlusClick, &SkillPracticeTicketItem::OnPlusLongTap);
  bind(m_minUseButton.Get(), &SkillPracticeTicketItem::OnMinUseClick, nullptr);
  bind(m_maxUseButton.Get(), &SkillPracticeTicketItem::OnMaxUseClick, nullptr);
}

void SkillPracticeTicketItem::Start() {
  Engine::RectTransform* rt = rectTransform();
  // Horizontal anchors at 0 and 1 with a width delta of 0 stretch the row over its parent's whole
  // width. The vertical anchors and the height are kept.
  rt->setAnchorMin({0.0f, rt->anchorMin().y});
  rt->setAnchorMax({1.0f, rt->anchorMax().y});
  rt->setSizeDelta({0.0f, rt->sizeDelta().y});
  rt->setAnchoredPosition({0.0f, 0.0f});
}

void SkillPracticeTicketItem::OnDestroy() {
  // Dropping the actions also drops the scene references they captured.
  OnMinusClick = OnPlusClick = OnMinUseClick = OnMaxUseClick = OnMinusLongTap = OnPlusLongTap = OnRelease = nullptr;
}

void SkillPracticeTicketItem::Setup(const Growth::PracticeItem* item, std::int64_t count, bool isMinusButtonActive, bool isPlusButtonActive) {
  // Cleared first, so a row set up without an item does not keep the id of its previous one.
  m_TicketItemId = 0;
  if (item) {
    m_TicketItemId = item->itemId;
    // The held amount is 64 bits wide and the icon takes 32, so larger amounts are capped instead
    // of wrapping.
    if (m_icon) m_icon->Load(Tarsk::REWARD_TYPE::ITEM, item->itemId, static_cast<std::int32_t>(std::min<std::int64_t>(item->held, INT32_MAX)), nullptr);
    if (m_nameText) m_nameText->SetText(item->item ? item->item->Name() : std::string());
    // Shows what would remain after use: 12 held with 5 chosen reads 7.
    if (m_leftText) m_leftText->SetText(std::to_string(item->held - count));
    if (m_valueText) m_valueText->SetText(std::to_string(item->value).insert(0, 1, '+'));
  }
  if (m_countText) m_countText->SetText(std::to_string(count));
  // Minus and minimum both lower the count, so one flag rules both; plus and maximum share the
  // other flag in the same way.
  for (auto* b : {m_minusButton.Get(), m_minUseButton.Get()})
    if (b) {
      b->SetEnable(isMinusButtonActive);
      b->SetGrayout(!isMinusButtonActive);
    }
  for (auto* b : {m_plusButton.Get(), m_maxUseButton.Get()})
    if (b) {
      b->SetEnable(isPlusButtonActive);
      b->SetGrayout(!isPlusButtonActive);
    }
  if (m_selectFrame) m_selectFrame->SetActive(count > 0);
}

LUMEVA_COMPONENT_DEFINE(PracticeRepeatRelease, "Lumeva.Scenes.SkillPractice.PracticeRepeatRelease");
LUMEVA_DERIVED_COMPONENT_DEFINE(SkillPracticeTicketItem, Tarsk::ScrollItemBase, "Lumeva.Scenes.SkillPractice.SkillPracticeTicketItem",
                                m_icon, m_nameText, m_countText, m_leftText, m_valueText, m_minusButton, m_plusButton, m_minUseButton,
                                m_maxUseButton, m_selectFrame);
LUMEVA_DERIVED_COMPONENT_DEFINE(SkillPracticeTicketItemScroll, Tarsk::ScrollBaseSettings,
                                "Lumeva.Scenes.SkillPractice.SkillPracticeTicketItemScroll");

}  // namespace Lumeva::Scenes::SkillPractice

namespace Lumeva {

using Tarsk::SceneType;
using Tarsk::TextMstTable;

namespace {

std::string PracticeSceneCoins(std::int64_t amount) {
  // The coin formatter gets a 32-bit number, so negative amounts read as 0 and larger ones as
  // INT32_MAX. This affects the display only: Refresh compares the unclamped amounts.
  const auto clamped = static_cast<std::int32_t>(std::clamp<std::int64_t>(amount, 0, INT32_MAX));
  return TextMstTable::GetText("Practice_Gold", Tarsk::OverflowUtils::AdaptOverflowFormat_Coin(clamped, true));
}

}  // namespace

void PracticeSceneBase::DoOnDestroy() {
  m_repeat.Stop();
  // The background button belongs to the main UI, so it is taken down here only if this screen put
  // it up.
  if (m_BgButtonShown) SetBgButton(false);
  // A page turn may still hold the lock, and its closing callback does nothing once the scene is
  // gone. The exchange clears the member as it hands the lock over, so the same lock is not
  // released twice.
  Tarsk::InputManager::Unlock(std::exchange(m_MoveLock, nullptr));
  // Another screen may have become the current one by now; its pointer must stay.
  if (ms_Instance.Get() == this) ms_Instance = nullptr;
}

void PracticeSceneBase::LoadScene(bool isForward, Action onComplete) {
  Engine::Ref<PracticeSceneBase> self(this);
  m_session.SetFullGaugeTime(m_expFullGaugeTime);
  if (m_navigation) {
    m_navigation->OnButtonTypeChaged = [self](MemberNavigation::ButtonType type) {
      // The card and the list are read when the button is pressed, so the jump takes the card
      // reached by paging and not the one the screen opened with.
      if (self) MemberNavigation::Jump(type, self->m_CardData, self->m_MemberList.CardList(), self->m_prevTargetSceneType);
    };
    m_navigation->OnShortMessage = [self](MemberNavigation::ButtonType) {
      if (self) self->ShowMessage(TextMstTable::GetText("Training_AwakenedMaxShortMessage"));
    };
  }
  if (m_pager)
    m_pager->OnChangeRequest = [self](bool next) {
      if (self) self->OnMove(next);
    };
  auto bind = [self](Tarsk::ButtonEvent* b, void (PracticeSceneBase::*f)()) {
    if (b)
      b->SetOnClick([self, f] {
        if (self) (self.Get()->*f)();
      });
  };
  bind(m_resetButton.Get(), &PracticeSceneBase::OnReset);
  bind(m_recommendButton.Get(), &PracticeSceneBase::OnRecommend);
  bind(m_decideButton.Get(), &PracticeSceneBase::OnDecide);
  // A flick on the card pages like the pager.
  m_FlickList.clear();
  for (Tarsk::InputGestureRect* rect : sceneObject()->GetComponentsInChildren<Tarsk::InputGestureRect>(true)) {
    rect->FlickAction = [self](Engine::Vector2 delta) {
      if (self) self->OnFlick(delta);
    };
    m_FlickList.emplace_back(rect);
  }
  ReloadScene(isForward, std::move(onComplete));
}

Scenes::SkillPractice::SkillPracticeTicketItem* PracticeSceneBase::Row(std::size_t i) const {
  // Rows are found by the index they hold now, not by their position in this list. An inactive row
  // is passed over even when its index matches.
  for (const auto& row : m_TicketItemList)
    if (row && row->Index() == static_cast<int>(i) && row->sceneObject()->activeInHierarchy()) return row.Get();
  return nullptr;
}

void PracticeSceneBase::SetPracticeItemList() {
  const std::size_t count = m_session.Items().size();
  auto* list = m_itemScroll.Get();
  // The list is built again when the number of items changes, or while it is zero; otherwise the
  // rows stay and Refresh gives each the item now at its index. If practice uses up one of 4
  // items, the count of 3 forces a rebuild. The known rows are cleared before Create because
  // InitializeRow registers them anew.
  if (list && (m_ListCount == 0 || m_ListCount != count)) {
    m_TicketItemList.clear();
    Engine::Ref<PracticeSceneBase> self(this);
    list->OnInitializeItem = [self](Scenes::SkillPractice::SkillPracticeTicketItem* row) {
      if (self) self->InitializeRow(row);
    };
    list->Create(static_cast<int>(count), nullptr);
    list->sceneObject()->SetActive(count > 0);
  }
  m_ListCount = count;
}

void PracticeSceneBase::InitializeRow(Scenes::SkillPractice::SkillPracticeTicketItem* row) {
  if (!row || row->Index() < 0) return;
  const auto i = static_cast<std::size_t>(row->Index());
  // Binding comes with every initialisation because the actions capture the index by value; a row
  // reused for another index would otherwise still change the old item.
  BindRow(row, i);
  const auto& items = m_session.Items();
  row->Setup(i < items.size() ? &items[i] : nullptr, i < m_session.Counts().size() ? m_session.Counts()[i] : 0, m_session.CanMinus(i),
             m_session.CanPlus(i));
  // A row object that is initialised again must not be listed twice, or Refresh would set it up
  // twice.
  const bool known = std::any_of(m_TicketItemList.begin(), m_TicketItemList.end(), [row](const auto& r) { return r.Get() == row; });
  if (!known) m_TicketItemList.emplace_back(row);
}

void PracticeSceneBase::BindRow(Scenes::SkillPractice::SkillPracticeTicketItem* row, std::size_t i) {
  Engine::Ref<PracticeSceneBase> self(this);
  // Wraps a session method so that each press changes the counts and then redraws. Every row is
  // redrawn, since a change to one item can alter what the others may still add.
  auto act = [self, i](void (Growth::PracticeSession::*f)(std::size_t)) {
    return System::Action<>([self, i, f] {
      if (!self) return;
      (self->m_session.*f)(i);
      self->Refresh();
    });
  };
  row->OnPlusClick = act(&Growth::PracticeSession::Plus);
  row->OnMinusClick = act(&Growth::PracticeSession::Minus);
  row->OnMinUseClick = act(&Growth::PracticeSession::MinUse);
  row->OnMaxUseClick = act(&Growth::PracticeSession::MaxUse);
  // One repeat at a time; the actions keep their own limits, the release ends it.
  row->OnPlusLongTap = [self, i] {
    if (self)
      self->m_repeat.Start([self, i] {
        if (!self) return;
        self->m_session.Plus(i);
        self->Refresh();
      });
  };
  row->OnMinusLongTap = [self, i] {
    if (self)
      self->m_repeat.Start([self, i] {
        if (!self) return;
        self->m_session.Minus(i);
        self->Refresh();
      });
  };
  row->OnRelease = [self] {
    if (self) self->StopCoroutines();
  };
}

void PracticeSceneBase::ReloadScene(bool isForward, Action onComplete) {
  ms_Instance = this;  // also a screen taken again from the scene cache
  if (m_navigation)
    m_navigation->CurrentButtonType(m_kind == Growth::PracticeKind::Level ? MemberNavigation::ButtonType::Lesson
                                                                           : MemberNavigation::ButtonType::SkillLesson);
  if (const auto input = MyInput::From(InputData())) {
    m_MemberList = input->MemberList;
    m_prevTargetSceneType = input->PrevTargetSceneType;
  }
  // Saved state is read after the input and so wins over it: a screen that is returned to keeps
  // the card it had saved.
  if (const auto* save = std::any_cast<MySave>(&SaveData())) {
    m_MemberList = save->MemberList;
    m_prevTargetSceneType = save->PrevTargetSceneType;
  }
  // SizeOf means that no origin was given, so the previous scene is used. OnBack later looks for
  // this type among the stashed scenes.
  if (m_prevTargetSceneType == SceneType::SizeOf) m_prevTargetSceneType = Tarsk::SceneController::PrevSceneType();
  m_CardData = m_MemberList.GetCurrent();
  std::optional<CardList> cards;
  if (const auto& list = m_MemberList.CardList()) {
    // Paging runs over a list without sample cards and empty entries; m_MemberList itself keeps
    // them all.
    cards.emplace();
    for (const auto& card : *list)
      if (card && !card->IsSampleCard()) cards->push_back(card);
  }
  m_CurrentMemberList = MemberListData(m_CardData, cards);
  // If the filtered list yields no current card, for example because the card is itself a sample,
  // the list is made from that card alone.
  if (!m_CurrentMemberList.GetCurrent() && m_CardData) m_CurrentMemberList = MemberListData(m_CardData, std::nullopt);
  if (m_pager) m_pager->SetVisible(m_CurrentMemberList.Count() > 1);
  // A move between neighbouring card screens is handled like a return, even when isForward is
  // true.
  const bool forward = isForward && !MemberTransitionExtensions::IsBetweenMember(RecentSceneType(), true);
  UpdateCard(forward);
  if (forward) {
    if (m_sideAnimator) m_sideAnimator->Play(0);
  } else {
    // From a neighbouring card screen (or back) the card arrives by the card animator; the tab
    // bar is where that screen had it.
    if (m_cardAnimator) m_cardAnimator->Play(3);
    if (m_kind == Growth::PracticeKind::Level && m_pager && m_pager->IsVisible()) m_pager->PlayAnime(isForward);
    if (m_sideAnimator) {
      m_sideAnimator->Play(0);
      m_sideAnimator->Skip();
    }
  }
  if (m_MenuTween) m_MenuTween->PrepareEnter(isForward);
  // The completion is handed to the background movie, so the load is reported from there and not
  // at the end of this method.
  Lumeva::CommonBgMovieScene::PlayKey("Common_Member", std::move(onComplete), false);
}

void PracticeSceneBase::UpdateCard(bool isForward) {
  // A repeat left running would go on changing counts for the new card. The session gets its card
  // next, because the item list, the panel and the buttons below are all read from it.
  m_repeat.Stop();
  m_session.SetCard(m_CardData);
  SetPracticeItemList();
  if (m_iconLayout && m_CardData) m_iconLayout->Setup(isForward, m_CardData, m_CardData->IsEvolved());
  ShowMemoria();
  if (m_navigation) m_navigation->UpdateCardData(m_CardData.get());
  // Hides what an earlier gauge count may have left on screen.
  if (m_levelUpObject) m_levelUpObject->SetActive(false);
  if (m_resultLayout) m_resultLayout->sceneObject()->SetActive(false);
  if (m_resetText) m_resetText->SetText(TextMstTable::GetText("Practice_ResetButton"));
  if (m_recommendText) m_recommendText->SetText(TextMstTable::GetText("Practice_RecommendButton"));
  if (m_decideText) m_decideText->SetText(TextMstTable::GetText("Button_Decide"));
  Refresh();
}

void PracticeSceneBase::ShowPanel(const Growth::ExpPanelState& s, bool showGain) {
  const bool level = m_kind == Growth::PracticeKind::Level;
  if (m_levelText) m_levelText->SetText(std::to_string(s.level));
  if (m_maxLevelText) m_maxLevelText->SetText(std::to_string(s.maxLevel).insert(0, 1, '/'));
  if (m_expWordText) m_expWordText->SetText(TextMstTable::GetText("Practice_ExpWord"));
  if (m_expText)
    m_expText->SetText(s.isMaxLevel ? TextMstTable::GetText("Common_ExpMax")
                                    : TextMstTable::GetText("Common_OwnedAndCostAmount", s.progress, s.span));
  if (m_remainText) m_remainText->SetText(std::to_string(s.remaining));
  if (m_gauge) m_gauge->Setup(s.gauge);
  if (m_maxObject) m_maxObject->SetActive(s.isMaxLevel);
  // The maximum mark and the gain display exclude each other.
  if (m_gainRoot) m_gainRoot->SetActive(!s.isMaxLevel && showGain);
  if (!m_CardData) return;
  if (level) {
    const std::int32_t now[3] = {m_CardData->Smile(), m_CardData->Pure(), m_CardData->Cool()};
    std::int32_t next[3] = {0, 0, 0};
    if (s.isLevelUp) {
      // The values after practice are read from a sample card at the previewed level, with the
      // evolve count and skill level unchanged. It is made only when the level rises; otherwise
      // the second column stays blank.
      if (auto sample = Tarsk::CardData::CreateSampleCardWithLevel(m_CardData->CardId(), s.level, m_CardData->EvolveCount(), false,
                                                                   m_CardData->SkillLevel())) {
        next[0] = sample->Smile();
        next[1] = sample->Pure();
        next[2] = sample->Cool();
      }
    }
    for (std::size_t i = 0; i < 3; ++i) {
      // The text lists are filled from the layout and may be shorter than three, so the size is
      // tested before each access.
      if (i < m_paramNowTexts.size() && m_paramNowTexts[i]) m_paramNowTexts[i]->SetText(std::to_string(now[i]));
      if (i < m_paramNextTexts.size() && m_paramNextTexts[i])
        m_paramNextTexts[i]->SetText(s.isLevelUp ? std::to_string(next[i]).insert(0, "→ ") : std::string());
    }
  } else {
    if (m_skillNameText) m_skillNameText->SetText(m_CardData->SkillName());
    if (m_skillDetailText)
      m_skillDetailText->SetText(Tarsk::SkillUtils::GetSkillDetailTextWithMaterial(*m_CardData, m_CardData->SkillLevel(), s.level,
                                                                                   "Common_WhiteText", "Common_PinkText", true));
  }
}

void PracticeSceneBase::Refresh() {
  const auto& items = m_session.Items();
  const auto& counts = m_session.Counts();
  const std::int64_t coins = Tarsk::MngCurrencyData::CoinAmount();
  // During the gauge count the panel belongs to ShowGauge; drawing the preview here would
  // overwrite its numbers. The rest of the screen is still refreshed.
  if (!m_session.IsAnimation()) ShowPanel(m_session.Panel(), true);
  for (const auto& ref : m_TicketItemList) {
    auto* row = ref.Get();
    if (!row || row->Index() < 0) continue;
    const auto i = static_cast<std::size_t>(row->Index());
    if (i < items.size()) row->Setup(&items[i], counts[i], m_session.CanMinus(i), m_session.CanPlus(i));
  }
  if (m_emptyObject) m_emptyObject->SetActive(items.empty());
  if (m_emptyText)
    m_emptyText->SetText(TextMstTable::GetText(m_kind == Growth::PracticeKind::Level ? "Practice_EmptyItem" : "SkillPractice_EmptyItem"));
  const bool atMax = m_session.IsAtMax();
  for (auto* b : {m_resetButton.Get(), m_recommendButton.Get()})
    if (b) {
      // Reset and recommend share one condition: there are items, the card is below its maximum
      // and no count is running.
      const bool on = !items.empty() && !atMax && !m_session.IsAnimation();
      b->SetEnable(on);
      b->SetGrayout(!on);
    }
  const std::int64_t need = m_session.Coins();
  std::string owned = PracticeSceneCoins(coins);
  // Only the owned amount turns red. With 500 owned and 800 needed, the 500 is marked and the cost
  // stays plain.
  if (coins < need) owned = TextMstTable::GetText("Common_RedText", owned);
  if (m_coinText) m_coinText->SetText(TextMstTable::GetText("Common_OwnedAndCostAmount", PracticeSceneCoins(need), owned));
  std::string balloon;
  // The balloon holds one message, and the maximum level takes precedence over a coin shortage.
  if (atMax)
    balloon = TextMstTable::GetText("Practice_LevelMaxAlert");
  else if (coins < need)
    balloon = TextMstTable::GetText("Practice_ItemShortageAlert");
  if (m_balloon) m_balloon->SetActive(!balloon.empty());
  if (m_balloonText) m_balloonText->SetText(balloon);
  if (m_decideButton) {
    const bool on = m_session.CanDecide(coins);
    m_decideButton->SetEnable(on);
    m_decideButton->SetGrayout(!on);
  }
}

void PracticeSceneBase::OnReset() {
  m_session.Reset();
  Refresh();
}

void PracticeSceneBase::OnRecommend() {
  // The coins are passed in so that the recommendation can take them into account. The redraw
  // follows in either case, also after the message.
  if (!m_session.Recommend(Tarsk::MngCurrencyData::CoinAmount())) ShowMessage(TextMstTable::GetText("Practice_CantUseItem"));
  Refresh();
}

void PracticeSceneBase::OnDecide() {
  // Nothing that gives experience is chosen, so there is nothing to confirm.
  if (m_session.Exp() <= 0) return;
  Engine::Ref<PracticeSceneBase> self(this);
  Tarsk::TextDialog::Create(this, m_kind == Growth::PracticeKind::Level ? "PracticeConfirm" : "SkillPracticeConfirmByItem", {});
  Tarsk::TextDialog::SetMessageParameters({std::to_string(m_session.Coins())});
  Tarsk::TextDialog::SetButtonEvent(1, [self] {
    // Sending waits until the dialog has closed. The handler is set before Close so that it is in
    // place in time, and a close without this button leaves it unset, so nothing is sent.
    Tarsk::TextDialog::SetOnClosedOnce([self](Tarsk::DialogResultCode) {
      if (self) self->SendReinforce();
    });
    Tarsk::TextDialog::Close();
  });
  Tarsk::TextDialog::Open();
}

void PracticeSceneBase::SendReinforce() {
  m_repeat.Stop();
  Engine::Ref<PracticeSceneBase> self(this);
  // Both callback arguments are ignored: whatever the result, EndAnimation removes the background
  // button and redraws from the session's card.
  const bool sent = m_session.Send([self](bool, Tarsk::RESULT_CODE) {
    if (self) self->EndAnimation();
  });
  // A refused send leaves the screen as it is; the skip button and the gain display come only
  // after an accepted one.
  if (!sent) return;
  SetBgButton(true);
  // The panel switches to its gain display, where the count shows what is still missing.
  if (m_maxObject) m_maxObject->SetActive(false);
  if (m_gainRoot) m_gainRoot->SetActive(true);
  Refresh();
}

void PracticeSceneBase::ShowMemoria() {
  // The card screens' one memoria stage: its picture on the card of an animated, evolved card.
  m_memoriaController = MemoriaController::Create();
  MemoriaController* memoria = m_memoriaController.Get();
  if (!memoria || !m_CardData) return;
  Engine::Ref<PracticeSceneBase> self(this);
  // The handler is set before Setup so that a picture which is ready at once is still reported.
  // The flag counts only if the layout shows an evolved card.
  memoria->OnMemoriaLoaded = [self](bool flag) {
    if (self && self->m_iconLayout) self->m_iconLayout->SetMemoriaLoaded(flag && self->m_iconLayout->IsEvolveCard());
  };
  memoria->Setup(m_CardData);
}

void PracticeSceneBase::SetBgButton(bool isActive) {
  // Remembered so that DoOnDestroy knows whether there is a button to remove.
  m_BgButtonShown = isActive;
  if (!isActive) return MainUIScene::SetBgButton(false, nullptr);
  MainUIScene::SetBgButton(true, [self = Engine::Ref<PracticeSceneBase>(this)] {
    if (self) self->m_session.Skip();
  });
}

void PracticeSceneBase::EndAnimation() {
  SetBgButton(false);
  if (m_levelUpObject) m_levelUpObject->SetActive(false);
  if (m_resultLayout) m_resultLayout->sceneObject()->SetActive(false);
  // Taken before the redraws below, which read m_CardData. The item list comes next because
  // used-up items may have changed its length, and Refresh comes last, once rows and card fit
  // together.
  m_CardData = m_session.Card();
  SetPracticeItemList();
  if (m_iconLayout && m_CardData) m_iconLayout->Setup(m_CardData, m_CardData->IsEvolved());
  ShowMemoria();
  if (m_navigation) m_navigation->UpdateCardData(m_CardData.get());
  Refresh();
}

void PracticeSceneBase::ShowGauge() {
  const auto& g = m_session.Gauge().State();
  Growth::ExpPanelState s;
  s.level = g.level;
  s.maxLevel = g.maxLevel;
  s.isMaxLevel = g.level >= g.maxLevel;
  // The span is at least 1 because the gauge divides by it. With 30 of 120 the gauge gets 0.25 and
  // 90 remain; at the maximum level it is full whatever the progress.
  s.span = std::max<std::int64_t>(1, g.levelSpan);
  s.progress = g.addExp;
  s.remaining = std::max<std::int64_t>(0, g.levelSpan - g.addExp);
  s.gauge = s.isMaxLevel ? 1.0f : static_cast<float>(static_cast<double>(s.progress) / static_cast<double>(s.span));
  if (m_levelText) m_levelText->SetText(std::to_string(g.level));
  if (m_expText)
    m_expText->SetText(s.isMaxLevel ? TextMstTable::GetText("Practice_Max")
                                    : TextMstTable::GetText("Common_OwnedAndCostAmount", s.progress, s.span));
  if (m_remainText) m_remainText->SetText(std::to_string(s.remaining));
  if (m_gauge) m_gauge->Setup(s.gauge);
  if (auto* result = m_resultLayout.Get()) {
    result->sceneObject()->SetActive(true);
    // The result panel takes 32-bit numbers; clamping keeps a large value at the limit instead of
    // letting it wrap.
    const auto whole = [](std::int64_t v) { return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX)); };
    result->Setup(g.beforeLevel, g.level, g.maxLevel, whole(m_session.Gauge().TotalGetExp()), whole(g.addExp), whole(g.levelSpan),
                  g.level > g.beforeLevel, false);
    // The layout's own type decides whether skill texts are filled, so the level practice panel
    // passes through here unchanged.
    if (auto* skill = dynamic_cast<Scenes::Practice::SkillPracticeResultSkillLayout*>(result); skill && m_CardData)
      skill->SetSkill(m_CardData->SkillName(), Tarsk::SkillUtils::GetSkillDetailTextWithMaterial(
                                                   *m_CardData, g.beforeLevel, g.level, "Common_WhiteText", "Common_PinkText", true));
  }
}

void PracticeSceneBase::Update() {
  // The repeat is ticked before the early return below, because it runs while no gauge count does.
  if (m_repeat.IsRunning()) m_repeat.Tick(Engine::Time::deltaTime());
  if (!m_session.IsAnimation() || m_session.IsLocked()) return;
  // One tick may pass several levels. The sounds and the effect start once for that frame, whether
  // it gained 1 level or 3.
  const std::int32_t ups = m_session.Tick(Engine::Time::deltaTime());
  if (ups > 0) {
    Tarsk::SoundManager::PlaySe("Practice_Se_Success", Tarsk::SoundManager::DefaultSePlayOption);
    Tarsk::SoundManager::PlaySe("Practice_Se_GageMax", Tarsk::SoundManager::DefaultSePlayOption);
    if (m_levelUpObject) m_levelUpObject->SetActive(true);
  }
  // Asked again because the tick may have ended the count; ShowGauge would make the result panel
  // visible again after EndAnimation had hidden it.
  if (m_session.IsAnimation()) ShowGauge();
  // Comes after ShowGauge, which activates the panel that this animation belongs to.
  if (ups > 0 && m_resultLayout) m_resultLayout->PlayLevelUp();
}

void PracticeSceneBase::OnMove(bool next) {
  // Paging is refused during a count, while the session is locked, during an earlier page turn,
  // and when there is no other card to go to.
  if (m_session.IsAnimation() || m_session.IsLocked() || m_MoveLock || m_CurrentMemberList.Count() <= 1) return;
  m_CardData = m_CurrentMemberList.Move(next ? 1 : -1);
  // Without an animator the new card is drawn at once and no lock is needed.
  if (!m_cardAnimator) return UpdateCard(true);
  m_MoveLock = Tarsk::InputManager::Lock(this);
  Engine::Ref<PracticeSceneBase> self(this);
  // One callback draws the new card and the other gives the input lock back. Until then m_MoveLock
  // also makes OnMove refuse a further turn.
  CardScreenTimeline::Play(
      m_cardAnimator.Get(), next ? 1 : 2,
      [self] {
        if (self) self->UpdateCard(true);
      },
      [self] {
        if (self) Tarsk::InputManager::Unlock(std::exchange(self->m_MoveLock, nullptr));
      });
}

void PracticeSceneBase::OnFlick(Engine::Vector2 delta) {
  // Mostly vertical flicks are ignored. A delta of (-30, 10) goes to the next card, (30, 10) to
  // the previous one, and (10, -30) does nothing.
  if (std::abs(delta.x) < std::abs(delta.y)) return;
  OnMove(delta.x < 0);
}

void PracticeSceneBase::ShowMessage(const std::string& text) {
  m_ShownMessages.push_back(text);
  Tarsk::ShellPorts::ShowShortMessage(m_ShortMessageDialog, text);
}

void PracticeSceneBase::OnBack() {
  // During the count the back button only skips it; leaving the screen takes another press.
  if (m_session.IsAnimation()) {
    m_session.Skip();
    return;
  }
  // If the origin is still stashed, the screen returns straight to it, past any scenes between.
  // The member list also receives the current card, which paging may have changed.
  if (Tarsk::SceneController::IsExistStashSceneType(m_prevTargetSceneType)) {
    std::any input;
    if (m_prevTargetSceneType == SceneType::MemberListScene)
      input = MemberListSceneInput::CreateMyInputWithCardData(m_sceneType, m_CardData);
    return PopToFirstSceneSingle(m_prevTargetSceneType, std::move(input));
  }
  // A card that is fully evolved has no further step to train, so level practice opened from the
  // training screen pops two scenes and passes over that screen.
  if (m_kind == Growth::PracticeKind::Level && Tarsk::SceneController::PrevSceneType() == SceneType::TrainingScene && m_CardData &&
      m_CardData->IsMaxEvolved())
    return ManyPopScene(2);
  PopScene();
}

void PracticeSceneBase::SetMainHeader() {
  Tarsk::MainHeader::SetupByTitleId(true, m_kind == Growth::PracticeKind::Level ? "Practice" : "SkillPractice", true, true, false, false,
                                    SceneType::SizeOf);
  Engine::Ref<PracticeSceneBase> self(this);
  Tarsk::MainHeader::SetBackButtonAction(this, [self] {
    if (self) self->OnBack();
  });
}

void PracticeSceneBase::EnterScene(bool isForward, Action onComplete) {
  if (m_pager && m_pager->IsVisible()) m_pager->PlayAnime(isForward);
  if (m_MenuTween)
    m_MenuTween->Enter(isForward, std::move(onComplete));
  else
    onComplete.Call();
}

void PracticeSceneBase::PostEnterScene(bool isForward, Action onComplete) {
  SetMainHeader();
  // When the header and the wipe are done, the screen's once-only guide starts and the entry
  // is reported without waiting for it.
  const std::string guide(SceneType() == Tarsk::SceneType::SkillPracticeScene ? Tarsk::NavigationId::SubTutorial_SkillPractice
                                                                              : Tarsk::NavigationId::SubTutorial_Practice);
  Lumeva::WipeSystem::PlayAlongside([isForward](Action done) { Tarsk::MainHeader::PlayEnter(isForward, done); },
                                    Action([onComplete, guide] {
                                      Tarsk::Navigation::PlayNavigation(guide, nullptr);
                                      onComplete.Call();
                                    }));
  // Level practice: a tap on a chat notice during the gauge count skips it, as the back button
  // does. Skill practice leaves the chat notice's tap as it is.
  if (m_kind == Growth::PracticeKind::Level)
    Tarsk::Notice::ChatNoticeChannel::SetExternalTapAction([self = Engine::Ref<PracticeSceneBase>(this)] {
      if (self) self->m_session.Skip();
    });
}

void PracticeSceneBase::PreExitScene(bool isForward, Action onComplete) {
  // The header's back action and the chat notice's tap are shared with other screens, so they are
  // given back before leaving. The tap is cleared for level practice only, matching where
  // PostEnterScene sets it.
  m_repeat.Stop();
  Tarsk::MainHeader::ClearBackButtonAction();
  if (m_kind == Growth::PracticeKind::Level) Tarsk::Notice::ChatNoticeChannel::SetExternalTapAction(nullptr);
  MemberTransitionExtensions::PlayHeaderExit(isForward, std::move(onComplete));
}

void PracticeSceneBase::ExitScene(bool isForward, Action onComplete) {
  if (m_MenuTween)
    m_MenuTween->Exit(isForward, std::move(onComplete));
  else
    onComplete.Call();
}

LUMEVA_COMPONENT_DEFINE(PracticeSceneBase, "Lumeva.PracticeSceneBase", m_expFullGaugeTime, m_MenuTween, m_navigation, m_pager, m_cardAnimator, m_sideAnimator, m_iconLayout, m_resultLayout,
                        m_titleText, m_levelText, m_maxLevelText, m_expText, m_remainText, m_skillNameText, m_skillDetailText,
                        m_coinText, m_balloonText, m_emptyText, m_resetText, m_recommendText, m_decideText, m_expWordText, m_gauge,
                        m_maxObject, m_gainRoot, m_levelUpObject, m_balloon, m_emptyObject, m_paramNowTexts,
                        m_paramNextTexts, m_itemScroll, m_resetButton, m_recommendButton, m_decideButton);
// Both scenes take their fields from the base list above and add none of their own.
LUMEVA_DERIVED_COMPONENT_DEFINE(PracticeScene, PracticeSceneBase, "Lumeva.PracticeScene");
LUMEVA_DERIVED_COMPONENT_DEFINE(SkillPracticeScene, PracticeSceneBase, "Lumeva.SkillPracticeScene");

}  // namespace Lumeva
