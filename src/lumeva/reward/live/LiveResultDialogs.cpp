/*
 * Fills and runs the dialogs that follow a live from one LiveResults. ShowRankUp makes, fills,
 * opens and destroys its own dialog and then lets the caller go on, while MakeKizunaPointDialog
 * hands back an unfilled dialog that its holder must pass to Initialize before Open. The bond
 * dialog copies one row per deck card; once opened, each row's timer moves its gauge and number.
 * The rows' timers share one cancellation source, so closing stops them together and puts the
 * active rows at their final points.
 */
#include "lumeva/reward/live/LiveResultDialogs.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "engine/Log.h"
#include "engine/templates/SceneTemplate.h"
#include "fenlow/time/TimeSpan.h"
#include "lumeva/chat/data/ChatLoader.h"
#include "tarsk/data/managers/MngCardData.h"
#include "tarsk/data/managers/MngDeckData.h"
#include "tarsk/data/managers/MngStaminaData.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/masterdata/ConstId.h"
#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/home/UserRankMstTable.h"
#include "tarsk/system/TimerUtil.h"
#include "tarsk/ui/dialog/UIController.h"

namespace Lumeva {

namespace {

// Read at each use, so a row's gauge and its maximum text follow the same constant. A value of 0
// leaves the gauges empty through Fill.
std::int64_t LiveResultFriendshipMax() { return Tarsk::ConstMstTable::GetInt(Tarsk::ConstId::CHARACTER_FRIENDSHIP_MAX, 0); }

// Returns null when there is no canvas to stand on or when loading throws, so a broken template
// costs the dialog but not the result flow. Callers must test the result.
template <class T>
T* LiveResultMake(const char* templateName) {
  auto* controller = Tarsk::UIController::Instance();
  if (controller == nullptr || controller->MainCanvas() == nullptr) return nullptr;
  try {
    Engine::SceneObject* o = Engine::SceneTemplate::Load(templateName)->Instantiate(controller->MainCanvas()->transform());
    return o->GetComponentInChildren<T>(true);
  } catch (const std::exception& e) {
    Engine::Log::Error(std::string("LiveResultDialogs: ") + e.what());
    return nullptr;
  }
}

// Falls back to the user's present rank when the live result carries no user data for that side.
int LiveResultRankOf(const std::optional<Tarsk::UserData>& data) {
  return data ? data->Rank() : Tarsk::MngUserData::Rank();
}

}  // namespace

// Clamped to the gauge's range: 1500 of 10000 gives 0.15, and 12000 of 10000 gives 1.
float KizunaContent::Fill(double points, std::int64_t max) {
  if (max <= 0) return 0.0f;
  return static_cast<float>(std::clamp(points / static_cast<double>(max), 0.0, 1.0));
}

// The gauge takes the fractional value so it moves smoothly, while F0 shows the text in whole
// points.
void KizunaContent::SetPoints(double value) {
  if (gauge) gauge->setFillAmount(Fill(value, LiveResultFriendshipMax()));
  if (kizunaText) kizunaText->SetText("{0:F0}", value);
}

void KizunaContent::Initialize(const Tarsk::CardData& data, int position, std::uint64_t before, std::uint64_t after,
                               bool isDistributed) {
  const bool leader = position == kLeaderPosition;
  for (auto& o : centerObj)
    if (o) o->SetActive(leader);
  for (auto& o : normalObj)
    if (o) o->SetActive(!leader);
  // Kept for the timer, which starts only after the dialog has opened; until then the row stands
  // at the old points.
  beforeExp = before;
  afterExp = after;
  if (nameText) nameText->SetText(data.CharacterMst().Name());
  const std::int64_t max = LiveResultFriendshipMax();
  if (gauge) gauge->setFillAmount(Fill(static_cast<double>(before), max));
  if (kizunaText) kizunaText->SetText(static_cast<float>(before));
  // A repeated character shows 0 gained and the sameMember mark, so one gain is not read as earned
  // twice. Its gauge still runs from before to after like the first row's.
  if (kizunaGetValueText) kizunaGetValueText->SetText(isDistributed ? 0.0f : static_cast<float>(Gain(before, after)));
  if (kizunaMaxText) kizunaMaxText->SetText(static_cast<long long>(max));
  if (sameMember) sameMember->SetActive(isDistributed);
  if (memberIcon) {
    // Hidden until its sprite arrives, and left hidden if none does. The callback holds its own
    // reference to the image and tests it, because the row may be destroyed before loading ends.
    memberIcon->sceneObject()->SetActive(false);
    Engine::Ref<Engine::Image> icon = memberIcon;
    Chat::ChatLoader::LoadIconDefault(this, data.CharacterId(), Chat::ChatLoader::OnLoaded([icon](Engine::Sprite* sprite) {
      if (!icon || sprite == nullptr) return;
      icon->setSprite(sprite);
      icon->sceneObject()->SetActive(true);
    }));
  }
}

// Runs for two seconds from the old points: 1200 to 1500 stands at 300 * 0.5 + 1200 = 1350
// halfway. If the points went down, the gain is 0 and the end is the old value, so the number
// stays still.
void KizunaContent::StartAddPointAnimation(System::Threading::CancellationToken token) {
  const double gained = static_cast<double>(Gain(beforeExp, afterExp));
  const double before = static_cast<double>(beforeExp);
  const double after = static_cast<double>(std::max(beforeExp, afterExp));
  Engine::Ref<KizunaContent> self(this);
  Tarsk::TimerUtil::CreateTimer(
      System::TimeSpan::FromSeconds(2),
      System::Action<float>([self, gained, before](float p) {
        if (self && self->sceneObject()->activeInHierarchy()) self->SetPoints(gained * p + before);
      }),
      System::Action<>([self, after] {
        if (self && self->sceneObject()->activeInHierarchy()) self->SetPoints(after);
      }),
      token);
}

void KizunaContent::FinishAnimation() {
  // Uses the same larger-of-both end as the timer, so a cut animation and a finished one show the
  // same number.
  if (sceneObject()->activeInHierarchy()) SetPoints(static_cast<double>(std::max(beforeExp, afterExp)));
}

void GetKizunaPointDialog::DoOnClose() {
  // Cancelled before the rows are finished, so that no running timer writes an intermediate value
  // over the final one.
  if (tokenSource) tokenSource->Cancel();
  for (auto& row : contents)
    if (row) row->FinishAnimation();
}

void GetKizunaPointDialog::Initialize(const LiveResults& resultData) {
  // Stops timers of an earlier filling. A cancelled source cannot be used again, so each filling
  // gets a new one.
  if (tokenSource) tokenSource->Cancel();
  tokenSource = std::make_shared<System::Threading::CancellationTokenSource>();
  std::vector<std::shared_ptr<Tarsk::CardData>> cards;
  // Without a deck in this slot the card list stays empty and no rows are made.
  if (const auto deck = Tarsk::MngDeckData::GetDeckDataByID(resultData.deck_slot)) {
    for (std::uint64_t id : deck->MainCardIds())
      if (const auto owned = Tarsk::MngCardData::GetCardDataByUniqueId(id)) cards.push_back(std::make_shared<Tarsk::CardData>(*owned));
  }
  if (grid) {
    // Goes from the last child down, so removing one cannot shift the indexes still to be visited.
    for (int i = grid->childCount() - 1; i >= 0; --i) Engine::Object::Destroy(grid->GetChild(i)->sceneObject());
  }
  contents.clear();
  if (kizunaContentPrefab) kizunaContentPrefab->sceneObject()->SetActive(false);
  std::vector<std::uint32_t> shown;
  const auto& records = resultData.result.CharacterList;
  for (int position : formationIndexs) {
    // Positions past the deck's cards are skipped: with five cards the rows are positions 4, 3, 2,
    // 1, 0.
    if (position >= static_cast<int>(cards.size()) || !kizunaContentPrefab) continue;
    const auto& card = cards[static_cast<std::size_t>(position)];
    const auto record = std::find_if(records.begin(), records.end(),
                                     [&](const auto& r) { return r.master_character_id == card->CharacterId(); });
    // A character the live did not report shows its row without points.
    const std::uint64_t before = record != records.end() ? record->before_exp : 0;
    const std::uint64_t after = record != records.end() ? record->exp : before;
    Engine::SceneObject* copy = Engine::SceneObject::Instantiate(kizunaContentPrefab->sceneObject(),
                                                                grid ? static_cast<Engine::Transform*>(grid.Get()) : transform());
    auto* row = copy ? copy->GetComponent<KizunaContent>() : nullptr;
    if (row == nullptr) continue;
    copy->SetActive(true);
    // Judged in display order, not deck order. With the same character at positions 4 and 5, the
    // leader's row comes first and keeps the gain, and position 5 is the repeat.
    const bool repeated = std::find(shown.begin(), shown.end(), card->CharacterId()) != shown.end();
    row->Initialize(*card, position, before, after, repeated);
    contents.emplace_back(row);
    shown.push_back(card->CharacterId());
  }
  // Takes the gain of the first reported character, independent of the rows; 0 when nothing was
  // reported.
  if (kizunaText)
    kizunaText->SetText(records.empty() ? 0.0f : static_cast<float>(KizunaContent::Gain(records.front().before_exp, records.front().exp)));
  Engine::Ref<GetKizunaPointDialog> self(this);
  // The animation waits for the dialog to open, so Initialize has to come before Open.
  OnOpenedOnce = Action([self] {
    if (self) self->StartAnimation();
  });
  // The callback keeps this filling's source, even if tokenSource is replaced later. It also wraps
  // the handler already set, so a caller's OnClosedOnce must be assigned before Initialize;
  // assigning it afterwards would drop this wrapper.
  auto source = tokenSource;
  ResultAction earlier = std::move(OnClosedOnce);
  OnClosedOnce = ResultAction([source, earlier](Tarsk::DialogResultCode code) {
    source->Cancel();
    earlier.Call(code);
  });
}

void GetKizunaPointDialog::StartAnimation() {
  const auto token = tokenSource ? tokenSource->Token() : System::Threading::CancellationToken();
  for (auto& row : contents)
    if (row) row->StartAddPointAnimation(token);
}

void RankUpDialog::Initialize(const LiveResults& resultData) {
  const int before = LiveResultRankOf(resultData.beforeUserData);
  const int after = LiveResultRankOf(resultData.afterUserData);
  if (BeforeRankText) BeforeRankText->SetText(before);
  if (AfterRankText) AfterRankText->SetText(after);
  // The stamina spent on the live is added back, so only the recovery remains: 30 now + 20 used -
  // 45 before = 5.
  const std::int64_t regained = RegainedStamina(Tarsk::MngStaminaData::Stamina(), resultData.result.UseStaminaLive,
                                                resultData.result.StaminaBeforeLive);
  if (LpRecoverText) LpRecoverText->SetText(Tarsk::TextMstTable::GetText("RankUp_LpRecoverText", regained));
  const int cap = Tarsk::ConstMstTable::GetInt(Tarsk::ConstId::MAX_STAMINA, 0);
  const auto rowBefore = Tarsk::UserRankMstTable::Get(before);
  const auto rowAfter = Tarsk::UserRankMstTable::Get(after);
  // A rank without a row counts as 0 before; a missing row after repeats the old maximum, so no
  // change is shown.
  const int maxBefore = rowBefore ? rowBefore->MaxLp() : 0;
  const int maxAfter = rowAfter ? rowAfter->MaxLp() : maxBefore;
  if (BeforeLpText) BeforeLpText->SetText(maxBefore);
  if (AfterLpText) AfterLpText->SetText(maxAfter);
  // Chosen by the old maximum alone: from 140 to a cap of 150 still reads as a rise, while from
  // 150 to 150 reads as being at the cap.
  if (LpUpText) LpUpText->SetText(Tarsk::TextMstTable::GetText(maxBefore == cap ? "RankUpDialog_LpMax" : "RankUp_LpMaxUpText"));
}

// Needs both sides; with either missing, the rank counts as unchanged and the step is skipped.
bool LiveResultDialogs::RankChanged(const LiveResults& resultData) {
  return resultData.beforeUserData && resultData.afterUserData &&
         resultData.beforeUserData->Rank() != resultData.afterUserData->Rank();
}

// Every path leads to onComplete: at once when there is nothing to show or no dialog could be
// made, otherwise when the dialog has closed.
void LiveResultDialogs::ShowRankUp(const LiveResults& resultData, System::Action<> onComplete) {
  if (!RankChanged(resultData)) return onComplete.Call();
  auto* dialog = LiveResultMake<RankUpDialog>("reward/LiveRankUpDialog");
  if (dialog == nullptr) return onComplete.Call();
  Engine::Ref<Engine::SceneObject> object(dialog->sceneObject());
  // The dialog is made anew for each showing, so it is destroyed on closing, before the caller
  // goes on. The reference is tested because the object may already be gone by then.
  dialog->OnClosedOnce = Tarsk::DialogBase::ResultAction([onComplete, object](Tarsk::DialogResultCode) {
    if (object) Engine::Object::Destroy(object.Get());
    onComplete.Call();
  });
  dialog->Initialize(resultData);
  dialog->Open();
}

// May return null. Filling, opening and disposing of the dialog are left to the caller.
GetKizunaPointDialog* LiveResultDialogs::MakeKizunaPointDialog() {
  return LiveResultMake<GetKizunaPointDialog>(kKizunaPointDialogTemplate);
}

LUMEVA_COMPONENT_DEFINE(KizunaContent, "Lumeva.KizunaContent", nameText, memberIcon, kizunaText, kizunaMaxText, gauge,
                        kizunaGetValueText, sameMember, normalObj, centerObj);
LUMEVA_DERIVED_COMPONENT_DEFINE(GetKizunaPointDialog, Tarsk::DialogBase, "Lumeva.GetKizunaPointDialog", kizunaContentPrefab,
                                grid, kizunaText);
LUMEVA_DERIVED_COMPONENT_DEFINE(RankUpDialog, Tarsk::DialogBase, "Lumeva.RankUpDialog", BeforeRankText, AfterRankText,
                                LpRecoverText, BeforeLpText, AfterLpText, LpUpText);

}  // namespace Lumeva
