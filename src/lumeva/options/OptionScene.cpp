/*
 * Lets the player edit the options in a dialog that lives in its own small scene. OptionScene
 * loads or reuses that scene, opens the dialog and unloads the scene when the dialog closes. The
 * dialog works on m_SaveData, a deep copy of the stored record that its tabs share, and makes a
 * tab the first time it is chosen. OK copies the edits back and saves them; cancel leaves the
 * stored record alone, after a question if something really changed. Once closed, the volumes and
 * the background music are set again from the stored state.
 */
#include "lumeva/options/OptionScene.h"

#include <exception>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/templates/SceneTemplate.h"
#include "fenlow/serialization/SerializationUtils.h"
#include "fenlow/text/Format.h"
#include "lumeva/home/HomePresetView.h"
#include "mirqgamelib/PaymentRecords.h"
#include "system/Statics.h"
#include "tarsk/data/managers/MngMissionData.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/ids/DialogId.h"
#include "tarsk/platform/MngMGLData.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/system/TimerUtil.h"
#include "tarsk/ui/dialog/TextDialog.h"

namespace Lumeva {

namespace {

using Tarsk::SoundManager;

// The callback is static and so outlives the scene that calls it; this reset drops whatever it
// holds.
System::StaticReset s_optionSceneReset([] { OptionScene::OnChangeHomeSceneBGSettings = nullptr; });

// Returns the stored record by reference, so an assignment to the result changes the options in
// memory at once. SaveOptions is still needed to write them out.
OptionRecord& StoredRecord() { return Tarsk::MngSaveData::OptionSaveData().OptionData(); }

// A failed write is only logged; the new values stay in memory.
void SaveOptions() {
  if (!Tarsk::MngSaveData::OptionSaveData().Save()) Engine::Log::Warning("OptionDialog: the option save data was not written");
}

}  // namespace

// --- dialog ---

const std::array<const char*, OptionDialogObject::kTabCount>& OptionDialogObject::TabPrefabTable() {
  // The position in this table is the tab's index in the bar and in m_TabList, so the three must
  // keep the same order.
  static const std::array<const char*, kTabCount> table{"LiveTab", "LiveSkinTab", "VolumeTab", "SystemTab"};
  return table;
}

void OptionDialogObject::OpenDialog(int type, Action onCloseOkButton, Action onCloseCancelButton, bool isConfirmBeforeLive,
                                    Tarsk::LIVE_LEVEL selectLiveLevel, bool isMulti) {
  m_SelectLiveLevel = selectLiveLevel;
  m_isMultiLive = isMulti;
  // A fresh copy for each opening, so edits cancelled last time do not come back.
  m_SaveData = Fenlow::SerializationUtils::DeepCopy(StoredRecord());
  if (m_Tab) {
    m_Tab->sceneObject()->SetActive(!isConfirmBeforeLive);
    // Selecting a tab here does not reach SelectTab of this dialog: on the first opening the
    // handler is not set yet, and later it returns because the dialog is not open.
    m_Tab->SelectTab(type);
  }
  Initialize();
  OnCloseOkButton = std::move(onCloseOkButton);
  m_OnCloseCancelButton = std::move(onCloseCancelButton);
  CreateTabObject(type, true);
}

void OptionDialogObject::Initialize() {
  // The dialog can be opened more than once, but the handlers need to be set only once.
  if (m_Initialized) return;
  m_Initialized = true;
  const Engine::Ref<OptionDialogObject> self(this);
  if (m_Tab) m_Tab->OnSelected = System::Action<int>([self](int index) {
    if (self) self->SelectTab(index);
  });
  if (m_OkButton) m_OkButton->SetOnClick([self] {
    if (self) self->OkButtonEvent();
  });
  // The cancel button is the dialog's escape button, whose click (and the back key) cancels.
  if (m_CancelButton && m_CancelButton.Get() != EscapeButton()) m_CancelButton->SetOnClick([self] {
    if (self) self->CancelButtonEvent();
  });
}

void OptionDialogObject::SelectTab(int index) {
  // Choices made before the dialog is fully open are dropped, as are indices without a tab.
  if (!IsOpened() || index < 0 || index >= kTabCount) return;
  if (m_TabList[static_cast<std::size_t>(index)]) return ChangeTab(index);
  if (CreateTabObject(index, false)) return;
  // A tab whose template cannot be made (an installation fault, logged as an error) stays
  // absent: the bar goes back to the tab that shows.
  for (int i = 0; i < kTabCount; ++i)
    if (m_TabList[static_cast<std::size_t>(i)] && m_TabList[static_cast<std::size_t>(i)] == m_CurrentTab && m_Tab) m_Tab->SelectTab(i);
}

// A tab template that cannot be loaded leaves the tab absent (and a first opening unopened).
bool OptionDialogObject::CreateTabObject(int type, bool openAfter) {
  const std::size_t slot = static_cast<std::size_t>(type);
  // The cast above turns a negative type into a huge number, so the slot is used only after this
  // check.
  if (type < 0 || type >= kTabCount) return false;
  if (!m_TabList[slot]) {
    Engine::SceneTemplate* tabTemplate = nullptr;
    try {
      tabTemplate = Engine::SceneTemplate::Load(Fenlow::StringExtensions::AsFormat(TAB_PATH, TabPrefabTable()[slot]));
    } catch (const std::exception& e) {
      Engine::Log::Error(std::string("OptionDialog: no tab template: ") + e.what());
    }
    if (!tabTemplate) return false;
    Engine::SceneObject* made = tabTemplate->Instantiate(m_TabParent ? m_TabParent.Get() : transform());
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(made->transform())) {
      rect->setLocalScale({1, 1, 1});
      rect->setAnchoredPosition({0, 0});
    }
    OptionTabBase* tab = made->GetComponent<OptionTabBase>();
    if (!tab) {
      Engine::Log::Error("OptionDialog: the tab template has no tab");
      // The instance is already in the scene at this point and has to be destroyed, or it would
      // stay there without an owner.
      Engine::Object::Destroy(made);
      return false;
    }
    if (!tab->OptionSettings()) tab->SetOptionSettings(m_OptionUiSettings.Get());
    m_TabList[slot] = tab;
  }
  // The tab becomes current before Open, because DoOnOpen and DoOnOpened do nothing without a
  // current tab.
  ChangeTab(type);
  if (openAfter) Open();
  return true;
}

