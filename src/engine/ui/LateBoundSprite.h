#pragma once
// LateBoundSprite: the sprite of the Image on its object named by an atlas tag and a sprite
// name, for atlases that are not loaded with the picture. When enabled it asks for the sprite
// (SpriteAtlasManager: at once when the atlas is here, else through the atlas request) and
// puts it on the image when it comes; the image stays empty when the atlas or the sprite is
// missing. A change of the names asks again; an answer to an older ask is ignored.

#include <cstdint>
#include <string>

#include "engine/Behaviour.h"
#include "engine/templates/ComponentFields.h"

namespace Engine {

class LateBoundSprite final : public Behaviour {
 public:
  const std::string& atlasTag() const { return m_AtlasTag; }
  const std::string& spriteName() const { return m_SpriteName; }
  void SetSprite(std::string atlasTag, std::string spriteName);
  // True once the last ask was answered (with a sprite or without).
  bool answered() const { return m_Answered; }

 protected:
  void OnEnable() override;

 private:
  void Ask();
  std::string m_AtlasTag;
  std::string m_SpriteName;
  std::uint64_t m_Ask = 0;
  bool m_Asked = false;
  bool m_Answered = false;
  LUMEVA_COMPONENT_DECLARE(LateBoundSprite);
};

}  // namespace Engine
