#pragma once
// The home preset editor: one screen whose windows replace each other inside a common frame.
// The edit window lists the four slots (edit, clear); the preview shows the slot being
// edited as the home screen will and saves it; the background and front-effect windows pick
// theirs, the character change window (CharaChangeWindow.h) a card illustration or a member.
// The values being edited live in the static edit state of the preview, which the selection
// windows write and the preset manager reads (the slot being edited is skipped when slots
// that already use a picture are named).
//
// Every window plays its in and out animation through PresetWindowAnime (tweens of the
// window's root); input is locked while an out animation runs before a window change.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/Renderers.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/home/HomePreset.h"
#include "lumeva/home/HomePresetView.h"
#include "system/Delegate.h"
#include "tarsk/enums/PRESET_BACKGROUND_TYPE.h"
#include "tarsk/enums/PRESET_FOREGROUND_TYPE.h"
#include "tarsk/scene/SceneBase.h"
#include "tarsk/ui/charalist/CharaScrollViewBase.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/ScrollBase.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/controls/ToggleBase.h"
#include "tarsk/ui/dialog/DialogBase.h"
#include "tarsk/ui/dialog/ShortMessageDialog.h"
#include "tarsk/ui/menus/SortMenu.h"
#include "tarsk/ui/nodes/SpriteLoadHandle.h"

namespace Tarsk {
struct CardMst;
}

namespace Lumeva::HomePreset {

enum class WindowType { None = 0, EditWindow = 1, PreviewWindow = 2, BgSelectWindow = 3, FrontEffectSelectWindow = 4, CharaChangeWindow = 5 };

// A window's in (0), out (1) and reload (2) animation: the object fades in while it slides
// from its offset to its place, or fades out; onComplete once when it has ended (at once for
// an inactive object). A newer play ends the one before it first.
class PresetWindowAnime final : public Fenlow::RectTransformBehaviour {
 public:
  enum State { In = 0, Out = 1, Reload = 2 };
  void Play(int state, System::Action<> onComplete);
  bool IsPlaying() const { return m_Playing; }
  float Duration() const { return m_Duration; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Apply(float t);
  void Finish();

  float m_Duration = 0.2f;
  Engine::Vector2 m_Slide{0.0f, -40.0f};
  Engine::Ref<Engine::CanvasGroup> m_Group;
  Engine::Vector2 m_Home{};
  bool m_HomeKept = false;
  bool m_Playing = false;
  int m_State = In;
  float m_Time = 0.0f;
  System::Action<> m_OnComplete;

 public:
  LUMEVA_COMPONENT_DECLARE(PresetWindowAnime);
};

// A tab change's reload animation (state 2): none on the first change of a window object.
void PlayTabReload(bool& firstChange, int& reloads, PresetWindowAnime* anime);

// The common frame: title and back button.
class CommonController final : public Fenlow::FenlowBehaviour {
 public:
  Engine::SceneObject* Window() const { return m_CommonWindow.Get(); }
  Tarsk::ButtonEvent* BackButton() const { return m_BackButton.Get(); }
  void SetTitle(const std::string& text);
  std::string Title() const;
  void ChangeActiveForTitleLabel(bool flag);
  System::Action<> BackButtonAction;

 protected:
  void Awake() override;

 private:
  Engine::Ref<Engine::SceneObject> m_CommonWindow;
  Engine::Ref<Tarsk::ButtonEvent> m_BackButton;
  Engine::Ref<Tarsk::TextMeshUI> m_window_label;
  Engine::Ref<Engine::SceneObject> m_TextRoot;

 public:
  LUMEVA_COMPONENT_DECLARE(CommonController);
};

class WindowSwitchManager final : public Fenlow::FenlowBehaviour {
 public:
  void OpenPreset();
  void ChangeWindow(WindowType type);
  void ChangeWindow(WindowType own, WindowType type, System::Action<> onComplete);
  void BackWindow();
  void SetBackButtonAction(System::Action<> action);
  bool CanRunOutAnimation() const;
  void BackButtonActive(bool isActive);
  void SetTitleButtonActive(bool isActive);
  void WindowAllHide();
  void CloseAnimation(System::Action<> onComplete = nullptr);
  void ClosePreset(System::Action<> onComplete);
  void Setup();
  void SetOnCompletePreview(System::Action<> action) { m_OnComplete_Preview = std::move(action); }

