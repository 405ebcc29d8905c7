#pragma once
// The pieces the generated call members are made of (ProtocolCalls.cpp): the completion
// adapters of the four send overloads and the delivery of one call's answer.

#include <exception>
#include <utility>

#include "fenlow/general/ActionExtensions.h"
#include "system/Delegate.h"
#include "tarsk/enums/RESULT_CODE.h"
#include "tarsk/records/RecvData.h"
#include "tarsk/network/AnswerEvent.h"
#include "tarsk/network/Protocol.h"
#include "tarsk/network/RequestData.h"

namespace Tarsk::Network {

// The completion of a send with onSuccess(record) and onError(code): a delivered answer with
// code 0 goes to onSuccess, one with another code and a failure without an answer to onError.
// A missing callback is skipped.
template <class R>
RequestCompletion MakeCompletion(System::Action<const R&> onSuccess, System::Action<RESULT_CODE> onError) {
  return [onSuccess = std::move(onSuccess), onError = std::move(onError)](const RecvData* answer, RESULT_CODE code) {
    if (answer && !answer->IsError()) {
      Fenlow::ActionExtensions::Call(onSuccess, static_cast<const R&>(*answer));
      return;
    }
    Fenlow::ActionExtensions::Call(onError, answer ? answer->ResultCode() : code);
  };
}

// onSuccess() as a callback taking the answer record (built even when onSuccess is missing).
template <class R>
System::Action<const R&> IgnoreRecord(System::Action<> onSuccess) {
  return [onSuccess = std::move(onSuccess)](const R&) { Fenlow::ActionExtensions::Call(onSuccess); };
}

template <class R>
System::Action<const R&> PassRecord(System::Action<const R&> onSuccess) {
  return [onSuccess = std::move(onSuccess)](const R& answer) { Fenlow::ActionExtensions::Call(onSuccess, answer); };
}

inline System::Action<RESULT_CODE> PassCode(System::Action<RESULT_CODE> onError) {
  return [onError = std::move(onError)](RESULT_CODE code) { Fenlow::ActionExtensions::Call(onError, code); };
}

// One answer of the call `request`: the persistent listeners (by FuncId, then typed), then the
// one-shot ones (read and emptied after the persistent ones ran), then the completion of the
// request it answers. A listener that throws stops the delivery and is reported; the request
// then ends through the cancel that the report makes.
template <class R>
void Deliver(FuncId request, const R& answer, AnswerEvent<R>& persistent, AnswerEvent<R>& once, RequestData* origin) {
  try {
    const System::Event<const RecvData&> byId = Protocol::RecvEvent(request);
    const auto persistentList = persistent.Snapshot();
    byId.Call(answer);
    AnswerEvent<R>::CallAll(persistentList, answer);
    auto& onceById = Protocol::RecvOnceEvent(request);
    const System::Event<const RecvData&> onceByIdList = onceById;
    onceById = nullptr;
    const auto onceList = once.Take();
    onceByIdList.Call(answer);
    AnswerEvent<R>::CallAll(onceList, answer);
    if (origin) origin->Complete(answer);
  } catch (...) {
    Protocol::OnExceptionRecv(static_cast<FuncId>(static_cast<std::int32_t>(request) + 1), std::current_exception());
  }
}

}  // namespace Tarsk::Network
