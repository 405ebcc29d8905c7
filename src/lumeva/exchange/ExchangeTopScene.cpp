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

void ExchangeTopScrollItem::Setup(const MstPtr<ExchangeMst>& exchangeMst) {
  if (!exchangeMst) return;
  Engine::Ref<ExchangeTopScrollItem> self(this);
  if (m_Button)
    m_Button->SetOnClick([self] {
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
  if (m_PointName) m_PointName->SetText(sample ? sample->GetPointName().value_or(std::string()) : std::string());
  if (m_OwnPoint) m_OwnPoint->SetText(sample ? std::to_string(sample->GetOwnPointAmount()) : std::string());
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
    player->Play(0);
    player->Pause();
  }
}

void ExchangeTopScrollItem::ItemAnimationEnter(int index) {
  Engine::Ref<ExchangeTopScrollItem> self(this);
  CallWaitForSeconds(0.1f + static_cast<float>(index) * AnimWaitTime, [self] {
    if (AnimatorPlayerLite* player = self ? self->m_AnimatorPlayer.Get() : nullptr) player->Resume();
  });
}

void ExchangeTopScrollItem::ItemAnimationEnterSkip() {
  if (AnimatorPlayerLite* player = m_AnimatorPlayer.Get()) {
    player->Skip();
    player->Resume();
  }
}

LUMEVA_COMPONENT_DEFINE(ExchangeTopScrollItem, "Tarsk.Scenes.ExchangeTop.ExchangeTopScrollItem", m_ExchangeName, m_ExpireTime,
                        m_PointName, m_OwnPoint, m_BannerImage, m_UseItemMiniIcon, m_ExpireTimeRect, m_Button, m_AnimatorPlayer);

}  // namespace Tarsk::Scenes::ExchangeTop

namespace Lumeva {

using Tarsk::EXCHANGE_TYPE;
using Tarsk::SceneType;

std::vector<Tarsk::MstPtr<Tarsk::ExchangeMst>> ExchangeTopScene::ListedExchanges() {
  using Row = Tarsk::MstPtr<Tarsk::ExchangeMst>;
  std::vector<Row> ordered;
  for (const auto& row : Tarsk::ExchangeMstTable::Items())
    if (row && Tarsk::ReleaseLabelMstTable::IsAvailable(row->MasterReleaseLabelId())) ordered.push_back(row);
  const auto openedAt = [](const Row& row) {
    const auto label = Tarsk::ReleaseLabelMstTable::Get(row->MasterReleaseLabelId());
    return label ? label->OpenedAt().UnixTime() : 0;
  };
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
  if (Tarsk::TutorialController::IsTutorialDoing())
    std::stable_partition(listed.begin(), listed.end(), [](const Row& row) {
      return row->ExchangeType() == EXCHANGE_TYPE::POINT && row->ConsumeType() == Tarsk::CONSUME_TYPE::POINT && row->Value() == 2;
    });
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
    Tarsk::InputManager::Unlock(lock);
    if (self) self->PopScene();
  });
}

std::any ExchangeTopScene::CreateSceneSaveData() { return MySave{m_Scroll ? m_Scroll->verticalNormalizedPosition() : 1.0f}; }

void ExchangeTopScene::ReloadScene(bool isForward, Action onComplete) {
  if (m_MenuTween) m_MenuTween->PrepareEnter(isForward);
  float factor = 1.0f;
  if (const auto* save = std::any_cast<MySave>(&SaveData()); !isForward && save) factor = save->ScrollFactor;
  CreateScroll(factor);
  onComplete.Call();
}

void ExchangeTopScene::CreateScroll(float scrollFactor) {
  auto lock = Tarsk::InputManager::Lock(this);
  m_DataList = ListedExchanges();
  if (m_RowTemplate) {
    m_RowTemplate->sceneObject()->SetActive(false);
    Engine::Transform* parent = m_RowTemplate->transform()->parent();
    while (m_Rows.size() < m_DataList.size())
      m_Rows.emplace_back(Engine::SceneObject::Instantiate(m_RowTemplate->sceneObject(), parent)
                              ->GetComponent<Tarsk::Scenes::ExchangeTop::ExchangeTopScrollItem>());
    Engine::Ref<ExchangeTopScene> self(this);
    for (std::size_t i = 0; i < m_Rows.size(); ++i) {
      if (!m_Rows[i]) continue;
      const bool shown = i < m_DataList.size();
      m_Rows[i]->sceneObject()->SetActive(shown);
      if (!shown) continue;
      const auto row = m_DataList[i];
      m_Rows[i]->OnClick = [self, row] {
        if (self) self->OnSelectExchange(row);
      };
      m_Rows[i]->Setup(row);
      if (m_NotPrepare) m_Rows[i]->ItemAnimationEnterSkip();
      else m_Rows[i]->ItemAnimationPrepareEnter();
    }
  }
  if (m_EmptyText) m_EmptyText->sceneObject()->SetActive(m_DataList.empty());
  if (m_Scroll) m_Scroll->setVerticalNormalizedPosition(scrollFactor);
  Tarsk::InputManager::Unlock(lock);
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
      std::exchange(*pending, nullptr).Call();
    });
    Tarsk::MainHeader::PlayEnter(isForward, entered);
    if (self->m_MenuTween) self->m_MenuTween->Enter(isForward, entered);
    int index = 0;
    for (const auto& row : self->m_Rows)
      if (row && row->sceneObject()->activeSelf()) row->ItemAnimationEnter(index++);
  });
}

void ExchangeTopScene::ExitScene(bool isForward, Action onComplete) {
  m_NotPrepare = false;
  if (m_MenuTween) m_MenuTween->Exit(isForward, std::move(onComplete));
  else onComplete.Call();
}

void ExchangeTopScene::PreExitScene(bool isForward, Action onComplete) {
  Tarsk::MainHeader::ClearBackButtonAction();
  Tarsk::MainHeader::PlayExit(isForward, std::move(onComplete));
}

void ExchangeTopScene::OnSelectExchange(const Tarsk::MstPtr<Tarsk::ExchangeMst>& exchangeMst) {
  Engine::Ref<ExchangeTopScene> self(this);
  const bool canEnter = ExchangeItemListScene::AskCanEnter(this, exchangeMst, [self] {
    if (self) self->PopToFirstSceneAdditive(SceneType::HomeScene);
  });
  if (canEnter) PushSceneAdditive(SceneType::ExchangeItemListScene, ExchangeSceneData::CreateInputData(exchangeMst));
}

LUMEVA_COMPONENT_DEFINE(ExchangeTopScene, "Lumeva.ExchangeTopScene", m_MenuTween, m_Scroll, m_RowTemplate, m_EmptyText);

}  // namespace Lumeva
