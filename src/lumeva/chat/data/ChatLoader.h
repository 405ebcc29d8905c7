#pragma once
// Every chat sprite by its fixed path rule, loaded for the lifetime of a component, and the
// cache of the base face icons of one group.

#include <cstdint>
#include <string>

#include "system/Delegate.h"
#include "tarsk/enums/BAND_CATEGORY.h"
#include "tarsk/ui/nodes/SpriteLoadHandle.h"

namespace Engine {
class Component;
class Sprite;
}  // namespace Engine

namespace Lumeva::Chat {

class ChatLoader {
 public:
  using OnLoaded = System::Action<Engine::Sprite*>;
  using LoadFunc = Tarsk::SpriteLoadHandle (*)(const Engine::Component*, const std::string&, OnLoaded);

  // Names that are not plain file names load nothing and call back with none.
  static Tarsk::SpriteLoadHandle LoadIcon(const Engine::Component* lifeCycle, const std::string& fileName, OnLoaded onLoaded);
  // "profile_<id:5>_<index:4>"; index 0 of a cached character is handed over at once.
  static Tarsk::SpriteLoadHandle LoadIcon(const Engine::Component* lifeCycle, std::uint32_t charaId, std::uint32_t index,
                                          OnLoaded onLoaded);
  static Tarsk::SpriteLoadHandle LoadIconDefault(const Engine::Component* lifeCycle, std::uint32_t charaId, OnLoaded onLoaded);
  static Tarsk::SpriteLoadHandle LoadStamp(const Engine::Component* lifeCycle, const std::string& fileName, OnLoaded onLoaded);
  static Tarsk::SpriteLoadHandle LoadStampWithReturnValue(const Engine::Component* lifeCycle, const std::string& fileName,
                                                          OnLoaded onLoaded) {
    return LoadStamp(lifeCycle, fileName, std::move(onLoaded));
  }
  static Tarsk::SpriteLoadHandle LoadAttachmentFull(const Engine::Component* lifeCycle, const std::string& fileName, OnLoaded onLoaded);
  static Tarsk::SpriteLoadHandle LoadAttachmentThumbnail(const Engine::Component* lifeCycle, const std::string& fileName,
                                                         OnLoaded onLoaded);
  static Tarsk::SpriteLoadHandle LoadStill(const Engine::Component* lifeCycle, const std::string& fileName, OnLoaded onLoaded);
  static Tarsk::SpriteLoadHandle LoadGroupIcon(const Engine::Component* lifeCycle, std::int32_t category, bool isOn, OnLoaded onLoaded);
  static Tarsk::SpriteLoadHandle LoadGroupIcon(const Engine::Component* lifeCycle, Tarsk::BAND_CATEGORY category, bool isOn,
                                               OnLoaded onLoaded) {
    return LoadGroupIcon(lifeCycle, static_cast<std::int32_t>(category), isOn, std::move(onLoaded));
  }
  static Tarsk::SpriteLoadHandle LoadRewardIcon(const Engine::Component* lifeCycle, OnLoaded onLoaded);
  static Tarsk::SpriteLoadHandle Load(const Engine::Component* lifeCycle, const std::string& path, OnLoaded onLoaded);

  // Every "_t_" replaced by "_f_", and the other way round.
  static std::string FullName(std::string name);
  static std::string ThumbnailName(std::string name);

  // Empties the cache, then loads index 0 of every character of the group; `onComplete`
  // once all have called back.
  static void LoadBaseFaceIcon(const Engine::Component* lifeCycle, Tarsk::BAND_CATEGORY group, System::Action<> onComplete);
  static void ClearBaseFaceIcon();
  static bool HasBaseFaceIcon(std::uint32_t charaId);
};

}  // namespace Lumeva::Chat
