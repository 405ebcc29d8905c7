#pragma once
// Internal: the engine's own coroutines (Behaviour::StartCoroutine).

#include <cstdint>

#include "engine/Enumerator.h"

namespace Engine {

class Behaviour;

class EngineCoroutines {
 public:
  enum class Phase { Update, EndOfFrame, FixedUpdate };
  static std::uint64_t Start(Behaviour* owner, EnumeratorPtr routine);
  static void Stop(std::uint64_t id);
  static void StopAll(const Behaviour* owner);
  // Resumes the coroutines waiting for `phase`.
  static void Resume(Phase phase);
  static std::size_t Count();
};

}  // namespace Engine
