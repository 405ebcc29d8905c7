#include "tarsk/network/SecretText.h"

#include <openssl/crypto.h>

namespace Tarsk::Network {

void WipeString(std::string& text) noexcept {
  // The whole buffer: a moved-from or shortened string may still hold earlier bytes.
  OPENSSL_cleanse(text.data(), text.capacity());
  text.clear();
}

SecretText::SecretText(SecretText&& other) noexcept : m_Value(std::move(other.m_Value)) { other.Wipe(); }

SecretText& SecretText::operator=(SecretText&& other) noexcept {
  if (this != &other) {
    Wipe();
    m_Value = std::move(other.m_Value);
    other.Wipe();
  }
  return *this;
}

void SecretText::Wipe() noexcept { WipeString(m_Value); }

}  // namespace Tarsk::Network