  WindowType NowWindow() const { return m_NowWindow; }
  CommonController* Common() const { return m_CommonController.Get(); }
  ::PresetController* Controller(WindowType type) const;
  class EditWindowControllerBase* Edit() const;
  class PreViewWindowController* Preview() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Ref<::PresetController> m_EditController;
  Engine::Ref<::PresetController> m_PreViewController;
  Engine::Ref<::PresetController> m_BgSelectController;
  Engine::Ref<::PresetController> m_FrontEffectSelectController;
  Engine::Ref<::PresetController> m_CharaChangeWindowController;
  Engine::Ref<CommonController> m_CommonController;
  WindowType m_NowWindow = WindowType::None;
  System::Action<> m_OnComplete_Edit;
  System::Action<> m_OnComplete_Preview;
  std::map<WindowType, std::string> m_SceneTypeNameTable;
  std::vector<std::pair<WindowType, Engine::Ref<::PresetController>>> m_dictionary;
  std::map<WindowType, System::Action<>> m_BackKeyActions;

 public:
  LUMEVA_COMPONENT_DECLARE(WindowSwitchManager);
};

// The edit window's face to the switch manager (its list animation).
class EditWindowControllerBase : public ::PresetController {
 public:
  virtual void UpdateAnimation(int n, System::Action<> onComplete) = 0;
};

// ---- preview ----

namespace Preview {

// Asks whether to save the changes before leaving the preview.
class SaveConfirmDialog final : public Tarsk::DialogBase {
 public:
  void Open(System::Action<bool> onComplete);
  void SetUp();
  Tarsk::ButtonEvent* SaveButton() const { return m_SaveButton.Get(); }
  Tarsk::ButtonEvent* CancelButton() const { return m_CanncelButton.Get(); }

 protected:
  void DoStart() override;
  void DoOnClosed() override;

 private:
  Engine::Ref<Tarsk::ButtonEvent> m_CanncelButton;
  Engine::Ref<Tarsk::ButtonEvent> m_SaveButton;
  Engine::Ref<Tarsk::TextMeshUI> m_InfoText;
  System::Action<bool> m_OnComplete;
  int m_Answer = -1;  // -1: none yet, 0: cancel, 1: save

 public:
  LUMEVA_COMPONENT_DECLARE(SaveConfirmDialog);
};

}  // namespace Preview

class PreViewWindowController final : public ::PresetController {
 public:
  static constexpr std::uint32_t DefaultBgMstId = 1;
  enum InOutAnimeType { In = 0, Out = 1 };

  // The edit state, shared by every window of the editor for the life of the process.
  struct EditState {
    std::uint32_t CacheFrontEffectId = 0;
    std::uint32_t CacheBackGroundId = 0;
    std::uint32_t CacheCharaId = 0;
    std::uint32_t CachePhotoId = 0;
    bool CacheIsEvolve = false;
    bool IsEdit = false;
  };
  static EditState& State();
  static int SelectedIndex() { return HomePresetManager::SelectedIndex(); }
  static void SetSelectedIndex(int index) { HomePresetManager::SetSelectedIndex(index); }

  void LoadWindow(bool isForward, System::Action<> onComplete) override;
  void OnClickBackKey() override;
  void UpdateScrollView() override {}
  void Initialized();
  bool Changed() const;
  void UIUpdate();
  // Saves the edited slot; on success stores it in the manager (it becomes the home
  // screen's preset), makes the values the new start and tells the player, then onComplete.
  // A refused save leaves everything as it was and releases the lock it took.
  void Save(System::Action<> onComplete) { Save(std::move(onComplete), nullptr); }
  // As above; onRefused when the server refused the save.
  void Save(System::Action<> onComplete, System::Action<> onRefused);
  void ChangedMessageDialog(System::Action<> onComplete);
  void OpenMessageDialog(const std::string& message);

