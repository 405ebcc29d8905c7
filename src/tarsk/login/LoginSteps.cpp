/*
 * Carries out the single steps of the login: network and maintenance checks, the server probe,
 * finding the user id, the terms agreement, and clearing out stored movies and songs. A step works
 * in DoExecute, often through callbacks, and answers with a TitleFlowResult that names the way on.
 * Values such as uuid and xuid travel between steps through Set and Get, so the writing step has
 * to run before the reading one. The two steps that wait over several frames share a State with
 * their coroutine, which lets disposal silence the callback while the coroutine still winds down.
 */
#include "tarsk/login/LoginSteps.h"

#include <openssl/rand.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include "system/Json.h"

#include "engine/Enumerator.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/net/WebRequest.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "lumeva/boot/LumevaGameUtil.h"
#include "system/Exceptions.h"
#include "system/Statics.h"
#include "tarsk/boot/ServerConfig.h"
#include "tarsk/data/managers/MngLoginData.h"
#include "tarsk/records/RecordJson.h"
#include "tarsk/records/SendParams.h"
#include "tarsk/records/recv/RecvAssetHashGetR.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/loader/StorageManager.h"
#include "tarsk/login/LoginFlow.h"
#include "tarsk/login/LoginPorts.h"
#include "tarsk/mstloader/GameMstTableLoader.h"
#include "tarsk/network/NetworkEngine.h"
#include "tarsk/network/Packer.h"
#include "tarsk/network/Protocol.h"
#include "tarsk/network/ProtocolResultCodeDialog.h"
#include "tarsk/network/UWPRequest.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/sound/MovieManager.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/masterdata/ConstId.h"
#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/masterdata/IGameMstExtensions.h"
#include "tarsk/mst/story/MovieTables.h"
#include "tarsk/system/TarskUtils.h"
#include "tarsk/ui/dialog/SystemDialog.h"

namespace Tarsk::Login {

namespace {

using Lumeva::LumevaGameUtil;

// Opens a system dialog by id with no button actions and runs `onClosed` once it closes.
void OpenDialog(const std::string& dialogId, System::Action<> onClosed) {
  // The close handler is attached between Create and Open, so it is in place before the dialog can
  // close.
  SystemDialog::Create(dialogId, {});
  SystemDialog::SetOnClosedOnce(DialogBase::ResultAction([onClosed](DialogResultCode) { onClosed.Call(); }));
  SystemDialog::Open();
}

// The user id the server or the platform gave: the protocol's, the save data's and the
// analytics service's.
void TakeUserId(std::uint64_t userId) {
  Protocol::SetUserId(userId);
  MngSaveData::UserSaveData().SaveUserId(userId);
  LoginServices::SetAnalyticsUserId(userId);
}

// Throws where LoginPlatform::Get would give null, so the platform steps can use the result
// without a check. The reference is borrowed, not owned.
ILoginPlatform& NeedPlatform() {
  ILoginPlatform* platform = LoginPlatform::Get();
  if (platform == nullptr) throw System::InvalidOperationException("The platform game library is not in this client");
  return *platform;
}

struct MaintenanceUrl {
  // Tells an address not yet looked up from one that was looked up and is empty.
  bool read = false;
  std::string url;
};
MaintenanceUrl& Url() {
  static MaintenanceUrl u;
  return u;
}
const System::StaticReset s_loginStepsReset([] { Url() = MaintenanceUrl{}; });

}  // namespace

// --- Reachability ---

void CheckInternetReachabilityStep::Check(System::Action<> onComplete) {
  // Past the refund period the client can go on without a server, so a missing network does not
  // hold it here.
  if (InternetReachability::Get() != NetworkReachability::NotReachable || LumevaGameUtil::IsEndPayback()) {
    onComplete.Call();
    return;
  }
  // Closing the dialog runs Check again, so the player stays in this loop until the network is
  // back or the refund period is over. The step has no cancel exit.
  OpenDialog("NetworkError_NotReachable_Retry", System::Action<>([onComplete] { Check(onComplete); }));
}

void CheckInternetReachabilityStep::DoExecute(TitleComplete onComplete) {
  Check(System::Action<>([onComplete] { onComplete(TitleFlowResult::Next); }));
}

// --- Maintenance ---

MaintenanceJson MaintenanceJson::Parse(const std::string& text) {
  // Parsing runs with exceptions off, so broken text comes back as a discarded value and is
  // reported as the same FormatException as a non-object.
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) throw System::FormatException("The maintenance file is no JSON object");
  MaintenanceJson m;
  // A missing or null key leaves the field at its default; a value of another type throws, so a
  // malformed file is not mistaken for one without maintenance.
  auto text_of = [&j](const char* key, std::string& out) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    if (!it->is_string()) throw System::FormatException(std::string("The maintenance file's ") + key + " is no text");
    out = it->get<std::string>();
  };
  text_of("opened_at", m.opened_at);
  text_of("closed_at", m.closed_at);
  text_of("message", m.message);
  if (auto it = j.find("server"); it != j.end() && !it->is_null()) {
    if (!it->is_boolean()) throw System::FormatException("The maintenance file's server is no flag");
    m.server = it->get<bool>();
  }
  return m;
}

