#pragma once
// The detail dialog of an offer: a description page (the offer's detail text, its period and
// its notes) and the rate pages of the normal draws and, for offers with an ensured slot, of
// the ensured slot, behind a tab bar. Item gachas show the description alone. The rates are
// computed from the master rows of a set for the price number its price list starts with; a
// step-up offer's rate pages carry a button per listed step that shows that step's table. The
// dialog lives in a micro scene of its own (GachaDetailDialogScene), loaded under an input lock
// on first use and kept as one instance until that scene is unloaded.
// The rates are shown through the rate pages' virtualised list; the blocks that lay them out in
// fixed sections instead are in GachaDetailBlocks.h (no screen fills them).
// The pages are no classes of their own: the dialog fills the description page and its two
// rate pages itself (a RatePage each, marked filled per tab), and one row of tab buttons, of
// which the first two or all three show, stands for the two- and three-tab bars. A tab number
// the shown tabs do not hold selects nothing.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/Renderers.h"
#include "engine/layout/LayoutGroup.h"
#include "lumeva/gacha/GachaRateTable.h"
#include "lumeva/gacha/PickupMemberDialog.h"
#include "tarsk/ui/nodes/SpriteTables.h"
#include "tarsk/data/model/GachaData.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/icons/CharaImageIcon.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/scene/SceneBase.h"
#include "tarsk/ui/dialog/DialogBase.h"

namespace Lumeva::Scenes::Gacha {

// A member of a rate list: its picture, type, card and character names, its rate and an
// info button that shows the card in the pickup member dialog.
class GachaDetailMemberItem final : public Fenlow::RectTransformBehaviour {
 public:
  using CardPtr = std::shared_ptr<const Tarsk::CardData>;
  // `onComplete` once the picture has loaded; without `onClickInfo` the info button is hidden.
  void SetMember(const CardPtr& cardData, const std::string& rateText, System::Action<> onComplete,
                 System::Action<CardPtr> onClickInfo);
  void SetTextEnable(bool enable);
  void SetText(const std::string&) {}
  Tarsk::TextMeshUI* PhotoName() const { return m_photoName.Get(); }
  Tarsk::TextMeshUI* CharaName() const { return m_charaName.Get(); }
  Tarsk::TextMeshUI* RateText() const { return m_rate.Get(); }
  Tarsk::ButtonEvent* InfoButton() const { return m_infoButton.Get(); }

 private:
  Engine::Ref<Tarsk::DataNode::CardTypeIcon> m_cardTypeIcon;
  Engine::Ref<UI::CharaImageIcon> m_charaImageIcon;
  Engine::Ref<Tarsk::TextMeshUI> m_photoName;
  Engine::Ref<Tarsk::TextMeshUI> m_charaName;
  Engine::Ref<Tarsk::TextMeshUI> m_rate;
  Engine::Ref<Tarsk::ButtonEvent> m_infoButton;

 public:
  LUMEVA_COMPONENT_DECLARE(GachaDetailMemberItem);
};

// One row of a rate page: a title, a rarity with or without its rate, or a member. A member
// row stays transparent until its picture has loaded, so a rebound row fades in again.
class GachaDetailListItem final : public Fenlow::RectTransformBehaviour {
 public:
  using ListItemType = GachaDetailListItemData::ListItemType;
  void Initialize(const GachaDetailListItemData& data, System::Action<GachaDetailMemberItem::CardPtr> onClickInfo);
  void SetActive();
  const GachaDetailListItemData& Data() const { return m_data; }
  GachaDetailMemberItem* MemberItem() const { return m_memberItem.Get(); }
  Tarsk::TextMeshUI* Title() const { return m_title.Get(); }
  Tarsk::TextMeshUI* RarityRate() const { return m_rarityRate.Get(); }
  Engine::Image* RarityImage() const { return m_rarity.Get(); }
  Engine::SceneObject* UnderLine() const { return m_underLine.Get(); }
  float Alpha() const { return m_canvasGroup ? m_canvasGroup->alpha() : 1.0f; }
  // The height a row of that kind takes in the list.
  float HeightOf(ListItemType type);

 private:
  void SetAlpha(float alpha);

  Engine::Ref<GachaDetailMemberItem> m_memberItem;
  Engine::Ref<Engine::Image> m_rarity;
  Engine::Ref<Tarsk::RarityToSpriteTable> m_raritySprites;
  Engine::Ref<Tarsk::TextMeshUI> m_rarityRate;
  Engine::Ref<Tarsk::TextMeshUI> m_title;
  Engine::Ref<Engine::SceneObject> m_underLine;
  Engine::Ref<Engine::CanvasGroup> m_canvasGroup;
  // The backs of the row kinds and the heights of a member row and of the other rows.
  Engine::Ref<Engine::SceneObject> m_TitleBack;
  Engine::Ref<Engine::SceneObject> m_RarityBack;
  float m_CardHeight = 0;
  float m_LineHeight = 0;
  GachaDetailListItemData m_data;