  bool IsBackGroundSelectable() const { return m_BackGroundSelectable; }
  bool IsFrontEffectSelectable() const { return m_FrontEffectSelectable; }
  Engine::Image* BgImage() const { return m_BgImage.Get(); }
  Engine::Image* CardIllustImage() const { return m_CardIllustImage.Get(); }
  Engine::Image* RestChara() const { return m_RestChara.Get(); }
  // The front effect's template as the home shows it (its one child while shown).
  Engine::SceneObject* FrontEffectAnimeParent() const { return m_FrontEffectAnimeParent.Get(); }
  // The stage of an evolved animation card's moving illustration (its one child while shown).
  Engine::SceneObject* CardIllustAnimeParent() const { return m_CardIllustAnimeParent.Get(); }
  Tarsk::ButtonEvent* SaveButton() const { return m_SaveButton.Get(); }
  Tarsk::ButtonEvent* CancelButton() const { return m_CancelButton.Get(); }
  Tarsk::ButtonEvent* BgSettingButton() const { return m_BgSettingButton.Get(); }
  Tarsk::ButtonEvent* FgSettingButton() const { return m_FgSettingButton.Get(); }
  Tarsk::ButtonEvent* CharaChangeButton() const { return m_CharaChangeButton.Get(); }
  Preview::SaveConfirmDialog* SaveConfirm() const { return m_SaveConfirmDialog.Get(); }
  Tarsk::ShortMessageDialog* MessageDialog() const { return m_MessageDialog.Get(); }
  // How many pictures the layers have asked for (a redraw of unchanged values asks for none).
  int LoadCount() const { return m_LoadCount; }

 private:
  void CharaUiUpdate();
  void CardIllustrationUiUpdate();
  void BackGroundUiUpdate();
  void FrontEffectUiUpdate();
  void OneBeforeCacheUpdate();
  void SetSelectors(bool on);
  void ClearIllustAnime();
  void ClearFrontEffect();
  std::uint64_t m_FrontSerial = 0;
  void LoadStillIllust(const Tarsk::CardMst& card, bool evolved);
  std::uint64_t m_IllustSerial = 0;
  void PlayOut(System::Action<> onComplete);
  void OpenSelection(WindowType type, System::Action<> onBack);
  static std::uint32_t LowestOwnedUrCard();

  Engine::Ref<Tarsk::ButtonEvent> m_CancelButton, m_SaveButton, m_BgSettingButton, m_FgSettingButton, m_CharaChangeButton;
  Engine::Ref<Preview::SaveConfirmDialog> m_SaveConfirmDialog;
  Engine::Ref<Engine::Image> m_BgImage, m_CardIllustImage, m_RestChara;
  Engine::Ref<Engine::SceneObject> m_BgSelectorOn, m_FgSelectorOn;
  Engine::Ref<Engine::SceneObject> m_CardIllustAnimeParent, m_FrontEffectAnimeParent;
  Engine::Ref<PresetWindowAnime> m_InOutAnime;
  Engine::Ref<Tarsk::ShortMessageDialog> m_MessageDialog;
  bool m_BackGroundSelectable = true, m_FrontEffectSelectable = true;
  std::uint32_t OneBeforFront = 0, OneBeforBack = 0, OneBeforChara = 0, OneBeforPhoto = 0;
  bool OneBeforEvolvevalue = false;
  std::uint32_t InitialFrontValue = 0, InitialBackValue = 0, InitialCharaValue = 0, InitialPhotoValue = 0;
  bool InitialEvolveValue = false;
  Tarsk::SpriteLoadHandle m_BgLoad, m_CharaLoad, m_IllustLoad;
  int m_LoadCount = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(PreViewWindowController);
};

// ---- edit window ----

namespace Edit {

struct ItemData {
  explicit ItemData(int presetNo);
  int PresetNo() const { return m_PresetNo; }
  bool m_IsEnableButton = false;