// A true server flag rules out maintenance whatever the times say. Otherwise both ends of the
// window count: opened at 100 and closed at 200, the times 100 and 200 are maintenance and 201 is
// not. The texts are UTC and are converted before the comparison.
bool MaintenanceJson::IsMaintenance(const Fenlow::GameTime& now) const {
  if (server) return false;
  const std::int64_t opened = Fenlow::GameTime::TryParseUtcToLocal(opened_at).UnixTime();
  const std::int64_t closed = Fenlow::GameTime::TryParseUtcToLocal(closed_at).UnixTime();
  return opened <= now.UnixTime() && now.UnixTime() <= closed;
}

// The address is taken from the server config once and kept until the static reset, so a config
// change after the first call is not seen here. The server config must therefore be set before the
// first call.
const std::string& MaintenanceCheckStep::URL() {
  if (!Url().read) {
    Url().url = MngLoginData::ServerConfig().Maintenance();
    Url().read = true;
  }
  return Url().url;
}

bool MaintenanceCheckStep::IsAllowedAddress(const std::string& url) { return IsSafeServerAddress(url); }

// Shared by the step, the coroutine and, weakly, the error dialog. Whichever of them ends first
// wins: the ended flag turns later calls of End into nothing.
struct MaintenanceCheckStep::State {
  std::shared_ptr<Engine::WebRequest> request;
  TitleComplete onComplete;
  bool ended = false;
  void End(TitleFlowResult rc) {
    if (ended) return;
    ended = true;
    // The callback is moved out before it is called, because it may dispose the step, and
    // DoDispose clears onComplete.
    auto done = std::move(onComplete);
    onComplete = nullptr;
    if (request) request->Dispose();
    if (done) done(rc);
  }
};

namespace {

// Fetches the file, then settles on Next or Cancel. The coroutine owns a reference to the state,
// so the state stays valid even if the step is disposed between two frames.
Engine::Coroutine FetchMaintenance(std::shared_ptr<MaintenanceCheckStep::State> state) {
  using State = MaintenanceCheckStep::State;
  const std::string& url = MaintenanceCheckStep::URL();
  // Starts as failed, so an address that is not allowed takes the same path below as a request
  // that got no answer.
  bool failed = true;
  bool networkError = true;
  std::string body;
  if (MaintenanceCheckStep::IsAllowedAddress(url)) {
    state->request = Engine::WebRequest::Get(url);
    state->request->timeout = MaintenanceCheckStep::kTimeoutSeconds;
    state->request->SendWebRequest();
    while (!state->ended && !state->request->isDone()) co_yield nullptr;
    // Ended at this point means the step was disposed and the request with it, so its result must
    // not be read.
    if (state->ended) co_return;
    networkError = state->request->isNetworkError();
    failed = networkError || state->request->isHttpError() || state->request->responseCode() == 404;
    if (!failed) body = state->request->text();
  } else {
    Engine::Log::Warning("login: the maintenance address is not fetched (https only outside this machine)");
  }
  if (failed) {
    // After the refund period an unreachable or missing maintenance file is what the offline
    // client expects: it goes on without the server.
    if (LumevaGameUtil::IsEndPayback()) {
      state->End(TitleFlowResult::Next);
      co_return;
    }
    // The dialog may outlive the step. With a weak pointer, closing it after disposal does
    // nothing, and an open dialog does not keep the state alive.
    std::weak_ptr<State> weak = state;
    OpenDialog("NetworkError_Title", System::Action<>([weak] {
                 if (auto s = weak.lock()) s->End(TitleFlowResult::Cancel);
               }));
    co_return;
  }
  MaintenanceJson json;
  try {
    // A file that arrived but cannot be parsed cancels the login even after the refund period;
    // only a failed fetch is excused there.
    json = MaintenanceJson::Parse(body);
  } catch (const std::exception& e) {
    Engine::Log::Error(std::string("login: ") + e.what());
    state->End(TitleFlowResult::Cancel);
    co_return;
  }
  if (json.IsMaintenance(Fenlow::GameTime::Now())) {
    ProtocolResultCodeDialog_Maintenance dialog;
    // The dialog is given the raw body rather than the parsed fields, and the flow is cancelled
    // without waiting for the dialog to close.
    dialog.CreateDialog(RESULT_CODE::ERROR_MAINTENANCE, body);
    state->End(TitleFlowResult::Cancel);
    co_return;
  }
  state->End(TitleFlowResult::Next);
}

}  // namespace

