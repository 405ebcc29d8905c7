#pragma once
// The player profile's screen contents and the title list. The profile shows one player's
// card: name, id, rank with its gauge, comment, favourite card, title and birthday, and for
// another player the last login and the favourite-friend mark; other players' texts are shown
// with rich text off. The own comment is saved on submit and on leaving, never the default
// text standing in for no comment. Sharing hides the share and settings buttons and the
// header's back, menu and title for the screenshot and always shows them again, whatever the
// share reports.
//
// The panel's user node hands the shown player's record to the user nodes below it: they show
// the name and the rank, and on the own profile's experience line the experience still needed
// for the next rank (or the max text), the total experience and the gauge of the rank's
// experience. The panel's own name and rank fields serve a panel without a user node; the rank
// gauge beside them is the rank over the highest rank.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/templates/SceneTemplate.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/cards/carddetail/CardDetailPanels.h"
#include "lumeva/cards/carddetail/MemoriaController.h"
#include "lumeva/profile/ProfileEdits.h"
#include "lumeva/profile/ShareManager.h"
#include "lumeva/profile/TitleChangeDialog.h"
#include "lumeva/profile/TitleListRules.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/data/model/UserData.h"
#include "tarsk/data/model/nodes/DataNodes.h"
#include "tarsk/enums/FRIEND_STATUS.h"
#include "tarsk/records/ProtocolData.h"
#include "tarsk/enums/CARD_TYPE.h"
#include "tarsk/enums/LIVE_LEVEL.h"
#include "tarsk/ui/anim/AnimatorPlayer.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/ScrollBase.h"
#include "tarsk/ui/controls/StaticBluredScreen.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/controls/ToggleBase.h"
#include "tarsk/ui/dialog/ShortMessageDialog.h"
#include "tarsk/ui/icons/CardIcon.h"
#include "tarsk/ui/widgets/SpriteNumber.h"
#include "tarsk/ui/input/InputFieldWrappers.h"

namespace Lumeva::Scenes::PlayerProfile {

using ProfileCardPtr = std::shared_ptr<Tarsk::CardData>;

class PlayerProfileUserInfoLayout : public Fenlow::FenlowBehaviour {
 public:
  std::function<void()> OnRecommenderSelect, OnTitleSelect, OnIdCopy, OnNameChange, OnBirthday;
  // Tap and long press on the favourite card: the own profile hands the owned card (not an
  // unevolved sample shown in its place), another player's the card shown.
  std::function<void(const ProfileCardPtr&)> OnCardIconClick, OnCardIconLongPress;
  Tarsk::ButtonEvent* CardIconButton() const { return m_recommenderCardIconButton.Get(); }
  // The title plate: the shown player's title id (0 for none).
  std::function<void(std::uint32_t titleId)> OnTitleDetail;
  std::uint32_t ShownTitleId() const { return m_ShownTitleId; }
  void OnClickTitle();
  // The name shown after a rename was accepted.
  void ShowName(const std::string& name);

  void InitMine(const ProfileCardPtr& card);
  // Shows the card large in the favourite-card icon; nothing for null.
  void SetRecommenderCardIcon(const ProfileCardPtr& card);
  // Shows the favourite card's animated illustration in place of its still picture, or not.
  void SetMemoriaLoaded(bool flag);
  Lumeva::Scenes::CardDetail::BigCardIconLayout* RecommenderCardIcon() const { return m_recommenderCardIcon.Get(); }
  void InitFriend(const Tarsk::UserData& user, const ProfileCardPtr& card, Tarsk::FRIEND_STATUS status);
  void SetRankGauge(std::int32_t rank, std::int32_t maxRank);
  void ShowBirthday(const std::string& birthday);
  void UpdateTitle();
  // The comment: its field takes typing only after the comment button, and its submit (or
  // leaving the profile) saves it.
  void BeginCommentEdit();
  void UpdateComment(std::function<void()> onComplete);
  void ChangeGoodFriendButton();
  // Drops the callbacks the screen set (selection, title, card, rename and birthday), as the
  // screen exits and when the panel goes.
  void End();

