/*
 * Fills one reusable dialog from a master row and turns presses into results. Setup decides which
 * slots show and which sounds they play, the parameter setters reformat the row's texts, and both
 * appended buttons and the back key end in CallAction, which records the slot index before it runs
 * the slot's action or closes. The static TextDialog functions drive a single shared object, and
 * their Create resets what the previous caller left. While enabled, the object holds a back-key
 * entry, and Update watches the component whose destruction should close the dialog.
 */
#include "tarsk/ui/dialog/TextDialog.h"

#include <algorithm>

#include "engine/Log.h"
#include "fenlow/text/StringExtensions.h"
#include "system/Statics.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/ui/controls/UiSound.h"
#include "tarsk/ui/dialog/MstDialog.h"

namespace Tarsk {

namespace {
Engine::Ref<TextDialogObject>& SharedObject() {
  static Engine::Ref<TextDialogObject> object;
  return object;
}
System::StaticReset s_textDialogReset([] { SharedObject() = nullptr; });

// Decides both the slot of a lone button and which buttons get the cancel sound.
bool IsCancelId(const std::string& id) { return id == "CloseButton" || id == "CancelButton"; }

}  // namespace

// Row, slot actions, shown slots, lifecycle watch and back-key state start empty in the copy. A
// copied m_EscapePushed would make it pop a back-key entry it never pushed.
TextDialogObject::TextDialogObject(const TextDialogObject& other)
    : DialogBase(other),
      IMainUI(other),
      IsEnableBackKeyEvent(other.IsEnableBackKeyEvent),
      m_Title(other.m_Title),
      m_Message(other.m_Message),
      m_ScrollRect(other.m_ScrollRect),
      m_ButtonImageList(other.m_ButtonImageList),
      m_ButtonTextList(other.m_ButtonTextList),
      m_ButtonEventArea(other.m_ButtonEventArea) {}

// The object initialised last becomes the shared one.
void TextDialogObject::Initialize() { TextDialog::SetObject(this); }

void TextDialogObject::Bind(TextMeshUI* title, TextMeshUI* message, std::vector<Engine::Image*> buttonImages,
                            std::vector<TextMeshUI*> buttonTexts, ButtonEventArea* area) {
  m_Title = title;
  m_Message = message;
  m_ButtonImageList.assign(buttonImages.begin(), buttonImages.end());
  m_ButtonTextList.assign(buttonTexts.begin(), buttonTexts.end());
  m_ButtonEventArea = area;
}

void TextDialogObject::ShowSlot(int index, bool shown) {
  // A negative index turns into a huge unsigned value, so the one size test rejects it too.
  const auto i = static_cast<std::size_t>(index);
  if (i < m_ButtonImageList.size() && m_ButtonImageList[i]) m_ButtonImageList[i]->sceneObject()->SetActive(shown);
}

bool TextDialogObject::IsSlotShown(int index) const {
  return std::find(m_ActiveButtonIndexHash.begin(), m_ActiveButtonIndexHash.end(), index) !=
         m_ActiveButtonIndexHash.end();
}

int TextDialogObject::ShownSlotCount() const { return static_cast<int>(m_ActiveButtonIndexHash.size()); }

void TextDialogObject::Setup(const std::string& dialogId) {
  m_DialogMst = DialogMstTable::Get(dialogId);
  if (!m_DialogMst) {
    Engine::Log::Error("TextDialog: no dialog row \"" + dialogId + "\"; showing the error dialog");
    m_DialogMst = DialogMstTable::Get("ErrorTitle");
    if (!m_DialogMst) {
      // Create_IrregularDialog leaves the sounds alone, so they are rebuilt here; slot 0, the one
      // it shows, gets the cancel sound.
      m_SoundKeyList.assign(m_ButtonImageList.size(), std::string());
      if (!m_SoundKeyList.empty()) m_SoundKeyList[0] = kCancelSound;
      Create_IrregularDialog(kIrregularTitle, kIrregularMessage);
      SetButtonAreaActive(true);
      return;
    }
  }
  const DialogMst& row = *m_DialogMst;
  // Placeholders are taken out so that a caller who sets no parameters does not show a raw {0}.
  if (m_Title) m_Title->SetText(Fenlow::StringExtensions::RemoveParameter(row.Title()));
  if (m_Message) m_Message->SetText(Fenlow::StringExtensions::RemoveParameter(row.Message()));
  // Sized by the bound images and not by the row's buttons, so the list can be indexed by slot.
  m_SoundKeyList.assign(m_ButtonImageList.size(), std::string());
  m_ActiveButtonIndexHash.clear();
  const int n = static_cast<int>(row.ButtonId().size());
  for (int i = 0; i < static_cast<int>(m_ButtonImageList.size()); ++i) {
    if (!m_ButtonImageList[static_cast<std::size_t>(i)]) continue;
    // With one button in the row, each slot is offered that button and the test below picks its
    // place. Otherwise slot i takes button i, and a slot that gets none is hidden.
    const auto button = row.GetDialogButtonMst(n == 1 ? 0 : i);
    if (!button) {
      ShowSlot(i, false);
      continue;
    }
    auto& sound = m_SoundKeyList[static_cast<std::size_t>(i)];
    // A lone button sits in slot 0 if its id is a cancel one, else in slot 1, so a lone
    // "CloseButton" answers 0 and a lone button with another id answers 1. The slot passed over
    // still gets a sound: when that is slot 0, the back key plays it.
    if (n == 1 && i != (IsCancelId(button->Id()) ? 0 : 1)) {
      ShowSlot(i, false);
      sound = kDecideSound;
      continue;
    }
    ShowSlot(i, true);
    m_ActiveButtonIndexHash.push_back(i);
    if (m_ButtonSpriteAtlas) {
      if (Engine::Sprite* look = m_ButtonSpriteAtlas->GetSprite(button->SpriteName()))
        m_ButtonImageList[static_cast<std::size_t>(i)]->setSprite(look);
    }
    if (static_cast<std::size_t>(i) < m_ButtonTextList.size() && m_ButtonTextList[static_cast<std::size_t>(i)]) {
      m_ButtonTextList[static_cast<std::size_t>(i)]->SetText(MstDialog::ButtonLabel(*button));
    }
    sound = IsCancelId(button->Id()) ? kCancelSound : kDecideSound;
  }
  // Comes last because the touch area depends on the shown slots collected above.
  SetButtonAreaActive(true);
}

void TextDialogObject::SetButtonEvent(int index, Action action) {
  if (index < 0) return;
  // Growing fills the gap with empty actions, which CallAction treats as a plain close: setting
  // index 2 on an empty list leaves slots 0 and 1 closing the dialog.
  if (m_ActionList.size() <= static_cast<std::size_t>(index)) m_ActionList.resize(static_cast<std::size_t>(index) + 1);
  m_ActionList[static_cast<std::size_t>(index)] = std::move(action);
}

// Starts from the row's format and not from the label's present text, so a second call replaces
// the earlier arguments.
void TextDialogObject::FormatInto(TextMeshUI* label, const std::string& format, const std::vector<std::string>& args) {
  std::vector<Fenlow::FormatArg> list(args.begin(), args.end());
  try {
    label->SetText(format, std::span<const Fenlow::FormatArg>(list));
  } catch (const std::exception& e) {
    // A format that throws must not leave the label stale or stop the caller, so it falls back to
    // the text Setup shows.
    Engine::Log::Error(std::string("TextDialog: ") + e.what());
    label->SetText(Fenlow::StringExtensions::RemoveParameter(format));
  }
}

void TextDialogObject::SetTitleParameters(const std::vector<std::string>& args) {
  // After Setup has fallen back to the fixed error texts there is no row, hence no format, and the
  // title stays as it is.
  if (m_Title && m_DialogMst) FormatInto(m_Title.Get(), m_DialogMst->Title(), args);
}

void TextDialogObject::SetMessageParameters(const std::vector<std::string>& args) {
  if (m_Message && m_DialogMst) FormatInto(m_Message.Get(), m_DialogMst->Message(), args);
}

void TextDialogObject::SetTitleAlignment(Engine::TextAlignmentOptions alignment) {
  if (m_Title) m_Title->SetAlignment(alignment);
}

void TextDialogObject::SetMessageAlignment(Engine::TextAlignmentOptions alignment) {
  if (m_Message) m_Message->SetAlignment(alignment);
}

void TextDialogObject::SetGrayoutButton(bool grayout) {
  SetGrayoutCancelButton(grayout);
  SetGrayoutAppendButton(grayout);
}

void TextDialogObject::SetGrayoutCancelButton(bool grayout) {
  SetEscapeButtonEnable(!grayout);
  SetEscapeButtonGrayout(grayout);
}

void TextDialogObject::SetGrayoutAppendButton(bool grayout) {
  for (int i = 0; i < static_cast<int>(m_ButtonImageList.size()); ++i) {
    SetAppendButtonEnable(i, !grayout);
    SetAppendButtonGrayout(i, grayout);
  }
}

// The area stands in for a button only when exactly one slot is shown; with two, a touch on it
// would be ambiguous, so it stays off even for true. The target is refreshed even when the area is
// being switched off.
void TextDialogObject::SetButtonAreaActive(bool isActive) {
  if (!m_ButtonEventArea) return;
  const bool one = ShownSlotCount() == 1;
  m_ButtonEventArea->setEnabled(isActive && one);
  if (one && static_cast<std::size_t>(m_ActiveButtonIndexHash.front()) < m_ButtonImageList.size())
    m_ButtonEventArea->TargetSlot(m_ButtonImageList[static_cast<std::size_t>(m_ActiveButtonIndexHash.front())].Get());
}

// Writes the texts as given, without formatting, and shows slot 0 alone, so the button and the
// back key both answer 0.
void TextDialogObject::Create_IrregularDialog(const std::string& title, const std::string& msg) {
  if (m_Title) m_Title->SetText(title);
  if (m_Message) m_Message->SetText(msg);
  m_ActiveButtonIndexHash.clear();
  for (int i = 0; i < static_cast<int>(m_ButtonImageList.size()); ++i) {
    ShowSlot(i, i == 0);
    if (i == 0) m_ActiveButtonIndexHash.push_back(0);
  }
}

void TextDialogObject::SetLifecycleComponent(Engine::Component* component, Action onDestroyed) {
  // One component is watched at a time; a new watch replaces the earlier one without running its
  // action.
  m_LifecycleTarget = component;
  m_OnLifecycleDestroyed = std::move(onDestroyed);
}

void TextDialogObject::ReleaseLifecycleComponent() {
  m_LifecycleTarget = nullptr;
  m_OnLifecycleDestroyed = nullptr;
}

void TextDialogObject::Update() {
  // The Ref reads as null once its component is destroyed. The target is also null when nothing is
  // watched, so the action is what tells the two cases apart.
  if (!m_OnLifecycleDestroyed || m_LifecycleTarget) return;
  // Taken out and released before the call, so it runs once and a watch armed by the action itself
  // is not wiped afterwards.
  const Action action = std::move(m_OnLifecycleDestroyed);
  ReleaseLifecycleComponent();
  action.Call();
}

void TextDialogObject::CallAction(int index) {
  if (index < 0) return;
  const auto i = static_cast<std::size_t>(index);
  if (i < m_SoundKeyList.size()) UiSound::PlaySe(m_SoundKeyList[i]);
  // Set ahead of the action and of Close, so both see the slot just pressed. If an action keeps
  // the dialog open, a later press overwrites the result.
  SetResultCode(static_cast<DialogResultCode>(index));
  if (i < m_ActionList.size() && m_ActionList[i]) {
    // Runs a copy, because the action may prepare this same dialog again and so clear the list
    // that holds it.
    const Action action = m_ActionList[i];
    action.Invoke();
  } else {
    Close();
  }
}

void TextDialogObject::DoStart() {
  // Appended buttons count from 0 and slots from 1 here, so button 0 calls CallAction(1). The Ref
  // turns a click after the dialog's destruction into nothing.
  for (int i = 1; i <= static_cast<int>(m_ButtonImageList.size()); ++i) {
    Engine::Ref<TextDialogObject> self(this);
    SetAppendButtonAction(i - 1, Action([self, i] {
                            if (self) self->CallAction(i);
                          }));
  }
}

void TextDialogObject::DoOnClickEscapeButton() {
  // With the flag off, the back key has no effect on the dialog: no sound, no result, no close.
  if (IsEnableBackKeyEvent) CallAction(0);
}

void TextDialogObject::DoOnEnable() {
  // Above the base's action: the back key runs the escape path even with slot 0 hidden.
  m_EscapeAction = Action::Bind(this, &TextDialogObject::DoOnClickEscapeButton);
  DialogShell::Get().PushBackKey(m_EscapeAction, IsSystemUI());
  // Remembers that an entry is held, so DoOnDisable pops the stored action only after a push.
  m_EscapePushed = true;
}

void TextDialogObject::DoOnDisable() {
  // Done ahead of the early return, so the canvas gets its order back whether or not a back-key
  // entry is held.
  if (m_RaisedCanvas) m_RaisedCanvas->setSortingOrder(m_SortingOrderBeforeRaise);
  m_RaisedCanvas = nullptr;
  if (!m_EscapePushed) return;
  DialogShell::Get().PopBackKey(m_EscapeAction);
  m_EscapePushed = false;
}

void TextDialogObject::RaiseAbove(const Engine::Component* over) {
  Engine::Canvas* top = Engine::IsAlive(over) ? Engine::Canvas::Of(over) : nullptr;
  // A nested canvas that does not sort by itself is drawn in its root's order, so the root's is
  // the one to beat.
  if (top != nullptr && !top->isSortingRoot()) top = top->rootCanvas();
  auto* own = GetComponentInParent<Engine::Canvas>(true);
  // Equal orders do not count as above: with both at 10, the dialog still goes on to 11.
  if (top == nullptr || own == nullptr || own == top || own->sortingOrder() > top->sortingOrder()) return;
  // Only the first raise saves the order. Raised from 5 over 10 to 11, then over 20 to 21, the
  // canvas still returns to 5 when the dialog is hidden.
  if (!m_RaisedCanvas) {
    m_RaisedCanvas = own;
    m_SortingOrderBeforeRaise = own->sortingOrder();
  }
  own->setSortingOrder(top->sortingOrder() + 1);
}

void TextDialogObject::DoOnOpen() {
  Engine::Ref<TextDialogObject> self(this);
  // The message is measured one frame after opening; the Ref covers a dialog destroyed in between.
  CallWaitForOneFrame(Action([self] {
    if (self) self->FitMessage();
  }));
}

void TextDialogObject::FitMessage() {
  if (!m_ScrollRect || !m_Message) return;
  m_ScrollRect->StopMovement();
  auto* rt = m_Message->rectTransform();
  // A text of height 300 in a view of 200 is pinned to the top edge and shows the scrollbar; one
  // of 150 is centred and hides it. Anchors and pivot change together, so the text grows from the
  // same point it hangs on.
  const bool overflows = m_Message->GetTextHeight() > static_cast<Engine::RectTransform*>(m_ScrollRect->transform())->rect().height;
  const Engine::Vector2 anchor = overflows ? Engine::Vector2{0.5f, 1} : Engine::Vector2{0.5f, 0.5f};
  rt->setAnchorMin(anchor);
  rt->setAnchorMax(anchor);
  rt->setPivot(anchor);
  if (auto* bar = m_ScrollRect->verticalScrollbar()) bar->sceneObject()->SetActive(overflows);
  // Back to the top, or a long message would open where the previous one was left scrolled.
  m_ScrollRect->setVerticalNormalizedPosition(1);
}

std::string TextDialogObject::TitleText() const { return m_Title ? m_Title->GetText() : std::string(); }
std::string TextDialogObject::MessageText() const { return m_Message ? m_Message->GetText() : std::string(); }
std::string TextDialogObject::SlotText(int index) const {
  const auto i = static_cast<std::size_t>(index);
  return i < m_ButtonTextList.size() && m_ButtonTextList[i] ? m_ButtonTextList[i]->GetText() : std::string();
}

void TextDialog::SetObject(TextDialogObject* object) { SharedObject() = object; }
TextDialogObject* TextDialog::Object() { return SharedObject().Get(); }

void TextDialog::Create(Engine::Component* checkLifecycleComponent, const std::string& dialogId,
                        std::vector<Action> buttonActions) {
  TextDialogObject* o = Object();
  if (o == nullptr) return;
  // Clearing comes before the new content, so callers must set callbacks and parameters after
  // Create and before Open.
  o->ClearEvents();
  o->ClearButtonEvents();
  o->ClearResult();
  o->Setup(dialogId);
  o->SetTitleAlignment(Engine::TextAlignmentOptions::Center);
  o->SetMessageAlignment(Engine::TextAlignmentOptions::Center);
  o->SetButtonEvents(std::move(buttonActions));
  // Undoes a grayout left by the previous caller, which would otherwise lock the buttons of this
  // dialog.
  o->SetGrayoutButton(false);
  if (Engine::IsAlive(checkLifecycleComponent)) {
    // Looks the shared object up when it runs instead of capturing it, as the dialog itself may be
    // gone by then.
    o->SetLifecycleComponent(checkLifecycleComponent, Action([] {
                               TextDialogObject* d = Object();
                               if (d == nullptr) return;
                               // The callbacks belong to the screen that was just destroyed, so
                               // they are dropped before closing could run them.
                               d->ClearEvents();
                               // Covers a dialog that is still opening: it closes as soon as it
                               // has opened, while the direct call below handles one already open.
                               d->OnOpenedOnce = Action([] { TextDialog::Close(); });
                               TextDialog::Close();
                             }));
  } else {
    // Without this, the destruction of an earlier caller's component would close this caller's
    // dialog.
    o->ReleaseLifecycleComponent();
  }
}

void TextDialog::Open() {
  if (auto* o = Object()) o->Open();
}
void TextDialog::Open(Engine::Component* checkLifecycleComponent, const std::string& dialogId,
                      std::vector<Action> buttonActions) {
  Create(checkLifecycleComponent, dialogId, std::move(buttonActions));
  Open();
}
void TextDialog::Close() {
  if (auto* o = Object()) o->Close();
}
void TextDialog::SetOnClosedOnce(DialogBase::ResultAction action) {
  if (auto* o = Object()) o->OnClosedOnce = std::move(action);
}
DialogResultCode TextDialog::ResultCode() {
  auto* o = Object();
  return o != nullptr ? o->ResultCode() : DialogResultCode::Escape;
}
// Create does not reset this flag, so a caller who turns it off has to turn it on again for the
// next one.
void TextDialog::SetIsEnableBackKeyEvent(bool value) {
  if (auto* o = Object()) o->IsEnableBackKeyEvent = value;
}
void TextDialog::SetMessageParameters(const std::vector<std::string>& args) {
  if (auto* o = Object()) o->SetMessageParameters(args);
}
void TextDialog::SetTitleParameters(const std::vector<std::string>& args) {
  if (auto* o = Object()) o->SetTitleParameters(args);
}
void TextDialog::SetButtonEvent(int index, Action action) {
  if (auto* o = Object()) o->SetButtonEvent(index, std::move(action));
}
// Replaces the whole list, including actions set one slot at a time before it.
void TextDialog::SetButtonEvents(std::vector<Action> actions) {
  if (auto* o = Object()) o->SetButtonEvents(std::move(actions));
}
void TextDialog::SetGrayoutButton(bool grayout) {
  if (auto* o = Object()) o->SetGrayoutButton(grayout);
}
void TextDialog::SetGrayoutCancelButton(bool grayout) {
  if (auto* o = Object()) o->SetGrayoutCancelButton(grayout);
}
void TextDialog::SetGrayoutAppendButton(bool grayout) {
  if (auto* o = Object()) o->SetGrayoutAppendButton(grayout);
}
void TextDialog::SetTitleAlignment(Engine::TextAlignmentOptions alignment) {
  if (auto* o = Object()) o->SetTitleAlignment(alignment);
}
void TextDialog::SetMessageAlignment(Engine::TextAlignmentOptions alignment) {
  if (auto* o = Object()) o->SetMessageAlignment(alignment);
}
// Create ends up switching the area on for a lone button, so turning it off has to come after
// Create.
void TextDialog::SetButtonAreaActive(bool isActive) {
  if (auto* o = Object()) o->SetButtonAreaActive(isActive);
}

LUMEVA_DERIVED_COMPONENT_DEFINE(TextDialogObject, DialogBase, "Tarsk.TextDialogObject", m_Title, m_Message,
                                m_ScrollRect, m_ButtonImageList, m_ButtonTextList, m_ButtonSpriteAtlas,
                                m_ButtonEventArea);

}  // namespace Tarsk
