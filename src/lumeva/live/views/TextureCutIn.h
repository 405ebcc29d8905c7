#pragma once
// The picture cut-in: a whole picture sweeps over the stage with its own animation, calls its
// echo once when the animation says so and plays its sound when the animation asks for one.
// The picture is drawn with a material of the cut-in's own (a copy of the picture's, destroyed
// with the cut-in) whose main texture has the cut-in's scale and offset, set again at each play.

#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "system/Delegate.h"
#include "tarsk/mst/story/SoundId.h"
#include "tarsk/ui/anim/AnimatorPlayer.h"

namespace Tarsk {
class CardData;
}

namespace Lumeva::Scenes::Live {

class LiveSoundController;

class TextureCutIn : public Fenlow::FenlowBehaviour {
 public:
  // Binds the animation's notifications: its end ends the cut-in, its echo event calls the
  // echo once, its sound requests play the cut-in's sound (whatever key they name).
  void Init(LiveSoundController* sound);
  // Shows `cutInSprite` and plays the first animation; `seId` 0 plays no sound.
  void Play(const Tarsk::CardData* cardData, Engine::Sprite* cutInSprite, Tarsk::Sound::SoundId seId, System::Action<> onEcho);
  // Drops the echo and ends the cut-in at once.
  void Cancel();
  void Pause();
  void Resume();
  // The animation on the live's frame time.
  void Step(float deltaTime);
  bool IsPlaying() const { return m_IsPlaying; }
  // The tiling of the picture's texture (1, 1) and (0, 0) unless set; applied at Init and Play.
  void SetTextureTiling(Engine::Vector2 scale, Engine::Vector2 offset) {
    m_TextureScale = scale;
    m_TextureOffset = offset;
  }
  Engine::Material* MaterialInstance() const { return m_Material.Get(); }
  void SetForTesting(Engine::Image* sprite, Tarsk::AnimatorPlayerLite* player) {
    m_SpriteRenderer = sprite;
    m_AnimatorPlayer = player;
  }

 private:
  LiveSoundController* m_LiveSoundController = nullptr;
  Engine::Ref<Engine::Image> m_SpriteRenderer;
  Engine::Ref<Tarsk::AnimatorPlayerLite> m_AnimatorPlayer;
  void ApplyTiling();
  void OnDestroy() override;

  Engine::Ref<Engine::Material> m_Material;
  Engine::Vector2 m_TextureScale{1.0f, 1.0f};
  Engine::Vector2 m_TextureOffset{0.0f, 0.0f};
  Tarsk::Sound::SoundId m_SeId{0, 0};
  System::Action<> m_OnEchoOnce;
  bool m_IsPlaying = false;

 public:
  LUMEVA_COMPONENT_DECLARE(TextureCutIn);
};

}  // namespace Lumeva::Scenes::Live
