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
#include "parvelin/media/MovieFileData.h"
#include "tarsk/sound/MovieManager.h"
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
  float DownloadSizeToMB() { return static_cast<float>(static_cast<double>(DownloadSize()) / 1024.0 / 1024.0); }
};

// The movies of a story part by their ids: everything is worked out once, when the content is
// made. The released movies among the ids (0 and ids without a movie row dropped), those of
// them whose file still has to come into the movie cache, and for each of these its key and
// size (a split movie counts its primary part only: the rest follows when it plays).
class ContentsMovie final : public ContentsBase {
 public:
  struct DownloadParam {
    Tarsk::MovieMstPtr MovieMstData;
    std::string Key;
    Parvelin::Downloads::Media::IMovieFileData* MovieFileData = nullptr;
    std::int64_t MovieSize = 0;
  };

  explicit ContentsMovie(std::vector<std::uint32_t> movieIds);
  std::int64_t DownloadSize() override;
  bool IsDownloadRequired() override { return !m_DownloadParams.empty(); }
  std::vector<ContentInfo> CreateDownloadList() override;
  const std::vector<Tarsk::MovieMstPtr>& DownloadMovieMstDatas() const { return m_DownloadMovieMstData; }
  const std::vector<Tarsk::MovieMstPtr>& MovieMstDatas() const { return m_MovieMstData; }
  const std::vector<DownloadParam>& DownloadParams() const { return m_DownloadParams; }
  // The storage key of a movie: its folder joined with its file name, with forward slashes.
  static std::string MovieKey(const Tarsk::IMovieMstData& movie);

 private:
  std::vector<std::uint32_t> m_MovieIds;
  std::vector<Tarsk::MovieMstPtr> m_MovieMstData;
  std::vector<Tarsk::MovieMstPtr> m_DownloadMovieMstData;
  std::vector<DownloadParam> m_DownloadParams;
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
