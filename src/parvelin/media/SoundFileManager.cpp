/*
 * Chooses, for each cue sheet, between a built-in and a remote database and builds the downloads,
 * locations and deletions from the bank entry found there. GetUseDatabase makes the choice;
 * preparation, playability checks and file locations go through it, so they agree on which entry
 * describes a bank. PrepareImpl leads to DownloadImpl, which asks FetchFamily for the acb and the
 * awb separately and joins the two load processes. DeleteBundleData is the exception, as it looks
 * in the remote database directly. The database in use may still not know the bank, so its Find
 * result is checked before use.
 */
#include "parvelin/media/SoundFileManager.h"

#include <filesystem>
#include <set>
#include <system_error>

#include "parvelin/base/ParvelinUtils.h"

namespace Parvelin::Downloads::Media {

namespace fs = std::filesystem;

// ---- bank helpers ----

const IMediaFileData* SoundFileDataExtension::GetDataByType(const ISoundFileData& bank, SoundFileType type) {
  switch (type) {
    case SoundFileType::Awb: return &bank.Awb();
    case SoundFileType::AwbPrimaryPart: return &bank.AwbPrimaryPart();
    case SoundFileType::AwbSecondaryPart: return &bank.AwbSecondaryPart();
    case SoundFileType::Acb: return &bank.Acb();
    case SoundFileType::AcbPrimaryPart: return &bank.AcbPrimaryPart();
    case SoundFileType::AcbSecondaryPart: return &bank.AcbSecondaryPart();
    // The callers below dereference the result directly, so a new type needs its own case here
    // before it is passed to them.
    default: return nullptr;
  }
}

// Both sums come from the sizes in the bank's entries, not from the disk, and they ask neither
// EnableSplit nor HasAwb.
std::int64_t SoundFileDataExtension::GetCacheSize(const ISoundFileData& bank) {
  return bank.AcbPrimaryPart().Size() + bank.AwbPrimaryPart().Size();
}

std::int64_t SoundFileDataExtension::GetTotalSize(const ISoundFileData& bank) {
  return bank.Acb().Size() + bank.Awb().Size();
}

namespace {
std::string TextOf(const IMediaFileData& file) { return MediaFileData(file).ToString(); }
}  // namespace

std::string SoundFileDataExtension::ToDetail(const ISoundFileData& bank) {
  std::string text = "[Path]\n" + bank.CueSheet() + "\n[Acb]\n" + TextOf(bank.Acb()) + "\n[Awb]\n" + TextOf(bank.Awb()) +
                     "\n\n[Labels]\n";
  for (const auto& label : bank.Labels()) text += "  -" + label + "\n";
  return text;
}

// ---- manager ----

SoundFileManager::SoundFileManager(Platform platform, const SoundConfig& config, std::unique_ptr<IJobEngine> engine,
                                   std::unique_ptr<ISoundLoadDatabase> database, SaveBuilder builder,
                                   std::unique_ptr<IErrorHandler> handler)
    : MediaFileManagerOf(std::move(platform), config, std::move(engine), std::move(database), std::move(builder),
                         std::move(handler)) {}

// Disposal starts here, while the object is still a SoundFileManager. Virtual calls made later,
// from a base destructor, would no longer reach this class's overrides such as DoDispose.
SoundFileManager::~SoundFileManager() { MediaFileManager::Dispose(); }

Engine::Coroutine SoundFileManager::Setup(Platform platform, const IManifestLoader& loader, const SoundConfig& config) {
  return SetupDatabases(std::move(platform), loader, config, true);
}

void SoundFileManager::DoDispose() {
  // The remote database is forgotten, not emptied first.
  m_remoteDatabase.reset();
}

// The built-in database wins over a remote one only if its entry is local and the remote one
// either lacks the bank or lists the same acb and awb hashes. For example, an equal acb hash with
// a different awb hash selects the remote database. A non-null result does not mean that the bank
// is in it.
ISoundLoadDatabase* SoundFileManager::GetUseDatabase(const std::string& cueSheet) const {
  if (!m_remoteDatabase) return m_builtinDatabase.get();
  const ISoundFileData* remote = m_remoteDatabase->Find(cueSheet);
  const ISoundFileData* builtin = m_builtinDatabase ? m_builtinDatabase->Find(cueSheet) : nullptr;
  if (builtin == nullptr) return m_remoteDatabase.get();
  // A bank that only the built-in database knows, but which is not local, is sent to the remote
  // database. Find gives null there, so such a bank counts as unknown.
  if (remote == nullptr) return builtin->HasLocal() ? m_builtinDatabase.get() : m_remoteDatabase.get();
  // One differing hash is enough, because acb and awb are used as a pair and must come from the
  // same database.
  if (remote->Acb().Hash() != builtin->Acb().Hash() || remote->Awb().Hash() != builtin->Awb().Hash())
    return m_remoteDatabase.get();
  // The contents are the same at this point, so a local copy saves the download.
  return builtin->HasLocal() ? m_builtinDatabase.get() : m_remoteDatabase.get();
}

MediaPreloadOperationPtr SoundFileManager::PrepareForPlaying(const std::string& cueSheet) {
  return QueuePreparation(cueSheet, false);
}

MediaPreloadOperationPtr SoundFileManager::PrepareForCaching(const std::string& cueSheet) {
  return QueuePreparation(cueSheet, true);
}

// An unknown cue sheet is not an error here. Without a remote database it fails the first test,
// and with one it passes but DownloadImpl finds no bank; both ways end in an empty process.
LoadProcessPtr SoundFileManager::PrepareImpl(const std::string& cueSheet, bool cacheOnly) {
  if ((m_builtinDatabase && m_builtinDatabase->Contains(cueSheet)) || m_remoteDatabase) {
    if (auto* database = GetUseDatabase(cueSheet)) return DownloadImpl(*database, cueSheet, cacheOnly);
  }
  return SkipLoadProcess::Empty();
}

// The order of the tests matters. A stored whole file ends the work first, so a split bank is not
// merged again. The split test comes before the built-in test because a split bank needs its parts
// joined even when it is in the built-in database. DownloadImpl passes only Acb and Awb as the
// type.
LoadProcessPtr SoundFileManager::FetchFamily(ISoundLoadDatabase& database, const ISoundFileData& bank,
                                             SoundFileType type, bool cacheOnly) {
  const IMediaFileData& whole = *SoundFileDataExtension::GetDataByType(bank, type);
  if (HasCacheFile(whole)) return SkipLoadProcess::Empty();
  // For caching the primary part is enough; for playing both parts are needed to make the whole
  // file.
  if (bank.EnableSplit()) return cacheOnly ? DownloadSplitCache(database, bank, type) : DownloadSplit(database, bank, type);
  if (&database == m_builtinDatabase.get()) return SkipLoadProcess::Empty();  // read from the package
  return Download(database.GetServerLocation(bank, whole, type), GetSaveLocation(whole), whole);
}

LoadProcessPtr SoundFileManager::DownloadImpl(ISoundLoadDatabase& database, const std::string& cueSheet, bool cacheOnly) {
  const ISoundFileData* bank = database.Find(cueSheet);
  if (bank == nullptr) return SkipLoadProcess::Empty();
  auto acb = FetchFamily(database, *bank, SoundFileType::Acb, cacheOnly);
  // A bank without an awb gives an empty process, so the join below has two operands either way.
  auto awb = bank->HasAwb() ? FetchFamily(database, *bank, SoundFileType::Awb, cacheOnly) : SkipLoadProcess::Empty();
  return std::make_shared<JoinLoadProcess>(std::move(acb), std::move(awb));
}

LoadProcessPtr SoundFileManager::DownloadSplit(ISoundLoadDatabase& database, const ISoundFileData& bank,
                                               SoundFileType type) {
  const auto wholeType = SoundFileTypeUtility::GetVariant(type, static_cast<int>(FileVariant::Whole));
  const auto primaryType = SoundFileTypeUtility::GetVariant(type, static_cast<int>(FileVariant::PrimaryPart));
  const auto secondaryType = SoundFileTypeUtility::GetVariant(type, static_cast<int>(FileVariant::SecondaryPart));
  return DownloadSplitFiles(database, bank, *SoundFileDataExtension::GetDataByType(bank, wholeType),
                            *SoundFileDataExtension::GetDataByType(bank, primaryType),
                            *SoundFileDataExtension::GetDataByType(bank, secondaryType), primaryType, secondaryType);
}

// Leaves the secondary part alone, so afterwards NeedsCacheDownload can be false while
// HasPlayableFile is still false. DownloadSplit closes that gap when the bank is to be played.
LoadProcessPtr SoundFileManager::DownloadSplitCache(ISoundLoadDatabase& database, const ISoundFileData& bank,
                                                    SoundFileType type) {
  const auto primaryType = SoundFileTypeUtility::GetVariant(type, static_cast<int>(FileVariant::PrimaryPart));
  return DownloadPrimaryPart(database, bank, *SoundFileDataExtension::GetDataByType(bank, primaryType), primaryType);
}

ISoundFileData* SoundFileManager::Find(const std::string& cueSheet) const {
  auto* database = GetUseDatabase(cueSheet);
  return database ? database->Find(cueSheet) : nullptr;
}

// A built-in bank that is not split counts as playable without a look at the cache. A split one,
// built-in or remote, needs its merged whole files there, and the awb matters only if the bank has
// one.
bool SoundFileManager::HasPlayableFile(const ISoundLoadDatabase& database, const ISoundFileData& bank) const {
  if (!bank.EnableSplit() && &database == m_builtinDatabase.get()) return true;
  return HasCacheFile(bank.Acb()) && (!bank.HasAwb() || HasCacheFile(bank.Awb()));
}

bool SoundFileManager::HasPlayableFile(const std::string& cueSheet) const {
  const auto* database = GetUseDatabase(cueSheet);
  const auto* bank = database ? database->Find(cueSheet) : nullptr;
  return bank != nullptr && HasPlayableFile(*database, *bank);
}

// False does not mean that the files are stored: an unknown cue sheet and a bank answered by the
// built-in database give false too.
bool SoundFileManager::NeedsCacheDownload(const std::string& cueSheet) const {
  const auto* database = GetUseDatabase(cueSheet);
  const auto* bank = database ? database->Find(cueSheet) : nullptr;
  if (bank == nullptr || database == m_builtinDatabase.get()) return false;
  // Only the primary parts count for a split bank, matching what FetchFamily gets with cacheOnly
  // set.
  if (bank->EnableSplit())
    return !HasCacheFile(bank->AcbPrimaryPart()) || (bank->HasAwb() && !HasCacheFile(bank->AwbPrimaryPart()));
  return !HasPlayableFile(*database, *bank);
}

std::pair<AccessLocationPtr, AccessLocationPtr> SoundFileManager::GetFileLocation(const std::string& cueSheet) const {
  const auto* database = GetUseDatabase(cueSheet);
  const auto* bank = database ? database->Find(cueSheet) : nullptr;
  if (bank == nullptr) return {nullptr, nullptr};
  // Split and remote banks are used from the save location. The path is given without checking
  // that the file is there, which is what HasPlayableFile is for.
  if (bank->EnableSplit() || database == m_remoteDatabase.get())
    return {database->GetSaveLocation(*bank, bank->Acb(), SoundFileType::Acb),
            database->GetSaveLocation(*bank, bank->Awb(), SoundFileType::Awb)};
  auto acb = database->GetServerLocation(*bank, bank->Acb(), SoundFileType::Acb);
  auto awb = database->GetServerLocation(*bank, bank->Awb(), SoundFileType::Awb);
  if (bank->HasLocal()) return {acb, awb};
  // Reached only when there is no remote database, because with one GetUseDatabase returns the
  // built-in database just for banks with HasLocal.
  return {acb->ToFileSystemAccessPoint(), awb->ToFileSystemAccessPoint()};
}

// Asks the remote database directly, so downloaded files can be deleted even while the built-in
// entry is the one in use. A bank known only to the built-in database gives the not-found result.
ResultCode SoundFileManager::DeleteBundleData(const std::string& cueSheet) {
  const auto* bank = m_remoteDatabase ? m_remoteDatabase->Find(cueSheet) : nullptr;
  if (bank == nullptr) return ParvelinResult::NotFoundIdentifier(cueSheet);
  auto result = DeleteFiles({&bank->Acb(), &bank->AcbPrimaryPart(), &bank->AcbSecondaryPart()});
  // An error on the acb files ends the deletion here, with the awb files not yet touched.
  if (result.Level() == ErrorLevel::Error) return result;
  if (!bank->HasAwb()) return ParvelinResult::Success();
  return DeleteFiles({&bank->Awb(), &bank->AwbPrimaryPart(), &bank->AwbSecondaryPart()});
}

ResultCode SoundFileManager::DeleteSplitFileCache(const std::string& cueSheet) {
  const auto* bank = Find(cueSheet);
  if (bank == nullptr) return ParvelinResult::NotFoundIdentifier(cueSheet);
  if (!bank->EnableSplit()) return ParvelinResult::Success();
  // The primary parts are left out on purpose of the list: with them still stored,
  // NeedsCacheDownload stays false and the next playing has only the secondary parts to fetch
  // before the merge.
  return DeleteFiles({&bank->Acb(), &bank->AcbSecondaryPart(), &bank->Awb(), &bank->AwbSecondaryPart()});
}

std::vector<std::string> SoundFileManager::GetSplitFileCacheList() const {
  std::vector<std::string> list;
  std::set<std::string> seen;
  for (const auto& entry : CacheDatabase.GetList()) {
    const auto type = SoundFileTypeUtility::GetFileType(entry.key);
    // Primary parts are what DeleteSplitFileCache keeps, so a bank with nothing else stored must
    // not be listed.
    if (type == SoundFileType::AwbPrimaryPart || type == SoundFileType::AcbPrimaryPart) continue;
    auto cueSheet = SoundFileDataUtility::GetCueSheetName(SoundFileTypeUtility::GetBundleName(entry.key));
    const auto* bank = Find(cueSheet);
    // One bank can have several entries here, such as a whole acb and a whole awb, and the set
    // lets its name through once. The insert copies the name, so moving it into the list
    // afterwards is fine.
    if (bank != nullptr && bank->EnableSplit() && seen.insert(cueSheet).second) list.push_back(std::move(cueSheet));
  }
  return list;
}

std::vector<ISoundFileData*> SoundFileManager::GetList() const { return RemoteList(); }

std::vector<std::string> SoundFileManager::GetLocalFileList(const std::string& dirPath) const {
  std::vector<std::string> extensions;
  for (auto type : {SoundFileType::Acb, SoundFileType::AcbPrimaryPart, SoundFileType::AcbSecondaryPart,
                    SoundFileType::Awb, SoundFileType::AwbPrimaryPart, SoundFileType::AwbSecondaryPart}) {
    auto extension = m_config.GetExtension(type).value_or(std::string());
    // An empty extension has to be dropped, because ends_with is true for an empty string and
    // every file would match.
    if (!extension.empty()) extensions.push_back(std::move(extension));
  }
  std::vector<std::string> list;
  std::error_code ec;
  // Looks at this directory only, not below it. One that can't be opened gives an empty list, and
  // an error while stepping on ends the loop with the paths found so far.
  for (fs::directory_iterator it(dirPath, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const std::string path = it->path().string();
    for (const auto& extension : extensions) {
      if (path.ends_with(extension)) {
        list.push_back(path);
        // Without the break a path would be listed twice when one configured extension is the tail
        // of another.
        break;
      }
    }
  }
  return list;
}

std::string SoundFileManager::ExtensionOf(const std::string& identifier) const {
  return m_config.GetExtension(SoundFileTypeUtility::GetFileType(identifier)).value_or(std::string());
}

std::unique_ptr<ISoundFileManager> RuntimeSoundManagerBuilder::Build(const Platform& platform,
                                                                     const SoundConfig& config) const {
  return BuildRuntimeMediaManager<SoundFileManager>(platform, config, m_saveDataBuilder);
}

}  // namespace Parvelin::Downloads::Media