void OptionDialogObject::ChangeTab(int type) {
  OptionTabBase* tab = m_TabList[static_cast<std::size_t>(type)].Get();
  if (!tab) return;
  // Choosing the tab that already shows skips the closing part but still initialises it again.
  // When leaving another tab the music is put back too, in case that tab was playing something
  // else.
  if (OptionTabBase* current = m_CurrentTab.Get(); current && current != tab) {
    current->Close();
    current->sceneObject()->SetActive(false);
    SetClosedBgm(false);
  }
  m_CurrentTab = tab;
  tab->sceneObject()->SetActive(true);
  // The change callbacks are off while Initialize fills in the tab, so values set by the code are
  // not taken for edits by the player.
  tab->OnSettingsChange = nullptr;
  tab->OnMGLSettingsChange = nullptr;
  // The tab gets a pointer to the shared copy, so edits survive a change of tab. The pointer
  // refers to a member of this dialog, which therefore has to outlive its tabs' use of it.
  tab->Initialize(&m_SaveData);
  const Engine::Ref<OptionDialogObject> self(this);
  tab->OnSettingsChange = System::Action<>([self] {
    if (self) self->SettingChange();
  });
  tab->OnMGLSettingsChange = System::Action<>([self] {
    if (self) self->MGLSettingChange();
  });
  tab->PlayMove();
  if (type == static_cast<int>(TAB_TYPE::LIVE))
    if (auto* live = dynamic_cast<OptionTabLive*>(tab)) {
      const Engine::Ref<OptionTabLive> liveRef(live);
      const Tarsk::LIVE_LEVEL level = m_SelectLiveLevel;
      // The level is set with a delay, by which time the tab may be gone; the callback holds its
      // own reference and a copy of the level, and does not touch the dialog.
      Tarsk::TimerUtil::ExecWaitFrame(System::Action<>([liveRef, level] {
        if (liveRef) liveRef->SetLiveLevel(level);
      }), 1);
    }
}

