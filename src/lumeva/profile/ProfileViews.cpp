/*
 * Fills and drives the player profile screen, for the player's own profile or a friend's, and the
 * list from which a main title is chosen. The profile controller's Init picks the mode: own data
 * is read from the user, card and live managers, while a friend's data arrives as arguments, and
 * both are handed to panels for user information, scores, guest cards and pages. Panels report
 * taps through callbacks that their owner sets, and End clears callbacks when the screen closes.
 * In the title list the controller filters and sorts, the scroll binds rows, and a choice travels
 * from row to scroll to controller, then through a dialog to SendMainTitle. Replies that arrive
 * later hold an Engine::Ref and test it before touching the object.
 */
#include "lumeva/profile/ProfileViews.h"

#include <algorithm>

#include "engine/Object.h"
#include "engine/Screen.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/scene/ComponentExtensions.h"
#include "engine/ui/Camera.h"
#include "fenlow/text/Format.h"
#include "fenlow/time/GameTime.h"
#include "lumeva/profile/NameInput.h"
#include "lumeva/profile/ProfileRules.h"
#include "tarsk/data/managers/MngCardData.h"
#include "tarsk/data/managers/MngLiveData.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/home/TitleMstTable.h"
#include "tarsk/platform/orrin/OrrinLib.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/icons/CardIcon.h"
#include "tarsk/ui/shell/MainHeader.h"
#include "tarsk/ui/shell/ShellPorts.h"
#include "tarsk/ui/shell/SubMenuDialog.h"  // MainHeader.h needs it complete

