#pragma once
// Null-safe calls of callbacks (System::Action and System::Event) and functions.
//
// Client code mostly calls its callbacks through System::Action::Call, which is null-safe
// itself; CallOrDefault and FuncExtensions have no client caller and only tests reach them.

#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>

#include "system/Delegate.h"
#include "system/Event.h"

namespace Fenlow {

namespace ActionExtensions {

// Calls `action` with `args` when it is set; does nothing when it is empty.
template <class... A>
void Call(const System::Action<A...>& action, std::type_identity_t<A>... args) {
  if (action) action.Invoke(std::forward<A>(args)...);
}
template <class... A>
void Call(const System::Event<A...>& action, std::type_identity_t<A>... args) {
  action.Call(std::forward<A>(args)...);
}

namespace detail {
template <class Callback, class Tuple, std::size_t... I>
void CallOrDefaultImpl(const Callback& action, Tuple&& rest, std::index_sequence<I...>) {
  static_assert(std::is_convertible_v<std::tuple_element_t<sizeof...(I), std::remove_reference_t<Tuple>>, System::Action<>>,
                "the last argument of CallOrDefault is the default callback");
  if (action) {
    action.Invoke(std::get<I>(std::move(rest))...);
    return;
  }
  const System::Action<>& defaultValue = std::get<sizeof...(I)>(rest);
  if (defaultValue) defaultValue.Invoke();
}
}  // namespace detail

// CallOrDefault(action, args..., defaultValue): calls `action` with the arguments when it is set,
// otherwise `defaultValue` (without arguments) when that is set. The default never runs when
// the action is set.
template <class... A, class... Rest>
  requires(sizeof...(Rest) == sizeof...(A) + 1)
void CallOrDefault(const System::Action<A...>& action, Rest&&... rest) {
  detail::CallOrDefaultImpl(action, std::forward_as_tuple(std::forward<Rest>(rest)...), std::index_sequence_for<A...>{});
}
template <class... A, class... Rest>
  requires(sizeof...(Rest) == sizeof...(A) + 1)
void CallOrDefault(const System::Event<A...>& action, Rest&&... rest) {
  detail::CallOrDefaultImpl(action, std::forward_as_tuple(std::forward<Rest>(rest)...), std::index_sequence_for<A...>{});
}

}  // namespace ActionExtensions

namespace FuncExtensions {

namespace detail {
template <class R, class... A, class Tuple, std::size_t... I>
R CallImpl(const System::Func<R, A...>& func, Tuple&& rest, std::index_sequence<I...>) {
  if (func) return func.Invoke(std::get<I>(std::move(rest))...);
  return static_cast<R>(std::get<sizeof...(I)>(std::move(rest)));
}
}  // namespace detail

// Call(func, args..., result): the function's result for the arguments when it is set;
// `result` unchanged when it is empty.
template <class R, class... A, class... Rest>
  requires(sizeof...(Rest) == sizeof...(A) + 1)
R Call(const System::Func<R, A...>& func, Rest&&... rest) {
  return detail::CallImpl(func, std::forward_as_tuple(std::forward<Rest>(rest)...), std::index_sequence_for<A...>{});
}

}  // namespace FuncExtensions

}  // namespace Fenlow
