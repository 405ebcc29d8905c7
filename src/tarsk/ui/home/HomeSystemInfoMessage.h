#pragma once
// The home balloon's system messages: one message per tap through the balloon's text player,
// every message once before any repeats (a list of three or more is reshuffled after each
// round, never leading with the message just shown), taps ignored while locked and for a
// short wait after each message.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/CoroutineShell.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/home/SerifUIController.h"

namespace Tarsk {

class HomeSystemInfoMessage final : public Fenlow::FenlowBehaviour {
 public:
  using TextController = Scenes::MemberIllustrateCharaTop::SerifTextController;

  // Takes a copy of the messages; the play buttons show the next one when clicked.
  void Init(const std::vector<std::string>& messageList);
  // Shows the next message; nothing while locked, waiting or without messages.
  void PlayMessage();
  // "<br>" becomes a line break; the whole text shows at once.
  void PlayMessageText(const std::string& text);
  void End();
  void SetLockPlaySerif(bool isLock) { m_IsLockPlaySerif = isLock; }
  void SetActiveTextController(bool isActive);
  // Stops the wait but leaves taps ignored.
  void DisposeTapWaitCoroutine() { m_TapWaitCoroutine.Dispose(); }

  bool IsTapWaitTime() const { return m_IsTapWaitTime; }
  const std::vector<std::string>& MessageList() const { return m_MessageList; }
  void SetRandomSeed(std::uint32_t seed) { m_Random.seed(seed); }

 protected:
  void OnDestroy() override { DisposeTapWaitCoroutine(); }

 private:
  void Reorder();

  Engine::Ref<TextController> m_TextController;
  Engine::Ref<ButtonEvent> m_PlayButton;
  std::vector<Engine::Ref<ButtonEvent>> m_AppendPlayButtonList;
  float m_TapWaitTime = 1.0f;
  Engine::Ref<Engine::SceneObject> m_TapNextIcon;
  bool m_IsTapWaitTime = false;
  Fenlow::CoroutineShell m_TapWaitCoroutine;
  bool m_IsLockPlaySerif = false;
  std::vector<std::string> m_MessageList;
  int m_MessageCounter = 0;
  std::mt19937 m_Random{std::random_device{}()};

 public:
  LUMEVA_COMPONENT_DECLARE(HomeSystemInfoMessage);
};

}  // namespace Tarsk
