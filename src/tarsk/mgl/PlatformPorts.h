#pragma once
// What the platform-library layer asks of parts built elsewhere, as small replaceable ports:
// the social login kit (sign-in and sign-out per platform) and the attribution service (a sale's
// revenue). Until their owners install them, the defaults say so: the kit's sign-in fails with
// code 0 and "The social login kit is not installed.", and a sale is logged as not reported.

#include <cstdint>
#include <memory>
#include <string>

#include "system/Delegate.h"

namespace Tarsk::MGL {

// The social platforms, as the library numbers them.
enum class SocialPlatform : std::int32_t {
  Facebook = 1,
  Twitter = 2,
  Google = 3,
  Line = 4,
  Apple = 5,
  DMM = 6,
  PlayGames = 7,
  PlayStation = 8,
};

struct SocialUserAccount {
  std::string userID;
  std::string accessToken;
};

class ISocialKit {
 public:
  virtual ~ISocialKit() = default;
  virtual void Init() = 0;
  // Answers exactly one of the two, once.
  virtual void Login(SocialPlatform platform, System::Action<const SocialUserAccount&> onSuccess,
                     System::Action<std::int32_t, const std::string&> onFailure) = 0;
  virtual void Logout(SocialPlatform platform) = 0;
};

class SocialKitPort {
 public:
  static void Set(std::shared_ptr<ISocialKit> kit);
  static bool IsInstalled();
  static ISocialKit& Get();
};

class AttributionPort {
 public:
  // Reports one sale with its price and currency as revenue.
  static void SetPaymentTrackEvent(System::Action<double, const std::string&> report);
  static bool IsInstalled();
  static void PaymentTrackEvent(double price, const std::string& currencyCode);
};

}  // namespace Tarsk::MGL
