#pragma once
// Web downloads run as jobs: text, bytes and files (the body written straight to its final
// path). Every download has three attempts, each from the first byte, and a 10 s time-out
// without progress.
//
// How attempts end: an HTTP error status ends the job at once with 200000 + status; a
// network error re-sends at once while attempts remain, then ends with 100000 + code; a
// stall re-sends after the time-out, then ends with 300100; a file whose length differs from
// Content-Length (or the expected length) is removed and ends the job with 300000.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/WebRequest.h"
#include "parvelin/downloads/JobOptions.h"
#include "parvelin/downloads/LoadJob.h"

namespace Parvelin::Downloads {

template <class T>
class WRHandler {
 public:
  virtual ~WRHandler() = default;
  virtual std::shared_ptr<Engine::WebRequest> CreateRequest(const IAccessLocation& location) = 0;
  // A failure found in a finished transfer; none when it is good.
  virtual std::optional<ResultCode> Check(Engine::WebRequest&) { return std::nullopt; }
  virtual T Complete(Engine::WebRequest& request) = 0;
};

class WRDL {
 public:
  static constexpr int kRetryCount = 3;
  static constexpr float kTimeOutLimit = 10.0f;

  class TextDL final : public WRHandler<std::string> {
   public:
    std::shared_ptr<Engine::WebRequest> CreateRequest(const IAccessLocation& location) override;
    std::string Complete(Engine::WebRequest& request) override { return request.text(); }
  };
  class BytesDL final : public WRHandler<std::vector<std::uint8_t>> {
   public:
    std::shared_ptr<Engine::WebRequest> CreateRequest(const IAccessLocation& location) override;
    std::vector<std::uint8_t> Complete(Engine::WebRequest& request) override { return request.data(); }
  };
  class FileDL final : public WRHandler<FileInfo> {
   public:
    static constexpr const char* Content_Length = "Content-Length";
    FileDL(AccessLocationPtr local, std::int64_t contentLength) : m_Local(std::move(local)), m_ContentLength(contentLength) {}
    std::shared_ptr<Engine::WebRequest> CreateRequest(const IAccessLocation& location) override;
    std::optional<ResultCode> Check(Engine::WebRequest& request) override;
    FileInfo Complete(Engine::WebRequest& request) override;

   private:
    AccessLocationPtr m_Local;
    std::int64_t m_ContentLength;
    std::optional<FileInfo> m_Checked;  // the file as the last size check found it
  };

  static std::shared_ptr<ILoadJobOf<std::string>> GetTextFile(std::string identifier, AccessLocationPtr location);
  static std::shared_ptr<ILoadJobOf<std::vector<std::uint8_t>>> GetBinaryFile(std::string identifier,
                                                                             AccessLocationPtr location);
  static std::shared_ptr<ILoadJobOf<FileInfo>> GetFileDL(std::string identifier, AccessLocationPtr source,
                                                         AccessLocationPtr local, std::int64_t size);
};

template <class T>
class WRDLJob final : public LoadJob<T> {
 public:
  WRDLJob(std::string identifier, AccessLocationPtr location, std::unique_ptr<WRHandler<T>> handler, int retryCount,
          float limit)
      : LoadJob<T>(std::move(identifier), std::move(location)),
        m_Handler(std::move(handler)),
        m_Option(std::make_unique<RetrySystem>(retryCount, std::make_unique<TimeOutSystem>(limit))) {}
  // Attempts failed so far.
  int FailedAttempts() const { return m_Option->CurrentCount(); }
  const std::shared_ptr<Engine::WebRequest>& Request() const { return m_Request; }

 protected:
  const char* ClassName() const override { return "WRDLJob"; }
  void DoRun() override {
    Send();
    m_Option->Start();
  }
  void DoPreUpdate() override {
    if (!m_Request || !m_Request->isDone() || m_Failure) return;
    if (m_Request->isNetworkError() && !m_Request->isHttpError()) {
      m_Option->Fail(this);
    } else if (m_Request->result() == Engine::WebRequest::Result::Success) {
      m_Failure = m_Handler->Check(*m_Request);
    }
  }
  void DoPostUpdate() override { m_Option->Update(this); }
  void DoRetry() override {
    if (m_Request) m_Request->Dispose();
    Send();
  }
  void DoDone() override {
    m_Option->Stop();
    this->m_Content = m_Handler->Complete(*m_Request);
  }
  void DoCancel() override {
    m_Option->Stop();
    if (m_Request) m_Request->Abort();
  }
  void DoDispose() override {
    m_Option->Dispose();
    if (m_Request) m_Request->Dispose();
  }
  float GetProgress() override { return m_Request ? m_Request->downloadProgress() : 0.0f; }
  bool GetIsComplete() override {
    return m_Request && m_Request->isDone() && m_Request->result() == Engine::WebRequest::Result::Success && !m_Failure;
  }
  bool GetIsError() override {
    if (!m_Request || m_Option->IsError() || m_Failure) return true;
    return m_Request->isDone() && m_Request->isHttpError();
  }
  ResultCode DoError() override {
    const auto* location = this->Location().get();
    const std::string path = location != nullptr ? location->FullPath() : std::string();
    if (!m_Request) return ParvelinResult::ClientError("Create Network Request Error:" + path);
    if (m_Failure) return *m_Failure;
    if (m_Request->isDone() && m_Request->isNetworkError())
      return ParvelinResult::NetworkError(location, m_Request->responseCode(), m_Request->error());
    if (m_Request->isDone() && m_Request->isHttpError())
      return ParvelinResult::HttpError(location, m_Request->responseCode(), m_Request->error());
    if (m_Option->IsError()) return m_Option->GetResultCode(this);
    return ParvelinResult::ClientError(m_Request->error());
  }

 private:
  void Send() {
    m_Request = this->Location() ? m_Handler->CreateRequest(*this->Location()) : nullptr;
    if (m_Request) m_Request->SendWebRequest();
  }

  std::unique_ptr<WRHandler<T>> m_Handler;
  std::unique_ptr<RetrySystem> m_Option;
  std::shared_ptr<Engine::WebRequest> m_Request;
  std::optional<ResultCode> m_Failure;
};

}  // namespace Parvelin::Downloads
