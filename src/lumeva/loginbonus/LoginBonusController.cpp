/*
 * Loads a login-bonus board for a table row, fills it from the player's bonus record and queues
 * the animations, voice and tap waits that present it. Setup gives the work to steps that fill the
 * day cells, then the event bonus, then the background, each handing on through a next callback.
 * The production goes into the caller's SkipableTask chain before those steps are processed.
 * Callbacks hold the board or its cells through Ref and test them, as a load can end after the
 * board is gone; m_Loads keeps the sprite handles until OnDestroy.
 */
#include "lumeva/loginbonus/LoginBonusController.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/templates/SceneTemplate.h"
#include "fenlow/tasks/TaskSequence.h"
#include "fenlow/time/GameTime.h"
#include "lumeva/loginbonus/LoginBonusRows.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/data/model/RewardData.h"
#include "tarsk/enums/REWARD_TYPE.h"
#include "tarsk/masterdata/IGameMstExtensions.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/cards/CharacterMstTable.h"
#include "tarsk/mst/home/LoginBonusRewardMstTable.h"
#include "tarsk/mst/home/LoginBonusRewardSettingMstTable.h"
#include "tarsk/mst/story/SysVoiceTables.h"
#include "tarsk/system/TarskUtils.h"
#include "tarsk/ui/nodes/AssetPathLoaders.h"
#include "tarsk/ui/nodes/IconLoaders.h"
#include "tarsk/ui/nodes/SpriteLoader.h"

