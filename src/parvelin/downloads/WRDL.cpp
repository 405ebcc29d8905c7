/*
 * Supplies the request, size check and result for each kind of web download, and builds the jobs
 * that use them. A WRDLJob calls CreateRequest for every attempt, Check once a transfer has
 * succeeded, and Complete when the check found no failure. For files, Check leaves the file
 * information it read in m_Checked for Complete to hand out.
 */
#include "parvelin/downloads/WRDL.h"

#include <charconv>
#include <filesystem>
#include <utility>

namespace Parvelin::Downloads {

std::shared_ptr<Engine::WebRequest> WRDL::TextDL::CreateRequest(const IAccessLocation& location) {
  return Engine::WebRequest::Get(location.FullPath());
}

std::shared_ptr<Engine::WebRequest> WRDL::BytesDL::CreateRequest(const IAccessLocation& location) {
  return Engine::WebRequest::Get(location.FullPath());
}

std::shared_ptr<Engine::WebRequest> WRDL::FileDL::CreateRequest(const IAccessLocation& location) {
  // Each attempt comes through here again, so a retry gets a new request and a new file handler on
  // the same path.
  auto request = Engine::WebRequest::Create(location.FullPath(), Engine::WebRequest::kHttpVerbGET);
  request->SetDownloadHandler(std::make_unique<Engine::DownloadHandlerFile>(m_Local->FullPath()));
  return request;
}

std::optional<ResultCode> WRDL::FileDL::Check(Engine::WebRequest& request) {
  const auto path = m_Local->FullPath();
  const auto info = FileInfo::Of(path);
  m_Checked = info;
  if (!info.exists) return ParvelinResult::ClientError("Download File Not Found : " + path);
  // The caller's size is only the fallback; a readable Content-Length header replaces it.
  std::int64_t expected = m_ContentLength;
  const auto header = request.GetResponseHeader(Content_Length);
  std::int64_t parsed = 0;
  auto [end, ec] = std::from_chars(header.data(), header.data() + header.size(), parsed);
  // The whole header must be a number: "3000" is used, while an empty value or "3000x" leaves the
  // caller's size in force.
  if (!header.empty() && ec == std::errc() && end == header.data() + header.size()) expected = parsed;
  if (info.length == expected) return std::nullopt;
  // The error code overload keeps a failed removal from throwing; the size error is returned
  // either way.
  std::error_code rm;
  std::filesystem::remove(path, rm);
  return ParvelinResult::ClientError("Download File Size Error..." + path + " => ContentSize:" + std::to_string(expected) +
                                     " / Download Size:" + std::to_string(info.length));
}

FileInfo WRDL::FileDL::Complete(Engine::WebRequest&) {
  // Checked in this frame already; nothing has touched the file since.
  if (m_Checked) return *std::exchange(m_Checked, std::nullopt);
  return FileInfo::Of(m_Local->FullPath());
}

// The job is only built here; its request is created and sent when the job runs.
std::shared_ptr<ILoadJobOf<std::string>> WRDL::GetTextFile(std::string identifier, AccessLocationPtr location) {
  return std::make_shared<WRDLJob<std::string>>(std::move(identifier), std::move(location), std::make_unique<TextDL>(),
                                                kRetryCount, kTimeOutLimit);
}

std::shared_ptr<ILoadJobOf<std::vector<std::uint8_t>>> WRDL::GetBinaryFile(std::string identifier,
                                                                          AccessLocationPtr location) {
  return std::make_shared<WRDLJob<std::vector<std::uint8_t>>>(std::move(identifier), std::move(location),
                                                              std::make_unique<BytesDL>(), kRetryCount, kTimeOutLimit);
}

std::shared_ptr<ILoadJobOf<FileInfo>> WRDL::GetFileDL(std::string identifier, AccessLocationPtr source,
                                                      AccessLocationPtr local, std::int64_t size) {
  // The job's location is the source to fetch, while the local path goes to the handler, which
  // writes and checks the file.
  return std::make_shared<WRDLJob<FileInfo>>(std::move(identifier), std::move(source),
                                             std::make_unique<FileDL>(std::move(local), size), kRetryCount, kTimeOutLimit);
}

}  // namespace Parvelin::Downloads
