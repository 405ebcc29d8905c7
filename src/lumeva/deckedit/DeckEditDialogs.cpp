/*
 * Fills the deck screens' two dialogs from card and deck data. For the total detail, OpenDialog
 * writes the heading, colour totals and HP, lets SetupBonus choose the event rows, then turns deck
 * positions into display rows through RowCards and hands each card to a row component's Setup.
 * Those components are refilled at every opening, so whatever one opening switches on or off must
 * be set again by the next. The name dialog wires its callbacks in DoStart and puts a typed name
 * through TrimDeckName and the NG word check before it replaces m_currentName.
 */
#include "lumeva/deckedit/DeckEditDialogs.h"

#include <cstdio>

#include "engine/SceneObject.h"
#include "fenlow/layout/ColorUtils.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "lumeva/cards/memberlist/MemberListItem.h"
#include "tarsk/data/managers/MngCardData.h"
#include "tarsk/data/managers/MngDeckData.h"
#include "tarsk/data/model/DeckEventBonus.h"
#include "tarsk/data/model/DeckStatus.h"
#include "tarsk/data/model/EventData.h"
#include "tarsk/data/model/SkillUtils.h"
#include "tarsk/enums/EventTypeExtensions.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/platform/ngword/NgWord.h"
#include "tarsk/ui/dialog/SystemDialog.h"
#include "tarsk/ui/dialog/TextDialog.h"
#include "system/Int.h"

