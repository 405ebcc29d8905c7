#pragma once
// A road with a live in it: the scripted fingers of a player on every marker of the chart of
// the live that opens, and the headless audio output played as the frames go (the live's
// clock runs on the heard song).
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "app/launch/testing/ClientRoadTest.h"
#include "engine/audio/AudioEngine.h"
#include "lumeva/live/scene/LiveScene.h"
#include "lumeva/live/testing/ScriptedFingers.h"

namespace App::Testing {

class LiveRoadTest : public ClientRoadTest {
 protected:
  void SetUp() override {
    ClientRoadTest::SetUp();
    Lumeva::Testing::TouchTheLiveWith(fingers);
  }
  void TearDown() override {
    Lumeva::LiveScene::SetTouchSource(nullptr);
    ClientRoadTest::TearDown();
  }

  // The headless audio output plays as the frames go, a frame's samples each: the sounds
  // waited for end (the live loading's prepare sound) and the song runs.
  void Frame() override {
    if (auto* audio = Engine::Audio::AudioEngine::Instance()) audio->Advance(audio->SampleRate() / kSecond);
    ClientRoadTest::Frame();
  }

  // Taps on the live's result until it lets the player go, then the restart selection's music
  // select; `onRestart` sees the restart selection before its tap. False when the music select
  // does not come within `seconds`.
  bool LeaveTheResult(int seconds, const std::function<void()>& onRestart = {}) {
    return Until(
        [this, &onRestart] {
          if (SettledOn(Tarsk::SceneType::MusicSelectScene)) return true;
          if (driver.Frames() % 30 != 0) return false;
          // The bond-point and rank-up dialogs of the result close by their buttons.
          for (const char* close : {"GetKizunaPointDialog/CloseButton", "LiveRankUpDialog/CloseButton"})
            if (ShownIdle(close)) return driver.Tap(close), false;
          // The restart selection after the result: on to the music selection.
          if (ShownIdle("LiveRestart/MusicSelect")) {
            if (onRestart) onRestart();
            return driver.Tap("LiveRestart/MusicSelect"), false;
          }
          if (ShownIdle("TapArea")) driver.Tap("TapArea");
          return false;
        },
        seconds);
  }

  std::optional<Lumeva::Scenes::Live::ScriptedTouches> fingers;
};

}  // namespace App::Testing
