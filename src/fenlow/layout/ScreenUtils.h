#pragma once
// Screen size and aspect through a replaceable provider. The provider starts as an
// ApplicationScreen (the device screen); SetScreen replaces it until the next SetScreen (a
// static reset restores the device screen). Every getter asks the provider afresh; without
// a provider the getters throw NullReferenceException.
//
// On the client's side only Tarsk::ScreenInfo reads it, for the screen-fit scalers and the
// safe-area simulator, which no shipped template places; so no player's road reaches it.

#include <memory>

#include "engine/Math.h"

namespace Fenlow {

class ScreenUtils {
 public:
  class IScreen {
   public:
    virtual ~IScreen() = default;
    virtual Engine::Vector2Int Resolution() const = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual float Aspect() const = 0;
    virtual Engine::Rect SafeArea() const = 0;
  };

  // The device screen, in pixels; Aspect is the width over the height as floats.
  class ApplicationScreen final : public IScreen {
   public:
    Engine::Vector2Int Resolution() const override;
    int Width() const override;
    int Height() const override;
    float Aspect() const override;
    Engine::Rect SafeArea() const override;
  };

  static void SetScreen(std::shared_ptr<IScreen> iScreen);

  static Engine::Vector2Int Resolution();
  static int Width();
  static int Height();
  static float Aspect();

 private:
  static const IScreen& Current();
};

}  // namespace Fenlow
