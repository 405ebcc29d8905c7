#pragma once

#include <memory>
// The first-run choice screens the tutorial pushes: the player-name input, the favourite band
// and the favourite member. Each stores its choice, calls back once and leaves the scene stack
// to its caller. The tutorial's closing dialog (a text dialog with the favourite band's picture)
// is here as well.

#include <string>
#include <vector>

#include "engine/controls/InputField.h"
#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/tasks/TaskSequence.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/firstrun/MemberProfileList.h"
#include "lumeva/tutorial/TutorialSceneInputs.h"
#include "system/Delegate.h"
#include "tarsk/mst/cards/GroupMstTable.h"
#include "tarsk/scene/SceneBase.h"
#include "tarsk/ui/anim/AnimatorPlayer.h"
#include "tarsk/ui/carousel/FavoriteBandSettingScroll.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/GrayoutUI.h"
#include "tarsk/ui/dialog/TextDialog.h"

namespace Lumeva {

// ---- player name ----

// The name, the continuation after it was taken and the one after a cancel.
using OnNameInputDelegate = System::Action<const std::string&, System::Action<>, System::Action<>>;

class TitleNameInputController : public Fenlow::FenlowBehaviour {
 public:
  using Action = System::Action<>;
  static constexpr const char* kStampSound = "Tutorial_Se_Stump";
  static constexpr int kStampFrames = 60;

  void Initialize(Action inputComplete, Action onComplete);
  void StartProcess(Action onComplete);
  void OnClickButton(Action onComplete);
  void OnConnectEvent(const std::string& name, Action next, Action cancelNext);
  bool InputField_EditEnd(const std::string& text);
  void ResetDefaultName();
  void SetDeciceButtonEnable(bool flag);

  Engine::InputField* Field() const { return m_InputField.Get(); }
  Tarsk::ButtonEvent* DecideButton() const { return m_DecideButton.Get(); }
  bool IsDecideEnabled() const;
  bool IsStampShown() const { return m_StampAnim && m_StampAnim->activeSelf(); }

 private:
  int m_TextLimit = 15;
  Engine::Ref<Tarsk::ButtonEvent> m_InputSelect;
  Engine::Ref<Engine::InputField> m_InputField;
  Engine::Ref<Tarsk::ButtonEvent> m_DecideButton;
  Engine::Ref<Tarsk::GrayoutUI> m_DecideButtonGray;
  Engine::Ref<Engine::SceneObject> m_StampAnim;
  std::string m_DefaultName;

 public:
  LUMEVA_COMPONENT_DECLARE(TitleNameInputController);
};

class TitleNameInputScene : public Tarsk::SceneBase, public Tarsk::ISceneType {
 public:
  using MyInput = Tarsk::NameInputInput;
  static std::any CreateInput(Action onComplete) { return std::any(MyInput{std::move(onComplete)}); }

  Tarsk::SceneType SceneType() const override { return Tarsk::SceneType::TitleNameInputScene; }
  void LoadScene(bool isForward, Action onComplete) override;
  void ReloadScene(bool isForward, Action onComplete) override { LoadScene(isForward, std::move(onComplete)); }
  void EnterScene(bool isForward, Action onComplete) override;
  void PostEnterScene(bool isForward, Action onComplete) override;
  TitleNameInputController* Controller() const { return m_Controller.Get(); }

 private:
  Engine::Ref<TitleNameInputController> m_Controller;

 public:
  LUMEVA_COMPONENT_DECLARE(TitleNameInputScene);
};

// ---- favourite band ----

class FavoriteBandSettingController : public Fenlow::FenlowBehaviour {
 public:
  using Action = System::Action<>;
  using Item = Scripts::Tutorial::FavoriteBandSettingScene::FavoriteBandSettingItem;

  void Create(Action onComplete);
  // The group rows of the setting entries' bands, in master order.
  const std::vector<Tarsk::MstPtr<Tarsk::GroupMst>>& GroupList();
  void OpenWindow(Action onComplete);
  void ArrowInAnimation();
  Scripts::Tutorial::FavoriteBandSettingScene::FavoriteBandSettingScroll* Scroll() const { return m_Scroll.Get(); }
  Tarsk::ButtonEvent* DecideButton() const { return m_DecideButton.Get(); }
  // The entries as the carousel shows them (set on the screen: one per band).
  std::vector<Item> SettingList();

 private:
  struct Entry {
    Tarsk::BAND_CATEGORY Category = Tarsk::BAND_CATEGORY::NONE;
    Engine::Ref<Engine::Sprite> ImageSprite;
    Engine::Ref<Engine::Sprite> LogoSprite;
    std::string TextId;
  };
  Engine::Ref<Scripts::Tutorial::FavoriteBandSettingScene::FavoriteBandSettingScroll> m_Scroll;
  // The entries, by band number in master order: pictures, logos and description texts.
  std::vector<std::int32_t> m_SettingCategories;
  std::vector<Engine::Ref<Engine::Sprite>> m_SettingImages;
  std::vector<Engine::Ref<Engine::Sprite>> m_SettingLogos;
  std::vector<std::string> m_SettingTextIds;
  Engine::Ref<Tarsk::ButtonEvent> m_DecideButton;
  Engine::Ref<Tarsk::AnimatorPlayer> m_ArrowAnimator;
  bool m_HasGroupList = false;
  std::vector<Tarsk::MstPtr<Tarsk::GroupMst>> m_GroupList;

