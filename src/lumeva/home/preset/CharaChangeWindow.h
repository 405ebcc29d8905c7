#pragma once
// The preset editor's character change window: two pages over the player's cards, the card
// illustration grid (UR cards, four a line; an evolved card twice) and the member grid (every
// card, five a line; an evolved card twice), with the band tabs, the sort bar and the
// character search dialog shared by both pages. A pick writes the edit state of the preview
// and goes back to it. The search (the characters chosen) is one list for both pages and
// outlives the screen; the sort type of each page lives as long as the process.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/favorite/FavoriteSettings.h"
#include "lumeva/home/HomePreset.h"
#include "lumeva/home/preset/HomePresetScene.h"
#include "system/Delegate.h"
#include "tarsk/enums/BAND_CATEGORY.h"
#include "tarsk/ui/charalist/CharaScrollViewBase.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/ScrollBase.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/controls/ToggleBase.h"
#include "tarsk/ui/dialog/DialogBase.h"
#include "tarsk/ui/menus/SortMenu.h"
#include "tarsk/ui/nodes/SpriteLoadHandle.h"

namespace Tarsk {
class CardData;
}

namespace Lumeva::HomePreset {

// ---- character search dialog ----

namespace CharaSelect::Search {

struct CellData {
  std::uint32_t m_CharaID = 0;
  std::string m_CharaName;
  std::string m_CharaImageName;  // the id in five digits
  bool m_IsActive = false;
};

struct GroupDataSource {
  Tarsk::BAND_CATEGORY m_type = Tarsk::BAND_CATEGORY::NONE;
  std::vector<CellData> m_MemberData;
};

// One member of a group panel: picture, name and the chosen frame.
class SearchCellElement final : public Tarsk::ScrollItemBase {
 public:
  Tarsk::ButtonEvent* Event() const { return m_ButtonEvent.Get(); }
  Engine::Image* CharaImage() const { return m_CharaImage.Get(); }
  Engine::Image* SelectedFrame() const { return m_SelectedFrame.Get(); }
  bool IsChosen() const;
  std::uint32_t CharaID = 0;
  Tarsk::SpriteLoadHandle Load;

 private:
  friend class GroupParts;
  Engine::Ref<Tarsk::ButtonEvent> m_ButtonEvent;
  Engine::Ref<Engine::Image> m_CharaImage;
  Engine::Ref<Engine::Image> m_SelectedFrame;
  Engine::Ref<Tarsk::TextMeshUI> m_CharaNameText;

 public:
  LUMEVA_COMPONENT_DECLARE(SearchCellElement);
};

// One group's panel: its logo and its members, dressed with the group's pictures of the
// settings; a tap switches a member's frame and reports (chosen now, character id).
class GroupParts final : public Fenlow::FenlowBehaviour {
 public:
  void Initialize(System::Action<bool, std::uint32_t> clickAction) { m_onClick = std::move(clickAction); }
  void UpdateContent(const GroupDataSource& group);
  Tarsk::BAND_CATEGORY Group() const { return m_Group; }
  const std::vector<Engine::Ref<SearchCellElement>>& ActiveCell() const { return m_ActiveCell; }

 private:
  Engine::Ref<Favorite::FavoriteSettings> m_Settings;
  Engine::Ref<Engine::Image> m_GroupNameImage;
  std::vector<Engine::Ref<SearchCellElement>> m_innerCell;
  Engine::Ref<Engine::Image> Frame;
  System::Action<bool, std::uint32_t> m_onClick;
  std::vector<Engine::Ref<SearchCellElement>> m_ActiveCell;
  Tarsk::BAND_CATEGORY m_Group = Tarsk::BAND_CATEGORY::NONE;
  Tarsk::SpriteLoadHandle m_LogoLoad;

 public:
  LUMEVA_COMPONENT_DECLARE(GroupParts);
};

// Chooses characters group by group. Decide hands out the working selection; the close
// button hands back the selection it was given; "all" chooses every character with a card,
// undo chooses none.
class CharaSearchWindowDialog final : public Tarsk::DialogBase {
 public:
  using Ids = std::vector<std::uint32_t>;
  void LoadWindow(bool isForward, System::Action<> onComplete);
  void Initialized(Ids data, System::Action<Ids> onComplete);
  void MakeSourceData(Ids data);
  void UpdateScrollView();
  const Ids& TempSearchList() const { return m_TempSearchList; }
  const std::vector<GroupDataSource>& SourceData() const { return m_SourceData; }
  const std::vector<Engine::Ref<GroupParts>>& Panels() const { return m_GroupPartsList; }
  Tarsk::ButtonEvent* AllButton() const { return m_AllButton.Get(); }
  Tarsk::ButtonEvent* UndoButton() const { return m_UndoButton.Get(); }
  Tarsk::ButtonEvent* DecideButton() const { return AppendButton(0); }
  Tarsk::ButtonEvent* CloseButton() const;

