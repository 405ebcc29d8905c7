#pragma once
// The cards of a draw after their reveal, with their new marks and the exchange points held
// after the draw; the player goes back to where the draw began or draws again at the same
// price, through a draw controller of this screen's own (with its check, confirmation and
// lack road to the shop).

#include <memory>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "lumeva/gacha/GachaController.h"
#include "lumeva/gacha/GachaDialogs.h"
#include "lumeva/gacha/GachaSceneData.h"
#include "tarsk/scene/SceneBase.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/dialog/ShortMessageDialog.h"
#include "tarsk/ui/icons/CardIcon.h"

namespace Lumeva {

class GachaResultScene final : public Tarsk::SceneBase, public Tarsk::ISceneType {
 public:
  using SceneInData = GachaSceneData::SceneInData;
  using SceneKeepData = GachaSceneData::SceneKeepData;

  Tarsk::SceneType SceneType() const override { return Tarsk::SceneType::GachaResultScene; }
  static GachaResultScene* Instance() { return ms_Instance.Get(); }

  void SetMainHeader() override;
  std::any CreateSceneSaveData() override;
  void LoadScene(bool isForward, Action onComplete) override { ReloadScene(isForward, std::move(onComplete)); }
  void ReloadScene(bool isForward, Action onComplete) override;
  void PostEnterScene(bool isForward, Action onComplete) override;
  void PreExitScene(bool isForward, Action onComplete) override;

  void OnClickBack();
  void OnClickDrawAgain();
  const GachaSceneData::ResultSceneData& Data() const { return m_Data; }
  Scenes::Gacha::GachaController* Controller() const { return m_gachaCtrl.get(); }
  Scenes::Gacha::GachaConfirmDialog* ConfirmDialog() const { return m_ConfirmDialog.Get(); }
  Tarsk::ButtonEvent* DrawAgainButton() const { return m_DrawAgainButton.Get(); }
  Tarsk::ShortMessageDialog* ShortMessage() const { return m_ShortMessageDialog.Get(); }
  int ShownCardCount() const;

 protected:
  void DoAwake() override;
  void DoOnDestroy() override;

 private:
  void ShowCards();
  void BindController();
  void RequestStoreReview();

  static inline Engine::Ref<GachaResultScene> ms_Instance;
  std::vector<Engine::Ref<Tarsk::CardIcon>> m_CardIcons;
  std::vector<Engine::Ref<Engine::SceneObject>> m_NewMarks;
  Engine::Ref<Tarsk::TextMeshUI> m_ExchangePtText;
  Engine::Ref<Tarsk::TextMeshUI> m_DrawAgainText;
  Engine::Ref<Tarsk::ButtonEvent> m_BackButton;
  Engine::Ref<Tarsk::ButtonEvent> m_DrawAgainButton;
  Engine::Ref<Scenes::Gacha::GachaConfirmDialog> m_ConfirmDialog;
  Engine::Ref<Tarsk::ShortMessageDialog> m_ShortMessageDialog;
  GachaSceneData::ResultSceneData m_Data;
  std::int32_t m_exchangePtAmount = 0;
  std::unique_ptr<Scenes::Gacha::GachaController> m_gachaCtrl;

 public:
  LUMEVA_COMPONENT_DECLARE(GachaResultScene);
};

}  // namespace Lumeva
