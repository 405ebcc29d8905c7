#pragma once
// SDCharacter: the small figure of a character: face images from the character's own sprite
// atlas, a shadow, and an animator list played by index or at random. Characters of the
// OTHER group, and characters whose atlas cannot be loaded, show the default figure. The
// atlas is loaded for the figure's lifetime (Tarsk::CharacterLoader::LoadSDChara); a figure
// destroyed while it loads reports false.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "system/Delegate.h"
#include "tarsk/ui/anim/AnimatorPlayer.h"

namespace Lumeva {

class SDCharacter : public Fenlow::FenlowBehaviour {
 public:
  static constexpr std::uint32_t DefaultCharaId = 99999;
  // (character id, owner, onLoaded): calls onLoaded once with the atlas, or null when it
  // cannot be loaded, unless the owner is gone first.
  using AtlasLoader = System::Action<std::uint32_t, Engine::Behaviour*, System::Action<Engine::SpriteAtlas*>>;

  // Replaces the atlas loader (tests); null puts the character loader back.
  static void SetAtlasLoader(AtlasLoader loader);
  static std::string AtlasPath(std::uint32_t charaId);
  static std::string SpriteName(std::uint32_t charaId, int id, int id2);
  static Engine::Sprite* GetSprite(std::uint32_t charaId, Engine::SpriteAtlas* atlas, int id, int id2);

  void Setup(std::uint32_t charaId, System::Action<bool> onComplete);
  void PlayAnime(int index);
  void PlayAnimeRandom();
  void ResetImage();

  ~SDCharacter() override;
  void OnDestroy() override;

  void SetParts(std::vector<Engine::Image*> faces, Engine::Image* shadow, Tarsk::AnimatorPlayerLite* player);
  std::uint32_t ShownCharaId() const { return m_ShownCharaId; }

 private:
  struct PendingSetup;
  void LoadFigure(std::uint32_t id, const std::shared_ptr<PendingSetup>& pending);
  void Forget(const std::shared_ptr<PendingSetup>& pending);
  void FinishPending();
  void Show(std::uint32_t id, Engine::SpriteAtlas* atlas);

  std::vector<Engine::Ref<Engine::Image>> m_faceImages;
  Engine::Ref<Engine::Image> m_shadow;
  Engine::Ref<Tarsk::AnimatorPlayerLite> m_animatorPlayerLite;
  std::uint32_t m_ShownCharaId = 0;
  std::vector<std::shared_ptr<PendingSetup>> m_Pending;

 public:
  LUMEVA_COMPONENT_DECLARE(SDCharacter);
};

}  // namespace Lumeva
