/*
 * Holds the builder bodies that need the complete FactoryContainer and AssetManager types, which
 * the configuration header does not have.
 */
#include "parvelin/downloads/AssetBundleConfig.h"

#include "parvelin/downloads/AssetManager.h"

namespace Parvelin::Downloads {

std::unique_ptr<FactoryContainer> AssetProviderBuilder::Factory(ILoadDatabase& database) const {
  return std::make_unique<FactoryContainer>(FactoryContainer::Build(database));
}

std::unique_ptr<IAssetManager> RuntimeAssetManagerBuilder::Build(const Platform& platform, const AssetBundleConfig& config) const {
  // Passes the builder too, giving the manager access to its factories and download lines.
  return std::make_unique<AssetManager>(config, platform, *this);
}

}  // namespace Parvelin::Downloads
