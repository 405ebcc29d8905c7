/*
 * Hands out atlas sprites through callbacks, asking a subscribed handler for atlases that are not
 * yet known. RequestSprite serves a live atlas at once, joins a request already open for the tag,
 * or opens one and calls the handler. Every request ends in Resolve, which stores the atlas or
 * logs the failure and then calls the waiters. All of this shares one static State, which has no
 * locking.
 */
#include "engine/render/SpriteAtlasManager.h"

#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "system/PrintableText.h"
#include "system/Statics.h"

namespace Engine {

namespace {

struct Waiter {
  std::string name;
  std::function<void(Sprite*)> onSprite;
};

// One open request of a tag: its waiters, answered once.
struct OpenRequest {
  std::string tag;
  std::vector<Waiter> waiters;
  bool answered = false;
};

struct State {
  std::map<std::uint64_t, SpriteAtlasManager::Request> handlers;
  std::uint64_t nextId = 1;
  std::map<std::string, Ref<SpriteAtlas>> atlases;
  std::map<std::string, std::shared_ptr<OpenRequest>> open;
  std::set<std::string> failuresLogged;
};

State& S() {
  static State state;
  return state;
}
// Swapping in a fresh State drops handlers, atlases, open requests and the record of logged
// failures together.
System::StaticReset s_spriteAtlasManagerReset([] { S() = State{}; });

void Resolve(const std::shared_ptr<OpenRequest>& request, SpriteAtlas* atlas, const char* why) {
  // The flag is set before any callback runs, so a second answer or the token's destructor finds
  // the request closed.
  if (std::exchange(request->answered, true)) return;
  State& s = S();
  // The request leaves the open table before its waiters run, so a waiter asking for the tag again
  // does not join a finished request. The identity check spares a newer request under the same
  // tag.
  if (auto it = s.open.find(request->tag); it != s.open.end() && it->second == request) s.open.erase(it);
  if (atlas != nullptr) {
    s.atlases[request->tag] = atlas;
  } else if (s.failuresLogged.insert(request->tag).second) {
    Log::Warning("Sprite atlas " + System::PrintableText(request->tag, 128) + " " + why + ": its pictures stay empty");
  }
  for (Waiter& waiter : std::exchange(request->waiters, {}))
    waiter.onSprite(atlas != nullptr && IsAlive(atlas) ? atlas->GetSprite(waiter.name) : nullptr);
}

// What the handler holds: a request dropped without an answer fails when the last copy goes.
class AnswerToken {
 public:
  explicit AnswerToken(std::shared_ptr<OpenRequest> request) : m_Request(std::move(request)) {}
  AnswerToken(const AnswerToken&) = delete;
  AnswerToken& operator=(const AnswerToken&) = delete;
  ~AnswerToken() { Resolve(m_Request, nullptr, "was not answered"); }
  void Answer(SpriteAtlas* atlas) { Resolve(m_Request, IsAlive(atlas) ? atlas : nullptr, "could not be loaded"); }

 private:
  std::shared_ptr<OpenRequest> m_Request;
};

}  // namespace

std::uint64_t SpriteAtlasManager::AddAtlasRequested(Request handler) {
  State& s = S();
  const std::uint64_t id = s.nextId++;
  s.handlers[id] = std::move(handler);
  return id;
}

void SpriteAtlasManager::RemoveAtlasRequested(std::uint64_t id) { S().handlers.erase(id); }

SpriteAtlas* SpriteAtlasManager::Find(const std::string& tag) {
  State& s = S();
  auto it = s.atlases.find(tag);
  if (it == s.atlases.end()) return nullptr;
  if (SpriteAtlas* atlas = it->second.Get()) return atlas;
  // A dead atlas is forgotten here, so the next RequestSprite for the tag asks the handler again.
  s.atlases.erase(it);
  return nullptr;
}

void SpriteAtlasManager::RequestSprite(const std::string& tag, const std::string& name, std::function<void(Sprite*)> onSprite) {
  if (SpriteAtlas* atlas = Find(tag)) {
    onSprite(atlas->GetSprite(name));
    return;
  }
  State& s = S();
  if (auto it = s.open.find(tag); it != s.open.end()) {
    it->second->waiters.push_back({name, std::move(onSprite)});
    return;
  }
  auto request = std::make_shared<OpenRequest>();
  request->tag = tag;
  request->waiters.push_back({name, std::move(onSprite)});
  if (s.handlers.empty()) {
    Resolve(request, nullptr, "was asked for with no one to load it");
    return;
  }
  // Registered before the handler runs, because the handler may answer immediately and Resolve
  // must find the entry to remove it.
  s.open[tag] = request;
  // Ids only grow, so the last map entry is the newest handler. It is copied because it may
  // unsubscribe itself while running.
  const Request handler = s.handlers.rbegin()->second;
  auto token = std::make_shared<AnswerToken>(request);
  handler(tag, [token](SpriteAtlas* atlas) { token->Answer(atlas); });
}

}  // namespace Engine
