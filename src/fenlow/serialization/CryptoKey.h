#pragma once
// A one-field wrapper of a key value; converts to and from the key type.

#include <utility>

namespace Fenlow::Security {

template <class T>
struct CryptoKey {
  T key;

  CryptoKey(T initKey) : key(std::move(initKey)) {}  // NOLINT(google-explicit-constructor)
  operator T() const { return key; }                 // NOLINT(google-explicit-constructor)
};

}  // namespace Fenlow::Security
