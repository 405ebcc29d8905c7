#pragma once
// The chat screen (ChatScene) around its controller: the header, group, select and talk areas,
// the image viewer, the back button, the talk window and the sort and filter dialog. The
// controller wires the areas, switches the views, opens and closes the talk window around a
// chapter and handles both back buttons.

#include <cstdint>
#include <map>

#include "engine/templates/ComponentFields.h"
#include "engine/templates/SceneTemplate.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/chat/ChatSelect.h"
#include "lumeva/chat/ChatTabs.h"
#include "lumeva/chat/ChatTalkList.h"
#include "lumeva/chat/ChatViews.h"
#include "tarsk/enums/BAND_CATEGORY.h"
#include "tarsk/scene/SceneBase.h"

namespace Lumeva::Chat {

class ChatController : public Fenlow::FenlowBehaviour {
 public:
  struct SelectSetting {
    HEADER_VIEW Header;
    GROUP_VIEW Group;
  };

  static ChatController* Controller();
  void Initialize(Tarsk::BAND_CATEGORY category);
  bool IsReady() const { return m_IsReady; }
  void UpdateView(SELECT_VIEW view, std::int32_t index, std::int32_t subIndex);
  void UpdateCollectionView(System::Action<> onComplete);
  void TalkStartAnim(ChapterPtr chapter, System::Action<> onComplete, System::Action<> onTalkExit);
  void TalkStartNotAnim(ChapterPtr chapter, System::Action<> onComplete, System::Action<> onTalkExit);
  void TalkStart(ChapterPtr chapter, System::Action<> onComplete, System::Action<> onTalkExit, bool isAnim);
  void TalkEnd(System::Action<> onComplete);
  void OnClickTalkEnd();
  void OnClickBackKey();
  void OnClickBackScene();
  void OpenFilterDialog();
  void TalkWindowAnim(bool flag, System::Action<> onComplete);
  void ChatTabletAnim(int n, System::Action<> onNotify);
  void SlideAnimation(float intervalTime);
  static void GetActiveBackButton(bool flag);
  void EnableBackButton(bool flag);
  Tarsk::ButtonEvent* GetBackButton() const { return m_BackButton.Get(); }
  Select::SelectScrollElement* GetTalkSelectElement() const;
  void TutorialInputLock();
  void OnTalkStart(System::Action<> a);
  void OnTalkEnd(System::Action<> a);
  // Leaves the screen (the scene pops itself); set by the scene.
  System::Action<> OnLeave;

  std::int32_t HeaderIndex() const { return Header ? Header->SelectedIndex() : 0; }
  std::int32_t GroupIndex() const { return Group ? Group->SelectedIndex() : 0; }
  bool IsWindowOpen() const { return m_IsWindowOpen; }
  SELECT_VIEW CurrentSelectView = SELECT_VIEW::CHARACTER;
  std::int32_t CurrentSelectIndex = 0;
  float AnimWaitTime = 0.01f;
  std::map<SELECT_VIEW, SelectSetting> Settings{{SELECT_VIEW::TEAM, {HEADER_VIEW::TAB, GROUP_VIEW::TAB}},
                                                {SELECT_VIEW::CHARACTER, {HEADER_VIEW::TAB, GROUP_VIEW::TAB}},
                                                {SELECT_VIEW::COLLECTION, {HEADER_VIEW::COLLECTION, GROUP_VIEW::TAB}}};

  Engine::Ref<Chat::Header::HeaderArea> Header;
  Engine::Ref<Chat::Group::GroupArea> Group;
  Engine::Ref<Chat::Select::SelectArea> Select;
  Engine::Ref<Chat::Talk::TalkArea> Talk;
  Select::TalkSortDialog* SortDialog() const { return m_SortDialog.Get(); }
  ChatImageViewObject* ImageViewer() const { return m_AttachImage.Get(); }

 protected:
  void OnApplicationPause(bool pauseStatus) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  Engine::Coroutine WaitAreas(Tarsk::BAND_CATEGORY category);
  Engine::Ref<ChatImageViewObject> m_AttachImage;
  Engine::Ref<Tarsk::ButtonEvent> m_BackButton;
  Engine::Ref<Engine::SceneObject> m_TalkWindow;
  Engine::Ref<ChatTween> m_TalkWindowAnim;
  Engine::Ref<ChatTween> m_ChatTabletAnim;
  Engine::Ref<Select::TalkSortDialog> m_SortDialog;
  bool m_IsWindowOpen = false;
  // Renews the new marks of the room rows, the group tabs and the header tabs after a talk end.
  System::Action<> m_RefreshMarks;
  bool m_IsReady = false;
  System::Action<> m_TabletNotify;

 public:
  LUMEVA_COMPONENT_DECLARE(ChatController);
};

}  // namespace Lumeva::Chat

namespace Lumeva {

class ChatScene : public Tarsk::SceneBase, public Tarsk::ISceneType {
 public:
  struct MyInput {
    Tarsk::BAND_CATEGORY Category = Tarsk::BAND_CATEGORY::TRUV;
  };
  static MyInput CreateInput(Tarsk::BAND_CATEGORY category) { return MyInput{category}; }

  Tarsk::SceneType SceneType() const override { return Tarsk::SceneType::ChatScene; }
  void LoadScene(bool isForward, Action onComplete) override { ReloadScene(isForward, std::move(onComplete)); }
  void ReloadScene(bool isForward, Action onComplete) override;
  void EnterScene(bool isForward, Action onComplete) override;
  void PostEnterScene(bool isForward, Action onComplete) override;
  void PreExitScene(bool isForward, Action onComplete) override;
  void SetMainHeader() override;
  Chat::ChatController* Controller() const { return m_Controller.Get(); }

 private:
  // The first-run tutorial's step: the guide, then the top room focused; the talk's end steps on.
  void TutorialTransition();
  Engine::Ref<Chat::ChatController> m_Controller;
  System::Action<> m_BackKey;

 public:
  LUMEVA_COMPONENT_DECLARE(ChatScene);
};

}  // namespace Lumeva
