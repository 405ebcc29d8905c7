/*
 * Turns song, deck and ticket data into texts, sprites and active flags on scene objects. Most
 * widgets keep no state and work out their look afresh on each call; the page markers keep a count
 * and two flags per item, and the auto-play button keeps its on state. Parts left unbound are
 * passed over, so a layout may omit them. Clicks on page markers and auto play go out through
 * actions the owner assigns. CreatePageMarker has to run before the other marker calls show
 * anything, because they walk only the count it sets.
 */
#include "lumeva/deckconfirm/widgets/DeckConfirmWidgets.h"

#include <cstdio>

#include "engine/SceneObject.h"
#include "system/EnumTraits.h"
#include "system/Int.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/data/model/DeckEventBonus.h"
#include "tarsk/data/model/DeckStatus.h"
#include "tarsk/data/model/EventData.h"
#include "tarsk/data/model/LiveData.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/cards/SkillCenterMstTable.h"
#include "tarsk/mst/music/LiveMstTable.h"
#include "tarsk/mst/music/MusicMstTable.h"

namespace Lumeva::DeckConfirm {

namespace {
// Ignores an unbound reference, which lets the loops below run over optional parts without a test
// of their own.
void Show(const Engine::Ref<Engine::SceneObject>& o, bool shown) {
  if (o) o->SetActive(shown);
}
}  // namespace

// --- song status -----------------------------------------------------------------------------

void DeckConfirmDiffcultyLevel::SetDiffcultyLevel(Tarsk::LIVE_LEVEL liveLevel) {
  // Every entry is switched on or off in the same pass, so the former level's object goes off
  // without being remembered. A level that has no entry leaves them all off.
  for (const auto& entry : m_DiffcultyLevelObjectList) Show(entry.m_Value, entry.m_Key == liveLevel);
  if (m_DummyText) m_DummyText->SetText(std::string(Fenlow::EnumTraits<Tarsk::LIVE_LEVEL>::Name(liveLevel)));
}

void DeckConfirmDiffcultyLevel::Hide() {
  for (const auto& entry : m_DiffcultyLevelObjectList) Show(entry.m_Value, false);
  if (m_DummyText) m_DummyText->SetText(std::string());
}

// The first entry with the level decides; if its object is unbound the result is null as well.
Engine::SceneObject* DeckConfirmDiffcultyLevel::LevelObject(Tarsk::LIVE_LEVEL level) const {
  for (const auto& entry : m_DiffcultyLevelObjectList)
    if (entry.m_Key == level) return entry.m_Value.Get();
  return nullptr;
}

LUMEVA_COMPONENT_DEFINE(DeckConfirmDiffcultyLevel, "Tarsk.Scenes.DeckConfirm.DeckConfirmDiffcultyLevel", m_DiffcultyLevelObjectList,
                        m_DummyText);

void DeckConfirmMusicStatus::Setup(std::shared_ptr<const Tarsk::MusicData> musicData, Tarsk::LIVE_LEVEL liveLevel, int) {
  // A null song is accepted: the node is handed the null and the texts further down are emptied.
  if (m_MusicDataNode) m_MusicDataNode->Broadcast(musicData, nullptr);
  for (const auto& entry : m_MusicLevelNumber) Show(entry.obj, entry.level == liveLevel);
  if (m_DiffcultyLevel) {
    // Undoes HideObjects, which switches the badge's whole object off; without this a reused panel
    // would set the level on a hidden badge.
    m_DiffcultyLevel->sceneObject()->SetActive(true);
    m_DiffcultyLevel->SetDiffcultyLevel(liveLevel);
  }
  if (!m_Icons.empty()) {
    // The type comes from the song's default live, whatever level is being shown.
    const auto& live = musicData ? musicData->DefaultLiveMst() : nullptr;
    const Tarsk::CARD_TYPE type = live ? live->Type() : Tarsk::CARD_TYPE::NONE;
    // Testing `live` as well keeps an entry keyed NONE hidden when there is no live, since the
    // fallback type would otherwise match it.
    for (const auto& entry : m_Icons) Show(entry.obj, live && entry.type == type);
  }
  if (m_ArtistName) m_ArtistName->SetText(musicData ? musicData->Artist() : std::string());
  if (m_MusicName) m_MusicName->SetText(musicData ? musicData->MusicName() : std::string());
  if (m_LevelText) m_LevelText->SetText(std::string(Fenlow::EnumTraits<Tarsk::LIVE_LEVEL>::Name(liveLevel)));
}

// The song's name, the level text and the data node keep what Setup gave them. A later Setup
// switches the hidden parts on again.
void DeckConfirmMusicStatus::HideObjects() {
  if (m_DiffcultyLevel) {
    m_DiffcultyLevel->Hide();
    m_DiffcultyLevel->sceneObject()->SetActive(false);
  }
  for (const auto& entry : m_MusicLevelNumber) Show(entry.obj, false);
  for (const auto& entry : m_Icons) Show(entry.obj, false);
  if (m_ArtistName) m_ArtistName->SetText(std::string());
}

Engine::SceneObject* DeckConfirmMusicStatus::LevelNumberObject(Tarsk::LIVE_LEVEL level) const {
  for (const auto& entry : m_MusicLevelNumber)
    if (entry.level == level) return entry.obj.Get();
  return nullptr;
}

LUMEVA_COMPONENT_DEFINE(DeckConfirmMusicStatus, "Tarsk.Scenes.DeckConfirm.DeckConfirmMusicStatus", m_DiffcultyLevel,
                        m_MusicLevelNumber, m_MusicDataNode, m_Icons, m_ArtistName, m_MusicName, m_LevelText);

// --- deck status -----------------------------------------------------------------------------

void DeckConfirmDeckStatus::Setup(const std::vector<const Tarsk::CardData*>& cards, std::uint32_t liveId,
                                  const Tarsk::CardData* guestCard, const Tarsk::EventData* eventData,
                                  Tarsk::EVENT_TYPE eventBonusType) {
  // Without a guest the colour loop leaves before it writes these texts, so the amounts of a
  // former guest are emptied here.
  for (const auto& text : m_AddValues)
    if (text) text->SetText(std::string());
  std::int32_t life = 0;
  for (const Tarsk::CardData* card : cards)
    if (card) life = System::WrapAdd(life, card->Hp());
  if (m_Life) m_Life->SetText(life);
  // Calculated twice: the totals shown come from the run without the guest, and the second run
  // supplies only the guest's share, which is shown beside them and not included in them.
  const Tarsk::DeckUtils::StatusParam plain = Tarsk::DeckUtils::CalcTotalDeckStatus(cards, nullptr, liveId, nullptr, {});
  const Tarsk::DeckUtils::StatusParam withGuest = Tarsk::DeckUtils::CalcTotalDeckStatus(cards, nullptr, liveId, guestCard, {});
  const std::int32_t values[3] = {Tarsk::DeckUtils::CalcSmileStatusParam(plain, true), Tarsk::DeckUtils::CalcPureStatusParam(plain, true),
                                  Tarsk::DeckUtils::CalcCoolStatusParam(plain, true)};
  const std::int32_t guestUp[3] = {withGuest.GuestSkillStatusUpParam.Smile, withGuest.GuestSkillStatusUpParam.Pure,
                                   withGuest.GuestSkillStatusUpParam.Cool};
  // A guest adding 120 to smile and 0 to pure gives "+120" in the pink text with the smile icon
  // on, and a plain "+0" with the pure icon off.
  for (int c = 0; c < 3; ++c) {
    if (Tarsk::TextMeshUI* value = Value(c)) value->SetText(values[c]);
    if (Engine::SceneObject* up = UpIcon(c)) up->SetActive(guestUp[c] > 0);
    Tarsk::TextMeshUI* add = AddValue(c);
    if (!add) continue;
    add->sceneObject()->SetActive(guestCard != nullptr);
    if (!guestCard) continue;
    // The longest positive text, "+2147483647", takes 12 characters with its terminator, so it is
    // not cut.
    char text[16];
    std::snprintf(text, sizeof text, "+%d", guestUp[c]);
    add->SetText(guestUp[c] > 0 ? Tarsk::TextMstTable::GetText("Common_PinkText", std::string(text)) : std::string(text));
  }
  // The leader is the fifth entry. Empty places must therefore stay in the list as null: dropping
  // them would shift another card to index 4, and a list of four or fewer has no leader and
  // empties both skill texts.
  const Tarsk::CardData* leader = cards.size() > 4 ? cards[4] : nullptr;
  const Tarsk::SkillCenterMst* center = leader && leader->CenterSkill() ? leader->CenterSkill().get() : nullptr;
  if (m_CenterSkillName) m_CenterSkillName->SetText(center ? center->Name() : std::string());
  if (m_CenterSkillText) m_CenterSkillText->SetText(center ? center->DetailText() : std::string());
  // Without an event, or with one of another type, the root is hidden and the rate is not
  // calculated. A rate of 1500 is shown as 15.
  const bool bonus = eventData && eventData->EventType() == eventBonusType;
  Show(m_EventBonusRoot, bonus);
  // The rate is a ratio over 10000, shown as a whole percentage.
  if (bonus && m_EventBonusText)
    m_EventBonusText->SetText(
        Tarsk::TextMstTable::GetText("EventBonus_Point_Value", Tarsk::DeckUtils::CalcEventPointBonusRate(eventData, cards) / 100));
}

// The index order 0 smile, 1 pure, 2 cool has to match the arrays in Setup and the order in which
// m_AddValues and m_UpIcons are bound.
Tarsk::TextMeshUI* DeckConfirmDeckStatus::Value(int colour) const {
  switch (colour) {
    case 0: return m_Smile.Get();
    case 1: return m_Pure.Get();
    case 2: return m_Cool.Get();
    default: return nullptr;
  }
}

Tarsk::TextMeshUI* DeckConfirmDeckStatus::AddValue(int colour) const {
  // The list may be bound with fewer than three texts, so the index is checked against its size;
  // the negative test comes before the cast, which would turn -1 into a huge index.
  return colour >= 0 && colour < static_cast<int>(m_AddValues.size()) ? m_AddValues[static_cast<std::size_t>(colour)].Get() : nullptr;
}

Engine::SceneObject* DeckConfirmDeckStatus::UpIcon(int colour) const {
  return colour >= 0 && colour < static_cast<int>(m_UpIcons.size()) ? m_UpIcons[static_cast<std::size_t>(colour)].Get() : nullptr;
}

LUMEVA_COMPONENT_DEFINE(DeckConfirmDeckStatus, "Tarsk.Scenes.DeckConfirm.DeckConfirmDeckStatus", m_Life, m_Smile, m_Pure, m_Cool,
                        m_CenterSkillName, m_AddValues, m_UpIcons, m_CenterSkillText, m_EventBonusRoot,
                        m_EventBonusText);

// --- page markers ----------------------------------------------------------------------------

void DeckConfirmPageMarkerItem::Setup(int index, Tarsk::CARD_TYPE type) {
  char text[16];
  // Index 3 becomes "03" and 10 stays "10"; the number is shown as given, so the caller passes it
  // counted from 1.
  std::snprintf(text, sizeof text, "%02d", index);
  if (m_Text) m_Text->SetText(std::string(text));
  if (!m_IconImage) return;
  int slot = -1;
  switch (type) {
    case Tarsk::CARD_TYPE::SMILE: slot = 0; break;
    case Tarsk::CARD_TYPE::PURE: slot = 1; break;
    case Tarsk::CARD_TYPE::COOL: slot = 2; break;
    default: break;
  }
  // Another card type (slot -1), a list that is too short and an unbound place all end as a null
  // sprite, which hides the image instead of leaving an empty one on screen.
  Engine::Sprite* sprite = slot >= 0 && slot < static_cast<int>(m_TypeIcon.size()) ? m_TypeIcon[static_cast<std::size_t>(slot)].Get() : nullptr;
  m_IconImage->setSprite(sprite);
  m_IconImage->sceneObject()->SetActive(sprite != nullptr);
}

void DeckConfirmPageMarkerItem::SetMainDeckImageActive(bool isActive) {
  m_IsMainDeck = isActive;
  Refresh();
}

void DeckConfirmPageMarkerItem::SetImageActive(bool isActive) {
  m_IsSelectDeck = isActive;
  Refresh();
}

// The two flags arrive through separate calls in either order, so the combined mark is worked out
// from both each time. It shows only on the page that is main deck and selected at once.
void DeckConfirmPageMarkerItem::Refresh() {
  Show(m_MainDeck, m_IsMainDeck);
  Show(m_Select, m_IsSelectDeck);
  Show(m_MainDeckOn, m_IsMainDeck && m_IsSelectDeck);
}

std::string DeckConfirmPageMarkerItem::Text() const { return m_Text ? m_Text->GetText() : std::string(); }
bool DeckConfirmPageMarkerItem::MainDeckOnShown() const { return m_MainDeckOn && m_MainDeckOn->activeSelf(); }

LUMEVA_COMPONENT_DEFINE(DeckConfirmPageMarkerItem, "Tarsk.Scenes.DeckConfirm.DeckConfirmPageMarkerItem", m_Button, m_MainDeck,
                        m_MainDeckOn, m_Select, m_Text, m_IconImage, m_TypeIcon);

void DeckConfirmPageMarker::CreatePageMarker(int index, int dataCount) {
  if (fitter) fitter->setEnabled(false);
  // With 3 pages and ten items the count is 3 and the other seven items are switched off; with 12
  // pages it stays at ten.
  m_Count = std::min<int>(dataCount, static_cast<int>(m_Items.size()));
  for (int i = 0; i < static_cast<int>(m_Items.size()); ++i) {
    DeckConfirmPageMarkerItem* item = m_Items[static_cast<std::size_t>(i)].Get();
    if (!item) continue;
    item->sceneObject()->SetActive(i < m_Count);
    if (i >= m_Count) continue;
    // NONE hides the type icon until SetMarker is called with the card types.
    item->Setup(i + 1, Tarsk::CARD_TYPE::NONE);
    // The click reports the index counted from 0, while the marker shows i + 1. The owner's action
    // is looked up at the click, so it may be assigned before or after this call.
    if (item->Button()) item->Button()->SetOnClick(System::Action<>([this, i] { OnClickPageMarkerItem.Call(i); }));
  }
  // Only the selection is set here; the main deck flags stay as they were until SetMainDeck is
  // called.
  SetMarker(index);
  ScrollToStart();
}

// With fewer types than markers the remaining markers keep their icon, and surplus types are
// ignored. Selection and main deck flags are not touched.
void DeckConfirmPageMarker::SetMarker(const std::vector<Tarsk::CARD_TYPE>& types) {
  for (int i = 0; i < m_Count && i < static_cast<int>(types.size()); ++i)
    if (auto* item = Item(i)) item->Setup(i + 1, types[static_cast<std::size_t>(i)]);
}

void DeckConfirmPageMarker::SetScrollSize() {
  if (fitter) fitter->setEnabled(true);
  ScrollToStart();
}

void DeckConfirmPageMarker::ScrollToStart() {
  if (scroll) scroll->setHorizontalNormalizedPosition(0.0f);
}

// Drops the owner's callback together with whatever it captured.
void DeckConfirmPageMarker::OnDestroy() {
  OnClickPageMarkerItem = nullptr;
}

// Visits every marker in use, so the previous highlight goes off by itself; an index outside the
// range, such as -1, leaves none highlighted.
void DeckConfirmPageMarker::SetMarker(int index) {
  for (int i = 0; i < m_Count; ++i)
    if (auto* item = Item(i)) item->SetImageActive(i == index);
}

// Works like the selection: one marker at most is the main deck, and an index outside the range
// clears the mark.
void DeckConfirmPageMarker::SetMainDeck(int index) {
  for (int i = 0; i < m_Count; ++i)
    if (auto* item = Item(i)) item->SetMainDeckImageActive(i == index);
}

DeckConfirmPageMarkerItem* DeckConfirmPageMarker::Item(int i) const {
  return i >= 0 && i < static_cast<int>(m_Items.size()) ? m_Items[static_cast<std::size_t>(i)].Get() : nullptr;
}

LUMEVA_COMPONENT_DEFINE(DeckConfirmPageMarker, "Tarsk.Scenes.DeckConfirm.DeckConfirmPageMarker", scroll, fitter, m_Items);

// --- boost button ----------------------------------------------------------------------------

void LpBoostButton::SetOnClick(System::Action<> a) {
  if (m_BoostButton) m_BoostButton->SetOnClick(std::move(a));
}

void LpBoostButton::SetBoostValue(int value) {
  if (m_BoostValue) m_BoostValue->SetText(value);
}

void LpBoostButton::SetTextObj(bool isEvent) {
  if (eventTextObj) eventTextObj->SetActive(isEvent);
  if (normalTextObj) normalTextObj->SetActive(!isEvent);
}

LUMEVA_COMPONENT_DEFINE(LpBoostButton, "LpBoostButton", m_BoostButton, m_BoostValue, normalTextObj, eventTextObj);

// --- skip button -----------------------------------------------------------------------------

void LiveSkipButton::SetOnClick(System::Action<> a) {
  if (m_SkipButton) m_SkipButton->SetOnClick(std::move(a));
}

void LiveSkipButton::Initialize(int skipTicketAmount, const Tarsk::LiveData* data, Tarsk::LIVE_LEVEL) {
  // Null data counts as not cleared. A cleared live with 0 tickets is grey but not locked; an
  // uncleared one with 5 tickets is both.
  const bool cleared = data && data->GetTotalClearCount() >= 1;
  if (m_SkipTicketValue) m_SkipTicketValue->SetText(skipTicketAmount);
  if (m_SkipButtonGrayOutObj) m_SkipButtonGrayOutObj->SetActive(!cleared || skipTicketAmount < 1);
  if (m_SkipLockObj) m_SkipLockObj->SetActive(!cleared);
}

// Acts on the button control alone. The grey-out object belongs to Initialize, so IsGrayedOut does
// not reflect a call made here.
void LiveSkipButton::SetEnable(bool isEnabled) {
  if (!m_SkipButton) return;
  m_SkipButton->SetEnable(isEnabled);
  m_SkipButton->SetGrayout(!isEnabled);
}

LUMEVA_COMPONENT_DEFINE(LiveSkipButton, "LiveSkipButton", m_SkipButton, m_SkipTicketValue, m_SkipButtonGrayOutObj, m_SkipLockObj);

// --- auto play -------------------------------------------------------------------------------

void DeckConfirmAutoPlayButton::Start() {
  // Overwrites a state set earlier, so turning auto play on has effect only after Start has run.
  ChangeValue(false);
  if (m_Button) m_Button->SetOnClick(System::Action<>([this] { OnClick.Call(); }));
  if (m_NavigationButton) m_NavigationButton->SetOnClick(System::Action<>([this] { OnClickNavigation.Call(); }));
}

void DeckConfirmAutoPlayButton::SetEnable(bool value) {
  if (m_Button) m_Button->SetEnable(value);
}

void DeckConfirmAutoPlayButton::SetGrayout(bool value) {
  if (m_Button) m_Button->SetGrayout(value);
}

// The one place that changes m_IsOn after construction, which keeps the selected look and the text
// in step with it. It checks neither the clear nor the tickets; that is left to the caller.
void DeckConfirmAutoPlayButton::ChangeValue(bool isOn) {
  m_IsOn = isOn;
  if (m_SelectObj) m_SelectObj->SetActive(isOn);
  if (m_AutoText) m_AutoText->SetText(Tarsk::TextMstTable::GetText(isOn ? "DeckConfirm_AutoOn" : "DeckConfirm_AutoOff"));
}

// Losing the clear turns auto play off, but gaining it only lifts the grey look and does not turn
// it on again. SetGrayout writes the same look, so the later of the two calls wins.
void DeckConfirmAutoPlayButton::SetIsClear(bool isClear) {
  m_IsClear = isClear;
  if (m_IsOn && !isClear) ChangeValue(false);
  if (m_Button) m_Button->SetGrayout(!isClear);
}

void DeckConfirmAutoPlayButton::SetTicketValue(int value) {
  m_Tickets = value;
  if (m_TicketValueText) m_TicketValueText->SetText(value);
  // Dropping to 0 tickets while on switches auto play off; a later rise does not bring it back.
  if (m_IsOn && value < 1) ChangeValue(false);
}

LUMEVA_COMPONENT_DEFINE(DeckConfirmAutoPlayButton, "Tarsk.Scenes.DeckConfirm.DeckConfirmAutoPlayButton", m_Button,
                        m_NavigationButton, m_SelectObj, m_AutoText,
                        m_TicketValueText);

}  // namespace Lumeva::DeckConfirm
