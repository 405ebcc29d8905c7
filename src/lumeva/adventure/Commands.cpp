/*
 * Turns script records into commands that can be started, updated and ended. CreateCommandAction
 * picks a class by the record's type, and its constructor reads the parameters into an argument
 * struct straight away. On start, a command typically hands those arguments to the UI manager
 * together with the callback from Ender, and it counts as ended when that callback runs. A command
 * with nothing to wait for marks its own end instead, because one that never ends would hold its
 * line, and with it the script, for good.
 */
#include "lumeva/adventure/Commands.h"

#include "lumeva/adventure/AdventureUIManager.h"
#include "lumeva/tutorial/TutorialSceneInputs.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/ui/anim/Fade.h"

namespace Tarsk::Scenes::Adventure {

// The callback holds a weak pointer, so an operation that completes after the command is gone, for
// instance once End has cleared the tables, does nothing. The command must already be owned by a
// shared_ptr: without one weak_from_this is empty, and the end would never be marked.
System::Action<> CommandAction::Ender() {
  std::weak_ptr<CommandAction> self = weak_from_this();
  return [self] {
    if (auto c = self.lock()) c->SetIsEnd(true);
  };
}

namespace {

using namespace AdventureDefine;

// A command reading arguments of type A; the UI manager is reached while it lives.
template <class A>
class ArgsCommand : public CommandAction {
 public:
  // The arguments are read while the command is made, so a command made ahead has them ready at
  // its start and keeps no reference to the record.
  ArgsCommand(const NormalCommandData& record, AdventureUIManager* ui) : m_Args(A::Read(record)), m_Ui(ui) {}

 protected:
  // May be null; for commands that can carry on without a UI manager.
  AdventureUIManager* Ui() const { return m_Ui.Get(); }
  // The UI manager, or the command ends at once when it is gone.
  AdventureUIManager* UiOrEnd() {
    // On null the caller must just return, as the command has already been marked as ended.
    if (m_Ui) return m_Ui.Get();
    SetIsEnd(true);
    return nullptr;
  }
  A m_Args;