void OptionDialogObject::DoOnOpen() {
  if (!m_CurrentTab) return;
  // Remembered for SetClosedBgm, which must know on closing whether there was music to return to.
  m_IsPlayingBgmOnOpen = SoundManager::IsPlayingBgm();
  m_IsClickOkButton = false;
  m_CurrentTab->ResetScrollPos();
  // Scrolling stays off during the opening and is turned on again in DoOnOpened.
  m_CurrentTab->SetScrollEnabled(false);
  OnMissionClear();
}

void OptionDialogObject::DoOnOpened() {
  if (!m_CurrentTab) return;
  m_CurrentTab->SetScrollEnabled(true);
  // Both flags are cleared only now, so changes reported during the opening do not count as edits.
  m_IsSettingChanged = false;
  m_IsMGLSettingChanged = false;
  m_CurrentTab->PlayMove();
  const auto playing = SoundManager::GetPlayingBgmList();
  // Only the first playing track is kept, and an empty list clears what an earlier opening had
  // stored.
  m_PlayingBgmData = playing.empty() ? std::nullopt : std::optional(playing.front());
}

// Opening the options clears the missions that ask for it; the request is fire-and-forget.
void OptionDialogObject::OnMissionClear() {
  std::vector<std::uint32_t> ids;
  for (const auto& mission : Tarsk::MngMissionData::MissionDataList())
    if (mission && mission->ConditionType() == Tarsk::MISSION_CONDITION_TYPE::LIVE_SETTING_OPTION && !mission->IsAchieved())
      ids.push_back(mission->MissionId());
  // With no open mission of this kind, no request is sent.
  if (!ids.empty()) Tarsk::MngMissionData::SendMissionClear(ids, nullptr);
}

void OptionDialogObject::CloseWith(Tarsk::DialogResultCode code) {
  // The result is set before closing, so the handlers that run on close can read it.
  SetResultCode(code);
  Close();
}

void OptionDialogObject::OkButtonEvent() {
  if (IsBusy() || !IsOpened()) return;
  // From here on the stored record holds the edits, even if the request below is refused.
  StoredRecord() = Fenlow::SerializationUtils::DeepCopy(m_SaveData);
  SaveOptions();
  m_IsClickOkButton = true;
  // The payment alert also has to be sent out, and the dialog stays open until the answer arrives.
  // Either answer closes it with Ok.
  if (m_IsMGLSettingChanged && Tarsk::MngMGLData::IsUseMGL()) {
    const Engine::Ref<OptionDialogObject> self(this);
    // A refused setting puts the stored switch back; the dialog closes either way.
    Tarsk::MngMGLData::SendPurchaseAlertSetting(
        MirqGameLib::PurchaseAlertSetting(StoredRecord().IsInfoPaymentAlert(), 0.0), System::Action<>([self] {
          if (self) self->CloseWith(Tarsk::DialogResultCode::Ok);
        }),
        System::Action<>([self] {
          // Flipping the value undoes the change: an alert just switched on is stored as true and
          // goes back to false. This uses only the stored record, so it works even if the dialog
          // is gone; the other edits stay saved.
          StoredRecord().IsInfoPaymentAlert(!StoredRecord().IsInfoPaymentAlert());
          SaveOptions();
          if (self) self->CloseWith(Tarsk::DialogResultCode::Ok);
        }));
    return;
  }
  CloseWith(Tarsk::DialogResultCode::Ok);
}

