#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <sstream>

#include "EngineFixture.h"

namespace {

using Engine::Input;
using Engine::InputEvent;
using Engine::KeyCode;
using Type = InputEvent::Type;

std::string Describe(const std::vector<Engine::Touch>& touches) {
  static const char* kPhases[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
  std::ostringstream out;
  for (const auto& t : touches) {
    if (out.tellp() > 0) out << ' ';
    out << t.fingerId << ':' << kPhases[static_cast<int>(t.phase)] << '@' << t.position.x << ',' << t.position.y;
    if (t.deltaPosition != Engine::Vector2::zero()) out << "+(" << t.deltaPosition.x << ',' << t.deltaPosition.y << ')';
  }
  return out.str();
}

struct TouchFrame {
  std::vector<InputEvent> events;
  std::string expected;
};
struct TouchCase {
  const char* name;
  bool multiTouch;
  std::vector<TouchFrame> frames;
};

InputEvent Ev(Type type, int id, float x = 0, float y = 0) { return {type, id, {x, y}}; }

class InputTouchTest : public Testing::EngineTest, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(InputTouchTest, PhasesFrameByFrame) {
  Input::setMultiTouchEnabled(GetParam().multiTouch);
  int frame = 0;
  for (const auto& f : GetParam().frames) {
    for (const auto& e : f.events) Input::queue().Push(e);
    Frames();
    EXPECT_EQ(Describe(Input::touches()), f.expected) << "frame " << frame;
    ++frame;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InputTouchTest,
    ::testing::Values(
        TouchCase{"PressMoveHoldLift", true,
                  {{{Ev(Type::TouchDown, 1, 10, 20)}, "1:Began@10,20"},
                   {{Ev(Type::TouchMove, 1, 15, 20), Ev(Type::TouchMove, 1, 18, 24)}, "1:Moved@18,24+(8,4)"},
                   {{}, "1:Stationary@18,24"},
                   {{Ev(Type::TouchUp, 1, 20, 24)}, "1:Ended@20,24+(2,0)"},
                   {{}, ""}}},
        TouchCase{"TapWithinOneFrameIsSplit", true,
                  {{{Ev(Type::TouchDown, 1, 5, 5), Ev(Type::TouchUp, 1, 5, 5)}, "1:Began@5,5"},
                   {{}, "1:Ended@5,5"},
                   {{}, ""}}},
        TouchCase{"LiftAndPressAgainInOneFrame", true,
                  {{{Ev(Type::TouchDown, 1, 5, 5)}, "1:Began@5,5"},
                   {{Ev(Type::TouchUp, 1, 5, 5), Ev(Type::TouchDown, 1, 9, 9)}, "1:Ended@5,5"},
                   {{}, "1:Began@9,9"},
                   {{}, "1:Stationary@9,9"}}},
        TouchCase{"WaitingFingerDoesNotDelayOthers", true,
                  {{{Ev(Type::TouchDown, 1, 1, 1), Ev(Type::TouchUp, 1, 1, 1), Ev(Type::TouchDown, 2, 7, 7)},
                    "1:Began@1,1 2:Began@7,7"},
                   {{}, "1:Ended@1,1 2:Stationary@7,7"}}},
        TouchCase{"PressWithoutLiftEndsTheOldTouch", true,
                  {{{Ev(Type::TouchDown, 1, 5, 5)}, "1:Began@5,5"},
                   {{Ev(Type::TouchDown, 1, 9, 9)}, "1:Ended@5,5"},
                   {{}, "1:Began@9,9"}}},
        TouchCase{"Cancel", true,
                  {{{Ev(Type::TouchDown, 3, 1, 1)}, "3:Began@1,1"},
                   {{Ev(Type::TouchCancel, 3)}, "3:Canceled@1,1"},
                   {{Ev(Type::TouchMove, 3, 4, 4)}, ""}}},
        TouchCase{"MouseLeftIsFingerZero", true,
                  {{{Ev(Type::MouseMove, 0, 3, 3)}, ""},
                   {{Ev(Type::MouseButtonDown, 1, 3, 3)}, ""},
                   {{Ev(Type::MouseButtonDown, 0, 3, 3), Ev(Type::MouseMove, 0, 6, 3)}, "0:Began@6,3"},
                   {{Ev(Type::MouseMove, 0, 8, 3), Ev(Type::MouseButtonUp, 0, 9, 3)}, "0:Ended@9,3+(3,0)"}}},
        TouchCase{"SingleTouchIgnoresSecondFinger", false,
                  {{{Ev(Type::TouchDown, 1, 1, 1)}, "1:Began@1,1"},
                   {{Ev(Type::TouchDown, 2, 5, 5)}, "1:Stationary@1,1"},
                   {{Ev(Type::TouchMove, 2, 6, 6), Ev(Type::TouchUp, 1, 1, 1)}, "1:Ended@1,1"},
                   {{}, ""},
                   {{Ev(Type::TouchUp, 2, 6, 6), Ev(Type::TouchDown, 2, 8, 8)}, "2:Began@8,8"}}}),
    [](const auto& info) { return std::string(info.param.name); });

class InputTest : public Testing::EngineTest {};

TEST_F(InputTest, KeysDownHeldUpAndStrokes) {
  auto& q = Input::queue();
  q.PushKey(KeyCode::A, true);
  q.PushText("a");
  q.PushKey(KeyCode::Escape, true);
  q.PushKey(KeyCode::Escape, false);
  Frames();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
  EXPECT_TRUE(Input::GetKey(KeyCode::A));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
  EXPECT_EQ(Input::inputString(), "a");
  ASSERT_EQ(Input::keyStrokes().size(), 3u);
  EXPECT_EQ(Input::keyStrokes()[1].text, "a");
  EXPECT_EQ(Input::keyStrokes()[2].key, KeyCode::Escape);

  q.PushKey(KeyCode::A, true, true);  // a repeat while held
  q.PushKey(KeyCode::A, true);        // a second press without release is dropped
  Frames();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::A));
  EXPECT_TRUE(Input::GetKey(KeyCode::A));
  EXPECT_EQ(Input::keyStrokes().size(), 1u);
  EXPECT_EQ(Input::inputString(), "");

  q.PushKey(KeyCode::A, false);
  q.PushKey(static_cast<KeyCode>(9999), true);  // outside the table: ignored
  Frames();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
  EXPECT_FALSE(Input::GetKey(KeyCode::A));
  Frames();
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::A));
}

