#pragma once
// Out-of-line throwers shared by the container templates, so each instantiation carries
// a call instead of an exception construction.

namespace Fenlow::Collections::Detail {

[[noreturn]] void ThrowKeyNotFound();
[[noreturn]] void ThrowDuplicateKey();
[[noreturn]] void ThrowNullKey();
[[noreturn]] void ThrowNegativeCapacity();
[[noreturn]] void ThrowIndexOutOfRange();

}  // namespace Fenlow::Collections::Detail
