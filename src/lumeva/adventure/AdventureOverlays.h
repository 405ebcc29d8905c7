#pragma once
// The two one-shot captions of the story stage besides the telops: the location caption
// (a place name that slides in and out) and the episode title (its number and name, with the
// transition sound as it starts). Each is an object of the adventure screen whose keyframed look
// plays state 0 on its AnimatorPlayerLite; it is shown while the look plays and put away at its
// end, and then its caller is told. A play started while one runs tells the earlier caller at
// once. The controllers are what the UI manager's stage drives: they load nothing (the captions
// are part of the screen), keep the playback speed and put the caption away when the story ends.

#include <string>

#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/adventure/AdventureEffects.h"

namespace Tarsk {
class TextMeshUI;
}

namespace Lumeva {

using Tarsk::Scenes::Adventure::Done;

class AdventureLocation final : public Tarsk::Scenes::Adventure::AdventureAnimatedEffect {
 public:
  void Play(const std::string& locationName, Done onEnded);
  Tarsk::TextMeshUI* LocationName() const { return m_LocationName.Get(); }

 private:
  Engine::Ref<Tarsk::TextMeshUI> m_LocationName;

 public:
  LUMEVA_COMPONENT_DECLARE(AdventureLocation);
};

class AdventureTitle final : public Tarsk::Scenes::Adventure::AdventureAnimatedEffect {
 public:
  static constexpr const char* TRANSITION_SE = "StorySelectScene_Se_AdvTransition";
  void Play(const std::string& titleName, const std::string& titleNumber, Done onEnded);
  Tarsk::TextMeshUI* TitleName() const { return m_TitleName.Get(); }
  Tarsk::TextMeshUI* TitleNumber() const { return m_TitleNumber.Get(); }

 private:
  Engine::Ref<Tarsk::TextMeshUI> m_TitleName;
  Engine::Ref<Tarsk::TextMeshUI> m_TitleNumber;

 public:
  LUMEVA_COMPONENT_DECLARE(AdventureTitle);
};

// What both controllers share over their one caption object.
template <class Overlay>
class AdventureOverlayController : public Fenlow::FenlowBehaviour {
 public:
  void Init() { m_TimeScale = 1.0f; }
  void SetTimeScale(float scale) {
    m_TimeScale = scale;
    if (m_Overlay) m_Overlay->SetTimeScale(scale);
  }
  float TimeScale() const { return m_TimeScale; }
  // The caption is part of the screen: nothing to load.
  void PreLoad(Done onComplete) {
    Hide();
    onComplete.Call();
  }
  void End() { Hide(); }
  void ClearObjectList() { Hide(); }
  Overlay* Object() const { return m_Overlay.Get(); }

 protected:
  void OnDestroy() override {
    Hide();
    Fenlow::FenlowBehaviour::OnDestroy();
  }
  void Hide() {
    if (m_Overlay) m_Overlay->sceneObject()->SetActive(false);
  }
  Engine::Ref<Overlay> m_Overlay;
  float m_TimeScale = 1.0f;
};

class AdventureLocationController final : public AdventureOverlayController<AdventureLocation> {
 public:
  // Without a caption object the story goes on at once.
  void Play(const std::string& locationName, Done onComplete);

 public:
  LUMEVA_COMPONENT_DECLARE(AdventureLocationController);
};

class AdventureTitleController final : public AdventureOverlayController<AdventureTitle> {
 public:
  void Play(const std::string& titleName, const std::string& titleNumber, Done onComplete);

 public:
  LUMEVA_COMPONENT_DECLARE(AdventureTitleController);
};

}  // namespace Lumeva
