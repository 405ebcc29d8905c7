#include "tarsk/loader/DecodeWorkers.h"

#include "engine/Time.h"
#include "parvelin/base/WorkerPool.h"
#include "system/Statics.h"

namespace Tarsk {

namespace {

// Under a manual clock a frame does not wait on the machine's speed: a poll first waits this
// long at most for every posted work.
constexpr int kLockstepWaitMs = 10000;

Parvelin::WorkerPool& P() {
  static Parvelin::WorkerPool pool(0);
  return pool;
}

System::StaticReset s_decodeWorkersReset([] { P().SetWorkers(0); });

bool Lockstep() { return dynamic_cast<const Engine::ManualClock*>(&Engine::Time::Clock()) != nullptr; }

}  // namespace

void DecodeWorkers::Post(std::function<void()> work, std::function<void(std::exception_ptr)> done) {
  P().Post(std::move(work), std::move(done));
}
void DecodeWorkers::Poll() { P().Poll(Lockstep(), kLockstepWaitMs); }
std::size_t DecodeWorkers::Pending() { return P().Pending(); }
void DecodeWorkers::WaitForActivity(int timeoutMs) { P().WaitForActivity(timeoutMs); }
void DecodeWorkers::WaitForAll(int timeoutMs) { P().WaitForAll(timeoutMs); }
std::size_t DecodeWorkers::Workers() { return P().Workers(); }
void DecodeWorkers::SetWorkers(std::size_t workers) { P().SetWorkers(workers); }

}  // namespace Tarsk
