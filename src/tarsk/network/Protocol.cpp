/*
 * Carries the game's calls to the server and their answers back. OnSent queues a request; the
 * engine later passes the answer text to Dispatch, which parses it, checks the result code, raises
 * the pushed notifications and then delivers the answer to the call's subscribers and its
 * completion. Events, engine and dialogs share one ProtocolState, built on first use and dropped
 * by a static reset. An answer that does not parse, or a subscriber that throws during delivery,
 * is logged and cancels the engine.
 */
#include "tarsk/network/Protocol.h"

#include "engine/Log.h"
#include "system/EnumTraits.h"
#include "system/Statics.h"
#include "tarsk/records/RecordJson.h"
#include "tarsk/records/RecvData.h"
#include "tarsk/records/RecvNotifyListener.h"
#include "tarsk/network/LogRedaction.h"
#include "tarsk/network/ProtocolResultCodeDialog.h"
#include "tarsk/network/UWPRequest.h"

namespace Tarsk {
namespace {

using Network::ApplicationPorts;
using Network::SystemDialog;

struct ProtocolState {
// Each entry of the two lists becomes an event field here and, further down, an accessor and a
// Call method, so the three stay in step.
#define LUMEVA_PROTOCOL_EVENT(Name, Arg) System::Event<Arg> Name;
  LUMEVA_PROTOCOL_PUSHED_EVENTS(LUMEVA_PROTOCOL_EVENT)
  LUMEVA_PROTOCOL_DIRECT_EVENTS(LUMEVA_PROTOCOL_EVENT)
#undef LUMEVA_PROTOCOL_EVENT
  std::map<FuncId, System::Event<const RecvData&>> Recv;
  std::map<FuncId, System::Event<const RecvData&>> RecvOnce;
  Network::NetworkEngine Engine;
  // Codes with a dialog of their own; CheckResultCode looks up the others in the master table.
  std::map<RESULT_CODE, std::unique_ptr<ProtocolResultCodeDialogBase>> DialogList;
  FuncId LastFuncId = FuncId::START;

