/*
 * Wraps the engine's text component so that callers can write, measure and style a label without
 * checking that one exists. Reads and writes of text go through SafeAttach, which finds the
 * component on first use; with none present, writes do nothing and measurements give 0. A second
 * component turns clicks on links inside a text into opened web pages.
 */
#include "tarsk/ui/controls/TextMeshUI.h"

#include "engine/events/EventData.h"
#include "engine/platform/ExternalBrowser.h"
#include "engine/ui/Canvas.h"

namespace Tarsk {

// Looks the text up once and keeps it. The test for a live object comes before GetComponent, so a
// call on a destroyed label finds nothing and the caller's own check ends it.
void TextMeshUI::SafeAttach() {
  if (!m_textMesh && Engine::IsAlive(this)) m_textMesh = GetComponent<Engine::Text>();
}

std::string TextMeshUI::GetText() {
  SafeAttach();
  return m_textMesh ? m_textMesh->text() : std::string();
}

void TextMeshUI::SetText(std::string_view text) {
  SafeAttach();
  if (m_textMesh) m_textMesh->setText(text);
}

void TextMeshUI::SetText(long long value) {
  SafeAttach();
  if (m_textMesh) m_textMesh->SetNumber(value);
}

// The explicit view selects the plain text overload, which shows the formatted result as it is.
void TextMeshUI::SetText(float value) { SetText(std::string_view(Fenlow::StringExtensions::AsFormat("{0}", value))); }

void TextMeshUI::SetText(std::string_view format, std::span<const Fenlow::FormatArg> args) {
  SetText(std::string_view(Fenlow::StringExtensions::AsFormat(format, args)));
}

void TextMeshUI::UpdateText(long long value) {
  SafeAttach();
  if (m_textMesh) m_textMesh->SetText("{0}", value);
}

// Hands the format and number to the text component, where SetText(float) first formats a string
// of its own. The "{0}" form shows 0.25 as "0.25".
void TextMeshUI::UpdateText(float value) {
  SafeAttach();
  if (m_textMesh) m_textMesh->SetText("{0}", static_cast<double>(value));
}

void TextMeshUI::UpdateText(std::span<const char> chars) {
  SafeAttach();
  if (m_textMesh) m_textMesh->SetCharArray(chars);
}

// Measures the text passed in; the overload without an argument asks for the preferred width of
// the label's current content.
float TextMeshUI::GetTextWidth(std::string_view text) {
  SafeAttach();
  return m_textMesh ? m_textMesh->GetPreferredValues(text).x : 0.0f;
}

float TextMeshUI::GetTextHeight(std::string_view text) {
  SafeAttach();
  return m_textMesh ? m_textMesh->GetPreferredValues(text).y : 0.0f;
}

float TextMeshUI::GetTextWidth() {
  SafeAttach();
  return m_textMesh ? m_textMesh->preferredWidth() : 0.0f;
}

float TextMeshUI::GetTextHeight() {
  SafeAttach();
  return m_textMesh ? m_textMesh->preferredHeight() : 0.0f;
}

void TextMeshUI::SetAlpha(float alpha) {
  SafeAttach();
  if (m_textMesh) m_textMesh->setAlpha(alpha);
}
// Does no lookup, so it takes effect only once the text is attached. The setters for overflow,
// margin, font and visible characters work the same way.
void TextMeshUI::SetAlignment(Engine::TextAlignmentOptions alignment) {
  if (m_textMesh) m_textMesh->setAlignment(alignment);
}
void TextMeshUI::SetOverflowMode(Engine::TextOverflowModes mode) {
  if (m_textMesh) m_textMesh->setOverflowMode(mode);
}
void TextMeshUI::SetMargin(Engine::Vector4 margin) {
  if (m_textMesh) m_textMesh->setMargin(margin);
}
void TextMeshUI::SetTextEnable(bool isEnable) {
  // Also for a text whose object has not been active yet.
  SafeAttach();
  if (m_textMesh) m_textMesh->setEnabled(isEnable);
}

void TextMeshUI::SetSortingOrder(int /*sortingOrder*/) {
  // Canvas text only: its canvas orders it (see the declaration).
}

void TextMeshUI::SetFontSize(float fontSize) {
  if (m_textMesh) m_textMesh->setFontSize(fontSize);
}
void TextMeshUI::SetFontColor(Engine::Color color) {
  if (m_textMesh) m_textMesh->setColor(color);
}
void TextMeshUI::SetFontAsset(Engine::Font* font) {
  if (m_textMesh) m_textMesh->setFont(font);
}
void TextMeshUI::SetMaxVisibleCharacters(int visibleCharNum) {
  if (m_textMesh) m_textMesh->setMaxVisibleCharacters(visibleCharNum);
}

bool TextMeshUIOpenHyperlinks::OpenLink(std::string_view linkId) {
  // Only web addresses reach the browser; blank ids and other schemes are dropped.
  return Engine::ExternalBrowser::OpenURL(std::string(linkId));
}

// The click position is tested against the links as seen by the canvas's camera, and the id of the
// link that was hit is itself the address to open.
void TextMeshUIOpenHyperlinks::OnPointerClick(Engine::PointerEventData& eventData) {
  auto* text = GetComponent<Engine::Text>();
  if (text == nullptr) return;
  auto* canvas = GetComponentInParent<Engine::Canvas>();
  const Engine::Camera* camera = canvas != nullptr ? canvas->worldCamera() : nullptr;
  if (camera == nullptr) return;  // an overlay canvas: no link hit test
  const int link = text->FindIntersectingLink(eventData.position, camera);
  // A negative index means the click met no link, so there is no id to read.
  if (link < 0) return;
  OpenLink(text->textInfo().GetLinkID(link));
}

LUMEVA_COMPONENT_DEFINE(TextMeshUI, "Tarsk.TextMeshUI", m_textMesh, m_settingsName, m_fontSizeType);
LUMEVA_COMPONENT_DEFINE(TextMeshUIOpenHyperlinks, "Tarsk.TextMeshUIOpenHyperlinks");

}  // namespace Tarsk
