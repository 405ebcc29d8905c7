#pragma once
// The special login-bonus boards: a calendar page that shows a season text, day labels and arrows
// over its day cells, and the board manager that holds up to two of them, a front and a back one,
// and can push the back board to the front. Two steps of the production chain drive them: one
// creates a board in a slot of the manager and fills it, one plays a state on today's cell of the
// board made last. The boards sort by the canvases of their objects: the board's own canvas takes
// the board's order, the season text's and each arrow's canvas their offsets above it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/CoroutineShell.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/loginbonus/LoginBonusItem.h"
#include "lumeva/loginbonus/SkipableTask.h"
#include "system/Delegate.h"
#include "tarsk/masterdata/GameMstTable.h"
#include "tarsk/mst/home/LoginBonusMstTable.h"
#include "tarsk/mst/home/LoginBonusRewardSettingMstTable.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/nodes/SpriteLoadHandle.h"

namespace Lumeva {

class SpecialLoginBonusBoard final : public Fenlow::FenlowBehaviour {
 public:
  // The arrows sort this far above the board.
  static constexpr int ARROW_ORDER = 65;
  // The reward set of the sample days a board shows when asked to fill more days than its bonus has.
  static constexpr std::uint32_t SampleRewardId = 150000102;

  struct ItemHandle {
    Engine::Ref<LoginBonusItem> item;
    Engine::Ref<Engine::Image> arrow;
    Engine::Ref<Tarsk::TextMeshUI> daysCount;
    LUMEVA_STRUCT_FIELDS(ItemHandle, item, arrow, daysCount);
  };

  void SetLayer(int order);
  // Fills the season text, the day labels and cells and the background; the cells' icon loads
  // are not waited for.
  void Setup(const Tarsk::MstPtr<Tarsk::LoginBonusMst>& loginBonusMst, std::int32_t dayCount, bool isUseSampleData,
             std::int32_t specialTotalDay, System::Action<> onComplete);
  // The days a board of this bonus shows: its setting rows in load order, or `specialTotalDay`
  // sample days when sample data is asked for and the bonus has fewer rows.
  static std::vector<Tarsk::MstPtr<Tarsk::LoginBonusRewardSettingMst>> Days(std::uint32_t bonusId, bool isUseSampleData,
                                                                             std::int32_t specialTotalDay);

  LoginBonusItem* TodayItem() const { return m_TodayItem.Get(); }
  int OrderLayer() const { return m_OrderLayer; }
  const std::vector<ItemHandle>& ItemHandles() const { return m_ItemHandleList; }
  Tarsk::TextMeshUI* SeasonText() const { return m_SeasonText.Get(); }
  Engine::Image* Background() const { return m_BackgroundRenderer.Get(); }

 protected:
  void OnDestroy() override;

 private:
  Engine::Ref<Engine::Image> m_BackgroundRenderer;
  std::vector<ItemHandle> m_ItemHandleList;
  Engine::Ref<Tarsk::TextMeshUI> m_SeasonText;
  int m_SeasonTextOrderOffset = 1;
  int m_OrderLayer = 0;
  Engine::Ref<LoginBonusItem> m_TodayItem;
  std::vector<std::shared_ptr<Tarsk::SpriteLoadHandle>> m_Loads;  // sprite loads, for the board's life

 public:
  LUMEVA_COMPONENT_DECLARE(SpecialLoginBonusBoard);
};

class LoginBonusBoardManager final : public Fenlow::FenlowBehaviour, public Engine::IAnimationEventReceiver {
 public:
  enum class Board { ONE = 0, TWO = 1 };
  static constexpr const char* BoardPathFormat = "BundleObjects/LoginBonus/prefabs/{0}.prefab";

  // Destroys the boards of both slots.
  void Initialize();
  void DestroyBoard(Board board);
  // The template path of a bonus's special board; empty when its prefab name is not a plain name.
  static std::string BoardPath(const Tarsk::LoginBonusMst& row);
  // A special board under `parent`, or null (no row, a template that does not load or holds no board).
  static void CreateBoard(Engine::Transform* parent, const Tarsk::MstPtr<Tarsk::LoginBonusMst>& loginBonusMst,
                          System::Action<SpecialLoginBonusBoard*> onComplete);
  // A board in a slot; none for a missing row or a NORMAL bonus. The board already in the slot stays.
  void CreateBoard(const Tarsk::MstPtr<Tarsk::LoginBonusMst>& loginBonusMst, Board board,
                   System::Action<SpecialLoginBonusBoard*> onComplete);
  // Destroys the front board and moves the back one, if any, to the front.
  void PushBoard();

