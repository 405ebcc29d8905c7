#pragma once
// The download library's types as headers name them by pointer, reference or handle only, so
// that naming an operation or a record does not pull in the whole pipeline.

#include <memory>

namespace Parvelin {
class EntryPoint;
class GroupConfig;
}  // namespace Parvelin

namespace Parvelin::Downloads {

class AssetLoadOperation;
class AssetManager;
class IAccessLocation;
class IAssetManager;
class ILifeCycle;
class ILoadOperater;
class ILoadProcess;
class IManifestLoader;
class IPreloadOperation;
class ResultCode;
class RuntimeBundleData;
struct AssetData;

using AccessLocationPtr = std::shared_ptr<const IAccessLocation>;
using AssetLoadOperationPtr = std::shared_ptr<AssetLoadOperation>;
using LoadOperaterPtr = std::shared_ptr<ILoadOperater>;
using LoadProcessPtr = std::shared_ptr<ILoadProcess>;
using PreloadOperationPtr = std::shared_ptr<IPreloadOperation>;

}  // namespace Parvelin::Downloads
