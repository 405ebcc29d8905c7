/*
 * Runs the screen on which a card is evolved: it shows the card before and after the step, takes
 * the choice of materials, sends the request, plays the reveal and ends in a result overlay that
 * leads on to level practice. LoadScene wires the controls and goes on into ReloadScene, which
 * settles the card and its paging list and hands over to UpdateCard, where the session is refilled
 * and the page redrawn. The setting dialog edits m_setting, and m_session receives that choice
 * only through CloseSetting(true). m_isEvolving holds off sending, paging and going back from the
 * request until the result opens or the request is refused. Delayed callbacks hold an Engine::Ref
 * to their owner and test it, since the owner may be gone by then.
 */
#include "lumeva/cards/growth/training/TrainingScene.h"

#include "lumeva/cards/carddetail/MemoriaController.h"
#include "lumeva/cards/growth/practice/PracticeScene.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Transform.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "lumeva/cards/CardScreenTimeline.h"
#include "lumeva/home/HomePresetView.h"
#include "lumeva/reward/RewardDetailDialog.h"
#include "lumeva/tutorial/Navigation.h"
#include "lumeva/tutorial/NavigationId.h"
#include "tarsk/data/managers/MngCardData.h"
#include "tarsk/data/managers/MngCurrencyData.h"
#include "tarsk/data/managers/MngItemData.h"
#include "tarsk/data/model/CardUtils.h"
#include "tarsk/data/model/OverflowUtils.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/story/SysVoiceTables.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/system/BackKeyManager.h"
#include "tarsk/ui/anim/Fade.h"
#include "tarsk/ui/anim/WipeSystem.h"
#include "tarsk/ui/bgmovie/CommonBgMovieScene.h"
#include "tarsk/ui/dialog/TextDialog.h"
#include "tarsk/ui/shell/MainHeader.h"
#include "tarsk/ui/shell/ShellPorts.h"
#include "tarsk/ui/shell/SubMenuDialog.h"  // MainHeader.h needs it complete

namespace Lumeva::Training {

// The buttons are bound to pointers to the action fields, not to the actions' present values. Each
// press reads the field afresh, so InitializeSettingRow can give a row new actions for another
// index without binding its buttons again.
void TrainingSettingItem::Awake() {
  Engine::Ref<TrainingSettingItem> self(this);
  auto bind = [self](Tarsk::ButtonEvent* button, System::Action<> TrainingSettingItem::*click, System::Action<> TrainingSettingItem::*longTap) {
    if (!button) return;
    button->SetOnClick([self, click] {
      if (self) (self.Get()->*click).Call();
    });
    // The minimum and maximum buttons pass no long-press field and stop here. Going on would use a
    // null member pointer on a long press, and a release needs no report where nothing repeats.
    if (!longTap) return;
    button->SetOnLongPress([self, longTap] {
      if (self) (self.Get()->*longTap).Call();
    });
    // The finger leaving the button (lifted or slid away) ends the repeat.
    if (auto* release = button->sceneObject()->GetComponent<Scenes::SkillPractice::PracticeRepeatRelease>())
      release->OnRelease = [self] {
        // Plus and minus share the one release action, as the screen runs a single repeat
        // whichever of the two started it.
        if (self) self->OnRelease.Call();
      };
  };
  bind(m_minusButton.Get(), &TrainingSettingItem::OnMinusClick, &TrainingSettingItem::OnMinusLongTap);
  bind(m_plusbutton.Get(), &TrainingSettingItem::OnPlusClick, &TrainingSettingItem::OnPlusLongTap);
  bind(m_minUsebutton.Get(), &TrainingSettingItem::OnMinUseClick, nullptr);
  bind(m_maxUsebutton.Get(), &TrainingSettingItem::OnMaxUseClick, nullptr);
}

// Anchors at 0 and 1 with a width delta of 0 make the row exactly as wide as its parent: under a
// 600 wide parent it is 600 wide. The vertical anchors and the height delta are kept.
void TrainingSettingItem::Start() {
  Engine::RectTransform* rt = rectTransform();
  rt->setAnchorMin({0.0f, rt->anchorMin().y});
  rt->setAnchorMax({1.0f, rt->anchorMax().y});
  rt->setSizeDelta({0.0f, rt->sizeDelta().y});
  rt->setAnchoredPosition({0.0f, 0.0f});
}

void TrainingSettingItem::OnDestroy() {
  OnMinusClick = OnPlusClick = OnMinUseClick = OnMaxUseClick = OnMinusLongTap = OnPlusLongTap = OnRelease = nullptr;
}

// Shows an item's state and which of its buttons may be used. Without an item only the used amount
// is blanked and the select frame turned off; icon, name and held amount keep what they showed,
// and the buttons still follow the two flags.
void TrainingSettingItem::Setup(const TrainingItemData* item, bool isMinusButtonActive, bool isPlusButtonActive) {
  if (!item) {
    if (m_useNumText) m_useNumText->SetText(std::string());
  } else {
    m_ItemData = *item;
    if (m_rewardIcon) m_rewardIcon->Load(Tarsk::REWARD_TYPE::ITEM, item->ItemId(), item->HaveNum(), nullptr);
    if (m_itemNameText) m_itemNameText->SetText(item->ItemName());
    // The held amount shown is what is left after the choice. With 10 held and 3 chosen this text
    // reads 7 and the used amount reads 3, so the two always add up to the amount held.
    if (m_havingItemNum) m_havingItemNum->SetText(std::to_string(item->HaveNum() - item->SelectNum()));
    if (m_useNumText) m_useNumText->SetText(std::to_string(item->SelectNum()));
  }
  for (auto* b : {m_minusButton.Get(), m_minUsebutton.Get()})
    if (b) {
      b->SetEnable(isMinusButtonActive);
      b->SetGrayout(!isMinusButtonActive);
    }
  for (auto* b : {m_plusbutton.Get(), m_maxUsebutton.Get()})
    if (b) {
      b->SetEnable(isPlusButtonActive);
      b->SetGrayout(!isPlusButtonActive);
    }
  if (m_selectFrameObject) m_selectFrameObject->SetActive(item && item->SelectNum() > 0);
}

LUMEVA_DERIVED_COMPONENT_DEFINE(TrainingSettingItem, Tarsk::ScrollItemBase, "Lumeva.Training.TrainingSettingItem", m_rewardIcon,
                                m_itemNameText, m_useNumText, m_havingItemNum, m_selectFrameObject, m_minusButton, m_plusbutton,
                                m_maxUsebutton, m_minUsebutton);
LUMEVA_DERIVED_COMPONENT_DEFINE(TrainingSettingItemScroll, Tarsk::ScrollBaseSettings, "Lumeva.Training.TrainingSettingItemScroll");

}  // namespace Lumeva::Training

