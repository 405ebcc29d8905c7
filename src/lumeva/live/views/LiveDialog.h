#pragma once
// LiveDialog: the one dialog inside a running live (pause, failure, continue, retire and
// restart confirmations). A title, a message, a one-, two- or three-button layout, the song
// panel of the pause dialog and a dimmed backdrop. It only shows and reports: every button
// runs the caller's action. While it is open its back-key action is on the back-key stack.
// No dialog of the live offers consumption rows or a move to a free live, so the dialog has
// neither.
//
// Opening plays the dialog's appear animation (the first state of its animator player) with
// the panel shown; new contents replay it while the contents tween slides the panel in,
// upwards going forward and downwards going back. The input lock is held from
// Open until the appear animation ends and from EnterContents until the contents tween ends,
// so no tap reaches a button that is still moving in. Without a player or a tween that part
// completes at once. A close (or the dialog's end) cuts both short: their locks go, an opening
// raises no OnOpened, and the completions of contents still entering run then. The tween moves
// the panel, which stays shown while the dialog is open: an element hidden while it moved
// would stop short and keep the lock.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "fenlow/text/Format.h"
#include "system/Delegate.h"
#include "system/Event.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/nodes/SpriteLoader.h"

namespace Tarsk {
class AnimatorPlayerLite;
class IInputLockData;
class MenuTween;
}  // namespace Tarsk

namespace Lumeva::Scenes::Live {

class LiveSoundController;

class LiveDialog : public Fenlow::FenlowBehaviour {
 public:
  using Action = System::Action<>;
  static constexpr int LayoutOneButton = 1;
  static constexpr int LayoutRetireButtons = 3;
  // The sound of a click by the button's position; positions past these are silent.
  static constexpr std::array<const char*, 3> ButtonSeKeyList = {"Button_Se_Cancel00", "Button_Se_Decide00",
                                                                 "Button_Se_Decide00"};

  // The live's sound controller plays the button sounds (none: the buttons are silent).
  void SetSoundController(LiveSoundController* sound) { m_LiveSoundController = sound; }

  LiveDialog& SetTitle(const std::string& text);
  LiveDialog& SetMessage(const std::string& text);
  // The forms with arguments format the text ("{0}" is the first argument).
  LiveDialog& SetTitle(std::string_view format, std::span<const Fenlow::FormatArg> args);
  LiveDialog& SetMessage(std::string_view format, std::span<const Fenlow::FormatArg> args);
  template <class A0, class... Args>
    requires(!(sizeof...(Args) == 0 && std::is_convertible_v<const A0&, std::span<const Fenlow::FormatArg>>))
  LiveDialog& SetTitle(std::string_view format, const A0& arg0, const Args&... args) {
    const std::array<Fenlow::FormatArg, 1 + sizeof...(Args)> list{Fenlow::FormatArg(arg0), Fenlow::FormatArg(args)...};
    return SetTitle(format, std::span<const Fenlow::FormatArg>(list));
  }
  template <class A0, class... Args>
    requires(!(sizeof...(Args) == 0 && std::is_convertible_v<const A0&, std::span<const Fenlow::FormatArg>>))
  LiveDialog& SetMessage(std::string_view format, const A0& arg0, const Args&... args) {
    const std::array<Fenlow::FormatArg, 1 + sizeof...(Args)> list{Fenlow::FormatArg(arg0), Fenlow::FormatArg(args)...};
    return SetMessage(format, std::span<const Fenlow::FormatArg>(list));
  }
  LiveDialog& SetTitleAndMessage(const std::string& title, const std::string& message);
  // The layout by the number of actions (3, 1, otherwise 2); action `backKeyIndex` is also
  // the back key's. A click plays its position's sound, then runs its action. The caution
  // buttons lose their handlers (the continue offer binds them again).
  LiveDialog& SetButtonEvents(int backKeyIndex, std::vector<Action> acts);
  // Labels of the buttons of the layout in use (the one-button layout has none of its own).
  LiveDialog& SetButtonText(const std::vector<std::string>& texts);
  LiveDialog& SetButtonEnable(const std::vector<bool>& values);
  // The gem panel: paid and free gems before and after a payment, and its message.
  LiveDialog& SetGemContent(std::int64_t beforeChargeGem, std::int64_t afterChargeGem, std::int64_t beforeFreeGem,
                            std::int64_t afterFreeGem, const std::string& message);
  // The pause panel: song title, difficulty and song text, and the song's jacket
  // "BundleObjects/Music/Jacket/<jacketName>" (none for an empty name). The asset loader's
  // per-frame work, stopped while the live plays, runs until the jacket has arrived.
  LiveDialog& SetMusicInfo(const std::string& title, const std::string& level, const std::string& info,
                           const std::string& jacketName = {});
  Engine::Image* Jacket() const { return m_Jacket.Get(); }