void MaintenanceCheckStep::DoExecute(TitleComplete onComplete) {
  // A fresh state for each run keeps a coroutine left over from an earlier run away from the new
  // callback.
  m_State = std::make_shared<State>();
  m_State->onComplete = std::move(onComplete);
  Fenlow::CoroutineManager::Process(Engine::MakeEnumerator(FetchMaintenance(m_State)));
}

void MaintenanceCheckStep::DoDispose() {
  if (!m_State) return;
  // Clearing the callback and setting the flag come before the request is disposed, so nothing can
  // report to a flow that is going away. The coroutine sees the flag when it next resumes and
  // stops.
  m_State->onComplete = nullptr;
  m_State->ended = true;
  if (m_State->request) m_State->request->Dispose();
  m_State.reset();
}

// --- Server probe ---

struct CheckServerAccessStep::State {
  std::shared_ptr<Network::UWPRequest> request;
  TitleComplete onComplete;
  bool ended = false;
};

namespace {

// An answer counts only if it has text, decodes, parses and carries code 0. Blank text, an error
// page or a refusal all mean no answer, and serverTime is written only on success.
bool ProbeAnswered(const Network::UWPRequest& request, std::int64_t& serverTime) {
  if (request.IsHttpError() || request.IsNetworkError()) return false;
  const auto text = request.Text();
  if (!text || text->find_first_not_of(" \t\r\n") == std::string::npos) return false;
  try {
    const std::string decoded = Network::Packer::DecodeString(*text);
    RecvAssetHashGetR answer;
    ReadJson(decoded, answer);
    if (answer.code != 0) return false;
    serverTime = answer.server_time;
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// The probe does not fail the login: found or not, the step goes on with Next and leaves the
// outcome in LumevaGameUtil for later decisions.
Engine::Coroutine WaitProbe(std::shared_ptr<CheckServerAccessStep::State> state) {
  const double started = Engine::Time::realtimeSinceStartupAsDouble();
  bool timedOut = false;
  while (!state->ended && state->request && !state->request->IsDone()) {
    // The clock gives seconds and the limit is in milliseconds, hence the factor 1000: 1.5 seconds
    // elapsed compares as 1500. Real time is used, so the limit does not depend on the frame rate.
    if ((Engine::Time::realtimeSinceStartupAsDouble() - started) * 1000.0 >= Network::NetworkConst::TimeoutMilliSeconds) {
      timedOut = true;
      break;
    }
    co_yield nullptr;
  }
  if (state->ended) co_return;
  std::int64_t serverTime = 0;
  // A request that could not be sent is null here; the loop above was skipped and it counts as not
  // found.
  const bool success = !timedOut && state->request && ProbeAnswered(*state->request, serverTime);
  // Server time and the not-found flag are both set before the callback, since the next step may
  // start inside it and read them.
  if (success) MngGameTimeData::OnRecvGameTimeData(serverTime);
  LumevaGameUtil::SetIsServerNotFound(!success);
  // The state is closed and the callback taken out first, because the callback may dispose the
  // step; the coroutine's own reference keeps the state usable for the last line.
  state->ended = true;
  auto done = std::move(state->onComplete);
  state->onComplete = nullptr;
  if (done) done(TitleFlowResult::Next);
  state->request.reset();
}

}  // namespace

void CheckServerAccessStep::DoExecute(TitleComplete onComplete) {
  m_State = std::make_shared<State>();
  m_State->onComplete = std::move(onComplete);
  CJsonSendParamAssetHashGet param;
  param.asset_version = TarskInfo::AssetVersion();
  param.environment = TarskInfo::Environment();
  // A failed send is only logged. The request stays null and WaitProbe still runs, so this case
  // ends through the same path as an unanswered probe.
  try {
    m_State->request = Protocol::SendRequest(FuncId::ASSET_HASH_GET, "POST", "/api/start/assetHash", WriteJson(param), Timeout);
  } catch (const std::exception& e) {
    Engine::Log::Warning(std::string("login: the server probe was not sent: ") + e.what());
  }
  Fenlow::CoroutineManager::Process(Engine::MakeEnumerator(WaitProbe(m_State)));
}

void CheckServerAccessStep::DoDispose() {
  if (!m_State) return;
  m_State->ended = true;
  m_State->onComplete = nullptr;
  m_State.reset();
}

void GetAssetHashStep::DoExecute(TitleComplete onComplete) {
  MngLoginData::SendAssetHashGet(System::Action<>([onComplete] { onComplete(TitleFlowResult::Next); }),
                                 System::Action<RESULT_CODE>([onComplete](RESULT_CODE) { onComplete(TitleFlowResult::Cancel); }));
}

// --- Device and platform ---

void CheckDeviceChanged::DoExecute(TitleComplete onComplete) {
  // An unchanged device goes straight to AuthPayment. A changed one first runs the whole boot for
  // a migrated user and joins at AuthPayment when that completes; cancelling the inner boot
  // cancels this flow as well.
  NeedPlatform().CheckDeviceChanged(System::Action<bool>([onComplete](bool isChanged) {
                                      if (!isChanged) {
                                        onComplete(TitleFlowResult::AuthPayment);
                                        return;
                                      }
                                      LoginFlow::RenewMigrationUserTitleBoot(
                                          System::Action<>([onComplete] { onComplete(TitleFlowResult::AuthPayment); }),
                                          System::Action<>([onComplete] { onComplete(TitleFlowResult::Cancel); }));
                                    }),
                                    System::Action<>([onComplete] { onComplete(TitleFlowResult::Cancel); }));
}

// A device whose data was migrated away leaves by MigratedDeviceError rather than Cancel, so the
// flow can treat it separately from an ordinary error.
void AuthPaymentStep::DoExecute(TitleComplete onComplete) {
  ILoginPlatform& platform = NeedPlatform();
  auto* self = this;
  platform.SendAuthPayment(System::Action<>([self, onComplete] {
                             if (!self->IsDisposed() && LoginPlatform::Get() != nullptr) self->Set<std::string>("uuid", LoginPlatform::Get()->GetUUID());
                             onComplete(TitleFlowResult::GetMGLUserId);
                           }),
                           System::Action<>([onComplete] { onComplete(TitleFlowResult::MigratedDeviceError); }),
                           System::Action<>([onComplete] { onComplete(TitleFlowResult::Cancel); }));
}

void GetMGLUserIdStep::DoExecute(TitleComplete onComplete) {
  auto* self = this;
  NeedPlatform().SendGetUserId(System::Action<const std::string&>([self, onComplete](const std::string& userId) {
                                 // The id has to be stored before onComplete runs, because
                                 // AuthKeywordStep reads xuid and the callback may start that step
                                 // at once.
                                 if (!self->IsDisposed()) self->Set<std::string>("xuid", userId);
                                 onComplete(TitleFlowResult::AuthKeyword);
                               }),
                               System::Action<>([onComplete] { onComplete(TitleFlowResult::Cancel); }),
                               System::Action<>([onComplete] { onComplete(TitleFlowResult::Cancel); }));
}

// The whole text must be one decimal number that fits 64 bits. "123" gives 123; "12a" stops before
// the end and is refused; a number that is too large sets ec; a missing value reads as empty and
// is refused too.
void AuthKeywordStep::DoExecute(TitleComplete onComplete) {
  const std::string xuid = Get<std::string>("xuid").value_or(std::string());
  std::uint64_t userId = 0;
  const auto [end, ec] = std::from_chars(xuid.data(), xuid.data() + xuid.size(), userId);
  if (xuid.empty() || ec != std::errc() || end != xuid.data() + xuid.size()) {
    // Reported to the error exit (dialog and reset); the flow ends here.
    Engine::Log::Error("login: the platform user id is no number");
    onComplete(TitleFlowResult::Cancel);
    return;
  }
  // Zero parses correctly but is not accepted as a user id, so it must not reach the save data.
  if (userId == 0) {
    onComplete(TitleFlowResult::Cancel);
    return;
  }
  TakeUserId(userId);
  onComplete(TitleFlowResult::Next);
}

// Escape backs out with Cancel; closing the dialog in another way starts the deletion. After a
// successful deletion no result is reported, because the application is reset instead of the flow
// going on.
void MigrationCompletedStep::DoExecute(TitleComplete onComplete) {
  SystemDialog::Create("Migration_Completed", {});
  SystemDialog::SetOnClosedOnce(DialogBase::ResultAction([onComplete](DialogResultCode result) {
    if (result == DialogResultCode::Escape) {
      onComplete(TitleFlowResult::Cancel);
      return;
    }
    NeedPlatform().DeleteUserData(System::Action<bool>([onComplete](bool deleted) {
      if (!deleted) {
        Engine::Log::Error("Faild Reset Gamelib User");
        onComplete(TitleFlowResult::Cancel);
        return;
      }
      // Local data goes only after the platform has confirmed its own deletion, so a failure there
      // leaves the data on this device intact.
      MngSaveData::DeleteAllData();
      TarskUtils::ResetApplication();
    }));
  }));
  SystemDialog::Open();
}

// Builds a random version 4 UUID in lower-case text. Without random bytes it throws instead of
// returning a predictable id.
std::string GenerateUuidStep::NewUuid() {
  unsigned char b[16];
  if (RAND_bytes(b, sizeof b) != 1) throw System::InvalidOperationException("No random bytes for a device id");
  // These two lines set the version and variant bits and keep the other bits random: 0xAB in byte
  // 6 becomes 0x4B, and 0xFF in byte 8 becomes 0xBF.
  b[6] = static_cast<unsigned char>((b[6] & 0x0F) | 0x40);
  b[8] = static_cast<unsigned char>((b[8] & 0x3F) | 0x80);
  // 32 hex digits, 4 hyphens and the closing zero make 37.
  char text[37];
  std::snprintf(text, sizeof text, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", b[0], b[1], b[2], b[3], b[4],
                b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
  return text;
}

void GenerateUuidStep::DoExecute(TitleComplete onComplete) {
  auto& user = MngSaveData::UserSaveData();
  std::string uuid = user.UUID();
  // An id is made only when none is stored, and it is saved before use, so the next start presents
  // the same one.
  if (uuid.empty()) {
    uuid = NewUuid();
    user.UUID(uuid);
    user.Save();
  }
  Set<std::string>("uuid", uuid);
  onComplete(TitleFlowResult::Next);
}

void DummyLoginStep::DoExecute(TitleComplete onComplete) {
  const std::string uuid = Get<std::string>("uuid").value_or(std::string());
  // A missing uuid is sent as empty text. No error callback is handed over, so this step has no
  // Cancel of its own.
  MngLoginData::SendGetDummyUserId(uuid, System::Action<std::uint64_t>([onComplete](std::uint64_t userId) {
                                     TakeUserId(userId);
                                     onComplete(TitleFlowResult::Next);
                                   }));
}

void StartApiStep::DoExecute(TitleComplete onComplete) {
  MngLoginData::SendStartApi(System::Action<>([onComplete] { onComplete(TitleFlowResult::Next); }),
                             System::Action<RESULT_CODE>([onComplete](RESULT_CODE) { onComplete(TitleFlowResult::Cancel); }));
}

void GetUserStep::DoExecute(TitleComplete onComplete) {
  MngLoginData::SendLogin(System::Action<>([onComplete] { onComplete(TitleFlowResult::Success); }));
}

void GetUserDataLocalStep::DoExecute(TitleComplete onComplete) {
  MngLoginData::SendGetUserDataLocal(System::Action<>([onComplete] { onComplete(TitleFlowResult::Success); }));
}

void GetPaybackApiStep::DoExecute(TitleComplete onComplete) {
  MngPaybackData::SendPaybackCodeGet(System::Action<>([onComplete] { onComplete(TitleFlowResult::Success); }));
}

// --- Terms, attribution, masters, clean-up ---

void OpenTermsOfServiceAgree(System::Action<> onAgree, System::Action<> onNoAgree) {
  // An installed opener takes over the whole job, including loading the screen; the scene search
  // below is the fallback.
  if (const auto& opener = TermsOfServiceAgree::Get()) {
    opener.Invoke(std::move(onAgree), std::move(onNoAgree));
    return;
  }
  SceneController::LoadMicroScene(
      SceneType::TermsOfServiceAgreeScene,
      System::Action<SceneController::SceneHandle, std::vector<Engine::SceneObject*>>(
          [onAgree, onNoAgree](SceneController::SceneHandle handle, std::vector<Engine::SceneObject*> roots) {
            for (Engine::SceneObject* root : roots) {
              if (root == nullptr) continue;
              for (auto* component : root->GetComponentsInChildren<Engine::Component>(true)) {
                // The interface is not derived from Component, so only a dynamic cast can find it.
                // The first match is used and the search ends.
                if (auto* agree = dynamic_cast<ITermsOfServiceAgree*>(component)) {
                  // The scene is unloaded with the screen's root.
                  SceneController::TieHandle(handle, root);
                  // The handle is tied before Open, because Open may answer at once and the flow
                  // may then move on.
                  agree->Open(onAgree, onNoAgree);
                  return;
                }
              }
            }
            // Without a screen the terms cannot be agreed to, so this counts as a refusal;
            // otherwise the flow would wait for an answer that cannot come.
            SceneController::TieHandle(handle, nullptr);
            Engine::Log::Error("login: the terms agreement screen is missing");
            onNoAgree.Call();
          }));
}

// Uses the same screen as TermOfServiceAgreeStep; only the result on agreement differs, which
// keeps the first login on its own branch.
void FirstTermOfServiceAgreeStep::DoExecute(TitleComplete onComplete) {
  OpenTermsOfServiceAgree(System::Action<>([onComplete] { onComplete(TitleFlowResult::InitAttributionForFirst); }),
                          System::Action<>([onComplete] { onComplete(TitleFlowResult::Cancel); }));
}

void TermOfServiceAgreeStep::DoExecute(TitleComplete onComplete) {
  OpenTermsOfServiceAgree(System::Action<>([onComplete] { onComplete(TitleFlowResult::InitAttribution); }),
                          System::Action<>([onComplete] { onComplete(TitleFlowResult::Cancel); }));
}

void InitAttributionStep::DoExecute(TitleComplete onComplete) {
  // The step does not wait for attribution, and a client without that service only logs the call,
  // so login goes on either way.
  LoginServices::InitAttribution(m_IsFirstLogin);
  onComplete(TitleFlowResult::Next);
}

void LoadRemoteMstTableStep::DoExecute(TitleComplete onComplete) {
  GameMstTableLoader::Load(System::Action<>([onComplete] { onComplete(TitleFlowResult::Next); }));
}

// Picks the movies to delete. Example with keptCount 1, safeDate 100 and deleteLimit 2: history A
// viewed at 300, B at 200, C at 50, plus stale S and gone G. A is kept as the newest, the
// candidates are B, C, S, the last two are taken, and G is added: C, S, G.
std::vector<std::string> DeleteExpiredMovieStep::SelectDeletions(const std::vector<Entry>& history, const std::vector<std::string>& gone,
                                                                const std::vector<std::string>& stale, int keptCount,
                                                                std::int64_t safeDate, int deleteLimit) {
  const auto contains = [](const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
  };
  const auto newestFirst = [](std::vector<Entry>& list) {
    std::stable_sort(list.begin(), list.end(), [](const Entry& a, const Entry& b) { return a.latestView > b.latestView; });
  };
  std::vector<Entry> expired, rest;
  for (const Entry& e : history) {
    // Gone and stale movies are handled through their own lists, so here they neither use up a
    // kept place nor appear twice.
    if (contains(gone, e.identifier) || contains(stale, e.identifier)) continue;
    (e.latestView <= safeDate ? expired : rest).push_back(e);
  }
  newestFirst(expired);
  newestFirst(rest);
  std::vector<std::string> joined;
  // The newest keptCount entries are skipped. With zero or a negative count, the unexpired entries
  // are all candidates.
  for (std::size_t i = keptCount > 0 ? static_cast<std::size_t>(keptCount) : 0; i < rest.size(); ++i) joined.push_back(rest[i].identifier);
  // The order sets the priority, since the selection is taken from the end: stale files go first,
  // then the longest-unviewed expired movies, then the oldest of those beyond the kept count.
  for (const Entry& e : expired) joined.push_back(e.identifier);
  for (const std::string& id : stale) joined.push_back(id);
  // Capped at the list size so the iterator below cannot start before the beginning. A limit of
  // zero or less selects nothing from this list.
  const std::size_t keep = deleteLimit > 0 ? std::min(joined.size(), static_cast<std::size_t>(deleteLimit)) : 0;
  std::vector<std::string> selected(joined.end() - static_cast<std::ptrdiff_t>(keep), joined.end());
  // Added after the cut, so the limit does not hold back movies that are no longer available.
  for (const std::string& id : gone) selected.push_back(id);
  std::vector<std::string> unique;
  for (const std::string& id : selected)
    if (!contains(unique, id)) unique.push_back(id);
  return unique;
}

void DeleteExpiredMovieStep::DoExecute(TitleComplete onComplete) {
  const int kept = ConstMstTable::GetInt(ConstId::MOVIE_HISTORY_NUM, 0);
  const int expiryDays = ConstMstTable::GetInt(ConstId::MOVIE_EXPIRY_DAY, 0);
  const int limit = ConstMstTable::GetInt(ConstId::MOVIE_DELETE_NUM, 0);
  // Turns days into seconds: 30 days are 2,592,000. The cast comes before the product, so a large
  // day count does not overflow int.
  const std::int64_t safeDate = Fenlow::GameTime::Now().UnixTime() - static_cast<std::int64_t>(expiryDays) * 86400;
  auto& save = MngSaveData::MovieSaveData();
  // The history is copied into plain lists first, because the loop that deletes also unregisters
  // entries and must not do so while the history is being walked.
  std::vector<Entry> history;
  std::vector<std::string> gone;
  for (const auto& [identifier, info] : save.MovieViewHistory()) {
    history.push_back({identifier, info.LatestViewDateTime()});
    const auto row = MovieMstTable::Get(info.Id());
    // Gone means the movie has no master row any more or its row is not available now.
    if (row == nullptr || !IGameMstExtensions::IsAvailable(*row)) gone.push_back(identifier);
  }
  std::vector<std::string> stale;
  // If the storage records cannot be read, the clean-up goes on with the history and whatever
  // stale files were found so far. Login must not fail over it.
  try {
    for (auto* record : StorageManager::GetMovieList({"Story"}))
      if (StorageManager::ExistsMovieStaleFileCache(record->Identifier()) &&
          std::find(gone.begin(), gone.end(), record->Identifier()) == gone.end())
        stale.push_back(record->Identifier());
  } catch (const std::exception& e) {
    Engine::Log::Warning(std::string("login: no movie records to clean up: ") + e.what());
  }
  const auto selected = SelectDeletions(history, gone, stale, kept, safeDate, limit);
  for (const std::string& identifier : selected) {
    MovieManager::DeleteBundleData(identifier);
    save.UnregisterMovieViewHistory(identifier);
  }
  // One save after the loop covers the removed entries; with nothing selected, no write is made.
  if (!selected.empty()) save.Save();
  onComplete(TitleFlowResult::Next);
}

std::vector<std::string> DeleteSongAssetsStep::CreateDeleteSongAssetCueSheetIdentifiers() {
  std::vector<std::string> names;
  for (auto* record : StorageManager::GetSoundList({"Live", "Tutorial"})) names.push_back(record->CueSheet());
  return names;
}

void DeleteSongAssetsStep::DoExecute(TitleComplete onComplete) {
  std::vector<std::string> names;
  try {
    names = CreateDeleteSongAssetCueSheetIdentifiers();
  } catch (const std::exception& e) {
    Engine::Log::Warning(std::string("login: no song records to clean up: ") + e.what());
  }
  // If the records could not be read, the list is empty and nothing is deleted; the step still
  // ends with Success.
  for (const std::string& name : names) SoundManager::DeleteBundleData(name);
  onComplete(TitleFlowResult::Success);
}

}  // namespace Tarsk::Login
