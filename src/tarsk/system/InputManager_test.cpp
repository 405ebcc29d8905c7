/*
 * Exercises the input lock, the touch requests and the back key inside an engine fixture that
 * advances frame by frame. Releasing ownerless locks, choosing multi-touch and reading the escape
 * key happen in frame updates, so those tests call Frames before they check. Lock counts and the
 * lock layer change at once and are checked directly. The caller name parser needs no engine and
 * runs as a plain table test.
 */
#include "tarsk/system/InputManager.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "EngineFixture.h"
#include "engine/SceneObject.h"
#include "engine/input/Input.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/runtime/RoutineManager.h"
#include "tarsk/system/BackKeyManager.h"
#include "tarsk/system/ShellPorts.h"

namespace {

using Tarsk::InputManager;

// The routine manager is built before InputManager, whose Awake registers for updates with it.
class ShellTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Fenlow::RoutineManager::Construct();
    Fenlow::CoroutineManager::Construct();
    InputManager::Construct();
    Frames(1);
  }
  Engine::SceneObject* Manager() { return InputManager::Instance()->sceneObject(); }
};

// The count goes 0, 1, 2, 1, 0, and the layer may change only at the first and last step.
// Unlocking the first record twice must not release the second, since the repeated key is no
// longer in the list.
TEST_F(ShellTest, LockLayerFollowsTheCountCrossingZero) {
  EXPECT_FALSE(InputManager::Instance()->CanvasLockObject()->activeSelf());
  auto first = InputManager::Lock();
  auto second = InputManager::Lock();
  EXPECT_EQ(InputManager::LockCount(), 2);
  EXPECT_TRUE(InputManager::Instance()->CanvasLockObject()->activeSelf());
  EXPECT_EQ(Manager()->name(), "InputManager(Locked)");
  InputManager::Unlock(first);
  EXPECT_TRUE(InputManager::Instance()->CanvasLockObject()->activeSelf());
  InputManager::Unlock(first);  // twice: ignored
  EXPECT_EQ(InputManager::LockCount(), 1);
  InputManager::Unlock(second);
  EXPECT_FALSE(InputManager::Instance()->CanvasLockObject()->activeSelf());
  EXPECT_EQ(Manager()->name(), "InputManager(Unlocked)");
  InputManager::Unlock(nullptr);
  EXPECT_EQ(InputManager::LockCount(), 0);
}

TEST_F(ShellTest, LocksTiedToObjectsGoWithThem) {
  auto* owner = Engine::SceneObject::Create("owner");
  auto tied = InputManager::Lock(owner);
  // Null still produces a record, so the count is 2 until the next update drops this one.
  auto unbound = InputManager::Lock(static_cast<Engine::EngineObject*>(nullptr));
  Frames(1);
  EXPECT_EQ(InputManager::LockCount(), 1) << "a lock with no life object is released on the next frame";
  Engine::Object::Destroy(owner);
  // Two frames are run because the lock is released the frame after its owner is destroyed.
  Frames(1);
  Frames(1);
  EXPECT_EQ(InputManager::LockCount(), 0);
}

// Lock a takes key before, and b takes before + 1 although Initialize emptied the list in between,
// so the counter ends at before + 2.
TEST_F(ShellTest, KeysGrowAcrossInitializeAndTheTableNamesCallers) {
  const auto before = InputManager::SerialNumber();
  auto a = InputManager::Lock();
  InputManager::Initialize();
  EXPECT_EQ(InputManager::LockCount(), 0);
  EXPECT_FALSE(InputManager::Instance()->CanvasLockObject()->activeSelf());
  auto b = InputManager::Lock();
  EXPECT_EQ(InputManager::SerialNumber(), before + 2);
  std::string table;
  InputManager::AppendLockTableInfo(table);
  EXPECT_NE(table.find("Key: " + std::to_string(before + 1) + " -- "), std::string::npos) << table;
  EXPECT_NE(table.find("InputManager_test.cpp(Line-"), std::string::npos) << table;
  // GoogleTest runs each test in a member function called TestBody, which is the name CallerName
  // extracts here.
  EXPECT_NE(table.find(" -- TestBody() -- "), std::string::npos) << table;
}

// The lock table names the calling member alone, from either compiler's signature.
TEST(InputManagerCallerName, IsTheMemberInFrontOfTheFirstParameterList) {
  // The rows cover a plain member, two spellings of a lambda inside a member, parameters and
  // return types with template arguments, a leading "(anonymous namespace)" that must be skipped,
  // and text without a parameter list, which comes back whole. "operator" loses its "()" because
  // the name ends at the first parenthesis.
  const std::pair<const char*, const char*> cases[] = {
      {"void Lumeva::Scenes::Gacha::GachaController::Run(const GachaPtr &, const PricePtr &, std::uint64_t)", "Run"},
      {"auto Lumeva::GachaScene::OnTabSelected(int)::(anonymous class)::operator()(Tarsk::DialogResultCode) const", "OnTabSelected"},
      {"Lumeva::GachaScene::OnTabSelected(int)::<lambda(Tarsk::DialogResultCode)>", "OnTabSelected"},
      {"std::vector<int> Ns::Make(std::map<int, std::pair<int, int>>) [with T = int]", "Make"},
      {"auto (anonymous namespace)::$_0::operator()() const", "operator"},
      {"no list at all", "no list at all"},
  };
  for (const auto& [signature, name] : cases) EXPECT_EQ(InputManager::CallerName(signature), name) << signature;
}

