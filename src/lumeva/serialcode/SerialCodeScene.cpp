/*
 * Runs the overlay where a player types in a serial code, confirms its rewards and receives them.
 * The selection dialog leads either to the code entry or to the issued-code list. An entered code
 * is sent twice: first as an inquiry whose answer fills the confirmation, then, after OK, as the
 * actual receipt. The typed code is held in the scene between the two sends, so both use the same
 * text. The caller's two callbacks live in file-level statics because they are handed over before
 * the scene is loaded.
 */
#include "lumeva/serialcode/SerialCodeScene.h"

#include <unicode/uchar.h>

#include <memory>
#include <utility>

#include "engine/Log.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/tasks/TaskSequence.h"
#include "fenlow/time/GameTime.h"
#include "system/Statics.h"
#include "lumeva/reward/SingleRewardDialog.h"
#include "tarsk/data/managers/MngHomeData.h"
#include "tarsk/enums/GIVE_TYPE.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/network/Protocol.h"
#include "tarsk/scene/MicroSceneOverlay.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/text/LumevaTimeUtil.h"
#include "tarsk/ui/reward/MultiRewardDialog.h"
#include "tarsk/ui/shell/ShellPorts.h"

namespace Lumeva {

namespace {

using Overlay = Tarsk::MicroSceneOverlay<SerialCodeScene>;
using Action = System::Action<>;

// The caller's present-box badge refresh and its callback for the closing of the selection.
System::Action<> s_SerialCodeOnUpdatePresentBoxBatch;
// Taken out with std::exchange wherever it is called, so one opening reports its close at most
// once.
System::Action<> s_SerialCodeOnClosedOnce;
// Clears both callbacks on a static reset, so nothing captured by an earlier caller stays
// referenced.
System::StaticReset s_serialCodeSceneReset([] {
  s_SerialCodeOnUpdatePresentBoxBatch = nullptr;
  s_SerialCodeOnClosedOnce = nullptr;
});

// Used when an existing message dialog is shown again; the first showing goes through ShellPorts,
// which is not given this value.
constexpr float kSerialCodeMessageTime = 1.8f;

// A missing list gives an empty vector, the same as an empty one. Every reward is marked as given
// directly.
std::vector<Tarsk::RewardData> SerialCodeDirectRewards(const std::optional<std::vector<Tarsk::ProtocolData::Reward>>& list) {
  std::vector<Tarsk::RewardData> rewards;
  if (list)
    for (const auto& r : *list) rewards.emplace_back(r, Tarsk::GIVE_TYPE::DIRECT);
  return rewards;
}

bool SerialCodeFromHome() { return Tarsk::SceneController::PrevSceneType() == Tarsk::SceneType::HomeScene; }

}  // namespace

// ---- selection ----

void SerialCodeSelectDialog::SetBadge(bool value) {
  if (m_BadgeObj) m_BadgeObj->SetActive(value);
}

void SerialCodeSelectDialog::DoOnClickEscapeButton() {
  // Called before Close, and by this handler rather than by Close itself. That lets other code
  // close the selection without telling the caller.
  OnClickClose.Call();
  Close();
}

void SerialCodeSelectDialog::ClearEvents() {
  DialogBase::ClearEvents();
  OnClickClose = nullptr;
  OnClickInput = nullptr;
  OnClickDisplay = nullptr;
}

// ---- input ----

char32_t SerialCodeInputDialog::OnValidateInput(const std::string&, int, char32_t c) {
  // The range runs from U+FF21 to U+FF5A without a gap, so it takes in the full-width signs
  // between the capital and the small letters too. Full-width Ａ (U+FF21) gives 0, while ASCII A
  // (U+0041) comes back unchanged, as does every other character that is neither a full-width
  // digit nor white space.
  const bool fullWidthLetter = c >= U'\uFF21' && c <= U'\uFF5A';
  const bool fullWidthDigit = c >= U'\uFF10' && c <= U'\uFF19';
  if (fullWidthLetter || fullWidthDigit || u_isUWhiteSpace(static_cast<UChar32>(c))) return 0;
  return c;
}

void SerialCodeInputDialog::SetGrayoutOkButton(bool grayout) {
  if (!m_OkBtn) return;
  m_OkBtn->SetGrayout(grayout);
  // Greying and enabling are separate settings on the button and have to change together.
  m_OkBtn->SetEnable(!grayout);
}

void SerialCodeInputDialog::SetUI() {
  SetGrayoutOkButton(true);
  // Set without notification, so blanking the field raises no edit event. The OK button is
  // therefore greyed by hand just above, to match the empty field.
  if (m_IdInput) m_IdInput->SetTextWithoutNotify("");
}

// OK follows the text only when an edit ends, not with each character typed.
void SerialCodeInputDialog::OnEndEdit(const std::string& text) { SetGrayoutOkButton(text.empty()); }

void SerialCodeInputDialog::Open() {
  Engine::Ref<SerialCodeInputDialog> self(this);
  if (m_CancelBtn)
    m_CancelBtn->SetOnClick(Action([self] {
      if (self) self->OnClickCancel.Call();
    }));
  if (m_OkBtn)
    m_OkBtn->SetOnClick(Action([self] {
      // The text is read at the tap, not at the opening. Without an input field an empty string is
      // passed on, which the scene's handler ignores.
      if (self) self->OnClickOk.Call(self->m_IdInput ? self->m_IdInput->text() : std::string());
    }));
  if (m_IdInput) {
    m_IdInput->onValidateInput = System::Func<char32_t, const std::string&, int, char32_t>(
        [](const std::string& text, int index, char32_t c) { return OnValidateInput(text, index, c); });
    // The click and validation handlers are replaced on each opening, but this one is added with
    // +=. The flag keeps repeated openings from stacking copies of it.
    if (!m_EndEditHooked) {
      m_EndEditHooked = true;
      m_IdInput->onEndEdit += System::Action<const std::string&>([self](const std::string& text) {
        if (self) self->OnEndEdit(text);
      });
    }
  }
  SetUI();
  DialogBase::Open();
}

void SerialCodeInputDialog::ClearEvents() {
  DialogBase::ClearEvents();
  OnClickOk = nullptr;
  OnClickCancel = nullptr;
}

// ---- confirmation ----

void SerialCodeConfirmDialog::Open(std::vector<Tarsk::RewardData> rewards, const std::string& campaignText) {
  Engine::Ref<SerialCodeConfirmDialog> self(this);
  if (m_CancelBtn)
    m_CancelBtn->SetOnClick(Action([self] {
      if (self) self->OnClickCancel.Call();
    }));
  if (m_OkBtn)
    m_OkBtn->SetOnClick(Action([self] {
      if (self) self->OnClickOk.Call();
    }));
  if (m_MessageText) m_MessageText->SetText(Tarsk::TextMstTable::GetText("SerialCode_ConfirmDialogText", campaignText));
  // Stored before the rows are made, because the row handler below looks up its reward here by
  // index.
  m_Rewards = std::move(rewards);
  DialogBase::Open();
  if (!m_Scroll) return;
  // The handler goes in before Create. An index outside the rewards leaves the row as it is.
  m_Scroll->OnInitializeItem = System::Action<Tarsk::ScrollItemBase*>([self](Tarsk::ScrollItemBase* item) {
    auto* row = dynamic_cast<MultiRewardDialogScrollItem*>(item);
    if (!self || row == nullptr) return;
    const int index = row->Index();
    if (index >= 0 && index < static_cast<int>(self->m_Rewards.size())) row->Setup(self->m_Rewards[static_cast<std::size_t>(index)], false);
  });
  Engine::Ref<Tarsk::SimpleScroll> scroll = m_Scroll;
  m_Scroll->Create(static_cast<int>(m_Rewards.size()), 0, Action([scroll] {
                     // The return to the top waits one frame after the rows are created. The
                     // callback holds the scroll alone, so it does not depend on the dialog still
                     // being there.
                     Fenlow::CoroutineManager::CallWaitForOneFrame(Action([scroll] {
                       if (scroll) scroll->SetIndexPosition(0);
                     }));
                   }),
                   false);
}

void SerialCodeConfirmDialog::DoOnClosed() {
  if (m_Scroll) m_Scroll->Clear();
}

void SerialCodeConfirmDialog::ClearEvents() {
  DialogBase::ClearEvents();
  OnClickOk = nullptr;
  OnClickCancel = nullptr;
}

// ---- scene ----

SerialCodeScene* SerialCodeScene::Instance() { return Overlay::Instance(); }

template <class D>
void SerialCodeScene::Build(Engine::Ref<Engine::SceneTemplate>& from, Engine::Ref<D>& into) {
  // A dialog that is already set is kept, and the template is used only to fill a gap. With
  // neither, the reference stays null, which is why the code that opens a dialog checks for it
  // first.
  if (!into && from) {
    auto* root = from->Instantiate(transform());
    into = root ? root->GetComponent<D>() : nullptr;
  }
  // Hidden in both cases, so no dialog shows until it is opened.
  if (into) into->sceneObject()->SetActive(false);
}

void SerialCodeScene::Awake() {
  // A scene that does not get the claim builds no dialogs.
  if (!Overlay::Claim(this)) return;
  // In the order they stack: the confirmation over the entry over the selection.
  Build(m_SelectDialogTemplate, m_SelectDialog);
  Build(m_InputDialogTemplate, m_InputDialog);
  Build(m_ConfirmDialogTemplate, m_ConfirmDialog);
  Build(m_DisplayTemplate, m_Display);
}

void SerialCodeScene::OnDestroy() {
  // The pending close callback is dropped, not called: tearing the scene down does not count as
  // the player closing the selection.
  s_SerialCodeOnClosedOnce = nullptr;
  Overlay::Release(this);
}

void SerialCodeScene::Open(System::Action<> onUpdateBadge, System::Action<> onClosedOnce) {
  // Both callbacks are stored before the load, since OpenSelectDialog may take the close callback
  // as soon as the scene arrives.
  s_SerialCodeOnUpdatePresentBoxBatch = std::move(onUpdateBadge);
  s_SerialCodeOnClosedOnce = std::move(onClosedOnce);
  Overlay::Load(Tarsk::SceneType::SerialCodeScene, System::Action<SerialCodeScene*>([](SerialCodeScene* scene) {
                  if (scene) return scene->OpenSelectDialog();
                  // Nothing opened: the caller hears the close so that it can go on.
                  Engine::Log::Error("serial code: the serial-code overlay could not be loaded");
                  auto onClosed = std::exchange(s_SerialCodeOnClosedOnce, nullptr);
                  onClosed.Call();
                }));
}

void SerialCodeScene::OpenSelectDialog() {
  if (!m_SelectDialog) {
    Engine::Log::Error("serial code: the overlay has no selection dialog");
    // As with a failed load, the caller is told of a close so that it does not wait for a
    // selection that never opened.
    auto onClosed = std::exchange(s_SerialCodeOnClosedOnce, nullptr);
    return onClosed.Call();
  }
  Engine::Ref<SerialCodeScene> self(this);
  // Uses only the static callback and captures no scene, so it needs no check on one.
  m_SelectDialog->OnClickClose = Action([] {
    auto onClosed = std::exchange(s_SerialCodeOnClosedOnce, nullptr);
    onClosed.Call();
  });
  m_SelectDialog->OnClickInput = Action([self] {
    if (self) self->OpenInputDialog();
  });
  m_SelectDialog->OnClickDisplay = Action([self] {
    if (!self) return;
    // Checked at the tap rather than at the opening, so a missing list still leaves the code entry
    // usable.
    if (!self->m_Display) return Engine::Log::Error("serial code: the overlay has no issued-code list");
    self->m_Display->Open();
  });
  if (m_Display) {
    m_Display->OnMessage = System::Action<std::string>([self](std::string text) {
      if (self) self->OpenShortMessageDialog(text, nullptr);
    });
    // Leaving the list leaves the selection too (without its close callback), refreshing the
    // home data first when the home screen is below.
    m_Display->OnClose = Tarsk::DialogBase::ResultAction([self](Tarsk::DialogResultCode) {
      if (SerialCodeFromHome()) Tarsk::MngHomeData::SendGetHomeData(true, nullptr);
      if (self && self->m_SelectDialog) self->m_SelectDialog->Close();
    });
  }
  m_SelectDialog->SetBadge(Tarsk::MngHomeData::NotViewedSerialCode());
  // The buttons go through the dialog's own events, so a handler assigned later, or cleared by
  // ClearEvents, takes effect without setting the button again.
  if (auto* input = m_SelectDialog->InputButton()) input->SetOnClick(Action([self] {
    if (self && self->m_SelectDialog) self->m_SelectDialog->OnClickInput.Call();
  }));
  if (auto* display = m_SelectDialog->DisplayButton()) display->SetOnClick(Action([self] {
    if (self && self->m_SelectDialog) self->m_SelectDialog->OnClickDisplay.Call();
  }));
  m_SelectDialog->Open();
}

void SerialCodeScene::OpenInputDialog() {
  if (!m_InputDialog) return Engine::Log::Error("serial code: the overlay has no input dialog");
  Engine::Ref<SerialCodeScene> self(this);
  Engine::Ref<SerialCodeInputDialog> dialog = m_InputDialog;
  dialog->OnClickCancel = Action([dialog] {
    if (dialog) dialog->Close();
  });
  dialog->OnClickOk = System::Action<std::string>([self](std::string text) {
    if (!self || text.empty()) return;
    // Kept for the second send: the confirmation's OK has no text of its own and relies on this
    // value.
    self->m_InputCode = std::move(text);
    self->SendSerialCode(false, nullptr);
  });
  // Runs on every close of the entry, cancelled or not. When the home screen is below, the badge
  // refresh waits for the new home data, so that it does not work from the old.
  dialog->OnClosedOnce = Tarsk::DialogBase::ResultAction([](Tarsk::DialogResultCode) {
    if (!SerialCodeFromHome()) return;
    Tarsk::MngHomeData::SendGetHomeData(true, Action([] { s_SerialCodeOnUpdatePresentBoxBatch.Call(); }));
  });
  // Cleared with each opening, so a code from an earlier entry cannot be sent again.
  m_InputCode.clear();
  dialog->Open();
}

void SerialCodeScene::OpenConfirmDialog(std::vector<Tarsk::RewardData> rewards, const std::string& title) {
  if (!m_ConfirmDialog) return Engine::Log::Error("serial code: the overlay has no confirmation dialog");
  Engine::Ref<SerialCodeScene> self(this);
  Engine::Ref<SerialCodeConfirmDialog> dialog = m_ConfirmDialog;
  dialog->OnClickCancel = Action([dialog] {
    if (dialog) dialog->Close();
  });
  // The selection and the confirmation close before the receipt is sent, but the entry stays open:
  // Receive closes it once the gifts and the home data have been fetched. If the server refuses
  // the code, the entry is still there for another try.
  dialog->OnClickOk = Action([self, dialog] {
    if (!self) return;
    if (self->m_SelectDialog) self->m_SelectDialog->Close();
    if (dialog) dialog->Close();
    self->SendSerialCode(true, nullptr);
  });
  dialog->Open(std::move(rewards), title);
}

void SerialCodeScene::OpenShortMessageDialog(const std::string& message, System::Action<> onClose) {
  if (!m_ShortMessageDialog) {
    // The member is passed along so that the dialog made here can be used again by the next
    // message.
    Tarsk::ShellPorts::ShowShortMessage(m_ShortMessageDialog, message);
    // Without a dialog there is no close to wait for, so onClose is called at once; otherwise a
    // step chain waiting on it would stop here.
    if (!m_ShortMessageDialog) return onClose.Call();
  } else {
    m_ShortMessageDialog->Initialize(message, kSerialCodeMessageTime);
    m_ShortMessageDialog->Open();
  }
  // Brought to the front on every showing, because other dialogs may have been moved there since.
  m_ShortMessageDialog->transform()->SetAsLastSibling();
  // onClose hears the start of the close, once for this message.
  m_ShortMessageDialog->OnClose = Tarsk::DialogBase::ResultAction([onClose](Tarsk::DialogResultCode) { onClose.Call(); });
}

// With receiveFlag false the server is sent 0 and a success opens the confirmation; with true it
// is sent 1 and a success goes on to Receive. Each path of the answer handler calls onComplete or
// hands it to Receive. For messages that is right after the message is opened, not after it
// closes.
void SerialCodeScene::SendSerialCode(bool receiveFlag, System::Action<> onComplete) {
  Engine::Ref<SerialCodeScene> self(this);
  Tarsk::Protocol::send_serial_code(
      m_InputCode, receiveFlag ? 1 : 0, System::Action<const Tarsk::RecvSerialCodeR&>([self, receiveFlag, onComplete](const Tarsk::RecvSerialCodeR& answer) {
        if (!self) return onComplete.Call();
        // Captures by reference, which holds because it is called only while this answer is being
        // handled and is not stored.
        const auto message = [&](std::string text) {
          self->OpenShortMessageDialog(text, nullptr);
          onComplete.Call();
        };
        const auto* data = answer.data ? &*answer.data : nullptr;
        // An answer without data or without a result code is read as 0.
        const auto result = static_cast<SerialCodeResult>(data && data->result_code ? *data->result_code : 0);
        using R = SerialCodeResult;
        switch (result) {
          case R::Success:
            if (receiveFlag) return self->Receive(answer, onComplete);
            self->OpenConfirmDialog(SerialCodeDirectRewards(data ? data->reward_list : std::nullopt),
                                    data && data->serial_code_event ? data->serial_code_event->name : std::string());
            return onComplete.Call();
          case R::Failed: return message(Tarsk::TextMstTable::GetText("SerialCode_ErrorMessageNotUse"));
          case R::CodeUsed: return message(Tarsk::TextMstTable::GetText("SerialCode_ErrorMessageAlreadyUsed"));
          case R::GetCount: return message(Tarsk::TextMstTable::GetText("SerialCode_ErrorMessageNotAvailable"));
          case R::Lock: {
            // Despite its name the field is turned into a date, as a campaign's end is, and
            // RemainTimeText makes the remaining time from that.
            const auto until = Fenlow::GameTime::CreateLocal(data->lock_remain_time.value_or(0));
            return message(Tarsk::TextMstTable::GetText("SerialCode_ErrorMessageNotEnter", LumevaTimeUtil::RemainTimeText(until)));
          }
          case R::Expired: return message(Tarsk::TextMstTable::GetText("SerialCode_ErrorMessageExpired"));
          case R::RankOutOfRange: return message(Tarsk::TextMstTable::GetText("SerialCode_ErrorMessageRankOutOfRange"));
        }
        // Reached by a result code that none of the cases names: no message is shown, but the
        // caller still hears the completion.
        onComplete.Call();
      }));
}

void SerialCodeScene::Receive(const Tarsk::RecvSerialCodeR& answer, System::Action<> onComplete) {
  const auto* data = answer.data ? &*answer.data : nullptr;
  // A missing gift list and an empty one both mean that there is no success message to show.
  const bool createdGifts = data && data->gift_list && !data->gift_list->empty();
  // The steps run after this call has returned, when the answer may be gone, so the excluded
  // rewards are copied into shared storage that the step keeps alive.
  auto excluded = std::make_shared<std::vector<Tarsk::ProtocolData::Reward>>();
  if (data && data->excluded_gift_list) *excluded = *data->excluded_gift_list;
  Engine::Ref<SerialCodeScene> self(this);
  // The order is: fetch the gifts, refresh the home data, close the entry and tell the success,
  // tell the excluded rewards, then report completion. Each step must call next on every path, or
  // the ones after it never run.
  Fenlow::StepTask steps;
  steps.Push(Fenlow::TaskSequence::Task([](Action next) { Tarsk::Protocol::send_gift_get(next); }));
  steps.Push(Fenlow::TaskSequence::Task([self, createdGifts](Action next) {
    Tarsk::MngHomeData::SendGetHomeData(true, Action([self, createdGifts, next] {
      if (!self) return next.Call();
      if (self->m_InputDialog) self->m_InputDialog->Close();
      // next is passed as the message's close handler, so the excluded rewards are not announced
      // over the success message but once it starts to close.
      if (createdGifts) self->OpenShortMessageDialog(Tarsk::TextMstTable::GetText("SerialCode_SuccessMessage"), next);
      else next.Call();
    }));
  }));
  steps.Push(Fenlow::TaskSequence::Task([self, excluded](Action next) {
    // If the scene is gone the announcement is skipped, yet the chain goes on so that onComplete
    // is still called.
    if (!self) return next.Call();
    self->ExcludeRewardTask(*excluded, next);
  }));
  steps.Push(Fenlow::TaskSequence::Task([onComplete](Action next) {
    onComplete.Call();
    next.Call();
  }));
  steps.Process();
}

void SerialCodeScene::ExcludeRewardTask(const std::vector<Tarsk::ProtocolData::Reward>& rewards, System::Action<> onComplete) {
  // Nothing excluded means no dialog: the step ends at once.
  if (rewards.empty()) return onComplete.Call();
  auto direct = SerialCodeDirectRewards(rewards);
  // One reward is told by the single-reward dialog, several by the list.
  if (direct.size() == 1) {
    // Both dialogs use the same DialogId. One excluded reward comes here and three go to the list
    // below; either way onComplete is handed to the dialog that opens.
    SingleRewardDialog::Settings settings(SingleRewardDialog::Type::Custom);
    settings.DialogId = "SerialCcode_ExcludedItem";
    return SingleRewardDialog::Open(this, direct.front(), std::move(settings), std::move(onComplete));
  }
  MultiRewardDialog::Settings settings(MultiRewardDialog::Type::Custom);
  settings.DialogId = "SerialCcode_ExcludedItem";
  MultiRewardDialog::Open(this, std::move(direct), settings, std::move(onComplete));
}

LUMEVA_DERIVED_COMPONENT_DEFINE(SerialCodeSelectDialog, Tarsk::DialogBase, "Lumeva.SerialCodeSelectDialog", m_InputBtn, m_DisplaylBtn,
                                m_BadgeObj);
LUMEVA_DERIVED_COMPONENT_DEFINE(SerialCodeInputDialog, Tarsk::DialogBase, "Lumeva.SerialCodeInputDialog", m_CancelBtn, m_OkBtn, m_IdInput);
LUMEVA_DERIVED_COMPONENT_DEFINE(SerialCodeConfirmDialog, Tarsk::DialogBase, "Lumeva.SerialCodeConfirmDialog", m_CancelBtn, m_OkBtn,
                                m_Scroll, m_MessageText);
LUMEVA_COMPONENT_DEFINE(SerialCodeScene, "Lumeva.SerialCodeScene", m_SelectDialogTemplate, m_InputDialogTemplate, m_ConfirmDialogTemplate,
                        m_DisplayTemplate, m_SelectDialog, m_InputDialog, m_ConfirmDialog, m_Display);

}  // namespace Lumeva
