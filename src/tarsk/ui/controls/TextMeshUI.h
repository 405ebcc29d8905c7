#pragma once
// TextMeshUI: the one label class. Wraps the Text component on the same object (attached on
// first use) with plain, numeric, formatted and allocation-free setters, measuring and
// styling. TextMeshUIOpenHyperlinks opens the link under a click in the external browser
// (http and https addresses only); no shipped label carries links (the game's notices and
// pages open in the web view), so it waits for a label that does.

#include <span>
#include <string>
#include <string_view>

#include "engine/events/EventHandlers.h"
#include "engine/templates/ComponentFields.h"
#include "engine/text/Text.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "fenlow/text/Format.h"

namespace Tarsk {

class TextMeshUI : public Fenlow::RectTransformBehaviour {
 public:
  FENLOW_NESTED_ENUM(FontSizeType, int, Custom = 0, Small = 1, Medium = 2, Large = 3);

  Engine::Text* TextMesh() {
    SafeAttach();
    return m_textMesh.Get();
  }

  std::string GetText();
  void SetText(std::string_view text);
  void SetText(const char* text) { SetText(std::string_view(text)); }
  void SetText(const std::string& text) { SetText(std::string_view(text)); }
  void SetEmptyText() { SetText(std::string_view()); }
  void SetText(long long value);
  void SetText(int value) { SetText(static_cast<long long>(value)); }
  void SetText(float value);
  // Composite format string filled with the arguments ("{0}/{1}").
  template <class A0, class... Args>
  void SetText(std::string_view format, const A0& arg0, const Args&... args) {
    SetText(std::string_view(Fenlow::StringExtensions::AsFormat(format, arg0, args...)));
  }
  void SetText(std::string_view format, std::span<const Fenlow::FormatArg> args);

  // Counters that change every frame: the text is built in place, no string is made.
  void UpdateText(long long value);
  void UpdateText(float value);
  void UpdateText(std::span<const char> chars);

  float GetTextWidth(std::string_view text);
  float GetTextHeight(std::string_view text);
  float GetTextWidth();
  float GetTextHeight();

  void SetAlpha(float alpha);
  void SetAlignment(Engine::TextAlignmentOptions alignment);
  void SetOverflowMode(Engine::TextOverflowModes mode);
  void SetMargin(Engine::Vector4 margin);
  void SetTextEnable(bool isEnable);
  // Sets the renderer's sorting order of scene-space text. Every label of our engine is canvas
  // text, drawn in the order of its canvas, so the label stays as it is.
  void SetSortingOrder(int sortingOrder);
  void SetFontSize(float fontSize);
  void SetFontColor(Engine::Color color);
  void SetFontAsset(Engine::Font* font);
  void SetMaxVisibleCharacters(int visibleCharNum);

 protected:
  void Awake() override { SafeAttach(); }

 private:
  void SafeAttach();

  Engine::Ref<Engine::Text> m_textMesh;
  std::string m_settingsName;
  FontSizeType m_fontSizeType = FontSizeType::Medium;
  LUMEVA_COMPONENT_DECLARE(TextMeshUI);
};

// Null-safe setters of a label that may be missing.
template <class V>
void TrySetText(TextMeshUI* label, const V& value) {
  if (label != nullptr) label->SetText(value);
}

class TextMeshUIOpenHyperlinks : public Engine::Behaviour, public Engine::IPointerClickHandler {
 public:
  void OnPointerClick(Engine::PointerEventData& eventData) override;
  // Opens a link id: blank or not an http/https address opens nothing.
  static bool OpenLink(std::string_view linkId);
  LUMEVA_COMPONENT_DECLARE(TextMeshUIOpenHyperlinks);
};

}  // namespace Tarsk
