/*
 * Fills and wires the pieces of a friend list: the rows, the search and count texts, the tab
 * labels and the id entry dialog. Button handlers are attached once and look up the public
 * callbacks when clicked, so the owner can set or clear those at any time. A row's Setup copies
 * the friend's data, chooses the button groups by status and writes the texts. Ids typed by the
 * user go through ParseUserId, both for the search field and for the dialog.
 */
#include "lumeva/friend/FriendListParts.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/text/Text.h"
#include "fenlow/time/GameTime.h"
#include "tarsk/data/managers/MngFriendData.h"
#include "tarsk/masterdata/TextMstTable.h"

namespace Tarsk::Scenes::FriendList {

// A login time ahead of the clock counts as zero seconds ago. Minutes and days round down but
// hours round up: 3599 s is 59 minutes, 3600 s is 1 hour and 3601 s is 2 hours. Despite its name,
// overMonthNum is a number of days: with 30, the over-a-month text begins at 2592000 s.
std::string LastLoginText(bool isOpen, std::int64_t elapsedSeconds, std::int32_t overHourNum, std::int32_t overMonthNum) {
  if (!isOpen) return TextMstTable::GetText("Friend_Secret");
  const std::int64_t elapsed = std::max<std::int64_t>(0, elapsedSeconds);
  std::string text;
  if (elapsed < 3600) {
    text = TextMstTable::GetText("Friend_LastLoginMinutes", static_cast<long long>(elapsed / 60));
  } else if (elapsed < static_cast<std::int64_t>(overHourNum) * 3600) {
    text = TextMstTable::GetText("Friend_LastLoginHour", static_cast<long long>((elapsed + 3599) / 3600));
  }
  // Empty when the hour limit has passed, or when the text table returned nothing; both go on to
  // the day texts.
  if (!text.empty()) return text;
  if (elapsed < static_cast<std::int64_t>(overMonthNum) * 86400)
    return TextMstTable::GetText("Friend_LastLoginDay", static_cast<long long>(elapsed / 86400));
  return TextMstTable::GetText("Friend_LastLoginOverMonth");
}

// Accepts the text only if the whole of it is a decimal number that fits 64 bits. from_chars skips
// no spaces and takes no sign here, so " 12", "+12" and "12a" all give nullopt, as do empty and
// overflowing input. "0" is a valid result, distinct from nullopt.
std::optional<std::uint64_t> ParseUserId(const std::string& text) {
  std::uint64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

void SetPlainText(TextMeshUI* label, const std::string& text) {
  if (label == nullptr) return;
  // Names and comments are written by users; with rich text off, any markup in them shows as plain
  // characters. It is switched off before the text is set.
  if (auto* t = label->GetComponent<Engine::Text>()) t->setRichText(false);
  label->SetText(text);
}

// ---- the row ----

void FriendListScrollItem::Start() {
  // Takes a pointer to the callback member, not its present value, so a callback assigned after
  // Start is the one that gets called.
  const auto wire = [this](ButtonEvent* button, Action FriendListScrollItem::*callback) {
    if (button == nullptr) return;
    Engine::Ref<FriendListScrollItem> self(this);
    button->SetOnClick(Action([self, callback] {
      if (self) ((*self).*callback).Call();
    }));
  };
  wire(m_deleteButton.Get(), &FriendListScrollItem::OnDeleteClick);
  wire(m_requestCancelButton.Get(), &FriendListScrollItem::OnRequestCancelClick);
  wire(m_pendingButton.Get(), &FriendListScrollItem::OnPendingClick);
  wire(m_rejectButton.Get(), &FriendListScrollItem::OnRejectClick);
  wire(m_requestButton.Get(), &FriendListScrollItem::OnRequestClick);
  wire(m_detailButton.Get(), &FriendListScrollItem::OnDetailClick);
  // This button exposes its handler as a field rather than through SetOnClick, so the helper above
  // can't wire it.
  if (m_favoriteFriendIconButton) {
    Engine::Ref<FriendListScrollItem> self(this);
    m_favoriteFriendIconButton->OnClick = Action([self] {
      if (self) self->OnFavoriteFriendClick.Call();
    });
  }
}

// Drops the owner's callbacks but leaves the button wiring from Start in place, so new ones can be
// assigned without wiring again.
void FriendListScrollItem::ClearCallbacks() {
  OnDeleteClick = OnRequestCancelClick = OnPendingClick = OnRejectClick = OnRequestClick = OnDetailClick = OnFavoriteFriendClick =
      nullptr;
}

// Missing data or a user id of 0 leaves the row exactly as it was.
void FriendListScrollItem::Setup(const FriendData* friendData, FRIEND_STATUS status, bool isGoodFriend) {
  if (friendData == nullptr || friendData->UserId() == 0) return;
  m_friendData = *friendData;
  // The status held by MngFriendData may differ from the one the list passes. Friend, request and
  // pending buttons show if either matches, search buttons only if both do: a known FRIEND listed
  // as FRIEND_SEARCH gets the friend buttons and no search buttons.
  const FRIEND_STATUS known = MngFriendData::GetFriendStatusFromUserId(friendData->UserId());
  const auto either = [&](FRIEND_STATUS s) { return known == s || status == s; };
  if (m_myFriendButtonsObj) m_myFriendButtonsObj->SetActive(either(FRIEND_STATUS::FRIEND));
  if (m_requestButtonsObj) m_requestButtonsObj->SetActive(either(FRIEND_STATUS::REQUEST));
  if (m_pendingButtonsObj) m_pendingButtonsObj->SetActive(either(FRIEND_STATUS::PENDING));
  if (m_friendSearchButtonsObj)
    m_friendSearchButtonsObj->SetActive(known == FRIEND_STATUS::FRIEND_SEARCH && status == FRIEND_STATUS::FRIEND_SEARCH);
  if (m_requestButton) {
    // Depends on the known status alone, so a request can't be sent from this row to someone
    // already known as a friend, requested or pending.
    const bool usable = known == FRIEND_STATUS::FRIEND_SEARCH;
    m_requestButton->SetGrayout(!usable);
    m_requestButton->SetEnable(usable);
  }
  if (m_cardIcon) {
    if (const auto card = friendData->GetFavoriteCard(CARD_TYPE::NONE); card && card->CardId() != 0) {
      m_cardIcon->SetVisibility(Lumeva::UI::CharaImageIcon::Visibility::All);
      m_cardIcon->Initialize(*card, nullptr);
    }
  }
  const UserData& user = friendData->UserData;
  SetPlainText(m_nameText.Get(), user.UserName());
  if (m_rankText) m_rankText->SetText(static_cast<long long>(user.Rank()));
  SetPlainText(m_commentText.Get(), user.Comment());
  if (m_titleText) {
    const auto& title = user.Titles()[0];
    const std::string name = title ? title->TitleName() : std::string();
    SetPlainText(m_titleText.Get(), name);
    // The title plate (the label's parent) shows only with a title.
    if (auto* plate = m_titleText->transform()->parent()) plate->sceneObject()->SetActive(!name.empty());
  }
  if (m_lastLoginText) {
    // In seconds, and negative if the login time is ahead of the game clock; LastLoginText treats
    // that as zero.
    const std::int64_t elapsed = Fenlow::GameTime::Now().UnixTime() - friendData->LatestLoginTime();
    m_lastLoginText->SetText(LastLoginText(user.IsOpenLastLoginDate(), elapsed, m_overHourNum, m_overMonthNum));
  }
  if (m_favoriteFriendIconButton) {
    m_favoriteFriendIconButton->SetSelect(isGoodFriend);
    m_favoriteFriendIconButton->SetEnable(true);
  }
}

// Changes just the icon, so a favourite toggle needs no full Setup of the row.
void FriendListScrollItem::ActiveFavoriteFriendIcon(bool isGoodFriend) {
  if (m_favoriteFriendIconButton) m_favoriteFriendIconButton->SetSelect(isGoodFriend);
}

// ---- text layout and tabs ----

void FriendListTextLayout::Setup() {
  if (m_searchTextInput) {
    m_searchTextInput->SetCharacterLimit(kIdCharacterLimit);
    m_searchTextInput->SetEmpty();
    // Only selects the on-screen keyboard; the typed text is still checked by ParseUserId when it
    // is read.
    m_searchTextInput->SetKeyboardType(Engine::InputField::KeyboardType::NumberPad);
  }
  if (m_friendNumText) m_friendNumText->SetEmptyText();
  if (m_emptyTextObj) m_emptyTextObj->SetActive(false);
}

// 0 means no usable id: no field, empty text, something other than a number, or a number too
// large. A typed 0 looks the same to the caller.
std::uint64_t FriendListTextLayout::InputFriendId() const {
  return m_searchTextInput ? ParseUserId(m_searchTextInput->Value()).value_or(0) : 0;
}

void FriendListTextLayout::SetFriendNumText(int itemNum, int friendMax) {
  if (m_friendNumText)
    m_friendNumText->SetText(TextMstTable::GetText("Common_OwnedAndCostAmount", static_cast<long long>(itemNum), static_cast<long long>(friendMax)));
}

// The text is looked up only when the list is empty; otherwise the label keeps its former text.
void FriendListTextLayout::SetEmptyText(const std::string& emptyTextId, bool isEmpty) {
  if (m_emptyTextObj) m_emptyTextObj->SetActive(isEmpty);
  if (isEmpty && m_emptyText) m_emptyText->SetText(TextMstTable::GetText(emptyTextId));
}

// An index outside the tab names gives an empty id instead of reading past the list.
std::string FriendListTextLayout::GetTabNameId(int index) const {
  return index >= 0 && index < TabNameIdListNum() ? m_tabNameIdList[static_cast<std::size_t>(index)] : std::string();
}

// A tab may carry several labels, and they all get the same text.
void FriendTabButton::SetText(const std::string& text) {
  for (auto& label : m_texts)
    if (label) label->SetText(text);
}

// ---- id entry dialog ----

void FriendSearchDialog::DoAwake() {
  Engine::Ref<FriendSearchDialog> self(this);
  if (m_okButton)
    m_okButton->SetOnClick(System::Action<>([self] {
      // OnOkClick is read in ClickOk at the time of the click, so it may be assigned after the
      // dialog awakes.
      if (self) self->ClickOk();
    }));
}

void FriendSearchDialog::Setup() {
  // Clears the entry left from an earlier use of the dialog.
  if (m_input) m_input->SetEmpty();
  const auto set = [](const Engine::Ref<TextMeshUI>& label, const char* id) {
    if (label) label->SetText(TextMstTable::GetText(id));
  };
  set(m_titleText, "Friend_DialogTitle");
  set(m_massageText, "Friend_DialogMessage");
  set(m_limitNumText, "Friend_DialogLimitNum");
  set(m_cancelButtonText, "Button_Cancel");
  set(m_okButtonText, "Button_Ok");
}

// Input that is not a valid id does nothing, and OnOkClick is not called. A typed 0 does parse and
// is passed on, unlike InputFriendId, where 0 means no id.
void FriendSearchDialog::ClickOk() {
  const auto id = ParseUserId(m_input ? m_input->Value() : std::string());
  if (id) OnOkClick.Call(*id);
}

// The two last-login limits are registered too, so a template can change when the texts switch
// from hours to days and from days to over a month.
LUMEVA_DERIVED_COMPONENT_DEFINE(FriendListScrollItem, ScrollItemBase, "Tarsk.Scenes.FriendList.FriendListScrollItem", m_cardIcon,
                                m_myFriendButtonsObj, m_requestButtonsObj, m_pendingButtonsObj, m_friendSearchButtonsObj,
                                m_favoriteFriendIconButton, m_deleteButton, m_requestCancelButton, m_pendingButton, m_rejectButton,
                                m_requestButton, m_detailButton, m_nameText, m_rankText, m_commentText, m_lastLoginText, m_titleText,
                                m_overMonthNum, m_overHourNum);
// The list and the tab bar add no fields of their own; they bind the shared scroll and tab bases
// to the row and button types here.
LUMEVA_DERIVED_COMPONENT_DEFINE(FriendListScroll, ScrollBase<FriendListScrollItem>, "Tarsk.Scenes.FriendList.FriendListScroll");
LUMEVA_COMPONENT_DEFINE(FriendListTextLayout, "Tarsk.Scenes.FriendList.FriendListTextLayout", m_friendNumText, m_searchTextInput,
                        m_emptyTextObj, m_emptyText, m_tabNameIdList);
LUMEVA_DERIVED_COMPONENT_DEFINE(FriendTabButton, TabButtonBase, "Tarsk.Scenes.FriendList.FriendTabButton", m_texts);
LUMEVA_DERIVED_COMPONENT_DEFINE(FriendTab, TabBase<FriendTabButton>, "Tarsk.Scenes.FriendList.FriendTab");
// OnOkClick is not a template field, so code must assign it.
LUMEVA_DERIVED_COMPONENT_DEFINE(FriendSearchDialog, DialogBase, "Tarsk.Scenes.FriendList.FriendSearchDialog", m_input, m_titleText,
                                m_massageText, m_limitNumText, m_cancelButtonText, m_okButtonText, m_okButton);

}  // namespace Tarsk::Scenes::FriendList
