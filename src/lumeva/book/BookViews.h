#pragma once
// The member book's screens: the list (a strip of group logos with arrows, the members of the
// selected group as cards, and a background that cross-fades between groups) and the
// character page (the member's picture, name and bond, a card album tab with its sort bar and
// the card dialog of a tapped card, a profile tab, arrows and flicks walking the character
// ring). Both are filled from master data and the player's cards; the pictures come through
// the sprite loader.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Renderers.h"
#include "engine/templates/ComponentFields.h"
#include "tarsk/ui/input/InputGesture.h"
#include "engine/templates/SceneTemplate.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/book/BookCardAlbum.h"
#include "lumeva/book/CharacterRing.h"
#include "lumeva/book/MemberIllustrateTargetGroupSetting.h"
#include "lumeva/cards/MemberSortController.h"
#include "lumeva/cards/memberlist/MemberSortMenu.h"
#include "lumeva/gacha/PickupMemberDialog.h"
#include "tarsk/mst/cards/GroupMstTable.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/anim/AnimatorPlayer.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/GrayoutUI.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/nodes/SpriteLoader.h"

namespace Lumeva::Scripts::MemberIllustrate {

struct AlbumBgPattern {
  Tarsk::BAND_CATEGORY category = Tarsk::BAND_CATEGORY::NONE;
  Engine::Ref<Engine::Sprite> sprite;
  LUMEVA_STRUCT_FIELDS(AlbumBgPattern, category, sprite);
};

// Two stacked background images; a group change fades the other one in.
class MemberIllustrateFadeBg : public Fenlow::FenlowBehaviour {
 public:
  void UpdateBg(Tarsk::BAND_CATEGORY category);
  void Fade(Tarsk::BAND_CATEGORY category, System::Action<> onComplete);
  void Fade(Tarsk::BAND_CATEGORY category, float time, System::Action<> onComplete);
  Engine::Sprite* GetTargetBg(Tarsk::BAND_CATEGORY category) const;
  int CurrentIndex() const { return m_CurrentIndex; }
  int OtherIndex() const { return 1 - m_CurrentIndex; }
  Tarsk::BAND_CATEGORY CurrentCategory() const { return m_CurrentCategory; }
  bool IsFading() const { return m_FadeLeft > 0; }

 protected:
  void Update() override;

 private:
  Engine::Image* ImageAt(int index) const;
  std::vector<Engine::Ref<Engine::Image>> m_BgImageList;
  std::vector<AlbumBgPattern> m_BgPatternList;
  float m_fadeTime = 0.5f;
  float m_FadeLeft = 0;
  float m_FadeTotal = 0;
  System::Action<> m_OnFaded;
  int m_CurrentIndex = 0;
  Tarsk::BAND_CATEGORY m_CurrentCategory = Tarsk::BAND_CATEGORY::NONE;

 public:
  LUMEVA_COMPONENT_DECLARE(MemberIllustrateFadeBg);
};

// One group logo of the strip, framed by the shape of its place in the strip (the first, one
// between, the last); a group not selected is greyed out.
class MemberIllustrateListSceneBandScrollItem : public Fenlow::FenlowBehaviour {
 public:
  FENLOW_NESTED_ENUM(Pattern, int, LEFT = 0, CENTER = 1, RIGHT = 2);
  struct BgPattern {
    Pattern pattern = Pattern::LEFT;
    Engine::Ref<Engine::SceneObject> OnBg;
    Engine::Ref<Engine::SceneObject> OffBg;
    LUMEVA_STRUCT_FIELDS(BgPattern, pattern, OnBg, OffBg);
  };
  // The place in the strip: item 0 LEFT, the last RIGHT, the others CENTER (one group LEFT).
  static Pattern PatternAt(std::size_t index, std::size_t count);
  // Only the frames of the first background pattern of `pattern` show.
  void Initialize(Pattern pattern);
  void Setup(const Tarsk::GroupMst* group, Tarsk::BAND_CATEGORY selected);
  void SetSelect(bool selected);
  void SetFit(bool selected) { SetSelect(selected); }
  std::uint32_t GroupId() const { return m_GroupId; }
  bool IsSelected() const { return m_Selected; }
  bool IsGrayout() const { return m_Grayout && m_Grayout->IsGrayout(); }
  Engine::SceneObject* SelectedFrame() const { return m_SelectedObj.Get(); }
  Engine::SceneObject* UnselectedFrame() const { return m_UnSelectedObj.Get(); }
  Tarsk::ButtonEvent* Button() const { return m_Button.Get(); }

