/*
 * Runs the start-up load and the full load through one routine, RunSet, which differs only in the
 * state and the name list it is given. Each set keeps its progress, its waiting callbacks and a
 * generation number in one static object. The first request builds a flow that loads the release
 * labels and then looks up each table by name in the registry. When the last table reports back,
 * the set is marked loaded and its callbacks run. The two sets do not know of each other, so the
 * order between them is up to the caller.
 */
#include "tarsk/mstloader/GameMstTableLoader.h"

#include <array>
#include <string>

#include "fenlow/debug/DebugUtils.h"
#include "fenlow/general/ActionUtils.h"
#include "fenlow/tasks/TaskSequence.h"
#include "system/Event.h"
#include "system/Statics.h"
#include "tarsk/masterdata/GameMstKey.h"
#include "tarsk/masterdata/Loader.h"
#include "tarsk/masterdata/MstTableRegistry.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"

namespace Tarsk {

namespace {

using namespace std::string_view_literals;

// These names appear in the full set too, so the full load asks for them again. The array size is
// written out: an extra name does not compile, while a missing one would leave an empty name at
// the end.
constexpr std::array<std::string_view, 30> kLocalTables{
    "Tarsk.BgmMstTable"sv,
    "Tarsk.BillingSubscriptionMstTable"sv,
    "Tarsk.BillingSubscriptionRewardMstTable"sv,
    "Tarsk.CardSysVoiceMstTable"sv,
    "Tarsk.CharacterSysVoiceMstTable"sv,
    "Tarsk.ParvelenResultCodeMstTable"sv,
    "Tarsk.ComicMstTable"sv,
    "Tarsk.ConstMstTable"sv,
    "Tarsk.DateConditionMstTable"sv,
    "Tarsk.DateConditionOthersMstTable"sv,
    "Tarsk.DialogMstTable"sv,
    "Tarsk.DialogButtonMstTable"sv,
    "Tarsk.GamelibResultCodeMstTable"sv,
    "Tarsk.LotteryEffMovieMstTable"sv,
    "Tarsk.LotteryEffMovieRatioMstTable"sv,
    "Tarsk.MembershipWallpaperMstTable"sv,
    "Tarsk.MovieMstTable"sv,
    "Tarsk.MovieKeyMstTable"sv,
    "Tarsk.PartVoiceKeyMstTable"sv,
    "Tarsk.ResourceDownloadMstTable"sv,
    "Tarsk.ResultCodeMstTable"sv,
    "Tarsk.SeMstTable"sv,
    "Tarsk.SoundKeyMstTable"sv,
    "Tarsk.SysVoiceKeyMstTable"sv,
    "Tarsk.TextMstTable"sv,
    "Tarsk.TitleScreenMstTable"sv,
    "Tarsk.UrlMstTable"sv,
    "Tarsk.UserRankMstTable"sv,
    "Tarsk.VoiceMstTable"sv,
    "Tarsk.VoiceKeyMstTable"sv,  // voices played by key before the full load
};

// Joins literals, so T(Story) becomes "Tarsk.StoryMstTable". The compiler does not check that such
// a table exists; a misspelt name shows up only when LoadTask looks it up.
#define T(name) "Tarsk." #name "MstTable"sv
constexpr std::array<std::string_view, 175> kFullTables{
    T(Achievement), T(AdjustTrackingList), T(AlbumCardM), T(AlbumMemberTagM), T(AlbumMultiUnitM), T(AlbumSeriesM),
    T(AlbumSeriesThumbnailAssetM), T(AlbumUnitM), T(AlbumUnitPairM), T(AlbumUnitSeriesM), T(AlbumUnitType),
    T(AlbumUnitTypeMemberTagM), T(BeginnerMission), T(BeginnerMissionReward), T(BeginnerMissionRewardSetting), T(Bgm),
    T(BillingProduct), T(BillingProductReward), T(BillingShop), T(BillingSubscription), T(BillingSubscriptionReward),
    T(Card), T(CardCollectionReward), T(CardEvolve), T(CardEvolveCondition), T(CardGet), T(CardLevel), T(CardRarity),
    T(CardSkillLevel), T(CardSysVoice), T(Character), T(CharacterGroup), T(CharacterSysVoice), T(Chat),
    T(ChatAttachment), T(ChatChapter), T(ChatCharacter), T(ChatReward), T(ChatRoom), T(ChatStamp), T(ChatVoiceKey),
    T(ParvelenResultCode), T(Comic), T(CommonBgMovie), T(Const), T(DateCondition), T(DateConditionOthers), T(Dialog),
    T(DialogButton), T(Event), T(EventCardBonus), T(EventLive), T(EventMemberRanking), T(EventMemberRankingReward),
    T(EventPoint), T(EventPointRanking), T(EventPointRankingReward), T(EventPointReward), T(EventPointSettings),
    T(EventScore), T(EventScoreRanking), T(EventScoreRankingReward), T(EventStory), T(EventTips), T(EventTipsPage),
    T(EventTopBanner), T(EventType), T(EvolveItemAmount), T(EvolveItemCondition), T(Exchange), T(ExchangeItem),
    T(ExchangeItemReward), T(FunctionLock), T(GamelibResultCode), T(Group), T(HomeBanner), T(HomeBg), T(Item),
    T(LimitedLive), T(Live), T(LiveBoost), T(LiveClearReward), T(LiveCombo), T(LiveCondition), T(LiveEffectValue),
    T(LiveInputResult), T(LiveLaneSkin), T(LiveMission), T(LiveMissionCombo), T(LiveMissionReward),
    T(LiveRankingReward), T(LiveRecommend), T(LiveRecommendList), T(LiveReward), T(LiveRewardSetting), T(LiveRule),
    T(LiveTapEffect), T(LiveTapSe), T(Location), T(LocationReward), T(LoginBonus), T(LoginBonusReward),
    T(LoginBonusRewardSetting), T(Lottery), T(LotteryCaution), T(LotteryEffMovie), T(LotteryEffMovieRatio),
    T(LotteryImage), T(LotteryInfo), T(LotteryItem), T(LotteryPrice), T(LotteryRarity), T(LotteryReward),
    T(LotteryStepup), T(MembershipWallpaper), T(Mission), T(MissionBanner), T(MissionReward), T(Movie), T(MovieKey),
    T(MultieventCardBonus), T(MultieventMatchingrange), T(MultieventPenalty), T(MultieventRankbonus),
    T(MultieventSetting), T(Music), T(MusicLevel), T(MusicShopPrice), T(Navigation), T(NavigationCondition),
    T(NavigationDialogPage), T(NewSkill), T(NoticeBirthday), T(NoticeCard), T(NoticeCardImage), T(NoticeGacha),
    T(NoticeGeneral), T(NoticeGeneralNavigation), T(NoticeGeneralSequence), T(NoticeMusic), T(NoticeMusicImage),
    T(PartVoiceKey), T(PresetBackground), T(PresetForeground), T(ResourceDownload), T(ResultCode), T(RhythmIcon),
    T(SceneTitle), T(Se), T(ShopItem), T(ShopReward), T(SkillCenter), T(SkillCenterEffect), T(SoundKey), T(Stamp),
    T(StarEventCardBonus), T(StarEventLevelReward), T(StarEventLevelRewardSetting), T(StarEventSetting), T(Story),
    T(StoryPart), T(StoryRelease), T(StoryReward), T(SubscriptionImage), T(SysVoiceKey), T(Text), T(Title),
    T(TitleScreen), T(Url), T(UserRank), T(UserRankReward), T(Voice), T(VoiceKey), T(Wipe), T(WipePlayList),
};
#undef T

struct SetState {
  GameMstTableLoader::State state = GameMstTableLoader::State::UnLoaded;
  System::Event<> queue;  // the queued completion callbacks, in call order
  // Changed only by Init(), which raises it, so a flow can tell whether the set was reset after it
  // started.
  std::uint64_t generation = 0;
};

struct LoaderState {
  SetState local;
  SetState full;
};

// The state is built on first use, so it is ready even for a caller that runs during static
// initialisation. Its address never changes, which lets a running flow keep a pointer to one of
// the sets.
LoaderState& S() {
  static LoaderState state;
  return state;
}

System::StaticReset s_gameMstTableLoaderReset([] { GameMstTableLoader::Init(); });

// One table's Load as a task. A table the program does not contain is an error entry and
// never completes, like a table whose file is missing.
Fenlow::TaskSequence::Task LoadTask(std::string_view className) {
  // The name is captured as a view without a copy. That holds because the names come from
  // literals, which outlive the task.
  return Fenlow::TaskSequence::Task([className](System::Action<> done) {
    const MstTableInfo* table = MstTableRegistry::Find(className);
    if (table == nullptr || table->Load == nullptr) {
      Fenlow::DebugUtils::ErrorFormat("GameMstTableLoader: no master table {0}", className);
      return;
    }
    table->Load(std::move(done));
  });
}

// The set's state picks one of three paths: join the queue, be called immediately, or start the
// flow. Only the call that finds the set UnLoaded starts a flow, so two LoadLocal calls in a row
// share one run and both callbacks wait in the same queue.
void RunSet(SetState& set, std::span<const std::string_view> tables, System::Action<> onComplete) {
  using State = GameMstTableLoader::State;
  if (set.state == State::Loading) {
    set.queue += std::move(onComplete);
    return;
  }
  if (set.state == State::Loaded) {
    onComplete.Call();
    return;
  }
  // Set before anything is requested, so that a call made while the flow is starting joins the
  // queue and does not start a second flow.
  set.state = State::Loading;
  set.queue += std::move(onComplete);
  // Copied by value: the flow compares this number from its start with the set's number at its
  // end.
  const std::uint64_t generation = set.generation;
  SetState* target = &set;
  Fenlow::TaskFlow flow;
  // A step of its own, so the tables below are not requested until the labels are in. Both sets
  // begin with it, so running both requests the labels twice.
  flow.Step(Fenlow::TaskSequence::Task([](System::Action<> next) { ReleaseLabelMstTable::Load(std::move(next)); }));
  for (std::string_view name : tables) flow.Parallel(LoadTask(name));
  // Runs only after the labels and all the tables have called back; for the start-up set that is 1
  // + 30 completions. Example: a flow started at generation 0 finds 1 after an Init() and returns
  // without touching the state or the queue.
  flow.Process(System::Action<>([target, generation] {
    // A flow from before Init() must not report into the sets started since.
    if (target->generation != generation) return;
    // Marked before the callbacks run, so a callback that asks for the same set again is answered
    // immediately.
    target->state = State::Loaded;
    Fenlow::ActionUtils::CallOnce(target->queue);
  }));
}

}  // namespace

// Resets only the loader's bookkeeping. Rows already in the tables stay, and requests already
// under way go on.
void GameMstTableLoader::Init() {
  auto& s = S();
  for (SetState* set : {&s.local, &s.full}) {
    set->state = State::UnLoaded;
    // Callers still waiting are dropped: their callbacks are not called later.
    set->queue = nullptr;
    // Counts on and never restarts; going back to 0 would let an old flow that had saved 0 pass
    // the check.
    ++set->generation;
  }
}

void GameMstTableLoader::LoadLocal(System::Action<> onComplete) { RunSet(S().local, kLocalTables, std::move(onComplete)); }

// Neither waits for the start-up set nor counts its tables as loaded.
void GameMstTableLoader::Load(System::Action<> onComplete) { RunSet(S().full, kFullTables, std::move(onComplete)); }

// Stands apart from the two sets: it reads and changes no loader state, and each call makes a
// request of its own.
void GameMstTableLoader::CheckExistReleaseLabelMst(System::Action<> onSuccess, System::Action<> onFailure) {
  Loader::LoadAsset(GameMstKey::GetPath(std::string(ReleaseLabelMstTable::AssetPath)),
                    System::Action<Engine::TextAsset*>([onSuccess](Engine::TextAsset*) { onSuccess.Call(); }),
                    System::Action<>([onFailure] { onFailure.Call(); }));
}

GameMstTableLoader::State GameMstTableLoader::LocalState() { return S().local.state; }
GameMstTableLoader::State GameMstTableLoader::FullState() { return S().full.state; }

// The spans view constant arrays with static lifetime, so callers may keep them.
std::span<const std::string_view> GameMstTableLoader::LocalTables() { return kLocalTables; }
std::span<const std::string_view> GameMstTableLoader::FullTables() { return kFullTables; }

}  // namespace Tarsk
