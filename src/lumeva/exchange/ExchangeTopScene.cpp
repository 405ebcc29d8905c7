/*
 * Builds the ordered list of open exchanges, binds it by index to the rows of a scroll and times
 * the rows' entries with those of the header and menu. LoadScene installs the row set-up callback
 * before the scroll is created, so it is in place for the rows that creation makes. Until the
 * entry has passed, rows are set up paused at the start of their animation; PostEnterScene then
 * releases them one after another. Delayed callbacks hold an Engine::Ref and test it, as the scene
 * or row may be gone by then.
 */
#include "lumeva/exchange/ExchangeTopScene.h"

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "lumeva/exchange/ExchangeItemList.h"
#include "lumeva/home/HomePresetView.h"
#include "lumeva/tutorial/TutorialController.h"
#include "tarsk/data/managers/MngExchangeItemData.h"
#include "tarsk/data/managers/MngItemData.h"
#include "tarsk/data/model/ExchangeItemData.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/ids/MovieKey.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/anim/WipeSystem.h"
#include "tarsk/ui/bgmovie/CommonBgMovieScene.h"
#include "tarsk/ui/nodes/AssetPathLoaders.h"
#include "tarsk/ui/nodes/IconLoaders.h"
#include "tarsk/ui/shell/MainHeader.h"

namespace Tarsk::Scenes::ExchangeTop {

// A null exchange returns at once and leaves the row as it was. Both images are hidden before
// their load starts and shown when a sprite arrives, so a row bound again doesn't show its former
// picture while it waits.
void ExchangeTopScrollItem::Setup(const MstPtr<ExchangeMst>& exchangeMst) {
  if (!exchangeMst) return;
  Engine::Ref<ExchangeTopScrollItem> self(this);
  if (m_Button)
    m_Button->SetOnClick([self] {
      // OnClick is read at the moment of the click, so a handler assigned or cleared after Setup
      // takes effect without setting the button again.
      if (self) self->OnClick.Call();
    });
  if (m_ExchangeName) m_ExchangeName->SetText(exchangeMst->Name());
  const std::uint32_t label = exchangeMst->MasterReleaseLabelId();
  const bool limited = ReleaseLabelMstTable::IsAvailable(label) && ReleaseLabelMstTable::IsTimeLimited(label);
  if (m_ExpireTimeRect) m_ExpireTimeRect->SetActive(limited);
  if (limited && m_ExpireTime)
    if (const auto row = ReleaseLabelMstTable::Get(label)) m_ExpireTime->SetText(row->ClosedAt().ToPattern(Fenlow::DateTimePattern::YMD_HM));
  // The currency of the exchange, from the first offer paid like it.
  const auto sample = ExchangeItemData::CreateFirstItemSampleDataForExchange(*exchangeMst);
  if (m_UseItemMiniIcon) {
    m_UseItemMiniIcon->sceneObject()->SetActive(false);
    if (sample)
      MiniIconLoader::Load(this, sample->ConsumeType(), sample->PointType(), sample->Value(), [self](Engine::Sprite* sprite) {
        if (!self || !self->m_UseItemMiniIcon) return;
        self->m_UseItemMiniIcon->setSprite(sprite);
        self->m_UseItemMiniIcon->sceneObject()->SetActive(sprite != nullptr);
      });
  }
  // The node receives a shared copy of the sample, which can outlive this call, or null when the
  // exchange has no offer.
  if (m_ExchangeItemDataNodeForPoint)
    m_ExchangeItemDataNodeForPoint->Broadcast(sample ? std::make_shared<const ExchangeItemData>(*sample) : nullptr, nullptr);
  if (m_BannerImage) {
    m_BannerImage->sceneObject()->SetActive(false);
    ExchangeLoader::LoadBanner(this, exchangeMst.get(), [self](Engine::Sprite* sprite) {
      if (!self || !self->m_BannerImage) return;
      self->m_BannerImage->setSprite(sprite);
      self->m_BannerImage->sceneObject()->SetActive(sprite != nullptr);
    });
  }
}

void ExchangeTopScrollItem::ItemAnimationPrepareEnter() {
  if (AnimatorPlayerLite* player = m_AnimatorPlayer.Get()) {
    // Play comes before Pause so that the entry is loaded and held, ready for the Resume in
    // ItemAnimationEnter.
    player->Play(0);
    player->Pause();
  }
}

void ExchangeTopScrollItem::ItemAnimationEnter(int index) {
  Engine::Ref<ExchangeTopScrollItem> self(this);
  // Index 0 starts after 0.1 s and index 3 after 0.1 + 3 x 0.07 = 0.31 s.
  CallWaitForSeconds(0.1f + static_cast<float>(index) * AnimWaitTime, [self] {
    if (AnimatorPlayerLite* player = self ? self->m_AnimatorPlayer.Get() : nullptr) player->Resume();
  });
}

void ExchangeTopScrollItem::ItemAnimationEnterSkip() {
  if (AnimatorPlayerLite* player = m_AnimatorPlayer.Get()) {
    player->Skip();
    // Skip alone isn't enough for a row that ItemAnimationPrepareEnter has paused; Resume lifts
    // that pause.
    player->Resume();
  }
}

LUMEVA_DERIVED_COMPONENT_DEFINE(ExchangeTopScrollItem, ScrollItemBase, "Tarsk.Scenes.ExchangeTop.ExchangeTopScrollItem",
                                m_ExchangeItemDataNodeForPoint, m_ExchangeName, m_ExpireTime, m_BannerImage, m_UseItemMiniIcon,
                                m_ExpireTimeRect, m_Button, m_AnimatorPlayer);

}  // namespace Tarsk::Scenes::ExchangeTop

