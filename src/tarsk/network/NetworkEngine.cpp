/*
 * Moves requests from the queue into m_RequestData and lets the current state object act on them
 * at each Update. CreateRequest signs an attempt and remembers the signature in m_ThisSignature;
 * Dispatch moves it to m_LastSignature, which the next attempt sends along. SetState ties the
 * input lock and the loading indicator to the Connect state. The server URL and user id are read
 * when an attempt is built, so they must be set before that.
 */
#include "tarsk/network/NetworkEngine.h"

#include <algorithm>
#include <cctype>

#include "fenlow/native/Native.h"
#include "fenlow/time/GameTime.h"
#include "mirqgamelib/Payment.h"
#include "mirqgamelib/SystemInfo.h"
#include "tarsk/network/Base64.h"
#include "tarsk/network/NetworkSecrets.h"
#include "tarsk/network/Packer.h"
#include "tarsk/network/UWPRequest.h"

namespace Tarsk::Network {
namespace {

bool IsBlank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

// User 7 at second 1800000000 gives "71800000000".
std::string GenerateSid(std::uint64_t userId) {
  return std::to_string(userId) + std::to_string(Fenlow::GameTime::NowUnixTime());
}

// The state objects live as long as the engine, so m_State can be a plain pointer into the table.
// The engine starts in Ready without a Begin call.
NetworkEngine::NetworkEngine() {
  m_StateTable[NetworkStateType::Ready] = std::make_unique<ReadyState>();
  m_StateTable[NetworkStateType::Connect] = std::make_unique<ConnectState>();
  m_StateTable[NetworkStateType::Error] = std::make_unique<ErrorState>();
  m_State = m_StateTable[NetworkStateType::Ready].get();
  m_DeviceOsVersion = Fenlow::Native::Android::DeviceOsVersion();
}

NetworkEngine::~NetworkEngine() {
  for (auto& [type, state] : m_StateTable) state->Dispose();
  // An engine destroyed during a request would otherwise leave the input locked and the indicator
  // on.
  SetInputLock(false);
}

void NetworkEngine::Init() {
  m_ServerUrl.clear();
  m_UserId = 0;
  SetInputLock(false);
}

void NetworkEngine::Update() { m_State->Update(*this); }

void NetworkEngine::Cancel() {
  std::deque<std::shared_ptr<RequestData>> dropped;
  // Swapped out first, so a request that a callback adds below lands in the live queue and is not
  // failed with these.
  dropped.swap(m_requestQueue);
  for (auto& [type, state] : m_StateTable) state->Dispose();
  SetState(NetworkStateType::Ready);
  // The callers hear of it last, so that one that sends again finds the engine ready.
  if (const auto current = m_RequestData) current->Fail(NetworkConst::TransportFailure);
  for (const auto& request : dropped) request->Fail(NetworkConst::TransportFailure);
}

void NetworkEngine::FailPending(RESULT_CODE code) {
  // The local copy keeps the request alive even if its callback makes the engine move on to
  // another one.
  if (const auto current = m_RequestData) current->Fail(code);
  const auto queued = m_requestQueue;  // a caller may queue again while it hears of the failure
  for (const auto& request : queued) request->Fail(code);
}

void NetworkEngine::AddRequest(Tarsk::FuncId funcId, std::string method, std::string uri, std::string jsonData,
                               RequestCompletion onEnded) {
  m_requestQueue.push_back(std::make_shared<RequestData>(funcId, std::move(method), std::move(uri), std::move(jsonData),
                                                         std::move(onEnded)));
}

void NetworkEngine::InsertRequest(Tarsk::FuncId funcId, std::string method, std::string uri, std::string jsonData) {
  m_requestQueue.push_front(std::make_shared<RequestData>(funcId, std::move(method), std::move(uri), std::move(jsonData)));
}

void NetworkEngine::SetNextRequest() {
  // With an empty queue the previous request stays in m_RequestData.
  if (m_requestQueue.empty()) return;
  m_RequestData = std::move(m_requestQueue.front());
  m_requestQueue.pop_front();
}

void NetworkEngine::SetState(NetworkStateType type) {
  // Without this check, setting Connect again would run End and Begin on the request in flight.
  if (type == m_State->Type()) return;
  const auto next = m_StateTable.find(type);
  if (next == m_StateTable.end()) return;  // Retry has no state object
  m_State->End();
  SetInputLock(type == NetworkStateType::Connect);
  // Switched before Begin, so a Begin that itself changes the state starts from the new one.
  m_State = next->second.get();
  m_State->Begin(*this);
}

NetworkStateType NetworkEngine::StateType() const { return m_State->Type(); }

ConnectState& NetworkEngine::Connect() { return static_cast<ConnectState&>(*m_StateTable[NetworkStateType::Connect]); }

void NetworkEngine::SetInputLock(bool locks) {
  // Makes repeated calls harmless: the indicator is raised once per lock and lowered once per
  // release.
  if (m_InputLock.IsLocked() == locks) return;
  if (locks) {
    m_InputLock.Lock();
    LoadingIndicator::On();
  } else {
    m_InputLock.Unlock();
    LoadingIndicator::Off();
  }
}

// With user id 0 only the login and the asset hash request pass.
NetworkEngine::ValidationResult NetworkEngine::Validation() const {
  if (m_UserId != 0) return ValidationResult::Success;
  if (m_RequestData &&
      (m_RequestData->FuncId == Tarsk::FuncId::DUMMY_LOGIN || m_RequestData->FuncId == Tarsk::FuncId::ASSET_HASH_GET))
    return ValidationResult::Success;
  return ValidationResult::Error;
}

std::shared_ptr<UWPRequest> NetworkEngine::CreateRequest(NetworkConst::RetryType retryType, int retryCount,
                                                         int timeout) {
  return CreateRequest(*m_RequestData, retryType, retryCount, timeout);
}

std::shared_ptr<UWPRequest> NetworkEngine::CreateRequest(RequestData& request, NetworkConst::RetryType retryType,
                                                         int retryCount, int timeout) {
  const ClientInfo& info = ClientInfoPort::Get();
  const bool isPost = request.IsPost();
  const std::string userId = std::to_string(m_UserId);
  const std::string sid = GenerateSid(m_UserId);
  // One string serves both the header and the signature; two clock readings could fall in
  // different seconds and no longer match.
  const std::string timeStamp = std::to_string(Fenlow::GameTime::NowUnixTime());
  const std::string lastSignature = m_LastSignature;
  // Replaces the signature of the attempt before, whether or not that one was answered.
  m_ThisSignature = Create(isPost, userId, info.ClientVersion, timeStamp, request.JsonData);

  auto web = isPost ? UWPRequest::Post(m_ServerUrl, request, timeout) : UWPRequest::Get(m_ServerUrl, request, timeout);
  web->SetHeader({
      {"Content-Type", "application/json"},
      {"LUMEVA-USER-ID", userId},
      {"LUMEVA-SID", sid},
      {"LUMEVA-DEVICE", MirqGameLib::SystemInfo::deviceModel()},
      {"LUMEVA-PLATFORM", info.Platform},
      {"LUMEVA-OS", MirqGameLib::SystemInfo::operatingSystem()},
      {"LUMEVA-OS-VERSION", m_DeviceOsVersion},
      {"LUMEVA-CLIENT-VERSION", info.ClientVersion},
      {"LUMEVA-TIMESTAMP", timeStamp},
      {"LUMEVA-CRASH-REPORTER", ClientInfoPort::InstallId()},
      {"LUMEVA-IGNORE-GAMELIB", ClientInfoPort::IsEnablePayment() ? "0" : "1"},
      {"LUMEVA-IS-AUTHORIZED", MirqGameLib::Payment::isAuthorized() ? "TRUE" : "FALSE"},
      {LastSignatureHeader, lastSignature},
      {ThisSignatureHeader, m_ThisSignature},
      {"LUMEVA-ASSET-VERSION", info.AssetVersion},
      {"LUMEVA-ASSET-HASH", info.AssetHash},
      {"LUMEVA-ENVIRONMENT", info.Environment},
      {"RETRY-FLAG", RetryFlagName(retryType)},
      {"RETRY-COUNT", std::to_string(retryCount)},
  });
  return web;
}

bool NetworkEngine::Dispatch(UWPRequest& request) {
  // Done before decoding, so the chain moves on even when DecodeString throws.
  m_LastSignature = m_ThisSignature;
  std::string text = request.Text().value_or(std::string());
  // A blank body goes to the dispatcher as it is, without decoding.
  if (!IsBlank(text)) text = Packer::DecodeString(text);
  if (!m_Dispatcher || !m_RequestData) return false;
  return m_Dispatcher.Invoke(m_RequestData->FuncId, text);
}

// A blank POST body signs as "{}", while a GET with blank or "{}" data adds nothing. User "7",
// version "1.0" and time "1800000000" give "7", the secret, then "1.01800000000" and the body
// part.
std::string NetworkEngine::Create(bool isPost, const std::string& userId, const std::string& clientVersion,
                                  const std::string& timeStamp, const std::string& jsonData) {
  std::string_view bodyPart;
  if (isPost)
    bodyPart = IsBlank(jsonData) ? std::string_view("{}") : std::string_view(jsonData);
  else if (!IsBlank(jsonData) && jsonData != "{}")
    bodyPart = jsonData;
  const SecretText secret = GetSignatureSecretKey();
  std::string text;
  // With the full length reserved, the appends do not reallocate and leave a copy of the secret in
  // a freed buffer that WipeString cannot reach.
  text.reserve(userId.size() + secret.size() + clientVersion.size() + timeStamp.size() + bodyPart.size());
  text.append(userId).append(secret.View()).append(clientVersion).append(timeStamp).append(bodyPart);
  std::string encoded = Base64::Encode(text);
  WipeString(text);
  std::string signature = MirqGameLib::Payment::sign(encoded);
  WipeString(encoded);
  return signature;
}

std::string NetworkEngine::ConvertHeaderToJsonLike(const HeaderList& headers) {
  std::string text;
  for (const auto& [name, value] : headers) {
    if (!text.empty()) text += '\n';
    text.append(name).append(": ").append(value);
  }
  return text;
}

SecretText NetworkEngine::GetSignatureSecretKey() { return NetworkSecrets::SignatureSecret(); }

}  // namespace Tarsk::Network
