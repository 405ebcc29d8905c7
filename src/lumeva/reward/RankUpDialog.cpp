/*
 * Opens the windows that follow a rise in rank and works out which story parts that rise, a live
 * score or event points released. The windows register themselves in one shared state; an opener
 * takes the registered one or makes it from its template, fills it, sets the close callback and
 * opens it last. If no window can be had, the callback or the next step still runs, so a waiting
 * caller is not left hanging. For stories, a collect function gathers the parts by story, and Run
 * queues one dialog per story, the next one starting when the one before has closed.
 */
#include "lumeva/reward/RankUpDialog.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/Log.h"
#include "engine/templates/SceneTemplate.h"
#include "tarsk/ui/dialog/UIController.h"
#include <exception>
#include "fenlow/tasks/TaskSequence.h"
#include "fenlow/text/StringExtensions.h"
#include "system/Statics.h"
#include "tarsk/data/managers/MngMissionData.h"
#include "tarsk/data/managers/MngStoryData.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/ids/DialogId.h"
#include "tarsk/masterdata/DialogMstTable.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/cards/GroupMstTable.h"
#include "tarsk/masterdata/enumtexts/EnumNames.h"
#include "tarsk/sound/SoundKey.h"
#include "tarsk/ui/controls/UiSound.h"

namespace Tarsk {

namespace {

// The windows currently registered, one of each kind. An entry is empty until a window
// initialises, wakes or is made, and is emptied again when that same window is destroyed.
struct RankUpDialogState {
  Engine::Ref<PlayerRankUpDialog> player;
  Engine::Ref<GroupRankUpDialog> group;
  Engine::Ref<StoryReleaseDialog> storyRelease;
};
// A function-local static is built on first use, so the reset object below and other static code
// can reach it whatever the initialisation order.
RankUpDialogState& RankUpDialogS() {
  static RankUpDialogState s;
  return s;
}
System::StaticReset s_RankUpDialogReset([] { RankUpDialogS() = RankUpDialogState{}; });

// A window not yet registered is made from its template on the dialog canvas, hidden.
template <class T>
T* RankUpDialogMake(const char* templateName) {
  // Without a controller or its main canvas there is no parent to build under, so the caller gets
  // null and has to handle it.
  auto* controller = UIController::Instance();
  if (controller == nullptr || controller->MainCanvas() == nullptr) return nullptr;
  try {
    Engine::SceneObject* o = Engine::SceneTemplate::Load(templateName)->Instantiate(controller->MainCanvas()->transform());
    o->SetActive(false);
    // The object has just been deactivated, so the search must include inactive components or it
    // would find nothing.
    return o->GetComponentInChildren<T>(true);
  } catch (const std::exception& e) {
    // A template that fails to load or instantiate is logged and reported as null, so the failure
    // reaches the caller as a missing window and not as an exception.
    Engine::Log::Error(std::string("RankUpDialog: ") + e.what());
    return nullptr;
  }
}

// Looks only at the latest clears, so a mission cleared earlier and no longer in that list does
// not release a part again.
bool RankUpDialogLatestCleared(std::uint32_t missionId) {
  const auto& ids = MngMissionData::LatestClearMissionIdList();
  return std::find(ids.begin(), ids.end(), missionId) != ids.end();
}

// Walks the parts of the stories that `accept` takes, in list order, with the release rule of
// the checks: stop at the first part still locked by its live or mission, carry the live flag,
// and collect a part when `inRange(part, liveMet)` holds and its mission (if any) was just cleared.
template <class Accept, class InRange>
StoryReleaseDialog::Collected RankUpDialogWalk(Accept accept, std::uint32_t liveId, int highScoreFrom, int liveScore,
                                               InRange inRange) {
  StoryReleaseDialog::Collected collected;
  // Declared outside the story loop: once the live condition has been met, it holds for the later
  // parts and also for the later accepted stories.
  bool liveFlag = false;
  for (const auto& story : MngStoryData::StoryDataList()) {
    if (!story || !accept(*story)) continue;
    std::vector<std::shared_ptr<IStoryPartData>> parts;
    bool stop = false;
    for (const auto& part : story->StoryPartList()) {
      const auto* data = dynamic_cast<const StoryPartData*>(part.get());
      if (data == nullptr) continue;
      // A part still locked here ends the whole walk, not just this story. Parts gathered before
      // it in the same story are kept, because they are added to the result before the stop is
      // acted on.
      if (data->IsLiveReleaseStoryPart() || data->IsMissionReleaseStoryPart()) {
        stop = true;
        break;
      }
      const auto releaseScore = static_cast<std::int64_t>(data->ReleaseConditionLiveScore());
      // The live counts only when this play crosses the score. With a needed score of 90000, going
      // from 80000 to 95000 meets it, while a former best of 90000 or more does not, as the part
      // was released then. A live id of 0 means no live was played, so parts without a live
      // condition do not match by accident.
      const bool liveMet = liveFlag || (liveId != 0 && data->ReleaseConditionLiveId() == liveId &&
                                        static_cast<std::int64_t>(highScoreFrom) < releaseScore &&
                                        static_cast<std::int64_t>(liveScore) >= releaseScore);
      liveFlag = liveMet;
      bool qualifies = inRange(*data, liveMet);
      // A mission id of 0 means the part needs no mission. Otherwise being in range is not enough,
      // and the mission must be among the latest clears.
      if (qualifies && data->ReleaseConditionMissionId() != 0) qualifies = RankUpDialogLatestCleared(data->ReleaseConditionMissionId());
      if (qualifies) parts.push_back(part);
    }
    if (!parts.empty()) collected.push_back(std::move(parts));
    if (stop) break;
  }
  return collected;
}

// Normally the value must lie above the old rank and at or below the new one: going from 24 to 25
// takes a part that needs 25 but not one that needs 24. When the live condition was just met, the
// lower bound falls away, since a part needing rank 10 was held back by the score and not by the
// rank.
bool RankUpDialogInRange(int value, int from, int to, bool liveMet) {
  return liveMet ? value <= to : (from < value && value <= to);
}

}  // namespace

void RankUpDialogBase::Setup(const std::string& dialogId) {
  const auto row = DialogMstTable::Get(dialogId);
  // Remembers whether a row was found, because an empty message alone could not tell a missing row
  // from a row with no text.
  m_HasDialogRow = row != nullptr;
  m_DialogMessage = row ? row->Message() : std::string();
  if (!row) Engine::Log::Error("RankUpDialog: no dialog row " + dialogId);
  // Clears the numbers of an earlier opening, so callers must set the real ranks after Setup and
  // not before.
  SetRankNum(0, 0);
  if (m_MessageText) m_MessageText->SetText(Fenlow::StringExtensions::RemoveParameter(m_DialogMessage));
}

void RankUpDialogBase::SetRankNum(int before, int after) {
  if (m_BeforeRankText) m_BeforeRankText->SetText(before);
  if (m_AfterRankText) m_AfterRankText->SetText(after);
}

// Formats the stored message and not the text on screen, from which Setup has already removed the
// placeholders. It has to follow Setup, and without a dialog row it leaves the text alone.
void RankUpDialogBase::SetMessageParameters(std::span<const Fenlow::FormatArg> args) {
  if (m_MessageText && m_HasDialogRow) m_MessageText->SetText(m_DialogMessage, args);
}

void PlayerRankUpDialog::Setup(const std::string& dialogId) {
  // The base part comes first, as it loads the message and resets the ranks; the rest adds the
  // user's progress from MngUserData.
  RankUpDialogBase::Setup(dialogId);
  const UserData& user = MngUserData::UserData();
  const UnionValue rate = user.RankRate();
  if (m_Gauge) {
    // Start and end are the same rate and the animation is skipped at once, so the gauge simply
    // stands at the current progress. The upper rank is held at 1 or more, which keeps the range
    // from 1 valid even if the user's maximum is 0.
    m_Gauge->Play(rate, rate, 1, std::max(1, user.MaxRank()), nullptr);
    m_Gauge->Skip();
  }
  // The nodes below the panel show the player's name, rank, total experience and what the next
  // rank still needs; the ring and the bar show the progress within the rank.
  if (m_UserDataNode) m_UserDataNode->Broadcast(std::make_shared<const UserData>(user), nullptr);
  for (auto& gauge : m_ExpMaskGauges)
    if (gauge) gauge->SetAmount(rate.fraction);
  if (m_ExpLineGauges) m_ExpLineGauges->SetAmount(rate.fraction);
}

// ---- the group window ----

void BandRankUpItem::Setup(int beforeRank, int afterRank) {
  if (m_bandText) m_bandText->SetText(TextMstTable::GetText("RankUp_BandRank"));
  // An unknown group leaves the name blank, and the ranks are still written.
  const auto group = GroupMstTable::Get(m_band);
  if (m_bandNameText) m_bandNameText->SetText(group ? group->Name() : std::string());
  if (m_beforeRankText) m_beforeRankText->SetText(beforeRank);
  if (m_afterRankText) m_afterRankText->SetText(afterRank);
}

// Accepts exactly the ids 101, 102 and 103 from BandEnum; any other group id, 0 included, gives
// false.
bool GroupRankUpDialog::IsBand(std::uint32_t groupId) {
  return groupId == static_cast<std::uint32_t>(BandEnum::QUOVIK) || groupId == static_cast<std::uint32_t>(BandEnum::DORVANT) ||
         groupId == static_cast<std::uint32_t>(BandEnum::DRUX);
}

// Both lists are copied, so the caller may discard its own once the window is open.
void GroupRankUpDialog::SetGroupData(const std::vector<GroupData>& from, const std::vector<GroupData>& to) {
  m_groupDataFromList = from;
  m_groupDataToList = to;
}

// Initialisation by the main UI takes over the registration even if another window holds it,
// whereas waking only fills an empty place.
void GroupRankUpDialog::Initialize() { RankUpDialog::SetGroupRankUpDialog(this); }

void GroupRankUpDialog::DoAwake() {
  if (!RankUpDialog::GroupWindow()) RankUpDialog::SetGroupRankUpDialog(this);
}

void GroupRankUpDialog::DoStart() {
  if (m_titleText) m_titleText->SetText(TextMstTable::GetText("RankUp_BandRankUpDialogTitle"));
  if (m_totalBandRankText) m_totalBandRankText->SetText(TextMstTable::GetText("RankUp_TotalBandRank"));
  if (m_deckPowerText) m_deckPowerText->SetText(TextMstTable::GetText("RankUp_DeckPower"));
}

void GroupRankUpDialog::DoOnDestroy() {
  // Only the registered window clears the entry; destroying an older one must not unregister the
  // window that replaced it.
  if (RankUpDialogS().group.Get() == this) RankUpDialogS().group = nullptr;
}

// Hides the band rows on opening, so rows left visible by the template or by an earlier opening do
// not show.
void GroupRankUpDialog::DoOnOpen() {
  for (auto& item : m_bandRankUpList)
    if (item) item->sceneObject()->SetActive(false);
}

void PlayerRankUpDialog::Initialize() { RankUpDialog::SetPlayerRankUpDialog(this); }

void PlayerRankUpDialog::DoAwake() {
  // Lets a window placed without the main UI's initialisation still be found, without displacing
  // one already registered.
  if (!RankUpDialog::PlayerWindow()) RankUpDialog::SetPlayerRankUpDialog(this);
}

void PlayerRankUpDialog::DoStart() {
  if (m_titleText) m_titleText->SetText(TextMstTable::GetText("RankUp_UserRankUpDialogTitle"));
}

void PlayerRankUpDialog::DoOnDestroy() {
  // The comparison with this keeps a newer player window registered when an older one goes away.
  if (RankUpDialogS().player.Get() == this) RankUpDialogS().player = nullptr;
}

// A limit going from 30 to 35 takes the row that mentions friends; 30 to 30, or a lower limit,
// takes the plain rank row.
const char* RankUpDialog::PlayerDialogId(int friendMaxNumFrom, int friendMaxNumTo) {
  return friendMaxNumFrom < friendMaxNumTo ? "NoticePlayerRankAndFriendMaxUp" : "NoticePlayerRankUp";
}

void RankUpDialog::SetPlayerRankUpDialog(PlayerRankUpDialog* dialog) { RankUpDialogS().player = dialog; }
void RankUpDialog::SetGroupRankUpDialog(GroupRankUpDialog* dialog) { RankUpDialogS().group = dialog; }
GroupRankUpDialog* RankUpDialog::GroupWindow() { return RankUpDialogS().group.Get(); }

void RankUpDialog::OpenGroupWindow(const std::vector<GroupData>& groupDataFromList, const std::vector<GroupData>& groupDataToList,
                                   int totalRankFrom, int totalRankTo, System::Action<> onClosedOnce) {
  if (!GroupWindow()) {
    if (auto* made = RankUpDialogMake<GroupRankUpDialog>("reward/GroupRankUpDialog")) SetGroupRankUpDialog(made);
  }
  GroupRankUpDialog* dialog = GroupWindow();
  if (dialog == nullptr) {
    // Nothing to show the change with: whoever waits still goes on.
    Engine::Log::Error("RankUpDialog: no group window");
    onClosedOnce.Call();
    return;
  }
  // Events from an earlier opening are dropped before the new close callback is set below;
  // clearing later would risk removing that callback too.
  dialog->ClearEvents();
  dialog->sceneObject()->SetActive(true);
  dialog->Setup("NoticeGroupRankUp");
  dialog->SetGroupData(groupDataFromList, groupDataToList);
  // Comes after Setup, which has just set both numbers to 0.
  dialog->SetRankNum(totalRankFrom, totalRankTo);
  // The result code is ignored, so the caller goes on however the window was closed.
  dialog->OnClosedOnce = DialogBase::ResultAction([onClosedOnce](DialogResultCode) { onClosedOnce.Call(); });
  dialog->Open();
}
PlayerRankUpDialog* RankUpDialog::PlayerWindow() { return RankUpDialogS().player.Get(); }

// Makes the player window only when none is registered. The result is read back from the
// registration, so a failed attempt comes out as null.
static PlayerRankUpDialog* RankUpDialogPlayerOrMake() {
  if (!RankUpDialog::PlayerWindow()) {
    if (auto* made = RankUpDialogMake<PlayerRankUpDialog>("reward/PlayerRankUpDialog")) RankUpDialog::SetPlayerRankUpDialog(made);
  }
  return RankUpDialog::PlayerWindow();
}

void RankUpDialog::OpenPlayerWindow(int rankFrom, int rankTo, int staminaDelta, int friendMaxNumFrom, int friendMaxNumTo,
                                    System::Action<> onClosedOnce) {
  PlayerRankUpDialog* dialog = RankUpDialogPlayerOrMake();
  if (dialog == nullptr) {
    // Nothing to show the change with: whoever waits still goes on.
    Engine::Log::Error("RankUpDialog: no player window");
    onClosedOnce.Call();
    return;
  }
  dialog->ClearEvents();
  dialog->sceneObject()->SetActive(true);
  dialog->Setup(PlayerDialogId(friendMaxNumFrom, friendMaxNumTo));
  dialog->SetRankNum(rankFrom, rankTo);
  // The order is fixed by the message's placeholders: {0} is the stamina, {1} the old friend limit
  // and {2} the new one. A new argument belongs at the end, or existing messages would show the
  // wrong numbers.
  const std::array<Fenlow::FormatArg, 3> args{Fenlow::FormatArg(staminaDelta), Fenlow::FormatArg(friendMaxNumFrom),
                                              Fenlow::FormatArg(friendMaxNumTo)};
  dialog->SetMessageParameters(args);
  dialog->OnClosedOnce = DialogBase::ResultAction([onClosedOnce](DialogResultCode) { onClosedOnce.Call(); });
  dialog->Open();
}

// Null until a dialog has registered or been made, and again after it is destroyed, so the result
// has to be checked.
StoryReleaseDialog* StoryReleaseDialog::Instance() { return RankUpDialogS().storyRelease.Get(); }

void StoryReleaseDialog::Initialize() { RankUpDialogS().storyRelease = this; }

void StoryReleaseDialog::DoAwake() {
  if (!Instance()) RankUpDialogS().storyRelease = this;
}

void StoryReleaseDialog::DoOnDestroy() {
  if (RankUpDialogS().storyRelease.Get() == this) RankUpDialogS().storyRelease = nullptr;
}

StoryReleaseDialog::Collected StoryReleaseDialog::CollectMainStoryParts(int userRankFrom, int userRankTo, std::uint32_t liveId,
                                                                        int highScoreFrom, int liveScore) {
  // Takes main stories that belong to no group and compares the user rank a part needs with the
  // rise from userRankFrom to userRankTo.
  return RankUpDialogWalk([](const StoryData& s) { return s.StoryType() == STORY_TYPE::MAIN && s.GroupId() == 0; }, liveId,
                          highScoreFrom, liveScore, [&](const StoryPartData& part, bool liveMet) {
                            return RankUpDialogInRange(part.ReleaseConditionUserRank(), userRankFrom, userRankTo, liveMet);
                          });
}

StoryReleaseDialog::Collected StoryReleaseDialog::CollectGroupTotalRankMainStoryParts(int groupRankFrom, int groupRankTo,
                                                                                      std::uint32_t liveId, int highScoreFrom,
                                                                                      int liveScore) {
  // Walks the same stories as the user-rank check but compares the group level a part needs, here
  // against the total group rank.
  return RankUpDialogWalk([](const StoryData& s) { return s.StoryType() == STORY_TYPE::MAIN && s.GroupId() == 0; }, liveId,
                          highScoreFrom, liveScore, [&](const StoryPartData& part, bool liveMet) {
                            return RankUpDialogInRange(part.ReleaseConditionGroupLevel(), groupRankFrom, groupRankTo, liveMet);
                          });
}

void StoryReleaseDialog::OpenGroupTotalRankMainStoryDialog(int groupRankFrom, int groupRankTo, std::uint32_t liveId, int highScoreFrom,
                                                           int liveScore, System::Action<> onClosed) {
  Run(CollectGroupTotalRankMainStoryParts(groupRankFrom, groupRankTo, liveId, highScoreFrom, liveScore), std::move(onClosed));
}

StoryReleaseDialog::Collected StoryReleaseDialog::CollectSubStoryParts(std::uint32_t groupId, int groupLevelFrom,
                                                                       int groupLevelTo, std::uint32_t liveId,
                                                                       int highScoreFrom, int liveScore) {
  // Only the sub stories of the given group are walked, so a locked part in another group's story
  // cannot stop this search.
  return RankUpDialogWalk(
      [groupId](const StoryData& s) { return s.StoryType() == STORY_TYPE::SUB && s.GroupId() == groupId; }, liveId,
      highScoreFrom, liveScore, [&](const StoryPartData& part, bool liveMet) {
        return RankUpDialogInRange(part.ReleaseConditionGroupLevel(), groupLevelFrom, groupLevelTo, liveMet);
      });
}

// Event stories do not go through the shared walk: points alone decide, with no live, mission or
// stop at a locked part.
StoryReleaseDialog::Collected StoryReleaseDialog::CollectEventStoryParts(std::uint32_t eventId, int eventPointFrom,
                                                                         int eventPointTo) {
  Collected collected;
  for (const auto& story : MngStoryData::StoryDataList()) {
    if (!story || story->StoryType() != STORY_TYPE::EVENT || story->EventId() != eventId) continue;
    std::vector<std::shared_ptr<IStoryPartData>> parts;
    for (const auto& part : story->StoryPartList()) {
      const auto* data = dynamic_cast<const EventStoryPartData*>(part.get());
      // The old total is excluded and the new one included: going from 100 to 300 points takes
      // parts at 101 to 300, and a part at 100 was already released. Parts of another type fail
      // the cast and are skipped.
      if (data && eventPointFrom < data->ReleaseEventPoint() && data->ReleaseEventPoint() <= eventPointTo) parts.push_back(part);
    }
    if (!parts.empty()) collected.push_back(std::move(parts));
  }
  return collected;
}

void StoryReleaseDialog::OpenMainStoryDialog(int userRankFrom, int userRankTo, std::uint32_t liveId, int highScoreFrom,
                                             int liveScore, System::Action<> onClosed) {
  Run(CollectMainStoryParts(userRankFrom, userRankTo, liveId, highScoreFrom, liveScore), std::move(onClosed));
}

void StoryReleaseDialog::OpenSubStoryDialog(std::uint32_t groupId, int groupLevelFrom, int groupLevelTo, std::uint32_t liveId,
                                            int highScoreFrom, int liveScore, System::Action<> onClosed) {
  Run(CollectSubStoryParts(groupId, groupLevelFrom, groupLevelTo, liveId, highScoreFrom, liveScore), std::move(onClosed));
}

void StoryReleaseDialog::OpenEventStoryDialog(std::uint32_t eventId, int eventPointFrom, int eventPointTo,
                                              System::Action<> onClosed) {
  Run(CollectEventStoryParts(eventId, eventPointFrom, eventPointTo), std::move(onClosed));
}

// Queues one step per collected story and hands the caller's callback to the task, to run after
// the last step. With nothing collected, no step is queued and no dialog is made.
void StoryReleaseDialog::Run(Collected collected, System::Action<> onClosed) {
  Fenlow::StepTask task;
  for (auto& parts : collected) {
    // The steps can run after this function has returned and its list is gone, so each step shares
    // ownership of its own parts.
    auto shared = std::make_shared<std::vector<std::shared_ptr<IStoryPartData>>>(std::move(parts));
    task.Push(Fenlow::TaskSequence::Task([shared](System::Action<> next) {
      // Looked up when the step runs and not when it is queued, so a dialog made by the first step
      // is used again and one destroyed in between is made anew.
      StoryReleaseDialog* dialog = Instance();
      if (dialog == nullptr) {
        if (auto* made = RankUpDialogMake<StoryReleaseDialog>("reward/StoryReleaseDialog")) RankUpDialogS().storyRelease = made;
        dialog = Instance();
      }
      if (dialog == nullptr) {
        Engine::Log::Error("StoryReleaseDialog: no dialog");
        // Moves on even without a dialog; otherwise the remaining stories and the caller's
        // callback would wait for ever.
        next.Call();
        return;
      }
      dialog->Show(*shared, next);
    }));
  }
  task.Process(std::move(onClosed));
}

void StoryReleaseDialog::Show(const std::vector<std::shared_ptr<IStoryPartData>>& parts, System::Action<> onClosed) {
  // Set before Open, so the callback is in place by the time the dialog can close. In a queue this
  // callback is what starts the next story's step.
  OnClosedOnce = ResultAction([onClosed](DialogResultCode) { onClosed.Call(); });
  const auto row = DialogMstTable::Get(std::string(DialogId::StoryRelease));
  // The first part names the story type for the whole list, which fits because Run passes the
  // parts of a single story. An empty list gives an empty name.
  const std::string typeName = parts.empty() ? std::string() : StoryTypeExtensions::GetName(parts.front()->StoryType());
  const std::string list = StoryUtils::CreateStoryPartTitleListWithNumberText(parts, true);
  if (m_Title) m_Title->SetText(row ? row->Title() : std::string());
  // The row's message takes the type name as {0} and the list of part titles as {1}. Without a row
  // the bare list is shown, so the player still sees what was released.
  if (m_Message) m_Message->SetText(row ? Fenlow::StringExtensions::AsFormat(row->Message(), typeName, list) : list);
  sceneObject()->SetActive(true);
  Open();
  // Played without stopping it first: the dialogs' sounds go through the controls' player,
  // which only plays, and a story's dialog opens only after the one before it has closed.
  UiSound::PlaySe(std::string(SoundKey::MainUi::Se::StoryReleaseDialog));
}

// Names the members the component registration covers. The message text and the row flag are left
// out, since Setup fills them anew at each opening.
LUMEVA_DERIVED_COMPONENT_DEFINE(RankUpDialogBase, DialogBase, "Tarsk.RankUpDialogBase", m_BeforeRankText, m_AfterRankText,
                                m_MessageText);
LUMEVA_DERIVED_COMPONENT_DEFINE(PlayerRankUpDialog, RankUpDialogBase, "Tarsk.PlayerRankUpDialog", m_titleText,
                                m_Gauge, m_UserDataNode, m_ExpMaskGauges, m_ExpLineGauges);
// The two group data lists are not registered, as SetGroupData supplies them while the window is
// being opened.
LUMEVA_DERIVED_COMPONENT_DEFINE(GroupRankUpDialog, RankUpDialogBase, "Tarsk.GroupRankUpDialog", m_titleText, m_totalBandRankText,
                                m_deckPowerText, m_beforeDeckPowerText, m_afterDeckPowerText, m_bandRankUpList);
// The band id is registered along with the texts, so an item can stand for a group other than the
// default QUOVIK.
LUMEVA_COMPONENT_DEFINE(BandRankUpItem, "Tarsk.BandRankUpItem", m_band, m_bandText, m_bandNameText, m_beforeRankText, m_afterRankText);
LUMEVA_DERIVED_COMPONENT_DEFINE(StoryReleaseDialog, DialogBase, "Tarsk.StoryReleaseDialog", m_Title, m_Message);

}  // namespace Tarsk
