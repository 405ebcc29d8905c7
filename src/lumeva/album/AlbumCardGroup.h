#pragma once
// The album's group view: four group tabs, two series tabs, the series of that choice as
// series cards nine to a page, page arrows, flicks, and the pager of numbered page buttons (a
// fixed row for up to nine pages, a scroll list showing ten at a time beyond, whose window
// arrows move it by ten pages). A tap on a series card opens the series in the list view.

#include <cstdint>
#include <random>
#include <memory>
#include <vector>

#include "lumeva/album/AlbumController.h"
#include "tarsk/ui/controls/ScrollBase.h"

namespace Lumeva::Scripts::Album::CardGroup {

struct FramePattern {
  Tarsk::BAND_CATEGORY category = Tarsk::BAND_CATEGORY::NONE;
  Engine::Ref<Engine::Sprite> left_sprite;
  Engine::Ref<Engine::Sprite> right_sprite;
  LUMEVA_STRUCT_FIELDS(FramePattern, category, left_sprite, right_sprite);
};

// One series card.
class AlbumCardGroup : public Engine::Behaviour {
 public:
  void Setup(Tarsk::BAND_CATEGORY group, bool isLeft, Action onTap);
  void SetTitle(const std::string& title);
  // Greys the card out (its cover shown) or clears it; the group view greys out none of its
  // series, so only callers that ask for it see the cover.
  void IsGrayout(bool grayout);
  bool Grayed() const { return m_Grayout && m_Grayout->activeSelf(); }
  std::string Title() const { return m_Title ? m_Title->text() : std::string(); }
  Engine::Image* GroupImage() const { return m_GroupImage.Get(); }
  Tarsk::ButtonEvent* Event() const { return m_Event.Get(); }
  // Plays the card's "CardGroupAnimation_In" from that normalised time.
  void CardGroupAnimation(float normalizedTime);
  Engine::Animator* CardAnimator() const { return m_Animator.Get(); }

 private:
  Engine::Ref<Engine::Image> m_FrameImage;
  std::vector<FramePattern> m_FramePatternList;
  Engine::Ref<Engine::Image> m_BgImage;
  std::vector<AlbumBgPattern> m_BgPatternList;
  Engine::Ref<Engine::Image> m_GroupImage;
  Engine::Ref<Engine::Text> m_Title;
  Engine::Ref<Tarsk::ButtonEvent> m_Event;
  Engine::Ref<Engine::SceneObject> m_Grayout;
  Engine::Ref<Engine::Animator> m_Animator;

 public:
  LUMEVA_COMPONENT_DECLARE(AlbumCardGroup);
};

// One page button (an item of the pager's scroll list, or a button of its fixed row).
class AlbumCardPagerObject : public Tarsk::ScrollItemBase {
 public:
  void SetSelect(bool selected);
  void SetText(const std::string& text);
  void SetOnClick(Action onClick);
  bool IsSelected() const { return m_SelectParent && m_SelectParent->activeSelf(); }
  Tarsk::ButtonEvent* Button() const { return m_Button.Get(); }

 private:
  Engine::Ref<Tarsk::ButtonEvent> m_Button;
  Engine::Ref<Engine::SceneObject> m_SelectParent;
  Engine::Ref<Engine::Text> m_SelectText;
  Engine::Ref<Engine::SceneObject> m_UnSelectParent;
  Engine::Ref<Engine::Text> m_UnSelectText;

 public:
  LUMEVA_COMPONENT_DECLARE(AlbumCardPagerObject);
};

// The page buttons: up to kFixedMax pages as a fixed row of buttons made from m_Prefab under
// m_FixedParent; more as the virtualised scroll list (m_ScrollParent), which makes only the
// buttons in view. OnInitialize sets a button up for its index either way.
class AlbumCardPagerScroll : public Tarsk::ScrollBase<AlbumCardPagerObject> {
 public:
  static constexpr int kFixedMax = AlbumConst::GROUP_GRID_NUM;
  using Tarsk::ScrollBase<AlbumCardPagerObject>::Create;

  System::Action<AlbumCardPagerObject*> OnInitialize;

  // The fixed row calls back at once, the scroll list once it has been built.
  void Create(int dataCount, int startIndex, Action onComplete, bool forceScrollEnable) override;
  // Every button of the scroll list, then every button of the fixed row.
  template <class F>
  void ForEachItem(F&& f) {
    ForEachScrollItem(f);
    for (auto& button : m_FixedPagerList)
      if (button) f(button.Get());
  }
  // The button shown for a page (none when it is out of view or not made).
  AlbumCardPagerObject* ShownButton(int index);
  bool IsScrollList() const { return m_ScrollParent && m_ScrollParent->activeSelf(); }
  const std::vector<Engine::Ref<AlbumCardPagerObject>>& FixedPagerList() const { return m_FixedPagerList; }

