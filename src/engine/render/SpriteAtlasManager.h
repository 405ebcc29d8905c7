#pragma once
// Late-bound sprite atlases. A picture may name a sprite of an atlas by the atlas's tag
// without the atlas being loaded; the first such use raises the atlas request, which a
// subscribed handler answers with the atlas (or null when it has none). Until an answer the
// uses of a tag wait together; the answered atlas is kept by its tag (while it lives) and
// serves later uses at once. A request that no handler takes, that is answered with null, or
// whose answer is dropped uncalled fails: every waiting use gets null, and the tag's failure
// is logged once. A later use asks again.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/render/Sprite.h"

namespace Engine {

class SpriteAtlasManager {
 public:
  // Calls the request's waiters; the first call counts, later ones are ignored.
  using Answer = std::function<void(SpriteAtlas*)>;
  using Request = std::function<void(const std::string& tag, Answer answer)>;

  // The handler that answers requests from now on (the latest subscribed answers); the id
  // unsubscribes it.
  static std::uint64_t AddAtlasRequested(Request handler);
  static void RemoveAtlasRequested(std::uint64_t id);

  // The atlas answered for `tag`, while it lives; null otherwise.
  static SpriteAtlas* Find(const std::string& tag);
  // The sprite `name` of the atlas `tag` to `onSprite`: at once when the atlas is here, else
  // once the request is answered; null when the atlas or the sprite is missing.
  static void RequestSprite(const std::string& tag, const std::string& name, std::function<void(Sprite*)> onSprite);
};

}  // namespace Engine
