/*
 * Prepares the screen behind the lanes for one live and forwards the live's progress to it. Init
 * stores the clock and the options and must come before Load, which applies them and then requests
 * either the rehearsal picture or the background set. Later calls go to the background if one was
 * found and otherwise do nothing. A set that is missing or holds no background is logged and still
 * completes the load, so the live can go on without it.
 */
#include "lumeva/live/views/LiveScreenControl.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/Log.h"
#include "engine/templates/SceneTemplate.h"
#include "tarsk/ui/controls/ImageUtilities.h"
#include "tarsk/ui/nodes/AssetPathLoaders.h"
#include "tarsk/ui/nodes/SpriteLoader.h"

namespace Lumeva::Scenes::Live {

void LiveScreenControl::SetForTesting(Engine::Transform* bgParent, Engine::Image* brightness, Engine::Image* rehearsal,
                                      std::vector<Engine::SceneObject*> rehearsalObjects, Engine::SceneObject* starAssist,
                                      Tarsk::AnimatorPlayerLite* monitor) {
  m_BgParent = bgParent;
  m_BrightnessSprite = brightness;
  m_RehearsalBackGround = rehearsal;
  m_RehearsalObjects.assign(rehearsalObjects.begin(), rehearsalObjects.end());
  m_StarAssistObj = starAssist;
  m_MonitorAnimPlayer = monitor;
}

float LiveScreenControl::BrightnessAlpha(std::uint32_t brightness) {
  // The option is turned round into darkness: 80 gives 0.2, 0 gives full black cover, and 100 or
  // more gives 0. The cast keeps the division from being done in integers.
  return std::clamp(1.0f - static_cast<float>(brightness) / 100.0f, 0.0f, 1.0f);
}

void LiveScreenControl::Init(const ILiveTime* liveTime, Params params) {
  // The clock is borrowed and passed on to the background, so its owner must keep it alive while
  // this screen is in use.
  m_LiveTime = liveTime;
  m_Params = std::move(params);
}

void LiveScreenControl::Load(System::Action<> onComplete) {
  const bool rehearsal = IsRehearsal();
  // The objects are switched both ways, so a later Load for another kind of live corrects what an
  // earlier one showed.
  for (auto& object : m_RehearsalObjects)
    if (object) object->SetActive(rehearsal);
  if (m_BrightnessSprite) {
    Engine::Color c = m_BrightnessSprite->color();
    c.a = BrightnessAlpha(m_Params.movieBrightness);
    m_BrightnessSprite->setColor(c);
  }
  if (m_StarAssistObj) m_StarAssistObj->SetActive(m_Params.useStarAssist);
  if (rehearsal) {
    // The picture's name comes from the live row: only a plain file name becomes a path.
    m_RequestedImage = Tarsk::AssetNames::FormatPath(kRehearsalImageFormat, m_Params.rehearsalImagePath);
    if (m_RequestedImage.empty()) {
      Engine::Log::Warning("LiveScreenControl: rehearsal picture '" + m_Params.rehearsalImagePath + "' is not a file name");
    } else if (m_RehearsalBackGround) {
      m_ImageLoad.Dispose();
      // The callback holds a Ref to the image and not this control. A null sprite leaves the
      // picture already there.
      Engine::Ref<Engine::Image> target = m_RehearsalBackGround;
      m_ImageLoad = Tarsk::SpriteLoader::TryLoadSprite(this, m_RequestedImage, System::Action<Engine::Sprite*>([target](Engine::Sprite* sprite) {
        if (sprite) Tarsk::ImageExtensions::TrySetSprite(target, sprite);
      }));
    }
    // The load does not wait for the picture.
    onComplete.Call();
    return;
  }
  // A second load replaces the set of the first.
  ReleaseBackground();
  // Shared because the success and the failure callbacks both need it, and only one of them is
  // expected to use it.
  auto complete = std::make_shared<System::Action<>>(std::move(onComplete));
  // The prefab may arrive after this control is gone. The Ref then yields null, and the callback
  // completes without touching any member.
  Engine::Ref<LiveScreenControl> self(this);
  Tarsk::PrefabLoader::LoadPrefab(
      this, Tarsk::AssetNames::FormatPath(kBgSetFormat, kBgSetName), System::Action<Engine::SceneTemplate*>([self, complete](Engine::SceneTemplate* set) {
        LiveScreenControl* me = self.Get();
        if (me == nullptr) return complete->Call();
        Engine::Transform* parent = me->m_BgParent ? me->m_BgParent.Get() : me->transform();
        Engine::SceneObject* object = set->Instantiate(parent);
        // Stored before the background is looked for, so that ReleaseBackground can also destroy a
        // set that turns out to have none.
        me->m_BgSet = object;
        AbstractLiveBg* bg = object != nullptr ? object->GetComponentInChildren<AbstractLiveBg>(true) : nullptr;
        if (bg == nullptr) {
          Engine::Log::Warning(std::string("LiveScreenControl: the background set ") + kBgSetName + " has no background");
          return complete->Call();
        }
        me->liveBg = bg;
        bg->Init(me->m_LiveTime, me->m_Params.liveType, me->m_Params.liveData, me->m_Params.liveLevel);
        // Completion now depends on the background's own load, which needs the clock and live data
        // given to it by Init just above.
        bg->Load(me->m_Params.musicStartMilliseconds, System::Action<>([complete] { complete->Call(); }));
      }),
      System::Action<>([complete] {
        Engine::Log::Warning(std::string("LiveScreenControl: the background set ") + kBgSetName + " could not be loaded");
        complete->Call();
      }));
}

void LiveScreenControl::Setup() {
  if (liveBg) liveBg->Setup();
}

void LiveScreenControl::LiveStart() {
  if (liveBg) liveBg->LiveStart();
}

void LiveScreenControl::UpdateTime(float elapsedTime) {
  if (liveBg) liveBg->UpdateTime(elapsedTime);
}

void LiveScreenControl::Pause() {
  if (liveBg) liveBg->Pause();
  if (!m_Params.lightMode && m_MonitorAnimPlayer) m_MonitorAnimPlayer->Pause();
}

void LiveScreenControl::Resume() {
  if (liveBg) liveBg->Resume();
  if (!m_Params.lightMode && m_MonitorAnimPlayer) m_MonitorAnimPlayer->Resume();
}

float LiveScreenControl::GetMovieTime() const { return liveBg ? liveBg->GetMovieTime() : 0.0f; }

void LiveScreenControl::Release() {
  if (liveBg) liveBg->Release();
}

void LiveScreenControl::ReleaseBackground() {
  // The background belongs to the set, so it is released while the set still exists. Both
  // references are then cleared, which turns the forwarding calls into no-ops until a new set
  // arrives.
  if (liveBg) liveBg->Release();
  liveBg = nullptr;
  if (m_BgSet) Engine::Object::Destroy(m_BgSet.Get());
  m_BgSet = nullptr;
}

void LiveScreenControl::OnDestroy() {
  // The picture request is let go first, before the rest of the control is taken down.
  m_ImageLoad.Dispose();
  Release();
  m_LiveTime = nullptr;
}

LUMEVA_COMPONENT_DEFINE(LiveScreenControl, "Lumeva.Scenes.Live.PerformanceSystem.LiveScreenControl", m_MonitorAnimPlayer,
                        m_RehearsalObjects, m_RehearsalBackGround, m_BrightnessSprite, m_BgParent, m_StarAssistObj);

}  // namespace Lumeva::Scenes::Live