  const std::string& CurrentComment() const { return m_CurrentComment; }
  std::string CommentInput() const { return m_commentTextInput ? m_commentTextInput->Value() : std::string(); }
  Tarsk::InputFieldUI* CommentField() const { return m_commentTextInput.Get(); }
  bool IsCommentEditing() const { return m_CommentEditing; }
  bool IsFriend() const { return m_isFriend; }
  Tarsk::TextMeshUI* NameText() const { return m_userNameText.Get(); }
  Tarsk::UserDataNode* UserNode() const { return m_userDataNode.Get(); }
  Tarsk::TextMeshUI* CommentText() const;
  Tarsk::TextMeshUI* ExpText() const { return m_nextExpNum.Get(); }
  float GaugeFill() const { return m_rankGauge ? m_rankGauge->fillAmount() : -1.0f; }
  bool BirthdayButtonShown() const;
  bool GoodFriendMarked() const { return m_GoodFriendOn; }

 protected:
  void OnDestroy() override;

 private:
  void ShowComment(const std::string& text);
  void SetupCommentInput(const std::string& comment);
  void BindTitleButton();
  void BindCardIcon(const ProfileCardPtr& card, bool enabled);
  void ShowUser(const Tarsk::UserData& user);

  Engine::Ref<Tarsk::UserDataNode> m_userDataNode;
  Engine::Ref<Tarsk::TextMeshUI> m_userNameText, m_userIdText, m_rankNumText, m_nextExpNum, m_birthdayText, m_titleText;
  Engine::Ref<Engine::Image> m_rankGauge;
  Engine::Ref<Engine::SceneObject> m_expRoot, m_birthdayRoot, m_noTitleMarker, m_titleEditButtonObject, m_friendMarkOn, m_friendMarkOff;
  Engine::Ref<Tarsk::ButtonEvent> m_userNameButton, m_userIdButton, m_commentButton, m_recommenderSelectButton, m_titleEditButton,
      m_birthdayEditButton, m_friendRecommendButton, m_titleButton, m_recommenderCardIconButton;
  Engine::Ref<Lumeva::Scenes::CardDetail::BigCardIconLayout> m_recommenderCardIcon;
  Engine::Ref<Tarsk::InputFieldUI> m_commentTextInput;
  int m_CharacterLimit = 20;
  std::uint64_t m_friendUserId = 0;
  std::uint32_t m_ShownTitleId = 0;
  bool m_isFriend = false;
  bool m_CommentEditing = false;
  bool m_GoodFriendOn = false;
  std::string m_CurrentComment;

 public:
  LUMEVA_COMPONENT_DECLARE(PlayerProfileUserInfoLayout);
};

// The clear, full-combo and all-perfect counts per difficulty (NORMAL to MASTER).
struct ProfileScoreCounts {
  std::array<int, 4> clear{}, fullCombo{}, allPerfect{};
  // Another player's counts from his live summary: entry i for difficulty i + 1, 0 where the
  // summary has no entry.
  static ProfileScoreCounts FromSummary(const Tarsk::ProtocolData::LiveDataSummary& summary);
};

class PlayerProfileScoreLayout : public Fenlow::FenlowBehaviour {
 public:
  // The own lives that are not limited ones.
  static ProfileScoreCounts CountOwn();
  void Init(const ProfileScoreCounts& counts);
  // Another player's: a kind he keeps closed shows the secret text instead.
  void Init(const ProfileScoreCounts& counts, bool openClear, bool openFullCombo, bool openAllPerfect);
  std::string NumberText(int kind, int level) const;
  // Whether `count` is below any of the own clear, full-combo and all-perfect counts at that
  // difficulty (the counts of the last own set-up).
  bool IsOverReleasedLive(Tarsk::LIVE_LEVEL level, int count) const;

 private:
  void Fill(const std::vector<Engine::Ref<Tarsk::TextMeshUI>>& texts, const std::array<int, 4>& counts, const Engine::Ref<Engine::SceneObject>& root,
            const Engine::Ref<Tarsk::TextMeshUI>& secret, bool open);
  Engine::Ref<Engine::SceneObject> m_clearScoresObj, m_fullComboScoresObj, m_allPerfectScoresObj;
  Engine::Ref<Tarsk::TextMeshUI> m_clearScoreSecretMessage, m_fullComboScoreSecretMessage, m_allPerfectScoreSecretMessage;
  std::vector<Engine::Ref<Tarsk::TextMeshUI>> m_clearNumTextList, m_fullComboNumTextList, m_allPerfectNumTextList;
  ProfileScoreCounts m_OwnCounts;

