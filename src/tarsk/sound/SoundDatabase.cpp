/*
 * Keeps one table entry for each cue sheet, with the sound types and handles that use it, and
 * loads or unloads the sheet as that use begins and ends. The first Register asks the locater for
 * the files and hands them to the audio engine; later ones just add a user. Unregister takes a
 * type away and unloads the sheet when neither types nor live handles are left.
 */
#include "tarsk/sound/SoundDatabase.h"

#include <algorithm>
#include <array>

#include "engine/Application.h"
#include "engine/audio/AudioEngine.h"
#include "parvelin/base/ParvelinUtils.h"
#include "parvelin/base/SafePath.h"

namespace Tarsk::Sound {
AudioAssetLocation::AudioAssetLocation(std::string acb, std::string awb)
    : AcbFilePath(Parvelin::ParvelinUtils::ToConvertDelimiter(std::move(acb))),
      AwbFilePath(Parvelin::ParvelinUtils::ToConvertDelimiter(std::move(awb))) {
  // Judged by the cue path alone: it must hold something other than white space. The wave path may
  // be empty.
  IsValid = AcbFilePath.find_first_not_of(" \t\r\n") != std::string::npos;
}

Parvelin::DisposablePtr ISoundLocater::PrepareSoundForPlaying(const std::string&, System::Action<> onCompleted) {
  // The completion runs before the caller has received the returned operation, so it must not rely
  // on having it.
  onCompleted.Call();
  return Parvelin::Empty::Default();
}

std::filesystem::path SoundLocater::Root() const {
  return m_Root.empty() ? Engine::Application::resourcesPath() / "Sound" : m_Root;
}

bool SoundLocater::IsPlainName(const std::string& name) { return Parvelin::SafePath::IsSafeName(name); }

AudioAssetLocation SoundLocater::ToLocation(SOUND_TYPE, const std::string& cueSheetName) {
  // A name that could leave the folder gives an empty location, whose IsValid is false.
  if (!IsPlainName(cueSheetName)) return {};
  const auto root = Root();
  const auto waves = root / (cueSheetName + ".waves");
  std::error_code ec;
  // For "title" this gives title.cue, and title.waves if that exists. The cue file is not checked
  // here; HasPlayableSoundFile does that.
  return {(root / (cueSheetName + ".cue")).string(), std::filesystem::exists(waves, ec) ? waves.string() : ""};
}

bool SoundLocater::HasPlayableSoundFile(const std::string& cueSheetName) {
  std::error_code ec;
  return IsPlainName(cueSheetName) && std::filesystem::is_regular_file(Root() / (cueSheetName + ".cue"), ec);
}

SoundDatabase::~SoundDatabase() { Dispose(); }

bool SoundDatabase::Contains(const std::string& cueSheetName, const std::string& cueName, SOUND_TYPE type) const {
  auto it = m_Table.find(cueSheetName);
  // The sheet pointer is null if there was no audio engine when the sheet was registered, so it is
  // tested before the cue is looked up.
  return it != m_Table.end() && it->second.refs.count(type) && it->second.sheet && it->second.sheet->Find(cueName);
}

bool SoundDatabase::Contains(const std::string& cueSheetName, SOUND_TYPE type) const {
  auto it = m_Table.find(cueSheetName);
  return it != m_Table.end() && it->second.refs.count(type);
}

// Unlike the checks by type, this also counts a sheet that is held by handles alone.
bool SoundDatabase::ContainsAny(const std::string& cueSheetName) const {
  auto it = m_Table.find(cueSheetName);
  return it != m_Table.end() && it->second.IsUsing();
}

bool SoundDatabase::Register(const std::string& cueSheetName, SOUND_TYPE type, CueSheetHandlePtr handle) {
  if (!m_Locater) return false;
  auto& c = m_Table[cueSheetName];
  // Already in use: the files are neither checked nor loaded a second time.
  if (c.IsUsing()) {
    c.refs.insert(type);
    if (handle) c.handles.push_back(std::move(handle));
    return true;
  }
  if (!m_Locater->HasPlayableSoundFile(cueSheetName)) return false;
  const auto location = m_Locater->ToLocation(type, cueSheetName);
  c.refs.insert(type);
  if (handle) c.handles.push_back(std::move(handle));
  // Without an engine the registration still counts, but no cue of the sheet will be found.
  if (auto* engine = Engine::Audio::AudioEngine::Instance(); engine && location.IsValid)
    c.sheet = engine->AddCueSheet(cueSheetName, location.AcbFilePath, location.AwbFilePath);
  return true;
}

void SoundDatabase::Unregister(const std::string& cueSheetName, SOUND_TYPE type) {
  auto it = m_Table.find(cueSheetName);
  if (it == m_Table.end() || !it->second.IsUsing()) return;
  auto& c = it->second;
  // Disposing of a handle only marks it; this is where it stops counting. With BGM and one live
  // handle, unregistering BGM keeps the sheet. Once the handle is disposed of, another Unregister
  // call lets it go.
  std::erase_if(c.handles, [](const CueSheetHandlePtr& h) { return h->IsDisposed(); });
  c.refs.erase(type);
  if (c.IsUsing()) return;
  if (auto* engine = Engine::Audio::AudioEngine::Instance(); engine && c.sheet) engine->RemoveCueSheet(cueSheetName);
  // Ends the life of c, so the engine has to be told before this line.
  m_Table.erase(it);
  // Released: a merged split-file cache of the sheet is not needed any more.
  if (m_Locater) m_Locater->DeleteSplitCache(cueSheetName);
}

void SoundDatabase::Unregister(const std::vector<std::string>& ignoreList, SOUND_TYPE type) {
  // SheetNames returns copies, which is needed because Unregister erases entries and still uses
  // the name afterwards. Sheets without this type are passed on too, which drops their disposed
  // handles.
  for (const auto& name : SheetNames())
    if (std::find(ignoreList.begin(), ignoreList.end(), name) == ignoreList.end()) Unregister(name, type);
}

void SoundDatabase::UnregisterAll(SOUND_TYPE type) {
  for (const auto& name : SheetNames())
    if (Contains(name, type)) Unregister(name, type);
}

void SoundDatabase::Dispose() {
  if (auto* engine = Engine::Audio::AudioEngine::Instance())
    for (const auto& [name, c] : m_Table)
      if (c.sheet) engine->RemoveCueSheet(name);
  // Split caches are left alone here. With the locater gone as well, any later Register returns
  // false.
  m_Table.clear();
  m_Locater.reset();
}

std::vector<std::string> SoundDatabase::SheetNames() const {
  std::vector<std::string> names;
  for (const auto& [name, c] : m_Table) names.push_back(name);
  return names;
}

// A sheet used by types 0 and 2 and one handle shows "Use:0,2" and "Keep:1".
std::string SoundDatabase::ToString() const {
  std::string s;
  for (const auto& [name, c] : m_Table) {
    s.append("----- ").append(name).append(" -----\n--- ").append(name).append(" --- \nUse:");
    bool first = true;
    for (auto t : c.refs) {
      if (!first) s.push_back(',');
      s.append(std::to_string(static_cast<int>(t)));
      first = false;
    }
    s.append("\nKeep:").append(std::to_string(c.handles.size())).push_back('\n');
  }
  return s;
}

bool MiddlewareError::IsHarmlessError(const std::string& logText) {
  static constexpr std::array<const char*, 3> kCodes = {"E2015062223", "E2012101221", "E2015061921"};
  // A code counts wherever it stands in the text, so the log line may have anything around it.
  return std::any_of(kCodes.begin(), kCodes.end(), [&](const char* c) { return logText.find(c) != std::string::npos; });
}

}  // namespace Tarsk::Sound
