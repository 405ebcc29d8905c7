#include "parvelin/downloads/LocalFileLoadJob.h"

namespace Parvelin::Downloads {

void LocalFileLoadJob::DoRun() {
  auto form = Location() ? Location()->ToAssetBundleAccessPoint() : nullptr;
  if (!form || !form->IsLocalFile()) return;
  m_Request = Bundles::AssetBundle::LoadFromFileAsync(form->FullPath(), m_Crc);
}

void LocalFileLoadJob::DoDone() { m_Content = m_Request->assetBundle(); }

ResultCode LocalFileLoadJob::DoError() {
  const std::string path = Location() ? Location()->FullPath() : std::string();
  return ParvelinResult::ClientError(std::string(m_Request ? "Local Asset Bundle Load Error : "
                                                           : "Can't Create AssetBundle Open Request : ") +
                                     Identifier() + " :: " + path);
}

void LocalFileLoadJob::DoCancel() {
  if (!m_Request || IsFinish()) return;
  // A bundle that is still opening is let go of when it arrives: nobody waits for it any more.
  m_Request->AddCompleted([](Engine::AsyncOperation* op) {
    if (auto* bundle = static_cast<Bundles::AssetBundleCreateRequest*>(op)->assetBundle()) bundle->Unload(true);
  });
}

}  // namespace Parvelin::Downloads
