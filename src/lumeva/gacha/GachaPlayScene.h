#pragma once
// The stage of a card draw: the drawn cards revealed one by one (the card, its name and rarity,
// and a new mark), a tap for the next card and a skip that shows the rest at once. Then the
// cards go to the result screen, or, without one, the scene returns to where the draw began.

#include <memory>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/templates/SceneTemplate.h"
#include "lumeva/gacha/GachaSceneData.h"
#include "tarsk/scene/SceneBase.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/icons/CardIcon.h"

namespace Lumeva {

class GachaPlayScene final : public Tarsk::SceneBase, public Tarsk::ISceneType {
 public:
  using GachaPlaySceneData = GachaSceneData::GachaPlaySceneData;

  Tarsk::SceneType SceneType() const override { return Tarsk::SceneType::GachaPlayScene; }
  bool IsCachable() const override { return false; }
  static GachaPlayScene* Instance() { return ms_Instance.Get(); }

  void LoadScene(bool isForward, Action onComplete) override { ReloadScene(isForward, std::move(onComplete)); }
  void ReloadScene(bool isForward, Action onComplete) override;
  void PostEnterScene(bool isForward, Action onComplete) override;

  // The next card, or the end after the last one.
  void Next();
  // Every card left at once, then the end.
  void Skip();
  int ShownIndex() const { return m_Index; }
  const GachaPlaySceneData& Data() const { return m_Data; }
  Tarsk::TextMeshUI* CardName() const { return m_CardName.Get(); }
  Engine::SceneObject* NewMark() const { return m_NewMark.Get(); }

 protected:
  void DoAwake() override { ms_Instance = this; }
  void DoOnDestroy() override;

 private:
  void Show(int index);
  void Finish();

  static inline Engine::Ref<GachaPlayScene> ms_Instance;
  Engine::Ref<Tarsk::CardIcon> m_Card;
  Engine::Ref<Tarsk::TextMeshUI> m_CardName;
  Engine::Ref<Tarsk::TextMeshUI> m_RarityText;
  Engine::Ref<Tarsk::TextMeshUI> m_CountText;
  Engine::Ref<Engine::SceneObject> m_NewMark;
  Engine::Ref<Tarsk::ButtonEvent> m_TapArea;
  Engine::Ref<Tarsk::ButtonEvent> m_SkipButton;
  GachaPlaySceneData m_Data;
  int m_Index = -1;
  bool m_Finished = false;

 public:
  LUMEVA_COMPONENT_DECLARE(GachaPlayScene);
};

}  // namespace Lumeva
