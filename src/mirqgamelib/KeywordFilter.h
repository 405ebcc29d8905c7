#pragma once
// The binding of the platform library's keyword filter: the service that initialises the
// native filter, asks it to judge a text and to fetch its word list again, and the receiver
// "MGLKReceiver" its answers come to. Every request keeps its own callbacks (answers come back
// in the order asked), and every request ends once: a failure or unreadable answer of the
// filter gives its failure callback (or the verdict ERROR when it has none).

#include <cstdint>
#include <string>

#include "mirqgamelib/GameLibPlatform.h"
#include "mirqgamelib/NativeBridge.h"
#include "system/Delegate.h"

namespace MirqGameLib::KeywordFilter {

enum class Result : std::int32_t { BLACK = 0, GRAY = 1, OK = 2, ERROR = 3 };

// 0 BLACK, 1 GRAY, 2 OK, anything else ERROR.
Result ResultOfStatus(std::int32_t status);

class Receiver final : public NativeReceiver {
 public:
  static constexpr const char* FilterMethod = "keywordfilter_filter";
  static constexpr const char* UpdateMethod = "keywordfilter_updateKeywordList";
  static Receiver& Instance();
  static void Reset();
  Receiver();
};

class Service {
 public:
  static constexpr const char* VERSION = "2.1.8";
  static constexpr const char* RestrictionNameChat = "chat";

  static bool InitializeService(const std::string& appid, const std::string& appsecret, const StringMap& config);
  // onFailed(code, description) for a failed answer; unset, the verdict ERROR is given instead.
  static void Filter(const std::string& targetString, System::Action<Result> onCompleted,
                     System::Action<std::int32_t, const std::string&> onFailed = nullptr);
  static void UpdateKeywordList(System::Action<> onSuccess, System::Action<std::int32_t, const std::string&> onFailed);
};

}  // namespace MirqGameLib::KeywordFilter
