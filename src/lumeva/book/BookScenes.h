#pragma once
// The member book's two screens on the scene stack: the list (scene type 61) and the
// character page (60) pushed over it. The list keeps the group last opened from in its save
// data; the page keeps its ring position while scenes cover it, and the list clears that
// position before it opens a page. After the end of service the list's back button resets
// the application instead of returning.

#include <any>

#include "engine/templates/ComponentFields.h"
#include "engine/templates/SceneTemplate.h"
#include "lumeva/book/BookViews.h"
#include "tarsk/scene/SceneBase.h"
#include "tarsk/ui/anim/MenuTween.h"

namespace Lumeva {

class MemberIllustrateListScene : public Tarsk::SceneBase, public Tarsk::ISceneType {
 public:
  struct MySave {
    Tarsk::BAND_CATEGORY Category = Tarsk::BAND_CATEGORY::TRUV;
  };
  Tarsk::SceneType SceneType() const override { return Tarsk::SceneType::MemberIllustrateListScene; }
  static MemberIllustrateListScene* Instance() { return ms_Instance.Get(); }

  void LoadScene(bool isForward, Action onComplete) override { ReloadScene(isForward, std::move(onComplete)); }
  void ReloadScene(bool isForward, Action onComplete) override;
  // The home music plays on the list; the arrows and the menu come in.
  void EnterScene(bool isForward, Action onComplete) override;
  void PostEnterScene(bool isForward, Action onComplete) override;
  void PreExitScene(bool isForward, Action onComplete) override;
  void ExitScene(bool isForward, Action onComplete) override;
  std::any CreateSceneSaveData() override { return m_MySave; }
  Tarsk::MenuTween* MenuTween() const { return m_MenuTween.Get(); }
  void SetMainHeader() override;
  void OnNextScene(const Tarsk::MstPtr<Tarsk::CharacterMst>& member);

  Scripts::MemberIllustrate::MemberIllustrateListSceneController* Controller() const { return m_Controller.Get(); }

 private:
  Engine::Ref<Engine::SceneTemplate> m_ContentTemplate;
  Engine::Ref<Scripts::MemberIllustrate::MemberIllustrateListSceneController> m_Controller;
  // The contents' menu tween (on the contents' root).
  Engine::Ref<Tarsk::MenuTween> m_MenuTween;
  MySave m_MySave;

 public:
  LUMEVA_COMPONENT_DECLARE(MemberIllustrateListScene);

 protected:
  void DoAwake() override { ms_Instance = this; }

 private:
  static inline Engine::Ref<MemberIllustrateListScene> ms_Instance;
};

class MemberIllustrateCharaTopScene : public Tarsk::SceneBase, public Tarsk::ISceneType {
 public:
  struct MyInput {
    Tarsk::MstPtr<Tarsk::CharacterMst> CharaMst;
  };
  using MySave = MyInput;
  static std::any CreateMyInput(Tarsk::MstPtr<Tarsk::CharacterMst> chara) { return MyInput{std::move(chara)}; }
  static void ClearCharacterNode() { Scripts::MemberIllustrate::MemberIllustrateCharaTopRing::ClearCharacterNode(); }
  Tarsk::SceneType SceneType() const override { return Tarsk::SceneType::MemberIllustrateCharaTopScene; }
  static MemberIllustrateCharaTopScene* Instance() { return ms_Instance.Get(); }

  void LoadScene(bool isForward, Action onComplete) override { ReloadScene(isForward, std::move(onComplete)); }
  void ReloadScene(bool isForward, Action onComplete) override;
  void EnterScene(bool isForward, Action onComplete) override;
  void PostEnterScene(bool isForward, Action onComplete) override;
  void PreExitScene(bool isForward, Action onComplete) override;
  void ExitScene(bool isForward, Action onComplete) override;
  std::any CreateSceneSaveData() override { return MySave{m_CharacterMst}; }
  Tarsk::MenuTween* MenuTween() const { return m_MenuTween.Get(); }
  void SetMainHeader() override;

  Scripts::MemberIllustrate::MemberIllustrateCharaTopController* Controller() const { return m_Controller.Get(); }

 private:
  Engine::Ref<Engine::SceneTemplate> m_ContentTemplate;
  Engine::Ref<Scripts::MemberIllustrate::MemberIllustrateCharaTopController> m_Controller;
  // The contents' menu tween (on the contents' root).
  Engine::Ref<Tarsk::MenuTween> m_MenuTween;
  Tarsk::MstPtr<Tarsk::CharacterMst> m_CharacterMst;

 public:
  LUMEVA_COMPONENT_DECLARE(MemberIllustrateCharaTopScene);

 protected:
  void DoAwake() override { ms_Instance = this; }

 private:
  static inline Engine::Ref<MemberIllustrateCharaTopScene> ms_Instance;
};

}  // namespace Lumeva
