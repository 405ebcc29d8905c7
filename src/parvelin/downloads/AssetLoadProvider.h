#pragma once
// The asset load provider: turns load requests into operations through its factory
// container, wraps them with the steps the asset manager passes, queues them in its
// operation routine and runs that once per frame. Every queued operation reports its
// failure to OnError and its start and stop to OnStartAny and OnStopAny, read when they fire.

#include <memory>
#include <string>

#include "engine/Scenes.h"
#include "parvelin/downloads/AssetLoadOperation.h"
#include "parvelin/downloads/LoadFactories.h"
#include "parvelin/downloads/OperationRoutine.h"

namespace Parvelin::Downloads {

class IAssetLoadProvider {
 public:
  virtual ~IAssetLoadProvider() = default;
  virtual void SetOnError(System::Action<ResultCode> callback) = 0;
  virtual void SetOnStartAny(System::Action<> callback) = 0;
  virtual void SetOnStopAny(System::Action<> callback) = 0;
  virtual AssetLoadOperationPtr LoadAsset(const std::string& path, Bundles::AssetType type) = 0;
  virtual AssetLoadOperationPtr LoadAsset(const std::string& path, Bundles::AssetType type, LoadSteps steps) = 0;
  // A path that no scene factory loads throws InvalidOperationException; nothing is queued.
  virtual AssetLoadOperationPtr LoadLevel(const std::string& path, Engine::LoadSceneMode mode) = 0;
  virtual AssetLoadOperationPtr LoadLevel(const std::string& path, Engine::LoadSceneMode mode, LoadSteps steps) = 0;
  virtual PreloadOperationPtr Preload(LoadProcessPtr process) = 0;
  virtual PreloadOperationPtr Preload(const std::string& key, LoadSteps steps) = 0;
  // Disposes every queued operation.
  virtual void Cancel() = 0;
  virtual void DoUpdate() = 0;
};

class AssetLoadProvider final : public IAssetLoadProvider {
 public:
  explicit AssetLoadProvider(std::unique_ptr<FactoryContainer> container) : Container(std::move(container)) {}
  ~AssetLoadProvider() override { Cancel(); }
  void SetOnError(System::Action<ResultCode> callback) override { m_OnError = std::move(callback); }
  void SetOnStartAny(System::Action<> callback) override { m_OnStartAny = std::move(callback); }
  void SetOnStopAny(System::Action<> callback) override { m_OnStopAny = std::move(callback); }
  AssetLoadOperationPtr LoadAsset(const std::string& path, Bundles::AssetType type) override { return LoadAsset(path, type, {}); }
  AssetLoadOperationPtr LoadAsset(const std::string& path, Bundles::AssetType type, LoadSteps steps) override;
  AssetLoadOperationPtr LoadLevel(const std::string& path, Engine::LoadSceneMode mode) override { return LoadLevel(path, mode, {}); }
  AssetLoadOperationPtr LoadLevel(const std::string& path, Engine::LoadSceneMode mode, LoadSteps steps) override;
  PreloadOperationPtr Preload(LoadProcessPtr process) override;
  PreloadOperationPtr Preload(const std::string& key, LoadSteps steps) override;
  void Cancel() override { Routine.Clear(); }
  void DoUpdate() override { Routine.Update(); }

  // Queues an operation made elsewhere, with the provider's callbacks.
  template <class Op>
  std::shared_ptr<Op> AddCueue(std::shared_ptr<Op> op) {
    Hook(*op);
    return Routine.Register(std::move(op));
  }

  std::unique_ptr<FactoryContainer> Container;
  OperationRoutine Routine;

 private:
  void Hook(ILoadOperater& op);
  System::Action<ResultCode> m_OnError;
  System::Action<> m_OnStopAny, m_OnStartAny;
};

// Passes every request and callback on to another provider, which it owns.
class LoadCahceProvider final : public IAssetLoadProvider {
 public:
  explicit LoadCahceProvider(std::unique_ptr<IAssetLoadProvider> mainProvider) : MainProvider(std::move(mainProvider)) {}
  void SetOnError(System::Action<ResultCode> callback) override { MainProvider->SetOnError(std::move(callback)); }
  void SetOnStartAny(System::Action<> callback) override { MainProvider->SetOnStartAny(std::move(callback)); }
  void SetOnStopAny(System::Action<> callback) override { MainProvider->SetOnStopAny(std::move(callback)); }
  AssetLoadOperationPtr LoadAsset(const std::string& path, Bundles::AssetType type) override { return MainProvider->LoadAsset(path, type); }
  AssetLoadOperationPtr LoadAsset(const std::string& path, Bundles::AssetType type, LoadSteps steps) override {
    return MainProvider->LoadAsset(path, type, std::move(steps));
  }
  AssetLoadOperationPtr LoadLevel(const std::string& path, Engine::LoadSceneMode mode) override { return MainProvider->LoadLevel(path, mode); }
  AssetLoadOperationPtr LoadLevel(const std::string& path, Engine::LoadSceneMode mode, LoadSteps steps) override {
    return MainProvider->LoadLevel(path, mode, std::move(steps));
  }
  PreloadOperationPtr Preload(LoadProcessPtr process) override { return MainProvider->Preload(std::move(process)); }
  PreloadOperationPtr Preload(const std::string& key, LoadSteps steps) override { return MainProvider->Preload(key, std::move(steps)); }
  void Cancel() override { MainProvider->Cancel(); }
  void DoUpdate() override { MainProvider->DoUpdate(); }

  std::unique_ptr<IAssetLoadProvider> MainProvider;
};

}  // namespace Parvelin::Downloads
