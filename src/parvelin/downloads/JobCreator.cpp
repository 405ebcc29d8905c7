#include "parvelin/downloads/JobCreator.h"

#include "parvelin/downloads/LocalFileLoadJob.h"
#include "parvelin/downloads/WRDL.h"

namespace Parvelin::Downloads {

namespace {
template <class J>
J Add(IJobEngine& engine, J job) {
  engine.Enqueue(job);
  return job;
}
}  // namespace

std::shared_ptr<ILoadJobOf<std::vector<std::uint8_t>>> WRJobCreator::BytesLoad(IJobEngine& engine, std::string identifier,
                                                                              AccessLocationPtr location) {
  return Add(engine, WRDL::GetBinaryFile(std::move(identifier), std::move(location)));
}

std::shared_ptr<ILoadJobOf<std::string>> WRJobCreator::TextLoad(IJobEngine& engine, std::string identifier,
                                                                AccessLocationPtr location) {
  return Add(engine, WRDL::GetTextFile(std::move(identifier), std::move(location)));
}

std::shared_ptr<ILoadJobOf<FileInfo>> WRJobCreator::FileDL(IJobEngine& engine, std::string identifier,
                                                           AccessLocationPtr source, AccessLocationPtr local,
                                                           std::int64_t size) {
  return Add(engine, WRDL::GetFileDL(std::move(identifier), std::move(source), std::move(local), size));
}

std::shared_ptr<ILoadJobOf<Engine::Ref<Bundles::AssetBundle>>> WRJobCreator::OpenLocalBundle(
    IJobEngine& engine, std::string identifier, AccessLocationPtr location, const std::string&, std::uint32_t crc) {
  std::shared_ptr<ILoadJobOf<Engine::Ref<Bundles::AssetBundle>>> job =
      std::make_shared<LocalFileLoadJob>(std::move(identifier), std::move(location), crc);
  return Add(engine, std::move(job));
}

}  // namespace Parvelin::Downloads
