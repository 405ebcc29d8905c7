#pragma once
// CacheClearScene: deleting every downloaded file from the title menu, in three dialogs
// (confirm, clearing, done) on a micro scene over the title; a confirmed clearing always ends
// in an application reset. Refusing deletes nothing. The save data, options and account stay.
// The album's archives go first, through the album downloader (its folders made again, empty).

#include <functional>

#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "system/Delegate.h"
#include "tarsk/ui/help/CacheClearDialogs.h"

namespace Lumeva {

class CacheClearScene : public Fenlow::FenlowBehaviour {
 public:
  using Action = System::Action<>;

  // `onClosedOnce` (replacing an earlier one) runs once when the flow ends: after a refusal,
  // or once the reset has been started.
  static void Open(Action onClosedOnce);
  static CacheClearScene* Instance() { return ms_Instance.Get(); }

  // What deletes the downloaded files (by default the storage manager's clearing); calls back once.
  static void SetClearDownloads(std::function<void(Action)> clear);

  void OpenConfirmDialog();
  void OpenClearingDialog();
  void OpenResultDialog();

  Scenes::CacheClear::CacheClearConfirmDialog* ConfirmDialog() const { return m_confirmDialog.Get(); }
  Scenes::CacheClear::CacheClearingDialog* ClearingDialog() const { return m_clearingDialog.Get(); }
  Scenes::CacheClear::CacheClearResultDialog* ResultDialog() const { return m_resultDialog.Get(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static inline Engine::Ref<CacheClearScene> ms_Instance;
  static inline Action ms_OnClosedOnce;
  Engine::Ref<Scenes::CacheClear::CacheClearConfirmDialog> m_confirmDialog;
  Engine::Ref<Scenes::CacheClear::CacheClearingDialog> m_clearingDialog;
  Engine::Ref<Scenes::CacheClear::CacheClearResultDialog> m_resultDialog;

 public:
  LUMEVA_COMPONENT_DECLARE(CacheClearScene);
};

}  // namespace Lumeva