 private:
  Engine::Ref<Engine::SceneObject> m_UnSelectedObj;
  Engine::Ref<Engine::SceneObject> m_SelectedObj;
  Engine::Ref<Tarsk::GrayoutUI> m_Grayout;
  std::vector<BgPattern> m_BgList;
  Engine::Ref<Tarsk::ButtonEvent> m_Button;
  Engine::Ref<Engine::Image> m_MemberImage;
  std::uint32_t m_GroupId = 0;
  bool m_Selected = false;
  Tarsk::SpriteLoadHandle m_Load;

 public:
  LUMEVA_COMPONENT_DECLARE(MemberIllustrateListSceneBandScrollItem);
};

// One member card of the list. Its entry is state 0 of its animator, started after a delay
// that grows with its place in the list; the card fades and grows in with the state's time.
class MemberIllustrateListSceneCharacterScrollItem : public Fenlow::FenlowBehaviour {
 public:
  void Setup(const Tarsk::CharacterMst& member);
  Tarsk::ButtonEvent* Button() const { return m_Button.Get(); }

  // The item's place in the list (its entry waits AnimWaitTime for each place before it).
  void SetIndex(int index) { m_Index = index; }
  int Index() const { return m_Index; }
  // The pose before the entry: state 0 held at its start.
  void ScrollReady();
  // Starts the entry after AnimWaitTime x Index (a pending start is dropped first).
  void ScrollPlayEnter();
  // Shows the item in its final pose at once (once per entry).
  void Skip();
  float AnimWait() const { return AnimWaitTime; }
  bool IsEntryPending() const { return m_WaitPending; }
  bool IsAnimationSkipped() const { return m_IsAnimationSkipped; }
  // How far the entry has come (0 to 1; 1 outside an entry).
  float EntryProgress() const;

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void StartEntry();
  void ApplyPose();
  Engine::Ref<Tarsk::AnimatorPlayerLite> m_AnimatorPlayer;
  Engine::Ref<Engine::CanvasGroup> m_EntryGroup;
  float AnimWaitTime = 0.07f;
  int m_Index = 0;
  int m_WaitRun = 0;  // a new start or a skip makes a pending start stale
  bool m_WaitPending = false;
  bool m_IsAnimationSkipped = false;

  Engine::Ref<Tarsk::ButtonEvent> m_Button;
  Engine::Ref<Engine::Image> m_CharacterImage;
  Engine::Ref<Engine::Image> m_GroupLogo;
  Engine::Ref<Tarsk::TextMeshUI> m_CharacterName;
  Engine::Ref<Engine::Image> m_BeltImage;
  Tarsk::SpriteLoadHandle m_PictureLoad, m_LogoLoad;

 public:
  LUMEVA_COMPONENT_DECLARE(MemberIllustrateListSceneCharacterScrollItem);
};

// The list's contents: the group strip, the members and the background. A group's members sit
// in one row that holds them all (the shipped groups have five each), so neither the strip nor
// the row scrolls; the skip of the entry is the one a scrolling row would use. For the same
// reason the fixed grid of six groups and the tab strip of group names, which no screen of the
// book shows, are not built.
class MemberIllustrateListSceneController : public Fenlow::FenlowBehaviour {
 public:
  using CharacterPtr = Tarsk::MstPtr<Tarsk::CharacterMst>;
  std::function<void(const CharacterPtr&)> RequestNextScene;

  void Create(Tarsk::BAND_CATEGORY firstCategory, const MemberIllustrateTargetGroupSetting& setting);
  void Fit(int index);
  // Members' entry: every member in its pre-entry pose; then every member starts its entry,
  // and `onComplete` follows once the last delay (AnimWaitTime x 1.1 per member) has passed.
  void ContentsReadyAnimation();
  void ContentsInAnimation(System::Action<> onComplete);
  // The arrows' entry, the state "ArrowsIn" of their animator; they fade in with its time.
  void ArrowAnimation();
  // How opaque the arrows are now (1 outside their entry).
  float ArrowsAlpha() const;
  // Every member in its final pose at once.
  void SkipContentsAnimation();
  const std::vector<Engine::Ref<MemberIllustrateListSceneCharacterScrollItem>>& MemberItems() const { return m_MemberItems; }
  void OnNextArrow();
  void OnPrevArrow();

