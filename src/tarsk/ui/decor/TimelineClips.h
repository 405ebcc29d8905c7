#pragma once
// Timeline clips of staged sequences: a skip clip that repeats its stretch until the player
// taps skip and then jumps the timeline to a set time, and a scene-end clip that reports the
// next scene's name once it has played. Both talk to the scene's TimeLineData, which owns
// the timeline player and the skip button. Timeline files name the two kinds "Tarsk.SkipAsset"
// and "Tarsk.SceneEndCheckAsset" with their fields, and the TimeLineData by its exposed name
// (m_timeLineData). The live loading card is one such sequence: it waits on a looping skip
// clip until the player taps the card, and its scene-end clip lets the card go on to the live.

#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/platform/Timeline.h"
#include "engine/templates/ComponentFields.h"
#include "system/Delegate.h"
#include "tarsk/ui/controls/ButtonEvent.h"

namespace Tarsk {

class TimeLineData final : public Engine::Behaviour {
 public:
  Engine::PlayableDirector* Director() const { return m_director.Get(); }
  void setDirector(Engine::PlayableDirector* director) { m_director = director; }
  void setSkipButton(ButtonEvent* button) { m_skipButton = button; }
  bool SkipActive() const { return m_skipActive; }
  const System::Action<std::string>& OnSceneEnd() const { return m_onSceneEnd; }
  void setOnSceneEnd(System::Action<std::string> handler) { m_onSceneEnd = std::move(handler); }

  void Skip() { m_skipActive = true; }
  void SkipReset() { m_skipActive = false; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Ref<Engine::PlayableDirector> m_director;
  Engine::Ref<ButtonEvent> m_skipButton;
  bool m_skipActive = false;
  System::Action<std::string> m_onSceneEnd;

 public:
  LUMEVA_COMPONENT_DECLARE(TimeLineData);
};

class SkipBehaviour final : public Engine::PlayableBehaviour {
 public:
  SkipBehaviour(TimeLineData* data, double nextFrame, bool isLoopEnable)
      : m_timeLineData(data), m_nextFrame(nextFrame), m_isLoopEnable(isLoopEnable) {}
  TimeLineData* timeLineData() const { return m_timeLineData.Get(); }
  double NextFrame() const { return m_nextFrame; }
  bool IsLoopEnable() const { return m_isLoopEnable; }

  void OnBehaviourPlay(Engine::Playable& playable, const Engine::FrameData& info) override;
  void PrepareFrame(Engine::Playable& playable, const Engine::FrameData& info) override;
  void OnBehaviourPause(Engine::Playable& playable, const Engine::FrameData& info) override;

 private:
  Engine::PlayableDirector* LiveDirector() const;

  Engine::Ref<TimeLineData> m_timeLineData;
  double m_nextFrame = 0.0;
  bool m_isLoopEnable = false;
  bool m_isLoop = true;
};

class SkipAsset final : public Engine::PlayableAsset {
 public:
  Engine::ExposedReference<TimeLineData> m_timeLineData;
  double m_nextFrame = 0.0;
  bool m_isLoopEnable = false;

  std::unique_ptr<Engine::PlayableBehaviour> CreatePlayable(Engine::PlayableDirector& director,
                                                            Engine::SceneObject* owner) override;
};

class SceneEndCheckBehaviour final : public Engine::PlayableBehaviour {
 public:
  SceneEndCheckBehaviour(TimeLineData* data, std::string nextSceneName)
      : m_timeLineData(data), m_nextSceneName(std::move(nextSceneName)) {}
  TimeLineData* timeLineData() const { return m_timeLineData.Get(); }
  const std::string& NextSceneName() const { return m_nextSceneName; }

  void OnBehaviourPause(Engine::Playable& playable, const Engine::FrameData& info) override;

 private:
  Engine::Ref<TimeLineData> m_timeLineData;
  std::string m_nextSceneName;
};

class SceneEndCheckAsset final : public Engine::PlayableAsset {
 public:
  Engine::ExposedReference<TimeLineData> m_timeLineData;
  std::string m_nextSceneName;

  std::unique_ptr<Engine::PlayableBehaviour> CreatePlayable(Engine::PlayableDirector& director,
                                                            Engine::SceneObject* owner) override;
};

}  // namespace Tarsk
