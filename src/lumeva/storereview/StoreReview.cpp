/*
 * Keeps one process-wide review form and forwards requests to it; with none set, a request only
 * logs an error.
 */
#include "lumeva/storereview/StoreReview.h"

#include "engine/Log.h"
#include "system/Statics.h"

namespace Lumeva {
namespace {

std::shared_ptr<IStoreReview>& Installed() {
  static std::shared_ptr<IStoreReview> storeReview;
  return storeReview;
}
System::StaticReset s_storeReviewReset([] { Installed() = nullptr; });

}  // namespace

void DesktopStoreReview::RequestStoreReview() {
  Engine::Log::Message("Store review: this platform has no store to rate the game in; the request ends here");
}

void StoreReview::RequestStoreReview() {
  // The local shared_ptr keeps the form alive through the call, even if Set replaces it meanwhile.
  if (const auto storeReview = Installed()) return storeReview->RequestStoreReview();
  Engine::Log::Error("Store review: no platform form is installed");
}

void StoreReview::Set(std::shared_ptr<IStoreReview> storeReview) { Installed() = std::move(storeReview); }
// Turns false again once the static reset has dropped the form.
bool StoreReview::IsInstalled() { return Installed() != nullptr; }
void StoreReview::InstallDesktop() { Set(std::make_shared<DesktopStoreReview>()); }

}  // namespace Lumeva
