/*
 * Measures the output latency by polling an estimator frame by frame until it gives a result or
 * the time runs out. The constructor starts the estimator, Processing turns its state into one
 * final result, and Dispose, also run by the destructor, stops it. The default estimator keeps no
 * state and forwards to the audio engine.
 */
#include "tarsk/sound/CalcLatencySystem.h"

#include "engine/audio/AudioEngine.h"

namespace Tarsk::Sound {
namespace {

// Looks the engine up on each call, so it copes with an engine that is absent or goes away during
// a measurement.
class PortEstimator final : public ILatencyEstimator {
 public:
  void InitializeModule() override {
    if (auto* e = Engine::Audio::AudioEngine::Instance()) e->StartLatencyEstimator();
  }
  void FinalizeModule() override {
    if (auto* e = Engine::Audio::AudioEngine::Instance()) e->StopLatencyEstimator();
  }
  Info GetCurrentInfo() override {
    auto* e = Engine::Audio::AudioEngine::Instance();
    if (!e) return {Status::Error, 0};
    std::uint32_t ms = 0;
    using S = Engine::Audio::AudioEngine::EstimatorStatus;
    switch (e->EstimatorState(&ms)) {
      case S::Processing: return {Status::Processing, 0};
      case S::Done: return {Status::Done, ms};
      case S::Error: return {Status::Error, 0};
      default: return {Status::Stop, 0};
    }
  }
};

}  // namespace

std::string CalcLatencyResult::ToString() const {
  // Indexed by the value of Code, so the order must match the enum.
  static constexpr const char* kNames[] = {"Success", "Error", "TimeOut"};
  return std::string("遅延計測結果::") + kNames[static_cast<int>(Status)] + " :" + std::to_string(LatencyMs) + "ms";
}

std::shared_ptr<ILatencyEstimator> DefaultLatencyEstimator() { return std::make_shared<PortEstimator>(); }

CalcLatencySystem::CalcLatencySystem(float timeOut, std::shared_ptr<ILatencyEstimator> estimator)
    : m_Estimator(std::move(estimator)), m_TimeOut(timeOut) {
  if (m_Estimator) m_Estimator->InitializeModule();
}

bool CalcLatencySystem::Processing(float unscaledDeltaTime) {
  if (m_Ended) return false;
  const auto info = GetInfo();
  // GetInfo reports Stop when there is no estimator, which would otherwise wait for the time-out.
  if (!m_Estimator || info.status == ILatencyEstimator::Status::Error) {
    m_Result = {CalcLatencyResult::Code::Error, 0};
  } else if (info.status == ILatencyEstimator::Status::Done) {
    m_Result = {CalcLatencyResult::Code::Success, info.estimatedLatencyMs};
  } else {
    // Stop and Processing both wait. With a time-out of 1 and frames of 0.5, the first call
    // returns true and the second reaches 1.0 and ends as TimeOut.
    m_TimeCount += unscaledDeltaTime;
    if (m_TimeCount < m_TimeOut) return true;
    m_Result = {CalcLatencyResult::Code::TimeOut, 0};
  }
  m_Ended = true;
  return false;
}

void CalcLatencySystem::Dispose() {
  if (m_Estimator) m_Estimator->FinalizeModule();
  // Dropping the pointer makes a second Dispose, such as the destructor's, do nothing.
  m_Estimator.reset();
}

}  // namespace Tarsk::Sound
