#pragma once
// DownloadContentsScene: a small overlay that downloads what one optional content needs (for
// example the movies of a story part) while the current screen stays where it is. The player
// cannot touch the screen while it downloads; the caller's continuation runs before the
// overlay goes. At most one overlay exists; one left loaded is reused.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "system/Delegate.h"
#include "tarsk/ui/progress/ResourceDLProgress.h"

namespace Lumeva::DownloadContents {

struct ContentInfo {
  std::shared_ptr<Tarsk::Scenes::ResourceDownload::IResourceDownload> Download;
  std::int64_t Size = 0;
};

// One optional content: its size, whether anything is missing, and its download items.
class ContentsBase {
 public:
  virtual ~ContentsBase() = default;
  virtual std::int64_t DownloadSize() = 0;
  virtual bool IsDownloadRequired() = 0;
  virtual std::vector<ContentInfo> CreateDownloadList() = 0;
};

// Movies by key: one caching task per movie still to download.
class ContentsMovie final : public ContentsBase {
 public:
  explicit ContentsMovie(std::vector<std::string> movieKeys) : m_Keys(std::move(movieKeys)) {}
  std::int64_t DownloadSize() override;
  bool IsDownloadRequired() override;
  std::vector<ContentInfo> CreateDownloadList() override;

 private:
  std::vector<std::string> m_Keys;
};

}  // namespace Lumeva::DownloadContents

namespace Lumeva {

class DownloadContentsScene : public Fenlow::FenlowBehaviour {
 public:
  using Action = System::Action<>;
  using Contents = std::shared_ptr<DownloadContents::ContentsBase>;

  // Downloads everything of the content under an input lock, then runs `onDownloaded` and
  // closes the overlay. When a download failed, `onFailed` runs instead (the lock is released
  // and the overlay closed all the same).
  static void Open(Contents downloadContents, Action onDownloaded, Action onFailed = nullptr);
  static void Close();
  static void LoadScene(Action onComplete);
  static void StartScene(Contents downloadContents, System::Action<bool> onComplete);
  static DownloadContentsScene* Instance() { return sm_Instance.Get(); }

  void Setup(const Contents& downloadContents);
  void Open(Action onComplete);
  Tarsk::ResourceDLProgress* Progress() const { return m_Progress.Get(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static inline Engine::Ref<DownloadContentsScene> sm_Instance;
  Engine::Ref<Tarsk::ResourceDLProgress> m_Progress;

 public:
  LUMEVA_COMPONENT_DECLARE(DownloadContentsScene);
};

}  // namespace Lumeva
