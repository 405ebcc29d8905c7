/*
 * Opens two ready-made dialogs through the one shared `TextDialog`, and maps a group to its movie
 * key. Both openers keep the same order: create with the dialog id, set what depends on the call,
 * then open.
 */
#include "lumeva/cards/LumevaTextDialogUtil.h"

#include "tarsk/scene/SceneController.h"
#include "tarsk/ui/dialog/TextDialog.h"

namespace Lumeva {

void LumevaTextDialogUtil::OpenExpireDialog(Engine::Component* lifecycle, const std::string& expireItemName,
                                            System::Action<> onClosed) {
  Tarsk::TextDialog::Create(lifecycle, kExpireDialogId, {});
  Tarsk::TextDialog::SetMessageParameters({expireItemName});
  // `onClosed` is copied into the handler, as this call returns before the dialog is closed. The
  // result code is dropped, so a button and another way of closing count alike.
  Tarsk::TextDialog::SetOnClosedOnce([onClosed](Tarsk::DialogResultCode) { onClosed.Call(); });
  Tarsk::TextDialog::Open();
}

void LumevaTextDialogUtil::OpenEventEndedToHomeDialog(Engine::Component* lifecycle) {
  Tarsk::TextDialog::Create(lifecycle, kEventEndedDialogId, {});
  Tarsk::TextDialog::SetOnClosedOnce([](Tarsk::DialogResultCode) {
    Tarsk::SceneController::PopToFirstSceneSingle(Tarsk::SceneType::HomeScene);
  });
  Tarsk::TextDialog::Open();
}

std::string LumevaEnumUtil::ToMovieKey(Tarsk::BAND_CATEGORY category) {
  switch (category) {
    case Tarsk::BAND_CATEGORY::PLOMRE: return "Group_Render_Plomre";
    case Tarsk::BAND_CATEGORY::KORVENDA: return "Group_Render_Korvi";
    case Tarsk::BAND_CATEGORY::ULVENA: return "Group_Render_Ulvena";
    case Tarsk::BAND_CATEGORY::VALDIMOURA: return "Group_Render_Valdu";
    case Tarsk::BAND_CATEGORY::OTHER: return "Group_Render_Others";
    case Tarsk::BAND_CATEGORY::OSKREL: return "Group_Render_Oskrel";
    // Takes the values without a case too, such as NONE and TRUV.
    default: return "Group_Render_Truv";
  }
}

}  // namespace Lumeva
