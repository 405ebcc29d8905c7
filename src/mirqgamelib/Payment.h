#pragma once
// The payment side of the platform game library, as the client reaches it: the signing call
// of the server API and the payment-authorisation flag. The native library is replaced by an
// implementation behind IPayment; the desktop stand-in signs with HMAC-SHA256.

#include <memory>
#include <string>
#include <string_view>

namespace MirqGameLib {

class IPayment {
 public:
  virtual ~IPayment() = default;
  // The signature text of `text`.
  virtual std::string sign(const std::string& text) = 0;
  virtual bool isAuthorized() const = 0;
};

class Payment {
 public:
  // Hands the text to the installed implementation and returns its signature. Neither text
  // is logged.
  static std::string sign(const std::string& text);
  static bool isAuthorized();

  // The implementation in use; the desktop stand-in until another is installed. Null puts
  // the stand-in back.
  static void SetImplementation(std::shared_ptr<IPayment> payment);
  static IPayment& Implementation();
};

// Settings of the desktop stand-in: the signing key (32 bytes), by default the built-in one.
// The key is never logged or put into an error message.
class SigningSettings {
 public:
  static constexpr std::size_t KeySize = 32;
  static std::string Key();
  // Throws System::ArgumentException unless `key` is KeySize bytes.
  static void SetKey(std::string_view key);
  static void Restore();
};

// The desktop stand-in: the signature is the lower-case hex of HMAC-SHA256 over the text
// under SigningSettings::Key(). Authorised when told so (by default not).
class DesktopPayment final : public IPayment {
 public:
  std::string sign(const std::string& text) override;
  bool isAuthorized() const override { return m_Authorized; }
  void SetAuthorized(bool authorized) { m_Authorized = authorized; }

  // Lower-case hex of HMAC-SHA256(key, text).
  static std::string HmacSha256Hex(std::string_view key, std::string_view text);

 private:
  bool m_Authorized = false;
};

}  // namespace MirqGameLib
