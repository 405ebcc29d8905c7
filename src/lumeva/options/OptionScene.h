/*
 * Static calls on the scene class take a request, and the scene hands it to the one dialog it
 * holds. The dialog fills a single option record that its tabs edit in turn, so a change made on
 * one tab is still there after switching to another. The result comes back through callbacks, one
 * for OK and one for Cancel. Opening spans frames, so callers poll the scene's state before they
 * reach for the dialog.
 */
#pragma once
// The options: a dialog with four tabs on a micro scene of its own, opened over whatever
// screen is current (the sub-menu's option entry). The dialog edits a copy of the stored
// option record; OK stores it and writes the save file, Cancel drops it (asking first when
// something changed).

#include <array>
#include <map>
#include <string>

#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/options/OptionTabs.h"
#include "system/Delegate.h"
#include "tarsk/enums/LIVE_LEVEL.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/dialog/DialogBase.h"
#include "tarsk/ui/tabs/Tabs.h"

namespace Lumeva {

class OptionDialogObject : public Tarsk::DialogBase {
 public:
  // The values are the tab bar's indices and the slots of m_TabList, so they must run from 0 to
  // kTabCount - 1 without gaps.
  enum class TAB_TYPE { LIVE = 0, LIVE_SKIN = 1, VOLUME = 2, SYSTEM = 3 };
  static constexpr int kTabCount = 4;
  // The tab templates: the folder, then the template name.
  static constexpr const char* TAB_PATH = "SceneObjects/Option/{0}";
  static const std::array<const char*, kTabCount>& TabPrefabTable();

  void OpenDialog(int type, Action onCloseOkButton, Action onCloseCancelButton, bool isConfirmBeforeLive,
                  Tarsk::LIVE_LEVEL selectLiveLevel, bool isMulti);
  // Type 0 is the LIVE tab. No cancel callback is passed, so the caller hears only of OK.
  void OpenForConfirmBeforeLive(Action onCloseOkButton, bool isMulti) {
    OpenDialog(0, std::move(onCloseOkButton), nullptr, true, Tarsk::LIVE_LEVEL::NORMAL, isMulti);
  }
  // An animation or other work in progress counts as not closed yet.
  bool IsDialogClosed() const { return !IsBusy() && IsClosed(); }

  void OkButtonEvent();
  // Also the path of the escape button. What counts is whether the copy differs, not whether
  // something was touched: an icon size moved from 100 to 130 and back to 100 closes without the
  // question.
  void CancelButtonEvent();
  OptionTabBase* CurrentTab() const { return m_CurrentTab.Get(); }
  // Null until the tab has been made, which for a tab other than the opening one happens on its
  // first selection.
  OptionTabBase* Tab(TAB_TYPE type) const { return m_TabList[static_cast<std::size_t>(type)].Get(); }
  const OptionRecord& EditedRecord() const { return m_SaveData; }
  // Stays true after a value is changed back, so it does not prove that the copy differs from the
  // stored record.
  bool IsSettingChanged() const { return m_IsSettingChanged; }
  // True while the discard question is up; escaping from the question clears it and keeps the
  // edits.
  bool IsChangeConfirm() const { return m_IsChangeConfirm; }
  Tarsk::SimpleTab* TabBar() const { return m_Tab.Get(); }
  Tarsk::ButtonEvent* OkButton() const { return m_OkButton.Get(); }
  Tarsk::ButtonEvent* CancelButton() const { return m_CancelButton.Get(); }
  // Selects a tab as the tab bar does.
  void SelectTab(int index);

  Action OnCloseOkButton;

 protected:
  void DoOnOpen() override;
  void DoOnOpened() override;
  void DoOnClose() override;
  void DoOnClosed() override;
  void DoOnClickEscapeButton() override { CancelButtonEvent(); }
  void DoOnDestroy() override;

 private:
  void Initialize();
  // False when the tab's template cannot be made.
  bool CreateTabObject(int type, bool openAfter);
  void ChangeTab(int type);
  void SettingChange() { m_IsSettingChanged = true; }
  void MGLSettingChange() { m_IsMGLSettingChanged = true; }
  void SetClosedBgm(bool isOnClose);
  void OnMissionClear();
  void CloseWith(Tarsk::DialogResultCode code);

