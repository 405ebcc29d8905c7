#pragma once
// The guest cards a player offers, one per card type. GuestSettingScene shows the three: the
// player's own with a change button each (opened without input), or another player's
// read-only (opened with a friend input); a long press opens the card detail.
// GuestCardSelectScene picks the guest card of one type from the owned cards and sends it
// with the user update under the loading indicator, which ends on either answer; the screen
// leaves only after a saved choice. Its grid is ordered and filtered by the guest sort settings,
// which its sort bar changes (filter, sort kind, drop-down, direction). Both screens enter on the
// home music with their menu tween, and their animator's entry waits until the header comes in.

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "system/Delegate.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/enums/CARD_TYPE.h"
#include "tarsk/scene/SceneBase.h"
#include "tarsk/ui/anim/AnimatorPlayer.h"
#include "tarsk/ui/anim/MenuTween.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/ScrollBase.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "engine/templates/SceneTemplate.h"
#include "lumeva/cards/MemberSortController.h"
#include "lumeva/cards/memberlist/MemberSortMenu.h"
#include "tarsk/ui/icons/CharaImageIcon.h"

namespace Lumeva {

using GuestCardPtr = std::shared_ptr<const Tarsk::CardData>;

// One card with its centre skill: a card view and two labels.
class GuestCardView : public Fenlow::RectTransformBehaviour {
 public:
  // Shows the card and its centre skill; keeps what it showed for a card without one.
  bool Show(const GuestCardPtr& card);
  const GuestCardPtr& Card() const { return m_Card; }
  Tarsk::TextMeshUI* SkillName() const { return m_SkillName.Get(); }

 private:
  Engine::Ref<Lumeva::UI::CharaImageIcon> m_Icon;
  Engine::Ref<Tarsk::TextMeshUI> m_SkillName, m_SkillText;
  GuestCardPtr m_Card;

 public:
  LUMEVA_COMPONENT_DECLARE(GuestCardView);
};

class GuestSettingScene : public Tarsk::SceneBase, public Tarsk::ISceneType {
 public:
  struct MyInput {
    bool FriendFlag = false;
    std::array<GuestCardPtr, 3> CardDatas;  // smile, pure, cool
  };
  static MyInput CreateMyInput(bool isFriend, std::array<GuestCardPtr, 3> cardDatas) { return {isFriend, std::move(cardDatas)}; }

  Tarsk::SceneType SceneType() const override { return Tarsk::SceneType::GuestSettingScene; }
  static GuestSettingScene* Instance() { return ms_Instance.Get(); }
  void LoadScene(bool isForward, Action onComplete) override { ReloadScene(isForward, std::move(onComplete)); }
  void ReloadScene(bool isForward, Action onComplete) override;
  // The home music plays on the guest screens.
  void EnterScene(bool isForward, Action onComplete) override;
  void PostEnterScene(bool isForward, Action onComplete) override;
  void PreExitScene(bool isForward, Action onComplete) override;
  void ExitScene(bool isForward, Action onComplete) override;
  void SetMainHeader() override;
  Tarsk::MenuTween* MenuTween() const { return m_MenuTween.Get(); }
  Tarsk::AnimatorPlayerLite* AnimatorPlayer() const { return m_AnimatorPlayer.Get(); }

  // The panels in the order smile, pure, cool.
  GuestCardView* Panel(int index) const { return At(m_Cards, index); }
  Tarsk::ButtonEvent* ChangeButton(int index) const { return At(m_ChangeButtons, index); }
  Tarsk::ButtonEvent* CardButton(int index) const { return At(m_CardButtons, index); }
  bool IsFriend() const { return m_IsFriend; }

 protected:
  void DoAwake() override { ms_Instance = this; }
  void DoOnDestroy() override;

 private:
  void InitializePanel(int index, const GuestCardPtr& card);

  template <class T>
  static T* At(const std::vector<Engine::Ref<T>>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)].Get() : nullptr;
  }

  static inline Engine::Ref<GuestSettingScene> ms_Instance;
  std::vector<Engine::Ref<GuestCardView>> m_Cards;
  std::vector<Engine::Ref<Tarsk::ButtonEvent>> m_ChangeButtons, m_CardButtons;
  bool m_IsFriend = false;
  // The menu's entry and exit, and the screen's animator (0 entry, 1 exit).
  Engine::Ref<Tarsk::MenuTween> m_MenuTween;
  Engine::Ref<Tarsk::AnimatorPlayerLite> m_AnimatorPlayer;

 public:
  LUMEVA_COMPONENT_DECLARE(GuestSettingScene);
};

class GuestCardSelectScrollCell : public Tarsk::ScrollItemBase {
 public:
  Tarsk::ButtonEvent* Button() const { return m_Button.Get(); }
  const GuestCardPtr& Data() const { return m_Data; }
  void UpdateContent(const GuestCardPtr& card);
  System::Action<const GuestCardPtr&> OnCellClicked, OnCellLongPress;