void OptionDialogObject::CancelButtonEvent() {
  if (!m_CurrentTab || IsBusy() || !IsOpened() || m_IsChangeConfirm) return;
  // The flag alone is not enough, since a value can be changed and set back: 80 to 70 and again to
  // 80 leaves both records equal, and the dialog closes without a question.
  if (!m_IsSettingChanged || Fenlow::SerializationUtils::Equals(m_SaveData, StoredRecord()))
    return CloseWith(Tarsk::DialogResultCode::Cancel);
  m_CurrentTab->StopMove();
  // Blocks a second cancel while the question is open, which would otherwise create another one.
  m_IsChangeConfirm = true;
  Tarsk::TextDialog::Create(this, std::string(Tarsk::DialogId::OptionSettingChangeCancelConfirm), {});
  const Engine::Ref<OptionDialogObject> self(this);
  Tarsk::TextDialog::SetOnClosedOnce(Tarsk::DialogBase::ResultAction([self](Tarsk::DialogResultCode result) {
    if (!self) return;
    self->m_IsChangeConfirm = false;
    // Escape on the question returns to the options and starts the tab's preview again. Other
    // results drop the edits, simply because m_SaveData is not copied back.
    if (result != Tarsk::DialogResultCode::Escape) return self->CloseWith(Tarsk::DialogResultCode::Cancel);
    if (self->m_CurrentTab) self->m_CurrentTab->PlayMove();
  }));
  Tarsk::TextDialog::Open();
}

void OptionDialogObject::DoOnClose() {
  SoundManager::StopAllVoice();
  if (m_IsChangeConfirm) {
    // The handler is removed before the question is closed; it would otherwise run and try to
    // close this dialog a second time.
    Tarsk::TextDialog::SetOnClosedOnce(nullptr);
    Tarsk::TextDialog::Close();
    m_IsChangeConfirm = false;
  }
}

void OptionDialogObject::DoOnClosed() {
  // Only OkButtonEvent sets this flag, so other ways of closing count as cancel.
  if (m_IsClickOkButton) OnCloseOkButton.Call();
  else m_OnCloseCancelButton.Call();
  // The live channels keep the last previewed value; a live sets them when it loads.
  ApplyGeneralVolumes(StoredRecord());
  SetClosedBgm(true);
}

// A track recorded at opening is played again first. Without one, the home music plays when only
// the tab changes or when something was playing at opening; if the dialog closes and it was silent
// before, the music is stopped.
void OptionDialogObject::SetClosedBgm(bool isOnClose) {
  if (m_PlayingBgmData) {
    SoundManager::PlayBgm(m_PlayingBgmData->SoundId, m_PlayingBgmData->Option);
  } else if (!isOnClose || m_IsPlayingBgmOnOpen) {
    SoundManager::PlaySceneBgm(LumevaBgmUtil::GetHomeBgmSoundKey());
  } else {
    SoundManager::StopBgm();
  }
}

void OptionDialogObject::DoOnDestroy() {
  OnCloseOkButton = nullptr;
  m_OnCloseCancelButton = nullptr;
  // The tabs point at m_SaveData, so they are destroyed together with the dialog.
  for (auto& tab : m_TabList) {
    if (tab) Engine::Object::Destroy(tab->sceneObject());
    tab = nullptr;
  }
}

// --- scene ---

void OptionScene::Open(OptionType type, Action onCloseOkButton, Action onCloseCancelButton,
                       Tarsk::LIVE_LEVEL selectLiveLevel, bool isMulti) {
  ms_IsLoading = true;
  // The lambda is mutable because it moves the two callbacks on into the dialog; they are spent
  // after one run.
  LoadScene(Action([type, onOk = std::move(onCloseOkButton), onCancel = std::move(onCloseCancelButton), selectLiveLevel,
                    isMulti]() mutable {
    if (ms_Instance) ms_Instance->OpenDialog(static_cast<int>(type), std::move(onOk), std::move(onCancel), false, selectLiveLevel, isMulti);
    // Cleared even when no scene came up, so a failed load does not leave the scene marked as
    // loading.
    ms_IsLoading = false;
  }));
}

