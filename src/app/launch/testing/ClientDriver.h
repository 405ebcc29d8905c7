#pragma once
// Driving the whole client without a window, for the road tests and the boot benchmark: the
// two test servers it logs in against (the game server peer playing by the sample master
// data, the content-delivery peer serving the build's content-server folder with a
// maintenance file that announces none), the launch settings that point the client at them,
// frames on the engine loop that wait a little for network answers, and taps pushed into the
// engine's input queue at the screen position of an object the player sees.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/launch/LaunchOptions.h"
#include "engine/Player.h"
#include "engine/Scenes.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/Canvas.h"
#include "mirqgamelib/DesktopGameLib.h"
#include "parvelin/base/Background.h"
#include "parvelin/testing/CdnPeer.h"
#include "peers/api/ApiPeer.h"
#include "tarsk/loader/DecodeWorkers.h"
#include "tarsk/network/NetworkSecrets.h"
#include "tarsk/system/InputManager.h"

namespace App::Testing {

namespace fs = std::filesystem;

inline std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The asset hash of the newest row of `environment` in a versions.csv
// (env,develop_version,asset_hash,date_time).
inline std::string NewestAssetHash(const fs::path& versions, const std::string& environment = "prod") {
  std::ifstream in(versions, std::ios::binary);
  std::string line, hash;
  while (std::getline(in, line)) {
    std::vector<std::string> cells;
    std::stringstream row(line);
    for (std::string cell; std::getline(row, cell, ',');) cells.push_back(cell);
    if (cells.size() >= 3 && cells[0] == environment) hash = cells[2];
  }
  return hash;
}

struct ClientPeers {
  std::unique_ptr<::Testing::ApiPeer> api;
  std::unique_ptr<Parvelin::Testing::CdnPeer> cdn;

  // `masterSource`: the content folder whose mst/ the game server plays by; `served`: the
  // content-server folder the build writes; `startingCoins`: the coins a new player holds.
  ClientPeers(const fs::path& masterSource, const fs::path& served, std::int32_t startingCoins = 0) {
    ::Testing::ApiPeerOptions options;
    options.content = masterSource;
    options.startingCoins = startingCoins;
    options.lifeTime = std::chrono::seconds(900);
    options.samplePlayers = true;  // other players to pick as guests
    options.assetHash = NewestAssetHash(served / "versions.csv");
    api = std::make_unique<::Testing::ApiPeer>(
        ::Testing::ApiPeerKeys{std::string(Tarsk::Network::NetworkSecrets::BodyKey().View()),
                               std::string(Tarsk::Network::NetworkSecrets::SignatureSecret().View()),
                               MirqGameLib::SigningSettings::Key()},
        options);
    cdn = std::make_unique<Parvelin::Testing::CdnPeer>(std::chrono::seconds(900));
    for (const auto& entry : fs::recursive_directory_iterator(served))
      if (entry.is_regular_file()) cdn->Put("server", fs::relative(entry.path(), served).generic_string(), ReadBytes(entry.path()));
    cdn->Put("server", "maintenance/maintenance.json", std::string(R"({"opened_at":"","closed_at":"","message":"","server":false})"));
  }
  ~ClientPeers() {
    if (api) api->Release();
  }

  // The online road: both servers, and the service end moved past now.
  LaunchOptions Online() const {
    LaunchOptions launch;
    launch.servers.api_server = api->BaseUrl();
    launch.servers.cdn_server = cdn->Url("server");
    launch.serviceEnd = Lumeva::LumevaGameUtil::ServiceEnd::At;
    launch.serviceEndAt = *Launch::ParseUtcDate("2099-01-01 00:00:00");
    return launch;
  }
};

class ClientDriver {
 public:
  // `frame` runs one frame of the engine loop.
  explicit ClientDriver(std::function<void()> frame) : m_Frame(std::move(frame)) {}

  // One frame, after waiting up to a millisecond for what runs beside the frames: the file
  // and decoding threads when they have work, else network answers.
  void Step() {
    if (Parvelin::Background::Pending() > 0) Parvelin::Background::WaitForActivity(1);
    else if (Tarsk::DecodeWorkers::Pending() > 0) Tarsk::DecodeWorkers::WaitForActivity(1);
    else Engine::WebRequest::WaitForActivity(1);
    m_Frame();
    ++m_Frames;
  }
  // Frames until `done` holds; false when `frames` frames ran first.
  bool RunUntil(const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      Step();
    }
    return done();
  }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) Step();
  }
  long Frames() const { return m_Frames; }
  // Transfers, file reads or decodes under way beside the frames.
  static bool WorkBesideTheFrames() {
    return Engine::WebRequest::RunningCount() > 0 || Parvelin::Background::Pending() > 0 || Tarsk::DecodeWorkers::Pending() > 0;
  }

  static std::string ActiveScene() { return Engine::SceneManager::GetActiveScene().name(); }
  static bool Idle() { return Tarsk::InputManager::LockCount() == 0; }

  // The first object of that name active in the hierarchy, in any loaded scene or among the
  // objects kept across loads; "Parent/Name" takes one of that name below an object named
  // Parent (where a name is on the screen twice).
  static Engine::SceneObject* Find(const std::string& path) {
    const auto slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::string parent = slash == std::string::npos ? std::string() : path.substr(0, slash);
    const auto below = [&parent](Engine::SceneObject* o) {
      if (parent.empty()) return true;
      for (Engine::Transform* t = o->transform()->parent(); t != nullptr; t = t->parent())
        if (t->name() == parent) return true;
      return false;
    };
    std::vector<Engine::Scene> all{Engine::SceneManager::KeptScene()};
    for (int i = 0; i < Engine::SceneManager::sceneCount(); ++i) all.push_back(Engine::SceneManager::GetSceneAt(i));
    Engine::SceneObject* found = nullptr;
    for (const Engine::Scene& scene : all) {
      if (!scene.IsValid()) continue;
      for (Engine::SceneObject* root : scene.GetRootGameObjects()) {
        root->ForEachInTree(
            [&](Engine::SceneObject* o) {
              if (found == nullptr && o->activeInHierarchy() && o->name() == name && below(o)) found = o;
            },
            false);
        if (found != nullptr) return found;
      }
    }
    return nullptr;
  }
  static bool Shown(const std::string& name) { return Find(name) != nullptr; }

  // A finger down and, a frame later, up on the middle of the object as drawn; false (with
  // the reason) when the object is not on the screen.
  bool Tap(const std::string& name, std::string* why = nullptr) { return Tap(Find(name), name, why); }
  bool Tap(Engine::SceneObject* object, const std::string& name, std::string* why = nullptr) {
    auto* rect = object != nullptr ? dynamic_cast<Engine::RectTransform*>(object->transform()) : nullptr;
    Engine::Canvas* canvas = rect != nullptr ? Engine::Canvas::Of(rect) : nullptr;
    if (canvas == nullptr) {
      if (why != nullptr) *why = name + " is not on the screen";
      return false;
    }
    Engine::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    const Engine::Vector3 middle = (corners[0] + corners[2]) * 0.5f;
    const Engine::Vector2 at = canvas->rootCanvas()->WorldToScreenPoint(middle);
    Engine::Input::queue().PushTouchDown(1, at);
    Step();
    Engine::Input::queue().PushTouchUp(1, at);
    Step();
    return true;
  }

 private:
  std::function<void()> m_Frame;
  long m_Frames = 0;
};

}  // namespace App::Testing
