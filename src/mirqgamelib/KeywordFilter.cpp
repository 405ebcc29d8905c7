#include "mirqgamelib/KeywordFilter.h"

#include <openssl/evp.h>

#include "system/Json.h"

#include "mirqgamelib/MGLLog.h"
#include "mirqgamelib/Payment.h"
#include "system/Statics.h"

namespace MirqGameLib::KeywordFilter {
namespace {

System::StaticReset s_keywordFilterReset([] { Receiver::Reset(); });

std::string Base64(const std::string& text) {
  std::string out(4 * ((text.size() + 2) / 3) + 1, '\0');
  const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  out.resize(static_cast<std::size_t>(n));
  return out;
}

}  // namespace

Result ResultOfStatus(std::int32_t status) {
  switch (status) {
    case 0:
      return Result::BLACK;
    case 1:
      return Result::GRAY;
    case 2:
      return Result::OK;
    default:
      return Result::ERROR;
  }
}

Receiver::Receiver() : NativeReceiver(KeywordReceiverName, {FilterMethod, UpdateMethod}, {"OK"}) {}

Receiver& Receiver::Instance() {
  static Receiver receiver;
  return receiver;
}

void Receiver::Reset() { Instance().Clear(); }

bool Service::InitializeService(const std::string& appid, const std::string& appsecret, const StringMap& config) {
  Receiver::Instance();
  Payment::Implementation().keywordInitialize(appid, appsecret, config);
  return true;
}

void Service::Filter(const std::string& targetString, System::Action<Result> onCompleted,
                     System::Action<std::int32_t, const std::string&> onFailed) {
  auto fail = [onCompleted, onFailed](const std::optional<std::string>& data) {
    auto [code, description] = Payment::ParseFailure(data);
    if (onFailed)
      onFailed.Invoke(code, description);
    else
      onCompleted.Call(Result::ERROR);
  };
  Receiver::Instance().Enqueue(
      Receiver::FilterMethod, {[onCompleted](const std::optional<std::string>& data) {
                                 if (!onCompleted) return;
                                 const nlohmann::json decoded = nlohmann::json::parse(data.value_or(""), nullptr, false);
                                 Result verdict = Result::ERROR;
                                 if (!decoded.is_discarded() && decoded.is_object()) {
                                   auto it = decoded.find("filter_status");
                                   if (it != decoded.end() && it->is_number())
                                     verdict = ResultOfStatus(TruncateToInt32(it->get<double>()));
                                 }
                                 onCompleted.Invoke(verdict);
                               },
                               fail});
  Payment::Implementation().filterWithBase64EncodedString(Base64(targetString),
                                                          NativeReply(KeywordReceiverName, Receiver::FilterMethod));
}

void Service::UpdateKeywordList(System::Action<> onSuccess, System::Action<std::int32_t, const std::string&> onFailed) {
  Receiver::Instance().Enqueue(Receiver::UpdateMethod,
                               {[onSuccess](const std::optional<std::string>&) { onSuccess.Call(); },
                                [onFailed](const std::optional<std::string>& data) {
                                  auto [code, description] = Payment::ParseFailure(data);
                                  onFailed.Call(code, description);
                                }});
  Payment::Implementation().queryKeywordList(NativeReply(KeywordReceiverName, Receiver::UpdateMethod));
}

}  // namespace MirqGameLib::KeywordFilter
