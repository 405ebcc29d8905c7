/*
 * Fetches zipped album pictures, keeps the archives on disk and their unpacked entries in memory,
 * and makes sprites from those entries. A request looks in the album folder, then in the shipped
 * folder, and only then asks the content server with a freshly made token; callers wanting the
 * same address share one transfer and are answered together. Unpacking fills one cache per picture
 * kind, and sprite loading reads only these caches, so the archive must be unpacked first. The
 * component owns the textures and sprites it makes until DestroyImage runs, at the latest in
 * OnDestroy.
 */
#include "lumeva/album/AlbumDownloader.h"

#include <fstream>
#include <optional>
#include <system_error>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/net/WebRequest.h"
#include "lumeva/album/files/AlbumArchive.h"
#include "lumeva/album/AlbumSettings.h"
#include "lumeva/album/AstcHeader.h"
#include "parvelin/base/SafePath.h"
#include "system/Statics.h"
#include "tarsk/data/managers/MngLoginData.h"
#include "tarsk/download/DownloadConfirm.h"
#include "tarsk/loader/Loader.h"
#include "tarsk/mst/cards/AlbumCardMMstTable.h"
#include "tarsk/mst/cards/AlbumMultiUnitMMstTable.h"
#include "tarsk/mst/cards/AlbumSeriesMMstTable.h"
#include "tarsk/mst/cards/AlbumUnitMMstTable.h"
#include "tarsk/mst/cards/AlbumUnitPairMMstTable.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/anim/WipeSystem.h"
#include "tarsk/ui/dialog/SystemDialog.h"
#include "tarsk/ui/nodes/SpriteLoader.h"

