#pragma once
// Which cue sheets are loaded into the audio port, which sound groups and handles use each,
// where a sheet's bank files are, and the filter of harmless port log codes.

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "parvelin/base/ParvelinUtils.h"
#include "system/Delegate.h"
#include "tarsk/enums/SOUND_TYPE.h"

namespace Engine::Audio {
class CueSheet;
}

namespace Tarsk::Sound {

struct AudioAssetLocation {
  std::string AcbFilePath;
  std::string AwbFilePath;
  bool IsValid = false;
  AudioAssetLocation() = default;
  AudioAssetLocation(std::string acb, std::string awb);
  std::string ToString() const { return AcbFilePath + " , " + AwbFilePath; }
};

class ISoundLocater {
 public:
  virtual ~ISoundLocater() = default;
  virtual AudioAssetLocation ToLocation(SOUND_TYPE type, const std::string& cueSheetName) = 0;
  // Whether the sheet's files are present and playable.
  virtual bool HasPlayableSoundFile(const std::string& cueSheetName) = 0;
  // Brings the sheet's bank files into local storage (download, merge) and calls `onCompleted`
  // once when that has ended, whether or not the files became playable; not after the returned
  // operation was disposed of, which cancels it. Banks that are only ever local complete at once.
  virtual Parvelin::DisposablePtr PrepareSoundForPlaying(const std::string& cueSheetName, System::Action<> onCompleted);
  // The stored data of a sheet, and the merged cache of a sheet served in split parts (with
  // the names of the sheets that have one); a plain folder has neither.
  virtual void DeleteBundleData(const std::string& cueSheetName) {}
  virtual void DeleteSplitCache(const std::string& cueSheetName) {}
  virtual std::vector<std::string> GetSplitFileCacheList() { return {}; }
  // Once a frame (by the sound manager): advances running downloads.
  virtual void Update() {}
};

// Banks "<sheet>.cue" and "<sheet>.waves" in one folder (tools and tests; the client's banks
// come through the asset facade): by default "Sound" under the resources folder. Only plain
// sheet names are located (no separators, no "..").
class SoundLocater final : public ISoundLocater {
 public:
  SoundLocater() = default;
  explicit SoundLocater(std::filesystem::path root) : m_Root(std::move(root)) {}
  std::filesystem::path Root() const;
  static bool IsPlainName(const std::string& name);
  AudioAssetLocation ToLocation(SOUND_TYPE type, const std::string& cueSheetName) override;
  bool HasPlayableSoundFile(const std::string& cueSheetName) override;

 private:
  std::filesystem::path m_Root;
};

class CueSheetHandle {
 public:
  static std::shared_ptr<CueSheetHandle> Create() { return std::make_shared<CueSheetHandle>(); }
  void Dispose() { m_IsDisposed = true; }
  bool IsDisposed() const { return m_IsDisposed; }

 private:
  bool m_IsDisposed = false;
};
using CueSheetHandlePtr = std::shared_ptr<CueSheetHandle>;

class ISoundDatabase {
 public:
  virtual ~ISoundDatabase() = default;
  virtual bool Contains(const std::string& cueSheetName, const std::string& cueName, SOUND_TYPE type) const = 0;
  virtual bool Contains(const std::string& cueSheetName, SOUND_TYPE type) const = 0;
  virtual bool ContainsAny(const std::string& cueSheetName) const = 0;
  virtual bool Register(const std::string& cueSheetName, SOUND_TYPE type, CueSheetHandlePtr handle) = 0;
  virtual void Unregister(const std::string& cueSheetName, SOUND_TYPE type) = 0;
  virtual void Unregister(const std::vector<std::string>& ignoreList, SOUND_TYPE type) = 0;
  virtual void UnregisterAll(SOUND_TYPE type) = 0;
  virtual void Dispose() = 0;
};

class SoundDatabase final : public ISoundDatabase {
 public:
  explicit SoundDatabase(std::shared_ptr<ISoundLocater> locater) : m_Locater(std::move(locater)) {}
  ~SoundDatabase() override;

  bool Contains(const std::string& cueSheetName, const std::string& cueName, SOUND_TYPE type) const override;
  bool Contains(const std::string& cueSheetName, SOUND_TYPE type) const override;
  bool ContainsAny(const std::string& cueSheetName) const override;
  bool Register(const std::string& cueSheetName, SOUND_TYPE type, CueSheetHandlePtr handle) override;
  void Unregister(const std::string& cueSheetName, SOUND_TYPE type) override;
  void Unregister(const std::vector<std::string>& ignoreList, SOUND_TYPE type) override;
  void UnregisterAll(SOUND_TYPE type) override;
  // Unloads every sheet it loaded from the audio port and forgets the table.
  void Dispose() override;
  std::vector<std::string> SheetNames() const;
  std::string ToString() const;

 private:
  struct CueSheetContainer {
    std::set<SOUND_TYPE> refs;
    std::vector<CueSheetHandlePtr> handles;
    std::shared_ptr<Engine::Audio::CueSheet> sheet;
    bool IsUsing() const { return !refs.empty() || !handles.empty(); }
  };
  std::map<std::string, CueSheetContainer> m_Table;
  std::shared_ptr<ISoundLocater> m_Locater;
};

struct MiddlewareError {
  // Port log codes that are not errors (IsHarmlessCode of the audio port, as text).
  static bool IsHarmlessError(const std::string& logText);
};

}  // namespace Tarsk::Sound
