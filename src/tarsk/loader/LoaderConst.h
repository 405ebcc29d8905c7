#pragma once
// The game's loader constants: the platform folder names and the data-folder layout the
// content tools work with.

#include <optional>
#include <string>

#include "parvelin/downloads/GroupConfig.h"

namespace Tarsk {

struct LoaderConst {
  // "Editor" for the desktop platforms and any platform outside the table.
  static std::string GetPlatformName(const std::string& platform);
  // The table's folder name; none for a platform outside it.
  static std::optional<std::string> FindPlatformName(const std::string& platform);
  // The table as the library's platform names (every run-time platform the client knows).
  static Parvelin::PlatformName PlatformNames();

  static constexpr const char* ProjectAssetsPrefix = "Assets/Tarsk/AssetsForAssetBundle/";
  static constexpr const char* LocalInstallFolder = "LocalInstall/";
  static constexpr const char* TutorialBundleFolder = "BuiltinBundle/";
  static constexpr const char* DataSourceFolder = "../../../../../resources/downloads/";

  struct AssetBundle {
    static constexpr const char* DirPrefix = "AssetBundle/";
    static constexpr const char* ManifestFileName = "buildMap.json";
    static constexpr const char* CopyFileRegex = "(.*?).(ab|json)$";
  };
  struct Sounds {
    static constexpr const char* DirPrefix = "Sounds/";
    static constexpr const char* VersionFileNameFormat = "soundVersion_{0}.json";
    static constexpr const char* CopyFileRegex = "(.*?).(acb|awb|json)$";
  };
  struct Movies {
    static constexpr const char* DirPrefix = "Movies/";
    static constexpr const char* VersionFileName = "movieVersion.json";
    static constexpr const char* CopyFileRegex = "(.*?).(usm|json)$";
  };
  struct Resources {
    static constexpr const char* DatabaseFile = "resourcesList.json";
  };
  struct StreamingAssets {
    static constexpr const char* DatabaseFile = "streamingAssetsList.json";
  };
};

}  // namespace Tarsk
