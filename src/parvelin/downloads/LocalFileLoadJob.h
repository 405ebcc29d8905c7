#pragma once
// Opens a downloaded or packaged bundle from its local file as a job.

#include <cstdint>

#include "engine/Object.h"
#include "parvelin/bundles/AssetBundle.h"
#include "parvelin/downloads/LoadJob.h"

namespace Parvelin::Downloads {

class LocalFileLoadJob final : public LoadJob<Engine::Ref<Bundles::AssetBundle>> {
 public:
  LocalFileLoadJob(std::string identifier, AccessLocationPtr location, std::uint32_t crc)
      : LoadJob(std::move(identifier), std::move(location)), m_Crc(crc) {}

 protected:
  const char* ClassName() const override { return "LocalFileLoadJob"; }
  void DoRun() override;
  void DoDone() override;
  ResultCode DoError() override;
  void DoCancel() override;
  void DoDispose() override { m_Request = nullptr; }
  float GetProgress() override { return m_Request ? m_Request->progress() : 0.0f; }
  bool GetIsComplete() override { return m_Request && m_Request->isDone() && m_Request->assetBundle() != nullptr; }
  bool GetIsError() override { return !m_Request || (m_Request->isDone() && m_Request->assetBundle() == nullptr); }

 private:
  std::uint32_t m_Crc;
  std::shared_ptr<Bundles::AssetBundleCreateRequest> m_Request;
};

}  // namespace Parvelin::Downloads
