/*
 * Lets timeline clips steer the timeline that plays them, through a skip flag held by
 * TimeLineData. A click raises the flag, and the playing skip clip uses it up in its next
 * PrepareFrame. What happens at the end of a clip is decided in OnBehaviourPause: the skip clip
 * may rewind, the scene-end clip calls the handler.
 */
#include "tarsk/ui/decor/TimelineClips.h"

namespace Tarsk {

void TimeLineData::Start() {
  if (m_director) m_director->setTime(0);
  if (m_skipButton) {
    // The click handler holds a checked reference and not a bare this, so a click after this
    // object is gone does nothing.
    Engine::Ref<TimeLineData> self(this);
    m_skipButton->SetOnClick([self] {
      if (self) self->Skip();
    });
  }
}

void TimeLineData::OnDestroy() {
  m_onSceneEnd = nullptr;
  if (m_skipButton) m_skipButton->SetOnClick(nullptr);
}

Engine::PlayableDirector* SkipBehaviour::LiveDirector() const {
  return m_timeLineData ? m_timeLineData->Director() : nullptr;
}

void SkipBehaviour::OnBehaviourPlay(Engine::Playable&, const Engine::FrameData&) {
  // Drops a tap made before this clip began, which would otherwise skip it at once.
  if (m_timeLineData) m_timeLineData->SkipReset();
  m_isLoop = true;
}

void SkipBehaviour::PrepareFrame(Engine::Playable&, const Engine::FrameData&) {
  Engine::PlayableDirector* director = LiveDirector();
  // A director is only returned while the TimeLineData is alive, so the second test may use it
  // unchecked.
  if (!director || !m_timeLineData->SkipActive()) return;
  director->setTime(m_nextFrame);
  // Keeps the pause that follows the jump from rewinding the timeline again.
  m_isLoop = false;
  m_timeLineData->SkipReset();
}

void SkipBehaviour::OnBehaviourPause(Engine::Playable& playable, const Engine::FrameData&) {
  if (!m_isLoopEnable || !m_isLoop || playable.GetTime() == 0) return;
  // Goes back by one clip length and keeps any overshoot: at 5.02 with a clip of 2 the timeline
  // returns to 3.02. The test for time 0 above leaves out a clip that has not played yet.
  if (Engine::PlayableDirector* director = LiveDirector()) director->setTime(director->time() - playable.GetDuration());
}

std::unique_ptr<Engine::PlayableBehaviour> SkipAsset::CreatePlayable(Engine::PlayableDirector& director,
                                                                     Engine::SceneObject*) {
  return std::make_unique<SkipBehaviour>(m_timeLineData.Resolve(director), m_nextFrame, m_isLoopEnable);
}

void SceneEndCheckBehaviour::OnBehaviourPause(Engine::Playable& playable, const Engine::FrameData&) {
  if (playable.GetTime() == 0 || !m_timeLineData) return;
  m_timeLineData->OnSceneEnd().Call(m_nextSceneName);
}

std::unique_ptr<Engine::PlayableBehaviour> SceneEndCheckAsset::CreatePlayable(Engine::PlayableDirector& director,
                                                                              Engine::SceneObject*) {
  return std::make_unique<SceneEndCheckBehaviour>(m_timeLineData.Resolve(director), m_nextSceneName);
}

namespace {
// The two clip kinds as timeline files hold them: the scene's TimeLineData by its exposed name
// and the clip's own values.
const bool s_ClipKinds = [] {
  // Registered while static objects are initialised, before any timeline is read by name. The
  // second arguments are the fallbacks for fields that are absent.
  Engine::PlayableAssetTypes::Register("Tarsk.SkipAsset", [](const Engine::PlayableAssetFields& fields) {
    auto asset = std::make_shared<SkipAsset>();
    asset->m_timeLineData.exposedName = fields.Text("m_timeLineData", "");
    asset->m_nextFrame = fields.Number("m_nextFrame", 0.0);
    asset->m_isLoopEnable = fields.Flag("m_isLoopEnable", false);
    return std::shared_ptr<Engine::PlayableAsset>(std::move(asset));
  });
  Engine::PlayableAssetTypes::Register("Tarsk.SceneEndCheckAsset", [](const Engine::PlayableAssetFields& fields) {
    auto asset = std::make_shared<SceneEndCheckAsset>();
    asset->m_timeLineData.exposedName = fields.Text("m_timeLineData", "");
    asset->m_nextSceneName = fields.Text("m_nextSceneName", "");
    return std::shared_ptr<Engine::PlayableAsset>(std::move(asset));
  });
  return true;
}();
}  // namespace

LUMEVA_COMPONENT_DEFINE(TimeLineData, "Tarsk.TimeLineData", m_director, m_skipButton);

}  // namespace Tarsk
