#pragma once
// The parts the friend screen is made of: the friend row and its list, the text layout
// (count, id field, empty-list message), the tab bar, the group and member filter of the
// refine dialog, and the stand-alone id entry dialog. Names, comments and titles of other
// players are shown as plain text (rich text off).

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "fenlow/time/GameTime.h"
#include "lumeva/friend/FriendListState.h"
#include "system/Delegate.h"
#include "tarsk/data/model/FriendData.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/ScrollBase.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/controls/ToggleButton.h"
#include "tarsk/ui/dialog/DialogBase.h"
#include "tarsk/ui/icons/CharaImageIcon.h"
#include "tarsk/ui/input/InputFieldWrappers.h"
#include "tarsk/ui/tabs/TabBase.h"

namespace Tarsk::Scenes::FriendList {

// The text of a last login `elapsedSeconds` ago: minutes under an hour, hours (rounded up)
// under `overHourNum` hours, days under `overMonthNum` days, else "over a month";
// Friend_Secret for a player who hides it.
std::string LastLoginText(bool isOpen, std::int64_t elapsedSeconds, std::int32_t overHourNum = 24, std::int32_t overMonthNum = 31);
// A number parsed as an unsigned 64-bit id; none for anything else.
std::optional<std::uint64_t> ParseUserId(const std::string& text);
// Writes a text of another player into a label with rich text off.
void SetPlainText(TextMeshUI* label, const std::string& text);

class FriendListScrollItem : public ScrollItemBase {
 public:
  using Action = System::Action<>;
  Action OnDeleteClick, OnRequestCancelClick, OnPendingClick, OnRejectClick, OnRequestClick, OnDetailClick, OnFavoriteFriendClick;

  std::uint64_t UserId() const { return m_friendData ? m_friendData->UserId() : 0; }
  const FriendData* Friend() const { return m_friendData ? &*m_friendData : nullptr; }
  // Fills the row for the tab's relation `status`; nothing for a missing entry.
  void Setup(const FriendData* friendData, FRIEND_STATUS status, bool isGoodFriend);
  void ActiveFavoriteFriendIcon(bool isGoodFriend);
  void ClearCallbacks();

  // The button groups and buttons, for the screen and its tests.
  Engine::SceneObject* MyFriendButtons() const { return m_myFriendButtonsObj.Get(); }
  Engine::SceneObject* RequestButtons() const { return m_requestButtonsObj.Get(); }
  Engine::SceneObject* PendingButtons() const { return m_pendingButtonsObj.Get(); }
  Engine::SceneObject* FriendSearchButtons() const { return m_friendSearchButtonsObj.Get(); }
  ButtonEvent* DeleteButton() const { return m_deleteButton.Get(); }
  ButtonEvent* RequestCancelButton() const { return m_requestCancelButton.Get(); }
  ButtonEvent* PendingButton() const { return m_pendingButton.Get(); }
  ButtonEvent* RejectButton() const { return m_rejectButton.Get(); }
  ButtonEvent* RequestButton() const { return m_requestButton.Get(); }
  ButtonEvent* DetailButton() const { return m_detailButton.Get(); }
  ToggleButton* FavoriteToggle() const { return m_favoriteFriendIconButton.Get(); }
  TextMeshUI* NameText() const { return m_nameText.Get(); }
  TextMeshUI* CommentText() const { return m_commentText.Get(); }
  TextMeshUI* LastLoginLabel() const { return m_lastLoginText.Get(); }
  TextMeshUI* RankText() const { return m_rankText.Get(); }

 protected:
  void Start() override;
  void OnDestroy() override { ClearCallbacks(); }

 private:
  Engine::Ref<Lumeva::UI::CharaImageIcon> m_cardIcon;
  Engine::Ref<Engine::SceneObject> m_myFriendButtonsObj, m_requestButtonsObj, m_pendingButtonsObj, m_friendSearchButtonsObj;
  Engine::Ref<ToggleButton> m_favoriteFriendIconButton;
  Engine::Ref<ButtonEvent> m_deleteButton, m_requestCancelButton, m_pendingButton, m_rejectButton, m_requestButton, m_detailButton;
  Engine::Ref<TextMeshUI> m_nameText, m_rankText, m_commentText, m_lastLoginText, m_titleText;
  std::int32_t m_overMonthNum = 31;
  std::int32_t m_overHourNum = 24;
  std::optional<FriendData> m_friendData;

 public:
  LUMEVA_COMPONENT_DECLARE(FriendListScrollItem);
};

class FriendListScroll : public ScrollBase<FriendListScrollItem> {
 public:
  ScrollRectUI* ScrollRectUi() const { return m_scrollRect.Get(); }
  LUMEVA_COMPONENT_DECLARE(FriendListScroll);
};

class FriendListTextLayout : public Fenlow::RectTransformBehaviour {
 public:
  static constexpr int kIdCharacterLimit = 15;
  void Setup();
  // The typed id; 0 when it is not an unsigned 64-bit number.
  std::uint64_t InputFriendId() const;
  void SetFriendNumText(int itemNum, int friendMax);
  void SetEmptyText(const std::string& emptyTextId, bool isEmpty);
  int TabNameIdListNum() const { return static_cast<int>(m_tabNameIdList.size()); }
  std::string GetTabNameId(int index) const;
  InputFieldUI* SearchInput() const { return m_searchTextInput.Get(); }
  TextMeshUI* FriendNumText() const { return m_friendNumText.Get(); }
  Engine::SceneObject* EmptyTextObject() const { return m_emptyTextObj.Get(); }
  TextMeshUI* EmptyText() const { return m_emptyText.Get(); }

 private:
  Engine::Ref<TextMeshUI> m_friendNumText;
  Engine::Ref<InputFieldUI> m_searchTextInput;
  Engine::Ref<Engine::SceneObject> m_emptyTextObj;
  Engine::Ref<TextMeshUI> m_emptyText;
  std::vector<std::string> m_tabNameIdList{"Friend_MyFriendTab", "Friend_RequestTab", "Friend_PendingTab", "Friend_FriendSearchTab"};

 public:
  LUMEVA_COMPONENT_DECLARE(FriendListTextLayout);
};

class FriendTabButton : public TabButtonBase {
 public:
  void SetText(const std::string& text);

 private:
  std::vector<Engine::Ref<TextMeshUI>> m_texts;

 public:
  LUMEVA_COMPONENT_DECLARE(FriendTabButton);
};

class FriendTab : public TabBase<FriendTabButton> {
 public:
  void SetTabName(const std::string& tabName, int tabObjIndex) {
    if (FriendTabButton* tab = GetTab(tabObjIndex)) tab->SetText(tabName);
  }
  LUMEVA_COMPONENT_DECLARE(FriendTab);
};

// The id entry dialog: OK hands over the typed id, and does nothing for text that is not an id.
class FriendSearchDialog : public DialogBase {
 public:
  System::Action<std::uint64_t> OnOkClick;
  void Setup();
  void ClickOk();
  InputFieldUI* Input() const { return m_input.Get(); }

 protected:
  void DoAwake() override;
  void DoOnDestroy() override { OnOkClick = nullptr; }

 private:
  Engine::Ref<InputFieldUI> m_input;
  Engine::Ref<TextMeshUI> m_titleText, m_massageText, m_limitNumText, m_cancelButtonText, m_okButtonText;
  Engine::Ref<ButtonEvent> m_okButton;

 public:
  LUMEVA_COMPONENT_DECLARE(FriendSearchDialog);
};

}  // namespace Tarsk::Scenes::FriendList
