/*
 * Fills the special login bonus boards, keeps them in a front and a back slot, and runs the two
 * production steps that act on them. The create step asks the manager for a board; the manager
 * sets its layer, records it as current and hands it back to be filled, and the step completes
 * once the background has arrived. The icon step looks up today's cell on the current board, so it
 * has something to play only after a board has been filled. Callbacks that can outlive their owner
 * hold an Engine::Ref or a weak token and test it first.
 */
#include "lumeva/loginbonus/SpecialLoginBonusBoard.h"

#include <utility>

#include "engine/Enumerator.h"
#include "engine/Log.h"
#include "engine/ui/Canvas.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "lumeva/loginbonus/LoginBonusRows.h"
#include "tarsk/data/managers/MngCardData.h"
#include "tarsk/data/model/RewardData.h"
#include "tarsk/enums/LOGIN_BONUS_TYPE.h"
#include "tarsk/enums/REWARD_TYPE.h"
#include "tarsk/masterdata/IGameMstExtensions.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/ui/nodes/AssetPathLoaders.h"
#include "tarsk/ui/nodes/IconLoaders.h"

namespace Lumeva {

namespace {

// The sorting order of the canvas on an object, when it has one.
void SpecialBoardSetOrder(Engine::SceneObject* object, int order) {
  if (!object) return;
  if (auto* canvas = object->GetComponent<Engine::Canvas>()) {
    canvas->setOverrideSorting(true);
    canvas->setSortingOrder(order);
  }
}

}  // namespace

// ---- special board ----

void SpecialLoginBonusBoard::SetLayer(int order) {
  SpecialBoardSetOrder(sceneObject(), order);
  if (m_SeasonText) SpecialBoardSetOrder(m_SeasonText->sceneObject(), order + m_SeasonTextOrderOffset);
  // Kept because Setup sorts the arrows relative to it, so the layer has to be set before the
  // board is filled.
  m_OrderLayer = order;
}

std::vector<Tarsk::MstPtr<Tarsk::LoginBonusRewardSettingMst>> SpecialLoginBonusBoard::Days(std::uint32_t bonusId, bool isUseSampleData,
                                                                                          std::int32_t specialTotalDay) {
  auto days = LoginBonusRows::Days(bonusId);
  // The sign is tested before the cast, since a negative total would turn into a huge unsigned
  // number. With a total of 7, a bonus with 5 rows shows 7 sample days, while one with 7 or more
  // keeps its own rows.
  if (!isUseSampleData || specialTotalDay <= 0 || days.size() >= static_cast<std::size_t>(specialTotalDay)) return days;
  // The real rows are replaced as a whole, not topped up, so sample and real days do not mix.
  days.clear();
  for (std::int32_t d = 1; d <= specialTotalDay; ++d) {
    days.push_back(std::make_shared<Tarsk::LoginBonusRewardSettingMst>(1u, d, SampleRewardId, std::string(), 1u));
  }
  return days;
}

void SpecialLoginBonusBoard::Setup(const Tarsk::MstPtr<Tarsk::LoginBonusMst>& loginBonusMst, std::int32_t dayCount, bool isUseSampleData,
                                   std::int32_t specialTotalDay, System::Action<> onComplete) {
  // Without a row or its release label the board stays as it was, but completion is still reported
  // so that the caller goes on.
  if (!loginBonusMst || !Tarsk::IGameMstExtensions::GetReleaseLabelMst(*loginBonusMst)) return onComplete.Call();
  if (m_SeasonText) m_SeasonText->SetText(LoginBonusRows::SeasonText(*loginBonusMst));
  const auto days = Days(loginBonusMst->Id(), isUseSampleData, specialTotalDay);
  // Cleared first so that a refill keeps no old cell. A dayCount that matches no filled cell, such
  // as 0, leaves it null.
  m_TodayItem = nullptr;
  // The cells of the board set the limit: days beyond them are not shown, and cells beyond the
  // days get only their arrow sorted.
  for (std::size_t i = 0; i < m_ItemHandleList.size(); ++i) {
    const ItemHandle& handle = m_ItemHandleList[i];
    if (handle.arrow) SpecialBoardSetOrder(handle.arrow->sceneObject(), m_OrderLayer + ARROW_ORDER);
    if (i >= days.size()) continue;
    const auto day = static_cast<std::int32_t>(i + 1);
    const auto& setting = days[i];
    const auto reward = LoginBonusRows::FirstReward(setting->MasterLoginBonusRewardId());
    if (handle.daysCount) handle.daysCount->SetText(Tarsk::TextMstTable::GetText("LoginBouns_Days", day));
    Engine::Ref<LoginBonusItem> item = handle.item;
    if (!item) continue;
    if (day == dayCount) m_TodayItem = item;
    if (reward) {
      std::shared_ptr<const Tarsk::CardData> card;
      // Stays null for rewards other than cards, and is passed on to the cell that way.
      if (reward->Type() == Tarsk::REWARD_TYPE::CARD) card = Tarsk::MngCardData::GetCardDataById(reward->Value());
      const Tarsk::RewardData data(reward->Type(), reward->Value(), reward->Amount(), 0, Tarsk::GIVE_TYPE::GIFT);
      // The handle is shared with m_Loads so that OnDestroy can dispose a load that is still
      // running. The callback holds its own copies of the card and the sprite name, because it may
      // run after this loop has ended.
      auto load = std::make_shared<Tarsk::SpriteLoadHandle>();
      m_Loads.push_back(load);
      const std::string base = setting->ItemBackgroundSpriteName();
      *load = Tarsk::RewardIconLoader::LoadRewardIcon(item.Get(), data, Tarsk::SpriteCallback([item, card, base](Engine::Sprite* sprite) {
        if (!item) return;
        item->SetItemIcon(sprite, card);
        if (!base.empty()) item->SetItemBaseSprite(base);
      }));
    } else {
      item->SetItemIcon(nullptr, nullptr);
    }
    item->SetAmount(reward ? reward->Amount() : 0);
    item->SetupBonusAmount(0);
    // With a dayCount of 3, days 1 and 2 get the icon; day 3, which is today, and the later days
    // do not.
    item->EnableGetIcon(day < dayCount);
  }
  // Completion depends on this load alone. Only the sprite assignment needs the board, so the
  // callback completes even if the board is gone by then.
  Engine::Ref<SpecialLoginBonusBoard> self(this);
  auto load = std::make_shared<Tarsk::SpriteLoadHandle>();
  m_Loads.push_back(load);
  *load = Tarsk::LoginBonusLoader::LoadBoard(this, loginBonusMst.get(), Tarsk::SpriteCallback([self, onComplete](Engine::Sprite* sprite) {
    if (self && self->m_BackgroundRenderer) self->m_BackgroundRenderer->setSprite(sprite);
    onComplete.Call();
  }));
}

void SpecialLoginBonusBoard::OnDestroy() {
  for (auto& load : m_Loads) load->Dispose();
  m_Loads.clear();
}

// ---- board manager ----

void LoginBonusBoardManager::Initialize() {
  DestroyBoard(Board::ONE);
  DestroyBoard(Board::TWO);
}

void LoginBonusBoardManager::DestroyBoard(Board board) {
  // A reference to the member, so that the assignment at the end empties the slot itself.
  Engine::Ref<SpecialLoginBonusBoard>& slot = board == Board::ONE ? m_Board1 : m_Board2;
  if (slot) {
    slot->sceneObject()->SetActive(false);
    Engine::Object::Destroy(slot->sceneObject());
  }
  slot = nullptr;
}

std::string LoginBonusBoardManager::BoardPath(const Tarsk::LoginBonusMst& row) {
  // A name from the table becomes a path only as a plain file name.
  return Tarsk::AssetNames::FormatPath(BoardPathFormat, row.PrefabName());
}

void LoginBonusBoardManager::CreateBoard(Engine::Transform* parent, const Tarsk::MstPtr<Tarsk::LoginBonusMst>& loginBonusMst,
                                         System::Action<SpecialLoginBonusBoard*> onComplete) {
  LoginBonusRows::LoadBoard<SpecialLoginBonusBoard>(parent, loginBonusMst, loginBonusMst ? BoardPath(*loginBonusMst) : std::string(),
                                                    std::move(onComplete));
}

void LoginBonusBoardManager::CreateBoard(const Tarsk::MstPtr<Tarsk::LoginBonusMst>& loginBonusMst, Board board,
                                         System::Action<SpecialLoginBonusBoard*> onComplete) {
  if (!loginBonusMst || loginBonusMst->Type() == Tarsk::LOGIN_BONUS_TYPE::NORMAL) return onComplete.Call(nullptr);
  Engine::Ref<LoginBonusBoardManager> self(this);
  Engine::Transform* parent = board == Board::ONE ? m_Board1Parent.Get() : m_Board2Parent.Get();
  CreateBoard(parent, loginBonusMst, System::Action<SpecialLoginBonusBoard*>([self, board, onComplete](SpecialLoginBonusBoard* made) {
    // The manager went away during the load. No slot can hold the new board any more, so it is
    // destroyed here and the caller gets null.
    if (!self) {
      if (made) Engine::Object::Destroy(made->sceneObject());
      return onComplete.Call(nullptr);
    }
    if (made) {
      if (board == Board::ONE) {
        self->m_Board1 = made;
        // The layer comes before onComplete, because the caller fills the board from there and the
        // arrows take their order from it: 200 + 65 = 265 in front, 100 + 65 = 165 behind with the
        // default layers.
        made->SetLayer(self->m_FrontBoardLayer);
      } else {
        self->m_Board2 = made;
        made->SetLayer(self->m_BackBoardLayer);
      }
      // The board made last is the current one, whichever slot it is in. A failed load leaves the
      // earlier one in place.
      self->m_CurrentBoard = made;
    }
    onComplete.Call(made);
  }));
}

void LoginBonusBoardManager::PushBoard() {
  DestroyBoard(Board::ONE);
  if (!m_Board2) return;
  m_Board2->transform()->SetParent(m_Board1Parent.Get(), false);
  m_Board2->SetLayer(m_FrontBoardLayer);
  // The back slot is emptied after the move, so that one board is not held by both slots and a new
  // back board can be made.
  m_Board1 = m_Board2;
  m_Board2 = nullptr;
  m_CurrentBoard = m_Board1;
}

void LoginBonusBoardManager::AnimationEvent_SePlayTomorrowItem() { Tarsk::SoundManager::PlaySe(LoginBonusSoundKey::Se_TomorrowItem); }
void LoginBonusBoardManager::AnimationEvent_SePlayPaperMove() { Tarsk::SoundManager::PlaySe(LoginBonusSoundKey::Se_PaperMove); }

bool LoginBonusBoardManager::ReceiveAnimationEvent(std::string_view functionName, const Engine::AnimationEvent&) {
  if (functionName == "AnimationEvent_SePlayTomorrowItem") AnimationEvent_SePlayTomorrowItem();
  else if (functionName == "AnimationEvent_SePlayPaperMove") AnimationEvent_SePlayPaperMove();
  else return false;
  return true;
}

// ---- steps ----

void LoginBonusSpecialBoardCreateTask::Play(System::Action<> onCompleted) {
  if (!m_BoardManager) return onCompleted.Call();
  LoginBonusBoardManager::Board slot;
  switch (m_CreateType) {
    case Type::FIRST: slot = LoginBonusBoardManager::Board::ONE; break;
    case Type::SECOND: slot = LoginBonusBoardManager::Board::TWO; break;
    case Type::THIRD:
      // Pushing must come before creating: creation overwrites the back slot, and a later push
      // would bring the new page to the front instead of the old one.
      m_BoardManager->PushBoard();
      slot = LoginBonusBoardManager::Board::TWO;
      break;
    default: return onCompleted.Call();
  }
  // Dispose replaces the token, which expires this weak copy. The callbacks then neither fill a
  // board nor complete, and they use copies of the fields instead of the task itself.
  const std::weak_ptr<bool> alive = m_Alive;
  const auto row = m_LoginBonusMst;
  const std::int32_t dayCount = m_DayCount;
  const bool sample = m_IsUseSampleData;
  const std::int32_t total = m_TotalDay;
  m_BoardManager->CreateBoard(row, slot, System::Action<SpecialLoginBonusBoard*>([alive, row, dayCount, sample, total, onCompleted](SpecialLoginBonusBoard* board) {
    if (alive.expired()) return;
    // A board that could not be made is told in the log; the production goes on without it.
    if (!board) {
      Engine::Log::Warning("login bonus: no special board for bonus " + std::to_string(row ? row->Id() : 0));
      return onCompleted.Call();
    }
    board->Setup(row, dayCount, sample, total, System::Action<>([alive, onCompleted] {
      if (!alive.expired()) onCompleted.Call();
    }));
  }));
}

Engine::Animator* LoginBonusSpecialIconAnimationTask::TodayAnimator() const {
  if (!m_BoardManager || !m_BoardManager->CurrentBoard()) return nullptr;
  LoginBonusItem* today = m_BoardManager->CurrentBoard()->TodayItem();
  return today ? today->ItemGetAnimator() : nullptr;
}

namespace {

// The skipped flag lies inside the task, so it may be read only after the token has been found
// alive.
Engine::Coroutine SpecialIconWaitState(Engine::Ref<Engine::Animator> animator, std::string state, std::weak_ptr<bool> alive,
                                       const bool* skipped, System::Action<> complete) {
  animator->Play(state, 0, 0.0f);
  for (;;) {
    // One frame passes before the first test, as the animator may still report the previous state
    // right after Play.
    co_yield nullptr;
    if (alive.expired() || *skipped) co_return;
    // A normalized time of 1 is the end of the first pass. A lost animator also counts as
    // finished, so the chain does not stall.
    if (!animator || animator->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1.0f) {
      complete.Call();
      co_return;
    }
  }
}

}  // namespace

void LoginBonusSpecialIconAnimationTask::Play(System::Action<> onCompleted) {
  Engine::Animator* animator = TodayAnimator();
  if (!animator) return onCompleted.Call();
  if (!m_IsWait) {
    animator->Play(m_StateName, 0, 0.0f);
    return onCompleted.Call();
  }
  m_OnComplete = std::move(onCompleted);
  const std::weak_ptr<bool> alive = m_Alive;
  m_Routine = Fenlow::CoroutineManager::Process(
      SpecialIconWaitState(Engine::Ref<Engine::Animator>(animator), m_StateName, alive, &m_IsSkiped, System::Action<>([this, alive] {
        if (alive.expired()) return;
        // Taken out before the call, so the callback is used once and may itself dispose the task.
        auto done = std::exchange(m_OnComplete, nullptr);
        done.Call();
      })));
}

void LoginBonusSpecialIconAnimationTask::Skip() {
  if (!m_SkipStateName.empty())
    if (Engine::Animator* animator = TodayAnimator()) animator->Play(m_SkipStateName, 0, 0.0f);
  // Set before completing, so the waiting coroutine ends without reporting a second time.
  m_IsSkiped = true;
  auto done = std::exchange(m_OnComplete, nullptr);
  done.Call();
}

void LoginBonusSpecialIconAnimationTask::Dispose() {
  m_Routine.Dispose();
  m_OnComplete = nullptr;
  m_Alive = std::make_shared<bool>(true);
}

LUMEVA_COMPONENT_DEFINE(SpecialLoginBonusBoard, "Lumeva.SpecialLoginBonusBoard", m_BackgroundRenderer, m_ItemHandleList, m_SeasonText,
                        m_SeasonTextOrderOffset, m_OrderLayer);
LUMEVA_COMPONENT_DEFINE(LoginBonusBoardManager, "Lumeva.LoginBonusBoardManager", m_Board1Parent, m_Board2Parent, m_FrontBoardLayer,
                        m_BackBoardLayer);

}  // namespace Lumeva
