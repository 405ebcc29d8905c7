#pragma once
// The script of a chat chapter: one JSON file per chapter at
// "ScriptableData/Chat/<chat id>/<room id>/<script key>.json" holding {"talks": [...]}, every
// talk element an object of the fields below. The reader is bounded: size, nesting, element
// count, text lengths, enumeration ranges and waits are checked, and any fault refuses the
// whole script (ChatScriptError). A read script becomes the map from talk key to talk group
// that the talk progression plays.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lumeva/chat/data/ChatDefine.h"
#include "system/Delegate.h"
#include "tarsk/loader/Loader.h"

namespace Engine {
class Component;
}

namespace Lumeva::Chat {

class ChatScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ChatTalkElement {
 public:
  std::string talk_key;
  std::string next_talk_key;
  std::int32_t character_id = 0;
  std::string icon_path;
  SPEAKER speaker = SPEAKER::SYSTEM;
  MESSAGE message_type = MESSAGE::TALK;
  std::string message_value;
  std::string voice_key;
  float view_wait_sec = 0;
  float input_wait_sec = 0;

  const std::string& TalkKey() const { return talk_key; }
  const std::string& NextTalkKey() const { return next_talk_key; }
  std::int32_t CharacterId() const { return character_id; }
  const std::string& IconPath() const { return icon_path; }
  SPEAKER Speaker() const { return speaker; }
  MESSAGE MessageType() const { return message_type; }
  const std::string& MessageValue() const { return message_value; }
  const std::string& VoiceKey() const { return voice_key; }
  float ViewWaitSec() const { return view_wait_sec; }
  float InputWaitSec() const { return input_wait_sec; }
  void SetNextTalkKey(std::string key) { next_talk_key = std::move(key); }
};

using TalkElementPtr = std::shared_ptr<ChatTalkElement>;
using TalkGroup = std::vector<TalkElementPtr>;

// Talk key to talk group, in the order the keys first appear (the first is where a chapter
// starts).
class TalkScriptDict {
 public:
  bool empty() const { return m_Keys.empty(); }
  std::size_t size() const { return m_Keys.size(); }
  const TalkGroup* Find(const std::string& key) const;
  TalkGroup& operator[](const std::string& key);
  bool Remove(const std::string& key);
  const std::vector<std::string>& Keys() const { return m_Keys; }
  const TalkGroup* First() const { return m_Keys.empty() ? nullptr : Find(m_Keys.front()); }
  void clear() {
    m_Keys.clear();
    m_Groups.clear();
  }

 private:
  std::vector<std::string> m_Keys;
  std::vector<std::pair<std::string, TalkGroup>> m_Groups;
};

class ChatTalkMst {
 public:
  static constexpr std::size_t TALK_MAX = 1000;
  static constexpr std::size_t kMaxBytes = 1 << 20;
  static constexpr std::size_t kMaxText = 4096;
  static constexpr float kMaxWaitSec = 60.0f;
  std::vector<ChatTalkElement> List;

  // Reads a script text; throws ChatScriptError naming the fault.
  static ChatTalkMst Parse(std::string_view text);
};

class ChatTalkMstTable {
 public:
  static constexpr std::string_view SCRIPT_PATH = "ScriptableData/Chat/{0}/{1}/{2}.json";
  // The script's asset path; empty when the script key is not a plain file name.
  static std::string GetScriptPath(const Tarsk::ChatChapterMst& mst);
  // Calls back once while `owner` lives: the map, or none (no chapter, no file, a refused
  // script, no elements).
  static Tarsk::LoadAssetHandle GetScript(Engine::Component* owner, ChapterPtr chapter,
                                          System::Action<std::shared_ptr<TalkScriptDict>> onComplete);
  // The map of a list; none for an empty list. An empty next key takes the following
  // element's talk key.
  static std::shared_ptr<TalkScriptDict> CreateScriptDict(const std::vector<ChatTalkElement>& list);
};

}  // namespace Lumeva::Chat
