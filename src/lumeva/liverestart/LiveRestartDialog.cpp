/*
 * Fills the choices offered after a live and carries out the ones that need a dialog or a request
 * of their own. Initialize stores the result, shows at most one of the recommendation and event
 * panels and binds the buttons; later clicks read the stored result. The chosen boost lives in
 * shared settings, which the stamina text reads back. Skip and song detail each take the input
 * lock and the loading indicator, send a request and let go through ReleaseRequest. Callbacks
 * reach the dialog through an Engine::Ref, since it may be gone when they run.
 */
#include "lumeva/liverestart/LiveRestartDialog.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/templates/SceneTemplate.h"
#include "lumeva/cards/LumevaTextDialogUtil.h"
#include "lumeva/event/EventRewardScene.h"
#include "lumeva/live/LiveUtils.h"
#include "lumeva/musicselect/MusicDetailDialog.h"
#include "lumeva/shop/scene/StaminaBoostDialogs.h"
#include "lumeva/shop/scene/StaminaChargeScene.h"
#include "tarsk/data/managers/MngEventData.h"
#include "tarsk/data/managers/MngLiveData.h"
#include "tarsk/data/managers/MngMusicData.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/data/model/EventData.h"
#include "tarsk/data/model/StaminaUtils.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/music/LiveBoostMstTable.h"
#include "tarsk/mst/music/LiveMstTable.h"
#include "tarsk/network/LoadingManager.h"
#include "tarsk/enums/LiveTypeExtensions.h"
#include "tarsk/records/recv/RecvLiveRewardR.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/ui/dialog/TextDialog.h"
#include "tarsk/mst/events/EventPointTables.h"
#include "tarsk/ui/nodes/AssetPathLoaders.h"
#include "tarsk/ui/nodes/SpriteLoader.h"
#include "tarsk/ui/anim/WipeSystem.h"
#include "tarsk/ui/notice/NoticeManager.h"
#include "tarsk/ui/shell/ShellPorts.h"