 private:
  int m_PresetNo = 0;
};

// One slot's row: its number, what its preset holds, the edit and clear buttons.
class Cell final : public Fenlow::FenlowBehaviour {
 public:
  using Clicked = System::Action<bool, bool, int>;
  void UpdateContent(const ItemData& itemData, Clicked onClicked);
  void UpdateUI();
  void InAnimation(int n, System::Action<> onComplete);
  int Index = 0;
  Tarsk::ButtonEvent* EditButton() const { return m_EditButton.Get(); }
  Tarsk::ButtonEvent* ClearButton() const { return m_CancelButton.Get(); }
  Engine::SceneObject* CardIllustPanel() const { return m_CardIllustPanel.Get(); }
  Engine::SceneObject* OtherPanel() const { return m_OtherPanel.Get(); }
  Engine::Image* BackLineImage() const { return m_BackLineImage.Get(); }

 private:
  Engine::Ref<Tarsk::TextMeshUI> m_PresetNoText;
  Engine::Ref<Tarsk::ButtonEvent> m_EditButton, m_CancelButton;
  Engine::Ref<Engine::Image> m_Bg, m_Chara, m_FrontEffect, m_CardIllust;
  Engine::Ref<Engine::SceneObject> m_CardIllustPanel, m_OtherPanel;
  Engine::Ref<Engine::Image> m_BackLineImage;
  Engine::Ref<PresetWindowAnime> m_Animator;
  Tarsk::SpriteLoadHandle m_Loads[4];

 public:
  LUMEVA_COMPONENT_DECLARE(Cell);
};

// Asks before a slot is cleared.
class ClearDialog final : public Tarsk::DialogBase {
 public:
  void ShowDialog(int presetNo, System::Action<bool> onComplete);
  Tarsk::ButtonEvent* OkButton() const { return m_OkButton.Get(); }
  Tarsk::ButtonEvent* CancelButton() const { return m_CancelButton.Get(); }
  std::string Message() const;

 protected:
  void DoStart() override;

 private:
  Engine::Ref<Tarsk::ButtonEvent> m_CancelButton, m_OkButton;
  Engine::Ref<Tarsk::TextMeshUI> m_ContextMessage;
  System::Action<bool> m_onComplete;

 public:
  LUMEVA_COMPONENT_DECLARE(ClearDialog);
};

class EditWindowController final : public EditWindowControllerBase {
 public:
  void LoadWindow(bool isForward, System::Action<> onComplete) override;
  void UpdateScrollView() override {}
  void UpdateData();
  void UpdateAnimation(int n, System::Action<> onComplete) override;
  void ShowDialog(int index);
  void OpenMessageDialog(const std::string& message);
  const std::vector<ItemData>& Items() const { return m_Items; }
  Cell* CellAt(int index) const;
  ClearDialog* Clear() const { return m_ClearDialog.Get(); }
  Tarsk::ShortMessageDialog* MessageDialog() const { return m_MessageDialog.Get(); }

 private:
  void OnCellClicked(bool isEdit, bool isEnable, int index);

  std::vector<Engine::Ref<Cell>> m_Cells;
  Engine::Ref<ClearDialog> m_ClearDialog;
  Engine::Ref<Tarsk::ShortMessageDialog> m_MessageDialog;
  std::vector<ItemData> m_Items;

