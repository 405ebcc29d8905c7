/*
 * Holds the one HTTP client the transport uses and supplies a request that has already failed. The
 * engine's client is created on first use unless Set installed another, and the static reset
 * empties the slot so that the next use starts afresh.
 */
#include "tarsk/network/HttpClient.h"

#include <mutex>

#include "system/Statics.h"
#include "tarsk/network/EngineHttpClient.h"

namespace Tarsk::Network {
namespace {

// Done from the start with a network error, so polling code meets it like a real connection
// failure.
class Failed final : public IHttpRequest {
 public:
  explicit Failed(std::string error) : m_Error(std::move(error)) {}
  void Abort() override {}
  bool IsDone() const override { return true; }
  bool IsHttpError() const override { return false; }
  bool IsNetworkError() const override { return true; }
  std::string Error() const override { return m_Error; }
  std::int64_t ResponseCode() const override { return 0; }
  float Progress() const override { return 0.0f; }
  std::optional<std::string> Text() const override { return std::nullopt; }

 private:
  std::string m_Error;
};

std::shared_ptr<IHttpClient>& Installed() {
  static std::shared_ptr<IHttpClient> client;
  return client;
}

System::StaticReset s_httpClientReset([] { Installed().reset(); });

}  // namespace

std::shared_ptr<IHttpRequest> FailedRequest(std::string error) { return std::make_shared<Failed>(std::move(error)); }

// The reference is valid until Set or the reset releases the client.
IHttpClient& HttpClient::Current() {
  auto& client = Installed();
  if (!client) client = std::make_shared<EngineHttpClient>();
  return *client;
}

void HttpClient::Set(std::shared_ptr<IHttpClient> client) { Installed() = std::move(client); }

}  // namespace Tarsk::Network
