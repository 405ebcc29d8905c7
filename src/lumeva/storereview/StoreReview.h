#pragma once
// The platform's in-app store review prompt. The game only asks for it and learns nothing of
// what the player did there. The client installs its platform's form at boot; the desktop has
// no store, and its form logs each request.

#include <memory>

namespace Lumeva {

class IStoreReview {
 public:
  virtual ~IStoreReview() = default;
  // Requests the review flow and, when the platform grants it, launches it. Failures end
  // silently: nothing is shown to the player.
  virtual void RequestStoreReview() = 0;
};

// A platform without a store: logs that a review was asked for.
class DesktopStoreReview final : public IStoreReview {
 public:
  void RequestStoreReview() override;
};

class StoreReview {
 public:
  static void RequestStoreReview();
  // The client's form; nullptr leaves none, and a request then logs an error.
  static void Set(std::shared_ptr<IStoreReview> storeReview);
  static bool IsInstalled();
  static void InstallDesktop();
};

}  // namespace Lumeva
