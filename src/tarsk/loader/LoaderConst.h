#pragma once
// The game's loader constants: the platform folder names and the data-folder layout the
// content tools work with. The client itself uses only the platform table; the folders name
// where a build keeps its content: the package's folder (the content root, which plays the
// streaming-assets folder), its local-install and built-in-bundle folders, and the data-source
// folder the build's tools read beside the data folder; each kind's folder is its DirPrefix
// joined to a root. The roots are read when asked.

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
  // The content root followed by "/"; its LocalInstall/ and BuiltinBundle/ folders; the data
  // folder joined with DataSourceFolder. Each ends with "/".
  static std::string IncludeFolderRoot();
  static std::string LocalInstallFolderRoot();
  static std::string TutorialBundleFolderRoot();
  static std::string DataSourceFolderRoot();

  struct AssetBundle {
    static constexpr const char* DirPrefix = "AssetBundle/";
    static constexpr const char* ManifestFileName = "buildMap.json";
    static constexpr const char* CopyFileRegex = "(.*?).(ab|json)$";
    static std::string LocalInstallDirPath() { return LocalInstallFolderRoot() + DirPrefix; }
    static std::string TutorialBundleDirPath() { return TutorialBundleFolderRoot() + DirPrefix; }
    static std::string DataSourceDirPath() { return DataSourceFolderRoot() + DirPrefix; }
  };
  struct Sounds {
    static constexpr const char* DirPrefix = "Sounds/";
    static constexpr const char* VersionFileNameFormat = "soundVersion_{0}.json";
    static constexpr const char* CopyFileRegex = "(.*?).(acb|awb|json)$";
    static constexpr const char* BuiltInListFile = "Tools/BatchBuild/res/res_build/settings/res/tutorial/tutorialSound.txt";
    static constexpr const char* BuildRuleFile = "Tools/BatchBuild/res/res_build/settings/res/soundRule.txt";
    static std::string LocalInstallPath() { return LocalInstallFolderRoot() + DirPrefix; }
    static std::string TutorialBundleDirPath() { return TutorialBundleFolderRoot() + DirPrefix; }
    static std::string DataSourceDirPath() { return DataSourceFolderRoot() + DirPrefix; }
  };
  struct Movies {
    static constexpr const char* DirPrefix = "Movies/";
    static constexpr const char* VersionFileName = "movieVersion.json";
    static constexpr const char* CopyFileRegex = "(.*?).(usm|json)$";
    static constexpr const char* BuiltinListFile = "Tools/BatchBuild/res/res_build/settings/res/tutorial/tutorialMovie.txt";
    static constexpr const char* BuildRuleFile = "Tools/BatchBuild/res/res_build/settings/res/movieRule.txt";
    static constexpr const char* ForceIncludeSettings = "Tools/BatchBuild/res/res_build/settings/res/localMovieList.txt";
    static std::string LocalInstallDirPathFormat() { return LocalInstallFolderRoot() + DirPrefix; }
    static std::string TutorialBundleDirFormat() { return TutorialBundleFolderRoot() + DirPrefix; }
    static std::string DataSourceDirPathFormat() { return DataSourceFolderRoot() + DirPrefix; }
    static std::string IncludeDirPath() { return IncludeFolderRoot() + DirPrefix; }
  };
  struct Resources {
    static constexpr const char* DatabaseFile = "resourcesList.json";
  };
  struct StreamingAssets {
    static constexpr const char* DatabaseFile = "streamingAssetsList.json";
  };
};

}  // namespace Tarsk
