/*
 * Reads a chapter's chat script from JSON text and turns it into talk groups that can be looked up
 * by key. GetScript builds the asset path and loads the text, ChatTalkMst::Parse checks and copies
 * each talk into a flat list, and CreateScriptDict links and groups that list. The field helpers
 * throw ChatScriptError with the talk's zero-based index, and GetScript catches it, logs it with
 * the path and hands the caller a null map. Nothing of a script is delivered until all its talks
 * have passed.
 */
#include "lumeva/chat/data/ChatTalkData.h"

#include <cmath>

#include "system/Json.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "tarsk/mst/story/ChatTables.h"
#include "tarsk/ui/nodes/AssetFileLoaders.h"
#include "tarsk/ui/nodes/SpriteLoader.h"

namespace Lumeva::Chat {

namespace {

// A regular script needs three levels: the outer object, the talks list and a talk. The fourth
// leaves room for one list or object inside a talk.
constexpr int kChatScriptMaxDepth = 4;

// Nesting depth outside strings, checked before the JSON reader sees the text.
void ChatScriptCheckDepth(std::string_view text) {
  int depth = 0;
  bool inString = false, escaped = false;
  for (const char c : text) {
    // Brackets inside a text do not count as nesting. The escape flag keeps an escaped quote from
    // ending the string, and a doubled backslash clears it again, so the quote after that does end
    // it.
    if (inString) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
      continue;
    }
    if (c == '"') inString = true;
    else if (c == '[' || c == '{') {
      if (++depth > kChatScriptMaxDepth) throw ChatScriptError("chat script: nested too deep");
    } else if (c == ']' || c == '}') --depth;
  }
}

// A missing key and an explicit null are treated alike: an error when required, otherwise an empty
// text. A value of another type is refused even for an optional field.
std::string ChatScriptText(const nlohmann::json& e, const char* key, std::size_t index, bool required) {
  const auto it = e.find(key);
  if (it == e.end() || it->is_null()) {
    if (required) throw ChatScriptError("chat script: talk " + std::to_string(index) + " has no " + key);
    return {};
  }
  if (!it->is_string()) throw ChatScriptError("chat script: talk " + std::to_string(index) + ": " + key + " is not a text");
  const auto& s = it->get_ref<const std::string&>();
  // The size counts bytes, so text in multi-byte characters reaches the limit with fewer
  // characters.
  if (s.size() > ChatTalkMst::kMaxText) throw ChatScriptError("chat script: talk " + std::to_string(index) + ": " + key + " too long");
  return s;
}

std::int64_t ChatScriptInt(const nlohmann::json& e, const char* key, std::size_t index, std::int64_t lo, std::int64_t hi) {
  const auto it = e.find(key);
  // An absent value skips the range check, so 0 has to be valid for every field read this way.
  if (it == e.end() || it->is_null()) return 0;
  if (!it->is_number_integer()) throw ChatScriptError("chat script: talk " + std::to_string(index) + ": " + key + " is not a whole number");
  // An unsigned value too big for int64 would turn negative when converted. Anything above `hi`
  // becomes `hi + 1` instead, which the next line refuses: with `hi` 2, a speaker of 7 becomes 3.
  // `hi` must therefore stay below the int64 maximum.
  const std::int64_t v = it->is_number_unsigned() && it->get<std::uint64_t>() > static_cast<std::uint64_t>(hi) ? hi + 1 : it->get<std::int64_t>();
  if (v < lo || v > hi) throw ChatScriptError("chat script: talk " + std::to_string(index) + ": " + key + " out of range");
  return v;
}

float ChatScriptWait(const nlohmann::json& e, const char* key, std::size_t index) {
  const auto it = e.find(key);
  if (it == e.end() || it->is_null()) return 0;
  if (!it->is_number()) throw ChatScriptError("chat script: talk " + std::to_string(index) + ": " + key + " is not a number");
  const double v = it->get<double>();
  // Both comparisons are false for a NaN, so the finite test has to stand beside them.
  if (!std::isfinite(v) || v < 0 || v > ChatTalkMst::kMaxWaitSec)
    throw ChatScriptError("chat script: talk " + std::to_string(index) + ": " + key + " out of range");
  return static_cast<float>(v);
}

}  // namespace

// A linear search. The pointer leads into the vector of groups, so adding or removing a key can
// invalidate it.
const TalkGroup* TalkScriptDict::Find(const std::string& key) const {
  for (const auto& [k, group] : m_Groups)
    if (k == key) return &group;
  return nullptr;
}

// Creates an empty group for an unknown key, so use Find for a mere lookup. Key and group are
// appended together, which keeps both vectors in order of first appearance. A later insertion may
// invalidate the returned reference.
TalkGroup& TalkScriptDict::operator[](const std::string& key) {
  for (auto& [k, group] : m_Groups)
    if (k == key) return group;
  m_Keys.push_back(key);
  return m_Groups.emplace_back(key, TalkGroup{}).second;
}

bool TalkScriptDict::Remove(const std::string& key) {
  for (auto it = m_Groups.begin(); it != m_Groups.end(); ++it)
    if (it->first == key) {
      // The erase invalidates the iterator, so the loop must end here. The key has to leave both
      // vectors; if it was the first one, First() then gives the next group.
      m_Groups.erase(it);
      std::erase(m_Keys, key);
      return true;
    }
  return false;
}