namespace Lumeva {

namespace {

namespace fs = std::filesystem;
using Scripts::Album::AlbumConst::GetName;

// State of the static methods, kept apart from the component so that they work without an
// instance. An unset shippedFolder means the default place under the content root.
struct AlbumDownloaderStatics {
  Engine::Ref<AlbumDownloader> instance;
  bool isOpenErrorDialog = false;
  std::unique_ptr<CdnTokenGenerator> generator;
  std::optional<CdnTokenConfig> currentTokenConfig;
  std::string currentToken;
  std::optional<fs::path> shippedFolder;
};
AlbumDownloaderStatics s_albumDl;
// Assigns a whole new struct, so a field added later is reset along with the others.
const System::StaticReset s_albumDownloaderReset([] { s_albumDl = AlbumDownloaderStatics{}; });

bool AlbumIsAbsoluteUrl(const std::string& url) {
  for (const char* scheme : {"http://", "https://"}) {
    const std::string prefix = scheme;
    if (url.rfind(prefix, 0) == 0 && url.size() > prefix.size() && url[prefix.size()] != '/') return true;
  }
  return false;
}

}  // namespace

AlbumDownloader* AlbumDownloader::Instance() { return s_albumDl.instance.Get(); }

bool AlbumDownloader::IsEnoughStorage(std::int64_t size) {
  const float free = static_cast<float>(Tarsk::DownloadConfirm::GetStorageFreeSpace());
  // The comparison is strict: free space exactly equal to the scaled size does not count as
  // enough.
  return free - FudgeDLSizeRate * static_cast<float>(size) > 0.0f;
}

bool AlbumDownloader::IsOpenErrorDialog() { return s_albumDl.isOpenErrorDialog; }

void AlbumDownloader::OpenStorageDialog(System::Action<> onComplete) {
  // While the dialog is open, further failures only call back, so several archives that do not fit
  // lead to one dialog and one return from the scene.
  if (s_albumDl.isOpenErrorDialog) return onComplete.Call();
  if (Tarsk::SystemDialog::Object() == nullptr) {
    Engine::Log::Warning("AlbumDownloader: not enough free storage for an album picture archive");
    return onComplete.Call();
  }
  Tarsk::SystemDialog::Create(kStorageDialogId, {});
  Tarsk::SystemDialog::SetOnClosedOnce([onComplete](Tarsk::DialogResultCode) {
    // The waiters hear of the failure before the wipe and the pop, while the scene is still the
    // current one.
    onComplete.Call();
    auto lock = Tarsk::InputManager::Lock();
    s_albumDl.isOpenErrorDialog = false;
    // The lock is held through the wipe and given back just before the pop, so taps during the
    // transition do not reach the scene being left.
    Lumeva::WipeSystem::PreparePlay(System::Action<>([lock] {
      Tarsk::InputManager::Unlock(lock);
      Tarsk::SceneController::PopScene();
    }));
  });
  Tarsk::SystemDialog::Open();
  s_albumDl.isOpenErrorDialog = true;
}

fs::path AlbumDownloader::AlbumFolder() { return Engine::Application::persistentDataPath() / "Album"; }

// May be called repeatedly: create_directories makes missing parents and does not treat an
// existing folder as an error. OnRequestDone relies on this before each write.
void AlbumDownloader::CreateDirectory() {
  std::error_code error;
  for (const DlType type : {DlType::GroupThumbnail, DlType::CardThumbnail, DlType::Card})
    fs::create_directories(AlbumFolder() / GetName(type), error);
  if (error) Engine::Log::Warning("AlbumDownloader: the album folder cannot be made: " + error.message());
}

// Touches the disk only. Entries already unpacked stay in the memory caches, so LoadSprite goes on
// finding them until ClearMemoryCache.
void AlbumDownloader::ClearAllFiles() {
  std::error_code error;
  if (fs::exists(AlbumFolder(), error)) fs::remove_all(AlbumFolder(), error);
  if (error) Engine::Log::Warning("AlbumDownloader: the album folder cannot be removed: " + error.message());
  CreateDirectory();
}

fs::path AlbumDownloader::ShippedFolder() {
  return s_albumDl.shippedFolder ? *s_albumDl.shippedFolder : Tarsk::Loader::ContentRoot() / "Album";
}
void AlbumDownloader::SetShippedFolder(fs::path folder) { s_albumDl.shippedFolder = std::move(folder); }

std::string AlbumDownloader::BASE_URL() { return Tarsk::MngLoginData::ServerConfig().AlbumCdn(); }

// The key from the server configuration wins, and the one in the settings serves only when that is
// empty. It is read on every call, so a changed configuration counts from the next token on.
std::string AlbumDownloader::ENCRYPTION_KEY() {
  std::string key = Tarsk::MngLoginData::ServerConfig().AlbumCdnEncryptKey();
  return key.empty() ? Scripts::Album::AlbumSettings::ContentTokenKey() : key;
}

std::string AlbumDownloader::GenerateMyToken() {
  // The window is 1, so a token that starts at 1000 expires at 1001. That is too short to keep for
  // later, which is why StartRequest makes a new one per request.
  s_albumDl.currentToken = GenerateMyToken(1, "*", ENCRYPTION_KEY());
  return s_albumDl.currentToken;
}

// Remembers the configuration but not the token; only the overload without arguments sets
// CurrentToken. A key that is empty or not whole hex bytes makes GenerateToken throw, and the
// caller has to catch it.
std::string AlbumDownloader::GenerateMyToken(std::int64_t lifetime, const std::string& acl, const std::string& key) {
  CdnTokenConfig config;
  config.window = lifetime;
  config.acl = acl;
  config.key = key;
  s_albumDl.currentTokenConfig = config;
  // Made on first use, and again after DestroyTokenObject has dropped it.
  if (!s_albumDl.generator) s_albumDl.generator = std::make_unique<CdnTokenGenerator>();
  return s_albumDl.generator->GenerateToken(config);
}

const std::string& AlbumDownloader::CurrentToken() { return s_albumDl.currentToken; }

void AlbumDownloader::DestroyTokenObject() {
  s_albumDl.generator.reset();
  s_albumDl.currentTokenConfig.reset();
  s_albumDl.currentToken.clear();
}

// Keeps access tokens out of the log. Only the value up to the next '&' is replaced, so a
// following "&x=3" survives, and an address without the parameter comes back unchanged.
std::string AlbumDownloader::Redacted(const std::string& url) {
  const auto at = url.find("__gda__=");
  if (at == std::string::npos) return url;
  const auto end = url.find('&', at);
  return url.substr(0, at) + "__gda__=<redacted>" + (end == std::string::npos ? "" : url.substr(end));
}

fs::path AlbumDownloader::GetLocalRootPath(DlType type) const { return AlbumFolder() / GetName(type); }

void AlbumDownloader::DownloadAndUnZipGroupThumbnail(const Tarsk::AlbumSeriesMMst& series, Done onComplete) {
  // The archive is named after the picture: for a path "a" it is "a.astc.zip", and LoadSprite
  // later looks for the entry "a.astc".
  DownloadAndUnZip(DlType::GroupThumbnail, series.ThumbnailPath() + ".astc.zip", std::move(onComplete));
}

void AlbumDownloader::DownloadAndUnZipCardThumbnail(const Tarsk::AlbumUnitMMst& unit, Done onComplete) {
  // One archive serves a whole series: any unit of series 101 asks for "101.zip", so the second
  // one finds the file on disk or joins the running transfer.
  DownloadAndUnZip(DlType::CardThumbnail, std::to_string(unit.AlbumSeriesId()) + ".zip", std::move(onComplete));
}

void AlbumDownloader::DownloadAndUnZipCard(const Tarsk::AlbumUnitMMst& unit, bool isNormal, Done onComplete) {
  // The two forms of a card have their own ids and so their own archives; fetching one does not
  // bring the other.
  DownloadAndUnZip(DlType::Card, std::to_string(isNormal ? unit.NormalCardId() : unit.RankMaxCardId()) + ".zip", std::move(onComplete));
}

void AlbumDownloader::DownloadAndUnZip(const Tarsk::AlbumUnitPairMMst& pair, bool isNormal, Done onComplete) {
  const auto unit = Tarsk::AlbumUnitMMstTable::Get(pair.UnitId());
  if (!unit) return onComplete.Call(false);
  DownloadAndUnZipCard(*unit, isNormal, std::move(onComplete));
}

void AlbumDownloader::DownloadAndUnZip(DlType type, const std::string& archiveName, Done onComplete) {
  // The name becomes part of two disk paths and of the address, so anything but a plain file name
  // is turned away before it is used.
  if (!Tarsk::AssetNames::IsPlainName(archiveName) || GetName(type).empty()) {
    Engine::Log::Warning("AlbumDownloader: refused archive name \"" + archiveName + "\"");
    return onComplete.Call(false);
  }
  // On disk (downloaded before, or shipped with the client): no request.
  std::error_code error;
  const fs::path local = GetLocalRootPath(type) / archiveName;
  // Answers before this method returns. An unreadable file reports false at once instead of
  // falling through to the shipped folder or the server.
  if (fs::is_regular_file(local, error)) return onComplete.Call(UnzipMemory(type, local, archiveName));
  const fs::path shipped = ShippedFolder() / GetName(type) / archiveName;
  if (fs::is_regular_file(shipped, error)) return onComplete.Call(UnzipMemory(type, shipped, archiveName));

  // No slash is put between the base and the kind, so the configured base must end in one. For the
  // kind Card and "101.zip" the tail is "Card/101.zip".
  const std::string url = BASE_URL().empty() ? std::string() : BASE_URL() + GetName(type) + "/" + archiveName;
  if (url.empty() || url.find(".zip") == std::string::npos || !AlbumIsAbsoluteUrl(url)) return onComplete.Call(false);
  // A transfer for this address is already under way; the caller is added to its list and called
  // when that one ends.
  auto waiting = m_DownloadStandbyDict.find(url);
  if (waiting != m_DownloadStandbyDict.end()) {
    waiting->second.push_back(std::move(onComplete));
    return;
  }
  // The waiter must be listed before the request starts: without a token StartRequest calls Finish
  // at once, and Finish reaches only listed waiters.
  m_DownloadStandbyDict[url].push_back(std::move(onComplete));
  StartRequest(type, url, archiveName);
}

void AlbumDownloader::StartRequest(DlType type, const std::string& url, const std::string& archiveName) {
  std::string token;
  try {
    token = GenerateMyToken();
  } catch (const std::exception& e) {
    Engine::Log::Warning(std::string("AlbumDownloader: no access token: ") + e.what());
    return Finish(url, false);
  }
  // The token goes only into the request's address. Both maps are keyed by the bare address, since
  // the token changes per request and would keep equal downloads from matching.
  auto request = Engine::WebRequest::Get(url + "?__gda__=" + token);
  request->timeout = kTimeoutSeconds;
  m_Requests[url] = request;
  // The completion can arrive after the component is destroyed, so it goes through a reference
  // that can be tested and not through a bare pointer.
  Engine::Ref<AlbumDownloader> self(this);
  request->SendWebRequest().AddCompleted(System::Action<Engine::AsyncOperation*>([self, type, url, archiveName](Engine::AsyncOperation*) {
    if (self) self->OnRequestDone(type, url, archiveName);
  }));
}

void AlbumDownloader::OnRequestDone(DlType type, const std::string& url, const std::string& archiveName) {
  auto found = m_Requests.find(url);
  // No entry means that OnDestroy has taken the requests over and informs the waiters itself.
  if (found == m_Requests.end()) return;
  // This copy keeps the request alive after its map entry is erased, as its result and data are
  // still read below.
  const std::shared_ptr<Engine::WebRequest> request = found->second;
  m_Requests.erase(found);
  // Only a plain 200 will do: a 206 with part of the file counts as failed and never reaches the
  // disk.
  if (request->result() != Engine::WebRequest::Result::Success || request->responseCode() != 200) {
    Engine::Log::Warning("AlbumDownloader: " + Redacted(request->url()) + " failed: " +
                         (request->error().empty() ? std::to_string(request->responseCode()) : request->error()));
    return Finish(url, false);
  }
  const std::vector<std::uint8_t> body = request->data();
  if (body.empty() || body.size() > Scripts::Album::AlbumArchive::kMaxArchiveBytes) {
    Engine::Log::Warning("AlbumDownloader: " + Redacted(request->url()) + " sent " + std::to_string(body.size()) + " bytes");
    return Finish(url, false);
  }
  // Checked against the bytes actually received. Until the dialog closes the waiters stay listed,
  // so a repeated request for this address joins them and starts no second transfer.
  if (!IsEnoughStorage(static_cast<std::int64_t>(body.size()))) {
    Engine::Ref<AlbumDownloader> self(this);
    return OpenStorageDialog(System::Action<>([self, url] {
      if (self) self->Finish(url, false);
    }));
  }
  // Written whole to a temporary file first: only a complete archive takes the cached name.
  CreateDirectory();
  const fs::path local = GetLocalRootPath(type) / archiveName;
  fs::path part = local;
  part += ".part";
  bool written = false;
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(body.data()), static_cast<std::streamsize>(body.size()));
    out.close();
    // Read after close, so that a failure while flushing the last bytes, as on a full disk, counts
    // too.
    written = static_cast<bool>(out);
  }
  std::error_code error;
  // Both names lie in the same folder, so the rename needs no copy and takes the place of an older
  // archive of that name.
  if (written) fs::rename(part, local, error);
  if (!written || error) {
    fs::remove(part, error);
    Engine::Log::Warning("AlbumDownloader: the archive " + archiveName + " cannot be written");
    return Finish(url, false);
  }
  Finish(url, UnzipMemory(type, local, archiveName));
}