  const std::vector<Tarsk::MstPtr<Tarsk::GroupMst>>& Groups() const { return m_Groups; }
  const std::vector<CharacterPtr>& Members() const { return m_Members; }
  Tarsk::BAND_CATEGORY SelectCategory() const { return m_SelectCategory; }
  int CurrentIndex() const { return m_CurrentIndex; }
  MemberIllustrateFadeBg* Bg() const { return m_Bg.Get(); }
  int MemberBuilds() const { return m_MemberBuilds; }
  const std::vector<Engine::Ref<MemberIllustrateListSceneBandScrollItem>>& GroupItems() const { return m_GroupItems; }

  // The members of a category: available rows by display order, ties in table order.
  static std::vector<CharacterPtr> MembersOf(Tarsk::BAND_CATEGORY category);
  // The offered groups in group-table order.
  static std::vector<Tarsk::MstPtr<Tarsk::GroupMst>> GroupsOf(const MemberIllustrateTargetGroupSetting& setting);

 private:
  void BuildMembers();
  void SelectItems();
  Engine::Ref<Engine::Transform> m_GroupRoot;
  Engine::Ref<Engine::Transform> m_CharacterRoot;
  Engine::Ref<Engine::SceneTemplate> m_GroupItemTemplate;
  Engine::Ref<Engine::SceneTemplate> m_MemberItemTemplate;
  Engine::Ref<Tarsk::ButtonEvent> m_ArrowNext;
  Engine::Ref<Tarsk::ButtonEvent> m_ArrowPrev;
  Engine::Ref<MemberIllustrateFadeBg> m_Bg;
  Engine::Ref<Tarsk::AnimatorPlayerLite> m_ArrowAnimator;
  Engine::Ref<Engine::CanvasGroup> m_ArrowGroup;
  std::vector<Tarsk::MstPtr<Tarsk::GroupMst>> m_Groups;
  std::vector<Engine::Ref<MemberIllustrateListSceneBandScrollItem>> m_GroupItems;
  std::vector<Engine::Ref<MemberIllustrateListSceneCharacterScrollItem>> m_MemberItems;
  std::vector<CharacterPtr> m_Members;
  Tarsk::BAND_CATEGORY m_SelectCategory = Tarsk::BAND_CATEGORY::NONE;
  int m_CurrentIndex = 0;
  int m_MemberBuilds = 0;

 protected:
  void Update() override;

 public:
  LUMEVA_COMPONENT_DECLARE(MemberIllustrateListSceneController);
};

// One card of the album tab; a tap on its icon calls `onClick`.
class MemberIllustrateCharaTopCardItem : public Fenlow::FenlowBehaviour {
 public:
  void Setup(const BookCardPtr& card, bool isSample, System::Action<> onClick = nullptr);
  bool IsSample() const { return m_IsSample; }
  Tarsk::CardIcon* Icon() const;
  Tarsk::ButtonEvent* Button() const { return m_Button.Get(); }

 private:
  Engine::Ref<Engine::Transform> m_IconRoot;
  Engine::Ref<Engine::SceneTemplate> m_CardIconTemplate;
  Engine::Ref<Engine::SceneObject> m_SampleCover;
  Engine::Ref<Tarsk::ButtonEvent> m_Button;
  bool m_IsSample = false;

 public:
  LUMEVA_COMPONENT_DECLARE(MemberIllustrateCharaTopCardItem);
};

// The picture of a group behind the member block's group image, by group id.
struct GroupBg {
  int GroupId = 0;
  Engine::Ref<Engine::Sprite> Sprite;
  LUMEVA_STRUCT_FIELDS(GroupBg, GroupId, Sprite);
};

// The character page's contents: the member block, the two tabs and the arrows.
class MemberIllustrateCharaTopController : public Fenlow::FenlowBehaviour {
 public:
  using CharacterPtr = Tarsk::MstPtr<Tarsk::CharacterMst>;
  std::function<CharacterPtr()> OnClickNext;
  std::function<CharacterPtr()> OnClickPrev;

