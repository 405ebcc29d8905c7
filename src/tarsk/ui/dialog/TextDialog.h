#pragma once
// TextDialogObject: the dialog whose title, message and buttons come from a dialog master
// row. Slot 0 is the escape button, slot i >= 1 appended button i - 1; a press plays the
// slot's button sound, sets the result to the slot's index and runs the caller's action of
// the slot, or closes. TextDialog: the static facade over the one shared object; every call
// does nothing without it.

#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tarsk/masterdata/DialogMstTable.h"
#include "tarsk/ui/controls/CachingSpriteAtlas.h"
#include "tarsk/ui/controls/ScrollRectUI.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/dialog/DialogBase.h"

namespace Tarsk {

// A component the main UI scene initialises once when it starts.
class IMainUI {
 public:
  virtual ~IMainUI() = default;
  virtual void Initialize() = 0;
};

class TextDialogObject : public DialogBase, public IMainUI {
 public:
  static constexpr const char* kDecideSound = "Button_Se_Decide00";
  static constexpr const char* kCancelSound = "Button_Se_Cancel00";
  static constexpr const char* kIrregularTitle = "エラー";
  static constexpr const char* kIrregularMessage = "エラーが発生しました";

  TextDialogObject() = default;
  TextDialogObject(const TextDialogObject& other);

  void Initialize() override;
  // Fills the dialog from the row of `dialogId`; without a row, logs and shows the error
  // dialog (the "ErrorTitle" row, or the fixed error texts) with one closing button.
  void Setup(const std::string& dialogId);
  void ClearButtonEvents() { m_ActionList.clear(); }
  void ClearResult() { SetResultCode(DialogResultCode::Escape); }
  void SetButtonEvents(std::vector<Action> acts) { m_ActionList = std::move(acts); }
  void SetButtonEvent(int index, Action action);
  // The row's title or message as a format filled with `args`.
  void SetTitleParameters(const std::vector<std::string>& args);
  void SetMessageParameters(const std::vector<std::string>& args);
  void SetTitleAlignment(Engine::TextAlignmentOptions alignment);
  void SetMessageAlignment(Engine::TextAlignmentOptions alignment);
  void SetGrayoutButton(bool grayout);
  void SetGrayoutCancelButton(bool grayout);
  void SetGrayoutAppendButton(bool grayout);
  void SetButtonAreaActive(bool isActive);
  void Create_IrregularDialog(const std::string& title, const std::string& msg);
  // Runs `onDestroyed` once when `component` is destroyed (checked every frame).
  void SetLifecycleComponent(Engine::Component* component, Action onDestroyed);
  void ReleaseLifecycleComponent();
  // The press of slot `index`.
  void CallAction(int index);
  // Draws the dialog above the canvas that draws `over` until the dialog is next hidden: for a
  // dialog opened from an overlay that lies above the dialog's own canvas.
  void RaiseAbove(const Engine::Component* over);

  bool IsEnableBackKeyEvent = true;
  const DialogMst* Row() const { return m_DialogMst.get(); }
  const std::vector<std::string>& SoundKeys() const { return m_SoundKeyList; }
  bool IsSlotShown(int index) const;
  std::string TitleText() const;
  std::string MessageText() const;
  std::string SlotText(int index) const;
  TextMeshUI* MessageLabel() const { return m_Message.Get(); }
  // The touch area that presses the one shown button; none when the template has none.
  ButtonEventArea* ButtonArea() const { return m_ButtonEventArea.Get(); }

  // Button looks by the button rows' sprite names; a name the atlas lacks keeps the image's look.
  // The shipped text dialog binds its caching atlas of the button pictures (btn_gray, btn_pink).
  void SetButtonSpriteAtlas(CachingSpriteAtlas* atlas) { m_ButtonSpriteAtlas = atlas; }
  void Bind(TextMeshUI* title, TextMeshUI* message, std::vector<Engine::Image*> buttonImages,
            std::vector<TextMeshUI*> buttonTexts, ButtonEventArea* area = nullptr);
  void SetScrollRect(ScrollRectUI* scrollRect) { m_ScrollRect = scrollRect; }

 protected:
  void DoOnEnable() override;
  void DoStart() override;
  void DoOnDisable() override;
  void DoOnOpen() override;
  void DoOnClickEscapeButton() override;
  void Update() override;

 private:
  void ShowSlot(int index, bool shown);
  void FormatInto(TextMeshUI* label, const std::string& format, const std::vector<std::string>& args);
  void FitMessage();
  int ShownSlotCount() const;

  Engine::Ref<TextMeshUI> m_Title;
  Engine::Ref<TextMeshUI> m_Message;
  Engine::Ref<ScrollRectUI> m_ScrollRect;
  std::vector<Engine::Ref<Engine::Image>> m_ButtonImageList;
  std::vector<Engine::Ref<TextMeshUI>> m_ButtonTextList;
  Engine::Ref<CachingSpriteAtlas> m_ButtonSpriteAtlas;
  Engine::Ref<ButtonEventArea> m_ButtonEventArea;
  MstPtr<DialogMst> m_DialogMst;
  std::vector<Action> m_ActionList;
  // By slot index; a hidden slot keeps an empty key so later slots keep theirs.
  std::vector<std::string> m_SoundKeyList;
  std::vector<int> m_ActiveButtonIndexHash;
  Action m_EscapeAction;
  Engine::Ref<Engine::Component> m_LifecycleTarget;
  Engine::Ref<Engine::Canvas> m_RaisedCanvas;
  int m_SortingOrderBeforeRaise = 0;
  Action m_OnLifecycleDestroyed;
  bool m_EscapePushed = false;

 public:
  LUMEVA_COMPONENT_DECLARE(TextDialogObject);
};

class TextDialog {
 public:
  using Action = System::Action<>;
  static void SetObject(TextDialogObject* object);
  static TextDialogObject* Object();

  // Prepares the dialog without opening it; a live `checkLifecycleComponent` closes it when
  // that component is destroyed.
  static void Create(Engine::Component* checkLifecycleComponent, const std::string& dialogId,
                     std::vector<Action> buttonActions);
  static void Open();
  static void Open(Engine::Component* checkLifecycleComponent, const std::string& dialogId,
                   std::vector<Action> buttonActions);
  static void Close();
  static void SetOnClosedOnce(DialogBase::ResultAction action);
  static DialogResultCode ResultCode();
  static void SetIsEnableBackKeyEvent(bool value);
  static void SetMessageParameters(const std::vector<std::string>& args);
  static void SetTitleParameters(const std::vector<std::string>& args);
  static void SetButtonEvent(int index, Action action);
  static void SetButtonEvents(std::vector<Action> actions);
  static void SetTitleAlignment(Engine::TextAlignmentOptions alignment);
  static void SetMessageAlignment(Engine::TextAlignmentOptions alignment);
  static void SetGrayoutButton(bool grayout);
  static void SetGrayoutCancelButton(bool grayout);
  static void SetGrayoutAppendButton(bool grayout);
  static void SetButtonAreaActive(bool isActive);
};

}  // namespace Tarsk