 protected:
  void Start() override;

 private:
  Engine::Ref<Tarsk::ButtonEvent> m_Button;
  Engine::Ref<Lumeva::UI::CharaImageIcon> m_CharaIcon;
  Engine::Ref<Engine::SceneObject> m_SelectedMark;
  GuestCardPtr m_Data;

 public:
  LUMEVA_COMPONENT_DECLARE(GuestCardSelectScrollCell);
};

class GuestCardSelectScroll : public Tarsk::ScrollBase<GuestCardSelectScrollCell> {
 public:
  LUMEVA_COMPONENT_DECLARE(GuestCardSelectScroll);
};

class GuestCardSelectScene : public Tarsk::SceneBase, public Tarsk::ISceneType {
 public:
  struct MyInput {
    Tarsk::CARD_TYPE CardType = Tarsk::CARD_TYPE::NONE;
  };
  using MySave = MyInput;
  static MyInput CreateMyInput(Tarsk::CARD_TYPE cardType) { return {cardType}; }

  Tarsk::SceneType SceneType() const override { return Tarsk::SceneType::GuestCardSelectScene; }
  static GuestCardSelectScene* Instance() { return ms_Instance.Get(); }
  void LoadScene(bool isForward, Action onComplete) override { ReloadScene(isForward, std::move(onComplete)); }
  void ReloadScene(bool isForward, Action onComplete) override;
  // The home music plays on the guest screens.
  void EnterScene(bool isForward, Action onComplete) override;
  void PostEnterScene(bool isForward, Action onComplete) override;
  void PreExitScene(bool isForward, Action onComplete) override;
  void ExitScene(bool isForward, Action onComplete) override;
  std::any CreateSceneSaveData() override { return MySave{m_CardType}; }
  void SetMainHeader() override;
  Tarsk::MenuTween* MenuTween() const { return m_MenuTween.Get(); }
  Tarsk::AnimatorPlayerLite* AnimatorPlayer() const { return m_AnimatorPlayer.Get(); }

  void Pick(const GuestCardPtr& card);
  // Sends the picked card as the guest card of the type; pops the screen on success.
  void Save();
  Tarsk::CARD_TYPE CardType() const { return m_CardType; }
  std::uint32_t SelectingCardId() const { return m_SelectingCardId; }
  const std::vector<GuestCardPtr>& GridCards() const { return m_GridCards; }
  Tarsk::ButtonEvent* DecideButton() const { return m_Button.Get(); }
  GuestCardView* SettingView() const { return m_SettingCard.Get(); }
  GuestCardView* SelectingView() const { return m_SelectingCard.Get(); }
  GuestSortMenu* SortMenu() const { return m_guestSortMenu.Get(); }
  GuestSortController* SortController() const { return m_guestSortController.Get(); }
  bool IsAscendingOrder() const { return m_isAscendingOrder; }

 protected:
  void DoAwake() override { ms_Instance = this; }
  void DoOnDestroy() override;

 private:
  void SetScroll();
  // The sort bar's buttons and drop-down and the sort dialog, once per screen object.
  void BindSortMenu();
  void OnSortMenuButton(MemberSortMenu::ButtonType type);
  // The sort bar's drop-down on the offered sorts, showing the one chosen now.
  void ShowSortName();

  static inline Engine::Ref<GuestCardSelectScene> ms_Instance;
  Tarsk::CARD_TYPE m_CardType = Tarsk::CARD_TYPE::SMILE;
  std::uint32_t m_SelectingCardId = 0;
  std::vector<GuestCardPtr> m_GridCards;
  bool m_Saving = false;
  Engine::Ref<GuestCardView> m_SettingCard, m_SelectingCard;
  Engine::Ref<Tarsk::ButtonEvent> m_Button;
  Engine::Ref<GuestCardSelectScroll> m_ScrollView;
  Engine::Ref<Engine::SceneObject> m_SmileMark, m_PureMark, m_CoolMark;
  // The guest variants of the card-list sort and its bar, whose settings are the option save's
  // guest sort.
  Engine::Ref<GuestSortController> m_guestSortController;
  Engine::Ref<GuestSortMenu> m_guestSortMenu;
  Engine::Ref<Engine::SceneTemplate> m_SortDialogTemplate;
  Engine::Ref<Engine::Transform> m_DialogRoot;
  bool m_isAscendingOrder = true;
  bool m_SortMenuBound = false;
  // The menu's entry and exit, and the screen's animator (0 entry).
  Engine::Ref<Tarsk::MenuTween> m_MenuTween;
  Engine::Ref<Tarsk::AnimatorPlayerLite> m_AnimatorPlayer;

 public:
  LUMEVA_COMPONENT_DECLARE(GuestCardSelectScene);
};

}  // namespace Lumeva