  ProtocolState() {
    Engine.SetDispatcher(&Protocol::Dispatch);
    DialogList[RESULT_CODE::ERROR_GAME_VERSION_UPDATED] = std::make_unique<ProtocolResultCodeDialog_GameVersionUpdate>();
    DialogList[RESULT_CODE::ERROR_MAINTENANCE] = std::make_unique<ProtocolResultCodeDialog_Maintenance>();
    DialogList[RESULT_CODE::ERROR_FORBIDDEN] = std::make_unique<ProtocolResultCodeDialog_BanUser>();
  }
};

// Lives for the process (never destroyed at exit, so no other static is touched then);
// replaced when static state is reset.
ProtocolState*& StatePointer() {
  static ProtocolState* state = nullptr;
  return state;
}

// The pointer is set before RegisterNotifyEvent runs, because that function calls S() again.
// Registering from the constructor would find the pointer still null and recurse without end.
ProtocolState& S() {
  auto& state = StatePointer();
  if (!state) {
    state = new ProtocolState();
    Protocol::RegisterNotifyEvent();
  }
  return *state;
}

// References handed out by the accessors dangle after this. The next S() call builds a new state
// without the old subscribers.
System::StaticReset s_protocolReset([] {
  delete StatePointer();
  StatePointer() = nullptr;
});

// Raises the gateway's events for the pushes of an answer payload.
class NotifyForwarder final : public IRecvNotifyListener {
 public:
#define LUMEVA_PROTOCOL_EVENT(Name, Arg) \
  void Name(Arg value) override { Protocol::Call##Name(value); }
  LUMEVA_PROTOCOL_PUSHED_EVENTS(LUMEVA_PROTOCOL_EVENT)
#undef LUMEVA_PROTOCOL_EVENT
};

std::string NameOf(FuncId id) {
  const auto name = Fenlow::EnumTraits<FuncId>::Name(id);
  return name.empty() ? std::to_string(static_cast<std::int32_t>(id)) : std::string(name);
}

// An answer's id is its request's id plus one, so 100 gives 101. It serves the error logs here;
// events are keyed by the request id.
FuncId AnswerOf(FuncId request) { return static_cast<FuncId>(static_cast<std::int32_t>(request) + 1); }

// A null pointer and a thrown object that is not a std::exception both end at the last line.
std::string Describe(std::exception_ptr e) {
  try {
    if (e) std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    return ex.what();
  } catch (...) {
  }
  return "unknown error";
}

void ResetOnClose() {
  SystemDialog::OnClosedOnce([](int) { ApplicationPorts::ResetApplication(); });
}

}  // namespace

#define LUMEVA_PROTOCOL_EVENT(Name, Arg)                          \
  System::Event<Arg>& Protocol::Name() { return S().Name; }       \
  void Protocol::Call##Name(Arg value) { S().Name.Call(value); }
LUMEVA_PROTOCOL_PUSHED_EVENTS(LUMEVA_PROTOCOL_EVENT)
LUMEVA_PROTOCOL_DIRECT_EVENTS(LUMEVA_PROTOCOL_EVENT)
#undef LUMEVA_PROTOCOL_EVENT

System::Event<const RecvData&>& Protocol::RecvEvent(FuncId request) { return S().Recv[request]; }
// operator[] adds an empty event for an id not seen before, and std::map keeps references valid
// while other entries are added.
System::Event<const RecvData&>& Protocol::RecvOnceEvent(FuncId request) { return S().RecvOnce[request]; }

void Protocol::Create() { S().Engine.Create(); }
bool Protocol::IsCreated() { return S().Engine.IsCreated(); }

void Protocol::Init() {
  // Waiting calls are failed first, so their callers hear of it before the one-time subscriptions
  // go and the engine starts over.
  S().Engine.FailPending(Network::NetworkConst::TransportFailure);
  ClearOnceEvents();
  S().Engine.Init();
}

void Protocol::SetServerType(const IServerConfig& config) { S().Engine.SetServerUrl(config.Api()); }
void Protocol::SetUserId(std::uint64_t userId) { S().Engine.SetUserId(userId); }
void Protocol::Update() { S().Engine.Update(); }
void Protocol::Cancel() { S().Engine.Cancel(); }

void Protocol::OnSent(FuncId funcId, std::string method, std::string uri, std::string jsonData,
                      Network::RequestCompletion onEnded) {
  // Set when the call is queued, not when it is sent, so with several calls waiting it names the
  // newest.
  S().LastFuncId = funcId;
  S().Engine.AddRequest(funcId, std::move(method), std::move(uri), std::move(jsonData), std::move(onEnded));
}

std::shared_ptr<Network::UWPRequest> Protocol::SendRequest(FuncId funcId, std::string method, std::string uri,
                                                           std::string jsonData, int timeout) {
  // Held apart from the queue and the engine's current request, so that an answer in
  // flight is still dispatched under its own call.
  Network::RequestData probe(funcId, std::move(method), std::move(uri), std::move(jsonData));
  auto request = S().Engine.CreateRequest(probe, Network::NetworkConst::RetryType::None, 0, timeout);
  request->Send();
  return request;
}

FuncId Protocol::LastFuncId() { return S().LastFuncId; }

// True means the answer was dealt with, even if it carried an error code, and sends the engine
// back to Ready; false leads it to the Error state.
bool Protocol::Dispatch(FuncId funcId, const std::string& data) {
  // The request this answer ends: the engine's current one, when it is of this call.
  std::shared_ptr<Network::RequestData> origin = S().Engine.CurrentRequest();
  // An answer to another call must not end the current request; it is still dispatched, but
  // without an origin.
  if (origin && origin->FuncId != funcId) origin.reset();
  if (data.empty()) return false;  // the engine's error path ends the request
  std::unique_ptr<RecvData> envelope;
  try {
    envelope = ReadRecv(funcId, data);
  } catch (const RecordReadError&) {
    OnErrorParseJson(AnswerOf(funcId), data);
    return false;
  }
  // With no envelope there is nothing to deliver. The request is failed so that its caller stops
  // waiting, yet the engine carries on.
  if (!envelope) {
    if (origin) origin->Fail(Network::NetworkConst::TransportFailure);
    return true;
  }
  if (CheckResultCode(envelope->ResultCode(), data)) {
    ApplicationPorts::OnRecvGameTimeData(envelope->server_time);
    NotifyForwarder forwarder;
    envelope->Notify(forwarder);
    // The local shared_ptr keeps the request alive during delivery, even if a subscriber makes the
    // engine let go of it.
    ReceiveRoutine(funcId, *envelope, origin.get());
  } else if (origin) {
    origin->Fail(envelope->ResultCode());
  }
  return true;
}

// True lets the payload through, false fails the call with the code. A code with its own dialog
// follows what CreateDialog returns; one without a master row stops. Otherwise a non-zero
// SilentFlag passes without a dialog, a zero ResetFlag shows one and still passes, and a non-zero
// ResetFlag stops and resets the application on closing.
bool Protocol::CheckResultCode(RESULT_CODE resultCode, const std::string& jsonData) {
  if (resultCode == RESULT_CODE::SUCCESS) return true;
  if (const auto it = S().DialogList.find(resultCode); it != S().DialogList.end())
    return it->second->CreateDialog(resultCode, jsonData);
  const auto row = ResultCodeMstTable::Get(resultCode);
  if (!row) {
    SystemDialog::Create("NetworkError_Title");
    ResetOnClose();
    SystemDialog::Open();
    return false;
  }
  if (row->SilentFlag() != 0) return true;
  SystemDialog::Open(resultCode);
  if (row->ResetFlag() == 0) return true;
  ResetOnClose();
  return false;
}

void Protocol::OnErrorParseJson(FuncId rpc, const std::string& json) {
  Engine::Log::Error(NameOf(rpc) + "\nJsonデータの変換に失敗 " + Network::RedactForLog(json) + "\n");
  Cancel();
}

void Protocol::OnExceptionRecv(FuncId rpc, std::exception_ptr e) {
  Engine::Log::Error(NameOf(rpc) + " コールバック関数内で例外が発生しました " + Describe(e) + "\n");
  Cancel();
}

void Protocol::DispatchUpdatedValueListNotify(const ProtocolData::UpdatedValueList& list) {
  const auto& gem = list.gem;
  // Negative counts do not raise the event, but zero does. With charge -1, free 0 and total -1 the
  // whole struct is sent, so a subscriber has to expect negative fields.
  if (gem.charge >= 0 || gem.free >= 0 || gem.total >= 0) CallOnUpdateGemNotify(gem);
  if (!list.card_list.empty()) CallOnUpdateCardListNotify(list.card_list);
  if (!list.card_sub_list.empty()) CallOnUpdateSubCardListNotify(list.card_sub_list);
  if (!list.item_list.empty()) CallOnUpdateItemListNotify(list.item_list);
  if (!list.point_list.empty()) CallOnUpdatePointListNotify(list.point_list);
  if (!list.master_title_ids.empty()) CallOnUpdateTitleListNotify(list.master_title_ids);
  if (!list.master_music_ids.empty()) CallOnUpdateMusicListNotify(list.master_music_ids);
  if (!list.event_point_list.empty()) CallOnUpdateEventPointListNotify(list.event_point_list);
  // A struct has no empty form, so a time above zero marks the stamina as present.
  if (list.stamina.last_updated_time > 0) CallOnUpdateStaminaNotify(list.stamina);
  if (!list.master_stamp_ids.empty()) CallOnUpdateStampListNotify(list.master_stamp_ids);
  if (!list.master_movie_ids.empty()) CallOnUpdateMovieListNotify(list.master_movie_ids);
}

void Protocol::ReceiveRoutine(FuncId request, const RecvData& envelope, Network::RequestData* origin) {
  // When DeliverCall returns true, neither the events below nor origin's Complete run.
  if (DeliverCall(request, envelope, origin)) return;
  try {
    // Called through a copy, so a callback can change the subscriptions while the call is running.
    const System::Event<const RecvData&> persistent = RecvEvent(request);
    persistent.Call(envelope);
    auto& onceEvent = RecvOnceEvent(request);
    const System::Event<const RecvData&> once = onceEvent;
    // Emptied before the call, so a callback that subscribes again is kept for the next answer
    // instead of being wiped.
    onceEvent = nullptr;
    once.Call(envelope);
    // Comes last, so a subscriber that throws skips it and control goes to OnExceptionRecv.
    if (origin) origin->Complete(envelope);
  } catch (...) {
    OnExceptionRecv(AnswerOf(request), std::current_exception());
  }
}

void Protocol::ClearOnceEvents() {
  // Events are emptied in place, not erased, so references from RecvOnceEvent stay valid.
  for (auto& [id, event] : S().RecvOnce) event = nullptr;
  ClearCallOnceEvents();
}

// S() runs this once for each new state; it makes a pushed value list fan out into the separate
// update events.
void Protocol::RegisterNotifyEvent() {
  S().OnReceiveUpdatedValueListNotify += System::Action<const ProtocolData::UpdatedValueList&>(&DispatchUpdatedValueListNotify);
}

Network::NetworkEngine& Protocol::Engine() { return S().Engine; }

const std::map<RESULT_CODE, std::unique_ptr<ProtocolResultCodeDialogBase>>& Protocol::DialogList() {
  return S().DialogList;
}

}  // namespace Tarsk
