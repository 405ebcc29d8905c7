#pragma once
// Base of every answer envelope: {"code": result code, "server_time": unix seconds, "data": the
// call's payload}. Maintenance answers carry a top-level "message" as well.

#include <cstdint>
#include <string>

#include "tarsk/enums/RESULT_CODE.h"
#include "tarsk/records/FuncId.h"

namespace Tarsk {

class IRecvNotifyListener;

class RecvData {
 public:
  // The result code; an answer without "code" reads 0.
  std::int32_t code = 0;
  // The server's clock in unix seconds, read as 64-bit (a 32-bit second count ends in 2038).
  std::int64_t server_time = 0;
  // The text of a maintenance answer; empty when the answer has none.
  std::string message;

  virtual ~RecvData() = default;

  RESULT_CODE ResultCode() const { return static_cast<RESULT_CODE>(code); }
  bool IsError() const { return code != 0; }

  // The FuncId of the request this envelope answers (the answer's own is one more).
  virtual FuncId GetFuncId() const = 0;
  // False only for a failing answer without "data" (an answer with code 0 must carry it).
  virtual bool HasData() const = 0;
  // Pushes the payload's changed server state to the listener, in the call's order.
  virtual void Notify(IRecvNotifyListener& listener) const = 0;

  bool operator==(const RecvData&) const = default;

 protected:
  RecvData() = default;
  RecvData(const RecvData&) = default;
  RecvData& operator=(const RecvData&) = default;
};

}  // namespace Tarsk