TEST_F(ShellTest, HandleHoldsAtMostOneLock) {
  auto handle = InputManager::CreateLockHandle();
  handle->Unlock();
  EXPECT_FALSE(handle->IsLocked());
  // The chained second Lock finds a record already held and asks the manager for nothing, so the
  // count stays 1.
  handle->Lock().Lock();
  EXPECT_EQ(InputManager::LockCount(), 1);
  handle->Unlock();
  EXPECT_FALSE(handle->IsLocked());
  EXPECT_EQ(InputManager::LockCount(), 0);
}

TEST_F(ShellTest, WithoutAnInstanceNothingIsBlocked) {
  // With the manager gone, Lock returns null instead of failing, so callers may pass the result
  // straight back to Unlock.
  Engine::Object::DestroyImmediate(Manager());
  EXPECT_EQ(InputManager::Lock(), nullptr);
  EXPECT_EQ(InputManager::LockCount(), 0);
  InputManager::Unlock(nullptr);
}

TEST_F(ShellTest, TouchRequestsOfActiveComponentsDecideMultiTouch) {
  auto* a = Engine::SceneObject::Create("a")->transform();
  auto* b = Engine::SceneObject::Create("b")->transform();
  InputManager::SetMultiTouch(a, true);
  // Requested after a, so b stands at the front of the list and wins while its object is active.
  InputManager::SetSingleTouch(b, true);
  Frames(1);
  EXPECT_FALSE(Engine::Input::multiTouchEnabled()) << "the newest request decides";
  // The request of b stays listed but is passed over, which leaves a to decide.
  b->sceneObject()->SetActive(false);
  Frames(1);
  EXPECT_TRUE(Engine::Input::multiTouchEnabled());
  std::string info;
  InputManager::AppendMultiTouchInfo(info);
  // The report runs from newest to oldest and includes inactive objects.
  EXPECT_EQ(info, "b isActive=\"False\", ST\na isActive=\"True\", MT\n");
  // Withdraws a's request; the one left belongs to the inactive b, so the default of single touch
  // applies.
  InputManager::SetMultiTouch(a, false);
  Frames(1);
  EXPECT_FALSE(Engine::Input::multiTouchEnabled());
}

// A port that records what it is asked: header is the answer it gives, headerTries counts the
// attempts and opened keeps the last dialog id. It never runs onConfirm, so the quit itself is not
// triggered.
class RecordingShell : public Tarsk::IShellPort {
 public:
  bool header = false;
  int headerTries = 0;
  std::string opened;
  bool TryHeaderBackButton() override {
    ++headerTries;
    return header;
  }
  bool OpenConfirmDialog(const std::string& id, System::Action<> onConfirm) override {
    opened = id;
    return true;
  }
};

// Each case fills the stack, optionally locks the input, and sends one press and release; ran then
// shows which action was called. In the last case the stack is older, newer, older, and popping
// older removes the top entry, so newer runs. The end of the test calls OnBackKey directly on an
// empty stack to follow the fallbacks.
TEST_F(ShellTest, BackKeyRunsTheNewestActionUnlessLocked) {
  auto shell = std::make_shared<RecordingShell>();
  Tarsk::ShellPorts::Set(shell);
  std::string ran;
  System::Action<> older([&] { ran += "older "; });
  System::Action<> newer([&] { ran += "newer "; });
  System::Action<> system([&] { ran += "system "; });
  auto* keys = Tarsk::BackKeyManager::Object();
  struct Case {
    const char* what;
    std::function<void()> arrange;
    bool locked;
    std::string expected;
  } cases[] = {
      {"newest of two", [&] { Tarsk::BackKeyManager::PushAction(older, false); Tarsk::BackKeyManager::PushAction(newer, false); }, false, "newer "},
      {"then the older", [&] { Tarsk::BackKeyManager::PushAction(older, false); }, false, "older "},
      {"locked ordinary top", [&] { Tarsk::BackKeyManager::PushAction(system, true); Tarsk::BackKeyManager::PushAction(older, false); }, true, ""},
      {"locked system top", [&] { Tarsk::BackKeyManager::PushAction(older, false); Tarsk::BackKeyManager::PushAction(system, true); }, true, "system "},
      {"popped twice-pushed", [&] { Tarsk::BackKeyManager::PushAction(older, false); Tarsk::BackKeyManager::PushAction(newer, false); Tarsk::BackKeyManager::PushAction(older, false); Tarsk::BackKeyManager::PopAction(older); }, false, "newer "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The stack belongs to a persistent object, so entries of the previous case would otherwise
    // remain.
    Tarsk::BackKeyManager::ClearActionStack();
    ran.clear();
    c.arrange();
    // Null for the unlocked cases, which the Unlock at the end of the loop ignores.
    auto lock = c.locked ? InputManager::Lock() : nullptr;
    // Press and release go into separate frames, because OnUpdate reacts only to the key going up.
    Engine::Input::queue().PushKey(Engine::KeyCode::Escape, true);
    Frames(1);
    Engine::Input::queue().PushKey(Engine::KeyCode::Escape, false);
    Frames(1);
    EXPECT_EQ(ran, c.expected);
    InputManager::Unlock(lock);
  }
  // Nothing pushed: the header is tried, then the quit prompt when enabled.
  keys->ClearActionStack();
  keys->OnBackKey();
  EXPECT_EQ(shell->headerTries, 1);
  // Quitting is disabled by default, so a header that declines leads to no dialog.
  EXPECT_EQ(shell->opened, "");
  keys->SetEnableQuitApplication(true);
  keys->OnBackKey();
  EXPECT_EQ(shell->opened, "ApplicationQuitConfirm");
  // Cleared so that the last check can tell a new prompt from the earlier one.
  shell->opened.clear();
  // A header that handles the key ends the chain, even with quitting enabled.
  shell->header = true;
  keys->OnBackKey();
  EXPECT_EQ(shell->opened, "");
}

}  // namespace