namespace Lumeva::Scenes::PlayerProfile {

using Tarsk::MngUserData;

namespace {

// An unset reference is skipped, so callers can switch optional objects without testing each one
// first.
void ProfileSetActive(const Engine::Ref<Engine::SceneObject>& o, bool active) {
  if (o) o->SetActive(active);
}
// Texts of players: shown as they are, tags and all.
void ProfilePlainText(const Engine::Ref<Tarsk::TextMeshUI>& label, const std::string& text) {
  if (!label) return;
  // Rich text goes off before the text is set, so the new text is not first read as markup. The
  // setting belongs to the label and nothing here turns it on again.
  if (auto* mesh = label->TextMesh()) mesh->setRichText(false);
  label->SetText(text);
}

}  // namespace

// ---- user information ----

void PlayerProfileUserInfoLayout::ShowComment(const std::string& text) {
  if (m_commentTextInput) m_commentTextInput->SetValue(text);
}

// Walks from the input to its field, to the field's text component, and looks up the TextMeshUI on
// that component's scene object. The result is null when a step on the way is missing, so callers
// must test it.
Tarsk::TextMeshUI* PlayerProfileUserInfoLayout::CommentText() const {
  auto* field = m_commentTextInput ? m_commentTextInput->Field() : nullptr;
  auto* label = field ? field->textComponent() : nullptr;
  return label ? label->sceneObject()->GetComponent<Tarsk::TextMeshUI>() : nullptr;
}

// The comment in its field, which takes no typing until the comment button; what a player
// typed is shown as it is, tags and all.
void PlayerProfileUserInfoLayout::SetupCommentInput(const std::string& comment) {
  // The comment in force, which UpdateComment puts back after a refusal or a failed request. For a
  // player without a comment this is the default text, since both Init methods pass that in.
  m_CurrentComment = comment;
  m_CommentEditing = false;
  auto* input = m_commentTextInput.Get();
  if (!input) return;
  input->SetRichText(false);
  input->SetCharacterLimit(m_CharacterLimit);
  ShowComment(comment);
  input->SetEnable(false);
  Engine::Ref<PlayerProfileUserInfoLayout> self(this);
  input->m_onSubmitted = System::Action<>([self] {
    // BeginCommentEdit sets the flag and UpdateComment clears it, so a submission that comes
    // outside an edit saves nothing.
    if (self && self->m_CommentEditing) self->UpdateComment(nullptr);
  });
}

void PlayerProfileUserInfoLayout::SetRecommenderCardIcon(const ProfileCardPtr& card) {
  // A null card leaves the icon as it was; it does not clear it.
  if (card && m_recommenderCardIcon) m_recommenderCardIcon->Setup(card);
}

void PlayerProfileUserInfoLayout::SetMemoriaLoaded(bool flag) {
  if (m_recommenderCardIcon) m_recommenderCardIcon->SetMemoriaObject(flag);
}

// The handlers capture this card but read the callbacks at the moment of the press. The owner may
// therefore set the callbacks after this call, while showing another card needs a new call. A null
// card disables the button whatever the flag says.
void PlayerProfileUserInfoLayout::BindCardIcon(const ProfileCardPtr& card, bool enabled) {
  auto* button = m_recommenderCardIconButton.Get();
  if (!button) return;
  button->SetEnable(enabled && card != nullptr);
  button->SetOnClick(Tarsk::ButtonEvent::Action([this, card] {
    if (card && OnCardIconClick) OnCardIconClick(card);
  }));
  button->SetOnLongPress(Tarsk::ButtonEvent::Action([this, card] {
    if (card && OnCardIconLongPress) OnCardIconLongPress(card);
  }));
}

// The name and the rank: through the user nodes where the panel has its user node, the name
// with rich text off either way.
void PlayerProfileUserInfoLayout::ShowUser(const Tarsk::UserData& user) {
  if (!m_userDataNode) {
    ProfilePlainText(m_userNameText, user.UserName());
    if (m_rankNumText) m_rankNumText->SetText(user.Rank());
    return;
  }
  // The broadcast below writes the name on this path, so the label is prepared before it goes out.
  if (auto* mesh = m_userNameText ? m_userNameText->TextMesh() : nullptr) mesh->setRichText(false);
  // The nodes get their own shared copy, which does not depend on how long the caller's reference
  // lives.
  m_userDataNode->Broadcast(std::make_shared<const Tarsk::UserData>(user), nullptr);
}

// Sets the panel up for the own player from MngUserData. It turns back on what InitFriend turns
// off, so the same panel can go from one mode to the other. The card may be null.
void PlayerProfileUserInfoLayout::InitMine(const ProfileCardPtr& card) {
  m_isFriend = false;
  ShowUser(MngUserData::UserData());
  if (m_userIdText) m_userIdText->SetText(FormatUserId(MngUserData::UserId()));
  SetRankGauge(MngUserData::Rank(), MngUserData::MaxRank());
  // The default text stands in for an empty comment, both in the field and as the comment to
  // restore.
  SetupCommentInput(MngUserData::Comment().empty() ? Tarsk::TextMstTable::GetText("Profile_DefaultComment") : MngUserData::Comment());
  ProfileSetActive(m_expRoot, true);
  // Just the experience reached goes through the Common_PinkText format; the slash and the maximum
  // are appended plain. With 120 of 300, the formatted 120 is followed by "/300".
  if (m_nextExpNum)
    m_nextExpNum->SetText(Fenlow::StringExtensions::AsFormat(Tarsk::TextMstTable::GetText("Common_PinkText"), MngUserData::LocalExp()) + "/" +
                          std::to_string(MngUserData::MaxLocalExp()));
  SetRecommenderCardIcon(card);
  // The card shown can be a sample made by ShownFavoriteCard, so the buttons are bound to the
  // owned card with the same id instead. The first match wins. Without a match the pointer stays
  // null and BindCardIcon disables the button.
  ProfileCardPtr owned;
  if (card)
    for (const auto& c : Tarsk::MngCardData::CardDataList())
      if (c && c->CardId() == card->CardId()) {
        owned = c;
        break;
      }
  BindCardIcon(owned, true);
  for (auto* b : {m_userNameButton.Get(), m_userIdButton.Get(), m_commentButton.Get(), m_recommenderSelectButton.Get()})
    if (b) b->sceneObject()->SetActive(true);
  if (m_userIdButton)
    m_userIdButton->SetOnClick(Tarsk::ButtonEvent::Action([this] {
      // The clipboard gets the bare number, not the text FormatUserId made for the label.
      OrrinLib::Clipboard::SetText(std::to_string(MngUserData::UserId()));
      if (OnIdCopy) OnIdCopy();
    }));
  if (m_commentButton) m_commentButton->SetOnClick(Tarsk::ButtonEvent::Action([this] { BeginCommentEdit(); }));
  if (m_userNameButton)
    m_userNameButton->SetOnClick(Tarsk::ButtonEvent::Action([this] {
      if (OnNameChange) OnNameChange();
    }));
  if (m_birthdayEditButton)
    m_birthdayEditButton->SetOnClick(Tarsk::ButtonEvent::Action([this] {
      if (OnBirthday) OnBirthday();
    }));
  if (m_recommenderSelectButton)
    m_recommenderSelectButton->SetOnClick(Tarsk::ButtonEvent::Action([this] {
      if (OnRecommenderSelect) OnRecommenderSelect();
    }));
  if (m_titleEditButton) {
    // InitFriend disables this button, so it has to be enabled again here.
    m_titleEditButton->SetEnable(true);
    m_titleEditButton->SetOnClick(Tarsk::ButtonEvent::Action([this] {
      if (OnTitleSelect) OnTitleSelect();
    }));
  }
  ProfileSetActive(m_titleEditButtonObject, true);
  UpdateTitle();
  // An empty birthday is passed on as an empty string, without going through BirthdayDisplay,
  // because ShowBirthday takes the empty string to mean that none is set.
  ShowBirthday(MngUserData::Birthday().empty() ? std::string() : BirthdayDisplay(MngUserData::Birthday()));
  if (m_friendRecommendButton) m_friendRecommendButton->sceneObject()->SetActive(false);
}

// Sets the panel up for another player, from the given data and not from MngUserData. The friend
// flag also keeps BeginCommentEdit from opening the field and UpdateComment from sending a save.
void PlayerProfileUserInfoLayout::InitFriend(const Tarsk::UserData& user, const ProfileCardPtr& card, Tarsk::FRIEND_STATUS status) {
  m_isFriend = true;
  // The key under which ChangeGoodFriendButton looks this player up in the saved list.
  m_friendUserId = user.UserId();
  ShowUser(user);
  // The id is readable only if the friend has opened it; otherwise the label shows the secret
  // text.
  if (m_userIdText) m_userIdText->SetText(user.IsOpenUserId() ? FormatUserId(user.UserId()) : Tarsk::TextMstTable::GetText("Profile_Secret"));
  SetRankGauge(user.Rank(), user.MaxRank());
  SetupCommentInput(user.Comment().empty() ? Tarsk::TextMstTable::GetText("Profile_DefaultComment") : user.Comment());
  SetRecommenderCardIcon(card);
  // The handlers are bound here too, but the button itself is disabled for a friend's card.
  BindCardIcon(card, false);
  ProfileSetActive(m_expRoot, false);
  for (auto* b : {m_userNameButton.Get(), m_userIdButton.Get(), m_commentButton.Get(), m_recommenderSelectButton.Get()})
    if (b) b->sceneObject()->SetActive(false);
  if (m_titleEditButton) m_titleEditButton->SetEnable(false);
  ProfileSetActive(m_titleEditButtonObject, false);
  // The marker is hidden even for a friend without a title; the title text is simply empty then.
  ProfileSetActive(m_noTitleMarker, false);
  ProfilePlainText(m_titleText, user.Titles()[0] ? user.Titles()[0]->TitleName() : std::string());
  // With no first title the id becomes 0, which OnClickTitle takes as nothing to open.
  m_ShownTitleId = user.Titles()[0] ? user.Titles()[0]->TitleId() : 0;
  BindTitleButton();
  ProfileSetActive(m_birthdayRoot, false);
  if (m_birthdayEditButton) m_birthdayEditButton->sceneObject()->SetActive(false);
  const bool isFriend = status == Tarsk::FRIEND_STATUS::FRIEND;
  if (m_friendRecommendButton) {
    // Marking somebody as a good friend is offered just for the status FRIEND; for other statuses
    // the button is hidden, though still bound.
    m_friendRecommendButton->sceneObject()->SetActive(isFriend);
    m_friendRecommendButton->SetOnClick(Tarsk::ButtonEvent::Action([this] { ChangeGoodFriendButton(); }));
  }
  // The mark comes from the save data, so a choice made on an earlier visit shows again.
  auto& list = Tarsk::MngSaveData::FriendSaveData().GoodFriendIdList();
  m_GoodFriendOn = std::find(list.begin(), list.end(), m_friendUserId) != list.end();
  ProfileSetActive(m_friendMarkOn, m_GoodFriendOn);
  ProfileSetActive(m_friendMarkOff, !m_GoodFriendOn);
}

// The buttons stay bound, but their handlers test the callback first, so a tap after this does
// nothing for those cleared here. The screen's End calls this and OnDestroy calls it again; the
// second call changes nothing.
void PlayerProfileUserInfoLayout::End() {
  OnRecommenderSelect = nullptr;
  OnTitleSelect = nullptr;
  OnTitleDetail = nullptr;
  OnCardIconClick = nullptr;
  OnCardIconLongPress = nullptr;
  OnNameChange = nullptr;
  OnBirthday = nullptr;
}

void PlayerProfileUserInfoLayout::OnDestroy() {
  End();
  Fenlow::FenlowBehaviour::OnDestroy();
}

// Changes the label alone and saves nothing; rich text is off here as in ShowUser.
void PlayerProfileUserInfoLayout::ShowName(const std::string& name) { ProfilePlainText(m_userNameText, name); }

// Flips the friend's entry in the saved list and writes the save data at once. The list decides
// the direction, not the flag: with {5, 9} and friend 9 the entry is found and erased, leaving {5}
// and the mark off; the next tap appends 9 and turns the mark on.
void PlayerProfileUserInfoLayout::ChangeGoodFriendButton() {
  // Taken by reference, so the change below reaches the save data before Save runs.
  auto& list = Tarsk::MngSaveData::FriendSaveData().GoodFriendIdList();
  const auto it = std::find(list.begin(), list.end(), m_friendUserId);
  m_GoodFriendOn = it == list.end();
  if (m_GoodFriendOn) list.push_back(m_friendUserId);
  else list.erase(it);
  Tarsk::MngSaveData::FriendSaveData().Save();
  ProfileSetActive(m_friendMarkOn, m_GoodFriendOn);
  ProfileSetActive(m_friendMarkOff, !m_GoodFriendOn);
}

void PlayerProfileUserInfoLayout::SetRankGauge(std::int32_t rank, std::int32_t maxRank) {
  if (m_rankGauge) m_rankGauge->setFillAmount(RankGaugeFill(rank, maxRank));
}

// An empty string means that no birthday is set: a placeholder text appears together with the edit
// button. Any other text hides the button, so a birthday once shown cannot be edited from this
// panel.
void PlayerProfileUserInfoLayout::ShowBirthday(const std::string& birthday) {
  ProfileSetActive(m_birthdayRoot, true);
  if (m_birthdayText) m_birthdayText->SetText(birthday.empty() ? Tarsk::TextMstTable::GetText("Profile_NoBirthday") : birthday);
  if (m_birthdayEditButton) m_birthdayEditButton->sceneObject()->SetActive(birthday.empty());
}

// Reads the button's own active flag, so it can be true while a parent object is hidden.
bool PlayerProfileUserInfoLayout::BirthdayButtonShown() const {
  return m_birthdayEditButton && m_birthdayEditButton->sceneObject()->activeSelf();
}

void PlayerProfileUserInfoLayout::BindTitleButton() {
  if (m_titleButton) m_titleButton->SetOnClick(Tarsk::ButtonEvent::Action([this] { OnClickTitle(); }));
}

// Runs at the tap and reads the id shown at that moment, so a changed title needs no new binding.
// Id 0 stands for no title and opens nothing.
void PlayerProfileUserInfoLayout::OnClickTitle() {
  if (m_ShownTitleId != 0 && OnTitleDetail) OnTitleDetail(m_ShownTitleId);
}

// Reads the title again from MngUserData, so call it after the user data has taken the new title.
// With id 0 the marker is shown and the name left empty.
void PlayerProfileUserInfoLayout::UpdateTitle() {
  m_ShownTitleId = MngUserData::TitleId();
  BindTitleButton();
  ProfileSetActive(m_noTitleMarker, MngUserData::TitleId() == 0);
  if (m_titleText) m_titleText->SetText(MngUserData::TitleId() == 0 ? std::string() : MngUserData::TitleName());
}

void PlayerProfileUserInfoLayout::BeginCommentEdit() {
  if (m_isFriend || !m_commentTextInput) return;
  // Set before the field is activated, so that a submission from it counts as an edit.
  m_CommentEditing = true;
  // SetupCommentInput left the field disabled, so it has to be enabled before it is activated.
  m_commentTextInput->SetEnable(true);
  m_commentTextInput->Activate();
}

// Ends the edit and sends the comment, unless the panel shows a friend. onComplete may be empty;
// otherwise it runs on every path, even if the panel is gone when the reply arrives, so a caller
// waiting on it is not left hanging.
void PlayerProfileUserInfoLayout::UpdateComment(std::function<void()> onComplete) {
  // Off before the field is disabled: its end of editing must not save a second time.
  m_CommentEditing = false;
  // Read before the field is disabled and captured by value, so the reply works with exactly the
  // text that was sent.
  const std::string text = CommentInput();
  if (m_commentTextInput) m_commentTextInput->SetEnable(false);
  if (m_isFriend) {
    if (onComplete) onComplete();
    return;
  }
  Engine::Ref<PlayerProfileUserInfoLayout> self(this);
  ProfileEdits::SaveComment(text, [self, text, onComplete](ProfileEdits::CommentResult result) {
    // An NG word: the save ends only when the player has pressed the refusal's button, which
    // puts the comment in force back.
    if (result == ProfileEdits::CommentResult::Refused) {
      NameInputRules::ShowRefusal("DeckNameChangeNg", [self, onComplete] {
        if (self) self->ShowComment(self->m_CurrentComment);
        if (onComplete) onComplete();
      });
      // Leaving here keeps onComplete from running now as well as at the button press.
      return;
    }
    if (self) {
      // The sent text becomes the one that later failures restore. With "Hi" in force and "Hello"
      // sent, Saved makes "Hello" the comment in force, while Failed puts "Hi" back in the field.
      if (result == ProfileEdits::CommentResult::Saved) self->m_CurrentComment = text;
      // A failed request: the comment in force comes back.
      if (result == ProfileEdits::CommentResult::Failed) self->ShowComment(self->m_CurrentComment);
    }
    if (onComplete) onComplete();
  });
}

// ---- scores ----

ProfileScoreCounts ProfileScoreCounts::FromSummary(const Tarsk::ProtocolData::LiveDataSummary& summary) {
  ProfileScoreCounts counts;
  auto copy = [](const std::vector<std::int32_t>& from, std::array<int, 4>& to) {
    // The shorter of the two sizes sets the end. A list {12, 7} fills the first two slots and
    // leaves the others at their starting value; a fifth entry in a longer list is dropped.
    for (std::size_t i = 0; i < to.size() && i < from.size(); ++i) to[i] = from[i];
  };
  copy(summary.clear_count_list, counts.clear);
  copy(summary.full_combo_list, counts.fullCombo);
  copy(summary.all_perfect_list, counts.allPerfect);
  return counts;
}

// Adds up the own results over the live list, level by level. Limited lives are left out, as are
// empty entries, so they count towards none of the three totals.
ProfileScoreCounts PlayerProfileScoreLayout::CountOwn() {
  ProfileScoreCounts counts;
  for (const auto& live : Tarsk::MngLiveData::LiveDataList()) {
    if (!live || live->IsLimitedLive()) continue;
    for (int i = 0; i < 4; ++i) {
      // Slot and level differ by one: slot 0 holds the level with value 1 and slot 3 the level
      // with value 4. IsOverReleasedLive relies on the same shift.
      const auto level = static_cast<Tarsk::LIVE_LEVEL>(i + 1);
      counts.clear[static_cast<std::size_t>(i)] += live->IsClear(level);
      counts.fullCombo[static_cast<std::size_t>(i)] += live->IsFullCombo(level);
      counts.allPerfect[static_cast<std::size_t>(i)] += live->IsPerfectFullCombo(level);
    }
  }
  return counts;
}

void PlayerProfileScoreLayout::Fill(const std::vector<Engine::Ref<Tarsk::TextMeshUI>>& texts, const std::array<int, 4>& counts,
                                    const Engine::Ref<Engine::SceneObject>& root, const Engine::Ref<Tarsk::TextMeshUI>& secret, bool open) {
  // The numbers and the secret message take turns: exactly one of them is switched on.
  ProfileSetActive(root, open);
  Fenlow::ComponentExtensions::TrySetActive(secret.Get(), !open);
  if (!open && secret) secret->SetText(Tarsk::TextMstTable::GetText("Profile_Secret"));
  // The labels are written even when the group is closed, behind the hidden root. Labels beyond
  // the fourth get 0, so with six labels the last two show 0.
  for (std::size_t i = 0; i < texts.size(); ++i)
    if (texts[i]) texts[i]->SetText(i < counts.size() ? counts[i] : 0);
}

// For own scores: nothing is secret, and the counts are kept for IsOverReleasedLive. The longer
// overload, used for friends, leaves the kept counts alone.
void PlayerProfileScoreLayout::Init(const ProfileScoreCounts& counts) {
  m_OwnCounts = counts;
  Init(counts, true, true, true);
}

// Tells whether the given number of lives is below one of the own counts at that level. With 40
// cleared, 12 full combos and 3 all perfect, 38 gives true because 38 < 40, while 40 gives false.
// A level outside the counted range gives false. It needs the one-argument Init to have stored the
// own counts.
bool PlayerProfileScoreLayout::IsOverReleasedLive(Tarsk::LIVE_LEVEL level, int count) const {
  const int i = static_cast<int>(level) - 1;
  if (i < 0 || i >= static_cast<int>(m_OwnCounts.clear.size())) return false;
  const auto at = static_cast<std::size_t>(i);
  return count < m_OwnCounts.clear[at] || count < m_OwnCounts.fullCombo[at] || count < m_OwnCounts.allPerfect[at];
}

// Each group has its own switch, so a friend may show clears and keep full combos secret.
void PlayerProfileScoreLayout::Init(const ProfileScoreCounts& counts, bool openClear, bool openFullCombo, bool openAllPerfect) {
  Fill(m_clearNumTextList, counts.clear, m_clearScoresObj, m_clearScoreSecretMessage, openClear);
  Fill(m_fullComboNumTextList, counts.fullCombo, m_fullComboScoresObj, m_fullComboScoreSecretMessage, openFullCombo);
  Fill(m_allPerfectNumTextList, counts.allPerfect, m_allPerfectScoresObj, m_allPerfectScoreSecretMessage, openAllPerfect);
}

// Kind 0 reads the clear labels, 1 the full combo labels and any other value the all perfect
// labels. The level is a position in the list, starting at 0, not a LIVE_LEVEL value. A bad
// position or an unset label gives an empty string.
std::string PlayerProfileScoreLayout::NumberText(int kind, int level) const {
  const auto& list = kind == 0 ? m_clearNumTextList : kind == 1 ? m_fullComboNumTextList : m_allPerfectNumTextList;
  return level >= 0 && level < static_cast<int>(list.size()) && list[static_cast<std::size_t>(level)] ? list[static_cast<std::size_t>(level)]->GetText()
                                                                                                      : std::string();
}

// ---- screen ----

ProfileCardPtr PlayerProfileUIController::FavoriteCard() {
  const auto cards = Tarsk::MngCardData::CardDataList();
  ProfileCardPtr found;
  for (const auto& c : cards)
    if (c && c->CardId() == MngUserData::FavoriteMasterCardId()) {
      found = c;
      break;
    }
  // Without the favourite among the cards, the first card stands in, in the look it has; with no
  // cards at all the result is null, which Init accepts.
  if (!found) return cards.empty() ? nullptr : *cards.begin();
  return ShownFavoriteCard(found, MngUserData::FavoriteCardEvolve());
}

// Applies the player's choice to show an evolved card in its look before evolving. A sample card
// with the same id and creation time then replaces it. If no sample can be made, or nothing needs
// changing, the given card comes back, so null in gives null out.
ProfileCardPtr PlayerProfileUIController::ShownFavoriteCard(const ProfileCardPtr& card, bool evolvedLook) {
  if (card && card->IsEvolved() && !evolvedLook)
    if (auto plain = Tarsk::CardData::CreateSampleCard(card->CardId(), 0, false, card->Card().created_date_time)) return plain;
  return card;
}

// Clears the callbacks of the screen and its panels when the screen closes, so that whoever set
// them is no longer called.
void PlayerProfileUIController::End() {
  if (m_userInfoLayout) m_userInfoLayout->End();
  if (m_guestLayout) {
    m_guestLayout->OnCardDetail = nullptr;
    m_guestLayout->OnEdit = nullptr;
  }
  OnOpenSetting = nullptr;
  OnOpenHighScoreRate = nullptr;
}

// ---- pages ----

void PlayerProfileSlideUIController::Init() {
  // Needed before the clamp: with no pages its upper bound would be -1, below the lower one, which
  // std::clamp does not allow.
  if (m_slideTransList.empty()) return;
  // The index is one of the component's listed fields, so it can start outside the pages present.
  // With three pages, 5 becomes 2. A repeated Init keeps the page the player was on.
  m_curIndex = std::clamp(m_curIndex, 0, PageCount() - 1);
  // The handlers depend on nothing that changes between calls, so one binding serves later calls
  // of Init too.
  if (!m_Bound) {
    m_Bound = true;
    Engine::Ref<PlayerProfileSlideUIController> self(this);
    for (auto& b : m_changeLeftButtonList)
      if (b) b->SetOnClick(Tarsk::ButtonEvent::Action([self] {
        if (self) self->OnPrevSlide();
      }));
    for (auto& b : m_changeRightButtonList)
      if (b) b->SetOnClick(Tarsk::ButtonEvent::Action([self] {
        if (self) self->OnNextSlide();
      }));
    if (m_toggleTabButton)
      m_toggleTabButton->OnSelected = System::Action<int>([self](int index) {
        if (self) self->OnSwitch(index);
      });
  }
  for (int i = 0; i < PageCount(); ++i) ShowPage(i, i == m_curIndex);
  // Should this raise OnSelected, OnSwitch receives the page already shown and ends in the same
  // state.
  if (m_toggleTabButton) m_toggleTabButton->SelectToggle(m_curIndex);
  UpdateArrows();
}

// An index out of range or an unset page is ignored, which lets the callers pass their index
// unchecked.
void PlayerProfileSlideUIController::ShowPage(int index, bool shown) {
  if (index < 0 || index >= PageCount()) return;
  if (auto* page = m_slideTransList[static_cast<std::size_t>(index)].Get()) page->SetActive(shown);
}

bool PlayerProfileSlideUIController::PageShown(int index) const {
  if (index < 0 || index >= PageCount()) return false;
  const auto* page = m_slideTransList[static_cast<std::size_t>(index)].Get();
  return page && page->activeSelf();
}

void PlayerProfileSlideUIController::OnSwitch(int index) {
  if (index < 0 || index >= PageCount()) return;
  // The old page is hidden before the new one is shown. When the same tab is chosen again both are
  // one page, and the reverse order would leave it hidden.
  ShowPage(m_curIndex, false);
  m_curIndex = index;
  ShowPage(m_curIndex, true);
  UpdateArrows();
}

void PlayerProfileSlideUIController::OnNextSlide() {
  if (m_slideTransList.empty()) return;
  ShowPage(m_curIndex, false);
  // Wraps at the end: with three pages, 2 goes to (2 + 1) % 3 = 0. The right arrows are hidden on
  // the last page, so a tap on a visible arrow does not wrap.
  m_curIndex = (m_curIndex + 1) % PageCount();
  ShowPage(m_curIndex, true);
  if (m_toggleTabButton) m_toggleTabButton->SelectToggle(m_curIndex);
  UpdateArrows();
}

void PlayerProfileSlideUIController::OnPrevSlide() {
  if (m_slideTransList.empty()) return;
  ShowPage(m_curIndex, false);
  // Page 0 is handled apart because 0 - 1 would give an index of -1; with three pages it goes to
  // 2.
  m_curIndex = m_curIndex == 0 ? PageCount() - 1 : m_curIndex - 1;
  ShowPage(m_curIndex, true);
  if (m_toggleTabButton) m_toggleTabButton->SelectToggle(m_curIndex);
  UpdateArrows();
}

// Hides the arrows that lead past either end; with a single page both sides are hidden. It must
// run after m_curIndex changes.
void PlayerProfileSlideUIController::UpdateArrows() {
  for (auto& b : m_changeLeftButtonList)
    if (b) b->sceneObject()->SetActive(m_curIndex > 0);
  for (auto& b : m_changeRightButtonList)
    if (b) b->sceneObject()->SetActive(m_curIndex < PageCount() - 1);
}

// One active button in the list is enough; unset entries are passed over.
bool PlayerProfileSlideUIController::PrevArrowShown() const {
  return std::any_of(m_changeLeftButtonList.begin(), m_changeLeftButtonList.end(), [](const auto& b) { return b && b->sceneObject()->activeSelf(); });
}
bool PlayerProfileSlideUIController::NextArrowShown() const {
  return std::any_of(m_changeRightButtonList.begin(), m_changeRightButtonList.end(),
                     [](const auto& b) { return b && b->sceneObject()->activeSelf(); });
}

// ---- guest cards ----

Tarsk::CARD_TYPE PlayerProfileGuestLayout::GetCardType(int index) {
  switch (index) {
    case 0: return Tarsk::CARD_TYPE::SMILE;
    case 1: return Tarsk::CARD_TYPE::PURE;
    case 2: return Tarsk::CARD_TYPE::COOL;
    default: return Tarsk::CARD_TYPE::NONE;
  }
}

void PlayerProfileGuestLayout::InitMine() {
  const Tarsk::UserData& user = MngUserData::UserData();
  // The order fixes which slot a card gets and must match GetCardType. A card that is not found
  // leaves its slot empty, as Show skips null cards. The own panel is open at all times.
  Show({Tarsk::MngCardData::GetCardDataById(user.SmileFavoriteMasterCardId()), Tarsk::MngCardData::GetCardDataById(user.PureFavoriteMasterCardId()),
        Tarsk::MngCardData::GetCardDataById(user.CoolFavoriteMasterCardId())},
       false, true);
}

void PlayerProfileGuestLayout::InitFriend(const GuestCards& cards, bool isOpen) { Show(cards, true, isOpen); }

void PlayerProfileGuestLayout::Show(const GuestCards& cards, bool isFriend, bool isOpen) {
  // The cards are kept even if the panel is closed, which is why the tap handler below asks
  // GuestShown first.
  m_Cards = cards;
  m_IsFriend = isFriend;
  ProfileSetActive(m_guestRootObject, isOpen);
  ProfileSetActive(m_secretObject, !isOpen);
  if (m_editButton) m_editButton->sceneObject()->SetActive(isOpen);
  Engine::Ref<PlayerProfileGuestLayout> self(this);
  if (m_editButton)
    m_editButton->SetOnClick(Tarsk::ButtonEvent::Action([self] {
      // The same button serves both modes; the friend flag passed along lets the owner tell them
      // apart.
      if (self && self->OnEdit) self->OnEdit(self->m_IsFriend, self->m_Cards);
    }));
  // One empty entry for each slot, so Icon returns null where no card gets loaded.
  m_guestCardIconList.assign(m_guestCardRootList.size(), nullptr);
  for (std::size_t i = 0; i < m_guestCardRootList.size() && i < cards.size(); ++i) {
    auto* root = m_guestCardRootList[i].Get();
    // Clears the icons of an earlier call. It comes before the check for a closed panel, so that a
    // panel turned secret loses its old icons too.
    Fenlow::ComponentExtensions::TryDestroyChildrenImmediate(root);
    // A closed panel shows no cards: nothing of them is loaded behind the secret mark.
    if (!root || !m_cardIconTemplate || !cards[i] || !isOpen) continue;
    if (auto* icon = m_cardIconTemplate->Instantiate(root)->GetComponent<Tarsk::CardIcon>()) {
      m_guestCardIconList[i] = icon;
      icon->Load(cards[i], Tarsk::CardIcon::Visibility::Default, nullptr);
    }
  }
  for (std::size_t i = 0; i < m_guestCardButtonList.size(); ++i) {
    auto* button = m_guestCardButtonList[i].Get();
    if (!button) continue;
    // A tap and a long press do the same. The handler keeps just the slot number and looks the
    // card up when pressed, so it reports the card shown then; an empty slot or a closed panel
    // reports nothing.
    const System::Action<> detail([self, i] {
      if (self && self->OnCardDetail && i < self->m_Cards.size() && self->m_Cards[i] && self->GuestShown())
        self->OnCardDetail(self->m_Cards[i], self->m_IsFriend);
    });
    button->SetOnClick(detail);
    button->SetOnLongPress(detail);
  }
}

bool PlayerProfileGuestLayout::GuestShown() const { return m_guestRootObject && m_guestRootObject->activeSelf(); }
bool PlayerProfileGuestLayout::SecretShown() const { return m_secretObject && m_secretObject->activeSelf(); }
bool PlayerProfileGuestLayout::EditShown() const { return m_editButton && m_editButton->sceneObject()->activeSelf(); }
Tarsk::ButtonEvent* PlayerProfileGuestLayout::CardButton(int index) const {
  return index >= 0 && index < static_cast<int>(m_guestCardButtonList.size()) ? m_guestCardButtonList[static_cast<std::size_t>(index)].Get()
                                                                              : nullptr;
}
// Null for a bad index and also for a slot without a loaded card.
Tarsk::CardIcon* PlayerProfileGuestLayout::Icon(int index) const {
  return index >= 0 && index < static_cast<int>(m_guestCardIconList.size()) ? m_guestCardIconList[static_cast<std::size_t>(index)].Get() : nullptr;
}

// ---- the screen ----

void PlayerProfileUIController::Init(const Tarsk::UserData* friendUser, const ProfileCardPtr& friendCard, Tarsk::FRIEND_STATUS status,
                                     std::int64_t friendLastLogin, const ProfileScoreCounts& friendCounts, const GuestCards& friendGuests) {
  // A null friendUser selects the own profile, and the other friend arguments are then ignored.
  // Each branch picks the card and fills the panels; colours, memoria and the screen's own buttons
  // follow for both.
  ProfileCardPtr card;
  if (m_slideUIController) m_slideUIController->Init();
  if (!friendUser) {
    card = FavoriteCard();
    if (m_openSettingButton) m_openSettingButton->sceneObject()->SetActive(true);
    if (m_userInfoLayout) {
      m_userInfoLayout->InitMine(card);
      m_userInfoLayout->OnIdCopy = [this] { OpenMessageDialog(Tarsk::TextMstTable::GetText("Profile_CopyMessage")); };
    }
    // The one-argument Init also stores these counts for later comparisons.
    if (m_scoreLayout) m_scoreLayout->Init(PlayerProfileScoreLayout::CountOwn());
    if (m_guestLayout) m_guestLayout->InitMine();
    Fenlow::ComponentExtensions::TrySetActive(m_loginTimeText.Get(), false);
  } else {
    // The friend's own setting decides which look of the card is shown here, not that of the
    // player looking.
    card = ShownFavoriteCard(friendCard, friendUser->FavoriteCardEvolve());
    if (m_openSettingButton) m_openSettingButton->sceneObject()->SetActive(false);
    if (m_userInfoLayout) m_userInfoLayout->InitFriend(*friendUser, card, status);
    if (m_scoreLayout)
      m_scoreLayout->Init(friendCounts, friendUser->IsOpenClearLiveNumber(), friendUser->IsOpenFullComboLiveNumber(),
                          friendUser->IsOpenAllPerfectLiveNumber());
    if (m_guestLayout) m_guestLayout->InitFriend(friendGuests, friendUser->IsOpenGuestMember());
    Fenlow::ComponentExtensions::TrySetActive(m_loginTimeText.Get(), true);
    // The text is made from the time passed since the login, not from the login time: a clock at
    // 1700003600 and a login at 1700000000 give 3600. The friend's setting goes in as well, so
    // MakeLastLoginText can take a hidden date into account.
    const LastLoginText t =
        MakeLastLoginText(friendUser->IsOpenLastLoginDate(), Fenlow::GameTime::NowUnixTime() - friendLastLogin, m_overHourNum, m_overMonthNum);
    if (m_loginTimeText) m_loginTimeText->SetText(Tarsk::TextMstTable::GetText("Profile_LastLoginTime") + t.ToText());
  }
  // A player without cards leaves this null; the backgrounds then keep their colours and no
  // memoria is set up.
  if (card) {
    const Engine::Color color = card->CharacterMst().LightColor();
    if (m_background) m_background->setColor(color);
    // The same tint as the background, but with the alpha from the component's field instead of
    // the character colour's own.
    if (m_noteBg) m_noteBg->setColor(Engine::Color(color.r, color.g, color.b, m_noteAlpha));
    // Has to exist before UpdateMemoria, which returns at once without it.
    m_memoriaController = MemoriaController::Create();
    UpdateMemoria(card);
  }
  if (m_shareButton) m_shareButton->SetOnClick(Tarsk::ButtonEvent::Action([this] { Share(); }));
  if (m_highScoreRateButton)
    m_highScoreRateButton->SetOnClick(Tarsk::ButtonEvent::Action([this] {
      if (OnOpenHighScoreRate) OnOpenHighScoreRate();
    }));
  if (m_openSettingButton)
    m_openSettingButton->SetOnClick(Tarsk::ButtonEvent::Action([this] {
      if (OnOpenSetting) OnOpenSetting();
    }));
}

void PlayerProfileUIController::SetHighScoreRate(std::int32_t total) {
  if (m_highScoreRateNumber) m_highScoreRateNumber->SerNumber(static_cast<float>(total));
}

void PlayerProfileUIController::UpdateMemoria(const ProfileCardPtr& card) {
  if (!m_memoriaController) return;
  Engine::Ref<PlayerProfileUserInfoLayout> panel(m_userInfoLayout.Get());
  // Set before Setup, so that a load which finishes at once is reported as well. The callback
  // holds the panel and not the screen, and tests it because loading may outlast it.
  m_memoriaController->OnMemoriaLoaded = System::Action<bool>([panel](bool loaded) {
    if (panel) panel->SetMemoriaLoaded(loaded);
  });
  m_memoriaController->Setup(card);
}

void PlayerProfileUIController::OpenMessageDialog(const std::string& text) { Tarsk::ShellPorts::ShowShortMessage(m_messageDialog, text); }

void PlayerProfileUIController::SetShareHeader(bool shown) {
  if (m_shareButton) m_shareButton->sceneObject()->SetActive(shown);
  // The settings button comes back on the own profile alone; Init hides it for friends, and
  // showing the header again must not undo that.
  if (m_openSettingButton) m_openSettingButton->sceneObject()->SetActive(shown && !(m_userInfoLayout && m_userInfoLayout->IsFriend()));
  // The screenshot shows the profile card without the header's controls.
  Tarsk::MainHeader::SetBackButtonActive(shown);
  Tarsk::MainHeader::SetMenuButtonActive(shown);
  Tarsk::MainHeader::SetTitleActive(shown);
}

bool PlayerProfileUIController::ShareButtonsShown() const { return m_shareButton && m_shareButton->sceneObject()->activeSelf(); }

// Sends a screenshot of the profile together with a message. The flag blocks further taps until
// the result arrives.
void PlayerProfileUIController::Share() {
  if (m_Sharing) return;
  m_Sharing = true;
  // Must come before the screenshot is requested, or the buttons would be in the picture.
  SetShareHeader(false);
  Engine::Ref<PlayerProfileUIController> self(this);
  ShareManager::SendWithScreenShot(Tarsk::TextMstTable::GetText("Profile_ShareMessage"), Engine::Camera::main(), Engine::Screen::width(),
                                   Engine::Screen::height(), ShareManager::ResultCallback([self](ShareManager::RESULT) {
                                     // The result itself is not looked at: after a cancelled or
                                     // failed share the header has to return just the same.
                                     if (!self) return;
                                     self->m_Sharing = false;
                                     self->SetShareHeader(true);
                                   }));
}

// Run-time state such as m_CurrentComment, m_isFriend and m_ShownTitleId is not in this list; the
// Init methods set it.
LUMEVA_COMPONENT_DEFINE(PlayerProfileUserInfoLayout, "Lumeva.Scenes.PlayerProfile.PlayerProfileUserInfoLayout", m_userDataNode, m_userNameText,
                        m_userIdText, m_rankNumText, m_commentTextInput, m_nextExpNum, m_birthdayText, m_titleText, m_rankGauge, m_expRoot,
                        m_birthdayRoot, m_noTitleMarker, m_titleEditButtonObject, m_friendMarkOn, m_friendMarkOff, m_userNameButton,
                        m_userIdButton, m_commentButton, m_recommenderSelectButton, m_titleEditButton, m_birthdayEditButton,
                        m_friendRecommendButton, m_titleButton, m_recommenderCardIconButton, m_recommenderCardIcon, m_CharacterLimit);
LUMEVA_COMPONENT_DEFINE(PlayerProfileScoreLayout, "Lumeva.Scenes.PlayerProfile.PlayerProfileScoreLayout", m_clearScoresObj,
                        m_fullComboScoresObj, m_allPerfectScoresObj, m_clearScoreSecretMessage, m_fullComboScoreSecretMessage,
                        m_allPerfectScoreSecretMessage, m_clearNumTextList, m_fullComboNumTextList, m_allPerfectNumTextList);
LUMEVA_COMPONENT_DEFINE(PlayerProfileSlideUIController, "Lumeva.Scenes.PlayerProfile.PlayerProfileSlideUIController", m_toggleTabButton,
                        m_slideTransList, m_changeLeftButtonList, m_changeRightButtonList, m_curIndex);
LUMEVA_COMPONENT_DEFINE(PlayerProfileGuestLayout, "Lumeva.Scenes.PlayerProfile.PlayerProfileGuestLayout", m_editButton, m_guestRootObject,
                        m_secretObject, m_guestCardRootList, m_guestCardButtonList, m_cardIconTemplate);
LUMEVA_COMPONENT_DEFINE(PlayerProfileUIController, "Lumeva.Scenes.PlayerProfile.PlayerProfileUIController", m_userInfoLayout,
                        m_scoreLayout, m_guestLayout, m_slideUIController, m_loginTimeText, m_openSettingButton, m_shareButton, m_highScoreRateButton, m_highScoreRateNumber, m_background, m_noteBg,
                        m_noteAlpha, m_overHourNum, m_overMonthNum);

}  // namespace Lumeva::Scenes::PlayerProfile

