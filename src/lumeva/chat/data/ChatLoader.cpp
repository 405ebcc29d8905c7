/*
 * Turns chat image names, character ids and category numbers into asset paths and passes them to
 * Tarsk::SpriteLoader together with the owning component and the caller's callback. Icon, stamp,
 * attachment and still names first go through one helper that refuses names that are not plain. A
 * file-wide map keeps the index 0 icon of characters: LoadBaseFaceIcon empties and refills it for
 * one group, and LoadIcon by character id looks there before it starts a load.
 */
#include "lumeva/chat/data/ChatLoader.h"

#include <map>
#include <memory>

#include "engine/Object.h"
#include "engine/render/Sprite.h"
#include "fenlow/text/Format.h"
#include "system/Statics.h"
#include "tarsk/mst/cards/CharacterMstTable.h"
#include "tarsk/ui/nodes/SpriteLoader.h"

namespace Lumeva::Chat {

namespace {

// Keyed by character id. An entry is written only when a sprite arrived, so a failed load leaves
// no key behind.
std::map<std::uint32_t, Engine::Ref<Engine::Sprite>> m_BaseFaceIconDict;
System::StaticReset s_chatLoaderReset([] { m_BaseFaceIconDict.clear(); });

// The search resumes behind the inserted text, so a replacement that contains the pattern is not
// matched again without end. `from` must not be empty, because an empty pattern matches at every
// position.
std::string ChatLoaderReplaceAll(std::string s, std::string_view from, std::string_view to) {
  for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
  return s;
}

Tarsk::SpriteLoadHandle ChatLoaderNamed(const Engine::Component* owner, const char* folder, const std::string& name,
                                        ChatLoader::OnLoaded onLoaded) {
  // The name is appended to the folder as it stands, so it is tested first. On refusal the
  // callback runs before this function returns and the handle is empty.
  if (!Tarsk::AssetNames::IsPlainName(name)) {
    onLoaded.Call(nullptr);
    return {};
  }
  return Tarsk::SpriteLoader::TryLoadSprite(owner, std::string(folder) + name, std::move(onLoaded));
}

// The widths are minimums filled with zeros: id 12 and index 3 give "profile_00012_0003". Two
// ten-digit numbers make 29 characters, which still fits the buffer.
std::string ChatLoaderProfileName(std::uint32_t charaId, std::uint32_t index) {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "profile_%05u_%04u", charaId, index);
  return buffer;
}

}  // namespace

std::string ChatLoader::FullName(std::string name) { return ChatLoaderReplaceAll(std::move(name), "_t_", "_f_"); }
std::string ChatLoader::ThumbnailName(std::string name) { return ChatLoaderReplaceAll(std::move(name), "_f_", "_t_"); }

Tarsk::SpriteLoadHandle ChatLoader::LoadIcon(const Engine::Component* lifeCycle, const std::string& fileName, OnLoaded onLoaded) {
  return ChatLoaderNamed(lifeCycle, "BundleObjects/Chat/Icon/", fileName, std::move(onLoaded));
}

Tarsk::SpriteLoadHandle ChatLoader::LoadIcon(const Engine::Component* lifeCycle, std::uint32_t charaId, std::uint32_t index,
                                             OnLoaded onLoaded) {
  // Only index 0 is ever cached. On a hit the callback runs before the return, so a caller must
  // not count on having the handle by then.
  if (index == 0) {
    const auto it = m_BaseFaceIconDict.find(charaId);
    if (it != m_BaseFaceIconDict.end() && it->second) {
      onLoaded.Call(it->second.Get());
      return {};
    }
  }
  return LoadIcon(lifeCycle, ChatLoaderProfileName(charaId, index), std::move(onLoaded));
}

// Goes by file name and so passes the cache by; LoadBaseFaceIcon relies on this to fetch the
// sprites it stores.
Tarsk::SpriteLoadHandle ChatLoader::LoadIconDefault(const Engine::Component* lifeCycle, std::uint32_t charaId, OnLoaded onLoaded) {
  return LoadIcon(lifeCycle, ChatLoaderProfileName(charaId, 0), std::move(onLoaded));
}

