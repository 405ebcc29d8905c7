/*
 * Turns the text columns of one script command into the typed struct for that command. A Read
 * method picks columns by fixed index through the small helpers in the unnamed namespace, and puts
 * a default where a column is missing or does not parse. It reports no error, so a mistyped row
 * looks like one that left the column out. The ToString methods format values that were already
 * read and never go back to the record. Nothing is shared between calls, so the order in which
 * records are read does not matter.
 */
#include "lumeva/adventure/CommandArgs.h"

#include "fenlow/text/StringExtensions.h"
#include "lumeva/adventure/AdventureUtils.h"

namespace Tarsk::Scenes::Adventure {

namespace {

using namespace AdventureDefine;

// Returns a copy, with a null parameter turned into an empty string, so callers cannot tell a
// missing column from an empty one.
std::string TextAt(const NormalCommandData& d, int index) {
  const std::string* s = d.GetStrParam(index);
  return s == nullptr ? std::string() : *s;
}
// The column must hold a whole number although the result is a float: "2.5" does not parse as an
// integer and gives 0, just as a missing column does.
float IntOr0(const NormalCommandData& d, int index) { return static_cast<float>(d.GetIntParam(index).value_or(0)); }
// The script writes milliseconds, so 250 becomes 0.25.
float Seconds(const NormalCommandData& d, int index) { return IntOr0(d, index) / 1000.0f; }
// A decimal unsigned number in the column; 0 for anything else.
std::uint32_t DecimalOr0(const NormalCommandData& d, int index) { return d.GetUintParam(index).value_or(0); }
// Either word means stop. The match is case-sensitive: "stop" in lower case is not a stop word and
// goes on to be read as an id.
bool IsStopWord(const NormalCommandData& d, int index) { return d.IsParam(index, STOP) || d.IsParam(index, RESET); }

template <class E>
std::string Name(E value) {
  // A value that has no name in its traits is printed as its number, so the text still shows what
  // was read. The cast selects one to_string overload whatever the enum's underlying type is.
  const std::string_view name = Fenlow::EnumTraits<E>::Name(value);
  return name.empty() ? std::to_string(static_cast<std::int64_t>(value)) : std::string(name);
}

std::string ColorText(const std::optional<Engine::Color>& c) {
  if (!c) return "";
  return Fenlow::StringExtensions::AsFormat("RGBA({0:F3}, {1:F3}, {2:F3}, {3:F3})", c->r, c->g, c->b, c->a);
}

// The id column of a background or still: "0" for a reset, none when the column is missing.
std::optional<std::string> IdColumn(const NormalCommandData& d) {
  // The arguments 1 and '0' build a one-character string in place. This test has to come first, or
  // the id would be the reset word itself.
  if (d.IsParam(0, RESET)) return std::optional<std::string>(std::in_place, 1, '0');
  // Past this check the result always holds a string, even an empty one, because TextAt maps null
  // to an empty string.
  if (d.GetParam(0) == nullptr) return std::nullopt;
  return TextAt(d, 0);
}

}  // namespace

// The id and the flag come from the same test on column 0, so IsReset is true exactly when the id
// was replaced by "0". An id written as "0" gives the same text with IsReset false.
ShowBackgroundArgs ShowBackgroundArgs::Read(const NormalCommandData& d) { return {IdColumn(d), d.IsParam(0, RESET)}; }
ShowStillArgs ShowStillArgs::Read(const NormalCommandData& d) { return {IdColumn(d), d.IsParam(0, RESET)}; }

ShowMovieArgs ShowMovieArgs::Read(const NormalCommandData& d) { return {d.GetUintParam(0).value_or(0)}; }
ResetBgLayerArgs ResetBgLayerArgs::Read(const NormalCommandData& d) { return {d.IsParam(0, RESET)}; }

// Scale is written in percent: 150 and 500 give a scale of 1.5 over 0.5 seconds. A missing scale
// gives 0, not 1.
ScaleBackgroundArgs ScaleBackgroundArgs::Read(const NormalCommandData& d) { return {IntOr0(d, 0) * SCALE_RATE, Seconds(d, 1)}; }

MoveBackgroundArgs MoveBackgroundArgs::Read(const NormalCommandData& d) {
  return {d.LineNum(), IntOr0(d, 0), IntOr0(d, 1), Seconds(d, 2)};
}
std::string MoveBackgroundArgs::ToString() const {
  return Fenlow::StringExtensions::AsFormat("#L{0},offsetX:{1},offsetY:{2},duration:{3}", Line, OffsetX, OffsetY, Duration);
}

// The columns are production type, colour, fade type, time and alpha, which is not the order of
// the assignments below. Time, alpha and colour stay optional so that a caller can tell "not
// given" from a real 0.
PlayColorFadeArgs PlayColorFadeArgs::Read(const NormalCommandData& d) {
  PlayColorFadeArgs a;
  a.FadeColor = AdventureUtils::GetColor(d.GetStrParam(1));
  a.ProdType = AdventureUtils::GetProductionType(TextAt(d, 0));
  a.FadeTime = d.GetFloatParam(3);
  a.FadeType = d.GetEnumParam(2, PRODUCTION_FADE_TYPE::ALL);
  // The default passed to GetEnumParam does not cover a column that spells out NONE, since that
  // parses as a value. Mapping it here means FadeType is never NONE after a read.
  if (a.FadeType == PRODUCTION_FADE_TYPE::NONE) a.FadeType = PRODUCTION_FADE_TYPE::ALL;
  a.FadeAlpha = d.GetFloatParam(4);
  return a;
}
// A word that is not a known production type, such as "SIDEWAYS", is let through by Read and is
// caught here.
bool PlayColorFadeArgs::IsValid() const { return ProdType == PRODUCTION_TYPE::FADE_IN || ProdType == PRODUCTION_TYPE::FADE_OUT; }
// FadeAlpha is not part of this text, and a missing time leaves nothing after "FadeTime:".
std::string PlayColorFadeArgs::ToString() const {
  return Fenlow::StringExtensions::AsFormat("{0}:{1},{2}:{3},{4}:{5},{6}:{7}", "ProdType", Name(ProdType), "FadeColor",
                                            ColorText(FadeColor), "FadeType", Name(FadeType), "FadeTime",
                                            FadeTime ? Fenlow::ToText(*FadeTime) : std::string());
}

PlayDarkArgs PlayDarkArgs::Read(const NormalCommandData& d) {
  return {AdventureUtils::GetColor(d.GetStrParam(0)), d.GetFloatParam(1), d.GetFloatParam(2), d.GetFloatParam(3)};
}

PlayFlashArgs PlayFlashArgs::Read(const NormalCommandData& d) { return {TextAt(d, 0)}; }

ShakeScreenArgs ShakeScreenArgs::Read(const NormalCommandData& d) {
  return {d.GetEnumParam(0, SHAKE_DIRECTION::NONE), IntOr0(d, 1), Seconds(d, 2)};
}

ShowFilterArgs ShowFilterArgs::Read(const NormalCommandData& d) {
  // PrefabName starts as "RESET" from its initializer and keeps that value when the name column is
  // missing or empty.
  ShowFilterArgs a;
  // An empty name column names no filter: like a missing one, it clears the layer.
  if (const std::string* name = d.GetStrParam(0); name != nullptr && !name->empty()) a.PrefabName = *name;
  a.Type = d.GetEnumParam(1, SCREEN_FILTER_TYPE::NONE);
  // Independent of IsResetAll: a row of rain, front, RESET names one filter and sets this flag,
  // while IsResetAll stays false.
  a.IsReset = d.IsParam(2, RESET);
  // Must follow the name assignment above. It is true for a missing name, an empty name and the
  // reset word alike.
  a.IsResetAll = a.PrefabName == RESET;
  return a;
}

ShowCharacterArgs ShowCharacterArgs::Read(const NormalCommandData& d) {
  ShowCharacterArgs a;
  a.Line = d.LineNum();
  a.IsReset = d.IsParam(0, RESET);
  // A reset has no character, so its id is 0. The other columns are still read, which lets a reset
  // row carry a block number: RESET with 2 in column 4 gives BlockNo 2.
  a.CharaId = a.IsReset ? 0 : d.GetUintParam(0).value_or(0);
  a.ImageName = TextAt(d, 1);
  a.PositionId = d.GetEnumParam(2, POSITION_ID::NONE);
  a.ProductionType = d.GetEnumParam(3, CHARACTER_PRODUCTION_TYPE::NONE);
  a.BlockNo = d.GetIntParam(4).value_or(0);
  a.OverlayType = d.GetEnumParam(5, CHARACTER_OVERLAY_TYPE::NONE);
  return a;
}
// IsReset is not printed, so a reset row shows up as characterId:0, the same as an unreadable id.
std::string ShowCharacterArgs::ToString() const {
  return Fenlow::StringExtensions::AsFormat(
      "#L{0},characterId:{1},imageName:{2},positionId:{3},productType:{4},blockNo:{5},overlayType:{6}", Line, CharaId, ImageName,
      Name(PositionId), Name(ProductionType), BlockNo, Name(OverlayType));
}

MoveCharacterArgs MoveCharacterArgs::Read(const NormalCommandData& d) {
  return {d.LineNum(), d.GetIntParam(0).value_or(0), d.GetEnumParam(1, POSITION_ID::NONE), d.GetEnumParam(2, MOVE_SPEED_ID::SLOW)};
}
std::string MoveCharacterArgs::ToString() const {
  return Fenlow::StringExtensions::AsFormat("#L{0},blockNo:{1},movePositionId:{2},moveSpeedId:{3}", Line, BlockNo,
                                            Name(MovePositionId), Name(MoveSpeedId));
}

PlayCharacterMotionArgs PlayCharacterMotionArgs::Read(const NormalCommandData& d) {
  return {d.LineNum(), d.GetIntParam(0).value_or(0), d.GetEnumParam(1, FaceType::NORMAL)};
}
std::string PlayCharacterMotionArgs::ToString() const {
  return Fenlow::StringExtensions::AsFormat("#L{0},blockNo:{1},MotionId:{2}", Line, BlockNo, Name(MotionId));
}

PlayCharacterFacialArgs PlayCharacterFacialArgs::Read(const NormalCommandData& d) {
  return {d.LineNum(), d.GetIntParam(0).value_or(0), d.GetEnumParam(1, FaceType::NORMAL),
          d.GetEnumParam(2, CLOSE_MOTION_ID::CLOSE_NONE)};
}
std::string PlayCharacterFacialArgs::ToString() const {
  return Fenlow::StringExtensions::AsFormat("#L{0},blockNo:{1},FacialId:{2},CloseFacialId:{3}", Line, BlockNo, Name(FacialId),
                                            Name(CloseFacialId));
}

ShakeCharacterArgs ShakeCharacterArgs::Read(const NormalCommandData& d) {
  return {d.GetIntParam(0).value_or(0), d.GetEnumParam(1, SHAKE_DIRECTION::NONE), IntOr0(d, 2), Seconds(d, 3)};
}

MorphingCharacterArgs MorphingCharacterArgs::Read(const NormalCommandData& d) {
  MorphingCharacterArgs a;
  a.BlockNo = d.GetIntParam(0).value_or(0);
  // Column 1 holds either a percentage or the reset word. The word does not parse as a number, so
  // a reset leaves Scale at 0 and IsReset below is what tells it apart from a written 0.
  a.Scale = IntOr0(d, 1) * SCALE_RATE;
  a.Duration = Seconds(d, 2);
  a.PivotX = d.GetIntParam(3).value_or(0);
  a.PivotY = d.GetIntParam(4).value_or(0);
  a.OffsetX = d.GetIntParam(5).value_or(0);
  a.OffsetY = d.GetIntParam(6).value_or(0);
  a.IsReset = d.IsParam(1, RESET);
  return a;
}

// The column order is display name, character id, text, voice id, volume and view type. An unknown
// volume word such as "huge" falls back to NORMAL.
TalkArgs TalkArgs::Read(const NormalCommandData& d) {
  TalkArgs a;
  a.Text = TextAt(d, 2);
  a.CharaId = d.GetUintParam(1).value_or(0);
  a.DispName = TextAt(d, 0);
  a.VoiceId = d.GetUintParam(3).value_or(0);
  a.TalkVolume = d.GetEnumParam(4, TALK_VOLUME::NORMAL);
  a.ViewType = d.GetEnumParam(5, TEXT_VIEW_TYPE::TALK);
  return a;
}

ShakeTalkWindowArgs ShakeTalkWindowArgs::Read(const NormalCommandData& d) {
  return {d.GetEnumParam(0, SHAKE_DIRECTION::NONE), IntOr0(d, 1), Seconds(d, 2)};
}

PlayTelopArgs PlayTelopArgs::Read(const NormalCommandData& d) { return {TextAt(d, 0), TextAt(d, 1)}; }

// The name is read from the same column that is tested for the reset word and is not blanked on a
// reset, so IsReset decides whether it is a real name.
ShowLocationArgs ShowLocationArgs::Read(const NormalCommandData& d) { return {d.LineNum(), TextAt(d, 0), d.IsParam(0, RESET)}; }
std::string ShowLocationArgs::ToString() const {
  return Fenlow::StringExtensions::AsFormat("#L{0},LocationName:{1}", Line, LocationName);
}

ShowTitleArgs ShowTitleArgs::Read(const NormalCommandData& d) { return {d.LineNum(), TextAt(d, 0), TextAt(d, 1)}; }
std::string ShowTitleArgs::ToString() const {
  return Fenlow::StringExtensions::AsFormat("#L{0},TitleName:{1},TitleNumber:{2}", Line, TitleName, TitleNumber);
}

PlayBgmArgs PlayBgmArgs::Read(const NormalCommandData& d) {
  PlayBgmArgs a;
  a.IsStop = IsStopWord(d, 0);
  // An id of 0 does not imply a stop: "loud" gives IsStop false and BgmId 0.
  a.BgmId = a.IsStop ? 0 : DecimalOr0(d, 0);
  return a;
}

PlaySeArgs PlaySeArgs::Read(const NormalCommandData& d) {
  PlaySeArgs a;
  a.IsStop = IsStopWord(d, 0);
  a.SeId = a.IsStop ? 0 : DecimalOr0(d, 0);
  a.PlayTiming = d.GetEnumParam(2, SE_TIMING::NONE);
  a.SeType = d.GetEnumParam(1, SE_TYPE::ONE);
  // A written NONE parses as a value and so bypasses the default above; it is turned into ONE
  // here.
  if (a.SeType == SE_TYPE::NONE) a.SeType = SE_TYPE::ONE;
  a.SeNum = d.GetIntParam(3).value_or(0);
  return a;
}
// SeType is not printed.
std::string PlaySeArgs::ToString() const {
  return Fenlow::StringExtensions::AsFormat("{0}:{1},{2}:{3},{4}:{5},{6}:{7}", "SeId", SeId, "SeNum", SeNum, "PlayTiming",
                                            Name(PlayTiming), "IsStop", IsStop ? "True" : "False");
}

// The number is kept as written: 1500 stays 1500 and is not turned into seconds. An empty column
// gives no value rather than 0.
WaitArgs WaitArgs::Read(const NormalCommandData& d) { return {d.GetFloatParam(0)}; }

TutorialNameInputArgs TutorialNameInputArgs::Read(const NormalCommandData& d) { return {d.LineNum()}; }
std::string TutorialNameInputArgs::ToString() const { return Fenlow::StringExtensions::AsFormat("#L{0}", Line); }

}  // namespace Tarsk::Scenes::Adventure
