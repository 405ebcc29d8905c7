#pragma once
// Published content versions: the version record, the version list (CSV and JSON forms), the
// newest-version selector and the loader that downloads the list.
//
// Of the configuration layer that would let authored assets assemble a version loader, only
// the loader builder's base is kept (ManifestVersionLoaderBuilder, which the game's login
// version loader builds from); the list's path and file name, the CSV and JSON file builders
// and an abstract selector and loader base are left out on purpose: a group built from a
// version list gets it from Tarsk::Downloads::TarskManifestConfig::Group directly (the CSV
// version list at the group's root, this selector with the group's environment and the
// group's fixed develop version). The form of the list is chosen by
// DLManifestVersionLoader::Form instead of a file builder. The builder is given the platform
// alone: the manifest configuration its authored form also passes is read by no builder.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Enumerator.h"
#include "engine/net/WebRequest.h"
#include "parvelin/bundles/Hash128.h"
#include "parvelin/downloads/AccessLocation.h"
#include "parvelin/downloads/GroupConfig.h"
#include "parvelin/downloads/ResultCode.h"

namespace Parvelin {

struct ManifestVersion {
  static constexpr const char* FORMAT = "yyyy/MM/dd HH:mm:ss";
  std::string environment;
  std::string develop_version;
  std::string asset_hash;
  std::string date_time;

  Bundles::Hash128 Hash() const { return Bundles::Hash128::Parse(asset_hash); }
  void SetHash(const Bundles::Hash128& hash) { asset_hash = hash.ToString(); }
  // Seconds since 0001-01-01 of date_time; the earliest value when it is no date.
  std::int64_t BuildDate() const;
  // "yyyy/MM/dd HH:mm:ss"; also accepts "-" between the date parts and "T" before the time.
  static std::optional<std::int64_t> ParseDate(const std::string& text);
  static std::string FormatDate(std::int64_t seconds);
};

struct ManifestVersionTable {
  std::vector<ManifestVersion> m_list;

  static constexpr std::size_t kMaxBytes = std::size_t{4} << 20;
  // The CSV form: a header line (skipped), then environment, develop_version, asset_hash,
  // date_time per line. Throws FormatException for a short line, a bad date or a file over
  // kMaxBytes.
  static ManifestVersionTable ParseCsv(const std::string& text);
  std::string WriteCsv() const;
  // {"m_list": [{"environment", "develop_version", "asset_hash", "date_time"}, ...]}.
  static ManifestVersionTable ParseJson(const std::string& text);
  std::string WriteJson() const;
};

class EnvironmentGetter {
 public:
  virtual ~EnvironmentGetter() = default;
  virtual std::string Get(const Platform& platform) const = 0;
};

class AppVersionEnvGetter final : public EnvironmentGetter {
 public:
  std::string Get(const Platform&) const override;
};

class TextEnvGetter final : public EnvironmentGetter {
 public:
  explicit TextEnvGetter(std::string text) : m_Text(std::move(text)) {}
  std::string Get(const Platform&) const override { return m_Text; }

 private:
  std::string m_Text;
};

// The last record, by build date (stable), whose environment and version match exactly.
class NewestVersionSelector {
 public:
  NewestVersionSelector(std::shared_ptr<EnvironmentGetter> envGetter, std::shared_ptr<EnvironmentGetter> versionGetter)
      : m_EnvGetter(std::move(envGetter)), m_VersionGetter(std::move(versionGetter)) {}
  std::optional<ManifestVersion> Get(const Platform& platform, const ManifestVersionTable& table) const;
  static std::optional<ManifestVersion> DoGet(const ManifestVersionTable& table, const std::string& environment,
                                              const std::string& version);

 private:
  std::shared_ptr<EnvironmentGetter> m_EnvGetter, m_VersionGetter;
};

// Decides the content version a manifest load asks for.
class IManifestVersionLoader {
 public:
  virtual ~IManifestVersionLoader() = default;
  virtual Engine::Coroutine LoadWait() = 0;
  // No version when none can be given; Error() then tells why.
  virtual std::optional<ManifestVersion> Get(const Platform& platform) = 0;
  virtual const std::optional<Downloads::ResultCode>& Error() const = 0;
  virtual void Dispose() = 0;
};

// Makes a group's version loader, a new one for each manifest loader.
class ManifestVersionLoaderBuilder {
 public:
  virtual ~ManifestVersionLoaderBuilder() = default;
  virtual std::unique_ptr<IManifestVersionLoader> Build(const Platform& platform) const = 0;
};
using ManifestVersionLoaderBuilderPtr = std::shared_ptr<const ManifestVersionLoaderBuilder>;

// Downloads the version list and picks the version. A list that did not arrive (a network
// error or an HTTP error status) is not parsed: Get gives no version and Error() the code.
class DLManifestVersionLoader final : public IManifestVersionLoader {
 public:
  enum class Form { Csv, Json };
  DLManifestVersionLoader(Downloads::AccessLocationPtr location, Form form, NewestVersionSelector selector)
      : m_Location(std::move(location)), m_Form(form), m_Selector(std::move(selector)) {}
  ~DLManifestVersionLoader() override { Dispose(); }

  Engine::Coroutine LoadWait() override;
  // Parses the list anew at each call; no version when none matches, the list did not
  // arrive or cannot be read (Error() then tells why).
  std::optional<ManifestVersion> Get(const Platform& platform) override;
  const std::optional<Downloads::ResultCode>& Error() const override { return m_Error; }
  void Dispose() override;

 private:
  Downloads::AccessLocationPtr m_Location;
  Form m_Form;
  NewestVersionSelector m_Selector;
  std::optional<std::string> m_Datas;
  std::shared_ptr<Engine::WebRequest> m_Req;
  std::optional<Downloads::ResultCode> m_Error;
};

}  // namespace Parvelin