  // Opens showing the message (the song and gem panels hidden); nothing when already open.
  // OnOpen is raised at once, OnOpened and then OnOpenedOnce when the appear animation ends.
  void Open();
  // New contents in the open dialog, entering forward (deeper) or backward (back where the
  // player came from); onComplete runs once when they have entered.
  void EnterContents(const std::string& title, const std::string& message, bool isForward, Action onComplete);
  // Nothing when already closed; OnClosed and then OnClosedOnce are raised.
  void Close();
  // Runs the back key's action once (nothing when none is set).
  void BackKey();

  bool IsOpen() const { return m_IsOpen; }
  bool IsOpened() const { return m_IsOpened; }
  bool IsClose() const { return m_IsClose; }
  bool IsClosed() const { return m_IsClosed; }
  // The contents have finished entering.
  bool IsStayContents() const { return m_IsStayContents; }
  // Opening or changing contents: the input lock is held.
  bool IsBusy() const { return m_OpenLock != nullptr || m_ContentsLock != nullptr; }
  int LayoutCount() const { return m_Layout; }
  Tarsk::ButtonEvent* Button(int index) const;
  std::string TitleText() const;
  std::string MessageText() const;
  // The song text of the pause panel.
  std::string SongText() const;
  bool IsGemContentShown() const;
  bool IsPauseContentShown() const;
  bool IsMessageShown() const;
  // The four amounts of the gem panel as shown: paid before, paid after, free before, free after.
  std::vector<std::string> GemTexts() const;
  std::string ButtonText(int index) const;
  // The paid-currency caution buttons of the gem panel (the legal notices of a payment).
  const std::vector<Engine::Ref<Tarsk::ButtonEvent>>& CautionButtons() const { return m_CautionButtons; }

  System::Event<> OnOpen;
  System::Event<> OnOpened;
  System::Event<> OnClosed;
  // Cleared before they run.
  System::Event<> OnOpenedOnce;
  System::Event<> OnClosedOnce;

 protected:
  void OnDestroy() override;

 private:
  std::vector<Engine::Ref<Tarsk::ButtonEvent>>& LayoutButtons(int count);
  void ShowPanels(bool pause);
  void RestoreLoader();
  void CancelJacketLoad();
  void PushBackKey();
  void PopBackKey();
  void PlayAppear();
  void Opened();
  void ContentsEntered(int generation);
  // Ends a contents change still entering: its lock goes and its completions run.
  void EndContents();
  void Unlock(std::shared_ptr<Tarsk::IInputLockData>& lock);

  Engine::Ref<Tarsk::AnimatorPlayerLite> m_AnimatorPlayer;
  Engine::Ref<Tarsk::MenuTween> m_ContentsMenuTween;
  std::shared_ptr<Tarsk::IInputLockData> m_OpenLock;
  std::shared_ptr<Tarsk::IInputLockData> m_ContentsLock;
  System::Event<> m_ContentsEntered;
  int m_ContentsGeneration = 0;
  bool m_IsStayContents = false;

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
  Engine::Ref<Engine::Image> m_Jacket;
  Engine::Sprite* m_JacketFrame = nullptr;
  Tarsk::SpriteLoadHandle m_JacketLoad;
  std::string m_JacketName;
  bool m_JacketPending = false;
  bool m_LoaderWasStopped = false;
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

  LiveSoundController* m_LiveSoundController = nullptr;
  Action m_OnCancel;
  Action m_BackKeyAction;
  bool m_BackKeyPushed = false;
  int m_Layout = 2;
  // A new dialog stands closed.
  bool m_IsOpen = false, m_IsOpened = false, m_IsClose = true, m_IsClosed = true;

 public:
  LUMEVA_COMPONENT_DECLARE(LiveDialog);
};

}  // namespace Lumeva::Scenes::Live
