#pragma once
// What the home's speech balloon asks of the character image of the event mode
// (AdvCharacterImageController).

#include <cstdint>

#include "system/Delegate.h"

namespace Tarsk {

class AdvCharacterImageController;

class ICharacterImagePort {
 public:
  virtual ~ICharacterImagePort() = default;
  // Exactly one of the two callbacks, once.
  virtual void Create(std::uint32_t characterId, System::Action<> onCompleted, System::Action<> onFailed) = 0;
  virtual void Clear() = 0;
};

}  // namespace Tarsk
