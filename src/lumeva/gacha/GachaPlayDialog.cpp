/*
 * Fills up to ten icon slots with rewards, opens the window once they have loaded, then brings the
 * slots in one by one. Open gives Init a completion that pushes the dialog; Init records and
 * switches off the header buttons and loads the icons in parallel. DoOnOpened runs the reveal as a
 * chain of steps whose end sets m_isFinishAnimation, which the escape path needs before it closes,
 * and gives the header its recorded state back. Callbacks that touch the window or a slot hold an
 * Engine::Ref and test it first, since either may be destroyed while they wait.
 */
#include "lumeva/gacha/GachaPlayDialog.h"

#include <memory>
#include <string>

#include "fenlow/tasks/TaskSequence.h"
#include "tarsk/sound/SoundKey.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/ui/dialog/UIController.h"
#include "tarsk/ui/shell/MainHeader.h"
#include "tarsk/ui/shell/MainHeaderUserStatus.h"

namespace Lumeva::Scenes::Gacha {

namespace {
bool Usable(const Tarsk::ButtonEvent* button) { return button != nullptr && button->isActiveAndEnabled(); }
}  // namespace

// ---- one icon ----

void GachaPlayDialogItem::Init(const Tarsk::RewardData& reward, System::Action<> onComplete) {
  // An item without an icon still reports completion, because the dialog is pushed only after its
  // slots have called back.
  if (!m_rewardIcon) return onComplete.Call();
  m_rewardIcon->Load(reward, Tarsk::RewardIcon::Visibility::All, std::move(onComplete));
}

void GachaPlayDialogItem::PlayPrepare() {
  if (m_animatorPlayer) m_animatorPlayer->Play(0, nullptr);
}

void GachaPlayDialogItem::PlayAnimation() {
  if (!m_animatorPlayer) return;
  Engine::Ref<GachaPlayDialogItem> self(this);
  // Animation 1 is the appearance; its completion starts animation 2, the idle loop. Animation 0
  // is the hidden pose.
  m_animatorPlayer->Play(1, System::Action<>([self] {
                           if (self) self->PlayIdle();
                         }));
}

void GachaPlayDialogItem::PlayIdle() {
  if (m_animatorPlayer) m_animatorPlayer->Play(2, nullptr);
}

// ---- the window ----

GachaPlayDialog* GachaPlayDialog::Open(std::vector<Tarsk::RewardData> rewardDatas, GachaPlayDialog* dialog, System::Action<> onOpened,
                                       System::Action<> onClose) {
  // A closed window is destroyed; a later draw makes a new one.
  // The gacha's own window, not one of the shell's shared dialogs the dialog database lists.
  if (!dialog) dialog = Tarsk::UIController::OpenTemplate<GachaPlayDialog>(kTemplatePath, false);
  if (!dialog) {
    // Nothing to show the rewards with: the caller still hears of both ends.
    onOpened.Call();
    onClose.Call();
    return nullptr;
  }
  Engine::Ref<GachaPlayDialog> ref(dialog);
  dialog->Init(rewardDatas, std::move(onOpened), std::move(onClose), System::Action<>([ref] {
                 if (ref) Tarsk::UIController::PushUI(ref.Get(), true);
               }));
  // The icons may still be loading at this point, so a returned dialog is not necessarily on the
  // stack yet.
  return dialog;
}

void GachaPlayDialog::Init(const std::vector<Tarsk::RewardData>& rewardDatas, System::Action<> onOpened, System::Action<> onClose,
                           System::Action<> onComplete) {
  // A dialog passed in again may still carry true from its last reveal, which would let it close
  // in the middle of the new one.
  m_isFinishAnimation = false;
  m_dataLength = static_cast<std::int32_t>(rewardDatas.size());
  OnOpened = std::move(onOpened);
  OnCloseAction = std::move(onClose);
  // The header state has to be read before SetHeaderEnable below changes it, since DoOnOpened puts
  // back exactly these five values.
  BackButton = Usable(Tarsk::MainHeader::GetBackButton());
  MenuButton = Usable(Tarsk::MainHeader::GetSubMenuButton());
  const Tarsk::MainHeaderUserStatus* status = Tarsk::MainHeader::UserStatus();
  StaminaButton = status && status->IsLpButtonActiveAndEnabled();
  GemButton = status && status->IsGemButtonActiveAndEnabled();
  PaidGemButton = status && status->IsPaidGemButtonActiveAndEnabled();
  SetHeaderEnable(false, false, false, false, false);
  SetBackButton();
  if (m_root) m_root->sceneObject()->SetActive(false);
  Fenlow::ParallelTask slots;
  // The loop covers all ten slots, not just the rewards, so that slots left over from a longer
  // earlier draw are hidden. With 3 rewards, slots 0 to 2 are shown and loaded and 3 to 9 are
  // switched off; with 12, only the first ten get a slot.
  for (int i = 0; i < MAX_LENGTH; ++i) {
    GachaPlayDialogItem* item = i < static_cast<int>(m_items.size()) ? m_items[static_cast<std::size_t>(i)].Get() : nullptr;
    const bool shown = item && i < m_dataLength;
    if (item) item->sceneObject()->SetActive(shown);
    if (!shown) continue;
    // Copied into the task, because the caller's vector may be gone by the time the load runs.
    const Tarsk::RewardData reward = rewardDatas[static_cast<std::size_t>(i)];
    Engine::Ref<GachaPlayDialogItem> ref(item);
    slots.Push(Fenlow::TaskSequence::Task([ref, reward](System::Action<> done) {
      if (ref) ref->Init(reward, done);
      else done.Call();
    }));
  }
  slots.Process(std::move(onComplete));
}

void GachaPlayDialog::SetHeaderEnable(bool canBack, bool canMenu, bool canLp, bool canGem, bool canPaidGem) {
  Tarsk::MainHeader::SetBackButtonEnable(canBack);
  Tarsk::MainHeader::SetMenuButtonEnable(canMenu);
  // The header takes "grey out" flags, the opposite of the "can use" flags here: canGem true is
  // passed on as false.
  Tarsk::MainHeader::SetGrayoutUserStatusButton(!canLp, !canGem, !canPaidGem);
}

void GachaPlayDialog::SetBackButton() {
  Engine::Ref<GachaPlayDialog> self(this);
  Tarsk::MainHeader::SetBackButtonAction(this, System::Action<>([self] {
                                           if (self) self->OnClickEscapeButton();
                                         }));
}

void GachaPlayDialog::DoOnOpen() { PrepareItems(); }

// An animator plays only under shown objects: the slots take their hidden pose when the dialog
// opens and again once its content shows.
void GachaPlayDialog::PrepareItems() {
  for (const auto& item : m_items)
    if (item && item->sceneObject()->activeInHierarchy()) item->PlayPrepare();
}

// The caller hears of the opening before any icon comes in. The first step then shows the content
// and waits for the window's own animation, and each later step waits m_delay and starts one slot.
// With a delay of 0.2 and three icons, they start about 0.2, 0.4 and 0.6 seconds after that
// animation ends.
void GachaPlayDialog::DoOnOpened() {
  OnOpened.Call();
  Engine::Ref<GachaPlayDialog> self(this);
  Fenlow::StepTask steps;
  steps.Push(Fenlow::TaskSequence::Task([self](System::Action<> done) {
    if (!self) return done.Call();
    if (self->m_root) self->m_root->sceneObject()->SetActive(true);
    self->PrepareItems();
    if (!self->m_animatorPlayer) return done.Call();
    // Every sound the opening asks for is the item draw's.
    self->m_animatorPlayer->RequestPlaySoundKey = [](const std::string&) {
      Tarsk::SoundManager::PlaySe(std::string(Tarsk::SoundKey::GachaPlayScene::Se::ItemGacha));
    };
    self->m_animatorPlayer->Play(0, done);
  }));
  // m_dataLength is the uncapped reward count, so the slot limit and the real size of m_items are
  // checked too.
  for (int i = 0; i < m_dataLength && i < MAX_LENGTH && i < static_cast<int>(m_items.size()); ++i)
    steps.Push(Fenlow::TaskSequence::Task([self, i](System::Action<> done) {
      if (!self) return done.Call();
      self->CallWaitForSeconds(self->m_delay, System::Action<>([self, i, done] {
                                 if (self && self->m_items[static_cast<std::size_t>(i)]) self->m_items[static_cast<std::size_t>(i)]->PlayAnimation();
                                 // The step ends as soon as the appearance starts, so appearances
                                 // longer than m_delay overlap, and the chain can finish while the
                                 // last icon is still coming in.
                                 done.Call();
                               }));
    }));
  steps.Process(System::Action<>([self] {
    if (!self) return;
    self->m_isFinishAnimation = true;
    if (self->m_button && self->m_root) {
      self->m_button->SetParent(self->m_root.Get(), false);
      self->m_button->sceneObject()->SetActive(true);
    }
    SetHeaderEnable(self->BackButton, self->MenuButton, self->StaminaButton, self->GemButton, self->PaidGemButton);
  }));
}

void GachaPlayDialog::DoOnClose() { Tarsk::MainHeader::ClearBackButtonAction(); }

void GachaPlayDialog::DoOnClosed() {
  // The close callback runs before the destruction, so the window still exists while the caller
  // reacts.
  OnCloseAction.Call();
  Engine::Object::Destroy(sceneObject());
}

void GachaPlayDialog::DoOnClickEscapeButton() {
  if (m_isFinishAnimation) Close();
}

LUMEVA_COMPONENT_DEFINE(GachaPlayDialogItem, "Lumeva.Scenes.Gacha.GachaPlayDialogItem", m_rewardIcon, m_animatorPlayer);
LUMEVA_DERIVED_COMPONENT_DEFINE(GachaPlayDialog, Tarsk::DialogBase, "Lumeva.Scenes.Gacha.GachaPlayDialog", m_animatorPlayer, m_items,
                                m_delay, m_root, m_button);

}  // namespace Lumeva::Scenes::Gacha
