#pragma once
// The logo sequence after start-up: each logo fades in, stays, fades out; a press on the
// full-screen skip button ends the current phase (one phase per press, none between phases).
// A logo may play a random character's logo voice once it has faded in; that character is
// remembered in the title screen's save section.

#include <cstdint>
#include <vector>

#include "engine/Renderers.h"
#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "fenlow/tween/TweenColors.h"
#include "system/Delegate.h"
#include "tarsk/ui/controls/ButtonEvent.h"

namespace Lumeva::Scenes::Logo {

class LogoProductionUI final : public Fenlow::FenlowBehaviour {
 public:
  struct LogoSetting {
    Engine::Ref<Engine::Image> m_LogoImage;
    bool m_IsVoicePlay = false;
    void SetActive(bool active) const;
    // A random logo line's character speaks; nothing without a fitting line.
    void StartVoice() const;
    LUMEVA_STRUCT_FIELDS(LogoSetting, m_LogoImage, m_IsVoicePlay);
  };

  void Play(System::Action<> onComplete);
  // Whether a press would do something now.
  bool HasSkipAction() const { return static_cast<bool>(m_SkipAction); }

 protected:
  void Start() override { Setup(); }
  void OnDestroy() override { m_SkipAction = nullptr; }

 private:
  void Setup();
  void ShowLogoImage(const LogoSetting& logo, System::Action<> next);
  void FadeInImage(const LogoSetting& logo, System::Action<> next);
  void WatchImage(System::Action<> next);
  void FadeOutImage(System::Action<> next);
  void SetSkipButtonActive(bool active);

  Engine::Ref<Tarsk::ButtonEvent> m_SkipButton;
  // The logo layer whose alpha the fade drives, and the fade's duration in seconds.
  Engine::Ref<Engine::CanvasGroup> m_LogoLayer;
  float m_FadeDuration = 0.5f;
  float m_WatchTime = 1.5f;
  std::vector<LogoSetting> m_LogoSettingList;
  bool m_Starts = false;
  System::Action<> m_SkipAction;
  Engine::Ref<Fenlow::TweenCanvasGroupAlpha> m_TweenAlpha;
  Fenlow::CoroutineShell m_Watch;

 public:
  LUMEVA_COMPONENT_DECLARE(LogoProductionUI);
};

}  // namespace Lumeva::Scenes::Logo
