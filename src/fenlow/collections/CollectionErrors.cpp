/*
 * Raises the containers' failures as System exceptions with fixed messages, one function per kind
 * of failure.
 */
#include "fenlow/collections/CollectionErrors.h"

#include "system/Exceptions.h"

namespace Fenlow::Collections::Detail {

void ThrowKeyNotFound() { throw System::KeyNotFoundException("The given key was not present in the dictionary."); }

void ThrowDuplicateKey() { throw System::ArgumentException("An item with the same key has already been added."); }

// ListDictionary gets here for pointer keys only; other key types skip the null check.
void ThrowNullKey() { throw System::ArgumentNullException("Value cannot be null. (Parameter 'key')"); }

// Callers check before converting to std::size_t, where -1 would become a huge size.
void ThrowNegativeCapacity() {
  throw System::ArgumentOutOfRangeException("Non-negative number required. (Parameter 'capacity')");
}

void ThrowIndexOutOfRange() {
  throw System::ArgumentOutOfRangeException(
      "Index was out of range. Must be non-negative and less than the size of the collection. (Parameter 'index')");
}

}  // namespace Fenlow::Collections::Detail
