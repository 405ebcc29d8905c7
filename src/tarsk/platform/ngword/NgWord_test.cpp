/*
 * Drives the forbidden-word check through a scripted facade and counts which continuation runs.
 * ScriptedFacade keeps the callbacks of the list and word requests, so a test decides when and how
 * they are answered, while Check adds the outcome to the fixture's counters. The facade and the
 * in-use answer are static state of NgWord: the platform tests install both before checking, and
 * the first test relies on neither being installed.
 */
#include <gtest/gtest.h>

#include "tarsk/platform/ngword/NgWord.h"

namespace Tarsk {
namespace {

// The facade as the platform library would answer: callbacks kept until the test answers.
struct ScriptedFacade final : INgWordFacade {
  bool filterOn = true;
  std::vector<std::string> calls;
  System::Action<> listSuccess, listError;
  System::Action<KeywordFilterResult> wordComplete;
  System::Action<> wordError;
  void SendGeteNGWordList(System::Action<> onSuccess, System::Action<> onError) override {
    calls.push_back("list");
    // With the filter off the answer comes inside the call and no callback is kept.
    if (!filterOn) return onSuccess.Call();
    listSuccess = onSuccess;
    listError = onError;
  }
  void SendNgWord(const std::string& text, System::Action<KeywordFilterResult> onComplete, System::Action<> onError) override {
    calls.push_back("word " + text);
    if (!filterOn) return onComplete.Call(KeywordFilterResult::OK);
    wordComplete = onComplete;
    wordError = onError;
  }
};

struct Outcome {
  int yes = 0, no = 0, failed = 0;
};

class NgWordTest : public ::testing::Test {
 protected:
  void Check(const std::string& text) {
    NgWord::NgWordCheck(text, [this] { ++outcome.yes; }, [this] { ++outcome.no; }, [this] { ++outcome.failed; });
  }
  Outcome outcome;
};

TEST_F(NgWordTest, DevelopmentFilterRefusesTextsWithTheMarker) {
  // The lower-case "ngword" passes, so the marker is matched with its case; the counters add up
  // over the calls, hence 3.
  for (const std::string text : {"", "Alice", "ngword"}) Check(text);
  EXPECT_EQ(outcome.yes, 3);
  Check("MyNgWordName");
  EXPECT_EQ(outcome.no, 1);
}

TEST_F(NgWordTest, PlatformVerdictsAcceptGrayAndOkOnly) {
  auto facade = std::make_shared<ScriptedFacade>();
  NgWord::SetFacade(facade);
  NgWord::SetUseMGL([] { return true; });
  struct Case {
    KeywordFilterResult result;
    bool accepted;
  };
  for (const auto c : {Case{KeywordFilterResult::BLACK, false}, Case{KeywordFilterResult::GRAY, true},
                       Case{KeywordFilterResult::OK, true}, Case{KeywordFilterResult::ERROR, false}}) {
    outcome = {};
    // The text holds the development marker on purpose: GRAY and OK could not be accepted if the
    // development filter were judging it.
    Check("NgWord text");
    // No verdict may be given before the list request is answered; its success is what sends the
    // word request.
    EXPECT_EQ(outcome.yes + outcome.no, 0);
    facade->listSuccess();
    ASSERT_TRUE(facade->wordComplete);
    facade->wordComplete(c.result);
    EXPECT_EQ(outcome.yes, c.accepted ? 1 : 0);
    EXPECT_EQ(outcome.no, c.accepted ? 0 : 1);
    // Emptied so that the assertion in the next round proves a new word request and not a callback
    // left from this one.
    facade->wordComplete = nullptr;
  }
  EXPECT_EQ(facade->calls.back(), "word NgWord text");
}

TEST_F(NgWordTest, AFailedRequestCallsNeitherVerdictButItsFailure) {
  auto facade = std::make_shared<ScriptedFacade>();
  NgWord::SetFacade(facade);
  NgWord::SetUseMGL([] { return true; });
  Check("name");
  facade->listError();
  // A failed list request ends the check before the text is sent to be judged.
  EXPECT_FALSE(facade->wordComplete);
  EXPECT_EQ(outcome.failed, 1);
  Check("name");
  facade->listSuccess();
  facade->wordError();
  EXPECT_EQ(outcome.yes + outcome.no, 0);
  EXPECT_EQ(outcome.failed, 2);
}

TEST_F(NgWordTest, KeywordFilterSwitchedOffAcceptsEveryText) {
  auto facade = std::make_shared<ScriptedFacade>();
  facade->filterOn = false;
  NgWord::SetFacade(facade);
  NgWord::SetUseMGL([] { return true; });
  Check("NgWord");
  EXPECT_EQ(outcome.yes, 1);
  // The facade stays installed, so the in-use answer alone switches the check back to the
  // development filter.
  NgWord::SetUseMGL([] { return false; });
  Check("NgWord");
  EXPECT_EQ(outcome.no, 1);
}

}  // namespace
}  // namespace Tarsk