 public:
  LUMEVA_COMPONENT_DECLARE(PlayerProfileScoreLayout);
};

// The profile's pages: one shows at a time, chosen by its tab or stepped through by the arrows
// (the next arrow wraps from the last page to the first, the previous from the first to the
// last); the previous arrow shows above the first page, the next one below the last.
class PlayerProfileSlideUIController : public Fenlow::FenlowBehaviour {
 public:
  void Init();
  void OnSwitch(int index);
  void OnNextSlide();
  void OnPrevSlide();
  int CurrentIndex() const { return m_curIndex; }
  int PageCount() const { return static_cast<int>(m_slideTransList.size()); }
  bool PageShown(int index) const;
  bool PrevArrowShown() const;
  bool NextArrowShown() const;

 private:
  void ShowPage(int index, bool shown);
  void UpdateArrows();
  Engine::Ref<Tarsk::ToggleRadio> m_toggleTabButton;
  std::vector<Engine::Ref<Engine::SceneObject>> m_slideTransList;
  std::vector<Engine::Ref<Tarsk::ButtonEvent>> m_changeLeftButtonList, m_changeRightButtonList;
  int m_curIndex = 0;
  bool m_Bound = false;

 public:
  LUMEVA_COMPONENT_DECLARE(PlayerProfileSlideUIController);
};

using GuestCards = std::array<std::shared_ptr<const Tarsk::CardData>, 3>;

// The three guest cards, one per card type (smile, pure, cool). The own panel has an edit
// button; another player's shows the secret mark instead when he keeps his guests closed.
class PlayerProfileGuestLayout : public Fenlow::FenlowBehaviour {
 public:
  // The card type icon i stands for: SMILE, PURE, COOL; NONE beyond.
  static Tarsk::CARD_TYPE GetCardType(int index);
  // A tap or long press on a card (the card, whether it is another player's).
  std::function<void(const std::shared_ptr<const Tarsk::CardData>&, bool isFriend)> OnCardDetail;
  // The edit button (whether the panel is another player's, and his cards).
  std::function<void(bool isFriend, const GuestCards&)> OnEdit;

  // The own guest cards of the user data.
  void InitMine();
  void InitFriend(const GuestCards& cards, bool isOpen);

  const GuestCards& Cards() const { return m_Cards; }
  bool GuestShown() const;
  bool SecretShown() const;
  bool EditShown() const;
  Tarsk::CardIcon* Icon(int index) const;
  Tarsk::ButtonEvent* CardButton(int index) const;

 private:
  void Show(const GuestCards& cards, bool isFriend, bool isOpen);
  Engine::Ref<Tarsk::ButtonEvent> m_editButton;
  Engine::Ref<Engine::SceneObject> m_guestRootObject, m_secretObject;
  std::vector<Engine::Ref<Engine::Transform>> m_guestCardRootList;
  std::vector<Engine::Ref<Tarsk::ButtonEvent>> m_guestCardButtonList;
  Engine::Ref<Engine::SceneTemplate> m_cardIconTemplate;
  std::vector<Engine::Ref<Tarsk::CardIcon>> m_guestCardIconList;
  GuestCards m_Cards;
  bool m_IsFriend = false;

 public:
  LUMEVA_COMPONENT_DECLARE(PlayerProfileGuestLayout);
};

class PlayerProfileUIController : public Fenlow::FenlowBehaviour {
 public:
  // Own profile: null detail. Another player's: his user data, favourite card and guest cards.
  void Init(const Tarsk::UserData* friendUser, const ProfileCardPtr& friendCard, Tarsk::FRIEND_STATUS status,
            std::int64_t friendLastLogin = 0, const ProfileScoreCounts& friendCounts = {}, const GuestCards& friendGuests = {});
  std::function<void()> OnOpenSetting;
  // The top bar's high-score rate button.
  std::function<void()> OnOpenHighScoreRate;
  // The shown player's total high-score rate, drawn on that button in digit sprites with its
  // decimals (the number's decimal form).
  void SetHighScoreRate(std::int32_t total);
  Tarsk::SpriteNumber* HighScoreRateNumber() const { return m_highScoreRateNumber.Get(); }
  void SetShareHeader(bool shown);
  void Share();
  bool ShareButtonsShown() const;
  PlayerProfileUserInfoLayout* UserInfo() const { return m_userInfoLayout.Get(); }
  PlayerProfileScoreLayout* Scores() const { return m_scoreLayout.Get(); }
  PlayerProfileGuestLayout* Guests() const { return m_guestLayout.Get(); }
  PlayerProfileSlideUIController* Slides() const { return m_slideUIController.Get(); }
  std::string LoginTimeText() const { return m_loginTimeText ? m_loginTimeText->GetText() : std::string(); }
  // The short message (the id copy's confirmation): created once, shown for 1.8 seconds.
  void OpenMessageDialog(const std::string& text);
  Tarsk::ShortMessageDialog* MessageDialog() const { return m_messageDialog.Get(); }
  // The own favourite card: the owned card of the favourite id, shown unevolved while the
  // evolve flag is off; the first owned card when none matches.
  static ProfileCardPtr FavoriteCard();
  // A favourite card as its player shows it: an evolved card in its unevolved look while his
  // evolve flag is off (a sample of the same card), else the card itself.
  static ProfileCardPtr ShownFavoriteCard(const ProfileCardPtr& card, bool evolvedLook);
  // As the screen exits: the panels drop the callbacks the screen set.
  void End();
  // The favourite card's animated illustration: the memoria stage reports to the user
  // information panel, then takes the card. Nothing without a stage.
  void UpdateMemoria(const ProfileCardPtr& card);
  MemoriaController* Memoria() const { return m_memoriaController.Get(); }