namespace Lumeva {

using Tarsk::EXCHANGE_TYPE;
using Tarsk::SceneType;

// Filters by release label, sorts, replaces the event rows with one block of entries, and only
// then applies the tutorial order and the held-item filter. The sort must come first, because both
// the choice of event entries and the place of their block follow from it.
std::vector<Tarsk::MstPtr<Tarsk::ExchangeMst>> ExchangeTopScene::ListedExchanges() {
  using Row = Tarsk::MstPtr<Tarsk::ExchangeMst>;
  std::vector<Row> ordered;
  for (const auto& row : Tarsk::ExchangeMstTable::Items())
    if (row && Tarsk::ReleaseLabelMstTable::IsAvailable(row->MasterReleaseLabelId())) ordered.push_back(row);
  const auto openedAt = [](const Row& row) {
    const auto label = Tarsk::ReleaseLabelMstTable::Get(row->MasterReleaseLabelId());
    return label ? label->OpenedAt().UnixTime() : 0;
  };
  // Negating puts the higher priority first, then the later opening; the lower id settles ties.
  // Priority 5 precedes 3, and at equal priority an opening time of 200 precedes 100. The cast to
  // 64 bits comes before the minus, so an unsigned priority can't wrap round.
  std::stable_sort(ordered.begin(), ordered.end(), [&](const Row& a, const Row& b) {
    return std::make_tuple(-static_cast<std::int64_t>(a->Priority()), -openedAt(a), a->Id()) <
           std::make_tuple(-static_cast<std::int64_t>(b->Priority()), -openedAt(b), b->Id());
  });
  std::vector<Row> eventRows;
  for (const auto& row : ordered)
    if (row->ExchangeType() == EXCHANGE_TYPE::EVENT) eventRows.push_back(row);
  // One event row per distinct (currency, value, event) of the available offers of events.
  std::vector<std::tuple<Tarsk::CONSUME_TYPE, std::uint32_t, std::uint32_t>> triples;
  for (const auto& item : Tarsk::MngExchangeItemData::ExchangeItemDataList()) {
    if (!item || !item->ExchangeItemMst() || item->EventId() == 0 ||
        !Tarsk::ReleaseLabelMstTable::IsAvailable(item->ExchangeItemMst()->MasterReleaseLabelId()))
      continue;
    const auto triple = std::make_tuple(item->ConsumeType(), item->Value(), item->EventId());
    // Triples keep the order in which the offers first name them, and the event entries inherit
    // that order rather than the priority order.
    if (std::find(triples.begin(), triples.end(), triple) == triples.end()) triples.push_back(triple);
  }
  std::vector<Row> eventEntries;
  for (const auto& [consume, value, eventId] : triples)
    for (const auto& row : eventRows)
      if (row->ConsumeType() == consume && row->Value() == value) {
        eventEntries.push_back(row);
        break;
      }
  std::vector<Row> listed;
  bool eventsPlaced = false;
  for (const auto& row : ordered) {
    switch (row->ExchangeType()) {
      case EXCHANGE_TYPE::POINT:
      case EXCHANGE_TYPE::TICKET:
      case EXCHANGE_TYPE::ITEM: listed.push_back(row); break;
      case EXCHANGE_TYPE::EVENT:
        // The event entries stand once, at the place of the first event row.
        if (!std::exchange(eventsPlaced, true)) listed.insert(listed.end(), eventEntries.begin(), eventEntries.end());
        break;
      default: break;
    }
  }
  // The partition is stable: the matching point exchange moves to the front and the others keep
  // their order behind it.
  if (Tarsk::TutorialController::IsTutorialDoing())
    std::stable_partition(listed.begin(), listed.end(), [](const Row& row) {
      return row->ExchangeType() == EXCHANGE_TYPE::POINT && row->ConsumeType() == Tarsk::CONSUME_TYPE::POINT && row->Value() == 2;
    });
  // A row whose flag is 0 stays whatever the player holds; with another flag it needs at least one
  // of the item its value names.
  std::erase_if(listed, [](const Row& row) { return row->DisplayControlFlag() != 0 && Tarsk::MngItemData::GetItemAmount(row->Value()) < 1; });
  return listed;
}

void ExchangeTopScene::SetMainHeader() {
  Tarsk::MainHeader::SetupByTitleId(true, "ExchangeTop", true, true, false, false, SceneType::SizeOf, {});
  Engine::Ref<ExchangeTopScene> self(this);
  Tarsk::MainHeader::SetBackButtonAction(this, [self] {
    if (self) self->Back();
  });
}

void ExchangeTopScene::Back() {
  auto lock = Tarsk::InputManager::Lock();
  Engine::Ref<ExchangeTopScene> self(this);
  Lumeva::WipeSystem::PreparePlay([self, lock] {
    // Unlocking comes before the scene is tested, so input is freed even if the scene has gone
    // meanwhile.
    Tarsk::InputManager::Unlock(lock);
    if (self) self->PopScene();
  });
}

std::any ExchangeTopScene::CreateSceneSaveData() {
  // Without a scroll the saved position is 1, the same as the default of MySave, which is the top.
  return MySave{m_Scroll ? m_Scroll->VerticalNormalizedPosition() : 1.0f};
}

void ExchangeTopScene::LoadScene(bool isForward, Action onComplete) {
  Engine::Ref<ExchangeTopScene> self(this);
  if (m_Scroll)
    m_Scroll->OnInitializeItem = System::Action<Tarsk::ScrollItemBase*>([self](Tarsk::ScrollItemBase* item) {
      if (self) self->InitializeItem(item);
    });
  ReloadScene(isForward, std::move(onComplete));
}

std::vector<Tarsk::Scenes::ExchangeTop::ExchangeTopScrollItem*> ExchangeTopScene::Rows() const {
  using Row = Tarsk::Scenes::ExchangeTop::ExchangeTopScrollItem;
  std::vector<Row*> rows;
  if (m_Scroll)
    m_Scroll->ForEachScrollItem([&rows](Tarsk::ScrollItemBase* item) {
      if (auto* row = dynamic_cast<Row*>(item); row && row->Index() >= 0 && row->sceneObject()->activeInHierarchy()) rows.push_back(row);
    });
  // PostEnterScene staggers the rows by their order here, so they are sorted by index rather than
  // left in the scroll's own order.
  std::sort(rows.begin(), rows.end(), [](const Row* a, const Row* b) { return a->Index() < b->Index(); });
  return rows;
}

void ExchangeTopScene::ReloadScene(bool isForward, Action onComplete) {
  if (m_MenuTween) m_MenuTween->PrepareEnter(isForward);
  float factor = 1.0f;
  // The pointer form of any_cast gives null instead of throwing when nothing, or another type, was
  // saved; the factor then stays 1.
  if (const auto* save = std::any_cast<MySave>(&SaveData()); !isForward && save) factor = save->ScrollFactor;
  CreateScroll(factor, std::move(onComplete));
}

void ExchangeTopScene::CreateScroll(float scrollFactor, Action onComplete) {
  auto lock = Tarsk::InputManager::Lock(this);
  m_DataList = ListedExchanges();
  if (m_EmptyText) m_EmptyText->sceneObject()->SetActive(m_DataList.empty());
  if (!m_Scroll) {
    // This path must also unlock and complete, or input would stay locked and the caller would
    // wait for ever.
    Tarsk::InputManager::Unlock(lock);
    return onComplete.Call();
  }
  Engine::Ref<Tarsk::SimpleScroll> scroll = m_Scroll;
  // The position is restored in the completion callback, once the rows exist, and before
  // onComplete tells the caller that the list is ready.
  m_Scroll->Create(static_cast<int>(m_DataList.size()), Action([scroll, lock, scrollFactor, onComplete] {
    Tarsk::InputManager::Unlock(lock);
    if (scroll) scroll->SetVerticalNormalizedPosition(scrollFactor);
    onComplete.Call();
  }));
}

void ExchangeTopScene::InitializeItem(Tarsk::ScrollItemBase* item) {
  auto* row = dynamic_cast<Tarsk::Scenes::ExchangeTop::ExchangeTopScrollItem*>(item);
  if (!row || row->Index() < 0 || static_cast<std::size_t>(row->Index()) >= m_DataList.size()) return;
  // The handler keeps its own handle to the exchange, so a click still opens the right one after
  // m_DataList has been rebuilt.
  const auto exchange = m_DataList[static_cast<std::size_t>(row->Index())];
  Engine::Ref<ExchangeTopScene> self(this);
  row->OnClick = [self, exchange] {
    if (self) self->OnSelectExchange(exchange);
  };
  row->Setup(exchange);
  if (m_NotPrepare) row->ItemAnimationEnterSkip();
  else row->ItemAnimationPrepareEnter();
}

void ExchangeTopScene::EnterScene(bool isForward, Action onComplete) {
  Lumeva::CommonBgMovieScene::PlayKey(std::string(Tarsk::MovieKey::Common_Exchange), std::move(onComplete), false);
  Tarsk::SoundManager::PlaySceneBgm(LumevaBgmUtil::GetHomeBgmSoundKey());
}

void ExchangeTopScene::PostEnterScene(bool isForward, Action onComplete) {
  SetMainHeader();
  Engine::Ref<ExchangeTopScene> self(this);
  Lumeva::WipeSystem::Play([self, isForward, onComplete = std::move(onComplete)]() mutable {
    if (!self) return onComplete.Call();
    // The first of the header's and the menu's entries to end passes the entry; the second
    // finds nothing left to do.
    auto pending = std::make_shared<Action>(std::move(onComplete));
    Action entered([self, pending] {
      if (!*pending) return;
      if (self) self->m_NotPrepare = true;
      // The slot is emptied before the call, so a completion that leads back here finds it null
      // and doesn't run twice.
      std::exchange(*pending, nullptr).Call();
    });
    Tarsk::MainHeader::PlayEnter(isForward, entered);
    if (self->m_MenuTween) self->m_MenuTween->Enter(isForward, entered);
    int index = 0;
    // Counts from the first visible row, not from the list index: rows 5, 6 and 7 of a scrolled
    // list start after 0.1, 0.17 and 0.24 s.
    for (auto* row : self->Rows()) row->ItemAnimationEnter(index++);
  });
}

void ExchangeTopScene::ExitScene(bool isForward, Action onComplete) {
  // Cleared so that rows set up for the next entry wait at their start again instead of skipping
  // it.
  m_NotPrepare = false;
  if (m_MenuTween) m_MenuTween->Exit(isForward, std::move(onComplete));
  else onComplete.Call();
}

void ExchangeTopScene::PreExitScene(bool isForward, Action onComplete) {
  // Cleared before the exit plays, so the header no longer calls Back on a scene that is leaving.
  Tarsk::MainHeader::ClearBackButtonAction();
  Tarsk::MainHeader::PlayExit(isForward, std::move(onComplete));
}

void ExchangeTopScene::OnSelectExchange(const Tarsk::MstPtr<Tarsk::ExchangeMst>& exchangeMst) {
  Engine::Ref<ExchangeTopScene> self(this);
  const bool canEnter = ExchangeItemListScene::AskCanEnter(this, exchangeMst, [self] {
    if (self) self->PopToFirstSceneAdditive(SceneType::HomeScene);
  });
  // The list scene is pushed only on a true answer; otherwise the player stays here unless the
  // callback above sends them to the home scene.
  if (canEnter) PushSceneAdditive(SceneType::ExchangeItemListScene, ExchangeSceneData::CreateInputData(exchangeMst));
}

LUMEVA_COMPONENT_DEFINE(ExchangeTopScene, "Lumeva.ExchangeTopScene", m_MenuTween, m_Scroll, m_EmptyText);

}  // namespace Lumeva
