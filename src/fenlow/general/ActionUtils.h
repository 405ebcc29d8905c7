#pragma once
// Once-only call of a callback held in a variable.

#include <type_traits>
#include <utility>

#include "system/Delegate.h"
#include "system/Event.h"

namespace Fenlow {

namespace ActionUtils {

namespace detail {
template <class Callback, class... A>
void TakeAndCall(Callback& variable, A&&... args) {
  if (!variable) return;
  Callback callback = std::move(variable);
  variable = nullptr;
  callback.Invoke(std::forward<A>(args)...);
}
}  // namespace detail

// Reads the callback from `rAction`, clears the variable, then calls what it read. A callback
// fires at most once per assignment; one that stores a new callback into the same variable
// during its call leaves it in place for the next CallOnce; a callback that throws leaves the
// variable empty all the same.
template <class... A>
void CallOnce(System::Action<A...>& rAction, std::type_identity_t<A>... args) {
  detail::TakeAndCall(rAction, std::forward<A>(args)...);
}

template <class... A>
void CallOnce(System::Event<A...>& rAction, std::type_identity_t<A>... args) {
  detail::TakeAndCall(rAction, std::forward<A>(args)...);
}

}  // namespace ActionUtils

}  // namespace Fenlow
