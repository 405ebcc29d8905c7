#pragma once
// The one way into the top screen of any event: the selection overlay (EventSelectScene), which
// lists a banner per available event, and the router ChangeScene, which empties the scene stack
// and pushes the top screen of the event's type.

#include <cstdint>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/templates/SceneTemplate.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "system/Delegate.h"
#include "tarsk/data/model/EventData.h"
#include "tarsk/enums/SceneType.h"
#include "tarsk/scene/SceneBase.h"
#include "tarsk/ui/banner/EventBanner.h"
#include "tarsk/ui/dialog/DialogBase.h"

namespace Lumeva::Event::Select {

class EventSelectDialog : public Tarsk::DialogBase {
 public:
  System::Action<const Tarsk::EventData&> OnClickEvent;
  // The banners shown, in list order.
  std::vector<Tarsk::Scripts::UI::Banner::EventBanner*> Banners() const;
  // Drops confirmed ids whose event is no longer available; saves only when one went.
  static bool RemoveOldConfirmedEventID();

 protected:
  void DoOnOpen() override;
  void DoOnClosed() override;
  void DoOnClickEscapeButton() override { Close(); }

 private:
  Engine::Ref<Engine::SceneTemplate> m_EventBannerPrefab;
  Engine::Ref<Engine::RectTransform> m_EventBannerRoot;

 public:
  LUMEVA_COMPONENT_DECLARE(EventSelectDialog);
};

}  // namespace Lumeva::Event::Select

namespace Lumeva {

class EventSelectScene : public Fenlow::FenlowBehaviour, public Tarsk::ISceneType {
 public:
  Tarsk::SceneType SceneType() const override { return Tarsk::SceneType::EventSelectScene; }

  static void Open(System::Action<bool> onClosed);
  static void Close();
  static bool IsOpened();
  // The top scene of the event's type; SizeOf for a type without one.
  static Tarsk::SceneType TopSceneType(Tarsk::EVENT_TYPE type);
  // The input record that scene takes for the event.
  static std::any TopSceneInput(const Tarsk::EventData& eventData);
  static void ChangeScene(const Tarsk::EventData& eventData);
  static EventSelectScene* Instance();

  Event::Select::EventSelectDialog* Dialog() const { return m_Dialog.Get(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OpenDialog();

  Engine::Ref<Event::Select::EventSelectDialog> m_Dialog;
  System::Action<bool> OnCloseAction;

 public:
  LUMEVA_COMPONENT_DECLARE(EventSelectScene);
};

}  // namespace Lumeva