  // The groups for `data` from the tables: every group with an available character, by the
  // group rows' priority; a member is chosen when it is in `data` and has a usable card.
  static std::vector<GroupDataSource> BuildGroups(const Ids& data);

 protected:
  void DoOnClickEscapeButton() override;

 private:
  void OnToggle(bool add, std::uint32_t id);
  void OnAll();
  void OnUndo();
  void OnClosing(Tarsk::DialogResultCode result);

  Engine::Ref<Engine::SceneObject> m_SearchWindow;
  Engine::Ref<Tarsk::ButtonEvent> m_AllButton, m_UndoButton;
  Engine::Ref<Engine::RectTransform> m_ScrollViewParent;
  Engine::Ref<Engine::SceneObject> m_CellElement;
  std::vector<GroupDataSource> m_SourceData;
  System::Action<Ids> m_onComplete;
  Ids m_TempSearchList;
  Ids m_SearchList;
  std::vector<Engine::Ref<GroupParts>> m_GroupPartsList;
  bool m_Initialized = false;
  float m_ScrollViewParent_PositionY = 0.0f;

 public:
  LUMEVA_COMPONENT_DECLARE(CharaSearchWindowDialog);
};

}  // namespace CharaSelect::Search

// ---- the two pages ----

// One cell of either grid: thumbnail, chosen mark, the mark of the slots that use the card
// already and (card illustrations) the animation mark.
class PresetCardCell final : public Tarsk::ScrollItemBase {
 public:
  Tarsk::ButtonEvent* Button() const { return m_ButtonEvent.Get(); }
  Engine::Image* Image() const { return m_Imgate.Get(); }
  void SetSelect(bool selected);
  bool IsSelectShown() const;
  void SetSetLabel(const std::string& text);
  std::string SetLabelText() const;
  void SetAnime(bool anime);
  bool IsAnimeShown() const;
  std::uint32_t CardId = 0;
  bool IsEvolve = false;
  Tarsk::SpriteLoadHandle Load;

 private:
  Engine::Ref<Tarsk::ButtonEvent> m_ButtonEvent;
  Engine::Ref<Engine::Image> m_Imgate;
  Engine::Ref<Engine::SceneObject> m_SelectLabel;
  Engine::Ref<Engine::SceneObject> m_SetLabel;
  Engine::Ref<Tarsk::TextMeshUI> m_SetLabelText;
  Engine::Ref<Engine::SceneObject> m_AnimeLabel;

 public:
  LUMEVA_COMPONENT_DECLARE(PresetCardCell);
};

// One grid entry: a card in its normal or evolved look.
struct CellData {
  std::uint32_t m_Id = 0;
  bool m_IsEvolveCard = false;
  bool m_IsAnime = false;
  bool operator==(const CellData&) const = default;
};
template <std::size_t N>
struct LineItemData {
  std::array<std::optional<CellData>, N> m_Data{};
  int m_LineNo = 0;
};

// What both pages share: the entries from the server's card list, the grid of lines, the
// search, the pick.
class PresetCardListBase : public CharaScrollViewBase {
 public:
  void Initialized(System::Action<> onComplete) override;
  // The shown entries for the tab, search, sort type and direction (as the base's MakeList
  // orders them), drawn from line 0.
  void UpdateScrollView() override;
  void ScrollTo(int index, float duration, int easing, Lumeva::Alignment alignment) override;
  void ShowSearchView(System::Action<bool> onComplete) override;
  // The entries again from the owned cards (the preset answer's card list), in list order.
  void RebuildEntries(const std::vector<Tarsk::ProtocolData::PossessionCardData>& owned);
  // The entries shown, in grid order.
  const std::vector<CellData>& Shown() const { return m_Shown; }
  int LineCount() const { return static_cast<int>((m_Shown.size() + LineContent() - 1) / LineContent()); }
  virtual int LineContent() const = 0;
  virtual void OnPick(bool isEvolve, std::uint32_t id) = 0;
  // The shown cell of the grid entry `index`; none while it is scrolled away.
  PresetCardCell* CellOf(int index) const;
  CharaSelect::Search::CharaSearchWindowDialog* SearchDialog() const { return m_SearchDialog.Get(); }

 protected:
  // The entries of the owned card `id` (`card`: its owned record, none when there is none);
  // none for a card left out.
  virtual void AddEntries(std::uint32_t id, const Tarsk::CardData* card) = 0;
  // Appends the normal entry of the owned card `id`; false, with a warning, when it has no
  // owned record or no card or character row.
  bool AddNormalEntry(std::uint32_t id, const Tarsk::CardData* card);
  // Appends the evolved look of the entry appended last.
  void AddEvolvedEntry(bool anime);
  // Fills one cell; the pages differ in the marks and pictures.
  virtual void BindCell(PresetCardCell& cell, const CellData& entry) = 0;
  void ShowCell(PresetCardCell& cell, const CellData& entry, std::uint32_t chosenId, std::string slotLabel, SpriteType sprite,
                const char* prefix);
  void Bind(Tarsk::ScrollItemBase* item);

