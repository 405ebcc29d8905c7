#pragma once
// The initialisation of the platform library's three parts (payment, keyword filter, social
// login kit), one family per part with one variant per platform; Create() answers the Android
// variant. Execute builds the configuration map ("ujevv" the scramble key, "isTestUser",
// "storeType"; an empty "ujevv" or "storeType" is left out) and initialises the part.
// The keyword filter's scramble key is a setting with a built-in default.

#include <memory>
#include <optional>
#include <string>

#include "mirqgamelib/GameLibPlatform.h"

namespace Tarsk::MGL {

class KeywordScrambleKey {
 public:
  static constexpr std::size_t Length = 16;
  static std::string Get();
  // Throws System::ArgumentException unless 16 letters and digits.
  static void Set(const std::string& key);
  static void Restore();
};

class MGLInit {
 public:
  static constexpr const char* SCRAMBLE_KEY = "ujevv";
  static constexpr const char* TEST_USER_KEY = "isTestUser";
  static constexpr const char* STORE_TYPE_KEY = "storeType";

  virtual ~MGLInit() = default;
  bool IsTestUser() const { return false; }
  std::string GetTestUserFlag() const { return "false"; }
  void Execute(const std::string& appId, const std::string& appSecret);
  // The map Execute hands on.
  MirqGameLib::StringMap BuildConfig() const;

  virtual std::string GetScrambleKey() const { return {}; }
  virtual std::string GetPolicyKey() const { return {}; }
  virtual std::string GetStoreType() const = 0;

 protected:
  virtual void DoExecute(const std::string& appId, const std::string& appSecret,
                         const MirqGameLib::StringMap& config) = 0;
};

namespace Payment {
class MGLInitPayment : public MGLInit {
 public:
  static inline bool isSupportGamelib = false;
  static std::unique_ptr<MGLInitPayment> Create();

 protected:
  // Installs the library's message handler (once made, reused), initialises payment and the
  // keyword filter service with the payment map.
  void DoExecute(const std::string& appId, const std::string& appSecret, const MirqGameLib::StringMap& config) override;
};
class EditorInitPayment final : public MGLInitPayment {
 public:
  std::string GetStoreType() const override { return {}; }
};
class AndroidInitPayment final : public MGLInitPayment {
 public:
  std::string GetStoreType() const override { return "google"; }
};
class iOSInitPayment final : public MGLInitPayment {
 public:
  std::string GetStoreType() const override { return "apple"; }
};
class EmptyInitPayment final : public MGLInitPayment {
 public:
  std::string GetStoreType() const override { return {}; }
};
// What the message handler does with one message: a submitted purchase is looked up and, when
// it is not a subscription, reported to the attribution service.
void OnLibraryMessage(std::int32_t code, const std::optional<std::string>& message);
}  // namespace Payment

namespace Keyword {
class MGLInitKeyword : public MGLInit {
 public:
  static std::unique_ptr<MGLInitKeyword> Create();

 protected:
  void DoExecute(const std::string& appId, const std::string& appSecret, const MirqGameLib::StringMap& config) override;
};
class EditorInitKeyword final : public MGLInitKeyword {
 public:
  std::string GetStoreType() const override { return {}; }
};
class AndroidInitKeyword final : public MGLInitKeyword {
 public:
  std::string GetStoreType() const override { return "google"; }
  std::string GetScrambleKey() const override { return KeywordScrambleKey::Get(); }
};
class iOSInitKeyword final : public MGLInitKeyword {
 public:
  std::string GetStoreType() const override { return "apple"; }
  std::string GetScrambleKey() const override { return KeywordScrambleKey::Get(); }
};
class EmptyInitKeyword final : public MGLInitKeyword {
 public:
  std::string GetStoreType() const override { return {}; }
};
}  // namespace Keyword

namespace SocialKit {
class MGLInitSocialKit : public MGLInit {
 public:
  static std::unique_ptr<MGLInitSocialKit> Create();

 protected:
  void DoExecute(const std::string& appId, const std::string& appSecret, const MirqGameLib::StringMap& config) override;
};
class EditorInitSocialKit final : public MGLInitSocialKit {
 public:
  std::string GetStoreType() const override { return {}; }
};
class AndroidInitSocialKit final : public MGLInitSocialKit {
 public:
  std::string GetStoreType() const override { return "google"; }
};
class iOSInitSocialKit final : public MGLInitSocialKit {
 public:
  std::string GetStoreType() const override { return "apple"; }
};
class EmptyInitSocialKit final : public MGLInitSocialKit {
 public:
  std::string GetStoreType() const override { return {}; }
};
}  // namespace SocialKit

}  // namespace Tarsk::MGL
