/*
 * Decides whether a text may be used and calls back with yes, no or an error. NgWordCheck picks a
 * filter for each call: MGLWordFilter, which asks the facade in two steps, or DebugWordFilter,
 * which looks for a fixed marker and answers at once. The facade and the switch that enables it
 * are shared state, set beforehand through the two setters.
 */
#include "tarsk/platform/ngword/NgWord.h"

#include "fenlow/tasks/TaskSequence.h"
#include "system/Statics.h"

namespace Tarsk {

namespace {

struct State {
  std::function<bool()> isUseMGL;
  std::shared_ptr<INgWordFacade> facade;
};

State& S() {
  static State state;
  return state;
}

const System::StaticReset s_ngWordReset([] { S() = State{}; });

}  // namespace

void NgWord::SetUseMGL(std::function<bool()> isUseMGL) { S().isUseMGL = std::move(isUseMGL); }
void NgWord::SetFacade(std::shared_ptr<INgWordFacade> facade) { S().facade = std::move(facade); }

void NgWord::NgWordCheck(const std::string& text, System::Action<> onYes, System::Action<> onNo, System::Action<> onError) {
  const auto& s = S();
  std::unique_ptr<IWordFilter> filter;
  // The facade filter needs a facade, a switch function and a true answer from it. The order
  // matters: calling an empty std::function throws, so it is tested before the call.
  if (s.facade && s.isUseMGL && s.isUseMGL()) filter = std::make_unique<MGLWordFilter>(s.facade);
  else filter = std::make_unique<DebugWordFilter>();
  // The filter is destroyed when this function returns, possibly before the facade has answered,
  // so callbacks made in Execute must not use the filter itself.
  filter->Execute(text, std::move(onYes), std::move(onNo), std::move(onError));
}

bool MGLWordFilter::IsNoProblemWord(const std::string&, KeywordFilterResult sdkResult) {
  // GRAY passes just as OK does; any other result is refused. The text plays no part.
  return sdkResult == KeywordFilterResult::GRAY || sdkResult == KeywordFilterResult::OK;
}

void MGLWordFilter::Execute(const std::string& text, System::Action<> onYes, System::Action<> onNo, System::Action<> onError) {
  // A local copy for the steps to capture, so they don't depend on the filter's lifetime.
  auto facade = m_Facade;
  // A failed step clears the sequence: the rest never runs, neither verdict is called, and
  // onError is.
  auto sequence = std::make_shared<Fenlow::StepTask>();
  sequence->Push(Fenlow::TaskSequence::Task([facade, sequence, onError](System::Action<> next) {
    // The facade gets next as its success callback, so the word check starts only after the list
    // request has succeeded.
    facade->SendGeteNGWordList(next, [sequence, onError] {
      sequence->Clear();
      onError.Call();
    });
  }));
  sequence->Push(Fenlow::TaskSequence::Task([facade, sequence, text, onYes, onNo, onError](System::Action<> next) {
    facade->SendNgWord(
        text,
        [text, onYes, onNo, next](KeywordFilterResult result) {
          if (IsNoProblemWord(text, result)) onYes.Call();
          else onNo.Call();
          // The verdict is given first; next then lets the sequence end and release itself.
          next.Call();
        },
        [sequence, onError] {
          sequence->Clear();
          onError.Call();
        });
  }));
  // The sequence lives while its callbacks hold it; it lets go of itself when it ends.
  sequence->Process([sequence]() mutable { sequence->Clear(); });
}

// Answers before returning and cannot fail, so the error callback is left unnamed and never
// called.
void DebugWordFilter::Execute(const std::string& text, System::Action<> onYes, System::Action<> onNo, System::Action<>) {
  if (IsNoProbremWordDebug(text)) onYes.Call();
  else onNo.Call();
}

// A case-sensitive search anywhere in the text: "myNgWord1" is refused, while "ngword" and an
// empty text pass.
bool DebugWordFilter::IsNoProbremWordDebug(const std::string& text) { return text.find("NgWord") == std::string::npos; }

}  // namespace Tarsk