Tarsk::SpriteLoadHandle ChatLoader::LoadStamp(const Engine::Component* lifeCycle, const std::string& fileName, OnLoaded onLoaded) {
  return ChatLoaderNamed(lifeCycle, "BundleObjects/Chat/Stamp/", fileName, std::move(onLoaded));
}

Tarsk::SpriteLoadHandle ChatLoader::LoadAttachmentFull(const Engine::Component* lifeCycle, const std::string& fileName,
                                                       OnLoaded onLoaded) {
  return ChatLoaderNamed(lifeCycle, "BundleObjects/Chat/Attachment/Full/", FullName(fileName), std::move(onLoaded));
}

Tarsk::SpriteLoadHandle ChatLoader::LoadAttachmentThumbnail(const Engine::Component* lifeCycle, const std::string& fileName,
                                                            OnLoaded onLoaded) {
  return ChatLoaderNamed(lifeCycle, "BundleObjects/Chat/Attachment/Thumbnail/", ThumbnailName(fileName), std::move(onLoaded));
}

Tarsk::SpriteLoadHandle ChatLoader::LoadStill(const Engine::Component* lifeCycle, const std::string& fileName, OnLoaded onLoaded) {
  return ChatLoaderNamed(lifeCycle, "BundleObjects/Chat/Still/", fileName, std::move(onLoaded));
}

Tarsk::SpriteLoadHandle ChatLoader::LoadGroupIcon(const Engine::Component* lifeCycle, std::int32_t category, bool isOn,
                                                  OnLoaded onLoaded) {
  // Category 2 switched on ends in "chat_btn_sidenavi_2_on".
  return Tarsk::SpriteLoader::TryLoadSprite(
      lifeCycle, "BundleObjects/Chat/Group/chat_btn_sidenavi_" + std::to_string(category) + (isOn ? "_on" : "_off"), std::move(onLoaded));
}

Tarsk::SpriteLoadHandle ChatLoader::LoadRewardIcon(const Engine::Component* lifeCycle, OnLoaded onLoaded) {
  return Tarsk::SpriteLoader::TryLoadSprite(lifeCycle, "BundleObjects/Chat/SmallIcon/icon_common_chat", std::move(onLoaded));
}

// The path goes on unchanged, so it must already include its folder.
Tarsk::SpriteLoadHandle ChatLoader::Load(const Engine::Component* lifeCycle, const std::string& path, OnLoaded onLoaded) {
  return Tarsk::SpriteLoader::TryLoadSprite(lifeCycle, path, std::move(onLoaded));
}

void ChatLoader::LoadBaseFaceIcon(const Engine::Component* lifeCycle, Tarsk::BAND_CATEGORY group, System::Action<> onComplete) {
  m_BaseFaceIconDict.clear();
  std::vector<std::uint32_t> ids;
  for (const auto& row : Tarsk::CharacterMstTable::Items())
    if (row->Category() == group) ids.push_back(row->Id());
  // One more than the number of loads: two characters start the count at 3. The copies of `done`
  // share this count, and a load that never called back would keep `onComplete` from running.
  auto remaining = std::make_shared<std::size_t>(ids.size() + 1);
  auto done = [remaining, onComplete] {
    if (--*remaining == 0) onComplete.Call();
  };
  for (const std::uint32_t id : ids)
    LoadIconDefault(lifeCycle, id, OnLoaded([id, done](Engine::Sprite* sprite) {
                      if (sprite) m_BaseFaceIconDict[id] = Engine::Ref<Engine::Sprite>(sprite);
                      done();
                    }));
  // Gives up the extra count. Callbacks that run inside the loop therefore cannot finish the batch
  // early, and a group without characters completes right here.
  done();
}

void ChatLoader::ClearBaseFaceIcon() { m_BaseFaceIconDict.clear(); }
bool ChatLoader::HasBaseFaceIcon(std::uint32_t charaId) { return m_BaseFaceIconDict.contains(charaId); }

}  // namespace Lumeva::Chat