 private:
  Engine::Ref<PlayerProfileUserInfoLayout> m_userInfoLayout;
  Engine::Ref<PlayerProfileScoreLayout> m_scoreLayout;
  Engine::Ref<PlayerProfileGuestLayout> m_guestLayout;
  Engine::Ref<PlayerProfileSlideUIController> m_slideUIController;
  Engine::Ref<Tarsk::TextMeshUI> m_loginTimeText;
  Engine::Ref<Tarsk::ButtonEvent> m_openSettingButton, m_shareButton, m_highScoreRateButton;
  Engine::Ref<Tarsk::SpriteNumber> m_highScoreRateNumber;
  Engine::Ref<Engine::Image> m_background, m_noteBg;
  Engine::Ref<Tarsk::ShortMessageDialog> m_messageDialog;
  Engine::Ref<MemoriaController> m_memoriaController;
  float m_noteAlpha = 0.35f;
  // From these many hours the last login is told in days, from these many days as over a month.
  int m_overHourNum = 24, m_overMonthNum = 31;
  bool m_Sharing = false;

 public:
  LUMEVA_COMPONENT_DECLARE(PlayerProfileUIController);
};

}  // namespace Lumeva::Scenes::PlayerProfile

namespace Lumeva::Scenes::TitleList {

// One title of the list: its name and detail, and the main mark, shown at its full size when
// set and scaled away when not. A tap reports the title; a long press does nothing. The list
// never marks a sub title, so an item has no sub mark.
class TitleListScrollItem : public Tarsk::ScrollItemBase {
 public:
  std::function<void(const TitlePtr&)> NotifyClick;
  void Setup(const TitlePtr& title, bool isMain);
  void SetMain(bool isMain);
  const TitlePtr& Title() const { return m_TitleData; }
  Tarsk::ButtonEvent* Button() const { return m_Button.Get(); }
  bool IsMain() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Ref<Tarsk::TextMeshUI> m_TitleName, m_TitleDetail;
  Engine::Ref<Engine::SceneObject> m_MainSelectMark;
  Engine::Ref<Tarsk::ButtonEvent> m_Button;
  TitlePtr m_TitleData;

 public:
  LUMEVA_COMPONENT_DECLARE(TitleListScrollItem);
};

// The scrolling list of titles: rows are re-bound as they scroll, each marked as main when its
// id is the list's main title id.
class TitleListScroll : public Tarsk::ScrollBase<TitleListScrollItem> {
 public:
  std::function<void(const TitlePtr&)> RequestSelect;
  // One row per title, built a frame later (onComplete once it is). Unless the game is closed
  // the main title id becomes `mainTitleId`; after the end of service the mark stays as the
  // list last had it.
  void CreateList(std::vector<TitlePtr> titles, bool isGameClosed, std::uint32_t mainTitleId, Action onComplete);
  // Stores the id and marks every shown row again.
  void SetSelectMainTitleId(std::uint32_t titleId);
  std::uint32_t SelectMainTitleId() const { return m_SelectMainTitleId; }