namespace Lumeva {

using Tarsk::SceneType;
using Tarsk::TextMstTable;

namespace {

// The amount is limited to 0..INT32_MAX before it is narrowed. An amount of 3,000,000,000 is shown
// as 2,147,483,647, where a bare cast would typically wrap to a negative number; an amount of -5
// is shown as 0.
std::string TrainingSceneCoins(std::int64_t amount) {
  const auto clamped = static_cast<std::int32_t>(std::clamp<std::int64_t>(amount, 0, INT32_MAX));
  return TextMstTable::GetText("Practice_Gold", Tarsk::OverflowUtils::AdaptOverflowFormat_Coin(clamped, true));
}

void TrainingSceneSet(Tarsk::TextMeshUI* text, const std::string& value) {
  if (text) text->SetText(value);
}

// An index past the end gives null, which TrainingSceneSet ignores, so a text list with fewer than
// four entries is filled as far as it goes.
Tarsk::TextMeshUI* TrainingSceneAt(const std::vector<Engine::Ref<Tarsk::TextMeshUI>>& list, std::size_t i) {
  return i < list.size() ? list[i].Get() : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- effect

void TrainingEffectControll::Initialize() {
  sceneObject()->SetActive(false);
  if (m_EffectBgObject) m_EffectBgObject->SetActive(false);
}

// Queues the performance as steps that each pass on by calling `next`: the white fade (only with a
// valid movie), the sound, the movie preparation (only for a first evolution), the reveal's setup
// and its play. Finish then undoes the stage and reports. Without a card the continuation runs at
// once, so a caller waiting for it is not left hanging.
void TrainingEffectControll::Open(const CardPtr& card, System::Action<> onComplete) {
  if (!card) return onComplete.Call();
  // A performance still running ends first, so every completion runs once.
  if (m_Playing) Finish(true);
  m_OnComplete = std::move(onComplete);
  m_Playing = true;
  sceneObject()->SetActive(true);
  auto pair = Scenes::Training::TrainingCardData::CreateTo(card);
  const CardPtr to = pair && pair->CardDataTo ? pair->CardDataTo : card;
  Tarsk::SoundManager::PlayBgm("GachaPlayScene_Bgm_Bgm01", Tarsk::SoundManager::DefaultBgmPlayOption);
  m_EffectIndex = Tarsk::CardUtils::GetEffectIndex(to->Rarity());
  ICardRevealReplay* replay = CardRevealReplay::Player();
  // Without a replay player there is no reveal: the fade, setup and play steps are then left out,
  // and the performance is just the sound followed by Finish.
  m_Reveal = replay ? replay->CreateEvolveReveal(sceneObject(), to) : nullptr;
  if (m_EffectBgObject) m_EffectBgObject->SetActive(true);
  // True only when the step crosses from not evolved to evolved. For a card that has evolved
  // before, both sides are evolved, so this is false and no movie is prepared.
  m_FirstEvolve = pair && !pair->CardDataFrom->IsEvolved() && pair->CardDataTo->IsEvolved();
  m_ValidMovie = m_Reveal && m_Reveal->IsValidMovie();
  m_MoviePushed = false;
  m_White = false;

  using Task = Fenlow::TaskSequence::Task;
  Engine::Ref<TrainingEffectControll> self(this);
  const std::shared_ptr<ICardEvolveReveal> reveal = m_Reveal;
  auto steps = std::make_shared<Fenlow::StepTask>();
  // The queue's own pointer serves as the mark of the running performance. Finish clears m_Steps
  // and a new Open replaces it, so a late callback of an older queue finds a mismatch; its steps
  // then only call `next` and touch neither the fade nor the movie.
  m_Steps = steps;
  // Each step goes on only while this performance is the one running.
  const auto current = [self, steps] { return self && self->m_Steps == steps; };
  if (m_ValidMovie)
    steps->Push(Task([self, current](System::Action<> next) {
      if (!current()) return next.Call();
      // Both flags are set before the push and the fade begin, so that a Finish coming in the
      // middle of them still knows what it has to undo.
      self->m_MoviePushed = true;
      self->m_White = true;
      Lumeva::CommonBgMovieScene::PushCurrentMovie();
      Tarsk::Fade::FadeOut(Tarsk::Fade::FadeColor::White, std::move(next));
    }));
  steps->Push(Task([](System::Action<> next) {
    Tarsk::SoundManager::PlaySe("TrainingScene_Se_CharaEffect", Tarsk::SoundManager::DefaultSePlayOption);
    next.Call();
  }));
  if (m_FirstEvolve && reveal)
    steps->Push(Task([reveal, current](System::Action<> next) {
      if (!current()) return next.Call();
      reveal->PrepareMovies(std::move(next));
    }));
  if (reveal) {
    steps->Push(Task([self, reveal, current, first = m_FirstEvolve](System::Action<> next) {
      if (!current()) return next.Call();
      reveal->Setup(
          first,
          [self, current] {
            // The exchange tests and clears the flag in one go. Whichever comes first, this
            // callback or Finish, lifts the white, and the other finds nothing left to do. The
            // pushed movie below is handled in the same way.
            if (!current() || !self->m_ValidMovie || !std::exchange(self->m_White, false)) return;
            Tarsk::Fade::FadeIn(Tarsk::Fade::FadeColor::White, nullptr);
          },
          [self, current] {
            if (current() && std::exchange(self->m_MoviePushed, false)) Lumeva::CommonBgMovieScene::PopCurrentMovie(nullptr);
          },
          std::move(next));
    }));
    steps->Push(Task([reveal, current](System::Action<> next) {
      if (!current()) return next.Call();
      reveal->Play(std::move(next));
    }));
  }
  steps->Process([self, current] {
    if (current()) self->Finish(true);
  });
}

// Ends the performance from any point and restores the stage; `report` decides whether the
// continuation is called or just dropped. m_Steps goes first, so that callbacks set off by the
// calls below already fail the check for the running performance.
void TrainingEffectControll::Finish(bool report) {
  m_Steps.reset();
  m_Playing = false;
  // A white that no movie lifted goes now; the pushed movie comes back once.
  if (std::exchange(m_White, false)) Tarsk::Fade::FadeIn(Tarsk::Fade::FadeColor::White, nullptr);
  if (std::exchange(m_MoviePushed, false)) Lumeva::CommonBgMovieScene::PopCurrentMovie(nullptr);
  Tarsk::SoundManager::PlayBgm(Lumeva::LumevaBgmUtil::GetHomeBgmSoundKey(), Tarsk::SoundManager::DefaultBgmPlayOption);
  if (auto reveal = std::exchange(m_Reveal, nullptr)) reveal->Hide();
  if (m_EffectBgObject) m_EffectBgObject->SetActive(false);
  // The continuation is taken out of the field before it is called. If it opens another
  // performance, the new continuation stored there is not wiped afterwards.
  if (auto done = std::exchange(m_OnComplete, nullptr); done && report) done.Call();
}

void TrainingEffectControll::OnDestroy() {
  // The screen goes during the performance: the white and the background movie come back and
  // the reveal goes; the screen's own continuation goes with it.
  if (m_Playing) Finish(false);
}

LUMEVA_COMPONENT_DEFINE(TrainingEffectControll, "Lumeva.TrainingEffectControll", m_EffectBgObject);

// ---------------------------------------------------------------- scene

void TrainingScene::DoOnDestroy() {
  m_repeat.Stop();
  // A page move cut off by the screen's end frees the input all the same.
  Tarsk::InputManager::Unlock(std::exchange(m_MoveLock, nullptr));
  m_settingBackKey.Release();
  m_resultBackKey.Release();
  // ReloadScene may have made another screen the current instance by now, so the pointer is
  // cleared only while it still names this one.
  if (ms_Instance.Get() == this) ms_Instance = nullptr;
}

void TrainingScene::LoadScene(bool isForward, Action onComplete) {
  Engine::Ref<TrainingScene> self(this);
  if (m_navigation) {
    m_navigation->OnButtonTypeChaged = [self](MemberNavigation::ButtonType type) {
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
  // Emptied first, so that loading the screen again does not list the same gesture areas twice.
  m_FlickList.clear();
  if (m_mainAnimator)
    for (Tarsk::InputGestureRect* rect : m_mainAnimator->sceneObject()->GetComponentsInChildren<Tarsk::InputGestureRect>(true)) {
      rect->FlickAction = [self](Engine::Vector2 delta) {
        if (self) self->OnFlick(delta);
      };
      m_FlickList.emplace_back(rect);
    }
  auto click = [self](Tarsk::ButtonEvent* b, auto f) {
    if (b)
      b->SetOnClick([self, f] {
        if (self) f(*self);
      });
  };
  click(m_evolveButton.Get(), [](TrainingScene& s) { s.OnClickEvolve(); });
  for (const bool after : {false, true})
    if (auto* b = (after ? m_afterCardButton : m_beforeCardButton).Get()) {
      b->SetOnClick([self, after] {
        if (self) self->OnClickCard(after);
      });
      b->SetOnLongPress([self, after] {
        if (self) self->OnClickCard(after);
      });
    }
  click(m_settingOkButton.Get(), [](TrainingScene& s) { s.CloseSetting(true); });
  click(m_settingResetButton.Get(), [](TrainingScene& s) { s.ResetSetting(); });
  click(m_settingCloseButton.Get(), [](TrainingScene& s) { s.CloseSetting(false); });
  click(m_resultCloseButton.Get(), [](TrainingScene& s) { s.CloseResult(); });
  if (m_itemLayout)
    m_itemLayout->OnClickAdd = [self](Tarsk::ITEM_EFFECT_TYPE type) {
      if (!self) return;
      // Counts selectable requirements only, because OpenSettingDialog takes a position among
      // those and not an index into the whole list. A type that matches no requirement opens
      // nothing.
      std::size_t box = 0;
      for (const auto& req : self->m_session.Requirements()) {
        if (req.IsFixed()) continue;
        if (req.Row && req.Row->EffectType() == type) return self->OpenSettingDialog(box);
        ++box;
      }
    };
  ReloadScene(isForward, std::move(onComplete));
}

// Settles which card is shown and which cards can be paged to, closes overlays that a cached
// screen may still have open, and starts the entry animation. UpdateCard has to come after the
// list and the overlays are settled, since it redraws from m_CardData.
void TrainingScene::ReloadScene(bool isForward, Action onComplete) {
  ms_Instance = this;  // also a screen taken again from the scene cache
  if (m_navigation) m_navigation->CurrentButtonType(MemberNavigation::ButtonType::Evolve);
  if (const auto input = MyInput::From(InputData())) {
    m_PrevSceneType = input->PrevSceneType;
    m_MemberList = input->MemberList;
    m_prevTargetSceneType = input->PrevTargetSceneType;
  }
  // Read after the input, so where both exist the saved state wins.
  if (const auto* save = std::any_cast<MySave>(&SaveData())) {
    m_PrevSceneType = save->PrevSceneType;
    m_MemberList = save->MemberList;
    m_prevTargetSceneType = save->PrevTargetSceneType;
  }
  // SizeOf marks that no return target was given; the scene before this one then takes its place,
  // and OnBack relies on it.
  if (m_prevTargetSceneType == SceneType::SizeOf) m_prevTargetSceneType = Tarsk::SceneController::PrevSceneType();
  m_CardData = m_MemberList.GetCurrent();
  // Owned, trainable cards of the shown card's ready state; the shown card stays in the list
  // even when it is fully evolved, so that paging and the saved list keep it.
  std::optional<CardList> cards;
  if (const auto& list = m_MemberList.CardList()) {
    cards.emplace();
    const bool ready = m_CardData && m_CardData->IsReadyTraining();
    for (const auto& card : *list) {
      if (!card || card->IsSampleCard() || !card->IsTrainable()) continue;
      const bool shown = m_CardData && card->UniqueId() == m_CardData->UniqueId();
      // The shown card is exempt from this test but not from the one above. With a ready card
      // shown, the list keeps the other ready cards that can still evolve and leaves out those not
      // ready.
      if (!shown && (card->IsMaxEvolved() || card->IsReadyTraining() != ready)) continue;
      cards->push_back(card);
    }
  }
  m_CurrentMemberList = MemberListData(m_CardData, cards);
  // The shown card can still be missing, because the sample and trainable test applies to it too
  // or because the given list lacks it. A list built from that card alone then keeps the screen
  // usable, with the pager already decided by its count on the next line.
  if (!m_CurrentMemberList.GetCurrent() && m_CardData) m_CurrentMemberList = MemberListData(m_CardData, std::nullopt);
  if (m_pager) m_pager->SetVisible(m_CurrentMemberList.Count() > 1);
  if (m_settingRoot) m_settingRoot->SetActive(false);
  m_settingBackKey.Release();
  HideResult();
  if (m_effect) m_effect->Initialize();
  // Coming from a neighbouring card screen counts as not forward for the card and the tab bar,
  // whatever the scene switch says. The menu tween below still gets the plain isForward.
  const bool forward = isForward && !MemberTransitionExtensions::IsBetweenMember(RecentSceneType(), true);
  UpdateCard(forward);
  if (forward) {
    if (m_sideAnimator) m_sideAnimator->Play(0);
  } else {
    // From a neighbouring card screen (or back) the pair arrives by the main animator; the tab
    // bar is where that screen had it.
    if (m_mainAnimator) m_mainAnimator->Play(3);
    if (m_sideAnimator) {
      m_sideAnimator->Play(0);
      m_sideAnimator->Skip();
    }
  }
  if (m_MenuTween) m_MenuTween->PrepareEnter(isForward);
  // The load's completion is passed to the background movie call, so the scene switch is told
  // through it and not by a call here.
  Lumeva::CommonBgMovieScene::PlayKey("Common_Member", std::move(onComplete), false);
}

// Refills the session from m_CardData and redraws the page; used on entry, after a page move and
// after a refused request. A running repeat is stopped first, as it would go on changing amounts
// for the old card. `isForward` only reaches the card info layout. Without a pair the rest of the
// page is left as it was.
void TrainingScene::UpdateCard(bool isForward) {
  m_repeat.Stop();
  m_session.SetCard(m_CardData);
  // Initialize switches the effect's object off, which would cut a running performance short, so
  // it is skipped while one plays.
  if (m_effect && !m_effect->IsPlaying()) m_effect->Initialize();
  HideResult();
  if (m_navigation) m_navigation->UpdateCardData(m_CardData.get());
  const auto& pair = m_session.Pair();
  if (!pair) return;
  if (m_beforeCard) m_beforeCard->Setup(pair->CardDataFrom);
  if (m_afterCard) m_afterCard->Setup(pair->CardDataTo);
  // The evolved look of an animated card comes from the card screens' memoria stage: on the
  // card after the step, and on the card before it when that one has evolved already.
  m_memoriaController = MemoriaController::Create();
  if (MemoriaController* memoria = m_memoriaController.Get()) {
    Engine::Ref<Scenes::CardDetail::BigCardIconLayout> before = m_beforeCard, after = m_afterCard;
    // Read from the card after the step: a count of 2 there means the card before had already
    // evolved once and gets the evolved look too, while a count of 1 means a first evolution,
    // where the card before keeps its plain look.
    const bool beforeEvolved = pair->CardDataTo->EvolveCount() > 1;
    memoria->OnMemoriaLoaded = [before, after, beforeEvolved](bool flag) {
      if (before) before->SetMemoriaObject(flag && beforeEvolved);
      if (after) after->SetMemoriaObject(flag);
    };
    memoria->Setup(pair->CardDataTo);
  }
  if (m_cardInfoLayout) m_cardInfoLayout->Setup(isForward, pair->CardDataFrom);
  TrainingSceneSet(m_beforeMaxLevelText.Get(), std::to_string(pair->CardDataFrom->MaxLevel()));
  TrainingSceneSet(m_afterMaxLevelText.Get(), std::to_string(pair->CardDataTo->MaxLevel()));
  // The order Hp, Smile, Pure, Cool has to match the order of the texts in m_beforeParams and
  // m_afterParams, which are filled by index.
  const std::int32_t before[4] = {pair->CardDataFrom->Hp(), pair->CardDataFrom->Smile(), pair->CardDataFrom->Pure(), pair->CardDataFrom->Cool()};
  const std::int32_t after[4] = {pair->CardDataTo->Hp(), pair->CardDataTo->Smile(), pair->CardDataTo->Pure(), pair->CardDataTo->Cool()};
  for (std::size_t i = 0; i < 4; ++i) {
    TrainingSceneSet(TrainingSceneAt(m_beforeParams, i), std::to_string(before[i]));
    TrainingSceneSet(TrainingSceneAt(m_afterParams, i), std::to_string(after[i]));
  }
  const bool maxEvolved = pair->CardDataFrom->IsMaxEvolved();
  if (m_maxEvolved) m_maxEvolved->SetActive(maxEvolved);
  // A fully evolved card has no next step to show, so the second card is hidden and the mark for
  // full evolution stands instead.
  if (m_afterCard) m_afterCard->sceneObject()->SetActive(!maxEvolved);
  ShowMaterials();
  SetEvolveButton();
}

// Splits the requirements into item ids for the fixed rows and pointers for the selectable boxes,
// each group in the session's order. The pointers refer to the session's own entries, so they are
// gathered anew on every call and not kept.
void TrainingScene::ShowMaterials() {
  std::vector<std::uint32_t> fixed;
  std::vector<const Training::Requirement*> select;
  for (const auto& req : m_session.Requirements()) {
    if (req.IsFixed())
      fixed.push_back(req.Items.front().ItemId());
    else
      select.push_back(&req);
  }
  if (m_itemLayout && m_session.Pair()) m_itemLayout->Setup(*m_session.Pair(), fixed, select);
  const std::int64_t coins = Tarsk::MngCurrencyData::CoinAmount();
  const std::int64_t price = m_session.Pair() ? m_session.Pair()->CardDataFrom->EvolvePrice() : 0;
  std::string owned = TrainingSceneCoins(coins);
  // Only a real shortage turns the owned coins red: 3000 held against a price of 5000 is red, 5000
  // against 5000 is not.
  if (coins < price) owned = TextMstTable::GetText("Common_RedText", owned);
  TrainingSceneSet(m_coinText.Get(), TextMstTable::GetText("Common_OwnedAndCostAmount", TrainingSceneCoins(price), owned));
}

// The later rules override the earlier ones. The session judges by materials and coins, full
// evolution replaces its answer and message, and a running request only switches the button off
// while keeping any balloon text. It has to be called again whenever the choice, the card or
// m_isEvolving changes.
void TrainingScene::SetEvolveButton() {
  auto state = m_session.Button(Tarsk::MngCurrencyData::CoinAmount());
  const bool maxEvolved = m_session.Pair() && m_session.Pair()->CardDataFrom->IsMaxEvolved();
  if (maxEvolved) state = {false, "Training_AwakenedMaxShortMessage"};
  if (m_isEvolving) state.enabled = false;
  const std::string text = state.balloonTextId.empty() ? std::string() : TextMstTable::GetText(state.balloonTextId);
  if (m_balloon) m_balloon->SetActive(!text.empty());
  TrainingSceneSet(m_balloonText.Get(), text);
  if (m_evolveButton) {
    m_evolveButton->SetEnable(state.enabled);
    m_evolveButton->SetGrayout(!state.enabled);
  }
  if (m_evolveEffect) m_evolveEffect->SetActive(state.enabled);
}

// Opens the dialog for the box-th selectable requirement. With the requirements fixed, selectable,
// fixed, selectable and box 1, index 1 is passed over as box 0 and index 3 is taken.
// m_settingIndex keeps that full index, 3, because CloseSetting hands it to ApplySetting.
void TrainingScene::OpenSettingDialog(std::size_t box) {
  const auto& reqs = m_session.Requirements();
  std::size_t seen = 0;
  for (std::size_t i = 0; i < reqs.size(); ++i) {
    if (reqs[i].IsFixed()) continue;
    if (seen++ != box) continue;
    m_settingIndex = i;
    m_settingResetPressed = false;
    {
      Engine::Ref<TrainingScene> self(this);
      // The flag is read when the key is pressed, not when the dialog opens, so a reset made in
      // between counts.
      m_settingBackKey.Push([self] {
        if (self) self->CloseSetting(self->m_settingResetPressed);
      });
    }
    m_setting.Setup(reqs[i].Row->Amount(), reqs[i].Items);
    TrainingSceneSet(m_settingTitleText.Get(), reqs[i].Row->ItemEffectTypeText());
    TrainingSceneSet(m_settingNeedText.Get(), std::to_string(reqs[i].Row->Amount()));
    if (m_settingRoot) m_settingRoot->SetActive(true);
    ShowSetting();
    if (auto* list = m_settingScroll.Get()) {
      Engine::Ref<TrainingScene> self(this);
      // Set before Create, so that the rows it brings up find their initializer in place.
      list->OnInitializeItem = [self](Training::TrainingSettingItem* row) {
        if (self) self->InitializeSettingRow(row);
      };
      const int count = static_cast<int>(m_setting.Items().size());
      Engine::Ref<Training::TrainingSettingItemScroll> scroll(list);
      list->Create(count, [self, scroll, count] {
        // A list longer than its view starts at its top.
        if (self && scroll && scroll->GetViewItemCount() < count)
          self->CallWaitForSeconds(0.15f, [scroll] {
            if (scroll) scroll->SetVerticalNormalizedPosition(1.0f);
          });
      });
    }
    return;
  }
}

// Finds the row now showing item i, or null when none does. The test for being active passes over
// hidden rows that still carry an old index.
Training::TrainingSettingItem* TrainingScene::SettingRow(std::size_t i) const {
  Training::TrainingSettingItem* found = nullptr;
  if (auto* list = m_settingScroll.Get())
    list->ForEachScrollItem([&](Training::TrainingSettingItem* row) {
      if (row->Index() == static_cast<int>(i) && row->sceneObject()->activeInHierarchy()) found = row;
    });
  return found;
}

// Ties a row to the item at its present index. The actions hold the index and not a pointer to the
// item, so they work on whatever m_setting holds when pressed, and a row used again for another
// index simply has them replaced.
void TrainingScene::InitializeSettingRow(Training::TrainingSettingItem* row) {
  if (!row || row->Index() < 0) return;
  const auto i = static_cast<std::size_t>(row->Index());
  Engine::Ref<TrainingScene> self(this);
  // Turns one of the setting's rules into a tap action: apply it to item i, then redraw the total
  // and all rows, since the buttons' states come from the setting as a whole and not from the
  // pressed row.
  auto act = [self, i](void (Training::MaterialSetting::*f)(std::size_t)) {
    return System::Action<>([self, i, f] {
      if (!self) return;
      (self->m_setting.*f)(i);
      self->ShowSetting();
    });
  };
  row->OnPlusClick = act(&Training::MaterialSetting::PlusOne);
  row->OnMinusClick = act(&Training::MaterialSetting::MinusOne);
  row->OnMinUseClick = act(&Training::MaterialSetting::Minimum);
  row->OnMaxUseClick = act(&Training::MaterialSetting::Maximum);
  // One repeat at a time; each step keeps its own rule, the release ends it.
  auto repeat = [self, i](void (Training::MaterialSetting::*f)(std::size_t)) {
    // The long press only starts the shared repeat; the steps themselves come from Update, which
    // ticks it with the frame time.
    return System::Action<>([self, i, f] {
      if (self)
        self->m_repeat.Start([self, i, f] {
          if (!self) return;
          (self->m_setting.*f)(i);
          self->ShowSetting();
        });
    });
  };
  row->OnPlusLongTap = repeat(&Training::MaterialSetting::PlusOne);
  row->OnMinusLongTap = repeat(&Training::MaterialSetting::MinusOne);
  row->OnRelease = [self] {
    if (self) self->m_repeat.Stop();
  };
  const auto& items = m_setting.Items();
  row->Setup(i < items.size() ? &items[i] : nullptr, m_setting.MinusAllowed(i), m_setting.PlusAllowed(i));
}

// Redraws the total and the existing rows without building the list again, so the scroll position
// is left alone. With 10 needed, a total of 9 is red and 10 or more has the normal colour.
void TrainingScene::ShowSetting() {
  const std::string total = std::to_string(m_setting.Total());
  TrainingSceneSet(m_settingSelectText.Get(),
                   TextMstTable::GetText(m_setting.Total() < m_setting.NeedAmount() ? "Common_RedText" : "Common_NormalColor", total));
  if (auto* list = m_settingScroll.Get()) {
    const auto& items = m_setting.Items();
    list->ForEachScrollItem([&](Training::TrainingSettingItem* row) {
      if (row->Index() < 0) return;
      const auto i = static_cast<std::size_t>(row->Index());
      row->Setup(i < items.size() ? &items[i] : nullptr, m_setting.MinusAllowed(i), m_setting.PlusAllowed(i));
    });
  }
}

// A second push while one is active is ignored and the first action stays, which keeps pushes and
// pops paired. The action is kept in the field because Release must hand the same one to
// PopAction.
void TrainingScene::OverlayBackKey::Push(System::Action<> action) {
  if (m_Pushed) return;
  m_Action = std::move(action);
  Tarsk::BackKeyManager::PushAction(m_Action, false);
  m_Pushed = true;
}

// Does nothing when no action is pushed, so each closing path can call it without knowing whether
// another has already done so.
void TrainingScene::OverlayBackKey::Release() {
  if (!std::exchange(m_Pushed, false)) return;
  Tarsk::BackKeyManager::PopAction(m_Action);
  m_Action = nullptr;
}

// With `keep` the edited amounts go into the session, and the materials and the button are redrawn
// from it; without it the session keeps its earlier choice. The repeat stops first, or a finger
// still held down would go on changing m_setting behind the closed dialog.
void TrainingScene::CloseSetting(bool keep) {
  m_repeat.Stop();
  m_settingBackKey.Release();
  if (m_settingRoot) m_settingRoot->SetActive(false);
  if (!keep) return;
  m_session.ApplySetting(m_settingIndex, m_setting.Items());
  ShowMaterials();
  SetEvolveButton();
}

void TrainingScene::ResetSetting() {
  m_setting.Reset();
  // Stays set until the dialog is opened again, so the back key also keeps amounts chosen after
  // the reset. The close button passes false and drops them all the same.
  m_settingResetPressed = true;
  ShowSetting();
}

// Asks for confirmation first. The request hangs on the dialog's closing, and that hook is set
// only by button 1, just before it closes the dialog, so closing it in another way sends nothing.
void TrainingScene::OnClickEvolve() {
  Engine::Ref<TrainingScene> self(this);
  Tarsk::TextDialog::Create(this, "TrainingConfirm", {});
  Tarsk::TextDialog::SetButtonEvent(1, [self] {
    Tarsk::TextDialog::SetOnClosedOnce([self](Tarsk::DialogResultCode) {
      if (self) self->SendCardEvolve();
    });
    Tarsk::TextDialog::Close();
  });
  Tarsk::TextDialog::Open();
}

void TrainingScene::SendCardEvolve() {
  if (m_isEvolving) return;
  Engine::Ref<TrainingScene> self(this);
  // The flag takes Send's own answer, so a request that was not started leaves the screen free.
  // After a success it stays true through the whole performance, and OpenResult clears it.
  m_isEvolving = m_session.Send([self](bool ok, CardPtr card) {
    if (!self) return;
    if (!ok || !card) {
      // The request was refused: the screen is usable again with the choice rebuilt.
      self->m_isEvolving = false;
      // Runs after the flag is cleared, because SetEvolveButton inside it reads m_isEvolving and
      // would otherwise leave the button off.
      self->UpdateCard(false);
      return;
    }
    self->m_CardData = card;
    auto done = [self, card] {
      if (!self) return;
      Tarsk::MngCardData::RunExchangeMissionNotice();
      // The card is looked up again by its id once the performance is over, so the result shows
      // the entry the card manager holds at that moment. If it finds none, OpenResult still frees
      // the screen and shows no result.
      self->OpenResult(Tarsk::MngCardData::GetCardDataByUniqueId(card->UniqueId()));
    };
    if (self->m_effect)
      self->m_effect->Open(card, done);
    else
      done();
  });
  SetEvolveButton();
}

void TrainingScene::OpenResult(const CardPtr& card) {
  // Cleared before the card is tested, so a missing card cannot leave the screen locked.
  m_isEvolving = false;
  if (!card) return;
  m_CardData = card;
  if (m_resultRoot) m_resultRoot->SetActive(true);
  // The back key closes the result as its button does, on to level practice.
  Engine::Ref<TrainingScene> self(this);
  m_resultBackKey.Push([self] {
    if (self) self->CloseResult();
  });
  TrainingSceneSet(m_resultTitleText.Get(), TextMstTable::GetText("TrainingResult_TrainingTitle"));
  TrainingSceneSet(m_resultMessageText.Get(), TextMstTable::GetText("TrainingResult_TrainingMessage"));
  TrainingSceneSet(m_resultCardNameText.Get(), card->CardName());
  TrainingSceneSet(m_resultMemberNameText.Get(), card->CharacterMst().Name());
  // The maximum level one step lower: what the noted increase of the request gives as well.
  const auto pair = Scenes::Training::TrainingCardData::CreateTo(card);
  TrainingSceneSet(m_resultBeforeText.Get(), std::to_string(pair ? pair->CardDataFrom->MaxLevel() : card->MaxLevel()));
  TrainingSceneSet(m_resultAfterText.Get(), std::to_string(card->MaxLevel()));
  if (m_resultCard) m_resultCard->Setup(card);
}

void TrainingScene::HideResult() {
  m_resultBackKey.Release();
  if (m_resultRoot) m_resultRoot->SetActive(false);
}

void TrainingScene::CloseResult() {
  // The button and the back key both lead here; after the first call the root is inactive, so a
  // second one cannot push the practice scene twice.
  if (m_resultRoot && !m_resultRoot->activeSelf()) return;  // closed already: one way on
  HideResult();
  // Hands on the full list the screen was given, not the narrowed one used for paging here.
  PushSceneSingle(SceneType::PracticeScene, PracticeSceneInput::CreateInput(m_CardData, m_MemberList.CardList(), m_prevTargetSceneType));
}

void TrainingScene::Update() {
  if (m_repeat.IsRunning()) m_repeat.Tick(Engine::Time::deltaTime());
}

// Pages to a neighbouring card unless a request, a lock, a running move or a list of one forbids
// it. m_CardData changes at once, while the page is redrawn only when the timeline makes its first
// callback; the second frees the input. Without an animator the redraw is immediate and no lock is
// taken.
void TrainingScene::OnMove(bool next) {
  if (m_isEvolving || m_session.IsLocked() || m_MoveLock || m_CurrentMemberList.Count() <= 1) return;
  m_CardData = m_CurrentMemberList.Move(next ? 1 : -1);
  if (!m_mainAnimator) return UpdateCard(true);
  m_MoveLock = Tarsk::InputManager::Lock(this);
  Engine::Ref<TrainingScene> self(this);
  CardScreenTimeline::Play(
      m_mainAnimator.Get(), next ? 1 : 2,
      [self] {
        if (self) self->UpdateCard(true);
      },
      [self] {
        if (self) Tarsk::InputManager::Unlock(std::exchange(self->m_MoveLock, nullptr));
      });
}

void TrainingScene::OnFlick(Engine::Vector2 delta) {
  // Only a flick at least as wide as it is high turns the page. A delta of (-80, 30) goes to the
  // next card, (80, 30) to the previous one, and (20, -60) is ignored.
  if (m_CurrentMemberList.Count() <= 1 || std::fabs(delta.x) < std::fabs(delta.y)) return;
  OnMove(delta.x < 0.0f);
}

void TrainingScene::ShowMessage(const std::string& text) {
  m_ShownMessages.push_back(text);
  Tarsk::ShellPorts::ShowShortMessage(m_ShortMessageDialog, text);
}

void TrainingScene::OnClickCard(bool after) {
  const auto& pair = m_session.Pair();
  if (!pair || m_session.IsLocked()) return;
  const CardPtr& card = after ? pair->CardDataTo : pair->CardDataFrom;
  if (!card) return;
  // The detail of the card alone: no practice tabs, the other buttons on, back to this screen.
  PushSceneAdditive(SceneType::CardDetailScene,
                    CardDetailSceneInput::CreateMyInputWithUseButton(card, std::nullopt, false, false, true, true, true, true,
                                                                     SceneType::SizeOf, false));
}

// Works from the innermost state outwards: a running evolution swallows the key, then the open
// setting closes, then the result, and only then is the screen left.
void TrainingScene::OnBack() {
  if (m_isEvolving) return;
  // The back key closes the setting with the last button's result: after a reset the reset
  // choice is taken, otherwise it is an escape.
  if (m_settingRoot && m_settingRoot->activeSelf()) return CloseSetting(m_settingResetPressed);
  // With the result shown, back closes it on to level practice, as its button does.
  if (m_resultRoot && m_resultRoot->activeSelf()) return CloseResult();
  // Going straight back to the target works only while it is still in the stash; otherwise one
  // scene is popped. The member list is also told which card is shown now, since paging may have
  // changed it from the one it opened.
  if (!Tarsk::SceneController::IsExistStashSceneType(m_prevTargetSceneType)) return PopScene();
  std::any input;
  if (m_prevTargetSceneType == SceneType::MemberListScene)
    input = MemberListSceneInput::CreateMyInputWithCardData(SceneType::TrainingScene, m_CardData);
  PopToFirstSceneSingle(m_prevTargetSceneType, std::move(input));
}

void TrainingScene::SetMainHeader() {
  Tarsk::MainHeader::SetupByTitleId(true, "Training", true, true, false, false, SceneType::SizeOf);
  Engine::Ref<TrainingScene> self(this);
  Tarsk::MainHeader::SetBackButtonAction(this, [self] {
    if (self) self->OnBack();
  });
}

void TrainingScene::EnterScene(bool isForward, Action onComplete) {
  if (m_pager && m_pager->IsVisible()) m_pager->PlayAnime(isForward);
  if (m_MenuTween)
    m_MenuTween->Enter(isForward, std::move(onComplete));
  else
    onComplete.Call();
}

void TrainingScene::PostEnterScene(bool isForward, Action onComplete) {
  SetMainHeader();
  // Counts down the two animations, header and wipe, in whichever order they end: the first takes
  // it to 1 and returns, the second to 0 and goes on. It is shared because both callbacks may run
  // after this method has returned.
  auto left = std::make_shared<int>(2);
  // When the header and the wipe are done, the once-only training guide is offered; the entry
  // does not wait for it (the scene switch's lock would hold the guide's dialog).
  auto part = [left, onComplete] {
    if (--*left != 0) return;
    Tarsk::Navigation::PlayNavigation(Tarsk::NavigationId::SubTutorial_Training, nullptr);
    onComplete.Call();
  };
  Tarsk::MainHeader::PlayEnter(isForward, part);
  Lumeva::WipeSystem::Play(part);
}

void TrainingScene::PreExitScene(bool isForward, Action onComplete) {
  // The repeat and the header's back action are dropped before the exit animation starts, so
  // neither a held button nor a back press acts on a screen that is leaving.
  m_repeat.Stop();
  Tarsk::MainHeader::ClearBackButtonAction();
  MemberTransitionExtensions::PlayHeaderExit(isForward, std::move(onComplete));
}

void TrainingScene::ExitScene(bool isForward, Action onComplete) {
  if (m_MenuTween)
    m_MenuTween->Exit(isForward, std::move(onComplete));
  else
    onComplete.Call();
}

LUMEVA_COMPONENT_DEFINE(TrainingScene, "Lumeva.TrainingScene", m_MenuTween, m_navigation, m_pager, m_mainAnimator, m_sideAnimator, m_beforeCard, m_afterCard, m_beforeCardButton,
                        m_afterCardButton, m_itemLayout, m_settingScroll, m_cardInfoLayout,
                        m_beforeMaxLevelText, m_afterMaxLevelText, m_coinText, m_balloonText, m_settingTitleText, m_settingNeedText,
                        m_settingSelectText, m_resultTitleText, m_resultMessageText, m_resultCardNameText, m_resultMemberNameText,
                        m_resultBeforeText, m_resultAfterText, m_beforeParams, m_afterParams, m_balloon, m_evolveEffect, m_settingRoot, m_resultRoot, m_maxEvolved, m_evolveButton,
                        m_settingOkButton, m_settingResetButton, m_settingCloseButton, m_resultCloseButton, m_effect, m_resultCard);

}  // namespace Lumeva
