#pragma once
// Enumerators: the coroutine bodies of the engine and of the client's own scheduler.
//
// IEnumerator is C#'s IEnumerator: MoveNext() advances, Current() is the value yielded.
// A yielded value is one of: nothing (null), a nested enumerator, an asynchronous
// operation, or any other object, whose exact type the consumer may test.
//
// Coroutine is the C++20 coroutine type that implements IEnumerator:
//
//   Engine::Coroutine Blink(Ref<Light> light) {
//     for (;;) { light->Toggle(); co_yield Fenlow::WaitForSeconds(0.5f); }
//   }
//
// `co_yield` of a temporary keeps it alive until the body resumes, so waits and nested
// coroutines can be yielded as temporaries without allocation. An exception escaping the
// body ends it and is rethrown from MoveNext().

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace Engine {

class IEnumerator;
class AsyncOperation;

struct Yielded {
  // Word-sized kind, stored last: a copy of the value then reads back the same words the
  // yield wrote (the scheduler reads each yield right after it was written; a read spanning
  // two narrower writes stalls).
  enum class Kind : std::uintptr_t { Null, Enumerator, AsyncOperation, Object };
  void* pointer = nullptr;
  const std::type_info* type = nullptr;  // exact type of an Object
  Kind kind = Kind::Null;

  IEnumerator* AsEnumerator() const { return kind == Kind::Enumerator ? static_cast<IEnumerator*>(pointer) : nullptr; }
  AsyncOperation* AsAsyncOperation() const {
    return kind == Kind::AsyncOperation ? static_cast<AsyncOperation*>(pointer) : nullptr;
  }
  // True when the value is an object of exactly type T.
  template <class T>
  bool Is() const {
    return kind == Kind::Object && *type == typeid(T);
  }

  static Yielded Null() { return {}; }
  static Yielded Of(IEnumerator& e) { return {&e, nullptr, Kind::Enumerator}; }
  static Yielded Of(AsyncOperation& op);
  template <class T>
  static Yielded Of(T& object) {
    if constexpr (std::is_base_of_v<IEnumerator, T>) {
      return Of(static_cast<IEnumerator&>(object));
    } else if constexpr (std::is_base_of_v<AsyncOperation, T>) {
      return Of(static_cast<AsyncOperation&>(object));
    } else {
      return {const_cast<std::remove_const_t<T>*>(&object), &typeid(T), Kind::Object};
    }
  }
};

class IEnumerator {
 public:
  virtual ~IEnumerator() = default;
  // Advances; false when the sequence has ended.
  virtual bool MoveNext() = 0;
  virtual Yielded Current() const = 0;
  virtual void Reset() {}
};

using EnumeratorPtr = std::unique_ptr<IEnumerator>;

namespace detail {
// Memory for coroutine frames and Coroutine objects: slots of one size class (16-byte steps up
// to 1 KB, larger ones from the heap) taken from blocks of 64, so that the records a scheduler
// walks each frame lie near one another rather than wherever the heap put them. Freed slots
// are reused by the next of their size; blocks are kept for the process's life. Any thread.
void* CoroutineAllocate(std::size_t size);
void CoroutineFree(void* memory, std::size_t size) noexcept;
}  // namespace detail

// Moves an enumerator value into an owning pointer.
template <class E>
  requires std::is_base_of_v<IEnumerator, std::remove_cvref_t<E>>
EnumeratorPtr MakeEnumerator(E&& e) {
  return std::make_unique<std::remove_cvref_t<E>>(std::forward<E>(e));
}

class Coroutine final : public IEnumerator {
 public:
  struct promise_type {
    Yielded current;
    std::exception_ptr error;

    static void* operator new(std::size_t size) { return detail::CoroutineAllocate(size); }
    static void operator delete(void* memory, std::size_t size) noexcept { detail::CoroutineFree(memory, size); }

    Coroutine get_return_object() { return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    std::suspend_always yield_value(std::nullptr_t) noexcept {
      current = Yielded::Null();
      return {};
    }
    template <class T>
    std::suspend_always yield_value(T&& value) noexcept {
      using V = std::remove_reference_t<T>;
      if constexpr (requires { value.get(); typename V::element_type; }) {
        // Smart pointers: yield what they point at.
        current = value ? Yielded::Of(*value) : Yielded::Null();
      } else if constexpr (std::is_pointer_v<std::remove_cvref_t<T>>) {
        current = value ? Yielded::Of(*value) : Yielded::Null();
      } else {
        current = Yielded::Of(value);
      }
      return {};
    }
  };

  static void* operator new(std::size_t size) { return detail::CoroutineAllocate(size); }
  static void operator delete(void* memory, std::size_t size) noexcept { detail::CoroutineFree(memory, size); }

  Coroutine() = default;
  Coroutine(Coroutine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, nullptr)) {}
  Coroutine& operator=(Coroutine&& other) noexcept {
    if (this != &other) {
      Destroy();
      m_Handle = std::exchange(other.m_Handle, nullptr);
    }
    return *this;
  }
  Coroutine(const Coroutine&) = delete;
  Coroutine& operator=(const Coroutine&) = delete;
  ~Coroutine() override { Destroy(); }

  bool MoveNext() override {
    if (!m_Handle || m_Handle.done()) return false;
    m_Handle.promise().current = Yielded::Null();
    m_Handle.resume();
    if (m_Handle.promise().error) {
      auto error = std::exchange(m_Handle.promise().error, nullptr);
      std::rethrow_exception(error);
    }
    return !m_Handle.done();
  }
  Yielded Current() const override { return m_Handle ? m_Handle.promise().current : Yielded::Null(); }
  bool Done() const { return !m_Handle || m_Handle.done(); }

 private:
  explicit Coroutine(std::coroutine_handle<promise_type> h) : m_Handle(h) {}
  void Destroy() {
    if (m_Handle) {
      m_Handle.destroy();
      m_Handle = nullptr;
    }
  }
  std::coroutine_handle<promise_type> m_Handle;
};

// Engine wait instructions, yielded by value: resume after rendering, or after a fixed step.
struct WaitForEndOfFrame {};
struct WaitForFixedUpdate {};

}  // namespace Engine
