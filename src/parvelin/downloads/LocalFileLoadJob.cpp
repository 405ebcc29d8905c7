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
  if (m_Request && m_Request->assetBundle() != nullptr && !IsFinish()) m_Request->assetBundle()->Unload(true);
}

}  // namespace Parvelin::Downloads
