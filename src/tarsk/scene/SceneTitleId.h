/*
 * Defines one string constant for each scene title key, with the key's own spelling as its text.
 * The keys stand once in a list macro, which a second macro turns into the constants.
 */
#pragma once
// Keys of the scene title table under which the header looks up a screen's title; each
// holds its own name.

namespace Tarsk::SceneTitleId {

// To add a key, add one X line ending in a backslash, except on the last line. A line comment
// inside the list would swallow all entries after it, because the continued lines are joined
// before comments are removed. A key listed twice would define the same constant twice and not
// compile.
#define LUMEVA_SCENE_TITLE_IDS(X) \
  X(DeckTop) \
  X(DeckEdit) \
  X(DeckCharaSelect) \
  X(Classmate) \
  X(CostumeCharaList) \
  X(Practice) \
  X(SkillPractice) \
  X(Training) \
  X(MemberList) \
  X(WaitingMemberList) \
  X(CardDetail) \
  X(MemberIllustrateList) \
  X(MemberCharaTop) \
  X(AreaTalkList) \
  X(Album) \
  X(MovieCollection) \
  X(CardAlbum) \
  X(DeckConfirm) \
  X(Profile) \
  X(RecommendList) \
  X(Friend) \
  X(LiveSelect) \
  X(MusicSelect) \
  X(CooperationLive) \
  X(CooperationLiveMatching) \
  X(MultiMusicSelect) \
  X(MusicDecision) \
  X(MusicDifficulty) \
  X(MultiConfirm) \
  X(StampSetting) \
  X(Warehouse) \
  X(TitleListSelect) \
  X(TitleListView) \
  X(SealExchange) \
  X(BadgeExchange) \
  X(EventTop) \
  X(EventStoryTop) \
  X(EventStory) \
  X(EventScoreRanking) \
  X(EventReward) \
  X(ItemList) \
  X(ExchangeTop) \
  X(EventMusicSelect) \
  X(EventChallengeLiveMusicSelect) \
  X(EventLiveTryMusicSelect) \
  X(EventDeckConfirm) \
  X(EventChallengeLiveDeckConfirm) \
  X(EventLiveTryDeckConfirm) \
  X(ExchangeItemList) \
  X(BirthdayTop) \
  X(MapScene) \
  X(MultiLiveEventCooperationLive) \
  X(MultiLiveEventCooperationLiveMatching) \
  X(MultiLiveEventMultiMusicSelect) \
  X(MultiLiveEventMusicDecision) \
  X(MultiLiveEventMusicDifficulty) \
  X(MultiLiveEventMultiConfirm) \
  X(LimitedLiveTop) \
  X(LimitedLiveLottery) \
  X(TeacherLiveMusicSelect) \
  X(TeacherLiveDeckConfirm) \
  X(TeacherLiveTop) \
  X(CharacterEpisodeLevel) \
  X(BoxGardenTop) \
  X(GachaTop) \
  X(GachaResult) \
  X(BandEnrichTop) \
  X(BandEnrich) \
  X(StoryTop) \
  X(StoryMainTop) \
  X(StoryCardMemberTop) \
  X(StoryCardEpisodeTop) \
  X(Shop) \
  X(BeginnerMission) \
  X(GuestSelect) \
  X(MusicRanking) \
  X(MusicRecommend) \
  X(ChatTop) \
  X(ComicList) \
  X(PresentBox) \
  X(Mission) \
  X(ProfileMemberSelect) \
  X(FriendGestDetail) \
  X(FriendGestMemberSelect) \
  X(LocationInformation) \
  X(MusicLibrary) \
  X(SerialCodeDisplay) \
  X(StarEventRanking)

// X(DeckTop), for example, becomes a constant DeckTop holding "DeckTop". Being inline, each
// constant is a single variable shared by all sources that include the header.
#define LUMEVA_SCENE_TITLE_ID(name) inline constexpr const char* name = #name;
// The helper macro is undefined afterwards, while the list macro stays available to includers.
LUMEVA_SCENE_TITLE_IDS(LUMEVA_SCENE_TITLE_ID)
#undef LUMEVA_SCENE_TITLE_ID

}  // namespace Tarsk::SceneTitleId