 public:
  LUMEVA_COMPONENT_DECLARE(EditWindowController);
};

}  // namespace Edit

// ---- background window ----

namespace Bg {

struct BgData {
  std::uint32_t m_Id = 0;
  Tarsk::PRESET_BACKGROUND_TYPE m_Type = Tarsk::PRESET_BACKGROUND_TYPE::NONE;
  std::int64_t m_ObtainId = 2;
};

// One thumbnail of the grid (an item of its scroll list, reused while it scrolls).
class PresetBgCell final : public Tarsk::ScrollItemBase {
 public:
  Tarsk::ButtonEvent* Button() const { return m_ButtonEvent.Get(); }
  Engine::Image* BgImage() const { return m_BgImgate.Get(); }
  void SetSelect(bool selected);
  bool IsSelectShown() const;
  // The mark of the other slots that use this background; empty hides it.
  void SetSetLabel(const std::string& text);
  std::string SetLabelText() const;
  // The entry that takes the choice away (the front-effect list's first): its text instead of
  // a picture and labels.
  void SetRemove(bool remove);
  bool IsRemove() const { return m_IsRemove; }
  std::uint32_t Id = 0;
  Tarsk::SpriteLoadHandle Load;

 private:
  Engine::Ref<Tarsk::ButtonEvent> m_ButtonEvent;
  Engine::Ref<Engine::SceneObject> m_RemoveText;
  bool m_IsRemove = false;
  Engine::Ref<Engine::Image> m_BgImgate;
  Engine::Ref<Engine::SceneObject> m_SelectLabel;
  Engine::Ref<Engine::SceneObject> m_SetLabel;
  Engine::Ref<Tarsk::TextMeshUI> m_SetLabelText;

 public:
  LUMEVA_COMPONENT_DECLARE(PresetBgCell);
};

// One grid entry: an id, or the remove entry.
struct GridEntry {
  std::uint32_t id = 0;
  bool remove = false;
};
// What a grid shows: its entries, the chosen one, the kind of entry and its pictures, and what
// a tap does.
struct GridContent {
  std::vector<GridEntry> entries;
  std::uint32_t chosen = 0;
  HomePresetType type = HomePresetType::None;
  SpriteType sprite = SpriteType::None;
  System::Func<std::string, std::uint32_t> fileOf;
  System::Action<bool, std::uint32_t> onPick;
};
// Fills one cell with the entry at its index: the chosen one marked, the other slots that use
// the entry named (the slot being edited left out), the picture of `sprite` by the name
// `fileOf` gives (none: no picture); a tap calls onPick(remove, id). A cell past the entries
// is hidden.
void FillCell(PresetBgCell& cell, const GridContent& content);

// The selection windows' common part: tabs, the order switch and a grid of pictures, filled
// from the server's list of what the player owns each time the window is shown. The first tab
// selection of a window object plays no reload animation; later ones do.
class SelectGridWindowController : public ::PresetController {
 public:
  enum AnimeType { In = 0, Out = 1, Reload = 2 };
  void LoadWindow(bool isForward, System::Action<> onComplete) override;
  void Initialized();
  void ReloadWindow(bool isForward, System::Action<> onComplete);
  void NextTab(int index);
  // The order of the sort bar's switch (ascending until the player turns it).
  bool IsAscend() const;
  // The ids shown, in grid order (a remove entry is 0).
  const std::vector<std::uint32_t>& ShownIds() const { return m_ShownIds; }
  // The cell that shows the entry at this index now (none while it is scrolled away or the
  // list is still being laid out).
  PresetBgCell* CellAt(int index) const;
  Tarsk::SimpleScroll* ScrollView() const { return m_ScrollView.Get(); }
  Tarsk::ToggleRadio* Tabs() const { return m_menu_toggles.Get(); }
  Lumeva::SortMenu* Sort() const { return m_SortMenu.Get(); }
  int ReloadAnimations() const { return m_ReloadAnimations; }

 protected:
  explicit SelectGridWindowController(int noTab, int firstTab) : m_Tab(noTab), m_NoTab(noTab), m_FirstTab(firstTab) {}
  // The server's answer has come: the owned entries are read again.
  virtual void ReadOwned() = 0;
  // Fills the grid with the entries; a tap calls onPick(remove, id).
  void Show(const std::vector<GridEntry>& entries, std::uint32_t chosen, HomePresetType type, SpriteType sprite,
            const System::Func<std::string, std::uint32_t>& fileOf, System::Action<bool, std::uint32_t> onPick);

