/*
 * Turns a message into an ordered JSON object, percent-encodes that as a single form field and
 * posts it once. SendMessage drives the path: it tests the address first, so a refused one costs
 * no encoding and no request, then builds the body through FormBody and ToJson. The key order of
 * the JSON is the order of the assignments here, because ordered_json keeps insertion order.
 */
#include "tarsk/platform/devtools/IncomingWebhooks.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "system/Json.h"

#include "engine/net/WebRequest.h"

namespace Tarsk {
namespace {

using Json = nlohmann::ordered_json;

Json FieldJson(const Field& f) { return Json{{"title", f.title}, {"value", f.value}, {"short", f.short_}}; }

Json AttachmentJson(const Attachment& a) {
  Json fields = Json::array();
  for (const auto& f : a.fields) fields.push_back(FieldJson(f));
  Json mrkdwn = Json::array();
  for (const auto& m : a.mrkdwn_in) mrkdwn.push_back(m);
  Json j;
  j["fallback"] = a.fallback;
  j["color"] = a.color;
  j["pretext"] = a.pretext;
  j["author_name"] = a.author_name;
  j["author_link"] = a.author_link;
  j["author_icon"] = a.author_icon;
  j["title"] = a.title;
  j["title_link"] = a.title_link;
  j["text"] = a.text;
  j["fields"] = std::move(fields);
  j["image_url"] = a.image_url;
  j["thumb_url"] = a.thumb_url;
  j["footer"] = a.footer;
  j["footer_icon"] = a.footer_icon;
  j["ts"] = a.ts;
  j["mrkdwn_in"] = std::move(mrkdwn);
  return j;
}

// Works byte by byte, so a multi-byte UTF-8 character becomes one escape per byte. Letters, digits
// and - _ . ~ pass through, and a space becomes a plus: "a b&c" gives "a+b%26c".
std::string FormEncode(const std::string& text) {
  std::string out;
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else if (c == ' ') {
      out += '+';
    } else {
      // Four chars hold the percent sign, two hex digits and the terminating zero. The unsigned
      // loop variable keeps bytes above 127 from widening to negative values, which would print
      // more digits and be cut off.
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", c);
      out += buf;
    }
  }
  return out;
}

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

}  // namespace

std::string IncomingWebhooks::ToJson(const Payload& payload) {
  Json attachments = Json::array();
  for (const auto& a : payload.attachments) attachments.push_back(AttachmentJson(a));
  Json j;
  j["channel"] = payload.channel;
  j["username"] = payload.username;
  j["text"] = payload.text;
  j["icon_emoji"] = payload.icon_emoji;
  j["icon_url"] = payload.icon_url;
  j["attachments"] = std::move(attachments);
  // dump throws when a string is not valid UTF-8, so the message texts must be UTF-8 already.
  return j.dump();
}

std::string IncomingWebhooks::FormBody(const Payload& payload) { return "payload=" + FormEncode(ToJson(payload)); }

bool IncomingWebhooks::IsAllowedAddress(const std::string& url) {
  const std::string lower = Lower(url);
  if (lower.rfind("https://", 0) == 0) return lower.size() > 8;
  if (lower.rfind("http://", 0) != 0) return false;
  std::string rest = lower.substr(7);
  const std::size_t end = rest.find_first_of("/?#");
  // With no path, query or fragment, end is npos and the whole rest is the authority.
  std::string authority = rest.substr(0, end);
  if (authority.find('@') != std::string::npos) return false;
  std::string host;
  // An IPv6 literal contains colons itself, so it is cut at its closing bracket instead of at the
  // port's colon.
  if (!authority.empty() && authority[0] == '[') {
    const std::size_t close = authority.find(']');
    if (close == std::string::npos) return false;
    host = authority.substr(0, close + 1);
  } else {
    host = authority.substr(0, authority.find(':'));
  }
  return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

// The address and payload are taken by value because the coroutine can be resumed after the
// caller's own variables are gone.
Engine::Coroutine IncomingWebhooks::SendMessage(std::string url, Payload payload, System::Action<> onSuccess,
                                                System::Action<const std::string&> onError) {
  if (!IsAllowedAddress(url)) {
    onError.Call("The webhook address must be https");
    co_return;
  }
  const std::string body = FormBody(payload);
  auto request = Engine::WebRequest::Post(std::move(url), std::vector<std::uint8_t>(body.begin(), body.end()),
                                          "application/x-www-form-urlencoded");
  request->redirectLimit = 0;  // a redirect could lead the secret address elsewhere
  co_yield request->SendWebRequest();
  while (!request->isDone()) co_yield nullptr;
  if (request->error().empty()) onSuccess.Call();
  else onError.Call(request->error());
}

}  // namespace Tarsk
