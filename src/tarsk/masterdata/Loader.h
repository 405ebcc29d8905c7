#pragma once
// Tarsk::Loader: a small stand-in for the asset facade until the asset pipeline provides it.
// It serves assets from a content folder: LoadAsset reads <content root>/<assetPath> and hands
// it to the callback on the main thread in a later frame, from the Update of the persistent
// scene object "Loader". The content root is a setting, by default Engine::Application::dataPath().
//
// A missing file (or a path that leaves the content root) calls onFailure when it is set;
// otherwise it writes the error entry "LoadAsset Error:" followed by the asset path. The
// delivered asset is valid during the callback only. An exception thrown by a callback is
// logged as an exception entry and the other deliveries of the frame go on.

#include <filesystem>
#include <memory>
#include <string>

#include "system/Delegate.h"

namespace Engine {
class TextAsset;
}

namespace Tarsk {

// Cancels the load it came from: its callbacks are not called once Dispose has run.
class LoadAssetHandle {
 public:
  LoadAssetHandle() = default;
  explicit LoadAssetHandle(std::shared_ptr<bool> cancelled) : m_Cancelled(std::move(cancelled)) {}
  void Dispose() {
    if (m_Cancelled) *m_Cancelled = true;
  }

 private:
  std::shared_ptr<bool> m_Cancelled;
};

class Loader {
 public:
  // Creates the persistent "Loader" object once (LoadAsset creates it when it is missing).
  static void Construct();
  static bool IsInit();

  static LoadAssetHandle LoadAsset(const std::string& assetPath, System::Action<Engine::TextAsset*> onLoaded,
                                   System::Action<> onFailure = nullptr);

  static std::filesystem::path ContentRoot();
  // An empty path puts the default back.
  static void SetContentRoot(std::filesystem::path root);
};

}  // namespace Tarsk
