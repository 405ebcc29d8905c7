/*
 * Shows one group's series as pages of cards and turns those pages by arrow, flick or numbered
 * button. Setup sorts the series, cuts them into m_MasterArray, builds the pager and fills the
 * cards through UpdatePage. Page turns first store the new page with SetCurrentPage, then
 * UpdateAlbumPage fades the old cards out and refills them when that ends. Tab and card taps leave
 * through OnChangeView under an input lock, whose release must be called on every path. Callbacks
 * hold a Ref to the manager and test it first, as they may run after the view is gone.
 */
#include "lumeva/album/AlbumCardGroup.h"

#include <algorithm>

#include "lumeva/album/AlbumDownloader.h"
#include "tarsk/mst/cards/GroupMstTable.h"

namespace Lumeva::Scripts::Album::CardGroup {

// The first pattern of the category wins. A missing pattern or sprite leaves the picture the card
// already had, which matters because the cards are reused from page to page.
void AlbumCardGroup::Setup(Tarsk::BAND_CATEGORY group, bool isLeft, Action onTap) {
  for (const auto& pattern : m_FramePatternList)
    if (pattern.category == group) {
      Engine::Sprite* sprite = isLeft ? pattern.left_sprite.Get() : pattern.right_sprite.Get();
      if (m_FrameImage && sprite) m_FrameImage->setSprite(sprite);
      break;
    }
  for (const auto& pattern : m_BgPatternList)
    if (pattern.category == group) {
      if (m_BgImage && pattern.sprite) m_BgImage->setSprite(pattern.sprite.Get());
      break;
    }
  if (m_Event) {
    m_Event->SetOnClick(onTap);
    // An empty onTap both clears the old handler and disables the button, so a reused card cannot
    // open the series it showed before.
    m_Event->SetEnable(static_cast<bool>(onTap));
  }
  // The title in the colour of the group's first group row.
  for (const auto& row : Tarsk::GroupMstTable::Items())
    if (row->Category() == group) {
      if (m_Title) m_Title->setColor(row->Color());
      break;
    }
}

void AlbumCardGroup::IsGrayout(bool grayout) {
  if (m_Grayout) m_Grayout->SetActive(grayout);
}

void AlbumCardGroup::SetTitle(const std::string& title) {
  if (m_Title) {
    // Rich text is off so that markup characters in a title are shown as they are.
    m_Title->setRichText(false);
    m_Title->setText(title);
  }
}

void AlbumCardPagerObject::SetSelect(bool selected) {
  if (m_SelectParent) m_SelectParent->SetActive(selected);
  if (m_UnSelectParent) m_UnSelectParent->SetActive(!selected);
}

void AlbumCardPagerObject::SetText(const std::string& text) {
  if (m_SelectText) m_SelectText->setText(text);
  if (m_UnSelectText) m_UnSelectText->setText(text);
}

void AlbumCardPagerObject::SetOnClick(Action onClick) {
  if (m_Button) m_Button->SetOnClick(std::move(onClick));
}

// Rebuilds the buttons from nothing in one of two forms: 9 pages give the fixed row, 10 the scroll
// list. OnInitialize must be set before this call, since both forms use it while making buttons.
void AlbumCardPagerScroll::Create(int dataCount, int startIndex, Action onComplete, bool forceScrollEnable) {
  for (auto& button : m_FixedPagerList)
    if (button) Engine::Object::Destroy(button->sceneObject());
  m_FixedPagerList.clear();
  // Also removes children that were never in m_FixedPagerList. Going from the last child down
  // keeps the remaining indexes valid if a child leaves its parent at once.
  if (m_FixedParent)
    for (int i = m_FixedParent->childCount() - 1; i >= 0; --i) Engine::Object::Destroy(m_FixedParent->GetChild(i)->sceneObject());
  if (dataCount > kFixedMax) {
    if (m_ScrollParent) m_ScrollParent->SetActive(true);
    if (m_FixedParent) m_FixedParent->sceneObject()->SetActive(false);
    // Handed over before the base Create so that the scroll list's buttons are set up by the same
    // callback as the fixed row's.
    OnInitializeItem = OnInitialize;
    return Tarsk::ScrollBase<AlbumCardPagerObject>::Create(dataCount, startIndex, std::move(onComplete), forceScrollEnable);
  }
  // Few pages: a row of buttons; the scroll list is emptied so that none of its buttons stays.
  Clear();
  if (m_ScrollParent) m_ScrollParent->SetActive(false);
  if (m_FixedParent) m_FixedParent->sceneObject()->SetActive(true);
  // Without a prefab or parent no button is made, yet onComplete is still called below, so the
  // caller does not wait forever.
  for (int index = 0; index < dataCount && m_Prefab && m_FixedParent; ++index) {
    auto* copy = Engine::SceneObject::Instantiate(m_Prefab->sceneObject(), m_FixedParent.Get());
    // Activated before OnInitialize, which may hide the button again; the other order would undo
    // that.
    copy->SetActive(true);
    auto* button = copy->GetComponent<AlbumCardPagerObject>();
    // The index has to be in place first, because OnInitialize reads it to choose the number, the
    // selection and the tap target.
    button->SetIndex(index);
    OnInitialize.Call(button);
    m_FixedPagerList.emplace_back(button);
  }
  onComplete.Call();
}

AlbumCardPagerObject* AlbumCardPagerScroll::ShownButton(int index) {
  AlbumCardPagerObject* found = nullptr;
  ForEachItem([&](AlbumCardPagerObject* button) {
    // The hierarchy test skips buttons whose own object is active but whose parent, the row or the
    // list not in use, is hidden.
    if (found == nullptr && button->Index() == index && button->sceneObject()->activeInHierarchy()) found = button;
  });
  return found;
}

// Wires the handlers once for the life of the view; Setup can then run again for each new choice
// without touching them. The first group tab and the first series tab start selected.
void AlbumCardGroupManager::Initialize() {
  AlbumSetupTabRow(m_TabButtonList, false);
  AlbumSetupTabRow(m_SeriesButtonList, true);
  Engine::Ref<AlbumCardGroupManager> self(this);
  for (std::size_t i = 0; i < m_TabButtonList.size(); ++i) {
    if (!m_TabButtonList[i]) continue;
    m_TabButtonList[i]->SetOnClick([self, i] {
      if (!self) return;
      for (auto& tab : self->m_TabButtonList)
        if (tab) tab->SetSelect(false);
      self->m_TabButtonList[i]->SetSelect(true);
      // Tabs follow the enum from 1, so the tab at index 0 stands for category 1. Setup uses the
      // same offset when it marks the selected tab.
      const auto group = static_cast<Tarsk::BAND_CATEGORY>(static_cast<int>(i) + 1);
      // The view changes only after OnChangeBg calls this back, or at once when there is no
      // OnChangeBg. The card animation below does not wait for it.
      auto afterBg = Action([self, group] {
        if (!self) return;
        self->SetCurrentPage(0);
        AlbumWithInputLock([self, group](Action release) {
          // With nobody to take over the release, it is called here; otherwise input would stay
          // locked.
          if (!self || !self->OnChangeView) return release.Call();
          ViewParam param;
          param.category = group;
          // `param` is a local passed by pointer, so the receiver must copy what it needs before
          // returning.
          self->OnChangeView.Call(AlbumConst::ViewType::GROUP, &param, release);
        });
      });
      if (self->OnChangeBg) self->OnChangeBg.Call(group, afterBg);
      else afterBg.Call();
      self->CardFadeInAnim(nullptr);
    });
  }
  for (std::size_t i = 0; i < m_SeriesButtonList.size(); ++i) {
    if (!m_SeriesButtonList[i]) continue;
    m_SeriesButtonList[i]->SetOnClick([self, i] {
      if (!self) return;
      const std::uint32_t tab = i == 0 ? AlbumConst::SERIES_NORMAL : AlbumConst::SERIES_OTHER;
      if (tab == self->m_CurrentSeries) return;
      self->m_CurrentSeries = tab;
      for (auto& button : self->m_SeriesButtonList)
        if (button) button->SetSelect(false);
      self->m_SeriesButtonList[i]->SetSelect(true);
      // The page goes back to the first one because a page number of the old series means nothing
      // in the new one.
      self->SetCurrentPage(0);
      self->CardFadeInAnim(nullptr);
      AlbumWithInputLock([self, tab](Action release) {
        if (!self || !self->OnChangeView) return release.Call();
        ViewParam param;
        param.series = tab;
        self->OnChangeView.Call(AlbumConst::ViewType::GROUP, &param, release);
      });
    });
  }
  if (m_ArrowNext) m_ArrowNext->SetOnClick([self] {
    if (self) self->UpdateAlbumPageNext();
  });
  if (m_ArrowPrev) m_ArrowPrev->SetOnClick([self] {
    if (self) self->UpdateAlbumPagePrev();
  });
  // The pager window moves by ten pages.
  if (m_PagerNext) m_PagerNext->SetOnClick([self] {
    if (!self) return;
    self->m_DummyFocusPage = std::min(self->m_DummyFocusPage + kPagerWindow, self->m_PageMax);
    self->FocusPager(self->m_DummyFocusPage);
    // Next is judged one window ahead, since the pages up to there are already in view. With
    // m_PageMax 25, going from 0 to 10 tests 20 < 24 and keeps the arrow; going on to 20 tests 30
    // and hides it.
    self->UpdatePagerArrow(self->m_DummyFocusPage + kPagerWindow);
  });
  if (m_PagerPrev) m_PagerPrev->SetOnClick([self] {
    if (!self) return;
    // Stops at page 0, where the arrow update below hides the previous arrow.
    self->m_DummyFocusPage = std::max(self->m_DummyFocusPage - kPagerWindow, 0);
    self->FocusPager(self->m_DummyFocusPage);
    self->UpdatePagerArrow(self->m_DummyFocusPage);
  });
  for (std::size_t i = 0; i < m_TabButtonList.size(); ++i)
    if (m_TabButtonList[i]) m_TabButtonList[i]->SetSelect(i == 0);
  for (std::size_t i = 0; i < m_SeriesButtonList.size(); ++i)
    if (m_SeriesButtonList[i]) m_SeriesButtonList[i]->SetSelect(i == 0);
  // Keeps the window arrows counting from where the list now stands, without changing the page
  // shown.
  if (m_Pager) m_Pager->OnFitItem = [self](int index) {
    if (self) self->m_DummyFocusPage = index;
  };
}

// Stores the page and refreshes the window arrows only: it checks no range and fills no card,
// which is left to UpdatePage.
void AlbumCardGroupManager::SetCurrentPage(int page) {
  m_CurrentPage = page;
  m_DummyFocusPage = page;
  UpdatePagerArrow(page);
}

// Rebuilds everything that depends on the series list. m_CurrentPage is kept if it still exists,
// so coming back to the same choice shows the same page.
void AlbumCardGroupManager::Setup(Tarsk::BAND_CATEGORY group, const ViewParam& param, Action onComplete) {
  m_CurrentCategory = group;
  Tarsk::AlbumSeriesMMstTable::UpdateSortItems(group, param.series);
  const auto sorted = Tarsk::AlbumSeriesMMstTable::SortedItems();
  const auto count = static_cast<int>(sorted->size());
  // For 20 series this gives m_PageMax 2 with a surplus, and the loop below cuts pages of 9, 9 and
  // 2. For 18 it gives 2 without a surplus, and two pages. PageCount, not m_PageMax, is the number
  // of pages.
  m_PageMax = count / AlbumConst::GROUP_GRID_NUM;
  m_IsSurplus = count % AlbumConst::GROUP_GRID_NUM != 0;
  m_MasterArray.clear();
  // Pages of nine; the last one may be shorter.
  for (std::size_t i = 0; i < sorted->size(); i += AlbumConst::GROUP_GRID_NUM)
    m_MasterArray.emplace_back(sorted->begin() + static_cast<std::ptrdiff_t>(i),
                               sorted->begin() + static_cast<std::ptrdiff_t>(std::min(sorted->size(), i + AlbumConst::GROUP_GRID_NUM)));
  // A page kept from a tab with more pages than this one starts again at the first.
  if (m_CurrentPage >= PageCount()) m_CurrentPage = 0;
  m_DummyFocusPage = m_CurrentPage;
  for (std::size_t i = 0; i < m_SeriesButtonList.size(); ++i)
    if (m_SeriesButtonList[i]) m_SeriesButtonList[i]->SetSelect((i == 0) == (param.series != AlbumConst::SERIES_OTHER));
  for (std::size_t i = 0; i < m_TabButtonList.size(); ++i)
    if (m_TabButtonList[i]) m_TabButtonList[i]->SetSelect(static_cast<int>(i) + 1 == static_cast<int>(group));
  // The view is done once both the pager is made and the page is filled.
  auto left = std::make_shared<int>(2);
  // Counts down from 2, one for the pager and one for the call at the end. A fixed row reports at
  // once, so without the second count onComplete would run before the cards are filled. Thumbnails
  // still downloading are not waited for.
  const Action part([left, onComplete] {
    if (--*left == 0) onComplete.Call();
  });
  Engine::Ref<AlbumCardGroupManager> self(this);
  if (m_Pager) {
    // Must be set before Create below, which calls it for the buttons it makes.
    m_Pager->OnInitialize = [self](AlbumCardPagerObject* button) {
      if (!self || button == nullptr) return;
      const int index = button->Index();
      const bool shown = index >= 0 && index <= self->m_PageMax;
      button->sceneObject()->SetActive(shown);
      if (!shown) return;
      button->SetSelect(index == self->m_CurrentPage);
      button->SetText(std::to_string(index + 1));
      button->SetOnClick([self, index] {
        if (self) self->OnPageButton(index);
      });
    };
    m_Pager->Create(PageCount(), m_CurrentPage, part, false);
  } else {
    part.Call();
  }
  // Clears every selection, as no page has the number -1. UpdatePage then selects the current
  // page, or leaves none selected when there are no series.
  SelectPageButtons(-1);
  const bool turning = m_PageMax > 0;
  if (m_ArrowNext) m_ArrowNext->sceneObject()->SetActive(turning);
  if (m_ArrowPrev) m_ArrowPrev->sceneObject()->SetActive(turning);
  UpdatePagerArrow(m_CurrentPage);
  UpdatePage(m_CurrentCategory, m_CurrentPage);
  part.Call();
}

void AlbumCardGroupManager::SelectPageButtons(int page) {
  if (m_Pager) m_Pager->ForEachItem([page](AlbumCardPagerObject* button) { button->SetSelect(button->Index() == page); });
}

void AlbumCardGroupManager::FocusPager(int page) {
  // The fixed row has all its buttons in view, so only the scroll list is moved.
  if (m_Pager && m_Pager->IsScrollList()) m_Pager->SetIndexPosition(page);
}

void AlbumCardGroupManager::UpdatePagerArrow(int index) {
  // Window arrows need m_PageMax of at least 10. With 85 series it is 9: ten pages use the scroll
  // list, but all ten fit in one window and both arrows stay hidden.
  const bool windows = m_PageMax > kPagerWindow - 1;
  if (m_PagerNext) m_PagerNext->sceneObject()->SetActive(windows && index < m_PageMax - 1);
  if (m_PagerPrev) m_PagerPrev->sceneObject()->SetActive(windows && index > 0);
}

// Returns null for a page out of range and for a slot past the end of a short last page.
Tarsk::MstPtr<Tarsk::AlbumSeriesMMst> AlbumCardGroupManager::GetCurrentUnitMst(int slot) const {
  if (m_CurrentPage < 0 || m_CurrentPage >= PageCount()) return nullptr;
  const auto& page = m_MasterArray[static_cast<std::size_t>(m_CurrentPage)];
  return slot >= 0 && static_cast<std::size_t>(slot) < page.size() ? page[static_cast<std::size_t>(slot)] : nullptr;
}

// Fills the cards for one page and starts their thumbnail downloads, which finish later and in no
// fixed order. An out-of-range page hides every card and returns early.
void AlbumCardGroupManager::UpdatePage(Tarsk::BAND_CATEGORY group, int page) {
  // Each fill gets a new number, and the callbacks below carry the one they started with. If page
  // 0 was fill 5 and page 1 is fill 6, a late picture from fill 5 is dropped instead of landing on
  // a card that now shows another series.
  const std::uint64_t generation = ++m_PageGeneration;
  // A tab without series shows no card at all: none of the page before stays tappable.
  if (m_EmptyObject) m_EmptyObject->SetActive(PageCount() == 0);
  if (page < 0 || page >= PageCount()) {
    for (auto& card : m_GroupList)
      if (card) {
        card->Setup(group, true, nullptr);
        card->sceneObject()->SetActive(false);
      }
    return;
  }
  auto* downloader = AlbumDownloader::Instance();
  if (downloader) downloader->DestroyImage();
  Engine::Ref<AlbumCardGroupManager> self(this);
  const auto& rows = m_MasterArray[static_cast<std::size_t>(page)];
  for (std::size_t slot = 0; slot < m_GroupList.size(); ++slot) {
    Engine::Ref<AlbumCardGroup> card = m_GroupList[slot];
    if (!card) continue;
    const auto series = slot < rows.size() ? rows[slot] : nullptr;
    // Even slots take the left frame, odd slots the right. Slots past the end of a short page get
    // an empty action and are hidden.
    card->Setup(group, slot % 2 == 0, series ? Action([self, series] {
      if (self) self->OpenSeries(series);
    })
                                            : Action());
    card->sceneObject()->SetActive(series != nullptr);
    if (!series) continue;
    card->SetTitle(series->Name());
    // Hidden until its own picture arrives, so the reused card does not show the previous page's
    // thumbnail under the new title.
    if (card->GroupImage()) card->GroupImage()->sceneObject()->SetActive(false);
    if (series->ThumbnailPath().empty() || downloader == nullptr) continue;
    downloader->DownloadAndUnZipGroupThumbnail(*series, AlbumDownloader::Done([self, card, series, generation](bool) {
      auto* dl = AlbumDownloader::Instance();
      // Checked again after the download and once more after the sprite load, since the page can
      // turn or the view can go during either wait. The download's result flag is not used: a
      // failed load shows up as a null sprite.
      if (!self || !card || self->m_PageGeneration != generation || dl == nullptr) return;
      // Without a picture the thumbnail stays hidden.
      dl->LoadSprite(*series, AlbumDownloader::SpriteCallback([self, card, generation](Engine::Sprite* sprite) {
        if (!self || !card || self->m_PageGeneration != generation || !card->GroupImage() || sprite == nullptr) return;
        card->GroupImage()->setSprite(sprite);
        card->GroupImage()->sceneObject()->SetActive(true);
      }));
    }));
  }
  SelectPageButtons(page);
}

void AlbumCardGroupManager::OpenSeries(const Tarsk::MstPtr<Tarsk::AlbumSeriesMMst>& series) {
  Engine::Ref<AlbumCardGroupManager> self(this);
  AlbumWithInputLock([self, series](Action release) {
    if (!self || !self->OnChangeView) return release.Call();
    ViewParam param;
    param.seriesMst = series;
    self->OnChangeView.Call(AlbumConst::ViewType::LIST, &param, release);
  });
}

// Plays the page turn and refills the cards at its end. It does not store the page, so callers run
// SetCurrentPage first.
void AlbumCardGroupManager::UpdateAlbumPage(int page, bool isNext, Action onComplete) {
  if (auto* downloader = AlbumDownloader::Instance()) downloader->ClearTexturesMemory(AlbumConst::AdditionalDlType::GroupThumbnail);
  if (OnPageTurning) OnPageTurning.Call(isNext, nullptr);
  Engine::Ref<AlbumCardGroupManager> self(this);
  AlbumWithInputLock([self, page, isNext, onComplete](Action release) {
    if (!self) {
      // Both callbacks run even when the view is gone, so the lock is released and the caller's
      // chain goes on.
      release.Call();
      return onComplete.Call();
    }
    AlbumPlayState(self->m_CardFadeAnim.Get(), self.Get(), isNext ? "CardGroupFadeOut_Next" : "CardGroupFadeOut_Back",
                   Action([self, page, release, onComplete] {
                     // Cards change only after the fade-out, and input is released only after they
                     // change, so a tap cannot reach a card of the old page.
                     if (self) self->UpdatePage(self->m_CurrentCategory, page);
                     release.Call();
                     onComplete.Call();
                   }));
  });
}

void AlbumCardGroupManager::UpdateAlbumPageNext() {
  if (PageCount() == 0) return;
  // Wraps around: with three pages, next goes 0, 1, 2 and then 0.
  SetCurrentPage(m_CurrentPage + 1 >= PageCount() ? 0 : m_CurrentPage + 1);
  Engine::Ref<AlbumCardGroupManager> self(this);
  UpdateAlbumPage(m_CurrentPage, true, Action([self] {
                    if (self) self->FocusPager(self->m_CurrentPage);
                  }));
}

void AlbumCardGroupManager::UpdateAlbumPagePrev() {
  // Without this an empty list would wrap to page -1.
  if (PageCount() == 0) return;
  SetCurrentPage(m_CurrentPage - 1 < 0 ? PageCount() - 1 : m_CurrentPage - 1);
  Engine::Ref<AlbumCardGroupManager> self(this);
  UpdateAlbumPage(m_CurrentPage, false, Action([self] {
                    if (self) self->FocusPager(self->m_CurrentPage);
                  }));
}

void AlbumCardGroupManager::OnPageButton(int index) {
  if (index == m_CurrentPage) return;
  // Saved before SetCurrentPage overwrites it; the comparison below needs it to choose the fade
  // direction.
  const int old = m_CurrentPage;
  SetCurrentPage(index);
  // Marks the tapped button at once. UpdatePage would do so only after the fade-out.
  SelectPageButtons(index);
  UpdateAlbumPage(index, old < index, nullptr);
}

void AlbumCardGroupManager::OnFlickEvent(Engine::Vector2 delta) {
  // A mainly vertical movement is not a page turn: (5, -30) is ignored, while (-40, 10) turns to
  // the next page.
  if (m_PageMax <= 1 || std::abs(delta.x) < std::abs(delta.y)) return;
  if (delta.x < 0) UpdateAlbumPageNext();
  else UpdateAlbumPagePrev();
}

void AlbumCardGroupManager::CardFadeInAnim(Action onComplete) {
  // The cards come in out of step.
  std::uniform_int_distribution<int> start(0, 8), steps(10, 24);
  for (const auto& card : m_GroupList)
    if (card && card->sceneObject()->activeInHierarchy()) {
      // Both ranges include their ends, so a card starts between 0 and 8/10 of its animation, for
      // example 4/16 = 0.25, and still has at least a fifth left to play. A fixed SetRandomSeed
      // makes the starts repeatable.
      const int a = start(m_Random), b = steps(m_Random);
      card->CardGroupAnimation(static_cast<float>(a) / static_cast<float>(b));
    }
  AlbumPlayStateLocked(m_CardFadeAnim.Get(), this, "CardGroupFadeIn", std::move(onComplete));
}

void AlbumCardGroup::CardGroupAnimation(float normalizedTime) {
  // Does nothing when the animator is missing, switched off or lacks this state.
  if (!m_Animator || !m_Animator->isActiveAndEnabled() || !m_Animator->HasState(0, "CardGroupAnimation_In")) return;
  m_Animator->Play("CardGroupAnimation_In", 0, normalizedTime);
}

LUMEVA_COMPONENT_DEFINE(AlbumCardGroup, "Lumeva.Scripts.Album.CardGroup.AlbumCardGroup", m_FrameImage, m_FramePatternList, m_BgImage,
                        m_BgPatternList, m_GroupImage, m_Title, m_Event, m_Grayout, m_Animator);
LUMEVA_DERIVED_COMPONENT_DEFINE(AlbumCardPagerObject, Tarsk::ScrollItemBase, "Lumeva.Scripts.Album.CardGroup.AlbumCardPagerObject",
                                m_Button, m_SelectParent, m_SelectText, m_UnSelectParent, m_UnSelectText);
LUMEVA_DERIVED_COMPONENT_DEFINE(AlbumCardPagerScroll, Tarsk::ScrollBase<AlbumCardPagerObject>, "Lumeva.Scripts.Album.CardGroup.AlbumCardPagerScroll",
                                m_FixedParent, m_ScrollParent, m_Prefab);
// Lists the references to other objects only; page state such as m_CurrentPage and m_MasterArray
// is left out and is filled by Setup.
LUMEVA_COMPONENT_DEFINE(AlbumCardGroupManager, "Lumeva.Scripts.Album.CardGroup.AlbumCardGroupManager", m_TabButtonList,
                        m_SeriesButtonList, m_GroupList, m_ArrowNext, m_ArrowPrev, m_Pager, m_PagerNext, m_PagerPrev,
                        m_EmptyObject, m_CardFadeAnim);

}  // namespace Lumeva::Scripts::Album::CardGroup
