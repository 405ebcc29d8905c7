#pragma once
// MstDialog: a dialog whose title, message and button slots come from a dialog master row.

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "tarsk/masterdata/DialogMstTable.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/dialog/DialogBase.h"

namespace Tarsk {

class MstDialog : public DialogBase {
 public:
  // The label of a button row: its colour text used as a format around its text.
  static std::string ButtonLabel(const DialogButtonMst& button);

  // Fills the dialog from the row of `dialogId`; without a row it logs and hides every slot.
  void Setup(const std::string& dialogId);
  void SetTitleParameters(const std::vector<std::string>& args);
  void SetMessageParameters(const std::vector<std::string>& args);
  void SetTitleAlignment(Engine::TextAlignmentOptions alignment);
  void SetMessageAlignment(Engine::TextAlignmentOptions alignment);
  void Bind(TextMeshUI* title, TextMeshUI* message, std::vector<Engine::Image*> buttonImages,
            std::vector<TextMeshUI*> buttonTexts, ButtonEventArea* area = nullptr);
  int ShownSlotCount() const { return m_ShownCount; }
  // Button looks by the button rows' sprite names; a name the atlas lacks keeps the image's look.
  void SetButtonSpriteAtlas(Engine::SpriteAtlas* atlas) { m_ButtonSpriteAtlas = atlas; }
  TextMeshUI* TitleLabel() const { return m_Title.Get(); }
  TextMeshUI* MessageLabel() const { return m_Message.Get(); }
  // The touch area that presses the one shown button; none when the template has none.
  ButtonEventArea* ButtonArea() const { return m_ButtonEventArea.Get(); }

 private:
  Engine::Ref<TextMeshUI> m_Title;
  Engine::Ref<TextMeshUI> m_Message;
  std::vector<Engine::Ref<Engine::Image>> m_ButtonImageList;
  std::vector<Engine::Ref<TextMeshUI>> m_ButtonTextList;
  Engine::Ref<Engine::SpriteAtlas> m_ButtonSpriteAtlas;
  Engine::Ref<ButtonEventArea> m_ButtonEventArea;
  MstPtr<DialogMst> m_DialogMst;
  int m_ShownCount = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(MstDialog);
};

}  // namespace Tarsk
