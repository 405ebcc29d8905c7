/*
 * Builds the table of downloadable bundles and their assets from a version manifest and answers
 * lookups by identifier or path. Create optionally reads a list of packaged files, has the
 * manifest parsed on a worker thread, and then lets Fill make the records, choose a packaged or
 * remote location for each and link dependencies. The bundle table owns the records; the ordered
 * list and the asset entries only point at them, so they must be dropped together, which Dispose
 * does. Keys are folded to lower case on both insert and lookup.
 */
#include "tarsk/loader/TarskLoadDatabase.h"

#include <algorithm>
#include <filesystem>

#include "system/Json.h"

#include "engine/Log.h"
#include "engine/net/WebRequest.h"
#include "parvelin/base/Background.h"
#include "system/Exceptions.h"

namespace Tarsk::Downloads {

using namespace Parvelin::Downloads;

namespace {

// Lowers ASCII letters only and leaves other bytes alone, so the result does not depend on the
// locale and UTF-8 sequences stay intact. "UI/Main" and "ui/main" become the same key.
std::string Fold(const std::string& text) {
  std::string folded = text;
  std::transform(folded.begin(), folded.end(), folded.begin(),
                 [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c); });
  return folded;
}

// Searching backwards from position 0 can match only at the start, so the rest of a long text is
// not scanned.
bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// Whether the package holds the file at `location`: a local file that exists.
bool ProbeLocal(const IAccessLocation& location) {
  if (!location.IsLocalFile()) return false;
  auto file = location.ToFileSystemAccessPoint();
  std::error_code ec;
  // The error_code overload reports a failed file query as false instead of throwing.
  return file && std::filesystem::is_regular_file(file->FullPath(), ec);
}

}  // namespace

// The server is looked up with the member m_platform, since the parameter has been moved from by
// then. This relies on m_platform being declared before m_sever, as members are initialised in
// declaration order.
TarskLoadDatabase::TarskLoadDatabase(Parvelin::Platform platform, const Parvelin::GroupConfig& config,
                                     std::string extension, ManifestForm form, int priority,
                                     Parvelin::Downloads::IAssetManager* manager)
    : m_platform(std::move(platform)),
      m_config(config),
      m_extension(std::move(extension)),
      m_form(form),
      m_Priority(priority),
      m_manager(manager),
      m_sever(config.GetServer(m_platform)) {}

TarskLoadDatabase::~TarskLoadDatabase() { Dispose(); }

// Rebuilds the entry as the list spells it. With hash "ab12", name "ui" and a location ending in
// "ui.bundle", it looks for "ab12/ui.bundle". The comparison is exact, with no case folding.
bool TarskLoadDatabase::ListHolds(const std::vector<std::string>& list, const std::string& hash, const std::string& name,
                                  const std::string& locationPath) {
  const auto dot = locationPath.rfind('.');
  const std::string extension = dot == std::string::npos ? locationPath : locationPath.substr(dot + 1);
  const std::string entry = hash + "/" + name + "." + extension;
  return std::find(list.begin(), list.end(), entry) != list.end();
}

Engine::Coroutine TarskLoadDatabase::ReadFileList() {
  // Cleared first, so that a failed read leaves no list and Fill probes the file system. An empty
  // list is different: it says that no bundle is in the package.
  m_FileList.reset();
  const std::string address = m_sever->Path() + m_platform + "/" + STREAMNING_FILE_LIST;
  auto request = Engine::WebRequest::Get(address);
  request->SendWebRequest();
  while (!request->isDone()) co_yield nullptr;
  try {
    if (!request->isNetworkError() && !request->isHttpError()) {
      if (request->downloadedBytes() > kMaxFileListBytes) throw System::InvalidDataException("file list too large");
      // The response is a bare array, which is wrapped to give it a name: ["ab12/ui.bundle"] is
      // parsed as {"list": ["ab12/ui.bundle"]}.
      const auto json = nlohmann::json::parse("{\"list\": " + request->text() + "}");
      std::vector<std::string> list;
      for (const auto& entry : json.at("list")) list.push_back(entry.get<std::string>());
      // Assigned only after every entry has converted, so an entry that is not a string cannot
      // leave a partial list behind.
      m_FileList = std::move(list);
    }
  } catch (const std::exception& e) {
    Engine::Log::Warning(e.what());
    Engine::Log::Warning(address);
  }
  request->Dispose();
}

// Runs over several frames and reports through m_CreateResult, not by throwing: an invalid
// manifest, a failed parse and a failed Fill all end as a client error. An invalid manifest is
// turned down before any record is touched.
Engine::Coroutine TarskLoadDatabase::Create(VersionManifestPtr manifest) {
  if (!manifest || !manifest->IsValid()) {
    m_CreateResult = ParvelinResult::ClientError("Manifest Not Valid");
    co_return;
  }
  const std::string server = m_sever->Path();
  // The list must be complete before Fill, which picks each bundle's location from it.
  if (StartsWith(server, "jar") || StartsWith(server, "file")) co_yield ReadFileList();

  // The parse (decryption, inflation, reading) runs on a worker thread; the hand-back
  // writes into shared state, so an abandoned creation leaves nothing dangling.
  struct Parse {
    std::optional<TarskBundleSingleManifest> manifest;
    std::exception_ptr failure;
    bool done = false;
  };
  auto parse = std::make_shared<Parse>();
  // The worker gets copies of the manifest pointer and the form and does not use this object, so
  // the parse can outlast the database.
  Parvelin::Background::Run<TarskBundleSingleManifest>(
      [manifest, form = m_form] { return ParseManifest<TarskBundleManifest>(form, manifest->RawData()); },
      [parse](std::optional<TarskBundleSingleManifest> result, std::exception_ptr error) {
        parse->manifest = std::move(result);
        parse->failure = error;
        parse->done = true;
      });
  while (!parse->done) co_yield nullptr;
  try {
    // Brings the worker's exception into this try block, so parse and Fill errors share one
    // clean-up.
    if (parse->failure) std::rethrow_exception(parse->failure);
    Fill(*parse->manifest);
    m_CreateResult = ParvelinResult::Success();
  } catch (const std::exception& e) {
    // Nothing half-linked stays behind.
    Dispose();
    // Set after Dispose, which resets the result to Invalid and would otherwise wipe the message.
    m_CreateResult = ParvelinResult::ClientError(std::string("Manifest Create Error: ") + e.what());
  }
}