  Engine::Ref<OptionUiSettings> m_OptionUiSettings;
  Engine::Ref<Tarsk::TextMeshUI> m_TitleText;
  Engine::Ref<Tarsk::SimpleTab> m_Tab;
  Engine::Ref<Tarsk::ButtonEvent> m_CancelButton, m_OkButton;
  Engine::Ref<Engine::Transform> m_TabParent;
  bool m_isMultiLive = false;
  // The working copy shared by the tabs. With a stored speed of 5.7 edited to 5.8, this holds 5.8
  // while the stored record keeps 5.7 until OK.
  OptionRecord m_SaveData;
  bool m_IsSettingChanged = false;
  bool m_IsClickOkButton = false;
  bool m_IsMGLSettingChanged = false;
  Engine::Ref<OptionTabBase> m_CurrentTab;
  Action m_OnCloseCancelButton;
  bool m_IsChangeConfirm = false;
  std::optional<Tarsk::Sound::SoundPlayingData> m_PlayingBgmData;
  bool m_IsPlayingBgmOnOpen = false;
  Tarsk::LIVE_LEVEL m_SelectLiveLevel = Tarsk::LIVE_LEVEL::NORMAL;
  std::array<Engine::Ref<OptionTabBase>, kTabCount> m_TabList;
  bool m_Initialized = false;

 public:
  LUMEVA_COMPONENT_DECLARE(OptionDialogObject);
};

class OptionScene : public Fenlow::FenlowBehaviour {
 public:
  using Action = System::Action<>;
  // The number, not the name, picks the tab: LiveProduction (1) opens TAB_TYPE::LIVE_SKIN and
  // LiveSkin (2) opens TAB_TYPE::VOLUME. Renumbering either enum changes which tab callers get.
  enum class OptionType { Live = 0, LiveProduction = 1, LiveSkin = 2, System = 3 };

  static void Open(bool isMulti) { Open(OptionType::Live, nullptr, nullptr, Tarsk::LIVE_LEVEL::NORMAL, isMulti); }
  static void Open(OptionType type, bool isMulti) { Open(type, nullptr, nullptr, Tarsk::LIVE_LEVEL::NORMAL, isMulti); }
  static void Open(Action onCloseOkButton, Action onCloseCancelButton, Tarsk::LIVE_LEVEL selectLiveLevel, bool isMulti) {
    Open(OptionType::Live, std::move(onCloseOkButton), std::move(onCloseCancelButton), selectLiveLevel, isMulti);
  }
  static void Open(OptionType type, Action onCloseOkButton, Action onCloseCancelButton, Tarsk::LIVE_LEVEL selectLiveLevel,
                   bool isMulti);
  static void OpenConfirmBeforeLive(Action onCloseOkButton, bool isMulti);
  static void Close();
  static bool IsLoading() { return ms_IsLoading; }
  // Says that the scene exists, not that its dialog has finished opening; for that, ask the
  // dialog's IsOpened and IsBusy.
  static bool IsLoaded() { return !ms_IsLoading && ms_Instance; }
  static bool IsClosed();
  // Null before the scene is loaded and again once it has closed, so don't keep the pointer across
  // frames.
  static OptionScene* Instance() { return ms_Instance.Get(); }
  // Set by the home screen while it shows: called when OK changed the home background movie switch.
  static inline Action OnChangeHomeSceneBGSettings;

  OptionDialogObject* Dialog() const { return m_OptionDialog.Get(); }

 protected:
  void OnDestroy() override;

 private:
  static void LoadScene(Action onComplete);
  void OpenDialog(int type, Action onOk, Action onCancel, bool isConfirmBeforeLive, Tarsk::LIVE_LEVEL level, bool isMulti);

  static inline Engine::Ref<OptionScene> ms_Instance;
  static inline bool ms_IsLoading = false;
  bool m_isHomeSceneBGMoviePlay = true;
  Engine::Ref<OptionDialogObject> m_OptionDialog;

 public:
  LUMEVA_COMPONENT_DECLARE(OptionScene);
};

}  // namespace Lumeva
