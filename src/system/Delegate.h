#pragma once
// System::Delegate: the one callable type of the client (C#'s Action and Func).
//
//  - May be empty. Invoke() on an empty delegate throws NullReferenceException; Call() is
//    the null-safe form.
//  - Has an identity, so a handler can be removed from an Event by the same value it was
//    added with (C#'s -=): a delegate made from a callable gets a fresh identity that its
//    copies share; one made from a function pointer or by Bind(object, &Class::Method) is
//    identified by that pointer pair, so two separate Binds of one method compare equal.
//  - Bind() to an object that has a weak identity (engine objects: a WeakId() member and
//    an IsWeakAlive(id) function found by argument-dependent lookup) never reaches a
//    destroyed object: the call is skipped and a Func gives its result type's default.
//
// Like a C# delegate, a call keeps its target alive: a handler may reassign or clear the
// variable that holds it while it runs. Copies share the target.

#include <array>
#include <atomic>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "system/Exceptions.h"

namespace System {

struct DelegateKey {
  const void* target = nullptr;
  std::array<unsigned char, 16> method{};
  std::uint64_t serial = 0;
  friend bool operator==(const DelegateKey&, const DelegateKey&) = default;
};

inline std::uint64_t NextDelegateSerial() noexcept {
  static std::atomic<std::uint64_t> serial{0};
  return serial.fetch_add(1, std::memory_order_relaxed) + 1;
}

template <class T>
concept HasWeakIdentity = requires(const T& t) {
  { IsWeakAlive(t.WeakId()) } -> std::convertible_to<bool>;
};

template <class Sig>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)> {
 public:
  using Result = R;

  Delegate() = default;
  Delegate(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): C#'s `= null`

  template <class F>
    requires(!std::same_as<std::remove_cvref_t<F>, Delegate> && !std::same_as<std::remove_cvref_t<F>, std::nullptr_t> &&
             std::is_invocable_r_v<R, std::decay_t<F>&, Args...>)
  Delegate(F&& f) {  // NOLINT(google-explicit-constructor): a callable converts like a C# method group
    using D = std::decay_t<F>;
    if constexpr (std::is_pointer_v<D> && std::is_function_v<std::remove_pointer_t<D>>) {
      if (f == nullptr) return;
      static_assert(sizeof(D) <= sizeof(m_Key.method));
      std::memcpy(m_Key.method.data(), &f, sizeof(D));
    } else {
      if constexpr (std::is_constructible_v<bool, const D&>) {
        if (!static_cast<bool>(f)) return;  // an empty std::function
      }
      m_Key.serial = NextDelegateSerial();
    }
    m_Fn = std::make_shared<const std::function<R(Args...)>>(std::forward<F>(f));
  }

  // A delegate calling `method` on `object`. Two Binds of one object and method are equal.
  template <class T, class M>
    requires std::is_member_function_pointer_v<M>
  static Delegate Bind(T* object, M method) {
    Delegate d;
    if (object == nullptr) return d;
    d.m_Key.target = object;
    static_assert(sizeof(M) <= sizeof(d.m_Key.method));
    std::memcpy(d.m_Key.method.data(), &method, sizeof(M));
    if constexpr (HasWeakIdentity<T>) {
      auto id = object->WeakId();
      d.m_Fn = std::make_shared<const std::function<R(Args...)>>([object, method, id](Args... args) -> R {
        if (!IsWeakAlive(id)) {
          if constexpr (std::is_void_v<R>) return;
          else return R{};
        }
        return std::invoke(method, object, std::forward<Args>(args)...);
      });
    } else {
      d.m_Fn = std::make_shared<const std::function<R(Args...)>>(
          [object, method](Args... args) -> R { return std::invoke(method, object, std::forward<Args>(args)...); });
    }
    return d;
  }

  explicit operator bool() const noexcept { return static_cast<bool>(m_Fn); }
  bool IsEmpty() const noexcept { return !m_Fn; }

  // Calls the target; an empty delegate throws NullReferenceException.
  R Invoke(Args... args) const {
    if (!m_Fn) throw NullReferenceException("Object reference not set to an instance of an object.");
    const auto fn = m_Fn;
    return (*fn)(std::forward<Args>(args)...);
  }
  R operator()(Args... args) const { return Invoke(std::forward<Args>(args)...); }

  // Null-safe call: does nothing (or gives R's default) when empty.
  R Call(Args... args) const {
    if (!m_Fn) {
      if constexpr (std::is_void_v<R>) return;
      else return R{};
    }
    const auto fn = m_Fn;
    return (*fn)(std::forward<Args>(args)...);
  }

  const DelegateKey& Key() const noexcept { return m_Key; }

  friend bool operator==(const Delegate& a, const Delegate& b) noexcept {
    if (!a.m_Fn || !b.m_Fn) return !a.m_Fn && !b.m_Fn;
    return a.m_Key == b.m_Key;
  }
  friend bool operator==(const Delegate& a, std::nullptr_t) noexcept { return !a.m_Fn; }

 private:
  std::shared_ptr<const std::function<R(Args...)>> m_Fn;
  DelegateKey m_Key;
};

// C#'s Action<T...>: a callback without a result.
template <class... Args>
using Action = Delegate<void(Args...)>;

// C#'s Func<T..., TResult>, written with the result first: Func<bool, int> is int -> bool.
template <class R, class... Args>
using Func = Delegate<R(Args...)>;

// C#'s Predicate<T>.
template <class T>
using Predicate = Delegate<bool(T)>;

}  // namespace System
