#pragma once
// The exchange top: every exchange the player can open (point, ticket and item exchanges and
// those of running events), each row with its name, banner, closing date and the mini icon of
// its currency; a row opens the exchange item list of its exchange.

#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "tarsk/masterdata/GameMstTable.h"
#include "tarsk/mst/gacha/ExchangeTables.h"
#include "tarsk/scene/SceneBase.h"
#include "tarsk/ui/anim/AnimatorPlayer.h"
#include "tarsk/ui/anim/MenuTween.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/data/model/nodes/DataNodes.h"
#include "tarsk/ui/controls/ScrollBase.h"
#include "tarsk/ui/controls/TextMeshUI.h"

namespace Tarsk::Scenes::ExchangeTop {

// One exchange (Index: its place in the scene's list).
class ExchangeTopScrollItem final : public ScrollItemBase {
 public:
  // The stagger of the rows' entries, in seconds per row.
  static constexpr float AnimWaitTime = 0.07f;

  void Setup(const MstPtr<ExchangeMst>& exchangeMst);
  // The entry waits at its start.
  void ItemAnimationPrepareEnter();
  // 0.1 s + `index` x AnimWaitTime later the entry runs.
  void ItemAnimationEnter(int index);
  // The row stands as its entry leaves it.
  void ItemAnimationEnterSkip();
  AnimatorPlayerLite* AnimatorPlayer() const { return m_AnimatorPlayer.Get(); }
  System::Action<> OnClick;
  TextMeshUI* ExchangeName() const { return m_ExchangeName.Get(); }
  Engine::SceneObject* ExpireTimeRect() const { return m_ExpireTimeRect.Get(); }
  TextMeshUI* ExpireTime() const { return m_ExpireTime.Get(); }
  ButtonEvent* Button() const { return m_Button.Get(); }
  // Shows the currency (name, amount held) of the exchange's first offer.
  ExchangeItemDataNode* PointNode() const { return m_ExchangeItemDataNodeForPoint.Get(); }

 protected:
  void OnDestroy() override { OnClick = nullptr; }

 private:
  Engine::Ref<ExchangeItemDataNode> m_ExchangeItemDataNodeForPoint;
  Engine::Ref<TextMeshUI> m_ExchangeName, m_ExpireTime;
  Engine::Ref<Engine::Image> m_BannerImage, m_UseItemMiniIcon;
  Engine::Ref<Engine::SceneObject> m_ExpireTimeRect;
  Engine::Ref<ButtonEvent> m_Button;
  Engine::Ref<AnimatorPlayerLite> m_AnimatorPlayer;

 public:
  LUMEVA_COMPONENT_DECLARE(ExchangeTopScrollItem);
};

}  // namespace Tarsk::Scenes::ExchangeTop

namespace Lumeva {

class ExchangeTopScene final : public Tarsk::SceneBase, public Tarsk::ISceneType {
 public:
  struct MySave {
    float ScrollFactor = 1.0f;
  };
  Tarsk::SceneType SceneType() const override { return Tarsk::SceneType::ExchangeTopScene; }
  static ExchangeTopScene* Instance() { return ms_Instance.Get(); }

  // The exchanges listed, in display order, from the master and the held items and events.
  static std::vector<Tarsk::MstPtr<Tarsk::ExchangeMst>> ListedExchanges();

  void SetMainHeader() override;
  std::any CreateSceneSaveData() override;
  // Sets the list's item set-up, then reloads.
  void LoadScene(bool isForward, Action onComplete) override;
  // The menu waits at the start of its entry; the list is built afresh at the top, or where it
  // stood when the screen was covered.
  void ReloadScene(bool isForward, Action onComplete) override;
  // The exchange background movie (done when it plays) and the home BGM.
  void EnterScene(bool isForward, Action onComplete) override;
  // The prepared wipe, then the header's and the menu's entries with the rows'; the first of the
  // two to end marks the entry passed, so rows set up after it stand at once.
  void PostEnterScene(bool isForward, Action onComplete) override;
  void PreExitScene(bool isForward, Action onComplete) override;
  void ExitScene(bool isForward, Action onComplete) override;
  void OnSelectExchange(const Tarsk::MstPtr<Tarsk::ExchangeMst>& exchangeMst);

  const std::vector<Tarsk::MstPtr<Tarsk::ExchangeMst>>& DataList() const { return m_DataList; }
  // The rows bound to an exchange, in list order (the list holds a row per visible place).
  std::vector<Tarsk::Scenes::ExchangeTop::ExchangeTopScrollItem*> Rows() const;
  Tarsk::SimpleScroll* Scroll() const { return m_Scroll.Get(); }

 protected:
  void DoAwake() override { ms_Instance = this; }
  void DoOnDestroy() override {
    if (ms_Instance.Get() == this) ms_Instance = nullptr;
  }

 private:
  void CreateScroll(float scrollFactor, Action onComplete);
  // The list's item set-up: the row of `item`'s index, waiting for the entry or past it.
  void InitializeItem(Tarsk::ScrollItemBase* item);
  void Back();

  static inline Engine::Ref<ExchangeTopScene> ms_Instance;
  Engine::Ref<Tarsk::MenuTween> m_MenuTween;
  Engine::Ref<Tarsk::SimpleScroll> m_Scroll;
  Engine::Ref<Tarsk::TextMeshUI> m_EmptyText;
  std::vector<Tarsk::MstPtr<Tarsk::ExchangeMst>> m_DataList;
  // The entry has passed: rows set up now skip their entry.
  bool m_NotPrepare = false;

 public:
  LUMEVA_COMPONENT_DECLARE(ExchangeTopScene);
};

}  // namespace Lumeva
