#pragma once
// What the own profile changes on the server: the name, the comment, the birthday, the main
// title and the open settings. Each call takes an input lock and ends exactly once: the
// completion on the server's answer, the failure otherwise (the transport has shown its
// dialog); the lock is released on both. The user manager's copy changes only after the
// server has accepted a change.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "system/Delegate.h"
#include "tarsk/data/model/UserData.h"

namespace Lumeva::Scenes::PlayerProfile {

class ProfileEdits {
 public:
  using Done = std::function<void(bool accepted)>;

  // Renames the player; the comment in force goes with it.
  static void SendName(const std::string& name, const std::string& currentComment, Done done);
  // The comment save on submit and on leaving the profile. Nothing is sent when the text is
  // the stored comment, or when it is the default placeholder standing in for no comment.
  // An NG word refuses the text: `done(false)` and nothing is sent.
  enum class CommentResult { Unchanged, Saved, Refused, Failed };
  static bool CommentNeedsSave(const std::string& text);
  static void SaveComment(const std::string& text, std::function<void(CommentResult)> done);
  // The birthday picked as month and day, stored as "MMdd".
  static void SendBirthday(int month, int day, Done done);
  // A new main title: the selection held stays as it was until the server accepts; the ids
  // sent are the main and the sub title, leaving out 0.
  static std::vector<std::uint32_t> TitleIdsToSend(std::uint32_t mainTitleId, std::uint32_t subTitleId);
  static void SendMainTitle(std::uint32_t titleId, Done done);
  // The favourite card in a look; nothing is sent when it is the current one (done(true)).
  static void SendFavoriteCard(std::uint32_t cardId, bool evolved, Done done);
  // The open settings as profile types.
  static void SendOpenSettings(const std::vector<std::int32_t>& settings, Done done);
};

}  // namespace Lumeva::Scenes::PlayerProfile
