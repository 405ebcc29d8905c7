#pragma once
// The three fixed-text dialogs of the cache-clear screen: the confirmation (its first
// appended button closes it with Ok; escape and the back key close it with Escape), the
// "clearing" notice the screen closes itself, and the result notice.

#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/dialog/DialogBase.h"

namespace Lumeva::Scenes::CacheClear {

// Title and message from UI texts once the object starts.
class CacheClearDialogBase : public Tarsk::DialogBase {
 public:
  void Bind(Tarsk::TextMeshUI* title, Tarsk::TextMeshUI* message) {
    m_titleText = title;
    m_messageText = message;
  }

 protected:
  void SetTexts(const char* titleId, const char* messageId);

  Engine::Ref<Tarsk::TextMeshUI> m_titleText;
  Engine::Ref<Tarsk::TextMeshUI> m_messageText;

 public:
  LUMEVA_COMPONENT_DECLARE(CacheClearDialogBase);
};

class CacheClearConfirmDialog : public CacheClearDialogBase {
 protected:
  void DoStart() override;

 public:
  LUMEVA_COMPONENT_DECLARE(CacheClearConfirmDialog);
};

class CacheClearingDialog : public CacheClearDialogBase {
 protected:
  void DoStart() override;

 public:
  LUMEVA_COMPONENT_DECLARE(CacheClearingDialog);
};

class CacheClearResultDialog : public CacheClearDialogBase {
 protected:
  void DoStart() override;

 public:
  LUMEVA_COMPONENT_DECLARE(CacheClearResultDialog);
};

}  // namespace Lumeva::Scenes::CacheClear