 public:
  LUMEVA_COMPONENT_DECLARE(FavoriteBandSettingController);
};

class FavoriteBandSettingScene : public Tarsk::SceneBase, public Tarsk::ISceneType {
 public:
  using MyInput = Tarsk::FavoriteBandSettingInput;
  Tarsk::SceneType SceneType() const override { return Tarsk::SceneType::FavoriteBandSettingScene; }
  void LoadScene(bool isForward, Action onComplete) override;
  void ReloadScene(bool isForward, Action onComplete) override { LoadScene(isForward, std::move(onComplete)); }
  void EnterScene(bool isForward, Action onComplete) override;
  void PostEnterScene(bool isForward, Action onComplete) override;
  void PreExitScene(bool isForward, Action onComplete) override;
  FavoriteBandSettingController* Controller() const { return m_Controller.Get(); }

 private:
  Engine::Ref<FavoriteBandSettingController> m_Controller;

 public:
  LUMEVA_COMPONENT_DECLARE(FavoriteBandSettingScene);
};

// ---- favourite member ----

class TitleFavoriteMemberSettingController : public Fenlow::FenlowBehaviour {
 public:
  using Action = System::Action<>;
  void Create(Tarsk::BAND_CATEGORY category, Action onComplete);
  void OpenWindow(Action onComplete);
  void ArrowInAnimation();
  MemberProfileListParent* List() const { return m_Scroll.Get(); }
  Tarsk::ButtonEvent* DecideButton() const { return m_DecideButton.Get(); }

 private:
  Engine::Ref<MemberProfileListParent> m_Scroll;
  Engine::Ref<Tarsk::ButtonEvent> m_DecideButton;
  Engine::Ref<Tarsk::AnimatorPlayer> m_Animator;
  // The set-up steps, held by the controller (not by their own completion) so a screen left
  // before the choice frees them.
  std::shared_ptr<Fenlow::StepTask> m_Steps;

 public:
  LUMEVA_COMPONENT_DECLARE(TitleFavoriteMemberSettingController);
};

class TitleFavoriteMemberSettingScene : public Tarsk::SceneBase, public Tarsk::ISceneType {
 public:
  using MyInput = Tarsk::FavoriteMemberSettingInput;
  Tarsk::SceneType SceneType() const override { return Tarsk::SceneType::TitleFavoriteMemberSettingScene; }
  void LoadScene(bool isForward, Action onComplete) override;
  void ReloadScene(bool isForward, Action onComplete) override { LoadScene(isForward, std::move(onComplete)); }
  void EnterScene(bool isForward, Action onComplete) override;
  void PostEnterScene(bool isForward, Action onComplete) override;
  void PreExitScene(bool isForward, Action onComplete) override;
  TitleFavoriteMemberSettingController* Controller() const { return m_Controller.Get(); }

 private:
  Engine::Ref<TitleFavoriteMemberSettingController> m_Controller;
  std::int32_t m_FirstCategory = static_cast<std::int32_t>(Tarsk::BAND_CATEGORY::TRUV);

 public:
  LUMEVA_COMPONENT_DECLARE(TitleFavoriteMemberSettingScene);
};

// ---- tutorial end ----

class TutorialEndDialog : public Tarsk::TextDialogObject {
 public:
  static constexpr const char* kTemplate = "UI/FirstRun/TutorialEndDialog";
  static constexpr const char* kDialogId = "Tutorial_Complete";
  // Opens the end dialog with the band's picture over the screen. A tap on any of its buttons
  // (or the back key) calls onCloseRequested once with the action that closes it; the dialog
  // stays up until that action is called. At once with a no-op close when it cannot be made.
  static constexpr int kCloseButtonSlots = 4;
  static void Show(Tarsk::BAND_CATEGORY category, System::Action<Action> onCloseRequested);
  void Create(Tarsk::BAND_CATEGORY category, const std::string& dialogId, std::vector<Action> buttonActions);
  Engine::Image* EndCutImage() const { return m_EndCutImage.Get(); }

 private:
  // The pictures by band: m_EndCutCategories[i] shows m_EndCutSprites[i].
  std::vector<std::int32_t> m_EndCutCategories;
  std::vector<Engine::Ref<Engine::Sprite>> m_EndCutSprites;
  Engine::Ref<Engine::Image> m_EndCutImage;

 public:
  LUMEVA_COMPONENT_DECLARE(TutorialEndDialog);
};

}  // namespace Lumeva
