/*
 * Builds the scene enumeration and its count from one macro list, so the two cannot drift apart.
 * The list takes another macro as its argument and applies it to each name, which lets the same
 * names be expanded again for other per-scene code. A scene's number is its place in the list, so
 * inserting, removing or moving an entry renumbers what follows it.
 */
#pragma once
// The scene types of the client: one per screen, counted from 0; SizeOf (91) is the number of
// scenes and stands for no scene at all.

#include <cstdint>

// X(name) once per scene type, in value order.
#define LUMEVA_SCENE_TYPES(X) \
  X(StampScene) \
  X(CacheClearScene) \
  X(CoreSystemScene) \
  X(DataTakeOverScene) \
  X(DownloadContentsScene) \
  X(EmptyScene) \
  X(FavoriteBandSettingScene) \
  X(HelpScene) \
  X(LogoScene) \
  X(NavigationScene) \
  X(ResetScene) \
  X(ResourceDownloadScene) \
  X(StartupScene) \
  X(TermsOfServiceAgreeScene) \
  X(TermsOfServiceScene) \
  X(TitleFavoriteMemberSettingScene) \
  X(TitleNameInputScene) \
  X(TitleScene) \
  X(AdventureScene) \
  X(AlbumScene) \
  X(BeginnerMissionScene) \
  X(CardDetailScene) \
  X(ChatScene) \
  X(ComicListScene) \
  X(CommonBgMovieScene) \
  X(ConfirmMedalScene) \
  X(DataTakeOverIssueScene) \
  X(DeckCharaSelectScene) \
  X(DeckConfirmScene) \
  X(DeckEditScene) \
  X(EventDeckEditScene) \
  X(EventRankingScene) \
  X(EventRewardScene) \
  X(EventSelectScene) \
  X(EventTopScene) \
  X(ExchangeItemListScene) \
  X(ExchangeTopScene) \
  X(FriendListScene) \
  X(FriendProfileScene) \
  X(GachaDetailDialogScene) \
  X(GachaPlayScene) \
  X(GachaResultScene) \
  X(GachaScene) \
  X(GuestCardSelectScene) \
  X(GuestSettingScene) \
  X(HomePresetScene) \
  X(HomeScene) \
  X(ItemListScene) \
  X(LiveGuestSelectScene) \
  X(LiveLoadingScene) \
  X(LiveRestartScene) \
  X(LiveRestartSelectScene) \
  X(LiveResultScene) \
  X(LiveScene) \
  X(LoadingScene) \
  X(LocationInformationScene) \
  X(LoginBonusLauncherScene) \
  X(LoginBonusScene) \
  X(LoginNoticeScene) \
  X(MainUIScene) \
  X(MemberIllustrateCharaTopScene) \
  X(MemberIllustrateListScene) \
  X(MemberListScene) \
  X(MissionScene) \
  X(MultiEventMatchingScene) \
  X(MultiEventTopScene) \
  X(MultiLiveLoadingScene) \
  X(MultiRewardDialogScene) \
  X(MusicLibraryScene) \
  X(MusicRankingScene) \
  X(MusicRecommendScene) \
  X(MusicSelectScene) \
  X(NameInputScene) \
  X(OptionScene) \
  X(RealtimeRoomScene) \
  X(PlayerProfileScene) \
  X(PracticeScene) \
  X(PresentBoxScene) \
  X(ProfileCardSelectScene) \
  X(RewardDetailDialogScene) \
  X(SerialCodeScene) \
  X(ShopScene) \
  X(SingleRewardDialogScene) \
  X(SkillPracticeScene) \
  X(StaminaChargeScene) \
  X(StarEventTopScene) \
  X(StoryChapterListScene) \
  X(StoryTopScene) \
  X(TapToAdjustTapTimingScene) \
  X(TitleListScene) \
  X(TrainingScene)

namespace Tarsk {

// No value is written out, so numbering starts at StampScene with 0 and ends at TrainingScene with
// 90, which leaves 91 for SizeOf.
enum class SceneType : std::int32_t {
// The trailing comma belongs to the helper macro, so SizeOf can follow the expanded list directly;
// the helper is undefined right after use to keep it out of including files.
#define LUMEVA_SCENE_TYPE_ENUMERATOR(name) name,
  LUMEVA_SCENE_TYPES(LUMEVA_SCENE_TYPE_ENUMERATOR)
#undef LUMEVA_SCENE_TYPE_ENUMERATOR
  SizeOf
};

// Usable as an array size at compile time; valid scene indexes run from 0 to one less than this.
inline constexpr int kSceneTypeCount = static_cast<int>(SceneType::SizeOf);

}  // namespace Tarsk