 private:
  Engine::Ref<Engine::Transform> m_FixedParent;
  Engine::Ref<Engine::SceneObject> m_ScrollParent;
  Engine::Ref<AlbumCardPagerObject> m_Prefab;
  std::vector<Engine::Ref<AlbumCardPagerObject>> m_FixedPagerList;

 public:
  LUMEVA_COMPONENT_DECLARE(AlbumCardPagerScroll);
};

class AlbumCardGroupManager : public Engine::Behaviour, public IAlbumContent {
 public:
  // The pages the pager window arrows move by.
  static constexpr int kPagerWindow = AlbumConst::GROUP_PAGER_NUM;

  System::Action<Tarsk::BAND_CATEGORY, Action> OnChangeBg;

  void Initialize() override;
  void Setup(Tarsk::BAND_CATEGORY group, const ViewParam& param, Action onComplete) override;
  void OnFlickEvent(Engine::Vector2 delta) override;
  void CardFadeInAnim(Action onComplete) override;
  Engine::SceneObject* ContentObject() override { return sceneObject(); }

  void UpdatePage(Tarsk::BAND_CATEGORY group, int page);
  void UpdatePagerArrow(int index);
  Tarsk::MstPtr<Tarsk::AlbumSeriesMMst> GetCurrentUnitMst(int slot) const;
  void UpdateAlbumPage(int page, bool isNext, Action onComplete);
  void UpdateAlbumPageNext();
  void UpdateAlbumPagePrev();

  int CurrentPage() const { return m_CurrentPage; }
  void SetCurrentPage(int page);
  int PageCount() const { return static_cast<int>(m_MasterArray.size()); }
  // Series / 9 rounded down, and whether a shorter last page follows.
  int PageMax() const { return m_PageMax; }
  bool IsSurplus() const { return m_IsSurplus; }
  int DummyFocusPage() const { return m_DummyFocusPage; }
  const std::vector<Engine::Ref<AlbumTabButton>>& TabButtons() const { return m_TabButtonList; }
  const std::vector<Engine::Ref<AlbumTabButton>>& SeriesButtons() const { return m_SeriesButtonList; }
  const std::vector<Engine::Ref<AlbumCardGroup>>& Cards() const { return m_GroupList; }
  AlbumCardPagerScroll* Pager() const { return m_Pager.Get(); }
  Tarsk::ButtonEvent* ArrowNext() const { return m_ArrowNext.Get(); }
  Tarsk::ButtonEvent* ArrowPrev() const { return m_ArrowPrev.Get(); }
  Tarsk::ButtonEvent* PagerNext() const { return m_PagerNext.Get(); }
  Tarsk::ButtonEvent* PagerPrev() const { return m_PagerPrev.Get(); }
  Engine::Animator* CardFadeAnimator() const { return m_CardFadeAnim.Get(); }
  void SetRandomSeed(std::uint32_t seed) { m_Random.seed(seed); }

 private:
  void OnPageButton(int index);
  void SelectPageButtons(int page);
  void FocusPager(int page);
  void OpenSeries(const Tarsk::MstPtr<Tarsk::AlbumSeriesMMst>& series);

  std::vector<Engine::Ref<AlbumTabButton>> m_TabButtonList;
  std::vector<Engine::Ref<AlbumTabButton>> m_SeriesButtonList;
  std::vector<Engine::Ref<AlbumCardGroup>> m_GroupList;
  Engine::Ref<Tarsk::ButtonEvent> m_ArrowNext;
  Engine::Ref<Tarsk::ButtonEvent> m_ArrowPrev;
  Engine::Ref<AlbumCardPagerScroll> m_Pager;
  Engine::Ref<Tarsk::ButtonEvent> m_PagerNext;
  Engine::Ref<Tarsk::ButtonEvent> m_PagerPrev;
  Engine::Ref<Engine::SceneObject> m_EmptyObject;
  // The page's fade states: "CardGroupFadeIn", "CardGroupFadeOut_Next", "CardGroupFadeOut_Back".
  Engine::Ref<Engine::Animator> m_CardFadeAnim;
  std::mt19937 m_Random{std::random_device{}()};
  std::vector<std::vector<Tarsk::MstPtr<Tarsk::AlbumSeriesMMst>>> m_MasterArray;
  int m_PageMax = 0;
  bool m_IsSurplus = false;
  int m_CurrentPage = 0;
  std::uint32_t m_CurrentSeries = 0;
  Tarsk::BAND_CATEGORY m_CurrentCategory = Tarsk::BAND_CATEGORY::TRUV;
  int m_DummyFocusPage = 0;
  std::uint64_t m_PageGeneration = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(AlbumCardGroupManager);
};

}  // namespace Lumeva::Scripts::Album::CardGroup
