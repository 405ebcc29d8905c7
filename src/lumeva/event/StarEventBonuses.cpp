/*
 * Fills the star event's bonus strip and its dialogs from the event record, the constants and what
 * the player holds. Initialize writes the numbers as text once, so a later change of the data
 * shows only after another Initialize. The dialogs send no request themselves: an OK button runs
 * the action its caller handed in, and the star event top scene decides what follows. Labels are
 * reached through two helpers that accept a missing one, and the text getters read the labels back
 * instead of keeping a copy.
 */
#include "lumeva/event/StarEventBonuses.h"

#include "lumeva/event/StarEventTopScene.h"

#include <algorithm>
#include <climits>

#include "tarsk/data/managers/MngCurrencyData.h"
#include "tarsk/data/model/OverflowUtils.h"
#include "lumeva/tutorial/Navigation.h"
#include "tarsk/masterdata/ConstId.h"
#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/sound/SoundKey.h"
#include "tarsk/sound/SoundManager.h"

namespace Lumeva {

namespace {

// Gives an empty string both for a missing label and for a label without a Text component.
std::string StarBonusLabel(const Engine::Ref<Tarsk::TextMeshUI>& label) {
  const auto* text = label ? label->GetComponent<Engine::Text>() : nullptr;
  return text ? text->text() : std::string();
}

void StarBonusSet(const Engine::Ref<Tarsk::TextMeshUI>& label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

// ---- the bonus strip ----

StarEventBonusContent::Figures StarEventBonusContent::FiguresOf(const Tarsk::EventData& eventData) {
  using Tarsk::ConstId;
  using Tarsk::ConstMstTable;
  Figures f;
  // One factor is widened before the multiplication; casting the finished product instead would
  // come after a 32-bit overflow.
  const std::int64_t star = static_cast<std::int64_t>(ConstMstTable::GetInt(ConstId::STAR_BONUS_COEFFICIENT, 0)) * eventData.StarEventPlayCount();
  const std::int64_t skill =
      static_cast<std::int64_t>(ConstMstTable::GetInt(ConstId::STAR_EVENT_BONUS_COEFFICIENT, 0)) * eventData.StarEventKeepBonusCount();
  // The two coefficients have different scales: a star product of 600 (50 x 12 plays) becomes 0.6,
  // while a skill product of 450 (150 x 3) becomes 4.5.
  f.starBonus = static_cast<float>(star) / 1000.0f;
  f.skillBonus = static_cast<float>(skill) / 100.0f;
  f.dailyCount = eventData.StarEventDailyMissionClearCount();
  // With the fallback of 0 the strip counts as full at once, since IsMax compares 0 >= 0.
  f.dailyMax = ConstMstTable::GetInt(ConstId::STAR_EVENT_BONUS_MAX_DAILY_COUNT, 0);
  return f;
}

void StarEventBonusContent::Initialize(const Tarsk::EventData& eventData) {
  // Out of session the whole strip is hidden and its labels keep their old texts; a later call in
  // session shows it again.
  if (!eventData.IsInSession()) return sceneObject()->SetActive(false);
  sceneObject()->SetActive(true);
  if (starBounusHelpButtonEvent)
    starBounusHelpButtonEvent->SetOnClick(System::Action<>([] { Tarsk::Navigation::OpenNavigationDialog("SubTutorial_Star_PlayBonus", nullptr); }));
  if (skillBonusHelpButtonEvent)
    skillBonusHelpButtonEvent->SetOnClick(System::Action<>([] { Tarsk::Navigation::OpenNavigationDialog("SubTutorial_Star_ContinuBonus", nullptr); }));
  const Figures f = FiguresOf(eventData);
  StarBonusSet(starBounusTextMeshUI, Tarsk::TextMstTable::GetText("EventBonus_Point_Value", f.starBonus));
  StarBonusSet(skillBonusTextMeshUI, Tarsk::TextMstTable::GetText("StarEvent_SkillPercentUp", f.skillBonus));
  StarBonusSet(musicPlayCountTextMeshUI, Tarsk::TextMstTable::GetText("StarEvent_PlayCount", f.dailyCount, f.dailyMax));
  // The count and the max label exclude each other: at 9 of 10 the count shows, at 10 of 10 the
  // max label.
  if (musicPlayCountTextMeshUI) musicPlayCountTextMeshUI->sceneObject()->SetActive(!f.IsMax());
  if (maxTextTextMeshUI) maxTextTextMeshUI->sceneObject()->SetActive(f.IsMax());
}

std::string StarEventBonusContent::StarBonusText() const { return StarBonusLabel(starBounusTextMeshUI); }
std::string StarEventBonusContent::SkillBonusText() const { return StarBonusLabel(skillBonusTextMeshUI); }
std::string StarEventBonusContent::PlayCountText() const { return StarBonusLabel(musicPlayCountTextMeshUI); }
bool StarEventBonusContent::ShowsMax() const { return maxTextTextMeshUI && maxTextTextMeshUI->sceneObject()->activeSelf(); }

// ---- the level-up dialog ----

void StarLvUpDialog::Initialize(int beforeLevel, int afterLevel) {
  StarBonusSet(lvBeforeTextMeshUI, std::to_string(beforeLevel));
  StarBonusSet(lvAfterTextMeshUI, std::to_string(afterLevel));
}

std::string StarLvUpDialog::BeforeText() const { return StarBonusLabel(lvBeforeTextMeshUI); }
std::string StarLvUpDialog::AfterText() const { return StarBonusLabel(lvAfterTextMeshUI); }

void StarLvUpDialog::DoOnOpen() { Tarsk::SoundManager::PlaySe(std::string(Tarsk::SoundKey::StarEvent::Se::StarLvup), Tarsk::SoundManager::DefaultSePlayOption); }

// ---- the star-assist confirmation ----

void StarAssistsConfirmDialog::Initialize(const Tarsk::EventData& data, Action onOk) {
  // With 5 tickets the labels read 5 and 4. UseStarAssist turns away a count below 1 before it
  // comes here, so the second number does not go below 0.
  const std::int64_t tickets = StarEventTopView::AssistTickets();
  StarBonusSet(beforeTextMeshUI, std::to_string(tickets));
  StarBonusSet(afterTextMeshUI, std::to_string(tickets - 1));
  // The bonus is held in hundredths: 150 is shown as 1.5.
  StarBonusSet(buffInfoTextMeshUI, Tarsk::TextMstTable::GetText("StarEvent_StarAssistBuffInfo", static_cast<float>(data.StarAssistBonus()) / 100.0f));
  if (okButtonButtonEvent) okButtonButtonEvent->SetOnClick(std::move(onOk));
  // The button's action checks this reference before closing, as the dialog may be gone by then.
  Engine::Ref<StarAssistsConfirmDialog> self(this);
  if (closeButtonButtonEvent) closeButtonButtonEvent->SetOnClick(Action([self] {
    if (self) self->Close();
  }));
}

std::string StarAssistsConfirmDialog::BeforeText() const { return StarBonusLabel(beforeTextMeshUI); }
std::string StarAssistsConfirmDialog::AfterText() const { return StarBonusLabel(afterTextMeshUI); }
std::string StarAssistsConfirmDialog::BuffText() const { return StarBonusLabel(buffInfoTextMeshUI); }

// ---- the change of a target's song ----

void StarMissionChangeConfirmDialog::Initialize(const Tarsk::EventData& eventData, std::uint32_t position) {
  const std::int64_t coins = Tarsk::MngCurrencyData::CoinAmount();
  const std::int64_t price = eventData.StarMissionChangePrice();
  // The formatter takes 32 bits, so the 64-bit amount is clamped before the cast: 3000000000 is
  // shown as 2147483647 instead of wrapping to a negative number.
  const auto coin = [](std::int64_t value) {
    return Tarsk::OverflowUtils::AdaptOverflowFormat_Coin(static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX)), true);
  };
  StarBonusSet(beforeTextMeshUI, coin(coins));
  StarBonusSet(afterTextMeshUI, coin(coins - price));
  std::string name;
  // Targets are matched by their position value, not by their index in the list. Without a match,
  // or without a song row, the name stays empty and the message is still shown.
  if (const auto& missions = eventData.StarMissions())
    for (const auto& mission : *missions)
      if (mission.position == position && mission.musicMst) name = mission.musicMst->Name();
  StarBonusSet(infoTextTextMeshUI, Tarsk::TextMstTable::GetText("StarEvent_ChangeMusicMessage", name));
}

// Kept apart from Initialize because the action carries the position being changed; the scene sets
// it anew before each opening.
void StarMissionChangeConfirmDialog::SetOnChange(Action onChange) {
  if (okButtonButtonEvent) okButtonButtonEvent->SetOnClick(std::move(onChange));
}

std::string StarMissionChangeConfirmDialog::InfoText() const { return StarBonusLabel(infoTextTextMeshUI); }
std::string StarMissionChangeConfirmDialog::BeforeText() const { return StarBonusLabel(beforeTextMeshUI); }
std::string StarMissionChangeConfirmDialog::AfterText() const { return StarBonusLabel(afterTextMeshUI); }

LUMEVA_COMPONENT_DEFINE(StarEventBonusContent, "Lumeva.StarEventBonusContent", starBounusTextMeshUI, skillBonusTextMeshUI,
                        musicPlayCountTextMeshUI, maxTextTextMeshUI, starBounusHelpButtonEvent, skillBonusHelpButtonEvent);
LUMEVA_DERIVED_COMPONENT_DEFINE(StarLvUpDialog, Tarsk::DialogBase, "Lumeva.StarLvUpDialog", lvBeforeTextMeshUI, lvAfterTextMeshUI);
LUMEVA_DERIVED_COMPONENT_DEFINE(StarAssistsConfirmDialog, Tarsk::DialogBase, "Lumeva.StarAssistsConfirmDialog", closeButtonButtonEvent,
                                okButtonButtonEvent, beforeTextMeshUI, afterTextMeshUI, buffInfoTextMeshUI);
LUMEVA_DERIVED_COMPONENT_DEFINE(StarMissionChangeConfirmDialog, Tarsk::DialogBase, "Lumeva.StarMissionChangeConfirmDialog", infoTextTextMeshUI,
                                beforeTextMeshUI, afterTextMeshUI, okButtonButtonEvent);

}  // namespace Lumeva