  SpecialLoginBonusBoard* Board1() const { return m_Board1.Get(); }
  SpecialLoginBonusBoard* Board2() const { return m_Board2.Get(); }
  SpecialLoginBonusBoard* CurrentBoard() const { return m_CurrentBoard.Get(); }
  int FrontBoardLayer() const { return m_FrontBoardLayer; }
  int BackBoardLayer() const { return m_BackBoardLayer; }

  void AnimationEvent_SePlayTomorrowItem();
  void AnimationEvent_SePlayPaperMove();
  bool ReceiveAnimationEvent(std::string_view functionName, const Engine::AnimationEvent& event) override;

 private:
  // The boards lie below the manager's object and go with it.
  Engine::Ref<Engine::Transform> m_Board1Parent;
  Engine::Ref<Engine::Transform> m_Board2Parent;
  int m_FrontBoardLayer = 200;
  int m_BackBoardLayer = 100;
  Engine::Ref<SpecialLoginBonusBoard> m_Board1;
  Engine::Ref<SpecialLoginBonusBoard> m_Board2;
  Engine::Ref<SpecialLoginBonusBoard> m_CurrentBoard;

 public:
  LUMEVA_COMPONENT_DECLARE(LoginBonusBoardManager);
};

// Creates a special board in a slot of the manager and completes when it is filled. FIRST makes
// the front board, SECOND the back one, THIRD turns the page: the back board comes to the front
// and a new back board is made.
class LoginBonusSpecialBoardCreateTask final : public ISkipableTask {
 public:
  enum class Type { FIRST = 0, SECOND = 1, THIRD = 2 };
  LoginBonusSpecialBoardCreateTask(Tarsk::MstPtr<Tarsk::LoginBonusMst> loginBonusMst, std::int32_t dayCount,
                                   LoginBonusBoardManager* boardManager, Type createType, bool isUseSampleData, std::int32_t totalDay)
      : m_LoginBonusMst(std::move(loginBonusMst)),
        m_DayCount(dayCount),
        m_BoardManager(boardManager),
        m_CreateType(createType),
        m_IsUseSampleData(isUseSampleData),
        m_TotalDay(totalDay) {}
  ~LoginBonusSpecialBoardCreateTask() override { Dispose(); }
  bool CanSkip() const override { return false; }
  void Play(System::Action<> onCompleted) override;
  void Skip() override {}
  void Dispose() override { m_Alive = std::make_shared<bool>(true); }

 private:
  Tarsk::MstPtr<Tarsk::LoginBonusMst> m_LoginBonusMst;
  std::int32_t m_DayCount;
  Engine::Ref<LoginBonusBoardManager> m_BoardManager;
  Type m_CreateType;
  bool m_IsUseSampleData;
  std::int32_t m_TotalDay;
  std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

// Plays a state on today's cell of the manager's current board; with waiting, completes when the
// state has reached its end.
class LoginBonusSpecialIconAnimationTask final : public ISkipableTask {
 public:
  LoginBonusSpecialIconAnimationTask(LoginBonusBoardManager* boardManager, std::string stateName, bool isWait)
      : m_BoardManager(boardManager), m_StateName(std::move(stateName)), m_IsWait(isWait) {}
  ~LoginBonusSpecialIconAnimationTask() override { Dispose(); }
  bool CanSkip() const override { return m_CanSkip; }
  void SetCanSkip(bool value) { m_CanSkip = value; }
  void SetSkipStateName(std::string name) { m_SkipStateName = std::move(name); }
  void Play(System::Action<> onCompleted) override;
  void Skip() override;
  void Dispose() override;

 private:
  Engine::Animator* TodayAnimator() const;
  Engine::Ref<LoginBonusBoardManager> m_BoardManager;
  std::string m_StateName;
  std::string m_SkipStateName;
  bool m_IsWait;
  bool m_CanSkip = true;
  bool m_IsSkiped = false;
  System::Action<> m_OnComplete;
  Fenlow::CoroutineShell m_Routine;
  std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

}  // namespace Lumeva
