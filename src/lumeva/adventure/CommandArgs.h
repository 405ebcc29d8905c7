/*
 * Declares one plain value struct per script command, each with a static Read that fills it from
 * the command's record. The structs own their strings, so they stay valid after the record is
 * gone. Many Read methods return a braced list, which fills fields in declaration order: swapping
 * two fields of the same type here would still compile and silently exchange their values. The
 * initializers are the values of a struct that was built without Read, and for the most part match
 * what Read gives for an empty row.
 */
#pragma once
// The typed arguments each script command reads from its record when it is made, and hands on
// when it starts. Durations read from integer millisecond columns are seconds here; the
// optional fade and dark times stay in milliseconds.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Math.h"
#include "lumeva/adventure/CommandData.h"

namespace Tarsk::Scenes::Adventure {

// Turns a percentage column into a factor: 120 becomes 1.2.
inline constexpr float SCALE_RATE = 0.01f;

struct ShowBackgroundArgs {
  // Has three outcomes: no value when the column is missing, "0" for a reset, and otherwise the
  // column's text. The id is kept as text, so names such as "st_02" fit as well as numbers.
  std::optional<std::string> BgId;
  bool IsReset = false;
  static ShowBackgroundArgs Read(const NormalCommandData& data);
};

struct ShowStillArgs {
  std::optional<std::string> StillId;
  bool IsReset = false;
  static ShowStillArgs Read(const NormalCommandData& data);
};

struct ShowMovieArgs {
  // 0 when the column is missing or is not an unsigned number.
  std::uint32_t MovieId = 0;
  static ShowMovieArgs Read(const NormalCommandData& data);
};

struct ResetBgLayerArgs {
  bool IsReset = false;
  static ResetBgLayerArgs Read(const NormalCommandData& data);
};

struct ScaleBackgroundArgs {
  // A factor, not a percentage. 0 also stands for a missing or unreadable column.
  float Scale = 0;
  float Duration = 0;
  static ScaleBackgroundArgs Read(const NormalCommandData& data);
};

struct MoveBackgroundArgs {
  // The script line the command came from; ToString prints it as the "#L" prefix.
  std::int32_t Line = 0;
  float OffsetX = 0, OffsetY = 0, Duration = 0;
  static MoveBackgroundArgs Read(const NormalCommandData& data);
  std::string ToString() const;
};

struct PlayColorFadeArgs {
  // Empty when the colour column gives no colour; ToString then prints nothing after its label.
  std::optional<Engine::Color> FadeColor;
  AdventureDefine::PRODUCTION_TYPE ProdType = AdventureDefine::PRODUCTION_TYPE::NONE;
  std::optional<float> FadeTime;
  // Never NONE after Read, which replaces a written NONE with ALL.
  AdventureDefine::PRODUCTION_FADE_TYPE FadeType = AdventureDefine::PRODUCTION_FADE_TYPE::ALL;
  std::optional<float> FadeAlpha;
  // Tells whether ProdType is a fade in or a fade out. A default-built struct is not valid, since
  // its ProdType is NONE.
  bool IsValid() const;
  static PlayColorFadeArgs Read(const NormalCommandData& data);
  std::string ToString() const;
};

struct PlayDarkArgs {
  std::optional<Engine::Color> FadeColor;
  // Each time is optional on its own: 300, an empty column and 400 give a start and an end time
  // but no wait time.
  std::optional<float> StartTime, WaitTime, EndTime;
  static PlayDarkArgs Read(const NormalCommandData& data);
};

struct PlayFlashArgs {
  std::string PrefabName;
  static PlayFlashArgs Read(const NormalCommandData& data);
};

struct ShakeScreenArgs {
  AdventureDefine::SHAKE_DIRECTION ShakeDirection = AdventureDefine::SHAKE_DIRECTION::NONE;
  float Strength = 0, Duration = 0;
  static ShakeScreenArgs Read(const NormalCommandData& data);
};

struct ShowFilterArgs {
  // This default and IsResetAll = true belong together: a row without a filter name clears
  // everything. Change one and the other must change too.
  std::string PrefabName = "RESET";
  AdventureDefine::SCREEN_FILTER_TYPE Type = AdventureDefine::SCREEN_FILTER_TYPE::NONE;
  // Set by the third column and separate from IsResetAll, so it can be true while PrefabName names
  // a filter.
  bool IsReset = false;
  bool IsResetAll = true;
  static ShowFilterArgs Read(const NormalCommandData& data);
};

struct ShowCharacterArgs {
  std::int32_t Line = 0;
  // 0 for a reset and for a column that is not an unsigned number, so check IsReset to tell the
  // two apart.
  std::uint32_t CharaId = 0;
  std::string ImageName;
  AdventureDefine::POSITION_ID PositionId = AdventureDefine::POSITION_ID::NONE;
  AdventureDefine::CHARACTER_PRODUCTION_TYPE ProductionType = AdventureDefine::CHARACTER_PRODUCTION_TYPE::NONE;
  // Read on a reset as well; 0 when the column is missing, which is the same as a written 0.
  std::int32_t BlockNo = 0;
  AdventureDefine::CHARACTER_OVERLAY_TYPE OverlayType = AdventureDefine::CHARACTER_OVERLAY_TYPE::NONE;
  bool IsReset = false;
  static ShowCharacterArgs Read(const NormalCommandData& data);
  std::string ToString() const;
};

struct MoveCharacterArgs {
  std::int32_t Line = 0;
  std::int32_t BlockNo = 0;
  AdventureDefine::POSITION_ID MovePositionId = AdventureDefine::POSITION_ID::NONE;
  // A move without a readable speed word is a slow one.
  AdventureDefine::MOVE_SPEED_ID MoveSpeedId = AdventureDefine::MOVE_SPEED_ID::SLOW;
  static MoveCharacterArgs Read(const NormalCommandData& data);
  std::string ToString() const;
};

struct PlayCharacterMotionArgs {
  std::int32_t Line = 0;
  std::int32_t BlockNo = 0;
  // An unknown face word reads as NORMAL, so a typing error in the script is not visible here.
  FaceType MotionId = FaceType::NORMAL;
  static PlayCharacterMotionArgs Read(const NormalCommandData& data);
  std::string ToString() const;
};

struct PlayCharacterFacialArgs {
  std::int32_t Line = 0;
  std::int32_t BlockNo = 0;
  FaceType FacialId = FaceType::NORMAL;
  AdventureDefine::CLOSE_MOTION_ID CloseFacialId = AdventureDefine::CLOSE_MOTION_ID::CLOSE_NONE;
  static PlayCharacterFacialArgs Read(const NormalCommandData& data);
  std::string ToString() const;
};

struct ShakeCharacterArgs {
  std::int32_t BlockNo = 0;
  AdventureDefine::SHAKE_DIRECTION ShakeDirection = AdventureDefine::SHAKE_DIRECTION::NONE;
  float Strength = 0, Duration = 0;
  static ShakeCharacterArgs Read(const NormalCommandData& data);
};

struct MorphingCharacterArgs {
  std::int32_t BlockNo = 0;
  // Scale is a factor and Duration is in seconds. Scale is 0 on a reset, so test IsReset before
  // using it.
  float Scale = 0, Duration = 0;
  // Pivot and offset stay whole numbers exactly as the script gives them; the percentage factor is
  // applied to Scale alone.
  std::int32_t PivotX = 0, PivotY = 0, OffsetX = 0, OffsetY = 0;
  bool IsReset = false;
  static MorphingCharacterArgs Read(const NormalCommandData& data);
};

struct TalkArgs {
  std::string Text;
  std::uint32_t CharaId = 0;
  std::string DispName;
  // 0 when the voice column is empty or not a number.
  std::uint32_t VoiceId = 0;
  AdventureDefine::TALK_VOLUME TalkVolume = AdventureDefine::TALK_VOLUME::NORMAL;
  AdventureDefine::TEXT_VIEW_TYPE ViewType = AdventureDefine::TEXT_VIEW_TYPE::TALK;
  static TalkArgs Read(const NormalCommandData& data);
};

struct ShakeTalkWindowArgs {
  AdventureDefine::SHAKE_DIRECTION ShakeDirection = AdventureDefine::SHAKE_DIRECTION::NONE;
  float Strength = 0, Duration = 0;
  static ShakeTalkWindowArgs Read(const NormalCommandData& data);
};

struct PlayTelopArgs {
  std::string PrefabName;
  std::string Text;
  static PlayTelopArgs Read(const NormalCommandData& data);
};

struct ShowLocationArgs {
  std::int32_t Line = 0;
  std::string LocationName;
  // Test this before using LocationName, which Read fills from the same column.
  bool IsReset = false;
  static ShowLocationArgs Read(const NormalCommandData& data);
  std::string ToString() const;
};

struct ShowTitleArgs {
  std::int32_t Line = 0;
  std::string TitleName;
  // Text rather than a number, so a leading zero as in "01" survives.
  std::string TitleNumber;
  static ShowTitleArgs Read(const NormalCommandData& data);
  std::string ToString() const;
};

struct PlayBgmArgs {
  bool IsStop = false;
  // Forced to 0 on a stop, but also 0 for an unreadable id, so IsStop is the field to test for a
  // stop.
  std::uint32_t BgmId = 0;
  static PlayBgmArgs Read(const NormalCommandData& data);
};

struct PlaySeArgs {
  std::uint32_t SeId = 0;
  bool IsStop = false;
  AdventureDefine::SE_TIMING PlayTiming = AdventureDefine::SE_TIMING::NONE;
  // Never NONE after Read; a missing, unknown or NONE column gives ONE.
  AdventureDefine::SE_TYPE SeType = AdventureDefine::SE_TYPE::ONE;
  std::int32_t SeNum = 0;
  static PlaySeArgs Read(const NormalCommandData& data);
  std::string ToString() const;
};

struct WaitArgs {
  // Empty when the column holds no number, which keeps "no time given" apart from a wait of 0.
  std::optional<float> WaitTime;
  static WaitArgs Read(const NormalCommandData& data);
};

struct TutorialNameInputArgs {
  std::int32_t Line = 0;
  static TutorialNameInputArgs Read(const NormalCommandData& data);
  std::string ToString() const;
};

}  // namespace Tarsk::Scenes::Adventure