 private:
  std::vector<TitlePtr> m_Titles;
  std::uint32_t m_SelectMainTitleId = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(TitleListScroll);
};

// The title list: category tabs at the side, the sorted titles of one category in a scrolling
// list over a blurred still of the screen behind, taken a frame after each build. The side and
// the contents come in with their animations; the contents are hidden before the list opens
// and play their refresh after each fill. A tab with no titles says so in a message that
// closes by itself. A main title is written to the list only once the server has taken it.
// Friend mode (another player's titles) is reached by no screen: the profile opens the list
// for the own titles only, and friend mode would list just the two titles the other player has
// chosen (the profile's input for another player keeps only those two); the dialog form of the list is not built, as no screen
// opens it. The side's tab labels are the text table's TitleList_TitleListTab* texts.
class TitleListController : public Fenlow::FenlowBehaviour {
 public:
  using Action = System::Action<>;
  using Send = std::function<void(std::uint32_t titleId, PlayerProfile::ProfileEdits::Done done)>;
  std::function<void()> OnClose;
  // The main-title change; the server call by default.
  Send SendMainTitle = &PlayerProfile::ProfileEdits::SendMainTitle;

  // Player mode: the own titles; friend mode: the given ones. Completes when the list is
  // built and the backdrop captured.
  void Create(std::vector<TitlePtr> all, std::uint32_t mainTitleId, bool isGameClosed = false, Action onComplete = nullptr);
  void OnTab(int index);
  // Fills the list with one category under an input lock held until it is built.
  void CreateScroll(Tarsk::TITLE_CATEGORY category, Action onComplete = nullptr);
  void OnSelectSortAsc();
  // Asks for the title in the change dialog; its select button makes it the main title.
  void OnTitleSelect(const TitlePtr& title);
  // Both animators to a state (0 in, 1 out).
  void PlayAnimation(int state);
  // The contents at the end of their exit, unseen until they come in.
  void HideContents();
  // The message that closes by itself after 1.8 seconds.
  void OpenMessageDialog(const std::string& text);
  TitleChangeDialog* ChangeDialog() const { return m_TitleChangeDialog.Get(); }
  TitleListScroll* Scroll() const { return m_TitleListScroll.Get(); }
  Tarsk::ShortMessageDialog* MessageDialog() const { return m_messageDialog.Get(); }
  StaticBluredScreen* Blur() const { return m_blur.Get(); }
  Tarsk::AnimatorPlayerLite* SideAnimator() const { return m_SideAnimator.Get(); }
  Tarsk::AnimatorPlayerLite* ContentsAnimator() const { return m_ContentsAnimator.Get(); }

  Tarsk::TITLE_CATEGORY TabCategory() const { return m_tabCategory; }
  const std::vector<TitlePtr>& Shown() const { return m_Shown; }
  // The main title a choice changes from (none after the end of service).
  std::uint32_t MainTitleId() const { return m_MainTitleId; }
  const std::string& LastMessage() const { return m_LastMessage; }
  static bool IsAscending() { return ms_isAcs; }

 private:
  void MarkTabs();
  void ChangeMainTitle(const TitlePtr& title);
  void CaptureBehind(Action onComplete);
  Engine::Ref<Engine::SceneTemplate> m_TitleChangeDialogTemplate;
  Engine::Ref<TitleChangeDialog> m_TitleChangeDialog;
  Engine::Ref<TitleListScroll> m_TitleListScroll;
  Engine::Ref<StaticBluredScreen> m_blur;
  Engine::Ref<Tarsk::AnimatorPlayerLite> m_SideAnimator, m_ContentsAnimator;
  Engine::Ref<Tarsk::ShortMessageDialog> m_messageDialog;
  std::vector<Engine::Ref<Tarsk::ButtonEvent>> m_TabButtons;
  std::vector<Engine::Ref<Engine::SceneObject>> m_TabSelected;
  Engine::Ref<Tarsk::ButtonEvent> m_SortButton;
  Engine::Ref<Tarsk::TextMeshUI> m_SortText, m_EmptyText;
  std::vector<TitlePtr> m_FullTitleDataList;
  std::vector<TitlePtr> m_Shown;
  std::uint32_t m_MainTitleId = 0;
  Tarsk::TITLE_CATEGORY m_tabCategory = Tarsk::TITLE_CATEGORY::NORMAL;
  bool m_IsGameClosed = false;
  bool m_Busy = false;
  std::string m_LastMessage;
  static inline bool ms_isAcs = false;

 public:
  LUMEVA_COMPONENT_DECLARE(TitleListController);
};

}  // namespace Lumeva::Scenes::TitleList
