#pragma once
// MultiPenaltyWindow: the window telling how long a multiplayer penalty still lasts. Its
// opener supplies the seconds left; twice a second the window shows them as hh:mm:ss (the
// hours of the part below one day) and closes itself once none are left, or at once without a
// getter. Its close button is the escape button; closing stops the count.

#include <cstdint>

#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/CoroutineShell.h"
#include "system/Delegate.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/dialog/DialogBase.h"

namespace Tarsk {

class MultiPenaltyWindow : public DialogBase {
 public:
  static constexpr const char* kTemplateName = "multi/MultiPenaltyWindow";
  static constexpr float kRefreshSeconds = 0.5f;

  // The penalty's seconds left.
  System::Func<std::int32_t> RemainingSecondsGetter;

  static std::string UnlockTimeText(std::int32_t seconds);
  TextMeshUI* UnlockTimeText() const { return m_UnlockTimeText.Get(); }
  TextMeshUI* TitleText() const { return m_TitleText.Get(); }
  bool IsCounting() const { return m_Refresh.IsAlive(); }

 protected:
  void DoOnOpen() override;
  void DoOnClose() override;
  void DoOnDestroy() override;

 private:
  void Refresh();

  Engine::Ref<TextMeshUI> m_TitleText, m_MessageText, m_UnlockTimeLabel, m_UnlockTimeText, m_EnterButtonText;
  Fenlow::CoroutineShell m_Refresh;

 public:
  LUMEVA_COMPONENT_DECLARE(MultiPenaltyWindow);
};

}  // namespace Tarsk
