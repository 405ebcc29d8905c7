/*
 * Gives compile-time names to the string keys of sounds, so a misspelt name fails to compile where
 * a misspelt literal would not. The nested structs hold no data and serve as scopes: screen, then
 * Bgm or Se, then name. Each value repeats that path with underscores, as GachaScene::Bgm::Menu is
 * "GachaScene_Bgm_Menu". kAll lists the keys again with a fixed size of 199, so a new key also
 * needs an entry at the matching place there and a higher count. Too many entries fail to compile;
 * too few leave empty views at the end.
 */
#pragma once
// Sound keys named by the client's screens: each value is "<Screen>_<Kind>_<Name>" and names a
// row of the sound-key table (which sound type and id it plays).

#include <array>
#include <string_view>

namespace Tarsk::SoundKey {

// Static constexpr members are implicitly inline, so many source files can include these
// definitions without clashing at link time.
struct Area {
  struct Se {
    // The view points at a string literal, which lives as long as the program, so a key can be
    // copied and kept without owning its text.
    static constexpr std::string_view PlaceItemEffect = "Area_Se_PlaceItemEffect";
    static constexpr std::string_view SpineTap = "Area_Se_SpineTap";
    static constexpr std::string_view SwitchArrowTap = "Area_Se_SwitchArrowTap";
  };
};
// A scope with a single key still has the Se level, so that path and value keep the same three
// parts. Its key is at position 3 of kAll, after the three of Area; a key added to Area would move
// it and all later ones up by one.
struct BandTop {
  struct Se {
    static constexpr std::string_view Paper = "BandTop_Se_Paper";
  };
};
// The digits belong to the names: Select00 and Select01 are two separate keys, and there is no
// Back01 or Decide01 to count on.
struct Button {
  struct Se {
    static constexpr std::string_view Back00 = "Button_Se_Back00";
    static constexpr std::string_view Cancel00 = "Button_Se_Cancel00";
    static constexpr std::string_view Decide00 = "Button_Se_Decide00";
    static constexpr std::string_view Select00 = "Button_Se_Select00";
    static constexpr std::string_view Select01 = "Button_Se_Select01";
  };
};
struct Dialog {
  struct Se {
    // "Dialog_Se_Open" is also the ending of "RankUpDialog_Se_Open", so keys must be compared
    // whole and not by their last part.
    static constexpr std::string_view Open = "Dialog_Se_Open";
    static constexpr std::string_view Close = "Dialog_Se_Close";
  };
};
// Separate from GachaPlayScene further down, which has its own Bgm and Se keys. The three Bgm keys
// come first, at positions 11 to 13 of kAll, then the two Se keys at 14 and 15.
struct GachaScene {
  struct Bgm {
    static constexpr std::string_view Menu = "GachaScene_Bgm_Menu";
    static constexpr std::string_view Play = "GachaScene_Bgm_Play";
    static constexpr std::string_view Result = "GachaScene_Bgm_Result";
  };
  struct Se {
    static constexpr std::string_view PhotoChange = "GachaScene_Se_PhotoChange";
    static constexpr std::string_view CostumeActive = "GachaScene_Se_CostumeActive";
  };
};
// Main stands beside four named Bgm keys. Story has Bgm keys for a similar set of four names, but
// under its own prefix, so the two sets are not interchangeable.
struct HomeScene {
  struct Bgm {
    static constexpr std::string_view Main = "HomeScene_Bgm_Main";
    static constexpr std::string_view Truv = "HomeScene_Bgm_Truv";
    // Spelled with a final a here and with a final e in Story. The spelling is part of the key, so
    // a name taken from one scope does not fit the other.
    static constexpr std::string_view Plomra = "HomeScene_Bgm_Plomra";
    static constexpr std::string_view Korvenda = "HomeScene_Bgm_Korvenda";
    static constexpr std::string_view Ulvena = "HomeScene_Bgm_Ulvena";
  };
  struct Se {
    static constexpr std::string_view FrontUiDeco = "HomeScene_Se_FrontUiDeco";
    static constexpr std::string_view BannerTurn = "HomeScene_Se_BannerTurn";
  };
};
// The largest scope, with 33 keys at positions 23 to 55 of kAll. It has no Bgm struct, so
// LiveScene::Bgm does not compile.
struct LiveScene {
  struct Se {
    // This value is also the start of the BeginYell, BeginYellCurtain and BeginMonitorOn values,
    // so a search by prefix would find four keys instead of one.
    static constexpr std::string_view Begin = "LiveScene_Se_Begin";
    static constexpr std::string_view BeginYell = "LiveScene_Se_BeginYell";
    static constexpr std::string_view BeginYellCurtain = "LiveScene_Se_BeginYellCurtain";
    static constexpr std::string_view BeginMonitorOn = "LiveScene_Se_BeginMonitorOn";
    static constexpr std::string_view Cassette = "LiveScene_Se_Cassette";
    // ClimaxBegin and ClimaxEnd form a pair, as do CutInBegin and CutInEnd. EndClimaxPerfect below
    // belongs to the names that start with End and is not part of either.
    static constexpr std::string_view ClimaxBegin = "LiveScene_Se_ClimaxBegin";
    static constexpr std::string_view ClimaxEnd = "LiveScene_Se_ClimaxEnd";
    static constexpr std::string_view CutInBegin = "LiveScene_Se_CutInBegin";
    static constexpr std::string_view CutInEnd = "LiveScene_Se_CutInEnd";
    static constexpr std::string_view EndChangeCostume = "LiveScene_Se_EndChangeCostume";
    static constexpr std::string_view EndFireworks = "LiveScene_Se_EndFireworks";
    static constexpr std::string_view EndYell = "LiveScene_Se_EndYell";
    static constexpr std::string_view EndFullCombo = "LiveScene_Se_EndFullCombo";
    static constexpr std::string_view EndClimaxPerfect = "LiveScene_Se_EndClimaxPerfect";
    static constexpr std::string_view GameOver = "LiveScene_Se_GameOver";
    // Of the fifteen Input keys, twelve combine Flick, Skill or Tap with Bad, Good, Great or
    // Perfect. InputEmpty, InputLongPress and InputMiss carry no such grade, so a key put together
    // from gesture and grade exists for those three gestures alone: "InputLongPressGood" would
    // match nothing here.
    static constexpr std::string_view InputEmpty = "LiveScene_Se_InputEmpty";
    static constexpr std::string_view InputFlickBad = "LiveScene_Se_InputFlickBad";
    static constexpr std::string_view InputFlickGood = "LiveScene_Se_InputFlickGood";
    static constexpr std::string_view InputFlickGreat = "LiveScene_Se_InputFlickGreat";
    static constexpr std::string_view InputFlickPerfect = "LiveScene_Se_InputFlickPerfect";
    static constexpr std::string_view InputLongPress = "LiveScene_Se_InputLongPress";
    static constexpr std::string_view InputMiss = "LiveScene_Se_InputMiss";
    static constexpr std::string_view InputSkillBad = "LiveScene_Se_InputSkillBad";
    static constexpr std::string_view InputSkillGood = "LiveScene_Se_InputSkillGood";
    static constexpr std::string_view InputSkillGreat = "LiveScene_Se_InputSkillGreat";
    static constexpr std::string_view InputSkillPerfect = "LiveScene_Se_InputSkillPerfect";
    static constexpr std::string_view InputTapBad = "LiveScene_Se_InputTapBad";
    static constexpr std::string_view InputTapGood = "LiveScene_Se_InputTapGood";
    static constexpr std::string_view InputTapGreat = "LiveScene_Se_InputTapGreat";
    static constexpr std::string_view InputTapPerfect = "LiveScene_Se_InputTapPerfect";
    // Also the start of the PauseButton value; the two are separate keys.
    static constexpr std::string_view Pause = "LiveScene_Se_Pause";
    static constexpr std::string_view PauseButton = "LiveScene_Se_PauseButton";
    static constexpr std::string_view CountDown = "LiveScene_Se_CountDown";
  };
};
// Holds 21 keys, two Bgm and then 19 Se, at positions 56 to 76 of kAll. Live screens are split
// over LiveScene, LiveResultScene and LiveSelectScene, and a key is found under the exact scope
// name only.
struct LiveResultScene {
  struct Bgm {
    static constexpr std::string_view Main = "LiveResultScene_Bgm_Main";
    // The short name Bgm01 also appears in GachaPlayScene and Nichijou. The kind and the name both
    // stay in the value, which is why "Bgm" occurs twice in it.
    static constexpr std::string_view Bgm01 = "LiveResultScene_Bgm_Bgm01";
  };
  struct Se {
    static constexpr std::string_view DropCoin = "LiveResultScene_Se_DropCoin";
    // DropItem and DropItemGet are separate keys, and the first value is the start of the second.
    static constexpr std::string_view DropItem = "LiveResultScene_Se_DropItem";
    static constexpr std::string_view Failure = "LiveResultScene_Se_Failure";
    static constexpr std::string_view FullCombo = "LiveResultScene_Se_FullCombo";
    // The other key of this name is ScoreRank02; there is no ScoreRank01, so the plain name must
    // not be treated as a numbered series.
    static constexpr std::string_view ScoreRank = "LiveResultScene_Se_ScoreRank";
    static constexpr std::string_view ScoreText = "LiveResultScene_Se_ScoreText";
    static constexpr std::string_view Success = "LiveResultScene_Se_Success";
    static constexpr std::string_view TweenNumber = "LiveResultScene_Se_TweenNumber";
    static constexpr std::string_view RankUp = "LiveResultScene_Se_RankUp";
    static constexpr std::string_view AllPerfect = "LiveResultScene_Se_AllPerfect";
    static constexpr std::string_view NewRecord = "LiveResultScene_Se_NewRecord";
    static constexpr std::string_view LevelUp = "LiveResultScene_Se_LevelUp";
    static constexpr std::string_view MissionComplete = "LiveResultScene_Se_MissionComplete";
    static constexpr std::string_view MissionItemGet = "LiveResultScene_Se_MissionItemGet";
    static constexpr std::string_view DropItemGet = "LiveResultScene_Se_DropItemGet";
    static constexpr std::string_view LiveLast = "LiveResultScene_Se_LiveLast";
    static constexpr std::string_view ScoreRank02 = "LiveResultScene_Se_ScoreRank02";
    static constexpr std::string_view Drumroll = "LiveResultScene_Se_Drumroll";
    static constexpr std::string_view MissionClearStamp = "LiveResultScene_Se_MissionClearStamp";
  };
};
// Has a Bgm struct and no Se struct; code that handles scopes alike cannot expect both kinds in
// each.
struct LiveSelectScene {
  struct Bgm {
    static constexpr std::string_view Main = "LiveSelectScene_Bgm_Main";
  };
};
// Main is a Bgm name in nine scopes, this one included, so the short name alone does not identify
// a sound; the screen part has to go with it.
struct LoadingScene {
  struct Bgm {
    static constexpr std::string_view Main = "LoadingScene_Bgm_Main";
  };
};
// One Bgm key at position 79 of kAll is followed by six Se keys at 80 to 85.
struct LoginBonusScene {
  struct Bgm {
    static constexpr std::string_view Main = "LoginBonusScene_Bgm_Main";
  };
  struct Se {
    static constexpr std::string_view CharaStep = "LoginBonusScene_Se_CharaStep";
    static constexpr std::string_view BgDraw = "LoginBonusScene_Se_BgDraw";
    static constexpr std::string_view TodayShine = "LoginBonusScene_Se_TodayShine";
    static constexpr std::string_view ItemTransition = "LoginBonusScene_Se_ItemTransition";
    static constexpr std::string_view TomorrowItem = "LoginBonusScene_Se_TomorrowItem";
    static constexpr std::string_view PaperMove = "LoginBonusScene_Se_PaperMove";
  };
};
// Two Se keys that follow the LoginBonusScene keys in kAll, at positions 86 and 87.
struct MainUi {
  struct Se {
    static constexpr std::string_view Enter = "MainUi_Se_Enter";
    static constexpr std::string_view StoryReleaseDialog = "MainUi_Se_StoryReleaseDialog";
  };
};
struct MusicSelectScene {
  struct Se {
    // LiveScene has a Cassette key too. The values differ in their first part, so each can name
    // its own row in the table.
    static constexpr std::string_view Cassette = "MusicSelectScene_Se_Cassette";
    static constexpr std::string_view MusicSwitch = "MusicSelectScene_Se_MusicSwitch";
    static constexpr std::string_view MusicSelect = "MusicSelectScene_Se_MusicSelect";
    static constexpr std::string_view Cheers = "MusicSelectScene_Se_Cheers";
  };
};
// Notice and NoticeScene are different scopes. A test for keys of this one has to include the
// underscore, "Notice_", because "Notice" alone also matches "NoticeScene_Se_PaperIn".
struct Notice {
  struct Se {
    // The Appear and Vanish keys each have a partner ending in Box. The plain value is the start
    // of the partner's value, so the whole string must be compared.
    static constexpr std::string_view GroupExpAppear = "Notice_Se_GroupExpAppear";
    static constexpr std::string_view GroupExpAppearBox = "Notice_Se_GroupExpAppearBox";
    static constexpr std::string_view GroupExpVanish = "Notice_Se_GroupExpVanish";
    static constexpr std::string_view GroupExpVanishBox = "Notice_Se_GroupExpVanishBox";
    static constexpr std::string_view GroupExpGroupLevelUpEffect = "Notice_Se_GroupExpGroupLevelUpEffect";
    static constexpr std::string_view MissionClearAppear = "Notice_Se_MissionClearAppear";
    static constexpr std::string_view MissionClearAlert = "Notice_Se_MissionClearAlert";
  };
};
// Holds one Bgm key and four Se keys, at positions 99 to 103 of kAll, right after the seven of
// Notice.
struct NoticeScene {
  struct Bgm {
    static constexpr std::string_view Main = "NoticeScene_Bgm_Main";
  };
  struct Se {
    static constexpr std::string_view PaperIn = "NoticeScene_Se_PaperIn";
    static constexpr std::string_view CassetteCaseIn = "NoticeScene_Se_CassetteCaseIn";
    static constexpr std::string_view CassetteIn = "NoticeScene_Se_CassetteIn";
    static constexpr std::string_view BalloonMove = "NoticeScene_Se_BalloonMove";
  };
};
// The Bgm key comes first, at position 104 of kAll, and the two Se keys follow at 105 and 106.
struct OptionScene {
  struct Bgm {
    static constexpr std::string_view LiveMusic = "OptionScene_Bgm_LiveMusic";
  };
  struct Se {
    static constexpr std::string_view Slider = "OptionScene_Se_Slider";
    static constexpr std::string_view TapAdjust = "OptionScene_Se_TapAdjust";
  };
};
// Success and GageMax occur again in SkillPractice, while Awakening is found in this scope alone.
// "Practice_Se_Success" is the ending of "SkillPractice_Se_Success", so a match on the end of a
// key would mix up the two.
struct Practice {
  struct Se {
    static constexpr std::string_view Success = "Practice_Se_Success";
    static constexpr std::string_view GageMax = "Practice_Se_GageMax";
    static constexpr std::string_view Awakening = "Practice_Se_Awakening";
  };
};
// Has its own Open key, apart from the one in Dialog, and no Close key to go with it.
struct RankUpDialog {
  struct Se {
    static constexpr std::string_view Open = "RankUpDialog_Se_Open";
  };
};
// Not the same scope as Download below: ChangeBg is found here and Swipe there.
struct ResourceDownload {
  struct Se {
    static constexpr std::string_view ChangeBg = "ResourceDownload_Se_ChangeBg";
  };
};
// Repeats two of the three names of Practice under its own prefix. Code shared by both scopes has
// to choose the key by scope, as the values are different strings.
struct SkillPractice {
  struct Se {
    static constexpr std::string_view Success = "SkillPractice_Se_Success";
    static constexpr std::string_view GageMax = "SkillPractice_Se_GageMax";
  };
};
// Holds one Bgm key and seven Se keys, at positions 114 to 121 of kAll. It shares its first five
// letters with Story, so a prefix test for either needs the full scope name and the underscore.
struct StorySelectScene {
  struct Bgm {
    static constexpr std::string_view Main = "StorySelectScene_Bgm_Main";
  };
  struct Se {
    static constexpr std::string_view Balloon = "StorySelectScene_Se_Balloon";
    static constexpr std::string_view Deco = "StorySelectScene_Se_Deco";
    static constexpr std::string_view Photo = "StorySelectScene_Se_Photo";
    static constexpr std::string_view ListIn = "StorySelectScene_Se_ListIn";
    static constexpr std::string_view ListScroll = "StorySelectScene_Se_ListScroll";
    static constexpr std::string_view Episodes = "StorySelectScene_Se_Episodes";
    static constexpr std::string_view AdvTransition = "StorySelectScene_Se_AdvTransition";
  };
};
// Both kinds use the name Adjusting, so the middle part is all that separates the two values. Se
// is declared before Bgm here, unlike in most scopes with both, and kAll keeps that order: Se at
// 122, Bgm at 123.
struct TapToAdjustTapTiming {
  struct Se {
    static constexpr std::string_view Adjusting = "TapToAdjustTapTiming_Se_Adjusting";
  };
  struct Bgm {
    static constexpr std::string_view Adjusting = "TapToAdjustTapTiming_Bgm_Adjusting";
  };
};
// Bgm Main is at position 124 of kAll and Se TapStart at 125.
struct TitleScene {
  struct Bgm {
    static constexpr std::string_view Main = "TitleScene_Bgm_Main";
  };
  struct Se {
    static constexpr std::string_view TapStart = "TitleScene_Se_TapStart";
  };
};
// Eight keys: Begin without a number, then Begin01 to Begin07. In kAll Begin is at 126 and each
// numbered key lies its number further on, so Begin05 is at 126 + 5 = 131. A key inserted between
// them would break that step.
struct WipeAnimation {
  struct Se {
    // There is no Begin00; the plain name is its own key and also the start of the seven numbered
    // values.
    static constexpr std::string_view Begin = "WipeAnimation_Se_Begin";
    static constexpr std::string_view Begin01 = "WipeAnimation_Se_Begin01";
    static constexpr std::string_view Begin02 = "WipeAnimation_Se_Begin02";
    static constexpr std::string_view Begin03 = "WipeAnimation_Se_Begin03";
    static constexpr std::string_view Begin04 = "WipeAnimation_Se_Begin04";
    static constexpr std::string_view Begin05 = "WipeAnimation_Se_Begin05";
    static constexpr std::string_view Begin06 = "WipeAnimation_Se_Begin06";
    static constexpr std::string_view Begin07 = "WipeAnimation_Se_Begin07";
  };
};
// A single key, at position 134 of kAll, between the WipeAnimation and Adv keys.
struct Shop {
  struct Se {
    static constexpr std::string_view Buy = "Shop_Se_Buy";
  };
};
// MenuTabOn and MenuTabOff are a pair of separate keys, so a toggle has to pick one by its new
// state.
struct Adv {
  struct Se {
    static constexpr std::string_view TextTap = "Adv_Se_TextTap";
    static constexpr std::string_view MenuTabOn = "Adv_Se_MenuTabOn";
    static constexpr std::string_view MenuTabOff = "Adv_Se_MenuTabOff";
  };
};
// Two Se keys, at positions 138 and 139 of kAll. Practice and SkillPractice are scopes of their
// own and share no names with this one.
struct TrainingScene {
  struct Se {
    static constexpr std::string_view CharaEffect = "TrainingScene_Se_CharaEffect";
    static constexpr std::string_view EffectChange = "TrainingScene_Se_EffectChange";
  };
};
// Holds 19 Se keys and then one Bgm key, at positions 140 to 159 of kAll. Se comes first here too,
// so the Bgm key is the last of the scope.
struct GachaPlayScene {
  struct Se {
    static constexpr std::string_view MultiPhotoIn = "GachaPlayScene_Se_MultiPhotoIn";
    static constexpr std::string_view SinglePhotoIn = "GachaPlayScene_Se_SinglePhotoIn";
    // Nine keys combine Rare2, Rare3 or Rare4 with Turn, Bright or Star. They are grouped by
    // effect and then by number, with Shutter between the Turn and Bright groups. There is no
    // Rare1 key, so a lower number needs handling before a key is chosen.
    static constexpr std::string_view Rare2Turn = "GachaPlayScene_Se_Rare2Turn";
    static constexpr std::string_view Rare3Turn = "GachaPlayScene_Se_Rare3Turn";
    static constexpr std::string_view Rare4Turn = "GachaPlayScene_Se_Rare4Turn";
    static constexpr std::string_view Shutter = "GachaPlayScene_Se_Shutter";
    static constexpr std::string_view Rare2Bright = "GachaPlayScene_Se_Rare2Bright";
    static constexpr std::string_view Rare3Bright = "GachaPlayScene_Se_Rare3Bright";
    static constexpr std::string_view Rare4Bright = "GachaPlayScene_Se_Rare4Bright";
    static constexpr std::string_view Rare2Star = "GachaPlayScene_Se_Rare2Star";
    static constexpr std::string_view Rare3Star = "GachaPlayScene_Se_Rare3Star";
    static constexpr std::string_view Rare4Star = "GachaPlayScene_Se_Rare4Star";
    static constexpr std::string_view EffectSerif = "GachaPlayScene_Se_EffectSerif";
    static constexpr std::string_view List = "GachaPlayScene_Se_List";
    static constexpr std::string_view Logo = "GachaPlayScene_Se_Logo";
    static constexpr std::string_view ItemGacha = "GachaPlayScene_Se_ItemGacha";
    // Three Get keys exist, for R, SR and UR; the Rare keys above use digits instead, so one
    // suffix cannot be used for both sets.
    static constexpr std::string_view GetR = "GachaPlayScene_Se_GetR";
    static constexpr std::string_view GetSR = "GachaPlayScene_Se_GetSR";
    static constexpr std::string_view GetUR = "GachaPlayScene_Se_GetUR";
  };
  struct Bgm {
    static constexpr std::string_view Bgm01 = "GachaPlayScene_Bgm_Bgm01";
  };
};
// A single Bgm key at position 160 of kAll; the scope name has no Scene ending, and the value
// follows it exactly.
struct Room {
  struct Bgm {
    static constexpr std::string_view Main = "Room_Bgm_Main";
  };
};
// Holds eight Bgm keys and eleven Se keys, at positions 161 to 179 of kAll.
struct Story {
  struct Bgm {
    static constexpr std::string_view Truv = "Story_Bgm_Truv";
    // Ends in e here and in a in HomeScene; each spelling must stay as it is in both the name and
    // the value.
    static constexpr std::string_view Plomre = "Story_Bgm_Plomre";
    static constexpr std::string_view Korvenda = "Story_Bgm_Korvenda";
    static constexpr std::string_view Ulvena = "Story_Bgm_Ulvena";
    // The names general1 to general4 and story001 to story011 begin with a small letter, unlike
    // the other keys. String views compare by case, so "Story_Bgm_General1" is not equal to this
    // key.
    static constexpr std::string_view general1 = "Story_Bgm_general1";
    static constexpr std::string_view general2 = "Story_Bgm_general2";
    static constexpr std::string_view general3 = "Story_Bgm_general3";
    static constexpr std::string_view general4 = "Story_Bgm_general4";
  };
  struct Se {
    // The number is padded to three digits, while the general keys use one digit without padding:
    // the tenth key is story010, not story10. In kAll, story001 is at 169 and story011 at 179.
    static constexpr std::string_view story001 = "Story_Se_story001";
    static constexpr std::string_view story002 = "Story_Se_story002";
    static constexpr std::string_view story003 = "Story_Se_story003";
    static constexpr std::string_view story004 = "Story_Se_story004";
    static constexpr std::string_view story005 = "Story_Se_story005";
    static constexpr std::string_view story006 = "Story_Se_story006";
    static constexpr std::string_view story007 = "Story_Se_story007";
    static constexpr std::string_view story008 = "Story_Se_story008";
    static constexpr std::string_view story009 = "Story_Se_story009";
    static constexpr std::string_view story010 = "Story_Se_story010";
    static constexpr std::string_view story011 = "Story_Se_story011";
  };
};
// Its one key is at position 180 of kAll; ResourceDownload has no Swipe key.
struct Download {
  struct Se {
    static constexpr std::string_view Swipe = "Download_Se_Swipe";
  };
};
// A single key at position 181 of kAll. There is an In key and no Out key.
struct Transition {
  struct Se {
    static constexpr std::string_view In = "Transition_Se_In";
  };
};
// Seven Se keys, at positions 182 to 188 of kAll, with no Bgm key.
struct ChatScene {
  struct Se {
    static constexpr std::string_view SendButton = "ChatScene_Se_SendButton";
    static constexpr std::string_view IncomingButton = "ChatScene_Se_IncomingButton";
    // Separate from Button::Se::Cancel00, whose value starts with "Button_"; changing one does not
    // affect the other.
    static constexpr std::string_view CancelButton = "ChatScene_Se_CancelButton";
    static constexpr std::string_view ChatOpen = "ChatScene_Se_ChatOpen";
    static constexpr std::string_view ChatClose = "ChatScene_Se_ChatClose";
    static constexpr std::string_view WindowAnime = "ChatScene_Se_WindowAnime";
    static constexpr std::string_view IncomingDialog = "ChatScene_Se_IncomingDialog";
  };
};
// A single key at position 189 of kAll.
struct Tutorial {
  struct Se {
    static constexpr std::string_view Stump = "Tutorial_Se_Stump";
  };
};
// Has two Bgm keys and no Se struct. Bgm01 is shared as a short name with LiveResultScene and
// GachaPlayScene, while Bgm02 is found here alone.
struct Nichijou {
  struct Bgm {
    static constexpr std::string_view Bgm01 = "Nichijou_Bgm_Bgm01";
    static constexpr std::string_view Bgm02 = "Nichijou_Bgm_Bgm02";
  };
};
// Its value prefix begins with "Home" but not with "HomeScene_", so a test for HomeScene keys
// leaves these four out.
struct HomeBeginnerMission {
  struct Se {
    static constexpr std::string_view Clear = "HomeBeginnerMission_Se_Clear";
    static constexpr std::string_view Complete = "HomeBeginnerMission_Se_Complete";
    static constexpr std::string_view LineBingo = "HomeBeginnerMission_Se_LineBingo";
    static constexpr std::string_view BingoRewardDialogOpen = "HomeBeginnerMission_Se_BingoRewardDialogOpen";
  };
};
// The last scope: its three keys end kAll at positions 196 to 198, which agrees with the size of
// 199. A scope added after this one goes at the end of the array, leaves the earlier positions as
// they are and still needs the size raised by its number of keys.
struct StarEvent {
  struct Se {
    static constexpr std::string_view ScoreClearIn = "StarEvent_Se_ScoreClearIn";
    static constexpr std::string_view ScoreClearOut = "StarEvent_Se_ScoreClearOut";
    static constexpr std::string_view StarLvup = "StarEvent_Se_StarLvup";
  };
};

// Every key above, in declaration order.
inline constexpr std::array<std::string_view, 199> kAll = {
    Area::Se::PlaceItemEffect,
    Area::Se::SpineTap,
    Area::Se::SwitchArrowTap,
    BandTop::Se::Paper,
    Button::Se::Back00,
    Button::Se::Cancel00,
    Button::Se::Decide00,
    Button::Se::Select00,
    Button::Se::Select01,
    Dialog::Se::Open,
    Dialog::Se::Close,
    GachaScene::Bgm::Menu,
    GachaScene::Bgm::Play,
    GachaScene::Bgm::Result,
    GachaScene::Se::PhotoChange,
    GachaScene::Se::CostumeActive,
    HomeScene::Bgm::Main,
    HomeScene::Bgm::Truv,
    HomeScene::Bgm::Plomra,
    HomeScene::Bgm::Korvenda,
    HomeScene::Bgm::Ulvena,
    HomeScene::Se::FrontUiDeco,
    HomeScene::Se::BannerTurn,
    LiveScene::Se::Begin,
    LiveScene::Se::BeginYell,
    LiveScene::Se::BeginYellCurtain,
    LiveScene::Se::BeginMonitorOn,
    LiveScene::Se::Cassette,
    LiveScene::Se::ClimaxBegin,
    LiveScene::Se::ClimaxEnd,
    LiveScene::Se::CutInBegin,
    LiveScene::Se::CutInEnd,
    LiveScene::Se::EndChangeCostume,
    LiveScene::Se::EndFireworks,
    LiveScene::Se::EndYell,
    LiveScene::Se::EndFullCombo,
    LiveScene::Se::EndClimaxPerfect,
    LiveScene::Se::GameOver,
    LiveScene::Se::InputEmpty,
    LiveScene::Se::InputFlickBad,
    LiveScene::Se::InputFlickGood,
    LiveScene::Se::InputFlickGreat,
    LiveScene::Se::InputFlickPerfect,
    LiveScene::Se::InputLongPress,
    LiveScene::Se::InputMiss,
    LiveScene::Se::InputSkillBad,
    LiveScene::Se::InputSkillGood,
    LiveScene::Se::InputSkillGreat,
    LiveScene::Se::InputSkillPerfect,
    LiveScene::Se::InputTapBad,
    LiveScene::Se::InputTapGood,
    LiveScene::Se::InputTapGreat,
    LiveScene::Se::InputTapPerfect,
    LiveScene::Se::Pause,
    LiveScene::Se::PauseButton,
    LiveScene::Se::CountDown,
    LiveResultScene::Bgm::Main,
    LiveResultScene::Bgm::Bgm01,
    LiveResultScene::Se::DropCoin,
    LiveResultScene::Se::DropItem,
    LiveResultScene::Se::Failure,
    LiveResultScene::Se::FullCombo,
    LiveResultScene::Se::ScoreRank,
    LiveResultScene::Se::ScoreText,
    LiveResultScene::Se::Success,
    LiveResultScene::Se::TweenNumber,
    LiveResultScene::Se::RankUp,
    LiveResultScene::Se::AllPerfect,
    LiveResultScene::Se::NewRecord,
    LiveResultScene::Se::LevelUp,
    LiveResultScene::Se::MissionComplete,
    LiveResultScene::Se::MissionItemGet,
    LiveResultScene::Se::DropItemGet,
    LiveResultScene::Se::LiveLast,
    LiveResultScene::Se::ScoreRank02,
    LiveResultScene::Se::Drumroll,
    LiveResultScene::Se::MissionClearStamp,
    LiveSelectScene::Bgm::Main,
    LoadingScene::Bgm::Main,
    LoginBonusScene::Bgm::Main,
    LoginBonusScene::Se::CharaStep,
    LoginBonusScene::Se::BgDraw,
    LoginBonusScene::Se::TodayShine,
    LoginBonusScene::Se::ItemTransition,
    LoginBonusScene::Se::TomorrowItem,
    LoginBonusScene::Se::PaperMove,
    MainUi::Se::Enter,
    MainUi::Se::StoryReleaseDialog,
    MusicSelectScene::Se::Cassette,
    MusicSelectScene::Se::MusicSwitch,
    MusicSelectScene::Se::MusicSelect,
    MusicSelectScene::Se::Cheers,
    Notice::Se::GroupExpAppear,
    Notice::Se::GroupExpAppearBox,
    Notice::Se::GroupExpVanish,
    Notice::Se::GroupExpVanishBox,
    Notice::Se::GroupExpGroupLevelUpEffect,
    Notice::Se::MissionClearAppear,
    Notice::Se::MissionClearAlert,
    NoticeScene::Bgm::Main,
    NoticeScene::Se::PaperIn,
    NoticeScene::Se::CassetteCaseIn,
    NoticeScene::Se::CassetteIn,
    NoticeScene::Se::BalloonMove,
    OptionScene::Bgm::LiveMusic,
    OptionScene::Se::Slider,
    OptionScene::Se::TapAdjust,
    Practice::Se::Success,
    Practice::Se::GageMax,
    Practice::Se::Awakening,
    RankUpDialog::Se::Open,
    ResourceDownload::Se::ChangeBg,
    SkillPractice::Se::Success,
    SkillPractice::Se::GageMax,
    StorySelectScene::Bgm::Main,
    StorySelectScene::Se::Balloon,
    StorySelectScene::Se::Deco,
    StorySelectScene::Se::Photo,
    StorySelectScene::Se::ListIn,
    StorySelectScene::Se::ListScroll,
    StorySelectScene::Se::Episodes,
    StorySelectScene::Se::AdvTransition,
    TapToAdjustTapTiming::Se::Adjusting,
    TapToAdjustTapTiming::Bgm::Adjusting,
    TitleScene::Bgm::Main,
    TitleScene::Se::TapStart,
    WipeAnimation::Se::Begin,
    WipeAnimation::Se::Begin01,
    WipeAnimation::Se::Begin02,
    WipeAnimation::Se::Begin03,
    WipeAnimation::Se::Begin04,
    WipeAnimation::Se::Begin05,
    WipeAnimation::Se::Begin06,
    WipeAnimation::Se::Begin07,
    Shop::Se::Buy,
    Adv::Se::TextTap,
    Adv::Se::MenuTabOn,
    Adv::Se::MenuTabOff,
    TrainingScene::Se::CharaEffect,
    TrainingScene::Se::EffectChange,
    GachaPlayScene::Se::MultiPhotoIn,
    GachaPlayScene::Se::SinglePhotoIn,
    GachaPlayScene::Se::Rare2Turn,
    GachaPlayScene::Se::Rare3Turn,
    GachaPlayScene::Se::Rare4Turn,
    GachaPlayScene::Se::Shutter,
    GachaPlayScene::Se::Rare2Bright,
    GachaPlayScene::Se::Rare3Bright,
    GachaPlayScene::Se::Rare4Bright,
    GachaPlayScene::Se::Rare2Star,
    GachaPlayScene::Se::Rare3Star,
    GachaPlayScene::Se::Rare4Star,
    GachaPlayScene::Se::EffectSerif,
    GachaPlayScene::Se::List,
    GachaPlayScene::Se::Logo,
    GachaPlayScene::Se::ItemGacha,
    GachaPlayScene::Se::GetR,
    GachaPlayScene::Se::GetSR,
    GachaPlayScene::Se::GetUR,
    GachaPlayScene::Bgm::Bgm01,
    Room::Bgm::Main,
    Story::Bgm::Truv,
    Story::Bgm::Plomre,
    Story::Bgm::Korvenda,
    Story::Bgm::Ulvena,
    Story::Bgm::general1,
    Story::Bgm::general2,
    Story::Bgm::general3,
    Story::Bgm::general4,
    Story::Se::story001,
    Story::Se::story002,
    Story::Se::story003,
    Story::Se::story004,
    Story::Se::story005,
    Story::Se::story006,
    Story::Se::story007,
    Story::Se::story008,
    Story::Se::story009,
    Story::Se::story010,
    Story::Se::story011,
    Download::Se::Swipe,
    Transition::Se::In,
    ChatScene::Se::SendButton,
    ChatScene::Se::IncomingButton,
    ChatScene::Se::CancelButton,
    ChatScene::Se::ChatOpen,
    ChatScene::Se::ChatClose,
    ChatScene::Se::WindowAnime,
    ChatScene::Se::IncomingDialog,
    Tutorial::Se::Stump,
    Nichijou::Bgm::Bgm01,
    Nichijou::Bgm::Bgm02,
    HomeBeginnerMission::Se::Clear,
    HomeBeginnerMission::Se::Complete,
    HomeBeginnerMission::Se::LineBingo,
    HomeBeginnerMission::Se::BingoRewardDialogOpen,
    StarEvent::Se::ScoreClearIn,
    StarEvent::Se::ScoreClearOut,
    StarEvent::Se::StarLvup,
};

}  // namespace Tarsk::SoundKey
