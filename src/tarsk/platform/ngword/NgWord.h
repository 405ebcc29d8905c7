#pragma once
// The forbidden-word ("NG word") check of texts the player types and other players see (player
// name, deck and unit names, profile comment). With the platform game library in use the text
// goes to its keyword filter (first the word list is brought up to date); otherwise a local
// development filter refuses texts containing "NgWord". When the check ends normally exactly
// one of the two continuations runs; when a request fails its own error handling has shown the
// error and only `onError` (when given) runs, so a caller can give its screen back.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "system/Delegate.h"

namespace Tarsk {

// The keyword filter's verdict (the same numbers as the platform library's).
enum class KeywordFilterResult : std::int32_t { BLACK = 0, GRAY = 1, OK = 2, ERROR = 3 };

// What the check needs of the platform-library facade.
class INgWordFacade {
 public:
  virtual ~INgWordFacade() = default;
  // Brings the keyword list up to date; onError when the request's error handling ends in
  // its cancel path. Answers onSuccess at once while the keyword filter is switched off.
  virtual void SendGeteNGWordList(System::Action<> onSuccess, System::Action<> onError) = 0;
  // Judges the text; answers OK at once while the keyword filter is switched off.
  virtual void SendNgWord(const std::string& text, System::Action<KeywordFilterResult> onComplete,
                          System::Action<> onError) = 0;
};

class NgWord {
 public:
  class IWordFilter {
   public:
    virtual ~IWordFilter() = default;
    virtual void Execute(const std::string& text, System::Action<> onYes, System::Action<> onNo,
                         System::Action<> onError) = 0;
  };

  static void NgWordCheck(const std::string& text, System::Action<> onYes, System::Action<> onNo,
                          System::Action<> onError = nullptr);

  // Whether the platform library is in use (the login flow's answer) and its facade; until
  // both are installed the development filter is used.
  static void SetUseMGL(std::function<bool()> isUseMGL);
  static void SetFacade(std::shared_ptr<INgWordFacade> facade);
};

class MGLWordFilter final : public NgWord::IWordFilter {
 public:
  explicit MGLWordFilter(std::shared_ptr<INgWordFacade> facade) : m_Facade(std::move(facade)) {}
  void Execute(const std::string& text, System::Action<> onYes, System::Action<> onNo, System::Action<> onError) override;
  static bool IsNoProblemWord(const std::string& text, KeywordFilterResult sdkResult);

 private:
  std::shared_ptr<INgWordFacade> m_Facade;
};

class DebugWordFilter final : public NgWord::IWordFilter {
 public:
  void Execute(const std::string& text, System::Action<> onYes, System::Action<> onNo, System::Action<> onError) override;
  static bool IsNoProbremWordDebug(const std::string& text);
};

}  // namespace Tarsk