namespace Lumeva::Scenes::DeckEdit {

// Moves two byte offsets inward and copies what lies between them. Two spaces, "Band" and two
// spaces give begin 2 and end 6; "Live" between two ideographic spaces gives 3 and 7, as each of
// those takes three bytes. Text of white space alone lets begin reach end and returns an empty
// string, which Decide relies on to refuse it. Spaces inside the name stay.
std::string TrimDeckName(const std::string& text) {
  const auto isSpace = [&](std::size_t at, std::size_t& width) {
    const unsigned char c = static_cast<unsigned char>(text[at]);
    width = 1;
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f') return true;
    // U+3000, the ideographic space.
    if (text.compare(at, 3, "\xE3\x80\x80") == 0) {
      width = 3;
      return true;
    }
    return false;
  };
  std::size_t begin = 0, end = text.size(), w = 0;
  while (begin < end && isSpace(begin, w)) begin += w;
  while (end > begin) {
    // Going backward the three-byte space has to be tested as a whole: its last byte alone matches
    // none of the ASCII spaces. The bound on begin keeps the test inside the part that is left.
    if (end >= begin + 3 && text.compare(end - 3, 3, "\xE3\x80\x80") == 0) {
      end -= 3;
      continue;
    }
    if (!isSpace(end - 1, w) || w != 1) break;
    --end;
  }
  return text.substr(begin, end - begin);
}

// --- total parameter detail -------------------------------------------------------------------

Tarsk::CardIcon* DeckEditTotalParamDetailSkillInfo::CardIcon() {
  // Without m_CardRoot the row's own transform is passed instead. Callers test the result for
  // null.
  return Scenes::MemberList::EnsureCardIcon(m_Card, m_CardTemplate.Get(), m_CardRoot ? m_CardRoot.Get() : transform());
}

void DeckEditTotalParamDetailSkillInfo::Setup(const std::shared_ptr<Tarsk::CardData>& cardData, bool isCenter, int bonusValue,
                                              Tarsk::EVENT_TYPE eventType) {
  const auto set = [](const Engine::Ref<Tarsk::TextMeshUI>& text, const std::string& value) {
    if (text) text->SetText(value);
  };
  const std::string dash = Tarsk::TextMstTable::GetText("Common_Dash");
  // A record with card id 0 counts as an empty place, just like a null pointer; the null test must
  // come first because the second one dereferences.
  if (cardData == nullptr || cardData->CardId() == 0) {
    if (Tarsk::CardIcon* icon = CardIcon()) icon->SetDefault();
    set(m_SkillNameText, dash);
    set(m_SkillLevelText, dash);
    set(m_SkillInfoText, dash);
    if (m_CenterSkillRoot) m_CenterSkillRoot->SetActive(false);
    return;
  }
  if (Tarsk::CardIcon* icon = CardIcon()) {
    icon->Load(cardData, nullptr);
    icon->SetEventBonus(bonusValue, eventType, true);
  }
  set(m_HpParamValueText, std::to_string(cardData->Hp()));
  set(m_Param1ValueText, std::to_string(cardData->Smile()));
  set(m_Param2ValueText, std::to_string(cardData->Pure()));
  set(m_Param3ValueText, std::to_string(cardData->Cool()));
  set(m_SkillNameText, cardData->SkillName());
  set(m_SkillInfoText, Tarsk::SkillUtils::GetSkillDetailText(*cardData, cardData->SkillLevel(), 0));
  set(m_SkillLevelText, Tarsk::TextMstTable::GetText("DeckEdit_SkillLvValue", cardData->SkillLevel()));
  // Set in both directions, since the same row may have shown a leader at the last opening and
  // another member now.
  if (m_CenterSkillRoot) m_CenterSkillRoot->SetActive(isCenter);
  if (isCenter) {
    // Both tests are needed: the detail text below is read through the CenterSkill() pointer. A
    // leader without a centre skill shows dashes instead of the last leader's text.
    const bool has = cardData->HasCenterSkill() && cardData->CenterSkill();
    set(m_CenterSkillNameText, has ? cardData->CenterSkillName() : dash);
    set(m_CenterSkillInfoText, has ? cardData->CenterSkill()->DetailText() : dash);
  }
  if (m_CenterCardObj) m_CenterCardObj->SetActive(isCenter);
  if (m_NormalBg) m_NormalBg->SetActive(!isCenter);
  if (m_ParamNormalBg) m_ParamNormalBg->SetActive(!isCenter);
}

std::string TotalParamDetailDialog::DeckNumberText(std::uint32_t slot) {
  if (slot == Tarsk::MngDeckData::MultiEventDeckSlot) return "EVENT";
  char text[16];
  // At least two digits: 7 gives "07", 10 gives "10". The largest 32-bit slot has ten digits, so
  // the buffer holds any value.
  std::snprintf(text, sizeof text, "%02u", slot);
  return text;
}

std::vector<std::shared_ptr<Tarsk::CardData>> TotalParamDetailDialog::RowCards(const std::vector<std::shared_ptr<Tarsk::CardData>>& deck,
                                                                               int& centerRow) {
  // Works on nine fixed rows first and closes the gaps last. With cards at positions 0, 3, 5 and 8
  // they land in rows 7, 1, 2 and 8; closing the gaps gives the order 3, 5, 0, 8, and centerRow is
  // -1 because position 4, which maps to row 0, is empty. Entries past the ninth are ignored, and
  // a shorter deck leaves its missing positions empty.
  std::vector<std::shared_ptr<Tarsk::CardData>> rows(9);
  for (int p = 0; p < 9 && p < static_cast<int>(deck.size()); ++p)
    rows[static_cast<std::size_t>(kMainRegistIndex[p])] = deck[static_cast<std::size_t>(p)];
  // The leader's row is the first; without a leader no row is the centre.
  centerRow = rows[0] != nullptr ? 0 : -1;
  // Only after centerRow is decided: closing the gaps can move an ordinary member into row 0, who
  // would then pass for the leader.
  std::erase(rows, nullptr);
  return rows;
}

DeckEditTotalParamDetailSkillInfo* TotalParamDetailDialog::Row(int i) const {
  return i >= 0 && i < static_cast<int>(m_Rows.size()) ? m_Rows[static_cast<std::size_t>(i)].Get() : nullptr;
}

void TotalParamDetailDialog::SetParam(const ParamData& row, std::int32_t value, std::int32_t addValue) {
  if (row.value) row.value->SetText(std::to_string(value));
  if (row.addValue) {
    // A zero or negative added part hides its text object rather than showing an arrow with 0.
    // Switching it back on matters as well, because the previous deck may have hidden it.
    row.addValue->sceneObject()->SetActive(addValue > 0);
    if (addValue > 0) row.addValue->SetText(Tarsk::TextMstTable::GetText("DeckEdit_UpperArrowValue", addValue));
  }
}

void TotalParamDetailDialog::SetBonus(const BonusData& row, const std::string& text, bool isBonus) const {
  if (!row.value) return;
  // A plain value goes in uncoloured and without the arrow; this also replaces any colour tag left
  // by an earlier opening.
  if (!isBonus) return row.value->SetText(text);
  row.value->SetText(Fenlow::StringExtensions::AsFormat(Fenlow::ColorUtils::ColorToRGBTagFormat(m_BonusTextColor),
                                                        Tarsk::TextMstTable::GetText("DeckEdit_UpperArrowValue", text)));
}

// Visibility follows the event type alone: an icon collection shows the point and icon rows, a
// multi type shows the score row, and any other type or no event hides them all, title included.
void TotalParamDetailDialog::SetupBonus(const std::vector<std::shared_ptr<Tarsk::CardData>>& deck, const Tarsk::EventData* eventData) {
  const auto type = eventData ? eventData->EventType() : Tarsk::EVENT_TYPE::NONE;
  const bool multi = eventData && Tarsk::EventTypeExtensions::IsMulti(type);
  const bool apply = eventData && (type == Tarsk::EVENT_TYPE::ICON_COLLECTION || multi);
  const bool icon = apply && type == Tarsk::EVENT_TYPE::ICON_COLLECTION;
  if (m_EventBonusTitleObj) m_EventBonusTitleObj->SetActive(apply);
  if (m_EventPtBonusData.obj) m_EventPtBonusData.obj->SetActive(icon);
  if (m_IconBonusData.obj) m_IconBonusData.obj->SetActive(icon);
  if (m_ScoreBonusData.obj) m_ScoreBonusData.obj->SetActive(apply && multi);
  // Past this point eventData is known to be non-null, which the dereference in the icon sum
  // needs.
  if (!apply) return;
  std::vector<const Tarsk::CardData*> cards;
  for (const auto& card : deck) cards.push_back(card.get());
  // 64-bit sums: a long deck of large rates stays exact.
  std::int64_t rate = 0;
  for (const auto& bonus : Tarsk::DeckUtils::CreateAllEventBonusDataList(eventData, cards)) rate += bonus.GetTotalBonusPoint();
  // Whole percent by integer division: a rate of 150 shows 1 and 99 shows 0. The limit of 99 used
  // below therefore highlights the text exactly when at least 1 percent is shown.
  const std::string percent = Tarsk::TextMstTable::GetText("Common_Percent", rate / 100);
  SetBonus(m_EventPtBonusData, percent, rate > 99);
  SetBonus(m_ScoreBonusData, percent, rate > 99);
  std::int64_t icons = 0;
  // This sum runs over MngCardData's whole card list, not over the deck, so changing the deck's
  // members leaves the icon bonus as it is.
  for (const auto& card : Tarsk::MngCardData::CardDataList())
    if (card) icons += card->GetEventCardTicketBonusAmountValue(*eventData);
  SetBonus(m_IconBonusData, std::to_string(icons), icons > 0);
}

void TotalParamDetailDialog::OpenDialog(const std::vector<std::shared_ptr<Tarsk::CardData>>& deckCardDataList,
                                        const Tarsk::EventData* eventData, std::uint32_t eventLiveId, std::uint32_t slot,
                                        const Tarsk::CardData* guestCard) {
  if (m_DeckNumber) m_DeckNumber->SetText(DeckNumberText(slot));
  if (m_DeckName) {
    const bool eventDeck = slot == Tarsk::MngDeckData::MultiEventDeckSlot;
    // An ordinary slot takes whatever FindDeckName gives. The event deck does so only when a name
    // is stored for it, and otherwise gets the default event deck name.
    m_DeckName->SetText(!eventDeck || Tarsk::MngDeckData::FindDeckNameIndex(slot) >= 0 ? Tarsk::MngDeckData::FindDeckName(slot)
                                                                                    : Tarsk::TextMstTable::GetText("MultiDeck_DefaultDeckName"));
  }
  std::vector<const Tarsk::CardData*> cards;
  // Null entries are kept so that an index in this list still equals the deck position. The raw
  // pointers are borrowed from deckCardDataList and are used only during this call.
  for (const auto& card : deckCardDataList) cards.push_back(card.get());
  // The deck's summary: each colour's total with its bonuses (and a guest's centre skill when
  // one is given), the leader's centre skill as the added part.
  const Tarsk::DeckUtils::TotalParam total(cards, eventData, eventLiveId, guestCard);
  const auto guest = total.MainStatusParam.GuestSkillStatusUpParam + total.SupportStatusParam.GuestSkillStatusUpParam;
  const auto centre = total.MainStatusParam.SkillStatusUpParam + total.SupportStatusParam.SkillStatusUpParam;
  // The float total loses its fraction before the guest's part is added: 1234.9 with a guest part
  // of 50 shows 1284. WrapAdd stands in for a plain signed addition, whose overflow would be
  // undefined.
  const auto shown = [](float value, std::int32_t guestPart) { return System::WrapAdd(static_cast<std::int32_t>(value), guestPart); };
  SetParam(m_SmileParamData, shown(total.TotalSmile, guest.Smile), centre.Smile);
  SetParam(m_PureParamData, shown(total.TotalPure, guest.Pure), centre.Pure);
  SetParam(m_CoolParamData, shown(total.TotalCool, guest.Cool), centre.Cool);
  // HP has no added part; the 0 keeps its arrow hidden.
  SetParam(m_HpParamData, Tarsk::DeckUtils::CalcSkillLifeUp(cards), 0);
  SetupBonus(deckCardDataList, eventData);
  int center = -1;
  const auto rows = RowCards(deckCardDataList, center);
  m_ShownRows = static_cast<int>(rows.size());
  const auto type = eventData ? eventData->EventType() : Tarsk::EVENT_TYPE::NONE;
  // Runs over the row components, not the cards, so that components left over from a fuller deck
  // are switched off: with seven members, indices 7 and 8 go dark. RowCards has removed the null
  // cards, so rows[r] can be dereferenced.
  for (std::size_t r = 0; r < m_Rows.size(); ++r) {
    DeckEditTotalParamDetailSkillInfo* row = m_Rows[r].Get();
    if (!row) continue;
    row->sceneObject()->SetActive(r < rows.size());
    if (r < rows.size())
      row->Setup(rows[r], static_cast<int>(r) == center, eventData ? rows[r]->GetEventBonusValue(eventData) : 0, type);
  }
  // The list at its top, once the rows have been laid out.
  if (m_scrollRect) {
    // The callback runs a frame later, when the dialog may be gone; it holds a reference it can
    // test instead of using the member through this.
    Engine::Ref<Tarsk::ScrollRectUI> list(m_scrollRect.Get());
    Fenlow::CoroutineManager::CallWaitForOneFrame(System::Action<>([list] {
      if (list) list->setVerticalNormalizedPosition(1.0f);
    }));
  }
  Open();
}

// --- deck name dialog -------------------------------------------------------------------------

void UnitNameDialog::DoStart() {
  Engine::Ref<UnitNameDialog> self(this);
  // Submitting only tidies the text in the field. The name is judged and accepted in Decide, which
  // runs from the first appended button.
  if (m_inputUI)
    m_inputUI->m_onSubmitted = [self] {
      if (self && self->m_inputUI) self->m_inputUI->SetValue(TrimDeckName(self->m_inputUI->Value()));
    };
  SetAppendButtonAction(0, [self] {
    if (self) self->Decide();
  });
}

void UnitNameDialog::DoOnDestroy() {
  if (m_inputUI) m_inputUI->m_onSubmitted = nullptr;
}

void UnitNameDialog::OpenDialog(const std::string& bandName) {
  // Kept as the name to fall back on when the player confirms an empty field.
  m_currentName = bandName;
  if (m_inputUI) {
    // With rich text off, a name that contains tag-like text appears as it was typed.
    m_inputUI->SetRichText(false);
    m_inputUI->SetValue(bandName);
    m_inputUI->SetStartingValue(std::string());
    m_inputUI->SetCharacterLimit(m_CharacterLimit);
  }
  const auto set = [](const Engine::Ref<Tarsk::TextMeshUI>& text, const char* id) {
    if (text) text->SetText(Tarsk::TextMstTable::GetText(id));
  };
  set(m_titleText, "DeckEdit_UnitNameDialogTitle");
  set(m_messageText, "DeckEdit_UnitNameDialogMessage");
  set(m_limitNumText, "DeckEdit_UnitNameDialogLimitNum");
  set(m_cancelButtonText, "Button_Cancel");
  set(m_okButtonText, "Button_Ok");
  Open();
}

void UnitNameDialog::Decide() {
  // Trimmed here again, so the result does not depend on the field's submit callback having run.
  // Without a field the text is empty and is refused like a blank name.
  const std::string text = m_inputUI ? TrimDeckName(m_inputUI->Value()) : std::string();
  if (text.empty()) {
    // The dialog stays open with the earlier name back in the field.
    if (m_inputUI) m_inputUI->SetValue(m_currentName);
    Tarsk::TextDialog::Open(this, "DeckNameChangeEmpty", {[] { Tarsk::TextDialog::Close(); }});
    Tarsk::TextDialog::SetButtonAreaActive(false);
    return;
  }
  Engine::Ref<UnitNameDialog> self(this);
  // The callbacks own what they need: the text by value and the dialog through a reference tested
  // before use, so an answer may come after Decide has returned or the dialog has been destroyed.
  // Only the first callback changes m_currentName and closes the dialog; the other two leave it
  // open with the typed text.
  Tarsk::NgWord::NgWordCheck(
      text,
      [self, text] {
        if (!self) return;
        self->m_currentName = text;
        self->Close();
        Tarsk::TextDialog::Open(self.Get(), "DeckNameChangeSuccess", {[] { Tarsk::TextDialog::Close(); }});
      },
      [] { Tarsk::SystemDialog::Open("DeckNameChangeNg", {[] { Tarsk::SystemDialog::Close(); }}); },
      // The filter could not be asked: the name stays as it was.
      [] { Tarsk::SystemDialog::Open("DeckNameChangeNg", {[] { Tarsk::SystemDialog::Close(); }}); });
}

// Scene templates name a component by its type string and its references by these member names, so
// renaming either means changing the templates too. State built up at run time, such as
// m_ShownRows and m_currentName, is not listed.
LUMEVA_COMPONENT_DEFINE(DeckEditTotalParamDetailSkillInfo, "Lumeva.Scenes.DeckEdit.DeckEditTotalParamDetailSkillInfo", m_Card,
                        m_CardTemplate, m_CardRoot, m_CenterCardObj, m_HpParamValueText, m_Param1ValueText, m_Param2ValueText,
                        m_Param3ValueText, m_SkillLevelText, m_SkillNameText, m_SkillInfoText, m_CenterSkillNameText, m_CenterSkillInfoText,
                        m_CenterSkillRoot, m_NormalBg, m_ParamNormalBg);
LUMEVA_DERIVED_COMPONENT_DEFINE(TotalParamDetailDialog, Tarsk::DialogBase, "Lumeva.Scenes.DeckEdit.TotalParamDetailDialog",
                                m_DeckNumber, m_DeckName, m_SmileParamData, m_PureParamData, m_CoolParamData, m_HpParamData,
                                m_EventBonusTitleObj, m_EventPtBonusData, m_IconBonusData, m_ScoreBonusData, m_BonusTextColor,
                                m_Rows, m_scrollRect);
LUMEVA_DERIVED_COMPONENT_DEFINE(UnitNameDialog, Tarsk::DialogBase, "Lumeva.Scenes.DeckEdit.UnitNameDialog", m_inputUI, m_titleText,
                                m_messageText, m_limitNumText, m_cancelButtonText, m_okButtonText, m_CharacterLimit);

}  // namespace Lumeva::Scenes::DeckEdit
