#pragma once
// The card grid of the gacha result screen: one cell per drawn card (its new mark, its rarity
// glow for SR and UR, the exchange items a duplicate turned into), made from a template cell
// and reused between setups; the grid shrinks its cells so that every card fits the list.

#include <memory>
#include <vector>

#include "engine/layout/GridLayoutGroup.h"
#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "system/Delegate.h"
#include "tarsk/data/model/GachaItemData.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/icons/CardIcon.h"

namespace Lumeva::Scenes::GachaResult {

using ResultPtr = std::shared_ptr<Tarsk::IPhotoResultData>;
using CardPtr = std::shared_ptr<const Tarsk::CardData>;

class ResultCharaIcon final : public Fenlow::RectTransformBehaviour {
 public:
  void Setup(const ResultPtr& data);
  // Hides the cell.
  void Empty();
  Tarsk::CardIcon* CardIcon() const { return m_cardIcon.Get(); }
  Engine::SceneObject* NewIcon() const { return m_newIcon.Get(); }
  Engine::SceneObject* Rarity3Effect() const { return m_Rarity3IconEffect.Get(); }
  Engine::SceneObject* Rarity4Effect() const { return m_Rarity4IconEffect.Get(); }
  Engine::SceneObject* ExchangeItemEffect() const { return m_ExchangeItemEffect.Get(); }
  Tarsk::TextMeshUI* ExchangeText() const { return m_cardExchangeText.Get(); }

  System::Action<CardPtr> OnReleased, OnClick;

 private:
  Engine::Ref<Engine::SceneObject> m_newIcon;
  Engine::Ref<Tarsk::CardIcon> m_cardIcon;
  Engine::Ref<Engine::SceneObject> m_Rarity3IconEffect;
  Engine::Ref<Engine::SceneObject> m_Rarity4IconEffect;
  Engine::Ref<Engine::SceneObject> m_ExchangeItemEffect;
  Engine::Ref<Tarsk::TextMeshUI> m_cardExchangeText;

 public:
  LUMEVA_COMPONENT_DECLARE(ResultCharaIcon);
};

class ResultCharaList final : public Fenlow::RectTransformBehaviour {
 public:
  void Setup(const std::vector<ResultPtr>& cards);
  // Fits `cardCount` cells into the list: narrowed to the width of one row, then lowered to
  // the height of all rows.
  void UpdateLayout(int cardCount);
  const std::vector<Engine::Ref<ResultCharaIcon>>& Cells() const { return m_list; }
  Engine::GridLayoutGroup* Grid() const { return m_Grid.Get(); }

  System::Action<CardPtr> OnclickCard;

 protected:
  void Awake() override;

 private:
  Engine::Ref<ResultCharaIcon> m_original;
  Engine::Ref<Engine::GridLayoutGroup> m_Grid;
  Engine::Ref<Engine::RectTransform> m_CharacterCard;
  std::vector<Engine::Ref<ResultCharaIcon>> m_list;

 public:
  LUMEVA_COMPONENT_DECLARE(ResultCharaList);
};

}  // namespace Lumeva::Scenes::GachaResult
