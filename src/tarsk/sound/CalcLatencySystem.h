#pragma once
// One measurement of the output latency: polls the estimator once per frame until it is
// done, fails, or the time-out (unscaled seconds) runs out.

#include <cstdint>
#include <memory>
#include <string>

namespace Tarsk::Sound {

struct CalcLatencyResult {
  enum class Code { Success = 0, Error = 1, TimeOut = 2 };
  Code Status = Code::Success;
  std::uint32_t LatencyMs = 0;
  bool IsError() const { return Status != Code::Success; }
  std::string ToString() const;
};

class ILatencyEstimator {
 public:
  enum class Status { Stop, Processing, Done, Error };
  struct Info {
    Status status = Status::Stop;
    std::uint32_t estimatedLatencyMs = 0;
  };
  virtual ~ILatencyEstimator() = default;
  virtual void InitializeModule() = 0;
  virtual void FinalizeModule() = 0;
  virtual Info GetCurrentInfo() = 0;
};

// The audio port's estimator (none when no port runs: reports an error).
std::shared_ptr<ILatencyEstimator> DefaultLatencyEstimator();

class CalcLatencySystem {
 public:
  explicit CalcLatencySystem(float timeOut, std::shared_ptr<ILatencyEstimator> estimator = DefaultLatencyEstimator());
  ~CalcLatencySystem() { Dispose(); }
  CalcLatencySystem(const CalcLatencySystem&) = delete;
  CalcLatencySystem& operator=(const CalcLatencySystem&) = delete;

  // One frame of the routine; false once the result is set.
  bool Processing(float unscaledDeltaTime);
  const CalcLatencyResult& GetResult() const { return m_Result; }
  ILatencyEstimator::Info GetInfo() const { return m_Estimator ? m_Estimator->GetCurrentInfo() : ILatencyEstimator::Info{}; }
  void Dispose();

 private:
  std::shared_ptr<ILatencyEstimator> m_Estimator;
  CalcLatencyResult m_Result;
  float m_TimeOut;
  float m_TimeCount = 0;
  bool m_Ended = false;
};

}  // namespace Tarsk::Sound