  Engine::Ref<Tarsk::SimpleScroll> m_ScrollView;
  Engine::Ref<CharaSelect::Search::CharaSearchWindowDialog> m_SearchDialog;

 private:
  // One shown entry's sort keys: the first key, then the second key (in the high half, as an
  // unsigned number of the same order) with the entry's place in the filtered list (the low
  // half, so equal keys keep that order); `entry` is its place in the entries.
  struct SortKey {
    std::uint64_t first;
    std::uint64_t rest;
    std::uint32_t entry;
  };
  void FilterEntries();
  void SortFiltered();

  std::vector<CellData> m_Shown;
  // The favourite cards as of the last rebuild of the entries, and as a set.
  std::vector<std::uint32_t> m_FavouriteList;
  std::unordered_set<std::uint32_t> m_Favourites;
  // Buffers of each listing: the filtered entries' places, the searched characters (with
  // their entries on a group tab) and the sort keys.
  std::vector<std::uint32_t> m_Filtered;
  std::unordered_map<std::uint32_t, std::vector<std::uint32_t>> m_SearchedEntries;
  std::vector<SortKey> m_Keys;

 public:
  LUMEVA_COMPONENT_DECLARE(PresetCardListBase);
};

namespace CardIllust {
class PhotoSelectWindow final : public PresetCardListBase {
 public:
  static constexpr int kLineContent = 4;
  int LineContent() const override { return kLineContent; }
  void OnPick(bool isEvolve, std::uint32_t id) override;
  std::vector<LineItemData<kLineContent>> Lines() const;

 protected:
  void AddEntries(std::uint32_t id, const Tarsk::CardData* card) override;
  void BindCell(PresetCardCell& cell, const CellData& entry) override;

 public:
  LUMEVA_COMPONENT_DECLARE(PhotoSelectWindow);
};
}  // namespace CardIllust

namespace CharaSelect {
class CharaSelectWindow final : public PresetCardListBase {
 public:
  static constexpr int kLineContent = 5;
  int LineContent() const override { return kLineContent; }
  void OnPick(bool isEvolve, std::uint32_t id) override;

 protected:
  void AddEntries(std::uint32_t id, const Tarsk::CardData* card) override;
  void BindCell(PresetCardCell& cell, const CellData& entry) override;

 public:
  LUMEVA_COMPONENT_DECLARE(CharaSelectWindow);
};
}  // namespace CharaSelect

}  // namespace Lumeva::HomePreset

namespace Lumeva {

class CharaChangeWindowController final : public ::PresetController {
 public:
  enum AnimeType { In = 0, Out = 1, Reload = 2 };
  enum class ScrollTabType { Photo = 0, Member = 1 };
  static constexpr int kAllTab = static_cast<int>(Tarsk::BAND_CATEGORY::NUM);

  void LoadWindow(bool isForward, System::Action<> onComplete) override;
  void Initialized(System::Action<> onComplete);
  void OnClickBackKey() override;
  void UpdateScrollView() override;
  void NextTab(int index);
  void TabChange(int index);
  void DropDownOptionUpdate();

  Tarsk::BAND_CATEGORY NowBandCategoryTab() const { return m_NowBandCategoryTab; }
  ScrollTabType NowScrollTabType() const { return m_NowScrollTabType; }
  HomePreset::PresetCardListBase* Page(ScrollTabType type) const;
  Lumeva::SortMenu* Sort() const { return m_SortMenu.Get(); }
  Tarsk::ToggleRadio* BandTabs() const { return m_BandCatecoooryToggles.Get(); }
  Tarsk::ToggleRadio* PageTabs() const { return m_ScrollViewToggles.Get(); }
  int ReloadAnimations() const { return m_ReloadAnimations; }
  // True from an opening until every page has its entries.
  bool IsLoading() const { return m_Loading; }
  // The remembered sort types (kept for the life of the process).
  static std::map<ScrollTabType, CharaSortType>& SaveTabToSort();

 private:
  static void SetShownPage(HomePreset::PresetCardListBase* page, bool shown);
  Engine::Ref<Tarsk::ToggleRadio> m_BandCatecoooryToggles;
  Engine::Ref<Tarsk::ToggleRadio> m_ScrollViewToggles;
  std::vector<Engine::Ref<HomePreset::PresetCardListBase>> m_ScrollViewList;  // index = page type
  Engine::Ref<HomePreset::PresetWindowAnime> m_InOutAnime;
  Engine::Ref<Lumeva::SortMenu> m_SortMenu;
  Tarsk::BAND_CATEGORY m_NowBandCategoryTab = Tarsk::BAND_CATEGORY::NONE;
  ScrollTabType m_NowScrollTabType = ScrollTabType::Photo;
  bool InitialzeAnimation = true;
  int m_ReloadAnimations = 0;
  int m_Opening = 0;
  bool m_Loading = false;

 public:
  LUMEVA_COMPONENT_DECLARE(CharaChangeWindowController);
};

}  // namespace Lumeva
