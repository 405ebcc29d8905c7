#pragma once
// The name input's checks: the typed name trimmed and bounded, the NG-word check on OK, and the
// caller's send step, after whose success alone the input closes.

#include <cstddef>
#include <functional>
#include <string>

#include "system/Delegate.h"

namespace Lumeva {

// The caller's send step: the name, and the continuation to run on the server's acceptance or
// to keep the input open.
using OnNameInputDelegate = std::function<void(const std::string& userName, System::Action<> onSuccessNext, System::Action<> onCancelNext)>;

class NameInputRules {
 public:
  static constexpr int kCharacterLimit = 15;

  // White space trimmed at both ends.
  static std::string Trim(const std::string& text);
  // At most `limit` characters (code points) of the text.
  static std::string Limit(const std::string& text, int limit = kCharacterLimit);

  enum class Outcome { Accepted, Empty, NgWord, Cancelled, Failed };
  // The whole OK step on a typed name: empty after trimming, the NG check, then `send`;
  // `done` runs once with what came of it.
  static void Submit(const std::string& typed, const OnNameInputDelegate& send, std::function<void(Outcome)> done);
  // Tells the player why a text was refused: the system dialog of that id, with one button.
  // `afterButton`, when given, runs once the player has pressed that button and the dialog has
  // closed (at once when there is no system dialog to show).
  static void ShowRefusal(const std::string& dialogId, std::function<void()> afterButton = nullptr);
};

}  // namespace Lumeva
