#pragma once
// The confirmation of a new main title: the title's plate and its explanation (the master
// row's detail text, or the no-detail text). Its select button chooses the title as the main
// one and closes; after the end of the service the button is greyed out.

#include <memory>

#include "engine/templates/ComponentFields.h"
#include "tarsk/data/model/UserData.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/dialog/DialogBase.h"
#include "tarsk/data/model/nodes/DataNodes.h"

namespace Lumeva::Scenes::TitleList {

enum class TITLE_TYPE { MAIN = 0, SUB = 1 };

class TitleChangeDialog : public Tarsk::DialogBase {
 public:
  // Opens with `title`; `isGameClosed` greys the select button out.
  void OpenDialog(const std::shared_ptr<const Tarsk::TitleData>& title, bool isGameClosed);
  TITLE_TYPE SelectType = TITLE_TYPE::MAIN;
  Tarsk::ButtonEvent* SelectButton() const { return AppendButton(0); }
  const std::shared_ptr<const Tarsk::TitleData>& Shown() const { return m_Title; }

 protected:
  void DoAwake() override;

 private:
  Engine::Ref<Tarsk::TitleMstNode> m_SelectTitleDataNode;
  Engine::Ref<Tarsk::TextMeshUI> m_SelectTitleName;
  Engine::Ref<Tarsk::TextMeshUI> m_SelectTitleExplanation;
  std::shared_ptr<const Tarsk::TitleData> m_Title;

 public:
  LUMEVA_COMPONENT_DECLARE(TitleChangeDialog);
};

}  // namespace Lumeva::Scenes::TitleList