namespace Lumeva {

namespace {

// Picks the reward types that can carry the event bonus; UpdateAdditionalBonusIcon passes over a
// day whose first reward is of another type, such as a card.
bool LoginBonusControllerAddsAmount(Tarsk::REWARD_TYPE type) {
  return type == Tarsk::REWARD_TYPE::ITEM || type == Tarsk::REWARD_TYPE::EVENT_POINT_ICON;
}

}  // namespace

// A row with a voice id takes its board from the birthday folder. Without one, the prefab name
// Spring becomes BundleObjects/LoginBonus/prefabs/Spring.prefab.
std::string LoginBonusController::BoardPath(const Tarsk::LoginBonusMst& row) {
  // A name from the table becomes a path only as a plain file name.
  return Tarsk::AssetNames::FormatPath(row.MasterVoiceId() != 0 ? BirthdayBoardPathFormat : BoardPathFormat, row.PrefabName());
}

void LoginBonusController::CreateBoard(Engine::Transform* parent, const Tarsk::MstPtr<Tarsk::LoginBonusMst>& loginBonusMst,
                                       System::Action<LoginBonusController*> onComplete) {
  LoginBonusRows::LoadBoard<LoginBonusController>(parent, loginBonusMst, loginBonusMst ? BoardPath(*loginBonusMst) : std::string(),
                                                  std::move(onComplete));
}

Engine::Animator* LoginBonusController::BoardAnimator() {
  if (!m_animator) return nullptr;
  // Called for its side effect: animator() builds the states on first use, so they exist before a
  // task asks for one by name.
  if (auto* states = m_animator->sceneObject()->GetComponent<LoginBonusStates>()) states->animator();
  return m_animator.Get();
}

void LoginBonusController::Setup(const Tarsk::ProtocolData::LoginBonus& data, SkipableTask& skipableTask,
                                 Tarsk::ButtonEvent* tapWaitButton, System::Action<> onComplete) {
  const auto row = Tarsk::LoginBonusMstTable::Get(data.master_login_bonus_id);
  if (!row) return onComplete.Call();
  // The day reached is the number of entries in day_counts; their values are not read. Three
  // entries mean day 3.
  const auto dayCount = static_cast<std::int32_t>(data.day_counts.size());
  if (const auto label = Tarsk::IGameMstExtensions::GetReleaseLabelMst(*row)) {
    if (m_DateGroup) {
      // Endless means no closing time, and an opening time that is unset or puts now inside the
      // period. A row without a label leaves the date group and the text as the template has them.
      const bool endless = label->ClosedAt().UnixTime() == 0 &&
                           (label->OpenedAt().UnixTime() == 0 || Tarsk::TarskUtils::IsInPeriod(label->OpenedAt(), label->ClosedAt()));
      m_DateGroup->SetActive(!endless);
    }
    // The period's end, as the special boards show it: one text row serves both.
    if (m_dayNumberText) m_dayNumberText->SetText(LoginBonusRows::SeasonText(*row));
  }
  if (row->MasterVoiceId() != 0) UpdateCharacterText(row->MasterVoiceId());
  Engine::Ref<LoginBonusController> self(this);
  Tarsk::ButtonEvent* tap = tapWaitButton;
  Engine::Ref<Tarsk::ButtonEvent> tapRef(tap);
  SkipableTask* chain = &skipableTask;
  // The steps can run after Setup has returned and the caller's record is gone, so they share a
  // copy of the event list.
  auto events = std::make_shared<std::vector<Tarsk::ProtocolData::LoginBonusEventData>>(data.event_bonus_list);
  Fenlow::StepTask steps;
  steps.Push(Fenlow::TaskSequence::Task([self, dayCount, row](System::Action<> next) {
    if (!self) return next.Call();
    self->UpdateLoginBonusIcon(dayCount, *row, next);
  }));
  if (!events->empty())
    steps.Push(Fenlow::TaskSequence::Task([self, dayCount, row, events](System::Action<> next) {
      if (!self) return next.Call();
      self->UpdateAdditionalBonusIcon(dayCount, *row, *events, next);
    }));
  steps.Push(Fenlow::TaskSequence::Task([self, row](System::Action<> next) {
    if (!self) return next.Call();
    auto handle = std::make_shared<Tarsk::SpriteLoadHandle>();
    // The handle is stored before the load starts and filled through the shared pointer, so
    // OnDestroy sees the same handle this step assigns, even when the callback runs at once.
    self->m_Loads.push_back(handle);
    *handle = Tarsk::LoginBonusLoader::LoadBoard(self.Get(), row.get(), Tarsk::SpriteCallback([self, next](Engine::Sprite* sprite) {
      if (self && self->m_BackgroundImage) self->m_BackgroundImage->setSprite(sprite);
      next.Call();
    }));
  }));
  // The production is queued now, while the loads above may still run: the chain's order is
  // the order of the boards.
  RegisterSkippableTask(dayCount, *row, *chain, tapRef.Get());
  steps.Process(std::move(onComplete));
}

// A missing voice row leaves both texts as they are; a missing character row leaves only the name.
void LoginBonusController::UpdateCharacterText(std::uint32_t voiceId) {
  const auto voice = LoginBonusRows::Voice(voiceId);
  if (!voice) return;
  if (m_charaNameText)
    if (const auto character = Tarsk::CharacterMstTable::Get(voice->MasterCharacterId())) m_charaNameText->SetText(character->Name());
  if (m_jaText) m_jaText->SetText(voice->TextJa());
}

void LoginBonusController::UpdateLoginBonusIcon(std::int32_t dayCount, const Tarsk::LoginBonusMst& loginBonusMst,
                                                System::Action<> onComplete) {
  const auto settings = LoginBonusRows::Days(loginBonusMst.Id());
  Engine::Ref<LoginBonusController> self(this);
  Fenlow::StepTask steps;
  // Only days with both a table row and a cell are filled: 7 rows on a board of 5 cells fill days
  // 1 to 5.
  for (std::size_t i = 0; i < settings.size() && i < m_loginBonusItems.size(); ++i) {
    const auto day = static_cast<std::int32_t>(i + 1);
    Engine::Ref<LoginBonusItemFrame> cell = m_loginBonusItems[i];
    if (!cell) continue;
    const auto setting = Tarsk::LoginBonusRewardSettingMstTable::Get(loginBonusMst.Id(), day);
    const auto reward = setting ? LoginBonusRows::FirstReward(setting->MasterLoginBonusRewardId()) : nullptr;
    cell->Initialize(day);
    // Only earlier days are marked as received. On day 3, days 1 and 2 get the mark; the cell of
    // day 3 plays Today in the production instead.
    cell->EnableGetIcon(day < dayCount);
    steps.Push(Fenlow::TaskSequence::Task([self, cell, setting, reward](System::Action<> next) {
      if (!self || !cell || !reward) return next.Call();
      std::shared_ptr<const Tarsk::CardData> card;
      // For other rewards card stays null, which makes SetItemIcon show the plain sprite. The
      // callback captures card, so it lives until the icon is set.
      if (reward->Type() == Tarsk::REWARD_TYPE::CARD) card = Tarsk::CardData::CreateSampleCard(reward->Value(), 0, false, 0);
      const Tarsk::RewardData data(reward->Type(), reward->Value(), reward->Amount(), 0, Tarsk::GIVE_TYPE::GIFT);
      auto handle = std::make_shared<Tarsk::SpriteLoadHandle>();
      self->m_Loads.push_back(handle);
      *handle = Tarsk::RewardIconLoader::LoadRewardIcon(
          cell.Get(), data, Tarsk::SpriteCallback([cell, setting, reward, card, next](Engine::Sprite* sprite) {
            if (cell) {
              if (setting && !setting->ItemBackgroundSpriteName().empty()) cell->SetItemBaseImage(setting->ItemBackgroundSpriteName());
              cell->SetItemIcon(sprite, card);
              cell->SetAmount(reward->Amount());
            }
            // Called even when the cell is gone, so that the remaining steps still get their turn.
            next.Call();
          }));
    }));
  }
  steps.Process(std::move(onComplete));
}

void LoginBonusController::UpdateAdditionalBonusIcon(std::int32_t dayCount, const Tarsk::LoginBonusMst& loginBonusMst,
                                                     const std::vector<Tarsk::ProtocolData::LoginBonusEventData>& eventBonusList,
                                                     System::Action<> onComplete) {
  const auto count = static_cast<std::int32_t>(LoginBonusRows::Days(loginBonusMst.Id()).size());
  Tarsk::MstPtr<Tarsk::LoginBonusRewardSettingMst> found;
  Tarsk::MstPtr<Tarsk::LoginBonusRewardMst> reward;
  // Finds the first day from today on whose first reward can carry the bonus. On day 3 of 7 it
  // tries days 3 to 7 and stops at the first match; a count of 0 starts at day 1.
  for (std::int32_t d = std::max(1, dayCount); d <= count && !found; ++d) {
    const auto setting = Tarsk::LoginBonusRewardSettingMstTable::Get(loginBonusMst.Id(), d);
    const auto r = setting ? LoginBonusRows::FirstReward(setting->MasterLoginBonusRewardId()) : nullptr;
    if (r && LoginBonusControllerAddsAmount(r->Type())) {
      found = setting;
      reward = r;
    }
  }
  if (!found) return onComplete.Call();
  const auto bonus = Tarsk::LoginBonusMstTable::Get(found->MasterLoginBonusId());
  if (!bonus) return onComplete.Call();
  // The amount comes from the server's entry for this bonus's event. Without an entry the bonus
  // object keeps its present state.
  const auto entry = std::find_if(eventBonusList.begin(), eventBonusList.end(),
                                  [&](const auto& e) { return e.master_event_id == bonus->MasterEventId(); });
  if (entry == eventBonusList.end()) return onComplete.Call();
  if (m_BonusObject) m_BonusObject->SetActive(entry->bonus_amount > 0);
  if (entry->bonus_amount > 0 && m_BonusAmountText)
    m_BonusAmountText->SetText(Tarsk::TextMstTable::GetText("LoginBouns_EventBonusValue", entry->bonus_amount));
  if (!m_BonusAdditionalIcon) return onComplete.Call();
  m_BonusAdditionalIcon->Load(*reward, std::move(onComplete));
}

void LoginBonusController::RegisterSkippableTask(std::int32_t dayCount, const Tarsk::LoginBonusMst& loginBonusMst,
                                                 SkipableTask& skipableTask, Tarsk::ButtonEvent* tapWaitButton) {
  // Indexes start at 0 and days at 1, so on day 3 today is index 2 and the next day's cell is
  // index 3. The smaller count keeps both within the cells and the days that have a row.
  const auto count = std::min(LoginBonusRows::Days(loginBonusMst.Id()).size(), m_loginBonusItems.size());
  const auto cellAt = [&](std::int32_t index) -> LoginBonusItemFrame* {
    if (index < 0 || static_cast<std::size_t>(index) >= count) return nullptr;
    return m_loginBonusItems[static_cast<std::size_t>(index)].Get();
  };
  LoginBonusItemFrame* today = cellAt(dayCount - 1);
  LoginBonusItemFrame* next = cellAt(dayCount);
  // True when today fills the last cell, as on day 7 of a 7-cell board. Index 7 is then out of
  // range, so next is null and the board's own LastDay state plays.
  const bool last = static_cast<std::size_t>(dayCount) == m_loginBonusItems.size();
  Engine::Animator* board = BoardAnimator();
  // The order of these calls is the order of the show. The board is activated first because the
  // animator of an inactive object does not play; for the same reason Hide is queued before the
  // deactivation at the end.
  skipableTask.AddTask(std::make_shared<LoginBonusChangeActiveTask>(sceneObject(), true));
  skipableTask.AddTask(std::make_shared<LoginBonusPlayAnimationTask>(board, "Show", true, false));
  if (today) skipableTask.AddTask(std::make_shared<LoginBonusPlayAnimationTask>(today->ItemGetAnimator(), "Today", true, true));
  if (last) skipableTask.AddTask(std::make_shared<LoginBonusPlayAnimationTask>(board, "LastDay", true, true));
  else if (next) skipableTask.AddTask(std::make_shared<LoginBonusPlayAnimationTask>(next->ItemGetAnimator(), "NextDay", true, true));
  if (loginBonusMst.MasterVoiceId() != 0)
    if (auto voice = LoginBonusRows::Voice(loginBonusMst.MasterVoiceId()))
      skipableTask.AddTask(std::make_shared<LoginBonusPlayVoiceTask>(std::move(voice)));
  skipableTask.AddTask(std::make_shared<LoginBonusWaitTapTask>(tapWaitButton));
  // A looping bonus starts over after its last day: once tapped, the cells play Reset and a second
  // tap is awaited before the board hides.
  if (last && loginBonusMst.Loop() != 0) {
    for (const auto& cell : m_loginBonusItems)
      if (cell) skipableTask.AddTask(std::make_shared<LoginBonusPlayAnimationTask>(cell->ItemGetAnimator(), "Reset", true, true));
    skipableTask.AddTask(std::make_shared<LoginBonusWaitTapTask>(tapWaitButton));
  }
  skipableTask.AddTask(std::make_shared<LoginBonusPlayAnimationTask>(board, "Hide", true, false));
  skipableTask.AddTask(std::make_shared<LoginBonusChangeActiveTask>(sceneObject(), false));
}

void LoginBonusController::OnDestroy() {
  // Ends the loads with the board. No null test is needed, as a handle is created just before it
  // is added.
  for (auto& load : m_Loads) load->Dispose();
  m_Loads.clear();
}

LUMEVA_COMPONENT_DEFINE(LoginBonusController, "Lumeva.LoginBonusController", m_loginBonusItems, m_animator, m_DateGroup, m_dayNumberText,
                        m_BackgroundImage, m_charaNameText, m_jaText, m_BonusObject, m_BonusAdditionalIcon, m_BonusAmountText);

}  // namespace Lumeva
