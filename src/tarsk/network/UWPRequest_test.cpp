/*
 * Checks the URL rule and the life of a UWPRequest against a fake HTTP client, then the helpers
 * around them: log redaction, header lines, the server type test and the protocol's send queue.
 * The request tests install the fake as the current client and keep a pointer to it, so what Send
 * handed over can be inspected without a network. Rules with many inputs are written as tables
 * whose failures print the input.
 */
#include "tarsk/network/UWPRequest.h"

#include <gtest/gtest.h>

#include "tarsk/network/LogRedaction.h"
#include "tarsk/network/NetworkEngine.h"
#include "tarsk/network/Protocol.h"
#include "tarsk/network/ServerTypeExtensions.h"
#include "tarsk/network/testing/FakeHttpClient.h"

namespace {

using namespace Tarsk::Network;

TEST(UWPRequestTest, PlainHttpOnlyToLoopback) {
  // The refused entries are near misses. "127.0.0.1.example.com" starts like a loopback address
  // but stops at the first letter, "1270.0.0.1" lacks the prefix "127.", and "/api/home" has no
  // scheme.
  const struct {
    const char* url;
    bool allowed;
  } cases[] = {{"https://api.example.com/api/home", true},
               {"HTTPS://api.example.com", true},
               {"http://127.0.0.1:8080/api", true},
               {"http://127.3.4.5/api", true},
               {"http://localhost:9/api", true},
               {"http://[::1]:9/api", true},
               {"http://api.example.com/api", false},
               {"http://127.0.0.1.example.com/api", false},
               {"http://127.0.0.1@evil.example/api", false},
               {"http://1270.0.0.1/api", false},
               {"ftp://127.0.0.1/", false},
               {"file:///etc/passwd", false},
               {"/api/home", false}};
  for (const auto& c : cases) EXPECT_EQ(IsAllowedUrl(c.url), c.allowed) << c.url;
}

TEST(UWPRequestTest, GetHasNoUploadPostKeepsItsBytesAndARefusedUrlFailsAsNetworkError) {
  auto http = std::make_shared<Doubles::FakeHttpClient>();
  // Send asks HttpClient::Current() for its client, so the fake has to be installed before the
  // first Send.
  HttpClient::Set(http);
  RequestData post(Tarsk::FuncId::USER_UPDATE, "POST", "/api/user_update", R"({"a":1})");
  RequestData get(Tarsk::FuncId::HOME, "GET", "/api/home", R"({"a":1})");
  // The method is compared with its case: "post" does not count as a POST.
  const RequestData lowerCase(Tarsk::FuncId::HOME, "post", "/x", "{}");
  EXPECT_FALSE(lowerCase.IsPost());
  EXPECT_TRUE(post.IsPost());

  // Both requests are made from one RequestData, so the body comparison below fails if a second
  // RawData call gives other bytes.
  auto first = UWPRequest::Post("https://a.example", post, 15);
  auto second = UWPRequest::Post("https://a.example", post, 15);
  first->Send();
  second->Send();
  ASSERT_EQ(http->started.size(), 2u);
  EXPECT_EQ(http->started[0]->options.body, http->started[1]->options.body);
  EXPECT_EQ(http->started[0]->options.timeoutSeconds, 15);

  auto plain = UWPRequest::Get("https://a.example", get, 2);
  plain->Send();
  // The call's data holds JSON, yet a GET must carry no body at all, not an empty one.
  EXPECT_FALSE(http->Last().options.body.has_value());
  EXPECT_EQ(http->Last().options.method, "GET");

  auto refused = UWPRequest::Get("http://a.example", get, 2);
  refused->Send();
  // Still the two posts and the one GET: the refused URL never reached the client.
  EXPECT_EQ(http->started.size(), 3u);
  EXPECT_TRUE(refused->IsDone());
  EXPECT_TRUE(refused->IsNetworkError());
  // No answer: the text part of the summary is empty.
  EXPECT_EQ(refused->ToString(), "[Code=0]\nError=" + refused->Error() + "\nText:");
}

// Masking goes by key, so "token" as the value of "name" stays. An escaped quote does not end a
// value, a number turns into a bare ***, a value cut off midway is still masked, and text that is
// not JSON passes unchanged. The limit counts bytes: 4 falls inside the second three-byte
// character, so only the first is kept.
TEST(LogRedactionTest, SecretValuesAreMaskedAndLongTextsCut) {
  const struct {
    const char *in, *out;
  } cases[] = {
      {R"({"token":"abc","x":1})", R"({"token":"***","x":1})"},
      {R"({"access_token" : "a\"b", "payback_code":12345})", R"({"access_token" : "***", "payback_code":***})"},
      {R"({"name":"token","user":{"token":"zz"}})", R"({"name":"token","user":{"token":"***"}})"},
      {R"({"token":"cut off)", R"({"token":"***")"},
      {"not json token", "not json token"},
  };
  for (const auto& c : cases) EXPECT_EQ(RedactForLog(c.in), c.out) << c.in;
  // 6 bytes before the run, 2000 in it and 2 after it make the 2008 that the cut text reports.
  const std::string longText = "{\"k\":\"" + std::string(2000, 'a') + "\"}";
  const std::string cut = RedactForLog(longText, 64);
  EXPECT_EQ(cut.substr(0, 64), longText.substr(0, 64));
  EXPECT_TRUE(cut.ends_with("... (2008 bytes)")) << cut;
  // Cut at a character boundary.
  EXPECT_EQ(RedactForLog("ああああ", 4), "あ... (12 bytes)");
}

}  // namespace

