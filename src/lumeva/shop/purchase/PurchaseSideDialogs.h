#pragma once
// The dialogs beside the purchase road: the spending-alert dialog (the month's total and the
// limit it passes; the road itself asks with a text dialog), the age decision dialog (the age
// class and its monthly limit, or the adult form without a limit) and the year list of the age
// entry with its items.

#include <cstdint>
#include <string>

#include "engine/templates/ComponentFields.h"
#include "mirqgamelib/PaymentRecords.h"
#include "system/Delegate.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/ScrollBase.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/dialog/DialogBase.h"

namespace Lumeva {

class PurchaseAlertDialog : public Tarsk::DialogBase {
 public:
  void Setup(const MirqGameLib::PurchaseAlert& alert);
  // "¥{0:#,0}" of the month's total in the red text.
  static std::string AmountText(double total);
  // The limit line: the threshold in thousands ("千") below 10000, else in ten-thousands ("万").
  static std::string LimitText(double threshold);
  System::Action<> OnClickCancel;
  System::Action<> OnClickOk;
  Tarsk::TextMeshUI* AmountLabel() const { return m_AmountText.Get(); }
  Tarsk::TextMeshUI* LimitLabel() const { return m_LimitText.Get(); }
  Tarsk::ButtonEvent* OkButton() const { return m_OkButton.Get(); }
  Tarsk::ButtonEvent* CancelButton() const { return m_CancelButton.Get(); }

 protected:
  void DoAwake() override;
  void DoOnDestroy() override;

 private:
  Engine::Ref<Tarsk::TextMeshUI> m_AmountText, m_LimitText, m_OkButtonText, m_CancelButtonText;
  Engine::Ref<Tarsk::ButtonEvent> m_OkButton, m_CancelButton;

 public:
  LUMEVA_COMPONENT_DECLARE(PurchaseAlertDialog);
};

}  // namespace Lumeva

namespace Tarsk::UI {

class AgeDecisionConfirmDialog : public Tarsk::DialogBase {
 public:
  // `age` is the age text (empty for an adult, who has no limit); the limit in yen.
  void SetUI(const std::string& age, std::int32_t limitNum);
  Tarsk::TextMeshUI* AgeText() const { return m_AgeText.Get(); }
  Tarsk::TextMeshUI* LimitText() const { return m_LimitText.Get(); }
  Engine::SceneObject* LimitObject() const { return m_LimitObject.Get(); }
  Engine::SceneObject* AdultObject() const { return m_AdultObject.Get(); }

 private:
  Engine::Ref<Tarsk::TextMeshUI> m_AgeText, m_LimitText;
  Engine::Ref<Engine::SceneObject> m_LimitObject, m_AdultObject;

 public:
  LUMEVA_COMPONENT_DECLARE(AgeDecisionConfirmDialog);
};

// One year of the year list; it shows its number only for min < value <= max.
class AgeComfirmYearScrollItem : public Tarsk::ScrollItemBase {
 public:
  void Setup(int value, int min, int max);
  Tarsk::TextMeshUI* Label() const { return m_Text.Get(); }

 private:
  Engine::Ref<Tarsk::TextMeshUI> m_Text;

 public:
  LUMEVA_COMPONENT_DECLARE(AgeComfirmYearScrollItem);
};

class AgeComfirmYearScroll : public Tarsk::ScrollBase<AgeComfirmYearScrollItem> {
 public:
  LUMEVA_COMPONENT_DECLARE(AgeComfirmYearScroll);
};

}  // namespace Tarsk::UI