namespace Lumeva::Scenes::TitleList {

namespace {
// The contents' states besides in (0) and out (1).
constexpr int kContentsRefresh = 2;
constexpr int kAnimationOut = 1;
}  // namespace

void TitleListScrollItem::Awake() {
  ScrollItemBase::Awake();
  if (!m_Button) return;
  Engine::Ref<TitleListScrollItem> self(this);
  m_Button->SetOnClick(Tarsk::ButtonEvent::Action([self] {
    // The title is read at the tap, so a row that has been set up again reports the title it holds
    // now.
    if (self && self->m_TitleData && self->NotifyClick) self->NotifyClick(self->m_TitleData);
  }));
}

void TitleListScrollItem::OnDestroy() {
  NotifyClick = nullptr;
  ScrollItemBase::OnDestroy();
}

// Setting up a row again replaces everything it shows. A null title gives an empty name and the
// text for missing details.
void TitleListScrollItem::Setup(const TitlePtr& title, bool isMain) {
  m_TitleData = title;
  if (m_TitleName) m_TitleName->SetText(title ? title->TitleName() : std::string());
  if (m_TitleDetail) {
    const auto row = title ? Tarsk::TitleMstTable::Get(title->TitleId()) : nullptr;
    // The fallback text covers three cases: no title, no row in the master table for its id, and a
    // row whose detail text is empty.
    m_TitleDetail->SetText(row && !row->DetailText().empty() ? row->DetailText() : Tarsk::TextMstTable::GetText("TitleList_TitleNoDetailText"));
  }
  SetMain(isMain);
}

void TitleListScrollItem::SetMain(bool isMain) {
  // The mark is shown and hidden by its scale, not by its active flag; IsMain reads the x scale
  // and depends on this.
  if (m_MainSelectMark) m_MainSelectMark->transform()->setLocalScale(isMain ? Engine::Vector3{1, 1, 1} : Engine::Vector3{0, 0, 1});
}

bool TitleListScrollItem::IsMain() const {
  return m_MainSelectMark && m_MainSelectMark->activeInHierarchy() && m_MainSelectMark->transform()->localScale().x > 0;
}

void TitleListScroll::CreateList(std::vector<TitlePtr> titles, bool isGameClosed, std::uint32_t mainTitleId, Action onComplete) {
  m_Titles = std::move(titles);
  // For a closed game the id passed in is ignored and the stored one stays.
  if (!isGameClosed) m_SelectMainTitleId = mainTitleId;
  Engine::Ref<TitleListScroll> self(this);
  // Has to be set before Create below, which builds the list whose rows it fills.
  OnInitializeItem = System::Action<TitleListScrollItem*>([self](TitleListScrollItem* item) {
    if (!self || !item) return;
    const int i = item->Index();
    // A row whose index lies outside the titles is set up with null, and so appears empty and
    // unmarked.
    const TitlePtr title = i >= 0 && i < static_cast<int>(self->m_Titles.size()) ? self->m_Titles[static_cast<std::size_t>(i)] : nullptr;
    item->Setup(title, title && title->TitleId() == self->m_SelectMainTitleId);
    item->NotifyClick = [self](const TitlePtr& chosen) {
      if (self && self->RequestSelect) self->RequestSelect(chosen);
    };
  });
  // The size is read from the member because the parameter has been moved from.
  Create(static_cast<int>(m_Titles.size()), std::move(onComplete));
}

// The id is stored first, so rows set up later get the right mark; then the existing rows are
// updated in place without building the list again.
void TitleListScroll::SetSelectMainTitleId(std::uint32_t titleId) {
  m_SelectMainTitleId = titleId;
  ForEachScrollItem([titleId](TitleListScrollItem* item) { item->SetMain(item->Title() && item->Title()->TitleId() == titleId); });
}

// Sets the list up: dialog, titles, handlers, then the backdrop and the first page of titles. It
// may be called again with new titles; the dialog from the first call is kept.
void TitleListController::Create(std::vector<TitlePtr> all, std::uint32_t mainTitleId, bool isGameClosed, Action onComplete) {
  // The change dialog over the list, closed until a title is chosen.
  if (!m_TitleChangeDialog && m_TitleChangeDialogTemplate)
    if (auto* root = m_TitleChangeDialogTemplate->Instantiate(transform())) {
      m_TitleChangeDialog = root->GetComponent<TitleChangeDialog>();
      root->SetActive(false);
    }
  m_FullTitleDataList = std::move(all);
  m_IsGameClosed = isGameClosed;
  // With id 0 no title that has a real id is marked as the main one.
  m_MainTitleId = isGameClosed ? 0 : mainTitleId;
  Engine::Ref<TitleListController> self(this);
  if (m_TitleListScroll)
    m_TitleListScroll->RequestSelect = [self](const TitlePtr& title) {
      if (self) self->OnTitleSelect(title);
    };
  for (std::size_t i = 0; i < m_TabButtons.size(); ++i)
    if (m_TabButtons[i]) m_TabButtons[i]->SetOnClick(Tarsk::ButtonEvent::Action([this, i] { OnTab(static_cast<int>(i)); }));
  if (m_SortButton) m_SortButton->SetOnClick(Tarsk::ButtonEvent::Action([this] { OnSelectSortAsc(); }));
  // The backdrop and the first fill run side by side; the build completes when both have.
  auto pending = std::make_shared<int>(2);
  const Action done([pending, onComplete] {
    if (--*pending == 0) onComplete.Call();
  });
  CaptureBehind(done);
  CreateScroll(Tarsk::TITLE_CATEGORY::NORMAL, done);
}

// Captures the picture behind the list after waiting one frame. The earlier capture is released
// and its texture unset before the new one is taken.
void TitleListController::CaptureBehind(Action onComplete) {
  Engine::Ref<TitleListController> self(this);
  Fenlow::CoroutineManager::CallWaitForOneFrame(Action([self, onComplete] {
    if (self)
      if (auto* blur = self->m_blur.Get()) {
        blur->Release();
        blur->setTexture(nullptr);
        blur->Capture();
      }
    // Runs even without a blur or when the controller is gone; otherwise the count in Create would
    // never reach 0.
    onComplete.Call();
  }));
}

void TitleListController::OnTab(int index) {
  const auto categories = TitleCategories();
  if (index < 0 || index >= static_cast<int>(categories.size())) return;
  const auto category = categories[static_cast<std::size_t>(index)];
  // The migration tab without titles does not open: a message appears and the current tab stays.
  // Other categories open even when empty and show the empty text.
  if (category == Tarsk::TITLE_CATEGORY::MIGRATION && !HasCategory(m_FullTitleDataList, category)) {
    m_LastMessage = Tarsk::TextMstTable::GetText("TitleList_NoMigrationMessage");
    return OpenMessageDialog(m_LastMessage);
  }
  CreateScroll(category);
}

void TitleListController::OpenMessageDialog(const std::string& text) { Tarsk::ShellPorts::ShowShortMessage(m_messageDialog, text); }

void TitleListController::PlayAnimation(int state) {
  if (m_SideAnimator) m_SideAnimator->Play(state);
  if (m_ContentsAnimator) m_ContentsAnimator->Play(state);
}

void TitleListController::HideContents() {
  if (!m_ContentsAnimator) return;
  // Skip right after Play takes the contents to the out state without waiting for the animation.
  m_ContentsAnimator->Play(kAnimationOut);
  m_ContentsAnimator->Skip();
}

// Shows the state held in m_tabCategory and ms_isAcs, so it has to run after either one changes.
// The upward arrow stands for a true ms_isAcs.
void TitleListController::MarkTabs() {
  const auto categories = TitleCategories();
  for (std::size_t i = 0; i < m_TabSelected.size() && i < categories.size(); ++i)
    if (m_TabSelected[i]) m_TabSelected[i]->SetActive(categories[i] == m_tabCategory);
  if (m_SortText) m_SortText->SetText(ms_isAcs ? "▲" : "▼");
}

// The common way for the first fill, a change of tab and a change of order: it stores the
// category, picks and sorts the titles, and builds the list anew.
void TitleListController::CreateScroll(Tarsk::TITLE_CATEGORY category, Action onComplete) {
  m_tabCategory = category;
  m_Shown = TitlesOf(m_FullTitleDataList, category, ms_isAcs);
  if (m_EmptyText) {
    m_EmptyText->SetText(Tarsk::TextMstTable::GetText("TitleList_TitleListEmpty"));
    m_EmptyText->sceneObject()->SetActive(m_Shown.empty());
  }
  if (m_TitleListScroll) {
    // Input stays locked while the rows are built, so no tap can reach a half-filled list. The
    // callback carries the lock and releases it before onComplete, which may already need input.
    auto lock = Tarsk::InputManager::Lock();
    m_TitleListScroll->CreateList(m_Shown, m_IsGameClosed, m_MainTitleId, Action([lock, onComplete] {
                                    Tarsk::InputManager::Unlock(lock);
                                    onComplete.Call();
                                  }));
  } else {
    // Without a scroll there is nothing to wait for, but the caller must still be told.
    onComplete.Call();
  }
  MarkTabs();
  if (m_ContentsAnimator) m_ContentsAnimator->Play(kContentsRefresh);
}

void TitleListController::OnSelectSortAsc() {
  ms_isAcs = !ms_isAcs;
  CreateScroll(m_tabCategory);
}

void TitleListController::OnTitleSelect(const TitlePtr& title) {
  // A choice is dropped while another is being sent or the dialog is already open, so a second tap
  // cannot replace the title the dialog is asking about.
  if (!title || m_Busy || !m_TitleChangeDialog || m_TitleChangeDialog->IsOpened()) return;
  Engine::Ref<TitleListController> self(this);
  m_TitleChangeDialog->OnClosedOnce = Tarsk::DialogBase::ResultAction([self, title](Tarsk::DialogResultCode result) {
    // Escape leaves the main title alone; each other result goes on to ChangeMainTitle, which
    // itself turns away a closed game.
    if (result == Tarsk::DialogResultCode::Escape || !self) return;
    self->ChangeMainTitle(title);
  });
  m_TitleChangeDialog->OpenDialog(title, m_IsGameClosed);
}

// Sends the choice; the title must not be null, which OnTitleSelect has checked. Nothing is
// changed locally until the request has been accepted.
void TitleListController::ChangeMainTitle(const TitlePtr& title) {
  if (m_IsGameClosed || m_Busy || !SendMainTitle) return;
  m_Busy = true;
  Engine::Ref<TitleListController> self(this);
  const std::uint32_t id = title->TitleId();
  SendMainTitle(id, [self, id](bool accepted) {
    if (!self) return;
    // Cleared before the answer is looked at, so that after a refusal the player can choose again.
    self->m_Busy = false;
    if (!accepted) return;  // the list stays open, the main title as it was
    // The id is stored as well as marked, because CreateScroll passes it on whenever the tab or
    // the order changes. OnClose comes last, when the list already shows the new state.
    self->m_MainTitleId = id;
    if (self->m_TitleListScroll) self->m_TitleListScroll->SetSelectMainTitleId(id);
    if (self->OnClose) self->OnClose();
  });
}

LUMEVA_DERIVED_COMPONENT_DEFINE(TitleListScrollItem, Tarsk::ScrollItemBase, "Lumeva.Scenes.TitleList.TitleListScrollItem", m_TitleName,
                                m_TitleDetail, m_MainSelectMark, m_Button);
LUMEVA_DERIVED_COMPONENT_DEFINE(TitleListScroll, Tarsk::ScrollBase<TitleListScrollItem>, "Lumeva.Scenes.TitleList.TitleListScroll");
LUMEVA_COMPONENT_DEFINE(TitleListController, "Lumeva.Scenes.TitleList.TitleListController", m_TitleChangeDialogTemplate, m_TitleListScroll,
                        m_blur, m_SideAnimator, m_ContentsAnimator, m_TabButtons, m_TabSelected, m_SortButton, m_SortText, m_EmptyText);

}  // namespace Lumeva::Scenes::TitleList
