#pragma once
// The guest list of a live: LiveGuestSelectScene asks for the live's guest candidates (after
// page 1 of the friends and of the sent requests, whose ids the rows consult) and shows them
// in GuestSelectScroll in server order, each with its guest card of the live's card type; a
// tap on a row goes on to the deck confirmation with that guest, and a row's request button
// sends a friend request under an input lock that every answer releases. The song and level
// stand above the list while the song's preview loops. A reload holds input until the list
// has its answer and keeps the button disabled for 5 seconds, counting them down, however
// early the answer comes. The screen's own background covers the whole screen, so no capture
// of the screen below is made; it fades in with its canvas group instead. Its panels come in
// with the in-out animator ("Open" forward, "ReOpen" when returned to) and leave with "Close".

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Renderers.h"
#include "engine/templates/ComponentFields.h"
#include "lumeva/deckconfirm/DeckConfirmScene.h"
#include "lumeva/deckconfirm/widgets/DeckConfirmWidgets.h"
#include "system/Delegate.h"
#include "tarsk/data/model/FriendData.h"
#include "tarsk/enums/CARD_TYPE.h"
#include "tarsk/enums/RESULT_CODE.h"
#include "tarsk/records/ProtocolData.h"
#include "tarsk/scene/SceneBase.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/ScrollBase.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/anim/InOutAnimatorsController.h"
#include "tarsk/ui/icons/CharaImageIcon.h"
#include "tarsk/ui/nodes/SpriteLoadHandle.h"

namespace Lumeva {

// One candidate, fixed when made.
class GuestSelectSelectScrollItemData {
 public:
  GuestSelectSelectScrollItemData(Tarsk::ProtocolData::Friend record, Tarsk::CARD_TYPE type)
      : m_Friend(std::move(record)), m_Data(m_Friend), m_Type(type) {}
  const Tarsk::ProtocolData::Friend& Friend() const { return m_Friend; }
  const Tarsk::FriendData& Data() const { return m_Data; }
  Tarsk::CARD_TYPE Type() const { return m_Type; }

 private:
  Tarsk::ProtocolData::Friend m_Friend;
  Tarsk::FriendData m_Data;
  Tarsk::CARD_TYPE m_Type;
};

class GuestSelectScrollCell;

struct GuestSelectSelectScrollContext {
  std::int32_t SelectedIndex = -1;
  System::Action<int> OnCellClicked;
  Engine::Ref<GuestSelectScrollCell> FirstCell;
};

class GuestSelectScrollCell : public Tarsk::ScrollItemBase {
 public:
  Tarsk::ButtonEvent* Button() const { return m_Button.Get(); }
  Tarsk::ButtonEvent* FriendRequestButton() const { return m_FriendRequestButton.Get(); }
  Engine::SceneObject* FriendMark() const { return m_FriendObj.Get(); }
  Tarsk::TextMeshUI* UserNameText() const { return m_UserNameText.Get(); }
  Tarsk::TextMeshUI* SkillNameText() const { return m_SkillNameText.Get(); }
  // The image of the candidate's first title (shown once it has loaded).
  Engine::Image* TitleImage() const { return m_TitleImage.Get(); }
  const GuestSelectSelectScrollItemData* Item() const { return m_Item.get(); }
  std::uint32_t ShownCardId() const { return m_ShownCardId; }
  void SetContext(std::shared_ptr<GuestSelectSelectScrollContext> context) { m_Context = std::move(context); }
  void UpdateContent(std::shared_ptr<const GuestSelectSelectScrollItemData> itemData);
  static void OpenSendResultDialog(Tarsk::RESULT_CODE resultCode);

 protected:
  void Start() override;

 private:
  void SendRequest();
  void SetRequestUsable(bool usable);

  Engine::Ref<Tarsk::ButtonEvent> m_Button;
  Engine::Ref<Lumeva::UI::CharaImageIcon> m_CharaIcon;
  Engine::Ref<Tarsk::TextMeshUI> m_SkillNameText, m_SkillInfoText, m_RankText, m_UserNameText;
  Engine::Ref<Engine::Image> m_TitleImage;
  Tarsk::SpriteLoadHandle m_TitleLoad;
  Engine::Ref<Engine::SceneObject> m_FriendObj;
  Engine::Ref<Tarsk::ButtonEvent> m_FriendRequestButton;
  std::shared_ptr<GuestSelectSelectScrollContext> m_Context;
  std::shared_ptr<const GuestSelectSelectScrollItemData> m_Item;
  std::uint32_t m_ShownCardId = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(GuestSelectScrollCell);
};

class GuestSelectScroll : public Tarsk::ScrollBase<GuestSelectScrollCell> {
 public:
  using Item = std::shared_ptr<const GuestSelectSelectScrollItemData>;
  System::Action<const Tarsk::ProtocolData::Friend&> OnSelect;