 public:
  LUMEVA_COMPONENT_DECLARE(GachaDetailListItem);
};

// A step button of a step-up offer's rate page: "step {0}" in its normal and selected look and
// an arrow shown while its step is selected. It keeps no grey-out: a step button is never
// greyed.
class GachaDetailRateStepButton final : public Fenlow::RectTransformBehaviour {
 public:
  System::Action<> OnClick;
  void Setup(int stepNo);
  void SetSelect(bool isSelect);
  int StepNo() const { return m_StepNo; }
  Tarsk::ButtonEvent* Button() const { return m_Button.Get(); }
  Engine::SceneObject* SelectArrow() const { return m_SelectArrow.Get(); }
  Tarsk::TextMeshUI* ButtonText() const { return m_ButtonText.Get(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Ref<Tarsk::ButtonEvent> m_Button;
  Engine::Ref<Tarsk::TextMeshUI> m_ButtonText;
  Engine::Ref<Tarsk::TextMeshUI> m_SelectButtonText;
  Engine::Ref<Engine::SceneObject> m_SelectArrow;
  int m_StepNo = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(GachaDetailRateStepButton);
};

class GachaDetailDialog final : public Tarsk::DialogBase {
 public:
  enum class SelectTabType { Description = 0, Rate = 1, FixedRate = 2 };

  // Loads the dialog's scene when it is not loaded, then opens the dialog on `data` with that
  // tab. An offer without data, or a scene that could not be loaded, opens nothing.
  static void Open(const std::shared_ptr<Tarsk::IGachaData>& data, SelectTabType selectTabType);
  // Makes sure the instance exists and is inactive, then calls `onComplete` (once, also when
  // the scene could not be loaded).
  static void Load(System::Action<> onComplete);
  static GachaDetailDialog* Instance();
  // The pickup member dialog the rate pages copy into the dialog's scene on their first member
  // info tap: the opener's own (the gacha top's).
  static void SetPickupMemberSource(PickupMemberDialog* source);

  // Prepares the tabs and pages for the offer and opens the dialog.
  void OpenOffer(const std::shared_ptr<Tarsk::IGachaData>& data, SelectTabType selectTabType);
  // The pickup member dialog, copied from the source on first use; destroyed when this dialog
  // has closed.
  PickupMemberDialog* GetPickupMemberDialog();
  void OnSelectedTap(int selectedIndex);
  int PageCount() const { return m_pageCount; }
  int SelectedIndex() const { return m_selected; }
  Tarsk::TextMeshUI* TitleText() const { return m_TitleText.Get(); }
  const std::vector<Engine::Ref<Tarsk::ButtonEvent>>& TabButtons() const { return m_TabButtons; }
  // The pages in tab order: description, rates, fixed rates.
  Engine::SceneObject* Page(int index) const {
    return (index == 0 ? m_DescriptionPage : index == 1 ? m_RatePage : index == 2 ? m_FixedRatePage : Engine::Ref<Engine::SceneObject>()).Get();
  }
  Engine::LayoutGroup* DescriptionLayout() const { return m_DescriptionLayout.Get(); }
  Engine::RectTransform* DescriptionContent() const { return m_DescriptionContent.Get(); }
  Tarsk::TextMeshUI* DescriptionText() const { return m_DescriptionText.Get(); }
  Tarsk::TextMeshUI* NotesText() const { return m_NotesText.Get(); }
  // The period row of the description page and its text.
  Engine::SceneObject* PeriodRow() const { return m_PeriodObj.Get(); }
  Tarsk::TextMeshUI* PeriodText() const { return m_PeriodText.Get(); }
  // The rows the selected rate page shows (none on the description).
  const std::vector<GachaDetailListItemData>& Rows() const;
  // The row views of the selected rate page: a window of reused views over the rows in and
  // next to the list's view, in row order from FirstShownRow().
  const std::vector<Engine::Ref<GachaDetailListItem>>& RowViews() const;
  int FirstShownRow() const;
  PickupMemberDialog* PickupDialog() const { return m_pickupMemberDialog.Get(); }
  // The step buttons of the selected rate page (none on the description).
  const std::vector<Engine::Ref<GachaDetailRateStepButton>>& StepButtons() const;

 protected:
  // The tab to open on is selected as the dialog shows; the pages start at their top.
  void DoOnOpen() override;
  void DoOnOpened() override;
  void DoOnClosed() override;
  // Moves the window of row views with the list's scroll position.
  void LateUpdate() override;

 private:
  // A rate page: the normal draws' rates (tab 1) or the ensured slot's (tab 2). One shape
  // serves both: `ensuredSlot` chooses the rows it keeps and the steps that get a button, and
  // its own window of row views over the list's scroll stands for a list class; the rarity
  // pictures come from the row views, and the pickup dialog from this dialog.
  struct RatePage {
    Engine::Ref<Engine::SceneObject> root;
    Engine::Ref<GachaDetailListItem> rowTemplate;
    Engine::Ref<Engine::RectTransform> content;
    std::vector<Engine::Ref<GachaDetailListItem>> views;
    std::vector<GachaDetailListItemData> rows;
    std::vector<Engine::Ref<GachaDetailRateStepButton>> stepButtons;
    // The built tables: by set position when the page is filled, by button position when a
    // step is selected.
    std::map<int, std::vector<GachaDetailListItemData>> allData;
    bool ensuredSlot = false;
    Engine::Ref<Engine::RectTransform> view;
    // The list is virtualised: the views show the rows from `first` on; two spacers stand for
    // the rows above and below them. `top` holds each row's top offset in the list.
    std::vector<int> viewRow;
    std::vector<float> top;
    Engine::Ref<Engine::RectTransform> topPad, bottomPad;
    int first = 0;
    float shownOffset = -1;
  };
  RatePage* PageAt(int index);
  // Fills the page at `index` for the shown offer, the first time it is selected.
  void SetUI(int index);
  // Brings a filled page up again on a later selection.
  void UpdateUI(int index);
  void ResetScrollPosition(int index);
  // Fills the description with its layout stack off, and lays the stack out once, a frame
  // later, with the new texts.
  void FillDescription();
  // A frame after the description shows, its content goes back to the top.
  void ResetDescriptionPosition();
  void FillRates(RatePage& page);
  // The sets that get a step button: those with a price of number 1 (and, on the ensured
  // slot's page, with ensured rows for it).
  std::vector<Tarsk::IGachaSetData*> CreateSetupList(const RatePage& page) const;
  void SelectSetupIndex(RatePage& page, int index, Tarsk::IGachaSetData* setData);
  void ShowTable(RatePage& page, const std::vector<GachaDetailListItemData>& table);
  // Binds the views to the rows in and next to the view at the list's scroll position.
  void ShowWindow(RatePage& page);
  void FitViewToSteps(RatePage& page, bool withSteps);

  Engine::Ref<Tarsk::TextMeshUI> m_TitleText;
  std::vector<Engine::Ref<Tarsk::ButtonEvent>> m_TabButtons;
  std::vector<Engine::Ref<Engine::SceneObject>> m_TabSelected;
  Engine::Ref<Tarsk::TextMeshUI> m_FixedRateTabText;
  Engine::Ref<Engine::SceneObject> m_DescriptionPage;
  Engine::Ref<Tarsk::TextMeshUI> m_DescriptionText;
  Engine::Ref<Engine::SceneObject> m_PeriodObj;
  Engine::Ref<Tarsk::TextMeshUI> m_PeriodText;
  Engine::Ref<Tarsk::TextMeshUI> m_NotesText;
  // The description's texts stacked from the top of its content rectangle.
  Engine::Ref<Engine::LayoutGroup> m_DescriptionLayout;
  Engine::Ref<Engine::RectTransform> m_DescriptionContent;
  Engine::Ref<Engine::SceneObject> m_RatePage;
  Engine::Ref<GachaDetailListItem> m_RowTemplate;
  Engine::Ref<Engine::RectTransform> m_RateContent;
  Engine::Ref<Engine::SceneObject> m_FixedRatePage;
  Engine::Ref<GachaDetailListItem> m_FixedRowTemplate;
  Engine::Ref<Engine::RectTransform> m_FixedRateContent;
  std::vector<Engine::Ref<GachaDetailRateStepButton>> m_StepButtons;
  std::vector<Engine::Ref<GachaDetailRateStepButton>> m_FixedStepButtons;
  // The pages' list views, lowered by the step row's height while step buttons are shown.
  Engine::Ref<Engine::RectTransform> m_RateView;
  Engine::Ref<Engine::RectTransform> m_FixedRateView;
  float m_StepRowHeight = 0;
  Engine::Ref<PickupMemberDialog> m_pickupMemberDialog;

  std::shared_ptr<Tarsk::IGachaData> m_GachaData;
  RatePage m_rate, m_fixedRate;
  // Per page (description, rates, fixed rates): filled for the shown offer.
  bool m_pageInit[3] = {false, false, false};
  int m_pageCount = 1;
  int m_selected = -1;
  SelectTabType m_selectTabType = SelectTabType::Description;
  bool m_IsStepup = false;

 public:
  LUMEVA_COMPONENT_DECLARE(GachaDetailDialog);
};

}  // namespace Lumeva::Scenes::Gacha

namespace Lumeva {

// The root of the detail dialog's scene.
class GachaDetailDialogScene final : public Fenlow::FenlowBehaviour, public Tarsk::ISceneType {
 public:
  Tarsk::SceneType SceneType() const override { return Tarsk::SceneType::GachaDetailDialogScene; }
  LUMEVA_COMPONENT_DECLARE(GachaDetailDialogScene);
};

}  // namespace Lumeva

namespace Lumeva::Scenes::Gacha {

}  // namespace Lumeva::Scenes::Gacha