ChatTalkMst ChatTalkMst::Parse(std::string_view text) {
  // Size and nesting are checked before parsing, so the JSON reader only gets text within both
  // limits.
  if (text.size() > kMaxBytes) throw ChatScriptError("chat script: larger than 1 MiB");
  ChatScriptCheckDepth(text);
  // With exceptions switched off, malformed text comes back as a discarded value, which the next
  // line turns into a ChatScriptError.
  nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded()) throw ChatScriptError("chat script: not JSON");
  if (!json.is_object()) throw ChatScriptError("chat script: not an object");
  const auto talks = json.find("talks");
  if (talks == json.end() || !talks->is_array()) throw ChatScriptError("chat script: no talks list");
  if (talks->size() > TALK_MAX) throw ChatScriptError("chat script: more than 1000 talks");
  ChatTalkMst mst;
  mst.List.reserve(talks->size());
  std::size_t index = 0;
  for (const auto& e : *talks) {
    if (!e.is_object()) throw ChatScriptError("chat script: talk " + std::to_string(index) + " is not an object");
    ChatTalkElement t;
    t.talk_key = ChatScriptText(e, "talk_key", index, true);
    // The required flag only rules out a missing or null key; an empty text gets past it and is
    // caught here.
    if (t.talk_key.empty()) throw ChatScriptError("chat script: talk " + std::to_string(index) + " has an empty talk_key");
    t.next_talk_key = ChatScriptText(e, "next_talk_key", index, false);
    // The upper bound is the int32 maximum, so the narrowing cast loses nothing.
    t.character_id = static_cast<std::int32_t>(ChatScriptInt(e, "character_id", index, 0, 0x7FFFFFFF));
    t.icon_path = ChatScriptText(e, "icon_path", index, false);
    // The bounds here and for `message_type` mirror the first and last values of SPEAKER and
    // MESSAGE. A new enumerator is refused until its bound is raised.
    t.speaker = static_cast<SPEAKER>(ChatScriptInt(e, "speaker", index, 0, 2));
    t.message_type = static_cast<MESSAGE>(ChatScriptInt(e, "message_type", index, 0, 4));
    t.message_value = ChatScriptText(e, "message_value", index, false);
    t.voice_key = ChatScriptText(e, "voice_key", index, false);
    t.view_wait_sec = ChatScriptWait(e, "view_wait_sec", index);
    t.input_wait_sec = ChatScriptWait(e, "input_wait_sec", index);
    mst.List.push_back(std::move(t));
    ++index;
  }
  return mst;
}

std::shared_ptr<TalkScriptDict> ChatTalkMstTable::CreateScriptDict(const std::vector<ChatTalkElement>& list) {
  if (list.empty()) return nullptr;
  auto dict = std::make_shared<TalkScriptDict>();
  for (std::size_t i = 0; i < list.size(); ++i) {
    // Works on a copy, so the caller's list keeps its empty next keys.
    auto e = std::make_shared<ChatTalkElement>(list[i]);
    // Talks keyed a, a, b without next keys get a, b and none: the first points to its own group,
    // the second leads on, and the last stays empty. Talks sharing a key join one group even when
    // they are not adjacent.
    if (i + 1 < list.size() && e->next_talk_key.empty()) e->next_talk_key = list[i + 1].talk_key;
    (*dict)[e->talk_key].push_back(std::move(e));
  }
  return dict;
}

// Chat 3, room 7 and key "intro" give "ScriptableData/Chat/3/7/intro.json".
std::string ChatTalkMstTable::GetScriptPath(const Tarsk::ChatChapterMst& mst) {
  if (!Tarsk::AssetNames::IsPlainName(mst.ScriptKey())) return {};
  return "ScriptableData/Chat/" + std::to_string(mst.MasterChatId()) + "/" + std::to_string(mst.RoomId()) + "/" + mst.ScriptKey() +
         ".json";
}

Tarsk::LoadAssetHandle ChatTalkMstTable::GetScript(Engine::Component* owner, ChapterPtr chapter,
                                                   System::Action<std::shared_ptr<TalkScriptDict>> onComplete) {
  if (chapter == nullptr) {
    onComplete.Call(nullptr);
    return {};
  }
  const std::string path = GetScriptPath(*chapter);
  if (path.empty()) {
    Engine::Log::Error("chat: the script key of chapter " + std::to_string(chapter->Id()) + " is not a plain file name");
    onComplete.Call(nullptr);
    return {};
  }
  // The callback captures path and `onComplete` by value, as it may run after this function has
  // returned.
  return Tarsk::TextLoader::Load(owner, path, Tarsk::TextLoader::TextCallback([path, onComplete](Engine::TextAsset* asset) {
                                   if (asset == nullptr) {
                                     Engine::Log::Error("chat: the script " + path + " could not be loaded");
                                     return onComplete.Call(nullptr);
                                   }
                                   try {
                                     // A script with an empty talks list parses without error but
                                     // also yields a null map, and nothing is logged for it.
                                     onComplete.Call(CreateScriptDict(ChatTalkMst::Parse(asset->text()).List));
                                   } catch (const ChatScriptError& e) {
                                     Engine::Log::Error(std::string(e.what()) + " (" + path + ")");
                                     onComplete.Call(nullptr);
                                   }
                                 }));
}

}  // namespace Lumeva::Chat
