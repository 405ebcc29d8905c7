#include "lumeva/profile/NameInput.h"

#include <memory>

#include "tarsk/platform/ngword/NgWord.h"
#include "tarsk/ui/dialog/SystemDialog.h"

namespace Lumeva {

std::string NameInputRules::Trim(const std::string& text) {
  const char* ws = " \t\r\n\v\f";
  const auto first = text.find_first_not_of(ws);
  if (first == std::string::npos) return {};
  std::string out = text.substr(first, text.find_last_not_of(ws) - first + 1);
  // The ideographic space counts as white space as well.
  static const std::string kWide = "\xE3\x80\x80";
  while (out.starts_with(kWide)) out.erase(0, kWide.size());
  while (out.ends_with(kWide)) out.erase(out.size() - kWide.size());
  return out.size() == text.size() ? out : Trim(out);
}

std::string NameInputRules::Limit(const std::string& text, int limit) {
  std::size_t i = 0;
  int count = 0;
  while (i < text.size() && count < limit) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    i += c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    ++count;
  }
  return text.substr(0, std::min(i, text.size()));
}

void NameInputRules::Submit(const std::string& typed, const OnNameInputDelegate& send, std::function<void(Outcome)> done) {
  auto finish = std::make_shared<std::function<void(Outcome)>>(std::move(done));
  auto report = [finish](Outcome o) {
    if (*finish) std::exchange(*finish, nullptr)(o);
  };
  const std::string name = Limit(Trim(typed));
  if (name.empty()) return report(Outcome::Empty);
  Tarsk::NgWord::NgWordCheck(
      name,
      System::Action<>([name, send, report] {
        if (!send) return report(Outcome::Cancelled);
        send(name, System::Action<>([report] { report(Outcome::Accepted); }), System::Action<>([report] { report(Outcome::Cancelled); }));
      }),
      System::Action<>([report] { report(Outcome::NgWord); }), System::Action<>([report] { report(Outcome::Failed); }));
}

void NameInputRules::ShowRefusal(const std::string& dialogId, std::function<void()> afterButton) {
  if (!afterButton) {
    Tarsk::SystemDialog::Create(dialogId, {});
    Tarsk::SystemDialog::Open();
    return;
  }
  // Without the dialog nobody could press its button: the caller's steps go on at once.
  if (Tarsk::SystemDialog::Object() == nullptr) return afterButton();
  // The refusal's one button stands in the slot its kind gives it (a cancel button left, any
  // other right): both slots take the same step.
  const Tarsk::SystemDialog::Action pressed([after = std::move(afterButton)] {
    Tarsk::SystemDialog::Close();
    after();
  });
  Tarsk::SystemDialog::Open(dialogId, {pressed, pressed});
}

}  // namespace Lumeva
