#pragma once
// Test support: content folders published on the content peer or kept as a package, and the
// facade pumped frame by frame until a condition holds.

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/Enumerator.h"

#include "engine/net/WebRequest.h"
#include "engine/Player.h"
#include "parvelin/base/Background.h"
#include "parvelin/media/FileMergeRequest.h"
#include "parvelin/testing/CdnPeer.h"
#include "tarsk/loader/Loader.h"
#include "tarsk/loader/content/ContentPackage.h"

namespace Tarsk::LoaderTesting {

inline std::vector<std::uint8_t> Bytes(const std::string& text) { return std::vector<std::uint8_t>(text.begin(), text.end()); }

// Every written file of the folder served under `version`.
inline void Publish(Parvelin::Testing::CdnPeer& peer, const std::filesystem::path& folder, const Content::WrittenContent& content,
                    const std::string& version) {
  for (const auto& file : content.Files)
    peer.Put("server", file.generic_string(), Content::ReadFileBytes(folder / file), version);
}

// Runs frames until `done`, each after waiting briefly for network, worker and merge
// activity; true when it held. Bounded by `frames` when given, else by a minute of wall time
// (frames count for little on a loaded machine, where threads get the processor late).
inline bool Pump(const std::function<bool()>& done, int frames = 0) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  for (int i = 0; (frames > 0 ? i < frames : std::chrono::steady_clock::now() < end) && !done(); ++i) {
    Engine::WebRequest::WaitForActivity(1);
    Parvelin::Background::WaitForActivity(1);
    Parvelin::Downloads::FileMergeRequest::WaitForActivity(1);
    Engine::Player::Frames(1, 1.0 / 60.0);
  }
  return done();
}

// The facade booted on the package folder `package` with no server and logged in, as the
// client boots offline; true once both have happened.
inline bool BootPackage(const std::filesystem::path& package) {
  Loader::SetContentRoot(package);
  Loader::Construct();
  if (!Pump([] { return Loader::IsInit(); })) return false;
  bool loggedIn = false;
  Loader::Login([&loggedIn] { loggedIn = true; });
  return Pump([&loggedIn] { return loggedIn; });
}

// Runs a routine with its nested routines to its end, a frame per plain yield (bounded).
inline bool RunRoutine(Engine::Coroutine routine, int frames = 3000) {
  std::vector<Engine::IEnumerator*> stack{&routine};
  for (int i = 0; i < frames && !stack.empty(); ++i) {
    if (!stack.back()->MoveNext()) {
      stack.pop_back();
      continue;
    }
    if (auto* nested = stack.back()->Current().AsEnumerator()) {
      stack.push_back(nested);
      continue;
    }
    Engine::WebRequest::WaitForActivity(1);
    Parvelin::Background::WaitForActivity(1);
    Parvelin::Downloads::FileMergeRequest::WaitForActivity(1);
    Engine::Player::Frames(1, 1.0 / 60.0);
  }
  return stack.empty();
}

}  // namespace Tarsk::LoaderTesting
