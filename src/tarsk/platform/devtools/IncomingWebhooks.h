#pragma once
// Posts a message to a chat service's incoming-webhook address: a form with the one field
// "payload" holding the message as JSON (every field, in declaration order). The address is
// the caller's and carries the hook's secret, so it goes only to https hosts (plain http only
// to a loopback host) and is never logged. Nothing in the shipped client posts.

#include <string>
#include <vector>

#include "engine/Enumerator.h"
#include "system/Delegate.h"

namespace Tarsk {

struct Field {
  std::string title;
  std::string value;
  std::string short_;  // "short" in the message
};

struct Attachment {
  std::string fallback, color, pretext, author_name, author_link, author_icon, title, title_link, text;
  std::vector<Field> fields;
  std::string image_url, thumb_url, footer, footer_icon, ts;
  std::vector<std::string> mrkdwn_in;
};

struct Payload {
  std::string channel, username, text, icon_emoji, icon_url;
  std::vector<Attachment> attachments;
};

class IncomingWebhooks {
 public:
  // The routine for the caller to run: it posts once and then calls exactly one of the two
  // callbacks (onError with the error text). An address the poster refuses ends in onError
  // without any request.
  static Engine::Coroutine SendMessage(std::string url, Payload payload, System::Action<> onSuccess,
                                       System::Action<const std::string&> onError);

  static std::string ToJson(const Payload& payload);
  // The form body: "payload=" and the JSON, form-encoded.
  static std::string FormBody(const Payload& payload);
  // True for https addresses, and for http to 127.0.0.1, ::1 or localhost.
  static bool IsAllowedAddress(const std::string& url);
};

}  // namespace Tarsk