// Tells each waiter exactly once: a second call for the same address finds no list and does
// nothing.
void AlbumDownloader::Finish(const std::string& url, bool ok) {
  auto found = m_DownloadStandbyDict.find(url);
  if (found == m_DownloadStandbyDict.end()) return;
  // The list is taken out of the map before anyone is called. A waiter may ask for the same
  // address again, which would otherwise change the list during the loop.
  std::vector<Done> waiters = std::move(found->second);
  m_DownloadStandbyDict.erase(found);
  for (auto& waiter : waiters) waiter.Call(ok);
}

bool AlbumDownloader::UnzipMemory(DlType type, const fs::path& path, const std::string& archiveName) {
  std::error_code error;
  if (!fs::is_regular_file(path, error)) return false;
  std::string fault;
  std::optional<Scripts::Album::AlbumArchive::Entries> entries;
  try {
    // The password depends on the archive's name and not on its folder, so a shipped and a
    // downloaded copy open alike. An empty result and an exception both leave `entries` unset and
    // share the failure path below.
    entries = Scripts::Album::AlbumArchive::Unpack(path, CreateKey(archiveName), &fault);
  } catch (const std::exception& e) {
    fault = e.what();
  }
  if (!entries) {
    Engine::Log::Warning("AlbumDownloader: the archive " + archiveName + " is unreadable (" + fault + ")");
    // A bad archive in the album folder is fetched again next time; shipped ones stay.
    if (Parvelin::SafePath::IsInside(AlbumFolder(), path)) fs::remove(path, error);
    return false;
  }
  Cache* cache = CacheOf(type);
  if (cache == nullptr) return true;
  // Adds to what other archives have brought; an entry of the same name is replaced.
  for (auto& [name, bytes] : *entries) (*cache)[name] = std::move(bytes);
  return true;
}

