/*
 * Copies one file through a web request whose handler writes to the target path, spread over
 * frames as a coroutine. AndroidExporter::Run checks the path, maps it onto the source and export
 * folders and yields the inherited CopyFile as a nested sequence, so whoever steps Run must step
 * nested sequences too. Failures reach the stepping code as exceptions.
 */
#include "parvelin/media/LocalFileExporter.h"

#include <filesystem>
#include <system_error>

#include "engine/Application.h"
#include "engine/net/DownloadHandler.h"
#include "engine/net/WebRequest.h"
#include "parvelin/base/SafePath.h"
#include "system/Exceptions.h"

namespace Parvelin::Downloads::Media {

std::unique_ptr<ILocalFileExporter> LocalFileExporter::Create(const std::string&) { return std::make_unique<EmptyExporter>(); }

Engine::Coroutine LocalFileExporter::Run(std::string) { co_return; }

// Both strings are taken by value so that they live in the coroutine's frame; a reference could
// dangle after the first yield.
Engine::Coroutine LocalFileExporter::CopyFile(std::string sourcePath, std::string targetPath) {
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(targetPath).parent_path(), ec);
  auto request = Engine::WebRequest::Get(sourcePath);
  request->SetDownloadHandler(std::make_unique<Engine::DownloadHandlerFile>(targetPath));
  request->SendWebRequest();
  while (!request->isDone()) co_yield nullptr;
  if (request->isHttpError() || request->isNetworkError()) {
    // The text is copied while the request still exists, and the request is disposed before its
    // partial target is removed.
    const std::string error = request->error();
    request->Dispose();
    std::filesystem::remove(targetPath, ec);
    throw System::IOException("Can't copy " + sourcePath + ": " + error);
  }
  request->Dispose();
}

AndroidExporter::AndroidExporter(AccessPointPtr exportDir)
    : m_exportDir(std::move(exportDir)),
      m_sourceDir(std::make_shared<NetworkAccessPoint>(
          "file://" + (Engine::Application::dataPath() / "StreamingAssets").generic_string() + "/")) {}

Engine::Coroutine AndroidExporter::Run(std::string relativePath) {
  if (!SafePath::IsSafeRelativePath(relativePath))
    throw System::ArgumentException("An export path must be a safe relative path: " + relativePath);
  const auto source = m_sourceDir->ToLocation(relativePath);
  const auto target = m_exportDir->ToLocation(relativePath);
  std::error_code ec;
  // Presence alone decides: the contents are not compared, so a changed package file does not
  // replace an exported one.
  if (std::filesystem::exists(target->FullPath(), ec)) co_return;
  co_yield CopyFile(source->FullPath(), target->FullPath());
}

}  // namespace Parvelin::Downloads::Media
