#pragma once
// AlbumDownloader: the album's pictures that are not in the asset bundles. Password-protected
// zip archives (one per series thumbnail, one with the card thumbnails of a series, one per
// card) come from the album content server with an access token, are kept as files in the
// album folder (the local cache; a downloaded body is written to a temporary file and renamed,
// so a partial file never counts as cached), are unpacked into memory caches, and become
// sprites through the ASTC reader. Archives shipped with the client (the offline album) are
// read where they lie when the album folder has none.
//
// Every download operation calls its completion exactly once with its result (true: the
// archive's pictures are in memory), whatever happens: archive on disk, joined to a download in
// flight, refused (403), missing (404), server error, time-out, broken connection, storage
// shortage, damaged archive or wrong password. A damaged archive is deleted so that it is
// fetched again. Pictures that are not in memory load as none, and the screens show their
// default picture in their place.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/templates/ComponentFields.h"
#include "lumeva/album/AlbumConst.h"
#include "lumeva/album/CdnToken.h"
#include "system/Delegate.h"

namespace Engine {
class WebRequest;
}
namespace Tarsk {
struct AlbumSeriesMMst;
struct AlbumUnitMMst;
struct AlbumUnitPairMMst;
struct AlbumMultiUnitMMst;
struct AlbumCardMMst;
}  // namespace Tarsk

namespace Lumeva {

class AlbumDownloader : public Engine::Behaviour {
 public:
  using DlType = Scripts::Album::AlbumConst::AdditionalDlType;
  using Done = System::Action<bool>;
  using SpriteCallback = System::Action<Engine::Sprite*>;

  static constexpr float FudgeDLSizeRate = 30.0f;
  static constexpr int kTimeoutSeconds = 10;
  static constexpr const char* kStorageDialogId = "DownloadNotEnoughFreeSpace";

  static AlbumDownloader* Instance();

  // Free space minus 30 times the size is above 0 (single precision).
  static bool IsEnoughStorage(std::int64_t size);
  // The storage-shortage dialog; onComplete when it closes (at once while one is showing).
  // Closing it leaves the album screen through a wipe.
  static void OpenStorageDialog(System::Action<> onComplete);
  static bool IsOpenErrorDialog();
  // The album folder ("<persistent>/Album/") and its three kind folders.
  static std::filesystem::path AlbumFolder();
  static void CreateDirectory();
  // Deletes the album folder with everything in it, then makes the folders again.
  static void ClearAllFiles();
  // The read-only folder of archives shipped with the client, laid out as the album folder;
  // by default "Album" under the loader's content root.
  static std::filesystem::path ShippedFolder();
  static void SetShippedFolder(std::filesystem::path folder);

  // The album content root of the server configuration (ends with "/").
  static std::string BASE_URL();
  // The content token key: the server configuration's when it gives one, else the setting.
  static std::string ENCRYPTION_KEY();
  // A token with lifetime 1 and access list "*" under ENCRYPTION_KEY, kept as CurrentToken.
  static std::string GenerateMyToken();
  static std::string GenerateMyToken(std::int64_t lifetime, const std::string& acl, const std::string& key);
  static const std::string& CurrentToken();
  static void DestroyTokenObject();
  // The URL as logs show it: the token parameter redacted.
  static std::string Redacted(const std::string& url);

  std::filesystem::path GetLocalRootPath(DlType type) const;
  void DownloadAndUnZipGroupThumbnail(const Tarsk::AlbumSeriesMMst& series, Done onComplete);
  void DownloadAndUnZipCardThumbnail(const Tarsk::AlbumUnitMMst& unit, Done onComplete);
  void DownloadAndUnZipCard(const Tarsk::AlbumUnitMMst& unit, bool isNormal, Done onComplete);
  // The card archive of the pair's unit; without such a unit, false at once.
  void DownloadAndUnZip(const Tarsk::AlbumUnitPairMMst& pair, bool isNormal, Done onComplete);
  // Ensures the archive `archiveName` of the kind is on disk and unpacked into memory.
  void DownloadAndUnZip(DlType type, const std::string& archiveName, Done onComplete);

  // Unpacks the archive file into the kind's cache; false (the file deleted when it lies in
  // the album folder) for a damaged archive or a wrong password.
  bool UnzipMemory(DlType type, const std::filesystem::path& path, const std::string& archiveName);
  static std::string CreateKey(const std::string& archiveName);

  const std::vector<std::uint8_t>* GetTextureBytes(DlType type, const std::string& entryName) const;
  // A sprite from the cached entry "<picture>.astc"; the callback gets none when it is not
  // cached or cannot be read.
  void LoadSprite(DlType type, const std::string& pictureName, SpriteCallback onLoaded);
  void LoadSprite(const Tarsk::AlbumSeriesMMst& series, SpriteCallback onLoaded);
  void LoadCardSprite(const Tarsk::AlbumMultiUnitMMst& party, SpriteCallback onLoaded);
  void LoadCardThumbnailSpriteNotSigned(const Tarsk::AlbumCardMMst& card, SpriteCallback onLoaded);
  void LoadCardThumbnailSpriteSigned(const Tarsk::AlbumCardMMst& card, SpriteCallback onLoaded);
  void LoadCardSpriteNotSigned(const Tarsk::AlbumCardMMst& card, SpriteCallback onLoaded);
  void LoadCardSpriteSigned(const Tarsk::AlbumCardMMst& card, SpriteCallback onLoaded);

  void ClearMemoryCache();
  void ClearTexturesMemory(DlType type);
  void DestroyImage();

  std::size_t DownloadsInFlight() const { return m_DownloadStandbyDict.size(); }
  std::size_t CachedCount(DlType type) const;
  std::size_t ImageCount() const { return m_LoadedTextureList.size(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  using Cache = std::map<std::string, std::vector<std::uint8_t>>;
  Cache* CacheOf(DlType type);
  const Cache* CacheOf(DlType type) const;
  void StartRequest(DlType type, const std::string& url, const std::string& archiveName);
  void OnRequestDone(DlType type, const std::string& url, const std::string& archiveName);
  void Finish(const std::string& url, bool ok);

  std::vector<Engine::Ref<Engine::Texture2D>> m_LoadedTextureList;
  std::vector<Engine::Ref<Engine::Sprite>> m_CreatedSpriteList;
  std::map<std::string, std::vector<Done>> m_DownloadStandbyDict;
  std::map<std::string, std::shared_ptr<Engine::WebRequest>> m_Requests;
  Cache m_CachedGroupThumbnailDict;
  Cache m_CachedCardThumbnailDict;
  Cache m_CachedCardDict;

 public:
  LUMEVA_COMPONENT_DECLARE(AlbumDownloader);
};

}  // namespace Lumeva
