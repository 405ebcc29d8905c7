#pragma once
// A secret held in memory: moved, never copied, and wiped (OPENSSL_cleanse) when released.

#include <string>
#include <string_view>

namespace Tarsk::Network {

class SecretText {
 public:
  SecretText() = default;
  explicit SecretText(std::string_view value) : m_Value(value) {}
  SecretText(const SecretText&) = delete;
  SecretText& operator=(const SecretText&) = delete;
  SecretText(SecretText&& other) noexcept;
  SecretText& operator=(SecretText&& other) noexcept;
  ~SecretText() { Wipe(); }

  const std::string& View() const { return m_Value; }
  std::size_t size() const { return m_Value.size(); }
  void Wipe() noexcept;

 private:
  std::string m_Value;
};

// Wipes a string's bytes and empties it.
void WipeString(std::string& text) noexcept;

}  // namespace Tarsk::Network
