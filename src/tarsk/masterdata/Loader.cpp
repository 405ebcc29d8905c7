/*
 * Queues asset requests and serves them from disk in a later frame. LoadAsset stamps a request
 * with the current frame, and the behaviour on a lasting scene object takes due requests from the
 * front of the queue in Update. A request ends in its loaded action or its failure path, or in
 * neither when it was cancelled first. Queue, behaviour and content root share one static state
 * that the reset replaces as a whole. Nothing here locks, so calls belong on the thread that runs
 * Update.
 */
#include "tarsk/masterdata/Loader.h"

#include <deque>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "engine/Application.h"
#include "engine/Behaviour.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "system/PrintableText.h"
#include "fenlow/debug/DebugUtils.h"
#include "system/Statics.h"

namespace Tarsk {
namespace {

struct Request {
  std::string AssetPath;
  System::Action<Engine::TextAsset*> OnLoaded;
  System::Action<> OnFailure;
  // Shared with the handle LoadAsset returns, so a cancel still reaches a request already in the
  // queue.
  std::shared_ptr<bool> Cancelled;
  std::int64_t Frame = 0;
};

class LoaderBehaviour;

struct LoaderState {
  Engine::Ref<LoaderBehaviour> Instance;
  std::deque<Request> Pending;
  std::filesystem::path ContentRoot;
};

LoaderState& State() {
  static LoaderState state;
  return state;
}

System::StaticReset s_reset([] { State() = LoaderState{}; });

// The file of `assetPath` under the content root; none when the path is absolute or leaves it.
std::optional<std::filesystem::path> Resolve(const std::string& assetPath) {
  std::filesystem::path relative(assetPath);
  if (assetPath.empty() || relative.is_absolute() || relative.has_root_name()) return std::nullopt;
  for (const auto& part : relative)
    if (part == "..") return std::nullopt;
  return Loader::ContentRoot() / relative;
}

std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& assetPath) {
  auto path = Resolve(assetPath);
  std::error_code ec;
  // The error_code form reports a file system error as false instead of throwing, so it ends as an
  // ordinary failed load.
  if (!path || !std::filesystem::is_regular_file(*path, ec)) return std::nullopt;
  std::ifstream in(*path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

void Deliver(Request& request) {
  // Checked only at delivery, so a cancel counts until the request's turn comes.
  if (*request.Cancelled) return;
  auto bytes = ReadFile(request.AssetPath);
  if (!bytes) {
    if (request.OnFailure) {
      request.OnFailure.Invoke();
    } else {
      Fenlow::DebugUtils::Error("LoadAsset Error:" + System::PrintableText(request.AssetPath, 256));
    }
    return;
  }
  // The asset lives only for the call below and is destroyed on both ways out, so a receiver must
  // not keep the pointer.
  Engine::TextAsset* asset = Engine::TextAsset::Create(request.AssetPath, std::move(*bytes));
  try {
    request.OnLoaded.Call(asset);
  } catch (...) {
    Engine::Object::DestroyImmediate(asset);
    throw;
  }
  Engine::Object::DestroyImmediate(asset);
}

class LoaderBehaviour final : public Engine::Behaviour {
 public:
  void Update() override {
    auto& pending = State().Pending;
    const std::int64_t frame = Engine::Time::frameCount();
    // Requests made during this frame wait for the next one.
    std::size_t due = 0;
    while (due < pending.size() && pending[due].Frame < frame) ++due;
    // The number due is fixed before any action runs. The empty check covers an action that clears
    // the queue meanwhile.
    for (std::size_t i = 0; i < due && !pending.empty(); ++i) {
      // Taken out of the queue before delivery, because an action may call LoadAsset and change
      // the deque.
      Request request = std::move(pending.front());
      pending.pop_front();
      // Caught for each request, so one that throws does not hold up those behind it.
      try {
        Deliver(request);
      } catch (const std::exception& e) {
        Engine::Log::Exception(e, this);
      }
    }
  }
};

}  // namespace

void Loader::Construct() {
  if (State().Instance) return;
  auto* object = Engine::SceneObject::Create("Loader");
  // Keeps the object through scene changes, so waiting requests are still served.
  Engine::Object::DontDestroyOnLoad(object);
  State().Instance = object->AddComponent<LoaderBehaviour>();
}

bool Loader::IsInit() { return static_cast<bool>(State().Instance); }

LoadAssetHandle Loader::LoadAsset(const std::string& assetPath, System::Action<Engine::TextAsset*> onLoaded,
                                  System::Action<> onFailure) {
  // Without the behaviour nothing would empty the queue, so the first request creates it.
  Construct();
  auto cancelled = std::make_shared<bool>(false);
  State().Pending.push_back({assetPath, std::move(onLoaded), std::move(onFailure), cancelled, Engine::Time::frameCount()});
  return LoadAssetHandle(std::move(cancelled));
}

std::filesystem::path Loader::ContentRoot() {
  const auto& root = State().ContentRoot;
  // An empty root stands for the application's data path.
  return root.empty() ? Engine::Application::dataPath() : root;
}

void Loader::SetContentRoot(std::filesystem::path root) { State().ContentRoot = std::move(root); }

}  // namespace Tarsk