namespace Lumeva {

namespace {

// Line breaks are dropped without a space in their place, so "A\nB" becomes "AB".
std::string OneLine(std::string s) {
  std::erase_if(s, [](char c) { return c == '\n' || c == '\r'; });
  return s;
}

// An unset reference is passed over, so a template may leave out parts that are shown or hidden
// through here.
void Show(const Engine::Ref<Engine::SceneObject>& o, bool shown) {
  if (o) o->SetActive(shown);
}

// Event stamina pays the live: an event live of an event that runs on it.
bool UsesEventStamina(const LiveResults& r) {
  return Tarsk::LiveTypeExtensions::IsEventPlay(r.liveType) && r.eventData && r.eventData->IsUseEventStamina();
}

}  // namespace

bool LiveRestartDialog::IsEventLiveOf(const Tarsk::EventData& event, std::uint32_t liveId) {
  const auto& rows = event.EventLiveMstList();
  // Empty rows are passed over, and an event without live rows gives false.
  return std::any_of(rows.begin(), rows.end(), [liveId](const auto& row) { return row && row->MasterLiveId() == liveId; });
}

// --- one song --------------------------------------------------------------------------------

void LiveRestartMusicContent::Setup(const Tarsk::MusicMst& music, Tarsk::LIVE_LEVEL level, std::int32_t levelNumber) {
  if (musicStatus) musicStatus->Setup(Tarsk::MngMusicData::GetMusicData(music.Id()), level, levelNumber);
  if (musicNameTextScroll) musicNameTextScroll->SetText(OneLine(music.Name()));
  if (artistNameTextScroll) artistNameTextScroll->SetText(OneLine(music.Artist()));
  if (levelNumberText) levelNumberText->SetText(levelNumber);
  // The jacket is asked for only when the song differs from the last one asked for, so a repeated
  // Setup does not load it again. The name is joined to an asset path below, which is why it must
  // first pass as a plain name.
  if (jacket && m_JacketFor != music.Id() && Tarsk::AssetNames::IsPlainName(music.JacketImageName())) {
    m_JacketFor = music.Id();
    Engine::Ref<Engine::Image> image(jacket);
    Tarsk::SpriteLoader::TryLoadSprite(this, "BundleObjects/Music/Jacket/" + music.JacketImageName(), [image](Engine::Sprite* sprite) {
      if (image && sprite) image->setSprite(sprite);
    });
  }
}

LUMEVA_COMPONENT_DEFINE(LiveRestartMusicContent, "Lumeva.LiveRestartDialog.MusicContent", root, musicStatus, jacket, skip, lp, play,
                        detail, musicNameTextScroll, artistNameTextScroll, levelNumberText);

// --- the event standing ----------------------------------------------------------------------

std::string LiveRestartEventContent::RankText(std::uint32_t rank) {
  return Tarsk::TextMstTable::GetText("EventTop_Rank", rank == 0 ? std::string("---") : std::to_string(rank));
}

std::string LiveRestartEventContent::NextRankText(std::uint32_t value) {
  return value == 0 ? std::string("---") : std::to_string(value);
}

void LiveRestartEventContent::Setup(const Tarsk::EventData& event, const Tarsk::MngLiveData::LiveResultData& result) {
  // During the event only the point rewards available now are considered; outside it the whole
  // list is.
  const auto rows = event.IsInSession() ? event.CreateAvailableEventPointMstList() : event.EventPointMstList();
  const std::int32_t points = event.EventPointAmount();
  Tarsk::MstPtr<Tarsk::EventPointMst> next;
  // The first row above the player's points wins, so this counts on amounts that rise along the
  // list. With rows at 100, 300 and 500 and 300 points, the row at 300 counts as reached, the one
  // at 500 is next, and the text below shows 200 points to go.
  for (const auto& row : rows)
    if (row && row->Amount() > points) {
      next = row;
      break;
    }
  // The event's ranking tables decide which panels show, not the player's rank, so a player
  // without a rank still sees the panel, with "---" in it.
  const bool hasScore = !event.EventScoreRankingMstTable().empty();
  const bool hasPoint = !event.EventPointRankingMstTableDic().empty();
  Show(scoreRankingRoot, hasScore);
  Show(totalPointRankingRoot, hasPoint);
  // Two rankings stand side by side; one alone stands in the middle.
  const auto place = [](const Engine::Ref<Engine::SceneObject>& root, float x) {
    if (auto* rect = root ? dynamic_cast<Engine::RectTransform*>(root->transform()) : nullptr)
      rect->setAnchoredPosition({x, rect->anchoredPosition().y});
  };
  // With both rankings the points stand at x = -160 and the score at 160. With only one, both are
  // set to 0, which does no harm as the other is hidden.
  place(totalPointRankingRoot, hasScore && hasPoint ? -kRankingOffset : 0.0f);
  place(scoreRankingRoot, hasScore && hasPoint ? kRankingOffset : 0.0f);
  Show(rankingRoot, hasScore || hasPoint);
  if (scoreRankingText) scoreRankingText->SetText(RankText(result.EventScoreRank));
  if (totalPointRankingText) totalPointRankingText->SetText(RankText(result.EventPointRank));
  if (scoreRankingNextRewardPointText) scoreRankingNextRewardPointText->SetText(NextRankText(result.NextEventRewardRankScore));
  if (totalPointRankingNextRewardPointText) totalPointRankingNextRewardPointText->SetText(NextRankText(result.NextEventRewardRankPoint));
  if (totalPointText) totalPointText->SetText(points);
  // When every listed reward is reached, or there are none, next stays empty: the "no reward"
  // object shows and the reward texts and icon are hidden.
  Show(pointRewardDisableObj, !next);
  if (nextRewardText) nextRewardText->sceneObject()->SetActive(next != nullptr);
  if (nextRewardPointText) {
    nextRewardPointText->sceneObject()->SetActive(next != nullptr);
    if (next) nextRewardPointText->SetText(std::max(0, next->Amount() - points));
  }
  if (rewardIcon) {
    rewardIcon->sceneObject()->SetActive(next != nullptr);
    // The first reward of the next point reward's set, its picture only, with the exchange amount.
    if (next)
      for (const auto& reward : Tarsk::EventPointRewardMstTable::Items())
        if (reward && reward->Id() == next->MasterEventPointRewardId()) {
          rewardIcon->Load(*reward, Tarsk::RewardIcon::Visibility::Core, nullptr);
          rewardIcon->SetCardExchangeItem(reward->Type(), reward->Value(), reward->Amount());
          break;
        }
  }
  if (eventStamina) eventStamina->SetText(event.EventStaminaAmount());
  // The older load is dropped before a new one starts, so a late logo of the event shown before
  // cannot replace the new one.
  m_LogoLoad.Dispose();
  if (eventLogo) {
    const Engine::Ref<Engine::Image> logo(eventLogo.Get());
    m_LogoLoad = Tarsk::EventLoader::LoadLogo(this, event.EventId(), Tarsk::SpriteCallback([logo](Engine::Sprite* sprite) {
      // Without its picture the event keeps the template's.
      if (logo && sprite) logo->setSprite(sprite);
    }));
  }
}

LUMEVA_COMPONENT_DEFINE(LiveRestartEventContent, "Lumeva.LiveRestartDialog.EventContent", root, eventLogo, rankingRoot,
                        totalPointRankingRoot, scoreRankingRoot, totalPointRankingText, totalPointRankingNextRewardPointText,
                        scoreRankingText, scoreRankingNextRewardPointText, rankingButton, eventRewardButton, eventTopButton,
                        nextRewardText, nextRewardPointText, totalPointText, eventStamina, rewardIcon, pointRewardDisableObj);

// --- the dialog ------------------------------------------------------------------------------

void LiveRestartDialog::OnDestroy() {
  *m_Alive = false;
  // A dialog destroyed while a request is open gives back its hold here, because the request's
  // callbacks skip the release once they find the dialog gone.
  ReleaseRequest();
}

// Each half is cleared as it is given back, so this may be called with nothing held or twice in a
// row, and each LoadingManager::On made here is met by one Off.
void LiveRestartDialog::ReleaseRequest() {
  if (m_RequestLock) {
    Tarsk::InputManager::Unlock(m_RequestLock);
    m_RequestLock.reset();
  }
  if (m_RequestLoading) {
    m_RequestLoading = false;
    Tarsk::LoadingManager::Off();
  }
}

// Makes a dialog on first use and keeps it in the slot, so later calls return the same one. A
// failed load or a missing component is logged and leaves the slot empty: the caller gets null and
// must check for it, and the next call tries again.
template <class D>
D* LiveRestartDialog::DialogOnce(Engine::Ref<D>& slot, const char* templateName) {
  if (!slot) {
    Engine::SceneObject* o = nullptr;
    try {
      auto* tmpl = Engine::SceneTemplate::Load(templateName);
      // The new dialog becomes a sibling of this one, or its child when this dialog has no parent.
      auto* parent = sceneObject()->transform()->parent() ? sceneObject()->transform()->parent() : sceneObject()->transform();
      o = tmpl ? tmpl->Instantiate(parent) : nullptr;
    } catch (const std::exception& e) {
      Engine::Log::Error(std::string("restart dialog: ") + templateName + ": " + e.what());
    }
    // It stays inactive until the caller switches it on.
    if (o) o->SetActive(false);
    slot = o ? o->GetComponent<D>() : nullptr;
    if (!slot) Engine::Log::Error(std::string("restart dialog: no dialog ") + templateName);
  }
  return slot.Get();
}

void LiveRestartDialog::OpenShortMessage(const std::string& text) {
  m_ShownMessages.push_back(text);
  Tarsk::ShellPorts::ShowShortMessage(m_MessageDialog, text);
}

void LiveRestartDialog::Initialize(const LiveResults& result, std::shared_ptr<const Tarsk::MusicData> recommendData,
                                   Tarsk::LIVE_LEVEL recommendLevel) {
  // The result is stored before anything else because the set-up steps below, such as
  // SetStaminaText and InitializeSkipContent, read m_Result and not the argument.
  m_Result = result;
  m_RecommendData = std::move(recommendData);
  m_RecommendLevel = recommendLevel;
  const auto& live = m_Result.live;
  Engine::Ref<LiveRestartDialog> self(this);
  // Takes a pointer to the handler member instead of a copy of the handler, so the handler is
  // looked up at the click. The screen can therefore bind or change OnReplay after Initialize has
  // run.
  const auto click = [self](System::Action<> LiveRestartDialog::*handler, bool withSound) {
    return System::Action<>([self, handler, withSound] {
      if (!self) return;
      if (withSound) Tarsk::SoundManager::PlaySe(kPlaySound, Tarsk::SoundManager::DefaultSePlayOption);
      (self.Get()->*handler).Call();
    });
  };
  if (replayContent) {
    if (live) {
      const auto level = live->GetMusicLevelMst(m_Result.level);
      // A level without a master row is shown as number 0.
      replayContent->Setup(live->MusicMst(), m_Result.level, level ? level->LevelNumber() : 0);
    }
    if (auto* lp = replayContent->Lp()) {
      lp->SetOnClick(System::Action<>([self] {
        if (self) self->OpenBoostDialog();
      }));
      lp->SetTextObj(m_Result.eventData && live && IsEventLiveOf(*m_Result.eventData, live->LiveId()));
    }
    if (auto* b = replayContent->Detail())
      b->SetOnClick(System::Action<>([self] {
        if (self && self->m_Result.live) self->OpenMusicDetailDialog(self->m_Result.live->LiveId());
      }));
    if (auto* b = replayContent->Play()) b->SetOnClick(click(&LiveRestartDialog::OnReplay, true));
  }
  InitializeSkipContent();
  const bool hasEvent = m_Result.eventData != nullptr;
  const bool eventStamina = hasEvent && m_Result.eventData->IsUseEventStamina();
  // The three conditions exclude each other: an event on event stamina shows eventContent, another
  // event shows simpleEventContent, and without an event the recommendation shows if there is one.
  // With neither an event nor a recommendation all three stay hidden.
  if (recommendContent) recommendContent->Root()->SetActive(!hasEvent && m_RecommendData);
  if (eventContent) eventContent->Root()->SetActive(hasEvent && eventStamina);
  if (simpleEventContent) simpleEventContent->Root()->SetActive(hasEvent && !eventStamina);
  SetStaminaText();
  if (hasEvent) {
    auto* content = eventStamina ? eventContent.Get() : simpleEventContent.Get();
    if (content) {
      content->Setup(*m_Result.eventData, m_Result.result);
      const std::uint32_t eventId = m_Result.eventData->EventId();
      if (auto* b = content->EventTopButton())
        b->SetOnClick(System::Action<>([self] {
          if (self && self->m_Result.eventData) self->OnEventTop.Call(*self->m_Result.eventData);
        }));
      if (auto* b = content->EventRewardButton())
        b->SetOnClick(System::Action<>([eventId] {
          Tarsk::NoticeManager::Clear();
          EventRewardScene::Open(eventId, Event::Reward::RewardListType::None, true, nullptr);
        }));
      if (auto* b = content->RankingButton())
        b->SetOnClick(System::Action<>([self, eventId] {
          if (self) self->OnEventRanking.Call(eventId);
        }));
    }
  } else if (recommendContent && m_RecommendData) {
    // An id of 0 means no default live, so nothing is looked up and the level number falls back to
    // 0.
    const auto defaultLive = m_RecommendData->DefaultLiveId() ? Tarsk::MngLiveData::GetLiveData(m_RecommendData->DefaultLiveId()) : nullptr;
    const auto level = defaultLive ? defaultLive->GetMusicLevelMst(m_RecommendLevel) : nullptr;
    recommendContent->Setup(m_RecommendData->MusicMst(), m_RecommendLevel, level ? level->LevelNumber() : 0);
    if (auto* b = recommendContent->Detail())
      b->SetOnClick(System::Action<>([self] {
        if (self && self->m_RecommendData) self->OpenMusicDetailDialog(self->m_RecommendData->DefaultLiveId());
      }));
    if (auto* b = recommendContent->Play()) b->SetOnClick(click(&LiveRestartDialog::OnRecommendPlay, true));
    // Boost and skip work on the live just played, held in m_Result, so the recommended song hides
    // both.
    if (auto* lp = recommendContent->Lp()) lp->sceneObject()->SetActive(false);
    if (auto* skip = recommendContent->Skip()) skip->sceneObject()->SetActive(false);
  }
  // The two play buttons sound kPlaySound before their handler; this one passes false and plays
  // nothing from here.
  if (onMusicSelect) onMusicSelect->SetOnClick(click(&LiveRestartDialog::OnMusicSelect, false));
}

// --- boost and stamina -----------------------------------------------------------------------

// The event boost for a live that pays event stamina, else the ordinary one: the boost dialog,
// the stamina text and the replay all read and change this one.
bool LiveRestartDialog::UsesEventBoost(const LiveResults& result) { return UsesEventStamina(result); }

// The value is read from the shared settings each time and not kept in the dialog, so a change
// made elsewhere shows at the next SetStaminaText.
std::int32_t LiveRestartDialog::CurrentBoost() const {
  return UsesEventStamina(m_Result) ? LiveUtils::SelectEventStaminaBoost : Tarsk::StaminaUtils::Settings::SelectStaminaBoost;
}

void LiveRestartDialog::SetStaminaText() {
  auto* lp = replayContent ? replayContent->Lp() : nullptr;
  if (!lp) return;
  const bool eventStamina = UsesEventStamina(m_Result);
  // A boost without a row in the table leaves the cost at 0.
  const auto row = Tarsk::LiveBoostMstTable::Get(CurrentBoost());
  std::int32_t cost = 0;
  if (row) {
    cost = eventStamina ? row->Icon() : row->Lp();
    // The campaign value replaces only the ordinary cost; a live paid with event stamina keeps the
    // cost from its row.
    if (!eventStamina && m_Result.live && m_Result.live->IsCampaign()) cost = Tarsk::StaminaUtils::GetCampaignStaminaValue(cost);
  }
  lp->SetBoostValue(cost);
}

void LiveRestartDialog::OpenBoostDialog() {
  if (!m_Result.live) return;
  auto* dialog = DialogOnce(m_UseBoostDialog, "shop/LPBoostDialog");
  if (!dialog) return;
  // Fixed when the dialog opens, so that OK writes to the same setting whose value the dialog was
  // opened with.
  const bool eventBoost = UsesEventStamina(m_Result);
  dialog->Initialize(*m_Result.live, m_Result.eventData.get(), CurrentBoost(), false);
  Engine::Ref<LiveRestartDialog> self(this);
  dialog->OnOKButton = System::Action<std::int32_t>([self, eventBoost](std::int32_t value) {
    // The chosen boost is what the replay pays.
    if (eventBoost)
      LiveUtils::SelectEventStaminaBoost = value;
    else
      Tarsk::StaminaUtils::Settings::SelectStaminaBoost = value;
    // The choice is stored and saved before the check on self, so it holds even if this dialog has
    // gone in the meantime.
    Tarsk::MngSaveData::OptionSaveData().Save();
    if (!self) return;
    if (self->m_UseBoostDialog) self->m_UseBoostDialog->Close();
    self->SetStaminaText();
  });
  dialog->sceneObject()->SetActive(true);
  // Dialogs are kept and share a parent, so one made earlier has to be moved behind those made
  // after it in the sibling order each time it opens.
  dialog->transform()->SetAsLastSibling();
  dialog->Open();
}

// --- skip ------------------------------------------------------------------------------------

void LiveRestartDialog::InitializeSkipContent() {
  // Count and ticket are read anew on each call, which is why this runs again after an expired
  // ticket or a refused skip. OnSkipOk later compares against the count stored here, so both must
  // be refreshed even when there is no skip button.
  m_SkipTicketAmount = LiveSkipDialog::GetSkipTicketAmount();
  m_ConsumedTicket = LiveSkipDialog::FirstOrDefaultConsumedSkipTicket();
  auto* skip = replayContent ? replayContent->Skip() : nullptr;
  if (!skip) return;
  skip->Initialize(m_SkipTicketAmount, m_Result.live.get(), m_Result.level);
  Engine::Ref<LiveRestartDialog> self(this);
  skip->SetOnClick(System::Action<>([self] {
    if (self) self->OnClickSkip();
  }));
}

void LiveRestartDialog::OnClickSkip() {
  const auto& live = m_Result.live;
  if (!live) return;
  Engine::Ref<LiveRestartDialog> message(this);
  // When a skip is not possible, the reason arrives as text through the callback and appears as a
  // short message, and the skip dialog does not open.
  if (!LiveSkipDialog::CanOpenForSkip(this, *live, m_Result.level, m_SkipTicketAmount, System::Action<std::string>([message](std::string text) {
                                        if (message) message->OpenShortMessage(text);
                                      })))
    return;
  auto* dialog = DialogOnce(m_SkipDialog, "liverestart/LiveSkipDialog");
  if (!dialog) return;
  dialog->Initialize(live, m_SkipTicketAmount);
  Engine::Ref<LiveRestartDialog> self(this);
  dialog->OnOKButton = System::Action<std::int32_t>([self](std::int32_t tickets) {
    if (self) self->OnSkipOk(tickets);
  });
  dialog->sceneObject()->SetActive(true);
  dialog->transform()->SetAsLastSibling();
  dialog->Open();
}

void LiveRestartDialog::OnSkipOk(std::int32_t tickets) {
  const auto& live = m_Result.live;
  if (!live) return;
  if (LiveSkipDialog::LacksStaminaFor(*live, tickets)) {
    // The skip dialog stays open under the recovery.
    StaminaChargeScene::OpenChargeDialog(nullptr, false);
    return;
  }
  Tarsk::NoticeManager::Clear();
  if (m_SkipDialog) m_SkipDialog->Close();
  // The count is read again because it may have changed while the dialog was open. If set-up found
  // 3 tickets and there are now 2, no request is sent: the player is told about the expiry and the
  // skip is set up again from the new count.
  if (LiveSkipDialog::GetSkipTicketAmount() != m_SkipTicketAmount) {
    Engine::Ref<LiveRestartDialog> self(this);
    LumevaTextDialogUtil::OpenExpireDialog(this, m_ConsumedTicket ? m_ConsumedTicket->Name() : std::string(), System::Action<>([self] {
                                             if (self) self->InitializeSkipContent();
                                           }));
    return;
  }
  Skip(tickets);
}

void LiveRestartDialog::Skip(std::int32_t tickets) {
  // The record of the skip starts from the last live's deck, guest and level; what the server
  // changes is filled in when it answers.
  LiveResults next = LiveSkipDialog::SkipRecord(m_Result.live, m_Result.liveType, m_Result.liveTypeValue, m_Result.level,
                                                m_Result.deck_slot, m_Result.guest, m_Result.recommendId, m_Result.eventData.get());
  // An event id of 0 is sent when the record has no event.
  const std::uint32_t eventId = next.beforeEventData ? next.beforeEventData->EventId() : 0;

  Tarsk::NoticeManager::SetObserverActive(Tarsk::NoticeChannelName::MissionClear, false);
  // Any earlier hold is given back first, so that the new lock does not overwrite one that was
  // never passed to Unlock and On is not called twice for one Off.
  ReleaseRequest();
  m_RequestLock = Tarsk::InputManager::Lock();
  m_RequestLoading = true;
  Tarsk::LoadingManager::On();
  // The dialog owns m_Alive, so this weak pointer expires with the dialog's members and tells the
  // callbacks not to touch them.
  std::weak_ptr<bool> alive = m_Alive;
  Engine::Ref<LiveRestartDialog> self(this);
  // Shared, because the callbacks run after this function has returned and the answer must fill
  // the same record that the request was sent from.
  auto record = std::make_shared<LiveResults>(std::move(next));
  // Every way out turns the mission notices back on and gives back the lock and the indicator.
  const auto end = [self, alive] {
    // The notice switch is not part of the dialog, so it is turned back on before the checks;
    // otherwise a dialog closed during a skip would leave mission notices off.
    Tarsk::NoticeManager::SetObserverActive(Tarsk::NoticeChannelName::MissionClear, true);
    if (alive.expired() || !self) return;
    self->ReleaseRequest();
  };
  // The wipe closes over the screen, the skip is asked, and the wipe opens on its answer.
  WipeSystem::PreparePlay(System::Action<>([self, record, tickets, eventId, end] {
    // If the dialog goes while the wipe closes, no request is sent and end only turns the notices
    // back on.
    if (!self) return end();
    self->OnSkip.Call();
    // The ticket count travels as one byte, so it is clamped first: 300 is sent as 255, where a
    // bare cast would turn it into 44.
    Tarsk::MngLiveData::SendLiveSkip(
        *record->live, record->deck_slot, static_cast<std::uint8_t>(std::clamp(tickets, 0, 255)), eventId,
        System::Action<>([self, record, end] {
          // User data, result and event data are read only now, after the answer, so the record
          // holds the state after the skip beside the earlier one in beforeEventData.
          record->afterUserData = Tarsk::MngUserData::UserData();
          record->result = Tarsk::MngLiveData::ResultData();
          record->eventData = record->beforeEventData ? Tarsk::MngEventData::GetEventData(record->beforeEventData->EventId()) : nullptr;
          // The shared result is replaced before OnSkiped is called, so its handler can already
          // read the new one.
          LiveResults::ResultData() = *record;
          WipeSystem::Play(System::Action<>([self, end] {
            // After a successful skip the lock is held until the wipe calls back, so no button can
            // be pressed in between; a refusal below gives it back at once.
            end();
            if (self) self->OnSkiped.Call();
          }));
        }),
        System::Action<Tarsk::RESULT_CODE>([self, end](Tarsk::RESULT_CODE code) {
          end();
          WipeSystem::Play(nullptr);
          // A closed event leads to the home notice instead of back to the choices, so the skip is
          // not set up again and OnSkipFailed is not called.
          if (code == Tarsk::RESULT_CODE::ERROR_EVENT_CLOSED) return LumevaTextDialogUtil::OpenEventEndedToHomeDialog(self.Get());
          // Refused: the choices come back, with the skip set up from what is held now.
          if (!self) return;
          self->InitializeSkipContent();
          self->OnSkipFailed.Call();
        }));
  }));
}

// --- song detail -----------------------------------------------------------------------------

void LiveRestartDialog::OpenMusicDetailDialog(std::uint32_t liveId) {
  // An unknown live is turned away before the lock is taken, so there is nothing to give back.
  if (!Tarsk::LiveMstTable::Get(liveId)) return;
  ReleaseRequest();
  m_RequestLock = Tarsk::InputManager::Lock();
  m_RequestLoading = true;
  Tarsk::LoadingManager::On();
  Engine::Ref<LiveRestartDialog> self(this);
  std::weak_ptr<bool> alive = m_Alive;
  Tarsk::MngLiveData::SendLiveClearReward(
      liveId,
      System::Action<const Tarsk::RecvLiveRewardRData&>([self, alive, liveId](const Tarsk::RecvLiveRewardRData& data) {
        if (alive.expired() || !self) return;
        std::vector<LiveClearRewardData> ensured, random;
        // A list missing from the answer counts as empty, so the dialog still opens with the
        // rewards that did come.
        for (const auto& line : data.ensured_list.value_or(std::vector<Tarsk::ProtocolData::LiveReward>{})) ensured.emplace_back(line);
        for (const auto& line : data.random_list.value_or(std::vector<Tarsk::ProtocolData::LiveReward>{})) random.emplace_back(line);
        if (auto* dialog = self->DialogOnce(self->m_MusicDetailDialog, "musicselect/MusicDetailDialog")) {
          dialog->sceneObject()->SetActive(true);
          dialog->transform()->SetAsLastSibling();
          dialog->Open();
          dialog->Initialize(liveId, ensured, random);
        }
        // Reached even when the detail dialog could not be made, so a bad template does not leave
        // input locked.
        self->ReleaseRequest();
      }),
      System::Action<Tarsk::RESULT_CODE>([self, alive](Tarsk::RESULT_CODE) {
        // A refusal shows no message from here; it only frees input and the indicator so that the
        // player can go on.
        if (!alive.expired() && self) self->ReleaseRequest();
      }));
}

// Only the parts set in the template are listed. The dialogs made on demand and the request's hold
// are left out, as they start empty and are filled while the dialog runs.
LUMEVA_COMPONENT_DEFINE(LiveRestartDialog, "Lumeva.LiveRestartDialog", replayContent, recommendContent, eventContent,
                        simpleEventContent, onMusicSelect);

}  // namespace Lumeva