// Adds to the tables as they stand, so they should be empty: a bundle already held counts as a
// duplicate. It throws midway on bad data and leaves the clean-up to Create.
void TarskLoadDatabase::Fill(const TarskBundleSingleManifest& manifest) {
  const auto& records = manifest.manifestCollection();
  for (const auto& record : records) {
    const std::string key = Fold(record.m_identifier);
    // Tested on the folded key, so "Icons" and "icons" in one manifest clash too.
    if (m_bundleTable.contains(key)) throw System::InvalidDataException("Duplicate bundle identifier: " + record.m_identifier);
    auto location = m_config.GetUrl(m_platform, record.m_name, record.m_hash, m_extension);
    const bool inPackage = m_FileList ? ListHolds(*m_FileList, record.m_hash, record.m_name, location->FullPath())
                                      : ProbeLocal(*location);
    // The packaged location was only a candidate; a bundle not found there is read from the remote
    // address.
    if (!inPackage) location = m_config.GetRemoteUrl(m_platform, record.m_name, record.m_hash, m_extension);
    CachableBundle bundle{record.m_identifier, record.m_name, record.m_hash, record.m_crc, record.m_length};
    // The manifest lists direct dependencies: deep references follow every path.
    auto savePath = m_config.GetSaveLocation(m_platform, record.m_name, record.m_hash, m_extension);
    auto data = std::make_unique<RuntimeBundleData>(std::move(bundle), std::move(location), record.m_labels,
                                                    Parvelin::Downloads::DeepReach::EveryPath, m_manager, std::move(savePath));
    m_List.push_back(data.get());
    // Taken before the move below empties data. The record itself stays at its address, so the
    // pointers in the list and the asset entries remain good.
    auto* raw = data.get();
    m_bundleTable.emplace(key, std::move(data));
    for (const auto& path : record.m_assets) {
      const std::string assetKey = Fold(path);
      if (m_assetsTable.contains(assetKey)) throw System::InvalidDataException("Duplicate asset path: " + path);
      m_assetsTable.emplace(assetKey, AssetData(path, raw, std::string()));
      m_AssetOrder.push_back(assetKey);
    }
  }
  // A second pass, because a bundle may depend on one that stands later in the manifest; all
  // records exist by now.
  for (const auto& record : records) {
    std::vector<RuntimeBundleData*> dependencies;
    for (const auto& id : record.m_dependencies) {
      auto* dependency = GetBundleData(id);
      if (dependency == nullptr)
        throw System::InvalidDataException("Unknown dependency " + id + " of bundle " + record.m_identifier);
      dependencies.push_back(dependency);
    }
    GetBundleData(record.m_identifier)->SetDependencies(std::move(dependencies));
  }
}

bool TarskLoadDatabase::Contains(const std::string& assetPath) const { return m_assetsTable.contains(Fold(assetPath)); }

// The pointer leads into the table and is valid until Dispose; an unknown path gives null.
AssetData* TarskLoadDatabase::GetAssetData(const std::string& assetPath) {
  auto it = m_assetsTable.find(Fold(assetPath));
  return it == m_assetsTable.end() ? nullptr : &it->second;
}

RuntimeBundleData* TarskLoadDatabase::GetBundleData(const std::string& identifier) {
  auto it = m_bundleTable.find(Fold(identifier));
  return it == m_bundleTable.end() ? nullptr : it->second.get();
}

std::vector<std::string> TarskLoadDatabase::AssetPaths() const {
  std::vector<std::string> paths;
  paths.reserve(m_AssetOrder.size());
  // The order list holds folded keys, while the entry's Path gives the manifest's own spelling.
  for (const auto& key : m_AssetOrder) paths.push_back(m_assetsTable.at(key).Path);
  return paths;
}

// Drops references and unloads, but keeps records and tables, so lookups still answer afterwards
// although the create result is Invalid.
void TarskLoadDatabase::Clear() {
  for (auto* record : m_List) {
    record->ClearRef();
    record->Unload();
  }
  m_CreateResult = ParvelinResult::Invalid();
}

void TarskLoadDatabase::Dispose() {
  // Records are disposed while the bundle table still owns them; clearing that table destroys
  // them. A second call finds an empty list and does no harm, which lets the destructor call this
  // again.
  for (auto* record : m_List) record->Dispose();
  m_assetsTable.clear();
  m_AssetOrder.clear();
  m_List.clear();
  m_bundleTable.clear();
  m_CreateResult = ParvelinResult::Invalid();
}

}  // namespace Tarsk::Downloads
