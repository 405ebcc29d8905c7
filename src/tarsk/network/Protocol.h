#pragma once
// The one gateway through which the client talks to the game server: the request engine,
// the notify events through which answers push changed server state, the per-call answer
// events, the answer path (dispatch, result codes, failure reports), and the members of every
// server call, generated from Records.schema (ProtocolCallMembers.inc).
//
// A call's completion belongs to its request: two sends of one call before the first answer
// each hear their own answer. Every send ends exactly once for its caller: with the answer
// (onSuccess for code 0, onError for another code the check lets through), with onError and
// the code when the check stops the answer, and with onError(NetworkConst::TransportFailure)
// when no answer ends it (time-out declined, HTTP or network error, unreadable answer, a
// cancel or a reset). The overloads without onError then call nothing of the caller's, but
// drop its callback at that moment all the same.

#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <string>
#include <type_traits>

#include "system/Delegate.h"
#include "system/Event.h"
#include "tarsk/boot/IServerConfig.h"
#include "tarsk/enums/RESULT_CODE.h"
#include "tarsk/records/FuncId.h"
#include "tarsk/records/RecordJson.h"
#include "tarsk/records/RecvForward.h"
#include "tarsk/network/AnswerEvent.h"
#include "tarsk/network/NetworkEngine.h"
#include "tarsk/network/ProtocolNotifyEvents.h"

namespace Tarsk {

class RecvData;
class ProtocolResultCodeDialogBase;

namespace Network {
class UWPRequest;
}

class Protocol {
 public:
#define LUMEVA_PROTOCOL_EVENT(Name, Arg) \
  static System::Event<Arg>& Name();     \
  static void Call##Name(Arg value);
  LUMEVA_PROTOCOL_PUSHED_EVENTS(LUMEVA_PROTOCOL_EVENT)
  LUMEVA_PROTOCOL_DIRECT_EVENTS(LUMEVA_PROTOCOL_EVENT)
#undef LUMEVA_PROTOCOL_EVENT

#include "tarsk/network/ProtocolCallMembers.inc"

  // The answer events of a call (by its request FuncId), beside the typed recv_<call>_r and
  // recv_<call>_r_once: persistent handlers, and one-shot handlers that are taken and cleared
  // before they run. A delivery runs these persistent handlers, the typed persistent ones,
  // these one-shot handlers, the typed one-shot ones, and last the request's own completion.
  static System::Event<const RecvData&>& RecvEvent(FuncId request);
  static System::Event<const RecvData&>& RecvOnceEvent(FuncId request);

  static void Create();
  static bool IsCreated();
  // Clears every one-shot answer handler, ends every pending request for its caller
  // (TransportFailure) and resets the engine's URL, user id and lock.
  static void Init();
  static void SetServerType(const IServerConfig& config);
  static void SetUserId(std::uint64_t userId);
  static void Update();
  static void Cancel();

  // Queues a request; `jsonData` is the call's parameter record as JSON ("{}" without fields).
  // `onEnded` hears how the request ended (see above).
  static void OnSent(FuncId funcId, std::string method, std::string uri, std::string jsonData,
                     Network::RequestCompletion onEnded = nullptr);
  // The same with a parameter record, written by the records' JSON writer.
  template <class T>
    requires(!std::is_convertible_v<const T&, std::string>)
  static void OnSent(FuncId funcId, std::string method, std::string uri, const T& sendParam,
                     Network::RequestCompletion onEnded = nullptr) {
    OnSent(funcId, std::move(method), std::move(uri), WriteJson(sendParam), std::move(onEnded));
  }
  // Sends one request at once outside the queue and returns it for the caller to poll and
  // dispose. The queue and the engine's current request stay as they were.
  static std::shared_ptr<Network::UWPRequest> SendRequest(FuncId funcId, std::string method, std::string uri,
                                                          std::string jsonData, int timeout);
  static FuncId LastFuncId();

  // The answer path.
  static bool Dispatch(FuncId funcId, const std::string& data);
  static bool CheckResultCode(RESULT_CODE resultCode, const std::string& jsonData);
  static void OnErrorParseJson(FuncId rpc, const std::string& json);
  static void OnExceptionRecv(FuncId rpc, std::exception_ptr e);
  static void DispatchUpdatedValueListNotify(const ProtocolData::UpdatedValueList& list);
  // Runs the call's listeners and then `origin`'s completion (when given); reports a failing
  // listener.
  static void ReceiveRoutine(FuncId request, const RecvData& envelope, Network::RequestData* origin = nullptr);

  static void ClearOnceEvents();
  static void RegisterNotifyEvent();

  static Network::NetworkEngine& Engine();
  static const std::map<RESULT_CODE, std::unique_ptr<ProtocolResultCodeDialogBase>>& DialogList();

 private:
  // Generated: hands an answer to its call's delivery; false for no call's FuncId.
  static bool DeliverCall(FuncId request, const RecvData& answer, Network::RequestData* origin);
  static void ClearCallOnceEvents();
};

}  // namespace Tarsk
