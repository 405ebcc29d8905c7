#pragma once
// LiveDialog: the one dialog inside a running live (pause, failure, continue, retire and
// restart confirmations). A title, a message, a one-, two- or three-button layout, the song
// panel of the pause dialog and a dimmed backdrop. It only shows and reports: every button
// runs the caller's action. While it is open its back-key action is on the back-key stack.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "system/Delegate.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/TextMeshUI.h"

namespace Lumeva::Scenes::Live {

class LiveDialog : public Fenlow::FenlowBehaviour {
 public:
  using Action = System::Action<>;
  static constexpr int LayoutOneButton = 1;
  static constexpr int LayoutRetireButtons = 3;

  LiveDialog& SetTitle(const std::string& text);
  LiveDialog& SetMessage(const std::string& text);
  LiveDialog& SetTitleAndMessage(const std::string& title, const std::string& message);
  // The layout by the number of actions (3, 1, otherwise 2); action `backKeyIndex` is also
  // the back key's.
  LiveDialog& SetButtonEvents(int backKeyIndex, std::vector<Action> acts);
  // Labels of the buttons of the layout in use (the one-button layout has none of its own).
  LiveDialog& SetButtonText(const std::vector<std::string>& texts);
  LiveDialog& SetButtonEnable(const std::vector<bool>& values);
  // The gem panel: paid and free gems before and after a payment, and its message.
  LiveDialog& SetGemContent(std::int64_t beforeChargeGem, std::int64_t afterChargeGem, std::int64_t beforeFreeGem,
                            std::int64_t afterFreeGem, const std::string& message);
  // The pause panel: song title, difficulty and song text.
  LiveDialog& SetMusicInfo(const std::string& title, const std::string& level, const std::string& info);

  void Open();
  // New contents in the open dialog.
  void EnterContents(const std::string& title, const std::string& message, Action onComplete);
  void Close();
  // Runs the back key's action once (nothing when none is set).
  void BackKey();

  bool IsOpen() const { return m_IsOpen; }
  bool IsOpened() const { return m_IsOpened; }
  bool IsClosed() const { return m_IsClosed; }
  int LayoutCount() const { return m_Layout; }
  Tarsk::ButtonEvent* Button(int index) const;
  std::string TitleText() const;
  std::string MessageText() const;
  bool IsGemContentShown() const;
  // The four amounts of the gem panel as shown: paid before, paid after, free before, free after.
  std::vector<std::string> GemTexts() const;
  std::string ButtonText(int index) const;
  // The paid-currency caution buttons of the gem panel (the legal notices of a payment).
  const std::vector<Engine::Ref<Tarsk::ButtonEvent>>& CautionButtons() const { return m_CautionButtons; }

  System::Event<> OnOpened;
  System::Event<> OnClosed;

 protected:
  void OnDestroy() override;

 private:
  std::vector<Engine::Ref<Tarsk::ButtonEvent>>& LayoutButtons(int count);
  void ShowPanels(bool pause);
  void PushBackKey();
  void PopBackKey();

  Engine::Ref<Tarsk::TextMeshUI> m_Title;
  Engine::Ref<Tarsk::TextMeshUI> m_Text;
  std::vector<Engine::Ref<Tarsk::ButtonEvent>> m_LayoutOneButton;
  std::vector<Engine::Ref<Tarsk::ButtonEvent>> m_LayoutTwoButtons;
  std::vector<Engine::Ref<Tarsk::TextMeshUI>> m_LayoutTwoButtonsText;
  std::vector<Engine::Ref<Tarsk::ButtonEvent>> m_LayoutRestartButtons;
  std::vector<Engine::Ref<Tarsk::TextMeshUI>> m_LayoutRestartButtonsText;
  Engine::Ref<Engine::SceneObject> m_ContentsObject;
  Engine::Ref<Engine::SceneObject> m_PauseContent;
  Engine::Ref<Tarsk::TextMeshUI> m_MusicTitleText;
  std::vector<Engine::Ref<Tarsk::ButtonEvent>> m_CautionButtons;
  Engine::Ref<Tarsk::TextMeshUI> m_LevelText;
  Engine::Ref<Tarsk::TextMeshUI> m_MusicInfoText;
  Engine::Ref<Engine::SceneObject> m_Backdrop;
  Engine::Ref<Engine::SceneObject> m_GemContent;
  Engine::Ref<Tarsk::TextMeshUI> m_BeforeGemText;
  Engine::Ref<Tarsk::TextMeshUI> m_AfterGemText;
  Engine::Ref<Tarsk::TextMeshUI> m_BeforeFreeGemText;
  Engine::Ref<Tarsk::TextMeshUI> m_AfterFreeGemText;
  Engine::Ref<Tarsk::TextMeshUI> m_GemMessageText;

  Action m_OnCancel;
  Action m_BackKeyAction;
  bool m_BackKeyPushed = false;
  int m_Layout = 2;
  bool m_IsOpen = false, m_IsOpened = false, m_IsClosed = true;

 public:
  LUMEVA_COMPONENT_DECLARE(LiveDialog);
};

}  // namespace Lumeva::Scenes::Live
