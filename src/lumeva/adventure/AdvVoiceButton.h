#pragma once
// AdvVoiceButton: the voice button of one line of the story log. It shows whether the line has a
// voice (the voice image, or the no-voice image for id 0), plays or stops that voice through the
// sound manager, and shows the playing look (the "Play" and "Stop" triggers of its animator when
// it has one, and its playing image) until the voice ends or is stopped.

#include <cstdint>

#include "engine/Animator.h"
#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"

namespace Lumeva {

class AdvVoiceButton : public Fenlow::FenlowBehaviour {
 public:
  bool IsValidVoiceId() const { return m_VoiceId != 0; }
  std::uint32_t VoiceId() const { return m_VoiceId; }
  void SetVoiceId(std::uint32_t voiceId);
  void PlayVoice();
  void StopVoice();
  bool IsPlayingLook() const { return m_PlayingLook; }

 private:
  void SetLook(bool playing);

  Engine::Ref<Engine::Animator> m_PlayVoiceAnim;
  Engine::Ref<Engine::Image> m_EnableImage;
  Engine::Ref<Engine::Image> m_DisableImage;
  Engine::Ref<Engine::SceneObject> m_PlayingImage;
  std::uint32_t m_VoiceId = 0;
  bool m_PlayingLook = false;
  // Counts plays, so that the end of a voice that was played again does not end the new look.
  std::uint64_t m_PlaySerial = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(AdvVoiceButton);
};

}  // namespace Lumeva
