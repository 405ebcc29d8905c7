#pragma once
// The profile's card selection overlay: every owned card (evolved ones also in their
// unevolved look) as a grid of icons with group tabs, the sort type and direction and a
// character search kept for the process (the sort type chosen in a drop-down, the direction by
// its button); the chosen card in its look carries the selected marker, and a tap reports the
// card id and whether the evolved look was chosen. The group tabs show their group's logo ("all"
// and the other group their name); the screen behind is blurred a frame after each opening, and
// the contents play their refresh state whenever the grid is laid out again.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/templates/SceneTemplate.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/book/ProfileCardSelectEntries.h"
#include "lumeva/home/preset/CharaChangeWindow.h"
#include "engine/Renderers.h"
#include "engine/ui/Image.h"
#include "tarsk/ui/anim/AnimatorPlayer.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/StaticBluredScreen.h"
#include "tarsk/ui/nodes/SpriteLoader.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/menus/Dropdown.h"

namespace Lumeva::ProfileCardSelect {

class CardSelectItem : public Fenlow::FenlowBehaviour {
 public:
  void Setup(const EntryPtr& card, bool selected);
  bool IsSelected() const { return m_selectObject && m_selectObject->activeSelf(); }
  Tarsk::ButtonEvent* Button() const { return m_button.Get(); }

 private:
  Engine::Ref<Tarsk::ButtonEvent> m_button;
  Engine::Ref<Engine::SceneObject> m_selectObject;
  Engine::Ref<Engine::SceneObject> m_AnimeLabel;
  Engine::Ref<Engine::Transform> m_IconRoot;
  Engine::Ref<Engine::SceneTemplate> m_CardIconTemplate;

 public:
  LUMEVA_COMPONENT_DECLARE(CardSelectItem);
};

class ProfileCardSelectController : public Fenlow::FenlowBehaviour {
 public:
  using OnCardClick = std::function<void(std::uint32_t cardId, bool evolved)>;

  void Initialized(std::uint32_t cardId, bool cardEvolve, OnCardClick onCardClick);
  void UpdateScrollView();
  void nextTab(int index);
  void OnSelectSortAsc();
  void SetSortType(CharaSortType type);
  void SetSearch(std::vector<std::uint32_t> characterIds);
  // A tap on the shown entry at `index`.
  void Choose(std::size_t index);

  const std::vector<EntryPtr>& Shown() const { return m_Shown; }
  // The grid's items, one per shown entry in their order.
  const std::vector<Engine::Ref<CardSelectItem>>& Items() const { return m_Items; }
  const EntryPtr& Current() const { return m_currentCardData; }
  const std::vector<Tarsk::BAND_CATEGORY>& TabGroup() const { return m_TabGroup; }
  UI::Dropdown* SortDropdown() const { return m_SortDropdown.Get(); }
  Tarsk::ButtonEvent* SortOrderButton() const { return m_SortOrderButton.Get(); }
  Tarsk::ButtonEvent* FilterButton() const { return m_FilterButton.Get(); }
  HomePreset::CharaSelect::Search::CharaSearchWindowDialog* SearchDialog() const { return m_searchDialog.Get(); }
  bool FilterMarked() const { return m_FilterMarker && m_FilterMarker->activeSelf(); }
  // Opens the character search window on the kept search; what it hands back becomes the search.
  void OpenSearch();
  static CharaSortType KeptSortType();
  static bool KeptIsAsc();
  int SelectedItemCount() const;
  // The kept search, sort type and direction (for the process), put back to their defaults.
  static void ResetKeptSettings();
  // The overlay unseen until the still of the screen behind has been taken (at the opening).
  void HideUntilCaptured();
  // Plays `state` on the side and the contents animator: 0 opens, 2 refreshes the contents.
  void PlayAnimation(int state);
  static void SetAnimation(Tarsk::AnimatorPlayerLite* animator, int state);
  Tarsk::AnimatorPlayerLite* SideAnimator() const { return m_SideAnimator.Get(); }
  Tarsk::AnimatorPlayerLite* ContentsAnimator() const { return m_ContentsAnimator.Get(); }
  StaticBluredScreen* Blur() const { return m_blur.Get(); }
  // The group logos of the tabs, in tab order.
  const std::vector<Engine::Ref<Engine::Image>>& TabImages() const { return m_TabImages; }
  const std::vector<Engine::Ref<Tarsk::TextMeshUI>>& TabTexts() const { return m_TabTexts; }

 private:
  void BuildTabs();
  void CaptureBehind();
  Engine::Ref<Engine::Transform> m_GridRoot;
  Engine::Ref<Engine::SceneTemplate> m_ItemTemplate;
  std::vector<Engine::Ref<Tarsk::ButtonEvent>> m_TabButtons;
  std::vector<Engine::Ref<Engine::SceneObject>> m_TabSelected;
  std::vector<Engine::Ref<Tarsk::TextMeshUI>> m_TabTexts;
  std::vector<Engine::Ref<Engine::Image>> m_TabImages;
  std::vector<Tarsk::SpriteLoadHandle> m_TabLoads;
  // The screen behind the overlay, blurred; taken again a frame after each opening.
  Engine::Ref<StaticBluredScreen> m_blur;
  Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
  Engine::Ref<Tarsk::AnimatorPlayerLite> m_SideAnimator;
  Engine::Ref<Tarsk::AnimatorPlayerLite> m_ContentsAnimator;
  // The sort type's drop-down and the direction button with its arrow.
  Engine::Ref<UI::Dropdown> m_SortDropdown;
  Engine::Ref<Tarsk::ButtonEvent> m_SortOrderButton;
  Engine::Ref<Tarsk::TextMeshUI> m_SortText;
  Engine::Ref<Engine::SceneObject> m_FilterMarker;
  // The filter button opens the character search window.
  Engine::Ref<Tarsk::ButtonEvent> m_FilterButton;
  Engine::Ref<HomePreset::CharaSelect::Search::CharaSearchWindowDialog> m_searchDialog;
  std::vector<EntryPtr> m_CardDataList;
  std::vector<EntryPtr> m_Shown;
  EntryPtr m_currentCardData;
  OnCardClick m_onCardClick;
  Tarsk::BAND_CATEGORY m_NowTab = Tarsk::BAND_CATEGORY::NONE;
  std::vector<Tarsk::BAND_CATEGORY> m_TabGroup;
  std::vector<Engine::Ref<CardSelectItem>> m_Items;

 public:
  LUMEVA_COMPONENT_DECLARE(ProfileCardSelectController);
};

}  // namespace Lumeva::ProfileCardSelect
