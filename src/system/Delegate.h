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
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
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

namespace detail {

inline constexpr DelegateKey kEmptyKey{};

// The heap node a delegate and its copies share. Function pointers instead of virtual
// functions, and no std::function or make_shared: each callable type then costs the compiler
// two small functions instead of dozens (nearly every file makes delegates).
struct Node {
  std::atomic<std::size_t> refs;
  void (*destroy)(Node*) noexcept;
  DelegateKey key;
};

// An intrusive, thread-safe counted pointer to a Node; one type for every signature.
class NodeRef {
 public:
  NodeRef() = default;
  explicit NodeRef(Node* node) noexcept : m_Node(node) {}
  NodeRef(const NodeRef& other) noexcept : m_Node(other.m_Node) {
    if (m_Node) m_Node->refs.fetch_add(1, std::memory_order_relaxed);
  }
  NodeRef(NodeRef&& other) noexcept : m_Node(std::exchange(other.m_Node, nullptr)) {}
  // By value: the old target is released only after the new one is in place, so a target's
  // destructor that reads the variable sees its new value, and self-assignment is safe.
  NodeRef& operator=(NodeRef other) noexcept {
    std::swap(m_Node, other.m_Node);
    return *this;
  }
  ~NodeRef() {
    if (m_Node && m_Node->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) m_Node->destroy(m_Node);
  }
  Node* get() const noexcept { return m_Node; }

 private:
  Node* m_Node = nullptr;
};

template <class R, class... Args>
struct Target : Node {
  R (*invoke)(Target*, Args&&...);
};

template <class D, class R, class... Args>
struct Holder final : Target<R, Args...> {
  D fn;

  static R Invoke(Target<R, Args...>* target, Args&&... args) {
    D& fn = static_cast<Holder*>(target)->fn;
    // std::invoke only for a pointer to member: it costs the compiler a chain of templates.
    if constexpr (std::is_member_pointer_v<D>) {
      if constexpr (std::is_void_v<R>) static_cast<void>(std::invoke(fn, std::forward<Args>(args)...));
      else return std::invoke(fn, std::forward<Args>(args)...);
    } else if constexpr (std::is_void_v<R>) {
      static_cast<void>(fn(std::forward<Args>(args)...));  // a result is discarded
    } else {
      return fn(std::forward<Args>(args)...);
    }
  }
  static void Destroy(Node* node) noexcept { delete static_cast<Holder*>(node); }
};

}  // namespace detail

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
    DelegateKey key;
    if constexpr (std::is_pointer_v<D> && std::is_function_v<std::remove_pointer_t<D>>) {
      if (f == nullptr) return;
      static_assert(sizeof(D) <= sizeof(key.method));
      std::memcpy(key.method.data(), &f, sizeof(D));
    } else {
      if constexpr (std::is_constructible_v<bool, const D&>) {
        if (!static_cast<bool>(f)) return;  // an empty std::function
      }
      key.serial = NextDelegateSerial();
    }
    m_Node = MakeNode(key, std::forward<F>(f));
  }

  // A delegate calling `method` on `object`. Two Binds of one object and method are equal.
  template <class T, class M>
    requires std::is_member_function_pointer_v<M>
  static Delegate Bind(T* object, M method) {
    Delegate d;
    if (object == nullptr) return d;
    DelegateKey key;
    key.target = object;
    static_assert(sizeof(M) <= sizeof(key.method));
    std::memcpy(key.method.data(), &method, sizeof(M));
    if constexpr (HasWeakIdentity<T>) {
      auto id = object->WeakId();
      d.m_Node = MakeNode(key, [object, method, id](Args&&... args) -> R {
        if (!IsWeakAlive(id)) {
          if constexpr (std::is_void_v<R>) return;
          else return R{};
        }
        return (object->*method)(std::forward<Args>(args)...);
      });
    } else {
      d.m_Node = MakeNode(key, [object, method](Args&&... args) -> R { return (object->*method)(std::forward<Args>(args)...); });
    }
    return d;
  }

  explicit operator bool() const noexcept { return m_Node.get() != nullptr; }
  bool IsEmpty() const noexcept { return m_Node.get() == nullptr; }

  // Calls the target; an empty delegate throws NullReferenceException.
  R Invoke(Args... args) const {
    if (!m_Node.get()) throw NullReferenceException("Object reference not set to an instance of an object.");
    return CallTarget(std::forward<Args>(args)...);
  }
  R operator()(Args... args) const { return Invoke(std::forward<Args>(args)...); }

  // Null-safe call: does nothing (or gives R's default) when empty.
  R Call(Args... args) const {
    if (!m_Node.get()) {
      if constexpr (std::is_void_v<R>) return;
      else return R{};
    }
    return CallTarget(std::forward<Args>(args)...);
  }

  const DelegateKey& Key() const noexcept { return m_Node.get() ? m_Node.get()->key : detail::kEmptyKey; }

  friend bool operator==(const Delegate& a, const Delegate& b) noexcept {
    if (!a.m_Node.get() || !b.m_Node.get()) return !a.m_Node.get() && !b.m_Node.get();
    return a.m_Node.get()->key == b.m_Node.get()->key;
  }
  friend bool operator==(const Delegate& a, std::nullptr_t) noexcept { return !a.m_Node.get(); }

 private:
  using Target = detail::Target<R, Args...>;

  template <class F>
  static detail::NodeRef MakeNode(const DelegateKey& key, F&& f) {
    using H = detail::Holder<std::decay_t<F>, R, Args...>;
    return detail::NodeRef(new H{{{{1}, &H::Destroy, key}, &H::Invoke}, std::forward<F>(f)});
  }

  // Holds a reference for the call: the target may reassign or clear the variable holding it.
  R CallTarget(Args&&... args) const {
    const detail::NodeRef keep = m_Node;
    auto* target = static_cast<Target*>(keep.get());
    return target->invoke(target, std::forward<Args>(args)...);
  }

  detail::NodeRef m_Node;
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