  // The page on `member`: the pre-entry pose, the background, the tabs and arrows bound, the
  // card album tab active, then ViewUpdate with `onComplete` (at once without a member).
  void Initialize(const CharacterPtr& member, System::Action<> onComplete = nullptr);
  // Fills the member block and both tabs; `onComplete` runs once, when the profile's pictures
  // have all reported (or when another member replaces this one first, or the page goes).
  void ViewUpdate(const CharacterPtr& member, System::Action<> onComplete = nullptr);
  // The active tab: the card album (true) or the profile, with the tab buttons to match.
  void MenuSwitch(bool isAlbum);
  // Each tab button shows its selected frame while its tab is active, its unselected one else.
  void ButtonSwitch(bool isCardList);
  // Plays a contents state: 0 the entry (the contents fade in), 2 and 3 the change to the next
  // and previous member (out to the void notice, back in after it).
  void ContentsAnimation(int state);
  // How opaque the contents are now (1 outside the entry and the changes).
  float ContentsAlpha() const;
  // The next or previous member, under an input lock held until the new member's tabs are
  // filled; the contents animation's change state replaces the contents half way. Without a
  // contents animator nothing happens.
  void OnNext();
  void OnPrev();
  // A mostly horizontal flick of a flick area: to the left the next member, else the previous.
  void OnFlick(float deltaX, float deltaY);
  const std::vector<Engine::Ref<Tarsk::InputGestureRect>>& FlickAreas() const { return m_FlickList; }
  // The logos of the member's groups on the profile tab.
  const std::vector<Engine::Ref<Engine::Image>>& GroupIcons() const { return m_GroupIconList; }

  bool IsAlbum() const { return m_IsAlbum; }
  const CharacterPtr& Shown() const { return m_Shown; }
  const BookCardList& MainCardList() const { return m_MainCardList; }
  const std::vector<Engine::Ref<MemberIllustrateCharaTopCardItem>>& CardItems() const { return m_CardItems; }
  Lumeva::MemberSortMenu* SortMenu() const { return m_Menu.Get(); }
  Lumeva::MemberSortController* SortController() const { return m_SortController.Get(); }
  Lumeva::Scenes::Gacha::PickupMemberDialog* CardDialog() const { return m_PickupMemberDialog.Get(); }
  std::string ProgressText() const { return m_Progress ? m_Progress->GetText() : std::string(); }
  bool SchoolYearShown() const;
  float DetailWidth() const;
  // The group picture of the first group entry of `groupId`, none without one.
  Engine::Sprite* GroupBgOf(std::uint32_t groupId) const;
  Engine::Image* GroupImage() const { return m_GroupImage.Get(); }

 private:
  void FillAlbum(const CharacterPtr& member);
  void InitSortEvent();
  void UpdateScroll();
  void OpenCard(const BookCardPtr& card);
  void FillProfile(const CharacterPtr& member, std::shared_ptr<int> pending);
  void FillPermanent(const CharacterPtr& member);

