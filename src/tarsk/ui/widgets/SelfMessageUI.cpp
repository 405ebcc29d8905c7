/*
 * Types a text by giving the label the whole string at once and raising its visible character
 * count each frame. PlaySerifMessage sets up the text, its length and the clock;
 * UpdateSerifMessage then derives the count from the elapsed time, and PlayFrom and Skip move that
 * count ahead. An empty m_ViewMessage means nothing is being typed, whatever the label still
 * shows.
 */
#include "tarsk/ui/widgets/SelfMessageUI.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/events/EventData.h"
#include "fenlow/text/Utf16.h"

namespace Tarsk::UI {

void SelfMessageUI::Awake() {
  // Kept before SetInterval can change it, as ResetInterval returns to this value.
  m_defaultInterval = m_Interval;
  ShowOffWindow();
}

void SelfMessageUI::Init() {
  ResetMessage();
  ShowOffWindow();
}

// Clears the typing state only: the label, the window and m_IsContinue stay as they are.
void SelfMessageUI::ResetMessage() {
  m_IsPlaying = false;
  m_ViewMessage.clear();
  m_ViewLength = 0;
  m_LastCharacterCount = 0;
  m_TimeElapsed = 0.0f;
}

void SelfMessageUI::ShowOffWindow() {
  // A continued text stays on screen until a text is played with reset.
  if (m_IsContinue) return;
  TrySetText(m_Text.Get(), std::string_view());
  SetVisible(0);
  sceneObject()->SetActive(false);
}

void SelfMessageUI::ShowOnWindow() { sceneObject()->SetActive(true); }

void SelfMessageUI::Play(const std::string& text, bool isReset, Engine::TextAlignmentOptions alignment, Engine::Vector4 margin) {
  if (m_Text) {
    m_Text->SetAlignment(alignment);
    m_Text->SetMargin(margin);
  }
  PlaySerifMessage(text, isReset);
}

void SelfMessageUI::Play() {
  // Needed before the draw: size() - 1 on an empty list would wrap to a huge index.
  if (m_SerifMessageList.empty()) return;
  std::uniform_int_distribution<std::size_t> pick(0, m_SerifMessageList.size() - 1);
  PlaySerifMessage(m_SerifMessageList[pick(m_Random)], true);
}

void SelfMessageUI::PlaySerifMessage(const std::string& text, bool isReset) {
  ResetMessage();
  // An empty text stops the current typing but leaves the label and window untouched.
  if (text.empty()) return;
  m_IsPlaying = true;
  std::string shown = text;
  if (!isReset) shown += '\n';
  m_IsContinue = !isReset;
  m_TimeElapsed += GetCurrentTime();
  m_ViewMessage = std::move(shown);
  // Counted after the line break is added, so "ab" played without reset has length 3.
  m_ViewLength = static_cast<int>(Fenlow::Utf16::Length(m_ViewMessage));
  ShowOnWindow();
  TrySetText(m_Text.Get(), m_ViewMessage);
  SetVisible(0);
}

void SelfMessageUI::PlayFrom(const std::string& text, int shownCount) {
  PlaySerifMessage(text, true);
  if (m_ViewMessage.empty() || shownCount <= 0) return;
  m_LastCharacterCount = std::min(shownCount, m_ViewLength);
  // Sets the clock to match the count: 10 characters at 0.05 s is 0.5 s, so the next frame carries
  // on from there.
  m_TimeElapsed = m_Interval * static_cast<float>(m_LastCharacterCount);
  SetVisible(m_LastCharacterCount);
}

void SelfMessageUI::Skip() {
  if (m_ViewMessage.empty()) return;
  // IsPlaying stays true until the next update finds the count at full length and resets.
  m_LastCharacterCount = m_ViewLength;
  SetVisible(m_LastCharacterCount);
}

void SelfMessageUI::UpdateSerifMessage() {
  const int length = m_ViewLength;
  if (m_ViewMessage.empty() || m_LastCharacterCount >= length) {
    // Typing has ended; the label keeps the whole text.
    ResetMessage();
    return;
  }
  m_TimeElapsed += GetCurrentTime() * m_TimeScale;
  int count = length;
  if (m_Interval > 0.0f) {
    // The length is above zero here, so the divisor is too. For 40 characters at 0.05 s the total
    // is 2 s; at 0.52 s the share is 0.26 and 10 characters show. With an interval of zero or less
    // the whole text shows at once.
    const float share = std::clamp(m_TimeElapsed / (m_Interval * static_cast<float>(length)), 0.0f, 1.0f);
    count = static_cast<int>(static_cast<float>(length) * share);
  }
  SetVisible(count);
  m_LastCharacterCount = count;
}

void SelfMessageUI::SetVisible(int count) {
  if (m_Text) m_Text->SetMaxVisibleCharacters(count);
}

float SelfMessageUI::GetTextWidth(const std::string& message) { return m_Text ? m_Text->GetTextWidth(message) : 0.0f; }

void SelfMessageUI::SetFontSize(int fontSize) {
  // m_fontSize is not changed, so ResetFontSize can restore it.
  if (m_Text) m_Text->SetFontSize(static_cast<float>(fontSize));
}

float SelfMessageUI::GetCurrentTime() { return Engine::Time::deltaTime(); }

LUMEVA_COMPONENT_DEFINE(SelfMessageUI, "Tarsk.UI.SelfMessageUI", m_Text, m_SerifMessageList, m_Interval, m_fontSize);

}  // namespace Tarsk::UI

namespace Tarsk::Sandbox {

void FanSandboxObject::OnInitializePotentialDrag(Engine::PointerEventData& eventData) {
  // Overwrites the event's own setting, so with the default false a drag needs no minimum
  // distance.
  eventData.useDragThreshold = useDragThreshold;
}

LUMEVA_COMPONENT_DEFINE(FanSandboxObject, "Tarsk.Sandbox.FanSandboxObject", useDragThreshold);

}  // namespace Tarsk::Sandbox
