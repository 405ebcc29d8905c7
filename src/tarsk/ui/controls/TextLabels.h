#pragma once
// Labels tied to the text table: TextIdAdapter shows a UI text id and follows every reload
// of the text table (a language change); CountBadge shows a count, capped by the constant
// COUNT_BADGE_MAX, or a notice mark.

#include <string>

#include "engine/templates/ComponentFields.h"
#include "fenlow/attributes/Attributes.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "tarsk/ui/controls/TextMeshUI.h"

namespace Tarsk {

class TextIdAdapter : public Fenlow::FenlowBehaviour {
 public:
  static constexpr Fenlow::ComponentOrderAttribute kComponentOrder{typeid(TextMeshUI)};
  const std::string& TextId() const { return m_TextId; }
  void SetTextId(std::string id) { m_TextId = std::move(id); }
  TextMeshUI* TextMesh();
  // The label shows the text of the id; a blank id leaves it unchanged.
  void SetText();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  std::string m_TextId;
  Engine::Ref<TextMeshUI> m_TextMesh;
  System::Action<> m_OnUpdate;

 public:
  LUMEVA_COMPONENT_DECLARE(TextIdAdapter);
};

class CountBadge : public Engine::Behaviour {
 public:
  void SetCount(int count);
  void SetNotice(bool active);
  void SetLabel(TextMeshUI* label) { m_countNumberText = label; }

 private:
  Engine::Ref<TextMeshUI> m_countNumberText;

 public:
  LUMEVA_COMPONENT_DECLARE(CountBadge);
};

}  // namespace Tarsk