std::string AlbumDownloader::CreateKey(const std::string& archiveName) { return Scripts::Album::AlbumSettings::CreateKey(archiveName); }

AlbumDownloader::Cache* AlbumDownloader::CacheOf(DlType type) {
  // Casting const away is allowed because this overload runs on a non-const object, and it keeps
  // the choice of cache in one switch.
  return const_cast<Cache*>(static_cast<const AlbumDownloader*>(this)->CacheOf(type));
}

const AlbumDownloader::Cache* AlbumDownloader::CacheOf(DlType type) const {
  switch (type) {
    case DlType::GroupThumbnail: return &m_CachedGroupThumbnailDict;
    case DlType::CardThumbnail: return &m_CachedCardThumbnailDict;
    case DlType::Card: return &m_CachedCardDict;
  }
  return nullptr;
}

// The pointer leads into the cache: it is good only until that cache is cleared, and unpacking the
// archive again changes the bytes behind it. Null means not unpacked.
const std::vector<std::uint8_t>* AlbumDownloader::GetTextureBytes(DlType type, const std::string& entryName) const {
  const Cache* cache = CacheOf(type);
  if (cache == nullptr) return nullptr;
  const auto it = cache->find(entryName);
  return it == cache->end() ? nullptr : &it->second;
}

std::size_t AlbumDownloader::CachedCount(DlType type) const {
  const Cache* cache = CacheOf(type);
  return cache ? cache->size() : 0;
}

