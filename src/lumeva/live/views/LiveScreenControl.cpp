#include "lumeva/live/views/LiveScreenControl.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"
#include "tarsk/ui/nodes/SpriteLoader.h"

namespace Lumeva::Scenes::Live {

void LiveScreenControl::SetForTesting(BgMoviePlayer* movie, Engine::Image* brightness, Engine::Image* rehearsal,
                                      std::vector<Engine::SceneObject*> rehearsalObjects, Engine::SceneObject* starAssist,
                                      Tarsk::AnimatorPlayerLite* monitor) {
  m_BgMovie = movie;
  m_BrightnessSprite = brightness;
  m_RehearsalBackGround = rehearsal;
  m_RehearsalObjects.assign(rehearsalObjects.begin(), rehearsalObjects.end());
  m_StarAssistObj = starAssist;
  m_MonitorAnimPlayer = monitor;
}

float LiveScreenControl::BrightnessAlpha(std::uint32_t brightness) {
  return std::clamp(1.0f - static_cast<float>(brightness) / 100.0f, 0.0f, 1.0f);
}

void LiveScreenControl::Init(const ILiveTime* liveTime, Params params) {
  m_LiveTime = liveTime;
  m_Params = std::move(params);
  m_LiveStarted = m_MovieStarted = false;
}

void LiveScreenControl::Load(System::Action<> onComplete) {
  const bool rehearsal = IsRehearsal();
  for (auto& object : m_RehearsalObjects)
    if (object) object->SetActive(rehearsal);
  if (m_BrightnessSprite) {
    Engine::Color c = m_BrightnessSprite->color();
    c.a = BrightnessAlpha(m_Params.movieBrightness);
    m_BrightnessSprite->setColor(c);
  }
  if (m_StarAssistObj) m_StarAssistObj->SetActive(m_Params.useStarAssist);
  if (rehearsal) {
    if (m_BgMovie) m_BgMovie->sceneObject()->SetActive(false);
    // The picture's name comes from the live row: only a plain file name becomes a path.
    m_RequestedImage = Tarsk::AssetNames::FormatPath(kRehearsalImageFormat, m_Params.rehearsalImagePath);
    if (m_RequestedImage.empty()) {
      Engine::Log::Warning("LiveScreenControl: rehearsal picture '" + m_Params.rehearsalImagePath + "' is not a file name");
    } else if (m_RehearsalBackGround) {
      m_ImageLoad.Dispose();
      Engine::Ref<Engine::Image> target = m_RehearsalBackGround;
      m_ImageLoad = Tarsk::SpriteLoader::TryLoadSprite(this, m_RequestedImage, System::Action<Engine::Sprite*>([target](Engine::Sprite* sprite) {
        if (sprite && target) target->setSprite(sprite);
      }));
    }
    // The load does not wait for the picture.
    onComplete.Call();
    return;
  }
  if (!m_BgMovie) {
    onComplete.Call();
    return;
  }
  m_BgMovie->Init(m_Params.playLiveMovie, 1.0f);
  m_BgMovie->Load(m_Params.bgMovieId, m_Params.songStartTime, 0.0f, m_Params.musicStartMilliseconds, std::move(onComplete));
}

void LiveScreenControl::LiveStart() {
  if (!HasBackground()) return;
  m_LiveStarted = true;
  m_BgMovie->Play();
}

void LiveScreenControl::UpdateTime(float elapsedTime) {
  if (!HasBackground() || !m_LiveStarted) return;
  // The movie starts on the first frame of the live and then runs on its own clock.
  if (!m_MovieStarted) {
    m_MovieStarted = true;
    m_BgMovie->PlayMovie();
  }
  m_BgMovie->UpdateTime(elapsedTime);
}

void LiveScreenControl::Pause() {
  if (HasBackground()) m_BgMovie->Pause();
  if (!m_Params.lightMode && m_MonitorAnimPlayer) m_MonitorAnimPlayer->Pause();
}

void LiveScreenControl::Resume() {
  if (HasBackground()) m_BgMovie->Resume();
  if (!m_Params.lightMode && m_MonitorAnimPlayer) m_MonitorAnimPlayer->Resume();
}

float LiveScreenControl::GetMovieTime() const { return HasBackground() ? m_BgMovie->GetTime() : 0.0f; }

void LiveScreenControl::Release() {
  if (HasBackground()) m_BgMovie->Release();
}

void LiveScreenControl::OnDestroy() {
  m_ImageLoad.Dispose();
  Release();
  m_LiveTime = nullptr;
}

LUMEVA_COMPONENT_DEFINE(LiveScreenControl, "Lumeva.Scenes.Live.PerformanceSystem.LiveScreenControl", m_MonitorAnimPlayer,
                        m_RehearsalObjects, m_RehearsalBackGround, m_BrightnessSprite, m_StarAssistObj, m_BgMovie);

}  // namespace Lumeva::Scenes::Live
