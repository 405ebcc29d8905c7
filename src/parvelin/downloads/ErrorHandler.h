/*
 * Receive only queues a code; Update passes the whole queue, in order of arrival, to the single
 * callback, and does not call it when nothing has arrived.
 */
#pragma once
// Collects result codes during a frame and hands them over together at the owner's update.

#include <vector>

#include "parvelin/downloads/ResultCode.h"
#include "system/Delegate.h"

namespace Parvelin::Downloads {

class IErrorHandler {
 public:
  virtual ~IErrorHandler() = default;
  virtual bool IsError() const = 0;
  virtual void SetOnError(System::Action<const std::vector<ResultCode>&> callback) = 0;
  virtual void Init() = 0;
  virtual void Receive(ResultCode code) = 0;
  virtual void Update() = 0;
};

class ErrorHandler final : public IErrorHandler {
 public:
  bool IsError() const override { return m_IsError; }
  // Replaces the earlier callback; there is no list of subscribers.
  void SetOnError(System::Action<const std::vector<ResultCode>&> callback) override { m_OnError = std::move(callback); }
  void Init() override {
    m_IsError = false;
    m_ErrorList.clear();
  }
  void Receive(ResultCode code) override { m_ErrorList.push_back(std::move(code)); }
  void Update() override {
    if (m_ErrorList.empty()) return;
    // The queue is emptied before the call, so a code received from inside the callback waits for
    // the next Update and leaves the list being read unchanged.
    auto list = std::move(m_ErrorList);
    m_ErrorList.clear();
    m_OnError.Call(list);
  }
  // Drops codes not yet handed over.
  void Dispose() { m_ErrorList.clear(); }

 private:
  std::vector<ResultCode> m_ErrorList;
  bool m_IsError = false;
  System::Action<const std::vector<ResultCode>&> m_OnError;
};

}  // namespace Parvelin::Downloads
