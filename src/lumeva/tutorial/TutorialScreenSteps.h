#pragma once
// TutorialScreenSteps: the tutorial's steps that happen on the game's ordinary screens (home,
// gacha, gacha result, music selection, guest list, deck confirmation, live result). Each
// screen makes one call here when it is entered or when the player acts, handing over what the
// step points at; the step asks the controller for the local progress, shows the guides and
// spotlights and advances. A call at any other progress does nothing and answers false, so the
// screens stay as they are outside the tutorial. Every server call ends once, on failure too,
// and lets go of the locks it took.

#include <cstdint>
#include <functional>
#include <vector>

#include "fenlow/runtime/FenlowBehaviour.h"
#include "system/Delegate.h"

namespace Engine {
class RectTransform;
}

namespace Tarsk {

class TutorialScreenSteps {
 public:
  using Action = System::Action<>;

  // What the steps ask of screens beyond this module, installed by the client at boot: the
  // chat notice pushed for a mission (answering once with the notice's row when it is idle,
  // or none when it does not show), the tutorial end dialog (answering once when the player
  // closes it, with the action that takes it off the screen; it stays up until then), and
  // what follows the finish (the download confirmation or the game's data loading).
  struct Edges {
    std::function<void(std::uint32_t missionId, System::Action<Engine::RectTransform*> onIdle)> pushChatNotice;
    std::function<void(System::Action<Action> onCloseRequested)> openEndDialog;
    std::function<void()> afterFinish;
  };
  static void Install(Edges edges);

  // Frames the chat notice's spotlight keeps the home locked; how long the home waits for the
  // notice before it lets go of its lock.
  static constexpr int kChatNoticeSettleFrames = 30;
  static constexpr float kChatNoticeWaitSeconds = 10.0f;

  // The home's entry has ended: the gacha spotlight, the music spotlight, the chat notice, the
  // home information (entered at its end when resumed from the server's home checkpoint) and
  // the finish. True when a tutorial step took the home.
  static bool Home(Fenlow::FenlowBehaviour* home);
  // The gacha top: its scenario, the guide (`onGuideOpened` as it opens, once the scenario has
  // ended), then the spotlight on the tutorial buy button.
  static bool Gacha(Fenlow::FenlowBehaviour* screen, Engine::RectTransform* buyButton, Action onGuideOpened = nullptr);
  // The gacha result: the user made on the server with the favourite member, the user data,
  // the guide, the scenario and the spotlight on the back button.
  static bool GachaResult(Fenlow::FenlowBehaviour* screen, Engine::RectTransform* backButton);
  // The gacha result's back button in the tutorial: steps, then `pop` leaves for home.
  static bool GachaResultBack(Action pop);
  // The music selection: the guide, its scenario and a step, the spotlight on the live start.
  static bool MusicSelect(Fenlow::FenlowBehaviour* screen, Engine::RectTransform* liveStartButton);
  // The guest list: the spotlight on the first guest.
  static bool GuestList(Engine::RectTransform* firstGuest);
  // The deck confirmation: the guide, then the spotlight on the live button.
  static bool DeckConfirm(Fenlow::FenlowBehaviour* screen, Engine::RectTransform* liveButton);
  // The deck confirmation's live button in the tutorial: the scenario and a step, then `start`.
  static bool DeckConfirmLive(Fenlow::FenlowBehaviour* screen, Action start);
  // The live is ready: while the main tutorial runs, its live guide opens and `start` begins
  // the song when it closes. False (and `start` not called) after the main tutorial.
  static bool BeforeSong(Action start);
  // The live result is set up: a step, and the first chat mission the live cleared is kept.
  static bool LiveResultSetUp(const std::vector<std::uint32_t>& clearedMissionIds);
  // The live result ends: the guide, then the story after the live. False outside the
  // tutorial, where the result goes its own way.
  static bool LiveResultEnd();

  // The chat mission of the tutorial's chat step: the one the live result kept, else the first
  // chat mission whose first condition value is the favourite band's first member.
  static std::uint32_t TutorialChatMissionId();
};

}  // namespace Tarsk
