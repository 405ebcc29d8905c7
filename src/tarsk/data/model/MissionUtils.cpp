/*
 * Turns a mission's condition type into a button: a caption and an action to run when it is
 * pressed. SetChallengeScene passes the mission to Challenge, whose switch picks one of the small
 * builders above it, and then attaches the mission to the result. Builders look up the card, live
 * or running event at once and store only ids or scene inputs in the action. The action asks
 * MissionChallengePort for the screens when it runs, so it uses whichever port is installed by
 * then. Scene changes with a wipe wait for PreparePlay to call back.
 */
#include "tarsk/data/model/MissionUtils.h"

#include "tarsk/enums/MissionTypeExtensions.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/data/model/EventData.h"
#include "tarsk/data/model/EventDataPort.h"
#include "tarsk/data/model/HeldAmounts.h"
#include "tarsk/data/model/LiveData.h"
#include "tarsk/data/model/LiveDataPort.h"
#include "tarsk/data/model/MissionChallengePort.h"
#include "tarsk/data/model/MissionData.h"
#include "tarsk/data/model/MissionDataPort.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/masterdata/UrlMstTable.h"

namespace Tarsk::MissionUtils {

namespace {

using Type = MISSION_CONDITION_TYPE;

// The mission pointer stays null here, since the builders only see a reference; SetChallengeScene
// fills it in before the result leaves.
ChallengeInfo Info(System::Action<> action, const char* textId) {
  return {nullptr, std::move(action), TextMstTable::GetText(textId)};
}

// An empty list reads as 0, so callers cannot tell a missing value from a real 0.
std::uint32_t FirstConditionValue(const MissionData& mission) {
  const auto values = mission.ConditionValues();
  return values.empty() ? 0 : values.front();
}

// The event running now, by id so that the action finds it again when it runs; 0 for none.
std::uint32_t InSessionEventId() {
  const EventData* event = EventDataPort::FindInSessionEventData();
  return event ? event->EventId() : 0;
}

bool IsEventTop(SceneType type) {
  return type == SceneType::EventTopScene || type == SceneType::MultiEventTopScene || type == SceneType::StarEventTopScene;
}

// The lambda is not mutable, so ChangeScene receives a copy of the input and a second run of the
// action passes the same one.
System::Action<> SceneAction(SceneType sceneType, std::any inputData, System::Action<> onChangeScene, bool isWipe) {
  return [sceneType, inputData = std::move(inputData), onChangeScene, isWipe] {
    ChangeScene(sceneType, inputData, onChangeScene, isWipe);
  };
}

// The member list comes first, and its input names the scene that the card chosen there goes to.
// No wipe is used.
System::Action<> MemberListAction(SceneType next, System::Action<> onChangeScene) {
  return SceneAction(SceneType::MemberListScene, MemberListInput{next}, std::move(onChangeScene), false);
}

// The card scene with the player's card of the mission's first condition value, else the member
// list for that scene.
ChallengeInfo CardChallenge(const MissionData& mission, SceneType sceneType, const char* withCardText,
                            System::Action<> onChangeScene) {
  const IHeldAmounts* held = HeldAmounts::Get();
  // Without held amounts, or when the player lacks the card, this is null and the member list
  // takes over. For example, values [2] with only card 1 owned lead to the list.
  const CardData* card = held ? held->GetCardDataById(FirstConditionValue(mission)) : nullptr;
  if (!card) return Info(MemberListAction(sceneType, std::move(onChangeScene)), "Mission_ChallengeButton_Photo");
  // Only the unique id is set; both previous-scene fields keep their SizeOf default.
  return Info(SceneAction(sceneType, CardSceneInput{card->UniqueId()}, std::move(onChangeScene), false), withCardText);
}

System::Action<> FreeLiveAction(std::uint32_t liveId) {
  return [liveId] { MissionChallengePort::Screens()->SelectFreeLiveNoCheck(liveId, LIVE_LEVEL::NONE, false); };
}

System::Action<> LiveAction(const MissionData& mission) {
  const std::uint32_t liveId = FirstConditionValue(mission);
  const LiveData* live = LiveDataPort::GetLiveData(liveId);
  // A known live decides by itself, whatever the mission's type says; the type counts only when
  // the lookup finds nothing. Live 5 missing in an event mission therefore still gives the event
  // selection, and in a main mission it gives free live 5.
  const bool isEvent = live ? live->IsEventLive() : MissionTypeExtensions::IsEvent(mission.Type());
  if (!isEvent) return FreeLiveAction(liveId);
  // The id is fixed when the button is made, while the event object is fetched again on each run.
  // An id of 0 is passed on as a null event, which the selection has to handle.
  return [eventId = InSessionEventId()] {
    MissionChallengePort::Screens()->SelectEventLiveNoCheck(eventId != 0 ? EventDataPort::GetEventData(eventId) : nullptr, 0,
                                                           LIVE_LEVEL::NONE, false);
  };
}

std::optional<ChallengeInfo> EventTopChallenge(System::Action<> onChangeScene) {
  const std::uint32_t eventId = InSessionEventId();
  // No running event means no button at all, unlike LiveAction, which still offers its selection.
  if (eventId == 0) return std::nullopt;
  System::Action<> action = [eventId, onChangeScene] {
    // The top scene is checked when the button is pressed, not when it is made, because the player
    // may have moved to another screen in between.
    if (IsEventTop(MissionChallengePort::Screens()->TopSceneType())) {
      onChangeScene.Call();
      return;
    }
    PreparePlay([eventId] {
      // The event is looked up only once the wipe is ready, so no pointer is held across that
      // wait. If the id no longer resolves, no scene change is requested.
      if (const EventData* event = EventDataPort::GetEventData(eventId)) MissionChallengePort::Screens()->ChangeEventSelectScene(*event);
    });
  };
  return Info(std::move(action), "Mission_ChallengeButton_EventTop");
}

System::Action<> Follow(const char* urlId, const MissionData& mission, System::Action<> onUpdateMission) {
  // The address is resolved now, so the action carries the finished text rather than the table id.
  return CreateOfficialFollowAction(UrlMstTable::GetUrl(urlId), mission, std::move(onUpdateMission));
}

// Only one case runs for a mission, so the two callbacks may be copied into whichever action is
// built. Conditions that share a destination share a case; a new condition type gets no button
// until it is added here.
std::optional<ChallengeInfo> Challenge(const MissionData& mission, System::Action<> onUpdateMission,
                                       System::Action<> onChangeScene) {
  switch (mission.ConditionType()) {
    case Type::USER_RANK:
    case Type::LIVE_CLEAR_COUNT:
    case Type::LIVE_CLEAR_BOOST_COUNT:
    case Type::LIVE_FULL_COMBO_LEVEL_COUNT:
    case Type::CHARACTER_FRIENDSHIP:
    case Type::LIVE_PLAY_AUTO_SELECT:
    case Type::LIVE_SETTING_RECOMMENDATION:
    case Type::GROUP_FRIENDSHIP_TOTAL:
    case Type::LIVE_ALL_PERFECT_LEVEL_COUNT:
    case Type::LIVE_CLEAR_TARGET_GROUP_AND_LIVE_COUNT:
    case Type::CARD_LEVEL_TOTAL_TARGET_CHARACTER:
    case Type::GROUP_FRIENDSHIP_ALL:
    case Type::LIVE_CLEAR_GROUP_MUSIC_COUNT:
    case Type::TITLE_ACHIEVEMENT:
      // These conditions ignore their values: TITLE_ACHIEVEMENT with [5] still asks for live 0,
      // not live 5.
      return Info(FreeLiveAction(0), "Mission_ChallengeButton_MusicSelect");
    case Type::LIVE_CLEAR_MUSIC_COUNT:
    case Type::LIVE_SCORE:
    case Type::LIVE_CLEAR_TARGET_CARD_TYPE_AND_LIVE_COUNT:
    case Type::EVENT_LIVE_CLEAR_COUNT:
    case Type::EVENT_LIVE_FULL_COMBO_COUNT:
    case Type::LIVE_SCORE_COUNT:
      return Info(LiveAction(mission), "Mission_ChallengeButton_MusicSelect");
    case Type::CARD_LEVEL_COUNT:
    case Type::CHARACTER_MAX_LEVEL_COUNT:
    case Type::DECK_CARD_TYPE_POINT:
      return Info(MemberListAction(SceneType::PracticeScene, onChangeScene), "Mission_ChallengeButton_Photo");
    case Type::CARD_EVOLVE_COUNT:
      return Info(MemberListAction(SceneType::TrainingScene, onChangeScene), "Mission_ChallengeButton_Photo");
    case Type::CARD_SKILLLEVEL_COUNT:
      return Info(MemberListAction(SceneType::SkillPracticeScene, onChangeScene), "Mission_ChallengeButton_Photo");
    case Type::TARGET_CARD_LEVEL:
      return CardChallenge(mission, SceneType::PracticeScene, "Mission_ChallengeButton_CardReinforce", onChangeScene);
    case Type::CARD_EVOLVE_TARGET_COUNT:
      return CardChallenge(mission, SceneType::TrainingScene, "Mission_ChallengeButton_CardEvolve", onChangeScene);
    case Type::CARD_COUNT:
    case Type::TARGET_CARD_OBTAIN:
      // The braces make an empty input, so the gacha scene is given no id, in contrast to
      // GACHA_COUNT below, which passes its first value.
      return Info(SceneAction(SceneType::GachaScene, {}, onChangeScene, true), "Mission_ChallengeButton_GachaTop");
    case Type::GACHA_COUNT:
      return Info(SceneAction(SceneType::GachaScene, GachaSceneInput{FirstConditionValue(mission)}, onChangeScene, true),
                  "Mission_ChallengeButton_GachaTop");
    case Type::POINT_COUNT:
    case Type::EVENT_POINT_COUNT:
      return EventTopChallenge(onChangeScene);
    case Type::SET_MIGRATION:
      // The update callback is handed to the transfer screen and runs when that screen closes, not
      // when it opens.
      return Info([onUpdateMission] { MissionChallengePort::Screens()->OpenDataTakeOverIssue(onUpdateMission); },
                  "Mission_ChallengeButton_Migration");
    case Type::OFFICIAL_TWITTER_FOLLOW:
      return Info(Follow("Mission_TwitterOfficial", mission, onUpdateMission), "Mission_ChallengeButton_Twitter");
    case Type::OFFICIAL_LINE_FOLLOW:
      return Info(Follow("Mission_LineOfficial", mission, onUpdateMission), "Mission_ChallengeButton_Line");
    case Type::STORY_CLEAR:
      return Info(SceneAction(SceneType::StoryTopScene, {}, onChangeScene, true), "Mission_ChallengeButton_MainStory");
    case Type::DECK_CARD_TYPE:
      return Info(SceneAction(SceneType::DeckEditScene, {}, onChangeScene, false), "Mission_ChallengeButton_DeckEdit");
    case Type::USER_UPDATE_HOME_PRESET:
      return Info(SceneAction(SceneType::HomePresetScene, {}, onChangeScene, false), "Mission_ChallengeButton_Home");
    case Type::CHAT_COUNT:
      return Info(SceneAction(SceneType::ChatScene, {}, onChangeScene, false), "Mission_ChallengeButton_Chat");
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<ChallengeInfo> SetChallengeScene(const std::shared_ptr<Tarsk::MissionData>& missionData,
                                               System::Action<> onUpdateMission, System::Action<> onChangeScene) {
  if (!missionData) return std::nullopt;
  auto info = Challenge(*missionData, std::move(onUpdateMission), std::move(onChangeScene));
  // Sharing ownership keeps the mission alive for as long as the caller holds the button's info.
  if (info) info->MissionData = missionData;
  return info;
}

void ChangeScene(SceneType sceneType, std::any inputData, System::Action<> onChangeScene, bool isWipe) {
  auto change = [sceneType, inputData = std::move(inputData), onChangeScene] {
    // The callback must run before the push, while the old scene is still on the stack; the push
    // then clears the history.
    onChangeScene.Call();
    MissionChallengePort::Screens()->CleanPushSceneSingle(sceneType, inputData);
  };
  // With a wipe both steps are handed over and wait for the ready callback, so ChangeScene may
  // return before either has run. Without one both are done on return.
  if (isWipe)
    PreparePlay(std::move(change));
  else
    change();
}

void PreparePlay(System::Action<> onReady) { MissionChallengePort::Screens()->PreparePlay(std::move(onReady)); }

System::Action<> CreateOfficialFollowAction(const std::string& url, const Tarsk::MissionData& missionData,
                                            System::Action<> onUpdateMission) {
  // Captures the mission's id rather than the mission, so the action does not depend on the
  // object's lifetime.
  return [url, missionId = missionData.MissionId(), onUpdateMission] {
    MissionDataPort::SendMissionClear(missionId, [url, onUpdateMission] {
      // This runs as the completion of the clear request, so the browser opens only after the
      // request is handled, and the update callback follows last.
      MissionChallengePort::Screens()->OpenExternalBrowser(url);
      onUpdateMission.Call();
    });
  };
}

}  // namespace Tarsk::MissionUtils