  Engine::Ref<Tarsk::ToggleRadio> m_menu_toggles;
  // Four thumbnails a line, as many lines as the entries need.
  Engine::Ref<Tarsk::SimpleScroll> m_ScrollView;
  Engine::Ref<PresetWindowAnime> m_InOutAnime;
  // The sort bar: only its ascending/descending switch is used.
  Engine::Ref<Lumeva::SortMenu> m_SortMenu;
  int m_Tab;

 private:
  int m_NoTab, m_FirstTab;
  bool InitialzeAnimation = true;
  bool m_Bound = false;
  std::vector<std::uint32_t> m_ShownIds;
  GridContent m_Content;
  int m_ReloadAnimations = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(SelectGridWindowController);
};

class BgSelectWindowController final : public SelectGridWindowController {
 public:
  BgSelectWindowController()
      : SelectGridWindowController(static_cast<int>(Tarsk::PRESET_BACKGROUND_TYPE::NONE), static_cast<int>(Tarsk::PRESET_BACKGROUND_TYPE::ALL)) {}
  void OnClickBackKey() override;
  void UpdateScrollView() override;
  void OnPick(std::uint32_t id);
  Tarsk::PRESET_BACKGROUND_TYPE NowTab() const { return static_cast<Tarsk::PRESET_BACKGROUND_TYPE>(m_Tab); }

 protected:
  void ReadOwned() override;

 private:
  std::vector<BgData> m_BgDeta;

 public:
  LUMEVA_COMPONENT_DECLARE(BgSelectWindowController);
};

}  // namespace Bg

// The front-effect window: the remove entry, then the owned front effects of the tab.
class FrontEffectWindowController final : public Bg::SelectGridWindowController {
 public:
  enum class FrontEffectType { None = -1, All = 0, Nature = 1, Artificial = 2, Others = 3 };
  static constexpr int MaxCellCount = 4;
  FrontEffectWindowController()
      : SelectGridWindowController(static_cast<int>(FrontEffectType::None), static_cast<int>(FrontEffectType::All)) {}
  void OnClickBackKey() override;
  void UpdateScrollView() override;
  void OnPick(bool remove, std::uint32_t id);
  FrontEffectType NowTab() const { return static_cast<FrontEffectType>(m_Tab); }

 protected:
  void ReadOwned() override;

 private:
  struct Source {
    std::uint32_t m_id = 0;
    Tarsk::PRESET_FOREGROUND_TYPE m_Type = Tarsk::PRESET_FOREGROUND_TYPE::NONE;
    std::int64_t m_ObtainId = 2;
  };
  std::vector<Source> m_FrontEffectData;

 public:
  LUMEVA_COMPONENT_DECLARE(FrontEffectWindowController);
};

}  // namespace Lumeva::HomePreset

namespace Lumeva {

class HomePresetScene final : public Tarsk::SceneBase, public Tarsk::ISceneType {
 public:
  Tarsk::SceneType SceneType() const override { return Tarsk::SceneType::HomePresetScene; }
  static HomePreset::WindowSwitchManager* WindowSwitchInstance();
  static void SetObject(HomePreset::WindowSwitchManager* manager);

  void SetMainHeader() override;
  void LoadScene(bool, Action onComplete) override { onComplete.Call(); }
  void ReloadScene(bool, Action onComplete) override { onComplete.Call(); }
  void EnterScene(bool, Action onComplete) override { onComplete.Call(); }
  void PostEnterScene(bool isForward, Action onComplete) override;
  void PreExitScene(bool isForward, Action onComplete) override;
  void ExitScene(bool, Action onComplete) override { onComplete.Call(); }
  // The header's back button: the list closes, then the screen is left.
  void OnExit();

 protected:
  void DoOnDestroy() override;

 public:
  LUMEVA_COMPONENT_DECLARE(HomePresetScene);
};

}  // namespace Lumeva
