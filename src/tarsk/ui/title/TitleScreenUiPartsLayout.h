#pragma once
// TitleScreenUiPartsLayout: the fixed parts of the title screen: version and user id labels,
// the music-licence notice and middleware credit (shown only in normal service), the
// tap-to-start prompt, the offline buttons and three buttons whose actions the title screen
// sets (an action set after the start is the one called).

#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "system/Delegate.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/TextMeshUI.h"

namespace Tarsk {

class TitleScreenUiPartsLayout : public Fenlow::FenlowBehaviour {
 public:
  enum class ServicePeriod { Normal, Payback, EndPayback };

  System::Action<> OnClickInformation;
  System::Action<> OnClickAlbum;
  System::Action<> OnClickTitleList;

  void SetUiParts();
  void SetVersionText();
  void SetUserIdText();
  void SetActiveTapToStartUI(bool flag);
  void SetActiveOfflineButtonUI(bool flag);

  // Where the service period comes from (the start-up code installs it; by default normal).
  static void SetServicePeriodSource(System::Func<ServicePeriod> source);
  static bool IsServicePeriodSourceInstalled();

 protected:
  void Start() override;

 private:
  Engine::Ref<TextMeshUI> m_VersionText;
  Engine::Ref<TextMeshUI> m_JasracText;
  Engine::Ref<TextMeshUI> m_UserIdText;
  Engine::Ref<Engine::SceneObject> m_TapToStartUI;
  Engine::Ref<Engine::SceneObject> m_JasracObj;
  Engine::Ref<Engine::SceneObject> m_MiddlewareCreditObj;
  Engine::Ref<Engine::SceneObject> m_OfflineButtonUI;
  Engine::Ref<ButtonEvent> m_InformationButton;
  Engine::Ref<ButtonEvent> m_AlbumButton;
  Engine::Ref<ButtonEvent> m_TitleListButton;

 public:
  LUMEVA_COMPONENT_DECLARE(TitleScreenUiPartsLayout);
};

}  // namespace Tarsk
