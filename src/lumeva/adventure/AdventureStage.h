#pragma once
// What the adventure UI manager drives on the story stage: backgrounds, stills, movies, fades
// and the dark transition, telops, flashes, screen shakes and filters, the location and title
// captions, the characters of the five display blocks and the text windows with their talk
// (the menu is the menu controller's). The adventure scene installs its stage; each operation
// that takes a completion calls it exactly once, also when it shows nothing.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "lumeva/adventure/AdvData.h"
#include "lumeva/adventure/CommandArgs.h"
#include "system/Delegate.h"

namespace Tarsk::Scenes::Adventure {

// The three times of a dark transition, in seconds, and its colour.
struct DarkRecord {
  Engine::Color Color = Engine::Color::black();
  float StartTime = 0, WaitTime = 0, EndTime = 0;
};

class IAdventureStage {
 public:
  using Done = System::Action<>;
  virtual ~IAdventureStage() = default;

  virtual void Init() = 0;
  virtual void End() = 0;
  virtual void SetTimeScale(float scale) = 0;
  // Loads what the episode shows (backgrounds, stills, telops, flashes, filters, costumes).
  virtual void PreLoad(const AdvData& data, Done onComplete) = 0;

  virtual void LoadBg(const std::string& bgId, Done onComplete) = 0;
  virtual void ShowBackground(const std::string& bgId, bool isReset, Done onComplete) = 0;
  virtual void ResetBackground() = 0;
  virtual void ScaleBackground(float scale, float duration, Done onComplete) = 0;
  virtual void MoveBackground(const MoveBackgroundArgs& args, Done onComplete) = 0;
  virtual void LoadStill(const std::string& stillId, Done onComplete) = 0;
  virtual void ShowStill(const std::string& stillId, bool isReset, Done onComplete) = 0;
  virtual void ResetStill() = 0;
  virtual void PlayMovie(std::uint32_t movieId, Done onComplete) = 0;
  virtual void OpenMovieSkipDialog() = 0;

  virtual void Fade(AdventureDefine::PRODUCTION_FADE_TYPE layer, AdventureDefine::PRODUCTION_TYPE production, Engine::Color color,
                    float seconds, std::optional<float> alpha, Done onComplete) = 0;
  virtual void Dark(const DarkRecord& dark, Done onFadeInEnd, Done onComplete) = 0;
  virtual void PlayTelop(const std::string& prefabName, const std::string& text, Done onComplete) = 0;
  virtual void PlayFlash(const std::string& prefabName, Done onComplete) = 0;
  virtual void ShakeScreen(AdventureDefine::SHAKE_DIRECTION direction, float strength, float duration, Done onComplete) = 0;
  virtual void ShowFilter(AdventureDefine::SCREEN_FILTER_TYPE layer, const std::string& prefabName, Done onComplete) = 0;
  virtual void HideFilter(AdventureDefine::SCREEN_FILTER_TYPE layer, const std::string& prefabName, Done onComplete) = 0;
  virtual void HideAllFilters(AdventureDefine::SCREEN_FILTER_TYPE layer, Done onComplete) = 0;
  virtual void PlayLocation(const std::string& locationName, Done onComplete) = 0;
  virtual void PlayTitle(const std::string& titleName, const std::string& titleNumber, Done onComplete) = 0;

  virtual void ShowCharacter(const ShowCharacterArgs& args, Done onComplete) = 0;
  virtual void ResetCharacter(const ShowCharacterArgs& args, Done onComplete) = 0;
  virtual void ResetCharacterAll(Done onComplete) = 0;
  virtual void MoveCharacter(const MoveCharacterArgs& args, Done onComplete) = 0;
  virtual void PlayCharacterMotion(const PlayCharacterMotionArgs& args, Done onComplete) = 0;
  virtual void PlayCharacterFacial(const PlayCharacterFacialArgs& args, Done onComplete) = 0;
  virtual void ShakeCharacter(const ShakeCharacterArgs& args, Done onComplete) = 0;
  virtual void MorphingCharacter(const MorphingCharacterArgs& args, Done onComplete) = 0;

  // Plays a talk line: onTalkEnd once when its voice (or, without voice, its typing) ends or
  // the line is advanced; onComplete when the line is done (tapped on, or by auto or quick).
  virtual void Talk(const TalkArgs& args, Done onTalkEnd, Done onComplete) = 0;
  virtual void SetNextTalk(const TalkArgs& args) = 0;
  virtual void SetTextView(bool visible, Done onComplete) = 0;
  virtual void ShakeTalkWindow(const ShakeTalkWindowArgs& args, Done onComplete) = 0;
  virtual void StopVoice() = 0;
  // Quick play on or off: the text shows at once and lines advance after the quick text time.
  virtual void SetQuick(bool isQuick) = 0;
  // Auto play on or off: lines advance by themselves after the auto text time.
  virtual void SetAuto(bool isAuto) = 0;

  // Mode Talk: the panel behind the talk over the home screen.
  virtual void FadeTalkPanel(bool in, Done onComplete) = 0;
  virtual void SetLetterbox(bool visible) = 0;
};

}  // namespace Tarsk::Scenes::Adventure
