/*
 * Keeps the card on screen and the list being paged, and leaves drawing to the layout, the tabs
 * and the acquisition button it holds references to. An input built by CreateInput goes in when
 * the scene is opened; when the scene is left for another, CreateSceneSaveData packs the card,
 * list and previous scene type, so a return can restore them. The static instance is set on awake,
 * so code outside reaches the screen through Instance() once it has loaded.
 */
#pragma once
// The card detail screen: one member card in detail, paged through the list it was opened
// with. The screen decides which cards can be paged, whether the tab bar to the growth
// screens is shown and where the back button leads; the card view is the layout's.

#include <any>
#include <string>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "lumeva/cards/CardScreenInputs.h"
#include "lumeva/cards/MemberNavigation.h"
#include "lumeva/cards/carddetail/CardDetailCardGet.h"
#include "lumeva/cards/carddetail/CardDetailLayout.h"
#include "lumeva/cards/carddetail/MemoriaController.h"
#include "tarsk/scene/SceneBase.h"
#include "tarsk/ui/anim/MenuTween.h"
#include "tarsk/ui/dialog/ShortMessageDialog.h"

namespace Lumeva {

class CardDetailScene : public Tarsk::SceneBase, public Tarsk::ISceneType {
 public:
  using MyInput = CardDetailSceneInput;
  struct MySave {
    MemberListData MemberList;
    Tarsk::SceneType PrevTargetSceneType = Tarsk::SceneType::SizeOf;
  };
  FENLOW_NESTED_ENUM(CardType, int, Normal = 0, Evolved = 1);

  static std::any CreateInput(const CardPtr& card, const std::optional<CardList>& list) { return MyInput::CreateInput(card, list); }

  Tarsk::SceneType SceneType() const override { return Tarsk::SceneType::CardDetailScene; }
  static CardDetailScene* Instance() { return ms_Instance.Get(); }

  void SetMainHeader() override;
  // Pairs the card now on screen, not the one first opened, with the cards of m_MemberList. Opened
  // at 101 in {101, 102, 103} and paged once, it saves 102 with all three.
  std::any CreateSceneSaveData() override { return MySave{MemberListData(m_currentCardData, m_MemberList.CardList()), m_prevTargetSceneType}; }
  std::any CreateSceneOutputData() override { return {}; }
  void LoadScene(bool isForward, Action onComplete) override;
  void ReloadScene(bool isForward, Action onComplete) override;
  void EnterScene(bool isForward, Action onComplete) override;
  void PostEnterScene(bool isForward, Action onComplete) override;
  void PreExitScene(bool isForward, Action onComplete) override;
  void ExitScene(bool isForward, Action onComplete) override;

  void OnBack();
  void OnNavigation(MemberNavigation::ButtonType type);

  // State for the screen's tests.
  const CardPtr& CurrentCard() const { return m_currentCardData; }
  const MemberListData& CurrentMemberList() const { return m_CurrentMemberList; }
  bool IsLevelEnabled() const { return m_isEnableLevel; }
  bool IsSkillEnabled() const { return m_isEnableSkill; }
  Tarsk::SceneType PrevTargetSceneType() const { return m_prevTargetSceneType; }
  Scenes::CardDetail::CardDetailLayout* Layout() const { return m_cardDetailLayout.Get(); }
  MemberNavigation* Navigation() const { return m_navigation.Get(); }
  MemoriaController* Memoria() const { return m_memoriaController.Get(); }
  CardDetailCardGet* CardGet() const { return m_cardGet.Get(); }
  const std::vector<std::string>& ShownMessages() const { return m_ShownMessages; }

 protected:
  void DoAwake() override { ms_Instance = this; }
  void DoOnDestroy() override;

 private:
  void UpdateCard();
  void ShowMessage(const std::string& text);

  static inline Engine::Ref<CardDetailScene> ms_Instance;

  Engine::Ref<Tarsk::MenuTween> m_MenuTween;
  Engine::Ref<Scenes::CardDetail::CardDetailLayout> m_cardDetailLayout;
  Engine::Ref<MemberNavigation> m_navigation;
  Engine::Ref<CardDetailCardGet> m_cardGet;
  CardPtr m_currentCardData;
  MemberListData m_MemberList{nullptr, std::nullopt};
  // The list that is actually paged. Outside friend mode it leaves out cards the player does not
  // own: {101, a sample, 103} counts 2 here, against 3 in friend mode.
  MemberListData m_CurrentMemberList{nullptr, std::nullopt};
  bool m_isEnableSkill = true;
  // Turns false once friend-mode paging reaches a sample card and stays so on the next owned card,
  // because the tab bar must not come back while paging.
  bool m_isEnableLevel = true;
  bool m_isEnableEpisode = true;
  bool m_isEnableRecommend = true;
  bool m_isEnableMovieUse = true;
  bool m_isEnableSendIllustChange = true;
  Tarsk::SceneType m_prevTargetSceneType = Tarsk::SceneType::SizeOf;
  bool m_isFriend = false;
  Engine::Ref<Tarsk::ShortMessageDialog> m_ShortMessageDialog;
  Engine::Ref<MemoriaController> m_memoriaController;
  std::vector<std::string> m_ShownMessages;

 public:
  LUMEVA_COMPONENT_DECLARE(CardDetailScene);
};

}  // namespace Lumeva