  // Member block.
  Engine::Ref<Engine::Image> m_CharacterImage;
  Engine::Ref<Tarsk::TextMeshUI> m_CharacterName;
  Engine::Ref<Tarsk::TextMeshUI> m_Kizuna;
  Engine::Ref<Engine::Image> m_GroupImage;
  std::vector<GroupBg> m_GroupBgList;
  Engine::Ref<Engine::Image> m_Belt;
  Engine::Ref<MemberIllustrateFadeBg> m_Bg;
  // Tabs.
  Engine::Ref<Tarsk::ButtonEvent> m_CardListTab;
  Engine::Ref<Engine::SceneObject> m_CardListTabSelected;
  Engine::Ref<Engine::SceneObject> m_CardListTabUnselected;
  Engine::Ref<Tarsk::ButtonEvent> m_ProfileTab;
  Engine::Ref<Engine::SceneObject> m_ProfileTabSelected;
  Engine::Ref<Engine::SceneObject> m_ProfileTabUnselected;
  Engine::Ref<Engine::SceneObject> m_AlbumRoot;
  Engine::Ref<Engine::SceneObject> m_ProfileRoot;
  // Album.
  Engine::Ref<Tarsk::TextMeshUI> m_NothingCardText;
  Engine::Ref<Tarsk::TextMeshUI> m_Progress;
  Engine::Ref<Engine::Transform> m_CardRoot;
  Engine::Ref<Engine::SceneTemplate> m_CardItemTemplate;
  Engine::Ref<Lumeva::MemberSortController> m_SortController;
  // The sort bar over the grid and the dialogs it opens, and the card dialog of a tapped card.
  Engine::Ref<Lumeva::MemberSortMenu> m_Menu;
  Engine::Ref<Engine::SceneTemplate> m_SortDialogTemplate;
  Engine::Ref<Engine::Transform> m_DialogRoot;
  Engine::Ref<Lumeva::Scenes::Gacha::PickupMemberDialog> m_PickupMemberDialog;
  std::vector<Engine::Ref<MemberIllustrateCharaTopCardItem>> m_CardItems;
  bool m_isAscendingOrder = true;
  BookCardLists m_Lists;
  // Profile.
  Engine::Ref<Tarsk::TextMeshUI> m_BloodType;
  Engine::Ref<Tarsk::TextMeshUI> m_BirthDay;
  Engine::Ref<Tarsk::TextMeshUI> m_CV;
  Engine::Ref<Tarsk::TextMeshUI> m_Height;
  Engine::Ref<Tarsk::TextMeshUI> m_SchoolYear;
  Engine::Ref<Engine::SceneObject> m_SchoolYearRow;
  Engine::Ref<Tarsk::TextMeshUI> m_Detail;
  Engine::Ref<Engine::Image> m_CharaIcon;
  Engine::Ref<Engine::Image> m_CharaSign;
  std::vector<Engine::Ref<Engine::Image>> m_GroupIconList;
  std::vector<Engine::Ref<Tarsk::InputGestureRect>> m_FlickList;
  // The contents' states: 0 enter, 2 change to the next member, 3 to the previous; a change
  // replaces the contents at its void notice.
  Engine::Ref<Tarsk::AnimatorPlayerLite> m_ContentsAnimator;
  Engine::Ref<Engine::CanvasGroup> m_ContentsGroup;
  std::uint32_t m_DetailWide = 1115;
  std::uint32_t m_DetailNormal = 815;
  // Arrows.
  Engine::Ref<Tarsk::ButtonEvent> m_NextArrow;
  Engine::Ref<Tarsk::ButtonEvent> m_PrevArrow;

  bool m_IsAlbum = true;
  bool m_Bound = false;
  CharacterPtr m_Shown;
  BookCardList m_MainCardList;
  void Change(bool isNext);
  // Fills the member of the change waiting for its animation's void notice, now.
  void FillPendingChange();
  void FinishPending();
  CharacterPtr m_ChangeMember;
  Tarsk::InputManager::LockPtr m_ChangeLock;
  Tarsk::SpriteLoadHandle m_PictureLoad, m_IconLoad, m_SignLoad;
  std::vector<Tarsk::SpriteLoadHandle> m_GroupIconLoads;
  // The completion of the member being filled, and the loads it still waits for.
  System::Action<> m_PendingDone;
  std::shared_ptr<int> m_PendingLoads;

 protected:
  void Update() override;
  void OnDestroy() override;

 public:
  LUMEVA_COMPONENT_DECLARE(MemberIllustrateCharaTopController);
};

// The page's ring position: static, so it outlives the page while scenes cover it; the list
// clears it before it opens the page.
class MemberIllustrateCharaTopRing {
 public:
  static void ClearCharacterNode();
  static bool HasNode();
  // The ring built from the table when there is no position, on the member.
  static void Open(const Tarsk::MstPtr<Tarsk::CharacterMst>& member);
  static Tarsk::MstPtr<Tarsk::CharacterMst> ChangeCharacter(bool isNext, const MemberIllustrateTargetGroupSetting& setting);
  static Tarsk::MstPtr<Tarsk::CharacterMst> Current();
};

}  // namespace Lumeva::Scripts::MemberIllustrate
