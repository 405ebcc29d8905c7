#pragma once
// Builds jobs by kind and enqueues them on an engine.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "parvelin/bundles/AssetBundle.h"
#include "parvelin/downloads/JobEngine.h"

namespace Parvelin::Downloads {

class IJobCreator {
 public:
  virtual ~IJobCreator() = default;
  virtual std::shared_ptr<ILoadJobOf<std::vector<std::uint8_t>>> BytesLoad(IJobEngine& engine, std::string identifier,
                                                                          AccessLocationPtr location) = 0;
  virtual std::shared_ptr<ILoadJobOf<std::string>> TextLoad(IJobEngine& engine, std::string identifier,
                                                            AccessLocationPtr location) = 0;
  virtual std::shared_ptr<ILoadJobOf<FileInfo>> FileDL(IJobEngine& engine, std::string identifier, AccessLocationPtr source,
                                                       AccessLocationPtr local, std::int64_t size) = 0;
  virtual std::shared_ptr<ILoadJobOf<Engine::Ref<Bundles::AssetBundle>>> OpenLocalBundle(IJobEngine& engine,
                                                                                         std::string identifier,
                                                                                         AccessLocationPtr location,
                                                                                         const std::string& hash,
                                                                                         std::uint32_t crc) = 0;
};

// Web downloads and local bundle opens.
class WRJobCreator final : public IJobCreator {
 public:
  std::shared_ptr<ILoadJobOf<std::vector<std::uint8_t>>> BytesLoad(IJobEngine& engine, std::string identifier,
                                                                  AccessLocationPtr location) override;
  std::shared_ptr<ILoadJobOf<std::string>> TextLoad(IJobEngine& engine, std::string identifier,
                                                    AccessLocationPtr location) override;
  std::shared_ptr<ILoadJobOf<FileInfo>> FileDL(IJobEngine& engine, std::string identifier, AccessLocationPtr source,
                                               AccessLocationPtr local, std::int64_t size) override;
  std::shared_ptr<ILoadJobOf<Engine::Ref<Bundles::AssetBundle>>> OpenLocalBundle(IJobEngine& engine, std::string identifier,
                                                                                 AccessLocationPtr location,
                                                                                 const std::string& hash,
                                                                                 std::uint32_t crc) override;
};

}  // namespace Parvelin::Downloads
