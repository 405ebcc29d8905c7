/*
 * Runs the first-run screens: the player enters a name, picks a favourite band and a favourite
 * member, and is shown a closing dialog. The scene classes read their typed input, hand its
 * callback to a controller and report their own loading through a separate one, so "loaded" and
 * "the player has decided" are two different events. The controllers chain asynchronous steps in
 * which each step must call its continuation, or the chain stays where it is. Choices go to
 * TutorialSettings and the user save before the follow-up is played. Callbacks hold the component
 * through a Ref and test it first, because the screen may be gone by the time they run.
 */
#include "lumeva/firstrun/FirstRunScenes.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <string>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/templates/SceneTemplate.h"
#include "fenlow/tasks/TaskSequence.h"
#include "lumeva/tutorial/TutorialController.h"
#include "lumeva/tutorial/TutorialSettings.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/data/model/AttributionTrackEventUtils.h"
#include "tarsk/data/model/GroupData.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/loader/Loader.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/platform/ngword/NgWord.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/anim/Fade.h"
#include "tarsk/ui/controls/UiSound.h"
#include "tarsk/ui/dialog/SystemDialog.h"
#include "tarsk/ui/dialog/UIController.h"

namespace Lumeva {

namespace {

using Action = System::Action<>;
using Tarsk::InputManager;

// An empty key leaves the music as it is. The band screen does not call this, since its carousel
// picks the music.
void PlaySceneBgm() {
  const std::string key = Tarsk::TutorialSettings::TargetGroupSoundKey();
  if (!key.empty()) Tarsk::SoundManager::PlayBgm(key);
}

// The pointer form of any_cast gives null when the scene has no input or input of another type, so
// callers must test the result and supply their own defaults.
template <class Input>
const Input* InputOf(const Tarsk::SceneBase& scene) {
  return std::any_cast<Input>(&scene.InputData());
}

// Works on UTF-8 bytes and cuts blanks from both ends only. For an ideographic space, a space,
// "Aki" and a space (8 bytes), begin moves 0, 3, 4 and end moves 8, 7, so substr(4, 3) gives
// "Aki". Blanks inside the name stay.
std::string Trim(const std::string& text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
  std::size_t begin = 0, end = text.size();
  // The ideographic space (U+3000) counts as blank as well.
  for (;;) {
    // The length tests come first so that neither comparison reads beyond the part still left;
    // begin can reach end but not pass it.
    if (begin < end && blank(text[begin])) ++begin;
    else if (end - begin >= 3 && text.compare(begin, 3, "\xE3\x80\x80") == 0) begin += 3;
    else break;
  }
  // After a text made only of blanks begin already equals end, so this loop stops at once and the
  // result is empty.
  for (;;) {
    if (end > begin && blank(text[end - 1])) --end;
    else if (end - begin >= 3 && text.compare(end - 3, 3, "\xE3\x80\x80") == 0) end -= 3;
    else break;
  }
  return text.substr(begin, end - begin);
}

// Asks the system dialog to confirm and answers whether the player confirmed (any result but
// the escape one).
void Confirm(const std::string& dialogId, System::Action<bool> onAnswer) {
  // The lock covers only building and opening the dialog. Confirm returns without an answer;
  // onAnswer is called when the dialog closes.
  auto lock = InputManager::Lock();
  Tarsk::SystemDialog::Create(dialogId, {});
  // Registered before Open, so the handler is in place for whatever closes the dialog.
  Tarsk::SystemDialog::SetOnClosedOnce([onAnswer](Tarsk::DialogResultCode result) {
    onAnswer.Call(result != Tarsk::DialogResultCode::Escape);
  });
  Tarsk::SystemDialog::Open();
  InputManager::Unlock(lock);
}

}  // namespace

// ---- player name ----

void TitleNameInputController::Initialize(Action inputComplete, Action onComplete) {
  // The decide button starts disabled and is then driven by the field: the change handler enables
  // it for text that is not empty, and the end of editing decides again on the trimmed name.
  SetDeciceButtonEnable(false);
  Engine::Ref<TitleNameInputController> self(this);
  if (m_DecideButton)
    m_DecideButton->SetOnClick([self, inputComplete] {
      if (self) self->OnClickButton(inputComplete);
    });
  if (m_InputSelect)
    m_InputSelect->SetOnClick([self] {
      if (self && self->m_InputField) self->m_InputField->ActivateInputField();
    });
  if (m_InputField) {
    // Cleared before the handler is added, so a second Initialize replaces the handler instead of
    // stacking another one on it.
    m_InputField->onValueChanged = nullptr;
    m_InputField->onValueChanged += [self](const std::string& text) {
      if (self) self->SetDeciceButtonEnable(!text.empty());
    };
    m_InputField->setCharacterLimit(m_TextLimit);
    m_InputField->setText(std::string());
  }
  // Filled in between the two registrations: the change handler is already attached when the
  // default name arrives, while the end-of-edit handler, which can open a dialog, is not.
  ResetDefaultName();
  if (m_InputField) {
    m_InputField->onEndEdit = nullptr;
    m_InputField->onEndEdit += [self](const std::string& text) {
      if (self) self->SetDeciceButtonEnable(self->InputField_EditEnd(text));
    };
  }
  onComplete.Call();
}

// Keeps the input selector, the decide button and its grey look in step; the grey look takes the
// opposite of the flag.
void TitleNameInputController::SetDeciceButtonEnable(bool flag) {
  if (m_InputSelect) m_InputSelect->SetEnable(flag);
  if (m_DecideButton) m_DecideButton->SetEnable(flag);
  if (m_DecideButtonGray) m_DecideButtonGray->SetGrayout(!flag);
}

bool TitleNameInputController::IsDecideEnabled() const { return m_DecideButton && m_DecideButton->enabled(); }

// The text table is asked only while m_DefaultName is empty, so a name set in the template takes
// precedence and a name once looked up is reused.
void TitleNameInputController::ResetDefaultName() {
  if (m_DefaultName.empty()) m_DefaultName = Tarsk::TextMstTable::GetText("NameInput_DefaultName");
  if (m_InputField) m_InputField->setText(m_DefaultName);
}

// Returns whether the name can be used, which the caller turns into the state of the decide
// button. Input of two spaces trims to nothing: the dialog opens, the field is emptied and the
// answer is false.
bool TitleNameInputController::InputField_EditEnd(const std::string& text) {
  std::string name = Trim(text);
  if (name.empty()) Tarsk::SystemDialog::Open("DeckNameChangeEmpty", {});
  // The trimmed name goes back into the field, where OnClickButton reads it. Writing it without
  // notification keeps the change handler from running in the middle of this decision.
  if (m_InputField) m_InputField->SetTextWithoutNotify(name);
  return !name.empty();
}

// Input stays locked during the fade from white and is released before onComplete, so the next
// step starts with the screen usable.
void TitleNameInputController::StartProcess(Action onComplete) {
  auto lock = InputManager::Lock();
  Tarsk::Fade::FadeIn(Tarsk::Fade::FadeColor::White, Action([lock, onComplete] {
    InputManager::Unlock(lock);
    onComplete.Call();
  }));
}

// Takes the name through the word check, a short wait, sending, the stamp and the fade-out, in
// that order; onComplete runs only if all of them pass. A refusal or failure clears the steps
// still waiting.
void TitleNameInputController::OnClickButton(Action onComplete) {
  // Read once at the click and captured by the steps, so the name that is checked is also the name
  // that is sent.
  const std::string text = m_InputField ? m_InputField->text() : std::string();
  Engine::Ref<TitleNameInputController> self(this);
  auto steps = std::make_shared<Fenlow::StepTask>();
  // Shared because one step takes the lock and any of several callbacks may have to release it. It
  // starts empty and is emptied again on release, which makes a second unlock do nothing.
  auto lock = std::make_shared<InputManager::LockPtr>();
  const auto unlock = [lock] {
    if (*lock) InputManager::Unlock(*lock);
    *lock = nullptr;
  };
  // A step that cannot go on drops the rest and gives the screen back to the player.
  const auto stop = [self, steps, unlock](bool enableButtons) {
    steps->Clear();
    unlock();
    if (self && enableButtons) self->SetDeciceButtonEnable(true);
  };
  steps->Push(Action([lock, self] {
    if (self) *lock = InputManager::Lock(self.Get());
  }));
  steps->Push(Fenlow::TaskSequence::Task([self, text, steps, unlock, stop](Action next) {
    // Three outcomes: the first callback continues the chain, the second handles a refused name,
    // and the third gives up through stop, leaving the name in place and the button enabled for
    // another try.
    Tarsk::NgWord::NgWordCheck(
        text,
        Action([self, next] {
          // Input is unlocked again before the name is sent, so the disabled button is what
          // remains to prevent a second decision. A failure later on enables it through
          // stop(true).
          if (self) self->SetDeciceButtonEnable(false);
          next.Call();
        }),
        Action([self, steps, unlock] {
          // Input must be released before the dialog opens, or the player could not close it.
          unlock();
          // However the dialog is closed, the name goes back to the proposed one.
          Tarsk::SystemDialog::Create("DeckNameChangeNg", {});
          Tarsk::SystemDialog::SetOnClosedOnce([self, steps](Tarsk::DialogResultCode) {
            // The steps are dropped here because neither continuation nor stop is called on this
            // path; without it the chain would just stay suspended.
            steps->Clear();
            if (!self) return;
            self->ResetDefaultName();
            self->SetDeciceButtonEnable(false);
          });
          Tarsk::SystemDialog::Open();
        }),
        Action([stop] { stop(true); }));
  }));
  steps->Push(Fenlow::TaskSequence::Task([self](Action next) {
    // The wait belongs to the component. If that is gone, next is not called and the name is not
    // sent.
    if (self) self->CallWaitForSeconds(0.5f, next);
  }));
  // Ends this method's own lock; OnConnectEvent takes a separate one for the time of the request.
  steps->Push(Action(unlock));
  steps->Push(Fenlow::TaskSequence::Task([self, text, stop](Action next) {
    if (self) self->OnConnectEvent(text, next, Action([stop] { stop(true); }));
  }));
  // Reached only after the name was sent successfully, so a refused name or a failed request is
  // neither tracked nor stamped. The fade waits kStampFrames frames to let the stamp be seen.
  steps->Push(Fenlow::TaskSequence::Task([self](Action next) {
    if (!self) return;
    Tarsk::AttributionTrackEventUtils::Tracking(Tarsk::TRACKING_TYPE::NAME_SELECTION, "");
    if (self->m_StampAnim) self->m_StampAnim->SetActive(true);
    Tarsk::UiSound::PlaySe(kStampSound);
    self->CallWaitForFrames(kStampFrames, next);
  }));
  steps->Push(Fenlow::TaskSequence::Task([](Action next) { Tarsk::Fade::FadeOut(Tarsk::Fade::FadeColor::White, next); }));
  // The completion shares ownership of the step list and gives up its share once the caller's
  // callback has returned.
  steps->Process(Action([steps, onComplete]() mutable {
    onComplete.Call();
    steps.reset();
  }));
}

// Exactly one of the two continuations is meant to follow the request, and both paths release the
// lock before going on. Only success marks the user save as initialised.
void TitleNameInputController::OnConnectEvent(const std::string& name, Action next, Action cancelNext) {
  auto lock = InputManager::Lock();
  Tarsk::MngUserData::SendTutorialUserName(
      name,
      Action([lock, next] {
        InputManager::Unlock(lock);
        auto& save = Tarsk::MngSaveData::UserSaveData();
        save.IsInit(true);
        // A save that cannot be written is logged and does not stop the flow, as the name has
        // already been sent.
        if (!save.Save()) Engine::Log::Warning("name input: the user save section was not written");
        next.Call();
      }),
      Action([lock, cancelNext] {
        InputManager::Unlock(lock);
        cancelNext.Call();
      }));
}

// Loading ends only after the controller is set up, one second has passed and the white fade is
// over. The input's callback is kept apart from that: it goes to the decide button and runs once a
// name has gone through.
void TitleNameInputScene::LoadScene(bool, Action onComplete) {
  const auto* input = InputOf<MyInput>(*this);
  const Action onInputEnd = input && input->OnInputComplete ? input->OnInputComplete : Action([] {});
  Engine::Ref<TitleNameInputScene> self(this);
  Fenlow::StepTask steps;
  steps.Push(Fenlow::TaskSequence::Task([self, onInputEnd](Action next) {
    // Without a controller the step still calls next, so a template that lacks one does not hold
    // up the loading.
    if (self && self->m_Controller) self->m_Controller->Initialize(onInputEnd, next);
    else next.Call();
  }));
  steps.Push(Fenlow::TaskSequence::Task([self](Action next) {
    if (self) self->CallWaitForSeconds(1.0f, next);
  }));
  steps.Push(Fenlow::TaskSequence::Task([self](Action next) {
    if (self && self->m_Controller) self->m_Controller->StartProcess(next);
    else next.Call();
  }));
  steps.Process(std::move(onComplete));
}

void TitleNameInputScene::EnterScene(bool, Action onComplete) {
  PlaySceneBgm();
  onComplete.Call();
}

void TitleNameInputScene::PostEnterScene(bool, Action onComplete) {
  InputManager::SetMultiTouch(this, true);
  onComplete.Call();
}

// ---- favourite band ----

std::vector<FavoriteBandSettingController::Item> FavoriteBandSettingController::SettingList() {
  // A band without its group row in the master is not offered: the carousel's index is an
  // index into the group rows.
  std::vector<Item> items;
  // The lists of images, logos and text ids run parallel to m_SettingCategories, and a list that
  // is too short leaves its part of the item unset.
  const auto& groups = GroupList();
  for (std::size_t i = 0; i < m_SettingCategories.size(); ++i) {
    const auto band = static_cast<Tarsk::BAND_CATEGORY>(m_SettingCategories[i]);
    if (std::none_of(groups.begin(), groups.end(), [band](const auto& g) { return g->Category() == band; })) continue;
    Item item;
    item.Category = static_cast<Tarsk::BAND_CATEGORY>(m_SettingCategories[i]);
    // The index is the place in the settings, not in the result. If the second of three bands has
    // no group row, the result has two items and the second of them takes picture 2, not picture
    // 1.
    if (i < m_SettingImages.size()) item.ImageSprite = m_SettingImages[i];
    if (i < m_SettingLogos.size()) item.LogoSprite = m_SettingLogos[i];
    if (i < m_SettingTextIds.size()) item.TextId = m_SettingTextIds[i];
    items.push_back(std::move(item));
  }
  return items;
}

// Built on first use and kept from then on. The result is returned by reference, so callers see
// the cached list itself.
const std::vector<Tarsk::MstPtr<Tarsk::GroupMst>>& FavoriteBandSettingController::GroupList() {
  if (m_HasGroupList) return m_GroupList;
  // Set before the search, so even an empty result counts as final: the table is not searched
  // again and the warning below appears at most once per controller.
  m_HasGroupList = true;
  std::vector<std::uint32_t> ids;
  for (std::int32_t band : m_SettingCategories) ids.push_back(Tarsk::GroupUtils::GetGroupId(static_cast<Tarsk::BAND_CATEGORY>(band)));
  for (const auto& row : Tarsk::GroupMstTable::Items())
    if (std::find(ids.begin(), ids.end(), row->Id()) != ids.end()) m_GroupList.push_back(row);
  if (m_GroupList.size() != m_SettingCategories.size())
    Engine::Log::Warning("favourite band: " + std::to_string(m_SettingCategories.size()) + " bands on the screen, " +
                         std::to_string(m_GroupList.size()) + " with a group row: only those are offered");
  return m_GroupList;
}

// Wires up the carousel and the decide button. onComplete does not report the end of this setup;
// it is passed on to OpenWindow and runs after a confirmed choice.
void FavoriteBandSettingController::Create(Action onComplete) {
  Engine::Ref<FavoriteBandSettingController> self(this);
  if (m_Scroll) {
    m_Scroll->setOnUpdate([self](int index) {
      if (!self) return;
      const auto& groups = self->GroupList();
      // The carousel may report a place that has no group row, for example index 0 when no band is
      // offered; such an update changes nothing.
      if (index < 0 || index >= static_cast<int>(groups.size())) return;
      const std::uint32_t bgm = Tarsk::TutorialSettings::GetGroupSettingSoundId(groups[index]->Category());
      // A sound id of 0 means the band has no music of its own here, and what is playing goes on.
      if (bgm != 0) Tarsk::SoundManager::PlayBgm(Tarsk::Sound::SoundId::Create(bgm), Tarsk::SoundManager::DefaultBgmPlayOption);
    });
    // The carousel takes its cells once it has started: the next frame.
    CallWaitForFrames(1, Action([self] {
      if (!self || !self->m_Scroll) return;
      // The cells must exist before the carousel can jump to the first one and select it, hence
      // this order.
      self->m_Scroll->UpdateData(self->SettingList());
      self->m_Scroll->JumpTo(0);
      self->m_Scroll->SelectCell(0);
    }));
  }
  if (m_DecideButton)
    m_DecideButton->SetOnClick([self, onComplete] {
      if (self) self->OpenWindow(onComplete);
    });
}

// The band is read when the dialog is answered, from the place where the carousel stands then.
void FavoriteBandSettingController::OpenWindow(Action onComplete) {
  Engine::Ref<FavoriteBandSettingController> self(this);
  Confirm("Tutorial_GroupSelect", System::Action<bool>([self, onComplete](bool confirmed) {
    if (!self || !self->m_Scroll) return;
    const auto& groups = self->GroupList();
    const int index = self->m_Scroll->CurrentIndex();
    // An entry without its group row cannot be chosen: the player stays on the screen.
    if (index < 0 || index >= static_cast<int>(groups.size())) return;
    const Tarsk::BAND_CATEGORY band = groups[index]->Category();
    Engine::Log::Message("Selected Group => " + std::string(Fenlow::EnumTraits<Tarsk::BAND_CATEGORY>::Name(band)));
    // The log line above is written for a declined dialog too; from here on the choice takes
    // effect.
    if (!confirmed) return;
    // Tied to the screen: a screen that goes away meanwhile does not leave input locked.
    auto lock = InputManager::Lock(self.Get());
    // Both the tutorial's settings and the user save have the band before PlayAdv is called, so it
    // is in place when onComplete runs.
    Tarsk::TutorialSettings::FavoriteBand(band);
    Tarsk::MngSaveData::UserSaveData().SaveFavoriteGroup(band);
    Tarsk::TutorialController::PlayAdv(self.Get(), Tarsk::TutorialSettings::Scenario_GroupDecision(), false,
                                       Action([lock, onComplete] {
                                         // The caller continues while input is still locked, which
                                         // leaves no gap for a stray tap between this screen and
                                         // what onComplete starts.
                                         onComplete.Call();
                                         InputManager::Unlock(lock);
                                       }));
  }));
}

void FavoriteBandSettingController::ArrowInAnimation() {
  if (m_ArrowAnimator) m_ArrowAnimator->Play("ArrowsIn", nullptr);
}

// The decision callback goes to the controller, and onComplete reports only the loading. The black
// cover is lifted at once, after Create; the carousel itself gets its cells a frame later.
void FavoriteBandSettingScene::LoadScene(bool, Action onComplete) {
  const auto* input = InputOf<MyInput>(*this);
  const Action done = input && input->OnComplete ? input->OnComplete : Action([] {});
  Engine::Ref<FavoriteBandSettingScene> self(this);
  Fenlow::StepTask steps;
  steps.Push(Action([self, done] {
    if (self && self->m_Controller) self->m_Controller->Create(done);
  }));
  steps.Push(Fenlow::TaskSequence::Task([](Action next) { Tarsk::Fade::FadeInImmediate(Tarsk::Fade::FadeColor::Black, next); }));
  steps.Process(std::move(onComplete));
}

// Completion is handed to the settings' loader, so the entry lasts until that calls back.
void FavoriteBandSettingScene::EnterScene(bool, Action onComplete) { Tarsk::TutorialSettings::Load(std::move(onComplete)); }

void FavoriteBandSettingScene::PostEnterScene(bool, Action onComplete) {
  InputManager::SetMultiTouch(this, true);
  if (m_Controller) m_Controller->ArrowInAnimation();
  onComplete.Call();
}

// Takes back the multi-touch that PostEnterScene allowed, with the same scene as its owner.
void FavoriteBandSettingScene::PreExitScene(bool, Action onComplete) {
  InputManager::SetMultiTouch(this, false);
  onComplete.Call();
}

// ---- favourite member ----

void TitleFavoriteMemberSettingController::Create(Tarsk::BAND_CATEGORY category, Action onComplete) {
  // Unlike the band controller's Create, this puts the player's decision inside the step chain:
  // the last step stays open until a member is confirmed, and only then does onComplete run.
  Engine::Ref<TitleFavoriteMemberSettingController> self(this);
  // Kept in a member because the chain has to outlive this call while it waits for the player. A
  // further Create puts a new chain in its place.
  m_Steps = std::make_shared<Fenlow::StepTask>();
  const auto& steps = m_Steps;
  steps->Push(Fenlow::TaskSequence::Task([self, category](Action next) {
    if (self && self->m_Scroll) self->m_Scroll->Initialize(category, false, next);
    else next.Call();
  }));
  // The button gets its handler only once the member list has reported that it is ready. The
  // step's next goes to that handler, so a declined dialog leaves the step open and the button can
  // be pressed again.
  steps->Push(Fenlow::TaskSequence::Task([self](Action next) {
    if (self && self->m_DecideButton)
      self->m_DecideButton->SetOnClick([self, next] {
        if (self) self->OpenWindow(next);
      });
  }));
  steps->Process(onComplete);
}

// Stores the member and plays the follow-up only after a confirmation. With no current member
// nothing is stored and the player stays on the screen.
void TitleFavoriteMemberSettingController::OpenWindow(Action onComplete) {
  Engine::Ref<TitleFavoriteMemberSettingController> self(this);
  Confirm("Tutorial_MemberSelect", System::Action<bool>([self, onComplete](bool confirmed) {
    if (!confirmed || !self || !self->m_Scroll) return;
    const auto member = self->m_Scroll->CurrentMember();
    if (!member) return;
    // Tied to the screen: a screen that goes away meanwhile does not leave input locked.
    auto lock = InputManager::Lock(self.Get());
    Tarsk::TutorialSettings::FavoriteChara(member->Id());
    Tarsk::MngSaveData::UserSaveData().SaveFavoriteMember(member->Id());
    Tarsk::TutorialController::PlayAdv(self.Get(), Tarsk::TutorialSettings::Scenario_MemberDecision(), false,
                                       Action([lock, onComplete] {
                                         // As for the band, input is unlocked after the
                                         // continuation, here the open step of Create.
                                         onComplete.Call();
                                         InputManager::Unlock(lock);
                                       }));
  }));
}

void TitleFavoriteMemberSettingController::ArrowInAnimation() {
  if (m_Animator) m_Animator->Play("ArrowsIn", nullptr);
}

// Without matching input the category comes from the template's m_FirstCategory and the decision
// callback does nothing, so the screen can also be opened by itself.
void TitleFavoriteMemberSettingScene::LoadScene(bool, Action onComplete) {
  const auto* input = InputOf<MyInput>(*this);
  const auto category = input ? input->Category : static_cast<Tarsk::BAND_CATEGORY>(m_FirstCategory);
  const Action done = input && input->OnComplete ? input->OnComplete : Action([] {});
  // Not waited for: onComplete below reports the scene as loaded even if the member list is still
  // being prepared.
  if (m_Controller) m_Controller->Create(category, done);
  auto& save = Tarsk::MngSaveData::UserSaveData();
  save.IsInit(true);
  if (!save.Save()) Engine::Log::Warning("member choice: the user save section was not written");
  // The empty callback means that nothing here depends on when the unloading finishes.
  Tarsk::Loader::UnloadUnusedAssets(Action([] {}));
  onComplete.Call();
}

void TitleFavoriteMemberSettingScene::EnterScene(bool, Action onComplete) {
  PlaySceneBgm();
  onComplete.Call();
}

void TitleFavoriteMemberSettingScene::PostEnterScene(bool, Action onComplete) {
  InputManager::SetMultiTouch(this, true);
  if (m_Controller) m_Controller->ArrowInAnimation();
  onComplete.Call();
}

void TitleFavoriteMemberSettingScene::PreExitScene(bool, Action onComplete) {
  InputManager::SetMultiTouch(this, false);
  onComplete.Call();
}

// ---- tutorial end ----

void TutorialEndDialog::Show(Tarsk::BAND_CATEGORY category, System::Action<Action> onCloseRequested) {
  // Stays null if the template throws while loading, gives no root or lacks the component; all
  // these cases end in the same fallback below.
  TutorialEndDialog* dialog = nullptr;
  try {
    // The dialog is placed under the controller's main canvas, so the controller has to exist
    // before the template is instantiated.
    if (Tarsk::UIController::Instance() == nullptr) Tarsk::UIController::Initialize();
    auto* root = Engine::SceneTemplate::Load(kTemplate)->Instantiate(Tarsk::UIController::Instance()->MainCanvas()->transform());
    dialog = root ? root->GetComponent<TutorialEndDialog>() : nullptr;
  } catch (const std::exception& e) {
    Engine::Log::Error(std::string("TutorialEndDialog: ") + e.what());
  }
  // The caller is notified even without a dialog, so the tutorial can go on. It receives an empty
  // action, as there is nothing to close.
  if (dialog == nullptr) return onCloseRequested.Call(Action());
  dialog->Initialize();
  Engine::Ref<TutorialEndDialog> ref(dialog);
  // Shared by all copies of the request. On a double tap the first call sets the flag and notifies
  // the caller, and the second returns at once.
  auto asked = std::make_shared<bool>(false);
  // Pressing a button does not close the dialog; the caller does so by calling this action when it
  // is ready. Once the dialog is closed or destroyed the action does nothing.
  const Action close([ref] {
    if (ref && !ref->IsClosed()) ref->Close();
  });
  const Action request([asked, onCloseRequested, close] {
    if (*asked) return;
    *asked = true;
    onCloseRequested.Call(close);
  });
  // Every button slot gets the same request, so it makes no difference which button the dialog's
  // layout shows.
  dialog->Create(category, kDialogId, std::vector<Action>(kCloseButtonSlots, request));
  // Show created the object, so it also destroys it after closing. The handler is set before Open,
  // and after Create, which clears earlier events.
  dialog->OnClosedOnce = [ref](Tarsk::DialogResultCode) {
    if (ref) Engine::Object::Destroy(ref->sceneObject());
  };
  dialog->Open();
}

// The first entry with the given category supplies the picture at the same index: a match at place
// 2 shows sprite 2. With no match, or no sprite at that place, the image keeps what it had.
void TutorialEndDialog::Create(Tarsk::BAND_CATEGORY category, const std::string& dialogId, std::vector<Action> buttonActions) {
  for (std::size_t i = 0; i < m_EndCutCategories.size(); ++i) {
    if (static_cast<Tarsk::BAND_CATEGORY>(m_EndCutCategories[i]) != category) continue;
    if (m_EndCutImage && i < m_EndCutSprites.size()) m_EndCutImage->setSprite(m_EndCutSprites[i].Get());
    break;
  }
  // Old handlers and the old result are cleared before Setup and SetButtonEvents; clearing later
  // would remove the actions just passed in.
  ClearEvents();
  ClearButtonEvents();
  ClearResult();
  Setup(dialogId);
  SetButtonEvents(std::move(buttonActions));
  SetGrayoutButton(false);
}

// Component registration: the fields templates may set.
LUMEVA_COMPONENT_DEFINE(TitleNameInputController, "Lumeva.TitleNameInputController", m_TextLimit, m_InputSelect,
                        m_InputField, m_DecideButton, m_DecideButtonGray, m_StampAnim, m_DefaultName);
LUMEVA_COMPONENT_DEFINE(TitleNameInputScene, "Lumeva.TitleNameInputScene", m_Controller);
// The four m_Setting lists are matched by position, so an entry added to or moved in one of them
// needs the same change in the others.
LUMEVA_COMPONENT_DEFINE(FavoriteBandSettingController, "Lumeva.FavoriteBandSettingController", m_Scroll,
                        m_SettingCategories, m_SettingImages, m_SettingLogos, m_SettingTextIds, m_DecideButton,
                        m_ArrowAnimator);
LUMEVA_COMPONENT_DEFINE(FavoriteBandSettingScene, "Lumeva.FavoriteBandSettingScene", m_Controller);
LUMEVA_COMPONENT_DEFINE(TitleFavoriteMemberSettingController, "Lumeva.TitleFavoriteMemberSettingController", m_Scroll,
                        m_DecideButton, m_Animator);
// m_FirstCategory is a plain number in the template and is cast to the band category when the
// scene has no input.
LUMEVA_COMPONENT_DEFINE(TitleFavoriteMemberSettingScene, "Lumeva.TitleFavoriteMemberSettingScene", m_Controller,
                        m_FirstCategory);
// Registered with its base dialog type. m_EndCutCategories and m_EndCutSprites belong together by
// position.
LUMEVA_DERIVED_COMPONENT_DEFINE(TutorialEndDialog, Tarsk::TextDialogObject, "Lumeva.TutorialEndDialog",
                                m_EndCutCategories, m_EndCutSprites, m_EndCutImage);

}  // namespace Lumeva