void AlbumDownloader::LoadSprite(DlType type, const std::string& pictureName, SpriteCallback onLoaded) {
  try {
    const auto* bytes = GetTextureBytes(type, pictureName + ".astc");
    // Nothing is fetched from here: a picture whose archive has not been unpacked gives null.
    if (bytes == nullptr) return onLoaded.Call(nullptr);
    Engine::Ref<AlbumDownloader> self(this);
    Scripts::Album::AstcHeader::Read(*bytes, Scripts::Album::AstcHeader::TextureCallback([self, onLoaded](Engine::Texture2D* texture) {
      if (texture == nullptr) return onLoaded.Call(nullptr);
      // Without the component no list would own the texture, so it is destroyed here and the
      // caller gets null.
      if (!self) {
        Engine::Object::Destroy(texture);
        return onLoaded.Call(nullptr);
      }
      // Listed so that DestroyImage can free it, since the callback receives only the sprite.
      self->m_LoadedTextureList.emplace_back(texture);
      texture->setWrapMode(Engine::TextureWrapMode::Clamp);
      texture->setFilterMode(Engine::FilterMode::Bilinear);
      // The sprite covers the whole texture with its pivot in the middle: for 512 by 256 the
      // rectangle is (0, 0, 512, 256) and the pivot falls at (256, 128).
      Engine::Sprite* sprite = Engine::Sprite::Create(
          texture, Engine::Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())), {0.5f, 0.5f});
      self->m_CreatedSpriteList.emplace_back(sprite);
      onLoaded.Call(sprite);
    }));
  } catch (const std::exception& e) {
    Engine::Log::Warning(std::string("AlbumDownloader: a picture cannot be read: ") + e.what());
    onLoaded.Call(nullptr);
  }
}

