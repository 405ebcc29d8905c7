#pragma once
// The chat toast: one row per group category listing the short notice lines of the newly
// released chapters of that group. A tap opens the chat screen of that group (first the
// dialog of the group's encounter story while that is unread); an upward flick dismisses the
// toast.

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/CoroutineShell.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/notice/NoticeUtils.h"
#include "lumeva/notice/NoticeWindowBase.h"
#include "tarsk/enums/BAND_CATEGORY.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/input/InputGesture.h"
#include "tarsk/ui/notice/NoticeManager.h"

namespace Tarsk::Notice {

class ChatNoticeWindowItemChild : public Fenlow::RectTransformBehaviour {
 public:
  struct BandSetting {
    BAND_CATEGORY Group = BAND_CATEGORY::NONE;
    Engine::Ref<Engine::Sprite> Sprite;
    Engine::Color Gradation{1, 1, 1, 1};
    LUMEVA_STRUCT_FIELDS(BandSetting, Group, Sprite, Gradation);
  };

  void Initialize(BAND_CATEGORY category);
  void Setup(const std::string& text);
  void SetOnClick(System::Action<BAND_CATEGORY> action);
  void SetEventEnable(bool isEnable);
  void SetOnFrick(System::Action<Engine::Vector2> action);
  BAND_CATEGORY Category() const { return m_Category; }
  TextMeshUI* NoticeValue() const { return m_NoticeValue.Get(); }
  ButtonEvent* Event() const { return m_Event.Get(); }
  InputGestureRect* Frick() const { return m_Frick.Get(); }

 private:
  Engine::Ref<Engine::Image> m_GroupHead;
  Engine::Ref<Engine::Image> m_GroupIcon;
  Engine::Ref<TextMeshUI> m_NoticeValue;
  Engine::Ref<ButtonEvent> m_Event;
  Engine::Ref<InputGestureRect> m_Frick;
  std::vector<BandSetting> m_SettingList;
  BAND_CATEGORY m_Category = BAND_CATEGORY::NONE;

 public:
  LUMEVA_COMPONENT_DECLARE(ChatNoticeWindowItemChild);
};

class ChatNoticeWindowItemParent : public Fenlow::RectTransformBehaviour {
 public:
  // Builds one row per group (OTHER first, then the main groups), once.
  void Initialize();
  void Setup(const ChapterList& chapterMstList);
  // The lines of the band's new chapters, each cut to NOTICE_STRING_MAX UTF-16 units (never
  // inside a surrogate pair) and followed by "..." when cut; every line ends with a line break.
  std::string GetNoticeText(BAND_CATEGORY band, const ChapterList& dataList) const;
  Engine::RectTransform* GetNoticeRect(BAND_CATEGORY band) const;
  void SetOnClick(System::Action<BAND_CATEGORY> action);
  void SetEventEnable(bool isEnable);
  void SetOnFrick(System::Action<Engine::Vector2> action);
  const std::vector<BAND_CATEGORY>& TargetGroupList() const { return m_TargetGroupList; }
  ChatNoticeWindowItemChild* Row(BAND_CATEGORY band) const;

  int NOTICE_STRING_MAX = 15;

 protected:
  void OnDestroy() override { m_NoticeDict.clear(); }

 private:
  Engine::Ref<Engine::RectTransform> m_Parent;
  Engine::Ref<ChatNoticeWindowItemChild> m_Prefab;
  std::vector<std::pair<BAND_CATEGORY, Engine::Ref<ChatNoticeWindowItemChild>>> m_NoticeDict;
  std::vector<BAND_CATEGORY> m_TargetGroupList;

 public:
  LUMEVA_COMPONENT_DECLARE(ChatNoticeWindowItemParent);
};

class ChatNoticeWindow : public NoticeWindowBase<ChatNoticeWindowItemParent> {
 public:
  void Initialize();
  void Setup(const ChapterList& chapterMstList);
  ChatNoticeWindowItemParent* ItemParent() const { return m_ItemCloneBase.Get(); }
  LUMEVA_COMPONENT_DECLARE(ChatNoticeWindow);
};

class ChatNoticeChannel : public Fenlow::FenlowBehaviour, public INoticeChannel {
 public:
  struct MyInput {
    ChapterList ChatChapterList;
    float WindowIdleDurationOffset = 0;
    System::Action<> WindowIdleEvent;
    bool IsEmpty() const { return ChatChapterList.empty(); }
  };
  using InputPtr = std::shared_ptr<const MyInput>;
  static constexpr float kDefaultIdle = 2.0f;

  static InputPtr CreateInput(const std::vector<std::uint32_t>& missionIdList, float windowIdleDurationOffset);
  static InputPtr CreateInput(const std::vector<std::uint32_t>& missionIdList, System::Action<> windowIdleEvent);
  static InputPtr CreateInput(const ChapterList& chapterList);
  // Run once when a row is tapped (taken out as it runs).
  static void SetExternalTapAction(System::Action<> action);
  // The registered tap action, taken out (none when nothing is registered).
  static System::Action<> TakeExternalTapAction();

  bool IsIdle() const override { return false; }
  NoticeChannelName ChannelName() const override { return NoticeChannelName::ChatNotice; }
  // The band rows stand where their band puts them: the channel has no window place to tell.
  float WindowLeftTopY() const override { return 0; }
  float WindowHeight() const override { return 0; }
  void Initialize() override;
  void SetVertical(bool) override {}
  void Play(const std::any& arg, System::Action<> onClick, System::Action<> onComplete) override;
  void Skip() override;
  Engine::RectTransform* GetNoticeRect(int band) override;

  // An upward flick (ties count as upward) skips, outside the tutorial.
  void OnFrick(Engine::Vector2 delta);
  void TapNotice(BAND_CATEGORY band);
  ChatNoticeWindow* Window() const { return m_Window.Get(); }

 protected:
  void OnDestroy() override;

 private:
  Engine::Ref<Engine::RectTransform> m_FieldRect;
  Engine::Ref<ChatNoticeWindow> m_Window;
  float m_WindowIdleDuration = kDefaultIdle;
  NoticeSkip m_SkipAction;
  InputPtr m_MyInput;
  Fenlow::CoroutineShell m_Timer;

 public:
  LUMEVA_COMPONENT_DECLARE(ChatNoticeChannel);
};

}  // namespace Tarsk::Notice
