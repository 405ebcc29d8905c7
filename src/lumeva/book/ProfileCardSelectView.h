#pragma once
// The profile's card selection overlay: every owned card (evolved ones also in their
// unevolved look) as a grid of icons with group tabs, the sort type and direction and a
// character search kept for the process (the sort type chosen in a drop-down, the direction by
// its button); the chosen card in its look carries the selected marker, and a tap reports the
// card id and whether the evolved look was chosen.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/templates/SceneTemplate.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/book/ProfileCardSelectEntries.h"
#include "lumeva/home/preset/CharaChangeWindow.h"
#include "tarsk/ui/controls/ButtonEvent.h"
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

 private:
  void BuildTabs();
  Engine::Ref<Engine::Transform> m_GridRoot;
  Engine::Ref<Engine::SceneTemplate> m_ItemTemplate;
  std::vector<Engine::Ref<Tarsk::ButtonEvent>> m_TabButtons;
  std::vector<Engine::Ref<Engine::SceneObject>> m_TabSelected;
  std::vector<Engine::Ref<Tarsk::TextMeshUI>> m_TabTexts;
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
