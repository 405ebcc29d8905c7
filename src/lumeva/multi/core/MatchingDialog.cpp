/*
 * Builds multiplayer dialogs from templates and runs a waiting dialog with two uses: the
 * multiplayer one, and one filled from a dialog row. Both OpenDialog forms go through Initialize,
 * which puts back the multiplayer state, and the row form then replaces parts of it. DoOnOpen
 * starts loading the figure, which is shown later from a callback.
 */
#include "lumeva/multi/core/MatchingDialog.h"

#include "engine/Log.h"
#include "engine/templates/SceneTemplate.h"
#include "fenlow/linq/IEnumerableExtensions.h"
#include "fenlow/text/StringExtensions.h"
#include "tarsk/mst/cards/CharacterMstTable.h"
#include "tarsk/ui/dialog/UIController.h"

namespace Lumeva {

namespace MultiDialogs {
// Creates the UI controller on first use. Returns null without a canvas or when loading or
// building throws, so callers must check the result.
Engine::SceneObject* Instantiate(const std::string& templatePath) {
  if (Tarsk::UIController::Instance() == nullptr) Tarsk::UIController::Initialize();
  auto* controller = Tarsk::UIController::Instance();
  if (controller == nullptr || controller->MainCanvas() == nullptr) return nullptr;
  try {
    return Engine::SceneTemplate::Load(templatePath)->Instantiate(controller->MainCanvas()->transform());
  } catch (const std::exception& e) {
    Engine::Log::Error("multi: the dialog " + templatePath + " cannot be built: " + e.what());
    return nullptr;
  }
}

}  // namespace MultiDialogs

// ---- matching dialog ----

void MultiEventMatchingDialog::Initialize() {
  // The template's title is the multiplayer one; a use as a waiting dialog replaces it.
  if (!m_MultiTitle) m_MultiTitle = Title();
  else Tarsk::TrySetText(titleTextMeshUI.Get(), *m_MultiTitle);
  if (charaSDCharacter) charaSDCharacter->sceneObject()->SetActive(false);
  if (messageTextMeshUI) messageTextMeshUI->sceneObject()->SetActive(false);
  Engine::Ref<MultiEventMatchingDialog> self(this);
  if (button0001ButtonEvent)
    button0001ButtonEvent->SetOnClick([self] {
      if (self) self->OnCancel.Call();
    });
  // Forgets the row of an earlier use; otherwise SetMessageParameters would write that row's
  // message into the multiplayer dialog.
  dialogMst = nullptr;
  if (multiSpecificText) multiSpecificText->SetActive(true);
}

void MultiEventMatchingDialog::OpenDialog() {
  Initialize();
  Open();
}

void MultiEventMatchingDialog::OpenDialog(const std::string& dialogId) {
  // Must come first: it saves the multiplayer title before the row's title overwrites it, and it
  // clears dialogMst.
  Initialize();
  dialogMst = Tarsk::DialogMstTable::Get(dialogId);
  // An unknown id is logged and the dialog still opens, with the title Initialize left.
  if (!dialogMst) Engine::Log::Error("multi: no dialog row \"" + dialogId + "\"");
  if (multiSpecificText) multiSpecificText->SetActive(false);
  if (dialogMst) {
    Tarsk::TrySetText(titleTextMeshUI.Get(), Fenlow::StringExtensions::RemoveParameter(dialogMst->Title()));
    Tarsk::TrySetText(messageTextMeshUI.Get(), Fenlow::StringExtensions::RemoveParameter(dialogMst->Message()));
  }
  if (messageTextMeshUI) messageTextMeshUI->sceneObject()->SetActive(true);
  Open();
}

void MultiEventMatchingDialog::SetMessageParameters(const std::vector<std::string>& args) {
  if (!dialogMst || !messageTextMeshUI) return;
  std::vector<Fenlow::FormatArg> list(args.begin(), args.end());
  // Formats the row's own text, not the displayed one, so the placeholders are still there on a
  // second call.
  messageTextMeshUI->SetText(dialogMst->Message(), std::span<const Fenlow::FormatArg>(list));
}

// A character of the figure characters, at random; the figure shows once it has loaded.
void MultiEventMatchingDialog::DoOnOpen() {
  if (!charaSDCharacter) return;
  const auto characters = Tarsk::CharacterMstTable::GetFigureCharacters();
  const auto chosen = Fenlow::IEnumerableExtensions::ElementAtRandom(characters);
  Engine::Ref<SDCharacter> figure = charaSDCharacter;
  // When no character is chosen, id 0 is passed. The callback holds its own ref to the figure and
  // does not touch the dialog.
  figure->Setup(chosen ? chosen->Id() : 0, System::Action<bool>([figure](bool shown) {
                  if (!figure) return;
                  figure->sceneObject()->SetActive(shown);
                  if (shown) figure->PlayAnime(0);
                }));
}

void MultiEventMatchingDialog::SetMessage(const std::string& message) {
  // Initialize hides the message, so a text set before OpenDialog() is hidden again by the
  // opening.
  if (messageTextMeshUI) messageTextMeshUI->sceneObject()->SetActive(true);
  Tarsk::TrySetText(messageTextMeshUI.Get(), message);
}

LUMEVA_DERIVED_COMPONENT_DEFINE(MultiEventMatchingDialog, Tarsk::DialogBase, "Lumeva.MultiEventMatchingDialog",
                                charaSDCharacter, button0001ButtonEvent, titleTextMeshUI, messageTextMeshUI, multiSpecificText);

}  // namespace Lumeva