void OptionScene::OpenConfirmBeforeLive(Action onCloseOkButton, bool isMulti) {
  ms_IsLoading = true;
  LoadScene(Action([onOk = std::move(onCloseOkButton), isMulti]() mutable {
    if (ms_Instance && ms_Instance->m_OptionDialog) {
      // Set before the dialog opens, so that closing it also unloads the scene.
      ms_Instance->m_OptionDialog->OnClosedOnce = Tarsk::DialogBase::ResultAction([](Tarsk::DialogResultCode) { Close(); });
      ms_Instance->m_OptionDialog->OpenForConfirmBeforeLive(std::move(onOk), isMulti);
    }
    ms_IsLoading = false;
  }));
}

void OptionScene::LoadScene(Action onComplete) {
  // A scene that is already there is only shown again, and onComplete then runs before this
  // function returns.
  if (ms_Instance) {
    ms_Instance->sceneObject()->SetActive(true);
    return onComplete.Call();
  }
  // Input stays locked until the load reports back, so the player cannot press anything in
  // between. The lock is copied into the callback, which releases it.
  auto lock = Tarsk::InputManager::Lock();
  Tarsk::SceneController::LoadMicroScene<OptionScene>(
      Tarsk::SceneType::OptionScene, System::Action<OptionScene*>([lock, onComplete](OptionScene* loaded) {
        if (!ms_Instance) ms_Instance = loaded;
        Tarsk::InputManager::Unlock(lock);
        if (!ms_Instance) Engine::Log::Error("OptionScene: the scene has no options root");
        else ms_Instance->sceneObject()->SetActive(true);
        // Called after a failed load too; the callers test ms_Instance themselves and have to
        // clear their loading flag.
        onComplete.Call();
      }));
}

void OptionScene::OpenDialog(int type, Action onOk, Action onCancel, bool isConfirmBeforeLive, Tarsk::LIVE_LEVEL level,
                             bool isMulti) {
  if (!m_OptionDialog) return;
  m_isHomeSceneBGMoviePlay = StoredRecord().IsHomeSceneBGMoviePlay();
  const bool remembered = m_isHomeSceneBGMoviePlay;
  // The lambda takes the old value by copy and not through this object, since Close gives up the
  // scene before the comparison. After a cancel the stored value is unchanged, so the home scene
  // is not notified.
  m_OptionDialog->OnClosedOnce = Tarsk::DialogBase::ResultAction([remembered](Tarsk::DialogResultCode) {
    Close();
    if (StoredRecord().IsHomeSceneBGMoviePlay() != remembered) OnChangeHomeSceneBGSettings.Call();
  });
  m_OptionDialog->OpenDialog(type, std::move(onOk), std::move(onCancel), isConfirmBeforeLive, level, isMulti);
}

void OptionScene::Close() {
  // Cleared before the unload, so IsClosed is true at once and a new Open loads a fresh scene
  // instead of reusing the one on its way out.
  ms_Instance = nullptr;
  Tarsk::SceneController::UnloadScene(Tarsk::SceneType::OptionScene);
}

// A scene that is not loaded or has no dialog counts as closed.
bool OptionScene::IsClosed() { return !ms_Instance || !ms_Instance->m_OptionDialog || ms_Instance->m_OptionDialog->IsDialogClosed(); }

void OptionScene::OnDestroy() {
  // A newer scene may already be registered when an old one is destroyed, so only its own entry is
  // cleared.
  if (ms_Instance.Get() == this) ms_Instance = nullptr;
}

LUMEVA_DERIVED_COMPONENT_DEFINE(OptionDialogObject, Tarsk::DialogBase, "Lumeva.OptionDialogObject", m_OptionUiSettings,
                                m_TitleText, m_Tab, m_CancelButton, m_OkButton, m_TabParent);
LUMEVA_COMPONENT_DEFINE(OptionScene, "Lumeva.OptionScene", m_OptionDialog);

}  // namespace Lumeva