void AlbumDownloader::LoadSprite(const Tarsk::AlbumSeriesMMst& series, SpriteCallback onLoaded) {
  LoadSprite(DlType::GroupThumbnail, series.ThumbnailPath(), std::move(onLoaded));
}
// Reads the thumbnail cache despite its name, so DownloadAndUnZipCardThumbnail has to come first;
// an archive of the kind Card does not supply this picture.
void AlbumDownloader::LoadCardSprite(const Tarsk::AlbumMultiUnitMMst& party, SpriteCallback onLoaded) {
  LoadSprite(DlType::CardThumbnail, party.MultiCardName(), std::move(onLoaded));
}
void AlbumDownloader::LoadCardThumbnailSpriteNotSigned(const Tarsk::AlbumCardMMst& card, SpriteCallback onLoaded) {
  LoadSprite(DlType::CardThumbnail, card.ThumbnailName(), std::move(onLoaded));
}
void AlbumDownloader::LoadCardThumbnailSpriteSigned(const Tarsk::AlbumCardMMst& card, SpriteCallback onLoaded) {
  LoadSprite(DlType::CardThumbnail, card.SignedThumbnailName(), std::move(onLoaded));
}
void AlbumDownloader::LoadCardSpriteNotSigned(const Tarsk::AlbumCardMMst& card, SpriteCallback onLoaded) {
  LoadSprite(DlType::Card, card.AssetName(), std::move(onLoaded));
}
void AlbumDownloader::LoadCardSpriteSigned(const Tarsk::AlbumCardMMst& card, SpriteCallback onLoaded) {
  LoadSprite(DlType::Card, card.SignedAssetName(), std::move(onLoaded));
}

// Drops the unpacked bytes only. Sprites already made stay usable, and the archives on disk can
// fill the caches again without a request.
void AlbumDownloader::ClearMemoryCache() {
  m_CachedCardDict.clear();
  m_CachedCardThumbnailDict.clear();
  m_CachedGroupThumbnailDict.clear();
}

void AlbumDownloader::ClearTexturesMemory(DlType type) {
  if (Cache* cache = CacheOf(type)) cache->clear();
}

// Sprites handed out through LoadSprite end here too, so views must stop showing them first. Each
// reference is tested because its object may already be gone.
void AlbumDownloader::DestroyImage() {
  for (auto& texture : m_LoadedTextureList)
    if (texture) Engine::Object::Destroy(texture.Get());
  m_LoadedTextureList.clear();
  for (auto& sprite : m_CreatedSpriteList)
    if (sprite) Engine::Object::Destroy(sprite.Get());
  m_CreatedSpriteList.clear();
}

void AlbumDownloader::Awake() {
  // The component that woke last becomes the instance.
  s_albumDl.instance = Engine::Ref<AlbumDownloader>(this);
  CreateDirectory();
}

void AlbumDownloader::OnDestroy() {
  // Downloads in flight end now, each waiter told of the failure.
  auto requests = std::move(m_Requests);
  // A moved-from map is not guaranteed to be empty, hence the clear. Should Dispose raise a
  // completion, OnRequestDone then finds no entry and returns.
  m_Requests.clear();
  for (auto& [url, request] : requests) request->Dispose();
  // The addresses are copied first because Finish erases entries, which would break a loop running
  // over the map itself.
  std::vector<std::string> urls;
  for (const auto& [url, waiters] : m_DownloadStandbyDict) urls.push_back(url);
  for (const auto& url : urls) Finish(url, false);
  DestroyImage();
  // Another component may have become the instance since; only the current one clears the
  // reference.
  if (s_albumDl.instance.Get() == this) s_albumDl.instance = nullptr;
}

LUMEVA_COMPONENT_DEFINE(AlbumDownloader, "Lumeva.AlbumDownloader");

}  // namespace Lumeva
