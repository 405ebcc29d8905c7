/*
 * Shows the boost settings for a live and lets the player change the stamina step in a dialog. The
 * two button classes write the numbers they are given, or read from the stamina data, into their
 * texts and pass taps on through OnClick. StaminaBoostDialog keeps state: Setup marks the stored
 * step, a chosen toggle moves selectToggle, and Close stores and saves a changed value before it
 * calls OnDecided. The helpers at the top skip references that aren't set.
 */
#include "lumeva/deckconfirm/BoostButtons.h"

#include <string>

#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "tarsk/data/managers/MngStaminaData.h"
#include "tarsk/data/model/StaminaUtils.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/music/LiveBoostMstTable.h"
#include "tarsk/ui/nodes/IconLoaders.h"

namespace Lumeva::DeckConfirm {

namespace {

void Show(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void Grey(const Engine::Ref<Tarsk::GrayoutUI>& grey, bool value) {
  if (grey) grey->SetGrayout(value);
}

void Write(const Engine::Ref<Tarsk::TextMeshUI>& text, const std::string& value) {
  if (text) text->SetText(value);
}

}  // namespace

// --- the boost display -----------------------------------------------------------------------

void DeckConfirmUseBoostButton::Awake() {
  // The lambda reads OnClick at the moment of the tap, so a handler assigned after Awake is still
  // called.
  if (m_Button) m_Button->SetOnClick(System::Action<>([this] { OnClick.Call(); }));
}

// Also undoes SetSpilit by switching the stamina part on and the spirit part off. `staminaValue`
// is the chosen step, while the amount held is read afresh on each call.
void DeckConfirmUseBoostButton::SetStamina(std::int32_t staminaValue, bool isMulti) {
  const std::int32_t held = Tarsk::MngStaminaData::Stamina();
  Show(m_StaminaObj, true);
  Show(m_SpiritObj, false);
  Show(m_StaminaNumberObj, held > 0);
  Write(m_StaminaUseText, std::to_string(staminaValue));
  Write(m_StaminaPossessionText, std::to_string(held));
  if (m_StaminaStatusText) {
    // Without stamina the note shows in multiplayer too; the step's state only in single play.
    const bool noStamina = staminaValue < 1 && held < 1;
    // In multiplayer with step 0, holding 0 shows the "no burst" note, but holding 5 hides the
    // object, although its text is still set to OFF.
    m_StaminaStatusText->sceneObject()->SetActive(!isMulti || noStamina);
    m_StaminaStatusText->SetText(staminaValue >= 1 ? std::string("ON")
                                 : noStamina      ? Tarsk::TextMstTable::GetText("DeckConfirm_NoBurst")
                                                  : std::string("OFF"));
  }
  Grey(m_StaminaGrayout, staminaValue < 1);
}

// The status is decided in order. Without auto play enabled it is the "can not be used" text,
// whatever is held. When enabled, step 0 with 0 tickets gives the "no burst" text, step 0 with 3
// tickets gives OFF, and step 1 gives ON.
void DeckConfirmUseBoostButton::SetAuto(std::int32_t autoValue, bool isAutoEnable) {
  const std::int32_t held = Tarsk::StaminaUtils::GetHasAutoTicket();
  Show(m_AutoNumberObj, isAutoEnable && held > 0);
  Write(m_AutoPossessionText, std::to_string(held));
  Write(m_AutoUseText, std::to_string(autoValue));
  std::string status;
  if (!isAutoEnable)
    status = Tarsk::TextMstTable::GetText("DeckConfirm_CanNotUsedNoClearShort");
  else if (autoValue < 1)
    status = held < 1 ? Tarsk::TextMstTable::GetText("DeckConfirm_NoBurst") : std::string("OFF");
  else
    status = "ON";
  Write(m_AutoStatusText, status);
  Grey(m_AutoGrayout, !(isAutoEnable && autoValue > 0));
}

// The counterpart of SetStamina: the spirit part takes the place of the stamina part. The auto
// part is left as it is.
void DeckConfirmUseBoostButton::SetSpilit(std::uint32_t /*eventId*/, std::int32_t possessionSpirit, std::int32_t useSpirit) {
  Show(m_StaminaObj, false);
  Show(m_SpiritObj, true);
  Write(m_SpiritPossessionText, std::to_string(possessionSpirit));
  Write(m_SpiritUseText, std::to_string(useSpirit));
  // Greyed by the amount held, whereas the stamina part is greyed by the chosen step.
  Grey(m_SpiritGrayout, possessionSpirit < 1);
  if (!m_SpiritIconImage) return;
  // Gives up an icon load from an earlier call before the handle is overwritten.
  m_IconLoad.Dispose();
  Engine::Ref<Engine::Image> image = m_SpiritIconImage;
  m_IconLoad = Tarsk::MiniIconLoader::Load(this, Tarsk::MiniIconLoader::BURST_TYPE::Spirit,
                                           Tarsk::SpriteCallback([image](Engine::Sprite* sprite) {
                                             // The image may be gone by the time the icon arrives,
                                             // so the captured reference is tested first. A null
                                             // sprite leaves the former icon in place.
                                             if (image && sprite) image->setSprite(sprite);
                                           }));
}

void DeckConfirmUseBoostButton::SetEnable(bool value) {
  if (m_Button) m_Button->SetEnable(value);
}

void DeckConfirmUseBoostButton::SetGrayout(bool value) {
  if (m_Button) m_Button->SetGrayout(value);
}

// --- the stamina boost step ------------------------------------------------------------------

void DeckConfirmStaminaBoostButton::Awake() {
  if (m_Button) m_Button->SetOnClick(System::Action<>([this] { OnClick.Call(); }));
}

// At most one of the two marks shows, as each needs its own exact value; any other step hides
// both.
void DeckConfirmStaminaBoostButton::SetStamina(std::int32_t staminaValue) {
  if (m_StaminaText) m_StaminaText->SetText(Tarsk::TextMstTable::GetText("DeckConfirm_StaminaUse", std::to_string(staminaValue)));
  Show(m_SelectBoost2Obj, staminaValue == Boost_2);
  Show(m_SelectBoost3Obj, staminaValue == Boost_3);
}

void DeckConfirmStaminaBoostButton::SetEnable(bool value) {
  if (m_Button) m_Button->SetEnable(value);
}

void DeckConfirmStaminaBoostButton::SetGrayout(bool value) {
  if (m_Button) m_Button->SetGrayout(value);
}

// --- the simpler boost dialog ----------------------------------------------------------------

void StaminaBoostDialog::Awake() {
  if (m_toggleRadio) m_toggleRadio->OnSelected = System::Action<int>([this](int index) { OnSelectedToggle(index); });
  if (m_CloseButton) m_CloseButton->SetOnClick(System::Action<>([this] { Close(); }));
}

// Gives null for an index out of range, and the slot itself may be unset, so callers test the
// result.
StaminaBoostItem* StaminaBoostDialog::Item(int index) const {
  return index >= 0 && index < static_cast<int>(m_itemList.size()) ? m_itemList[static_cast<std::size_t>(index)].Get() : nullptr;
}

Tarsk::ToggleButton* StaminaBoostDialog::Toggle(int index) const { return m_toggleRadio ? m_toggleRadio->GetToggle(index) : nullptr; }

// A toggle that names a ticket decides its own row. A plain toggle, a ticket of 0 or a ticket the
// table doesn't know falls back to the table position: toggle 2 then means the third row.
const Tarsk::LiveBoostMst* StaminaBoostDialog::RowOf(int index) const {
  const auto* ticket = dynamic_cast<const Tarsk::DeckConfirmUseTicketButtonButton*>(Toggle(index));
  if (ticket && ticket->UseTicket() > 0)
    if (const auto row = Tarsk::LiveBoostMstTable::Get(ticket->UseTicket())) return row.get();
  const auto rows = Tarsk::LiveBoostMstTable::Items();
  return index >= 0 && index < rows.Count() ? rows[index].get() : nullptr;
}

// 0 stands for "no row", which Close refuses to store.
std::int32_t StaminaBoostDialog::ValueOf(int index) const {
  const Tarsk::LiveBoostMst* row = RowOf(index);
  return row ? row->Value() : 0;
}

void StaminaBoostDialog::Open(bool isMultiPlay, bool isEventPVisible, Tarsk::LIVE_TYPE liveType, bool isAuto) {
  Setup(isMultiPlay, isEventPVisible, liveType, isAuto);
  sceneObject()->SetActive(true);
}

void StaminaBoostDialog::Setup(bool isMultiPlay, bool isEventPVisible, Tarsk::LIVE_TYPE /*liveType*/, bool isAuto) {
  // The item of the stored step; the first where no item stands for it.
  selectToggle = 0;
  for (int i = 0; i < static_cast<int>(m_itemList.size()); ++i)
    if (ValueOf(i) == Tarsk::StaminaUtils::Settings::SelectStaminaBoost) {
      selectToggle = i;
      break;
    }
  // Remembered so that Close can tell a changed choice from an untouched one.
  m_OpenedToggle = selectToggle;
  const bool canAuto = Tarsk::StaminaUtils::GetHasAutoTicket() > 0;
  for (int i = 0; i < static_cast<int>(m_itemList.size()); ++i)
    if (StaminaBoostItem* item = Item(i)) item->Setup(RowOf(i), false, isEventPVisible, isAuto, false, canAuto, 0, 0);
  // Comes after the items' own Setup, because ShowSelected passes over items that aren't active.
  ShowSelected();
  if (m_toggleRadio) m_toggleRadio->SelectToggle(selectToggle);
  Write(m_titleText, Tarsk::TextMstTable::GetText(isAuto ? "DeckConfirm_AutoBurstDialogTitle" : "DeckConfirm_LiveBurstDialogTitle"));
  for (const auto& o : m_MultiHideObjectList) Show(o, !isMultiPlay);
}

void StaminaBoostDialog::ShowSelected() {
  for (int i = 0; i < static_cast<int>(m_itemList.size()); ++i)
    if (StaminaBoostItem* item = Item(i); item && item->sceneObject()->activeSelf()) item->SetSelectedObjects(i == selectToggle);
}

// Changes the choice on screen only; the stored step stays as it was until Close.
void StaminaBoostDialog::OnSelectedToggle(int index) {
  // A greyed item takes no choice.
  if (StaminaBoostItem* item = Item(index); !item || item->IsCantSelect()) return;
  selectToggle = index;
  ShowSelected();
}

// Closing is what confirms the choice. If the dialog opened on the item worth 1 and the one worth
// 3 was picked, 3 is stored, saved and announced. With the same toggle, no row, or another item of
// the same value, the dialog just hides.
void StaminaBoostDialog::Close() {
  if (!IsOpen()) return;
  sceneObject()->SetActive(false);
  if (selectToggle == m_OpenedToggle) return;
  m_OpenedToggle = selectToggle;
  const std::int32_t value = ValueOf(selectToggle);
  if (value < 1 || value == Tarsk::StaminaUtils::Settings::SelectStaminaBoost) return;
  // Stored and saved before OnDecided, so a listener that reads the setting finds the new step.
  Tarsk::StaminaUtils::Settings::SelectStaminaBoost = value;
  Tarsk::MngSaveData::OptionSaveData().Save();
  OnDecided.Call();
}

bool StaminaBoostDialog::IsOpen() const { return sceneObject()->activeSelf(); }

LUMEVA_COMPONENT_DEFINE(DeckConfirmUseBoostButton, "Tarsk.Scenes.DeckConfirm.DeckConfirmUseBoostButton", m_Button, m_StaminaObj,
                        m_StaminaNumberObj, m_StaminaUseText, m_StaminaPossessionText, m_StaminaStatusText, m_StaminaGrayout,
                        m_AutoNumberObj, m_AutoUseText, m_AutoPossessionText, m_AutoStatusText, m_AutoGrayout, m_SpiritObj,
                        m_SpiritIconImage, m_SpiritUseText, m_SpiritPossessionText, m_SpiritGrayout);
LUMEVA_COMPONENT_DEFINE(DeckConfirmStaminaBoostButton, "Tarsk.Scenes.DeckConfirm.DeckConfirmStaminaBoostButton", m_Button,
                        m_SelectBoost2Obj, m_SelectBoost3Obj, m_StaminaText);
// selectToggle is listed among the fields, but Setup sets it anew at each opening, so a value from
// a template lasts only until then.
LUMEVA_COMPONENT_DEFINE(StaminaBoostDialog, "Tarsk.StaminaBoostDialog", m_itemList, m_toggleRadio, m_titleText,
                        m_MultiHideObjectList, m_CloseButton, selectToggle);

}  // namespace Lumeva::DeckConfirm

namespace Tarsk {
// Registered as derived from ToggleButton, the relation RowOf relies on when it casts a toggle to
// this type.
LUMEVA_DERIVED_COMPONENT_DEFINE(DeckConfirmUseTicketButtonButton, ToggleButton, "Tarsk.DeckConfirmUseTicketButtonButton",
                                m_UseTicket);
}  // namespace Tarsk