 private:
  Engine::Ref<AdventureUIManager> m_Ui;
};

// Provides the Read that ArgsCommand calls, for commands that use no parameters.
struct NoArgs {
  static NoArgs Read(const NormalCommandData&) { return {}; }
};

class ShowBackgroundCommand final : public ArgsCommand<ShowBackgroundArgs> {
  using ArgsCommand::ArgsCommand;
  void DoStart() override {
    auto* ui = UiOrEnd();
    if (!ui) return;
    // A reset has no callback to wait for, so the command marks its own end; otherwise the end
    // comes through Ender.
    if (m_Args.IsReset) {
      ui->ResetBackground();
      return SetIsEnd(true);
    }
    ui->ShowBackground(m_Args, Ender());
  }
  // CommandManager calls this while the line before is still playing, and only for commands made
  // ahead, so the records of a script's first line start without it.
  void DoPreLoad() override {
    if (!m_Args.IsReset && Ui()) Ui()->PreLoadBgImage(m_Args);
  }
};

class ShowStillCommand final : public ArgsCommand<ShowStillArgs> {
  using ArgsCommand::ArgsCommand;
  void DoStart() override {
    auto* ui = UiOrEnd();
    if (!ui) return;
    if (m_Args.IsReset) {
      ui->ResetStill();
      return SetIsEnd(true);
    }
    ui->ShowStill(m_Args, Ender());
  }
  void DoPreLoad() override {
    if (!m_Args.IsReset && Ui()) Ui()->PreLoadStillImage(m_Args);
  }
};

class ShowMovieCommand final : public ArgsCommand<ShowMovieArgs> {
  using ArgsCommand::ArgsCommand;
  void DoStart() override {
    if (auto* ui = UiOrEnd()) ui->ShowMovie(m_Args, Ender());
  }
};

class ResetBgLayerCommand final : public ArgsCommand<ResetBgLayerArgs> {
  using ArgsCommand::ArgsCommand;
  // Ends in the same call whatever the argument says; without a reset or a UI manager the layer is
  // left as it is.
  void DoStart() override {
    if (m_Args.IsReset && Ui()) Ui()->ResetBgLayer();
    SetIsEnd(true);
  }
};

class ScaleBackgroundCommand final : public ArgsCommand<ScaleBackgroundArgs> {
  using ArgsCommand::ArgsCommand;
  void DoStart() override {
    if (auto* ui = UiOrEnd()) ui->ScaleBackground(m_Args, Ender());
  }
};

class MoveBackgroundCommand final : public ArgsCommand<MoveBackgroundArgs> {
  using ArgsCommand::ArgsCommand;
  void DoStart() override {
    if (auto* ui = UiOrEnd()) ui->MoveBackground(m_Args, Ender());
  }
};

class PlayColorFadeCommand final : public ArgsCommand<PlayColorFadeArgs> {
  using ArgsCommand::ArgsCommand;
  void DoStart() override {
    if (auto* ui = UiOrEnd()) ui->PlayFade(m_Args, Ender());
  }
};

class PlayDarkCommnad final : public ArgsCommand<PlayDarkArgs> {
  using ArgsCommand::ArgsCommand;
  void DoStart() override {
    // The end is reported after the fade-out, not at full darkness, so the line is held while a
    // background on the same line changes in between.
    if (auto* ui = UiOrEnd()) ui->PlayDark(m_Args, Ender());
  }
};

class PlayFlashCommand final : public ArgsCommand<PlayFlashArgs> {
  using ArgsCommand::ArgsCommand;
  void DoStart() override {
    if (auto* ui = UiOrEnd()) ui->PlayFlash(m_Args, Ender());
  }
};

class ShakeScreenCommand final : public ArgsCommand<ShakeScreenArgs> {
  using ArgsCommand::ArgsCommand;
  void DoStart() override {
    // With no direction there is no shake whose completion could run the callback, so the command
    // ends here.
    if (m_Args.ShakeDirection == SHAKE_DIRECTION::NONE) return SetIsEnd(true);
    if (auto* ui = UiOrEnd()) ui->ShakeScreen(m_Args, Ender());
  }
};

class ShowFilterCommand final : public ArgsCommand<ShowFilterArgs> {
  using ArgsCommand::ArgsCommand;
  void DoStart() override {
    auto* ui = UiOrEnd();
    if (!ui) return;
    // The order of these tests matters. A record that resets may carry no filter type, so testing
    // for NONE first would end it before the filters were hidden: a record with empty columns has
    // to reach ResetAllScreenFilter.
    if (m_Args.IsResetAll) return ui->ResetAllScreenFilter(m_Args, Ender());
    if (m_Args.IsReset) return ui->ResetScreenFilter(m_Args, Ender());
    if (m_Args.Type == SCREEN_FILTER_TYPE::NONE) return SetIsEnd(true);
    ui->ShowScreenFilter(m_Args, Ender());
  }
};

class ScreenResetCommand final : public ArgsCommand<NoArgs> {
  using ArgsCommand::ArgsCommand;
  void DoStart() override {
    if (auto* ui = UiOrEnd()) ui->ScreenReset(Ender());
  }
};

class ShowCharacterCommand final : public ArgsCommand<ShowCharacterArgs> {
  using ArgsCommand::ArgsCommand;
  void DoStart() override {
    auto* ui = UiOrEnd();
    if (!ui) return;
    // Unlike the background's reset, this one is given the callback, so the line waits until the
    // UI manager reports the reset as done.
    if (m_Args.IsReset) ui->ResetCharacter(m_Args, Ender());
    else ui->ShowCharacter(m_Args, Ender());
  }
};

// Makes a command that passes its arguments on without looking at them. The operation must run the
// callback in the end even when it has nothing to do, or the line never finishes. A command that
// has to test its arguments or pre-load needs a class written out in full.
#define ADV_FORWARD_COMMAND(Class, Args, Operation)          \
  class Class final : public ArgsCommand<Args> {             \
    using ArgsCommand::ArgsCommand;                          \
    void DoStart() override {                                \
      if (auto* ui = UiOrEnd()) ui->Operation(m_Args, Ender()); \
    }                                                        \
  };
// The wait belongs here because its time is counted behind the UI manager, where quick play
// shortens it: 1500 ms take 1 s at a time scale of 1.5.
ADV_FORWARD_COMMAND(MoveCharacterCommand, MoveCharacterArgs, MoveCharacter)
ADV_FORWARD_COMMAND(PlayCharacterMotionCommand, PlayCharacterMotionArgs, PlayCharacterMotion)
ADV_FORWARD_COMMAND(PlayCharacterFacialCommand, PlayCharacterFacialArgs, PlayCharacterFacial)
ADV_FORWARD_COMMAND(MorphingCharacterCommand, MorphingCharacterArgs, MorphingCharacter)
ADV_FORWARD_COMMAND(PlayTelopCommand, PlayTelopArgs, PlayTelop)
ADV_FORWARD_COMMAND(ShowTitleCommand, ShowTitleArgs, ShowTitle)
ADV_FORWARD_COMMAND(WaitCommand, WaitArgs, Wait)
ADV_FORWARD_COMMAND(PlaySeCommand, PlaySeArgs, PlaySe)
#undef ADV_FORWARD_COMMAND

class ShakeCharacterCommand final : public ArgsCommand<ShakeCharacterArgs> {
  using ArgsCommand::ArgsCommand;
  void DoStart() override {
    if (m_Args.ShakeDirection == SHAKE_DIRECTION::NONE) return SetIsEnd(true);
    if (auto* ui = UiOrEnd()) ui->ShakeCharacter(m_Args, Ender());
  }
};

class TalkCommand final : public ArgsCommand<TalkArgs> {
  using ArgsCommand::ArgsCommand;
  void DoStart() override {
    // Must come before the talk is handed over, since a missing UI manager or an operation that
    // completes at once marks the end within the next line.
    SetIsEnd(false);
    if (auto* ui = UiOrEnd()) ui->Talk(m_Args, Ender());
  }
  void DoPreLoad() override {
    // Announces the coming talk while the line before still plays. With two talks on a line it is
    // called for each, in record order.
    if (Ui()) Ui()->SetNextTalk(m_Args);
  }
};

class TalkHideCommand final : public ArgsCommand<NoArgs> {
  using ArgsCommand::ArgsCommand;
  void DoStart() override {
    if (auto* ui = UiOrEnd()) ui->TalkHide(Ender());
  }
};

class ShakeTalkWindowCommand final : public ArgsCommand<ShakeTalkWindowArgs> {
  using ArgsCommand::ArgsCommand;
  void DoStart() override {
    if (m_Args.ShakeDirection == SHAKE_DIRECTION::NONE) return SetIsEnd(true);
    if (auto* ui = UiOrEnd()) ui->ShakeTalkWindow(m_Args, Ender());
  }
};

class ShowLocationCommand final : public ArgsCommand<ShowLocationArgs> {
  using ArgsCommand::ArgsCommand;
  void DoStart() override {
    // A reset shows no location, so the line goes on without a call to the UI manager.
    if (m_Args.IsReset) return SetIsEnd(true);
    if (auto* ui = UiOrEnd()) ui->ShowLocation(m_Args, Ender());
  }
};

class PlayBgmCommand final : public ArgsCommand<PlayBgmArgs> {
  using ArgsCommand::ArgsCommand;
  void DoStart() override {
    // Music plays on beyond its line, so the command ends without waiting and passes no callback.
    // A missing UI manager therefore cannot hold the line either.
    SetIsEnd(true);
    if (Ui()) Ui()->PlayBgm(m_Args);
  }
};

// Asks the player's name on the name-input screen, pushed over the story. When that screen has
// reported the name (it leaves the screen covered in white), it is popped again, and once the
// story is back on top the screen fades in from white; the command ends when the fade-in has
// finished. The pop is this client's: a story under a pushed screen stands still, so without it
// the story would wait under the name-input screen for good. No shipped story asks the name:
// the first run asks it at its own step (after the first live), which a story line would repeat.
class TutorialNameInputCommand final : public ArgsCommand<TutorialNameInputArgs> {
  using ArgsCommand::ArgsCommand;
  void DoStart() override {
    auto named = m_Named;
    SceneController::PushSceneAdditive(SceneType::TitleNameInputScene, std::any(NameInputInput{System::Action<>([named] {
                                         *named = true;
                                         SceneController::PopScene();
                                       })}));
  }
  void DoUpdate() override {
    // Waits until the name is reported, the scene switch is over and the name screen is no longer
    // on top. Clearing the flag afterwards makes the fade-in start once, although updates go on
    // until it has finished.
    if (!*m_Named || SceneController::IsSwitching() || SceneController::TopSceneType() == SceneType::TitleNameInputScene) return;
    *m_Named = false;
    Fade::FadeIn(Fade::FadeColor::White, Ender());
  }
  // Shared with the name screen's callback, which holds its own copy of the pointer and so can
  // still set the flag if the command has been destroyed by then.
  std::shared_ptr<bool> m_Named = std::make_shared<bool>(false);
};

// Creating through make_shared is what lets Ender find the command's owner. The record is
// dereferenced untested and must not be null.
template <class C>
std::shared_ptr<ICommandAction> Make(const CommandPtr& record, AdventureUIManager* ui) {
  return std::make_shared<C>(*record, ui);
}

}  // namespace

// A null ui is accepted here, as the commands test for it when they use it.
std::shared_ptr<ICommandAction> CreateCommandAction(const CommandPtr& record, AdventureUIManager* ui) {
  // There is no default label, so a compiler that checks switches over enums can point out a newly
  // added type without a case.
  switch (record->CommandType()) {
    case CommandType::ShowCharacter: return Make<ShowCharacterCommand>(record, ui);
    case CommandType::ShowBackground: return Make<ShowBackgroundCommand>(record, ui);
    case CommandType::ShowStill: return Make<ShowStillCommand>(record, ui);
    case CommandType::ShowMovie: return Make<ShowMovieCommand>(record, ui);
    case CommandType::ResetBgLayer: return Make<ResetBgLayerCommand>(record, ui);
    case CommandType::PlayColorFade: return Make<PlayColorFadeCommand>(record, ui);
    case CommandType::PlayDark: return Make<PlayDarkCommnad>(record, ui);
    case CommandType::PlayTelop: return Make<PlayTelopCommand>(record, ui);
    case CommandType::PlayFlash: return Make<PlayFlashCommand>(record, ui);
    case CommandType::Wait: return Make<WaitCommand>(record, ui);
    case CommandType::ScreenReset: return Make<ScreenResetCommand>(record, ui);
    case CommandType::Talk: return Make<TalkCommand>(record, ui);
    case CommandType::TalkHide: return Make<TalkHideCommand>(record, ui);
    case CommandType::PlayBgm: return Make<PlayBgmCommand>(record, ui);
    case CommandType::PlaySe: return Make<PlaySeCommand>(record, ui);
    case CommandType::ShowLocation: return Make<ShowLocationCommand>(record, ui);
    case CommandType::MoveCharacter: return Make<MoveCharacterCommand>(record, ui);
    case CommandType::PlayCharacterMotion: return Make<PlayCharacterMotionCommand>(record, ui);
    case CommandType::ShakeScreen: return Make<ShakeScreenCommand>(record, ui);
    case CommandType::ShakeCharacter: return Make<ShakeCharacterCommand>(record, ui);
    case CommandType::ShakeTalkWindow: return Make<ShakeTalkWindowCommand>(record, ui);
    case CommandType::MorphingCharacter: return Make<MorphingCharacterCommand>(record, ui);
    case CommandType::ScaleBackground: return Make<ScaleBackgroundCommand>(record, ui);
    case CommandType::MoveBackground: return Make<MoveBackgroundCommand>(record, ui);
    case CommandType::ShowTitle: return Make<ShowTitleCommand>(record, ui);
    case CommandType::ShowFilter: return Make<ShowFilterCommand>(record, ui);
    case CommandType::PlayCharacterFacial: return Make<PlayCharacterFacialCommand>(record, ui);
    case CommandType::TutorialNameInput: return Make<TutorialNameInputCommand>(record, ui);
  }
  // Reached by a type number without a case, such as the 99 in the tests. CommandManager puts a
  // DummyCommand in place of the null.
  return nullptr;
}

}  // namespace Tarsk::Scenes::Adventure
