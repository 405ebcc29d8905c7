#pragma once
// Configuration objects: engine assets holding a payload and the converter asset that reads
// it into a typed settings record. The record is read once and cached on the asset:
//
//   class AccessConfigObject final : public Bramblet::ConfigObject<AccessConfigJson> {};
//   auto* asset = Bramblet::ConfigObject<>::Load<AccessConfigObject>("Config/AccessConfigObject");
//   std::shared_ptr<const AccessConfigJson> config = asset->Get<AccessConfigJson>();
//
// ConfigObject<> is the untyped base; ConfigObject<TFormat> is the typed form a concrete
// asset class derives from (it adds nothing). Main thread only; the cache is not guarded.
//
// Asset file in the resources folder: the converter's name ("RawJsonConverter" or
// "AesConverter") on the first line, ended by "\n", then the payload bytes.

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "bramblet/ConfigConverter.h"
#include "engine/Object.h"
#include "system/Exceptions.h"

namespace Bramblet {

template <class TFormat = void>
class ConfigObject;

template <>
class ConfigObject<void> : public Engine::EngineObject {
 public:
  // A new configuration asset of class TConfig, adopted by the object database.
  template <class TConfig>
    requires std::is_base_of_v<ConfigObject<>, TConfig>
  static TConfig* Create(std::string name, Engine::Ref<ConfigConverter> converter, std::vector<std::uint8_t> datas) {
    auto asset = std::make_unique<TConfig>();
    asset->setName(std::move(name));
    asset->m_converter = std::move(converter);
    asset->m_datas = std::move(datas);
    return static_cast<TConfig*>(Engine::ObjectDB::Adopt(std::move(asset)));
  }

  // The configuration asset at `path` of the resources folder: loaded on first use and the
  // same object on every later load while it lives. Null when there is no such asset or the
  // loaded one is not a TConfig. Throws System::InvalidDataException for an asset file
  // without a converter line or with an unknown converter.
  template <class TConfig>
    requires std::is_base_of_v<ConfigObject<>, TConfig>
  static TConfig* Load(const std::string& path) {
    if (ConfigObject<>* loaded = FindLoaded(path)) return dynamic_cast<TConfig*>(loaded);
    auto file = ReadAssetFile(path);
    if (!file) return nullptr;
    TConfig* asset = Create<TConfig>(std::move(file->name), file->converter, std::move(file->datas));
    RememberLoaded(path, asset);
    return asset;
  }

  // The record, read by the converter on the first call (or when `reload` is true) and the
  // same object on later calls. A converter that finds no record gives null and the next
  // call reads again. A failure to read throws and leaves the cache as it was. Asking for
  // another type than the cached record's throws System::InvalidCastException.
  template <JsonRecordType TFormat>
  std::shared_ptr<const TFormat> Get(bool reload = false) {
    if (reload || !m_CachedObject) {
      std::shared_ptr<const TFormat> record = Deserialize<TFormat>();
      m_CachedObject = record;
      m_CachedType = typeid(TFormat);
      if (!record) return nullptr;
    }
    if (m_CachedType != typeid(TFormat)) ThrowCachedTypeMismatch();
    return std::static_pointer_cast<const TFormat>(m_CachedObject);
  }

  // A new record read from the payload, without the cache. Throws
  // System::MissingReferenceException when the converter is missing.
  template <JsonRecordType TFormat>
  std::shared_ptr<TFormat> Deserialize() const {
    return Converter().template Deserialize<TFormat>(m_datas);
  }

  // Stores the converter's payload of `contents` (authoring).
  void Serialize(const std::string& contents);

 protected:
  ConfigObject() = default;

 private:
  struct AssetFile {
    std::string name;
    Engine::Ref<ConfigConverter> converter;
    std::vector<std::uint8_t> datas;
  };

  const ConfigConverter& Converter() const;
  [[noreturn]] static void ThrowCachedTypeMismatch();
  static ConfigObject<>* FindLoaded(const std::string& path);
  static std::unique_ptr<AssetFile> ReadAssetFile(const std::string& path);
  static void RememberLoaded(const std::string& path, ConfigObject<>* asset);

  Engine::Ref<ConfigConverter> m_converter;
  std::vector<std::uint8_t> m_datas;
  std::shared_ptr<const void> m_CachedObject;
  std::type_index m_CachedType = typeid(void);
};

template <class TFormat>
class ConfigObject : public ConfigObject<> {};

}  // namespace Bramblet
