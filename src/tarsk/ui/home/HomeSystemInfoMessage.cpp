/*
 * The message list doubles as the play queue: its head is the next message to show. An accepted
 * tap shows the head, reorders the list for the following tap and starts a wait during which
 * PlayMessage returns early. End cuts that wait short and closes the balloon but leaves the queue
 * as it is, so a later tap goes on from the current head.
 */
#include "tarsk/ui/home/HomeSystemInfoMessage.h"

#include <algorithm>
#include <utility>

#include "engine/SceneObject.h"

namespace Tarsk {

void HomeSystemInfoMessage::Init(const std::vector<std::string>& messageList) {
  m_MessageList = messageList;
  m_MessageCounter = 0;
  Engine::Ref<HomeSystemInfoMessage> self(this);
  auto tap = [self] {
    if (self) self->PlayMessage();
  };
  if (m_PlayButton) m_PlayButton->SetOnClick(tap);
  for (auto& button : m_AppendPlayButtonList)
    if (button) button->SetOnClick(tap);
  if (m_TapNextIcon) m_TapNextIcon->SetActive(m_MessageList.size() > 1);
}

void HomeSystemInfoMessage::PlayMessage() {
  if (m_IsLockPlaySerif || m_IsTapWaitTime || m_MessageList.empty()) return;
  // A copy, because Reorder moves the strings about before the text is played.
  const std::string text = m_MessageList.front();
  Reorder();
  PlayMessageText(text);
  DisposeTapWaitCoroutine();
  m_IsTapWaitTime = true;
  Engine::Ref<HomeSystemInfoMessage> self(this);
  m_TapWaitCoroutine = CallWaitForSeconds(m_TapWaitTime, [self] {
    if (self) self->m_IsTapWaitTime = false;
  });
}

void HomeSystemInfoMessage::Reorder() {
  const int n = static_cast<int>(m_MessageList.size());
  if (n == 2) {
    std::swap(m_MessageList[0], m_MessageList[1]);
    return;
  }
  if (n < 3) return;
  // With A, B, C the first two taps raise the counter to 1 and 2 and turn the list to B, C, A and
  // then C, A, B. The third tap raises it to 3, which ends the round with C, just shown, still at
  // the head.
  if (++m_MessageCounter < n) {
    std::rotate(m_MessageList.begin(), m_MessageList.begin() + 1, m_MessageList.end());
    return;
  }
  // End of a round: the message just shown moves off the head, then the rest is shuffled.
  m_MessageCounter = 0;
  std::uniform_int_distribution<int> pick(1, n - 1);
  std::swap(m_MessageList[0], m_MessageList[static_cast<std::size_t>(pick(m_Random))]);
  // Index 0 stays out of this shuffle: the message just shown now sits somewhere in 1..n-1 and
  // must not get back to the head.
  for (int i = n - 1; i > 1; --i) {
    std::uniform_int_distribution<int> j(1, i);
    std::swap(m_MessageList[static_cast<std::size_t>(i)], m_MessageList[static_cast<std::size_t>(j(m_Random))]);
  }
}

void HomeSystemInfoMessage::PlayMessageText(const std::string& text) {
  if (!m_TextController) return;
  m_TextController->OnOpen();
  // A system message shows whole at once.
  m_TextController->Play(SerifLineBreaks(text), nullptr, nullptr);
  m_TextController->Skip();
}

void HomeSystemInfoMessage::End() {
  DisposeTapWaitCoroutine();
  m_IsTapWaitTime = false;
  if (m_TextController) m_TextController->End();
}

void HomeSystemInfoMessage::SetActiveTextController(bool isActive) {
  if (m_TextController) m_TextController->SetRootActive(isActive);
}

LUMEVA_COMPONENT_DEFINE(HomeSystemInfoMessage, "Tarsk.HomeSystemInfoMessage", m_TextController, m_PlayButton,
                        m_AppendPlayButtonList, m_TapWaitTime, m_TapNextIcon);

}  // namespace Tarsk