  void Initialize();
  void UpdateData(std::vector<Item> items, System::Action<> onComplete = nullptr);
  const std::vector<Item>& Items() const { return m_Items; }
  // The first guest's button, once the list is filled (none before).
  Engine::RectTransform* FirstContentButton() const;
  // The first row's button, for the tutorial's highlight; none before a row has started.
  std::optional<Engine::Rect> GetFirstContentButtonRect() const;
  const GuestSelectSelectScrollContext& Context() const { return *m_Context; }

 private:
  std::vector<Item> m_Items;
  std::shared_ptr<GuestSelectSelectScrollContext> m_Context = std::make_shared<GuestSelectSelectScrollContext>();

 public:
  LUMEVA_COMPONENT_DECLARE(GuestSelectScroll);
};

class LiveGuestSelectScene : public Tarsk::SceneBase, public Tarsk::ISceneType {
 public:
  static constexpr int kReloadLockSeconds = 5;
  using MyInput = DeckConfirmScene::MyInput;

  Tarsk::SceneType SceneType() const override { return Tarsk::SceneType::LiveGuestSelectScene; }
  static LiveGuestSelectScene* Instance() { return ms_Instance.Get(); }

  void LoadScene(bool isForward, Action onComplete) override { ReloadScene(isForward, std::move(onComplete)); }
  void ReloadScene(bool isForward, Action onComplete) override;
  void PostEnterScene(bool isForward, Action onComplete) override;
  void PreExitScene(bool isForward, Action onComplete) override;
  std::any CreateSceneSaveData() override { return m_Input; }
  void SetMainHeader() override;

  // Fetches the candidates again; `onComplete` runs once, whatever the answers.
  void Refill(Action onComplete);
  void Reload();
  void Choose(const Tarsk::ProtocolData::Friend& guest);
  GuestSelectScroll* List() const { return m_Scroll.Get(); }
  Tarsk::ButtonEvent* ReloadButton() const { return m_ReloadButton.Get(); }
  Tarsk::TextMeshUI* TimerText() const { return m_TimerText.Get(); }
  Engine::SceneObject* RefreshObj() const { return m_RefreshObj.Get(); }
  Engine::SceneObject* TimerObj() const { return m_TimerObj.Get(); }
  Lumeva::DeckConfirm::DeckConfirmMusicStatus* MusicStatus() const { return m_MusicStatus.Get(); }
  Engine::CanvasGroup* Group() const { return canvasGroup.Get(); }
  InOutAnimatorsController* Animator() const { return animator.Get(); }
  const MyInput& Input() const { return m_Input; }

 protected:
  void DoAwake() override;
  void DoOnDestroy() override;

 private:
  // The countdown on the reload button, whole seconds left (none: the button is usable again).
  void ShowReloadTimer(int secondsLeft);
  static inline Engine::Ref<LiveGuestSelectScene> ms_Instance;
  MyInput m_Input;
  Engine::Ref<InOutAnimatorsController> animator;
  Engine::Ref<GuestSelectScroll> m_Scroll;
  Engine::Ref<Tarsk::ButtonEvent> m_ReloadButton;
  Engine::Ref<Engine::SceneObject> m_RefreshObj;
  Engine::Ref<Engine::SceneObject> m_TimerObj;
  Engine::Ref<Tarsk::TextMeshUI> m_TimerText;
  Engine::Ref<Lumeva::DeckConfirm::DeckConfirmMusicStatus> m_MusicStatus;
  Engine::Ref<Engine::CanvasGroup> canvasGroup;
  int m_ReloadTime = kReloadLockSeconds;
  Engine::Ref<Engine::SceneObject> m_EmptyText;

 public:
  LUMEVA_COMPONENT_DECLARE(LiveGuestSelectScene);
};

}  // namespace Lumeva
