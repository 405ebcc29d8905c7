#pragma once
// The waiting dialog of the multiplayer lives, also the waiting dialog of other screens: a
// title, a message, a cancel button and a small figure; and the making of the multiplayer
// dialogs from their templates.

#include <optional>
#include <string>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "tarsk/masterdata/DialogMstTable.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/controls/figure/SDCharacter.h"
#include "tarsk/ui/dialog/DialogBase.h"

namespace Lumeva {

// The matching dialog shows a small figure of a character picked at random once it has loaded
// (CharacterMstTable::GetFigureCharacters); it stays hidden when none can be shown.
class MultiEventMatchingDialog : public Tarsk::DialogBase {
 public:
  void Initialize();
  void OpenDialog();
  // The dialog as a waiting dialog of the dialog row `dialogId`: its title and message (without
  // their placeholders) in place of the multiplayer texts.
  void OpenDialog(const std::string& dialogId);
  // The row's message formatted with `args` (nothing without a row).
  void SetMessageParameters(const std::vector<std::string>& args);
  void SetMessage(const std::string& message);
  std::string Title() const { return titleTextMeshUI ? titleTextMeshUI->GetText() : std::string(); }
  std::string Message() const { return messageTextMeshUI ? messageTextMeshUI->GetText() : std::string(); }
  bool IsMessageShown() const { return messageTextMeshUI && messageTextMeshUI->sceneObject()->activeSelf(); }
  Tarsk::ButtonEvent* CancelButton() const { return button0001ButtonEvent.Get(); }
  SDCharacter* Figure() const { return charaSDCharacter.Get(); }
  System::Action<> OnCancel;

 protected:
  void DoOnOpen() override;

 private:
  Engine::Ref<SDCharacter> charaSDCharacter;
  Engine::Ref<Tarsk::ButtonEvent> button0001ButtonEvent;
  Engine::Ref<Tarsk::TextMeshUI> titleTextMeshUI, messageTextMeshUI;
  Engine::Ref<Engine::SceneObject> multiSpecificText;
  Tarsk::MstPtr<Tarsk::DialogMst> dialogMst;
  // The title of the multiplayer use, back after a use as a waiting dialog.
  std::optional<std::string> m_MultiTitle;

 public:
  LUMEVA_COMPONENT_DECLARE(MultiEventMatchingDialog);
};

namespace MultiDialogs {
// Instantiates a dialog template ("multi/<Name>") on the dialog canvas; none when it cannot.
Engine::SceneObject* Instantiate(const std::string& templatePath);
template <class T>
T* Create(const std::string& templatePath) {
  auto* object = Instantiate(templatePath);
  return object ? object->GetComponent<T>() : nullptr;
}
}  // namespace MultiDialogs

}  // namespace Lumeva