namespace {

TEST(NetworkEngineDiagnostics, HeadersAsLinesAndHandServers) {
  // Lines are joined by a newline with none at the end, and an empty value keeps its colon and
  // space.
  EXPECT_EQ(Tarsk::Network::NetworkEngine::ConvertHeaderToJsonLike({{"A", "1"}, {"B", ""}}), "A: 1\nB: ");
  EXPECT_EQ(Tarsk::Network::NetworkEngine::ConvertHeaderToJsonLike({}), "");
  // Only the identifier varies; the other members are there because the interface demands them.
  struct Config final : Tarsk::IServerConfig {
    explicit Config(std::string id) : id(std::move(id)) {}
    std::string Identifier() const override { return id; }
    bool IsDebug() const override { return false; }
    std::string Api() const override { return {}; }
    std::string Cdn() const override { return {}; }
    std::string Maintenance() const override { return {}; }
    std::string Inquiry() const override { return {}; }
    std::string AlbumCdn() const override { return {}; }
    std::string AlbumCdnEncryptKey() const override { return {}; }
    std::string id;
  };
  // The word may stand inside the identifier, but its case counts: "Hand" does not match.
  EXPECT_TRUE(Tarsk::ServerTypeExtensions::IsHandServer(Config("dev-hand-1")));
  EXPECT_FALSE(Tarsk::ServerTypeExtensions::IsHandServer(Config("Hand")));
  EXPECT_FALSE(Tarsk::ServerTypeExtensions::IsHandServer(Config("production")));
}

TEST(ProtocolOnSent, ARecordIsQueuedAsItsJson) {
  Tarsk::ProtocolData::MaterialItem item;
  item.master_item_id = 5;
  item.amount = 2;
  Tarsk::Protocol::OnSent(Tarsk::FuncId::CARD_REINFORCE, "POST", "/api/card_reinforce", item);
  // An ASSERT, because the next lines index the first entry. The count of 1 also needs a queue
  // that was empty before this test.
  ASSERT_EQ(Tarsk::Protocol::Engine().QueueCount(), 1u);
  EXPECT_EQ(Tarsk::Protocol::Engine().Queue()[0]->JsonData, Tarsk::WriteJson(item));
  // Looks for the literal field, since the comparison above uses WriteJson on both sides and would
  // miss a mistake in it.
  EXPECT_NE(Tarsk::Protocol::Engine().Queue()[0]->JsonData.find("\"master_item_id\":5"), std::string::npos);
}

}  // namespace