TEST_F(InputTest, MouseButtonsWheelAndRange) {
  auto& q = Input::queue();
  q.PushMouseButton(1, true, {4, 5});
  q.PushMouseWheel({0, 1});
  q.PushMouseWheel({0, 2});
  Frames();
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_TRUE(Input::GetMouseButton(1));
  EXPECT_FALSE(Input::GetMouseButton(7));
  EXPECT_EQ(Input::mouseScrollDelta(), Engine::Vector2(0, 3));
  EXPECT_EQ(Input::mousePosition(), Engine::Vector2(4, 5));
  Frames();
  EXPECT_FALSE(Input::GetMouseButtonDown(1));
  EXPECT_EQ(Input::mouseScrollDelta(), Engine::Vector2::zero());
  EXPECT_THROW(Input::GetTouch(0), System::ArgumentOutOfRangeException);
}

// A scripted source: one list of events per frame.
class ScriptSource final : public Engine::IInputSource {
 public:
  std::vector<std::vector<InputEvent>> frames;
  std::size_t next = 0;
  void Drain(std::vector<InputEvent>& out) override {
    if (next < frames.size()) out.insert(out.end(), frames[next].begin(), frames[next].end());
    ++next;
  }
};

TEST_F(InputTest, InjectedSourceIsSampledOncePerFrame) {
  auto script = std::make_shared<ScriptSource>();
  script->frames = {{Ev(Type::TouchDown, 4, 1, 2)}, {Ev(Type::TouchMove, 4, 3, 2)}, {Ev(Type::TouchUp, 4, 3, 2)}};
  Input::SetSource(script);
  Input::queue().PushTouchDown(9, {0, 0});  // the queue is not read while replaced
  Frames();
  EXPECT_EQ(Describe(Input::touches()), "4:Began@1,2");
  EXPECT_EQ(Input::touchCount(), 1);  // reading does not sample again
  Frames();
  EXPECT_EQ(Describe(Input::touches()), "4:Moved@3,2+(2,0)");
  Frames();
  EXPECT_EQ(Input::GetTouch(0).phase, Engine::TouchPhase::Ended);
  EXPECT_EQ(script->next, 3u);
  Input::SetSource(nullptr);
  Frames();
  EXPECT_EQ(Describe(Input::touches()), "9:Began@0,0");
}

}  // namespace
