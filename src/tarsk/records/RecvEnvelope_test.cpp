#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "tarsk/records/RecordJson.h"
#include "tarsk/records/RecvPayloads.h"

namespace Tarsk {
namespace {

TEST(RecvEnvelope, ReadsCodeServerTimeAndPayload) {
  const auto answer = ReadJson<RecvAssetHashGetR>(R"({"code":0,"server_time":1700000000,"data":{"asset_hash":"abc"}})");
  EXPECT_EQ(answer.code, 0);
  EXPECT_FALSE(answer.IsError());
  EXPECT_EQ(answer.ResultCode(), RESULT_CODE::SUCCESS);
  EXPECT_EQ(answer.server_time, 1700000000);
  ASSERT_TRUE(answer.HasData());
  EXPECT_EQ(answer.data->asset_hash, "abc");
  EXPECT_EQ(answer.GetFuncId(), FuncId::ASSET_HASH_GET);
}

TEST(RecvEnvelope, ServerTimeBeyond2038ReadsIn64Bits) {
  const auto answer = ReadJson<RecvStartR>(R"({"code":0,"server_time":4102444800,"data":{}})");
  EXPECT_EQ(answer.server_time, 4102444800);
}

TEST(RecvEnvelope, MissingCodeReadsZero) {
  const auto answer = ReadJson<RecvStartR>(R"({"server_time":5,"data":{"token":"t"}})");
  EXPECT_EQ(answer.code, 0);
  EXPECT_EQ(answer.data->token, "t");
  EXPECT_FALSE(answer.data->asset_hash.has_value());
}

TEST(RecvEnvelope, PassingAnswerWithoutDataIsAnErrorOfThatAnswer) {
  for (const char* text : {R"({"code":0,"server_time":5})", R"({"server_time":5,"data":null})"}) {
    try {
      ReadJson<RecvUserGetR>(text);
      ADD_FAILURE() << text;
    } catch (const RecordReadError& e) {
      EXPECT_EQ(e.Path(), "data") << text;
      EXPECT_EQ(e.Reason(), "missing") << text;
    }
  }
}

TEST(RecvEnvelope, FailingAnswerWithoutDataKeepsItsCodeAndMessage) {
  const auto answer = ReadJson<RecvUserGetR>(R"({"code":10,"server_time":7,"message":"maintenance until 12:00"})");
  EXPECT_TRUE(answer.IsError());
  EXPECT_EQ(answer.ResultCode(), RESULT_CODE::ERROR_MAINTENANCE);
  EXPECT_EQ(answer.message, "maintenance until 12:00");
  EXPECT_FALSE(answer.HasData());
}

struct BadEnvelope {
  const char* text;
  const char* path;
  friend std::ostream& operator<<(std::ostream& out, const BadEnvelope& c) { return out << c.text; }
};

class RecvEnvelopeErrors : public ::testing::TestWithParam<BadEnvelope> {};

TEST_P(RecvEnvelopeErrors, NameTheField) {
  try {
    ReadJson<RecvDummyLoginR>(GetParam().text);
    ADD_FAILURE() << "read " << GetParam().text;
  } catch (const RecordReadError& e) {
    EXPECT_EQ(e.Path(), GetParam().path) << e.what();
    EXPECT_FALSE(e.Reason().empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RecvEnvelopeErrors,
    ::testing::Values(BadEnvelope{R"({"code":"0","data":{}})", "code"},
                      BadEnvelope{R"({"code":2147483648,"data":{}})", "code"},
                      BadEnvelope{R"({"code":1.5,"data":{}})", "code"},
                      BadEnvelope{R"({"server_time":true,"data":{}})", "server_time"},
                      BadEnvelope{R"({"message":3,"code":10})", "message"},
                      BadEnvelope{R"({"data":[]})", "data"},
                      BadEnvelope{R"({"data":{"user_id":-1}})", "data.user_id"},
                      BadEnvelope{R"({"data":{"user_id":"12"}})", "data.user_id"},
                      BadEnvelope{R"([1,2])", ""},
                      BadEnvelope{R"({"code":0,)", ""},
                      BadEnvelope{"", ""}));

TEST(RecvEnvelope, WritesAndReadsBack) {
  RecvDummyLoginR answer;
  answer.code = 3;
  answer.server_time = 4102444800;
  answer.message = "m";
  answer.data.emplace().user_id = 18446744073709551615ULL;
  EXPECT_EQ(ReadJson<RecvDummyLoginR>(WriteJson(answer)), answer);
  EXPECT_EQ(WriteJson(answer), R"({"code":3,"server_time":4102444800,"data":{"user_id":18446744073709551615},"message":"m"})");
}

TEST(RecvEnvelope, ReadRecvMakesTheEnvelopeOfTheRequest) {
  const std::unique_ptr<RecvData> answer = ReadRecv(FuncId::GIFT_GET, R"({"code":0,"server_time":1,"data":{"gift_list":[]}})");
  ASSERT_NE(answer, nullptr);
  const auto* gifts = dynamic_cast<const RecvGiftGetR*>(answer.get());
  ASSERT_NE(gifts, nullptr);
  ASSERT_TRUE(gifts->data->gift_list.has_value());
  EXPECT_TRUE(gifts->data->gift_list->empty());
}

TEST(RecvEnvelope, ReadRecvOfNoRequestIsNull) {
  EXPECT_EQ(ReadRecv(FuncId::GIFT_GET_R, R"({"data":{}})"), nullptr);
  EXPECT_EQ(ReadRecv(static_cast<FuncId>(12345), R"({"data":{}})"), nullptr);
  EXPECT_THROW(ReadRecv(FuncId::GIFT_GET, "{"), RecordReadError);
}

TEST(RecvEnvelope, CallTableHasNinetyNineCallsAnsweredAtTheNextNumber) {
  EXPECT_EQ(kRecvCalls.size(), 99u);
  EXPECT_EQ(static_cast<int>(FuncId::USER_UPDATE_MAIN_DECK_SLOT), 1110);
  EXPECT_EQ(static_cast<int>(FuncId::USER_UPDATE_MAIN_DECK_SLOT_R), 1111);
  for (const auto& call : kRecvCalls) {
    const auto answerId = static_cast<FuncId>(static_cast<int>(call.funcId) + 1);
    EXPECT_EQ(Fenlow::EnumTraits<FuncId>::Name(answerId), std::string(Fenlow::EnumTraits<FuncId>::Name(call.funcId)) + "_R");
  }
  EXPECT_EQ(kRecvCalls.front().name, "start");
  EXPECT_EQ(kRecvCalls.back().name, "debug_error");
  EXPECT_EQ(static_cast<int>(kRecvCalls.back().funcId), 60010);
}

}  // namespace
}  // namespace Tarsk
