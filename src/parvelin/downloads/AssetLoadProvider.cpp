/*
 * Turns each asset, scene or preload request into an operation and queues it through AddCueue,
 * which sets the provider's callbacks before the routine takes the operation. Asset and scene
 * requests first pick a factory by path, while preloads are built directly.
 */
#include "parvelin/downloads/AssetLoadProvider.h"

namespace Parvelin::Downloads {

// The lambdas capture the provider and not its callbacks, so a callback replaced later also serves
// operations already queued.
void AssetLoadProvider::Hook(ILoadOperater& op) {
  op.SetOnError([this](ResultCode code) {
    if (m_OnError) m_OnError.Call(std::move(code));
  });
  op.SetOnStart([this](ILoadOperater*) {
    if (m_OnStartAny) m_OnStartAny.Call();
  });
  op.SetOnStop([this](ILoadOperater*) {
    if (m_OnStopAny) m_OnStopAny.Call();
  });
}

AssetLoadOperationPtr AssetLoadProvider::LoadAsset(const std::string& path, Bundles::AssetType type, LoadSteps steps) {
  return AddCueue(Container->GetFromAsset(path).Create(path, type, std::move(steps)));
}

AssetLoadOperationPtr AssetLoadProvider::LoadLevel(const std::string& path, Engine::LoadSceneMode mode, LoadSteps steps) {
  return AddCueue(Container->GetFromScene(path).Create(path, mode, std::move(steps)));
}

PreloadOperationPtr AssetLoadProvider::Preload(LoadProcessPtr process) {
  return AddCueue(std::make_shared<PreloadOperation>(std::move(process)));
}

PreloadOperationPtr AssetLoadProvider::Preload(const std::string& key, LoadSteps steps) {
  return AddCueue(std::make_shared<ChainProcessOperation>(key, std::move(steps)));
}

}  // namespace Parvelin::Downloads
