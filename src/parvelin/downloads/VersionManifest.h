#pragma once
// One manifest of the current content (raw bytes; whether it was received), and the loader
// that hands manifests out by name.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Enumerator.h"
#include "parvelin/downloads/GroupConfig.h"

namespace Parvelin {
class EntryPoint;
}

namespace Parvelin::Downloads {

class IVersionManifest {
 public:
  virtual ~IVersionManifest() = default;
  virtual const std::vector<std::uint8_t>& RawData() const = 0;
  virtual bool IsValid() const = 0;
};
using VersionManifestPtr = std::shared_ptr<const IVersionManifest>;

class IManifestLoader {
 public:
  virtual ~IManifestLoader() = default;
  virtual Engine::Coroutine LoadWait(Platform platform, const EntryPoint& entryPoint, bool isDisableCache) = 0;
  // None when the manifest is not there.
  virtual VersionManifestPtr GetManifest(const std::string& name) const = 0;
};

}  // namespace Parvelin::Downloads
