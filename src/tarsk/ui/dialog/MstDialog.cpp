/*
 * Builds a dialog's texts and button slots from one master row. Bind supplies the widgets, then
 * Setup looks up the row, fills the labels and decides which slots are visible. The row stays in
 * m_DialogMst, and the parameter setters format its texts again, so they have no effect until a
 * Setup has found a row. Button images, button labels and the row's buttons are matched by index.
 */
#include "tarsk/ui/dialog/MstDialog.h"

#include "engine/Log.h"
#include "fenlow/text/StringExtensions.h"
#include "tarsk/masterdata/TextMstTable.h"

namespace Tarsk {

std::string MstDialog::ButtonLabel(const DialogButtonMst& button) {
  const std::string colour = TextMstTable::GetText(button.MasterTextIdColor());
  const std::string text = TextMstTable::GetText(button.MasterTextId());
  if (colour.empty()) return text;
  try {
    return Fenlow::StringExtensions::AsFormat(colour, text);
  } catch (const std::exception&) {
    return text;  // a colour text that is no format shows the plain label
  }
}

void MstDialog::Bind(TextMeshUI* title, TextMeshUI* message, std::vector<Engine::Image*> buttonImages,
                     std::vector<TextMeshUI*> buttonTexts, ButtonEventArea* area) {
  m_Title = title;
  m_Message = message;
  m_ButtonImageList.assign(buttonImages.begin(), buttonImages.end());
  m_ButtonTextList.assign(buttonTexts.begin(), buttonTexts.end());
  m_ButtonEventArea = area;
}

void MstDialog::Setup(const std::string& dialogId) {
  m_DialogMst = DialogMstTable::Get(dialogId);
  if (!m_DialogMst) Engine::Log::Error("MstDialog: no dialog row \"" + dialogId + "\"");
  // The label gets a reduced copy; the row keeps its full text, which SetTitleParameters formats
  // later.
  if (m_DialogMst && m_Title) m_Title->SetText(Fenlow::StringExtensions::RemoveParameter(m_DialogMst->Title()));
  if (m_DialogMst && m_Message) m_Message->SetText(Fenlow::StringExtensions::RemoveParameter(m_DialogMst->Message()));
  m_ShownCount = 0;
  Engine::Image* shown = nullptr;
  for (std::size_t i = 0; i < m_ButtonImageList.size(); ++i) {
    Engine::Image* image = m_ButtonImageList[i].Get();
    // A missing image is skipped without shifting the rest: if slot 0 is gone, slot 1 still takes
    // button 1, and slot 0 is not counted.
    if (image == nullptr) continue;
    const auto button = m_DialogMst ? m_DialogMst->GetDialogButtonMst(static_cast<int>(i)) : nullptr;
    image->sceneObject()->SetActive(button != nullptr);
    if (!button) continue;
    if (m_ButtonSpriteAtlas) {
      if (Engine::Sprite* look = m_ButtonSpriteAtlas->GetSprite(button->SpriteName())) image->setSprite(look);
    }
    if (i < m_ButtonTextList.size() && m_ButtonTextList[i]) m_ButtonTextList[i]->SetText(ButtonLabel(*button));
    ++m_ShownCount;
    shown = image;
  }
  if (!m_ButtonEventArea) return;
  // After the loop `shown` is the last visible image, which is a clear target only when the count
  // is 1; with 0 or 2 the area is disabled.
  m_ButtonEventArea->setEnabled(m_ShownCount == 1);
  if (m_ShownCount == 1) m_ButtonEventArea->TargetSlot(shown);
}

void MstDialog::SetTitleParameters(const std::vector<std::string>& args) {
  if (!m_Title || !m_DialogMst) return;
  std::vector<Fenlow::FormatArg> list(args.begin(), args.end());
  // Formats the row's title rather than the label's current text, so a second call replaces the
  // first call's arguments.
  m_Title->SetText(m_DialogMst->Title(), std::span<const Fenlow::FormatArg>(list));
}

void MstDialog::SetMessageParameters(const std::vector<std::string>& args) {
  if (!m_Message || !m_DialogMst) return;
  std::vector<Fenlow::FormatArg> list(args.begin(), args.end());
  m_Message->SetText(m_DialogMst->Message(), std::span<const Fenlow::FormatArg>(list));
}

void MstDialog::SetTitleAlignment(Engine::TextAlignmentOptions alignment) {
  if (m_Title) m_Title->SetAlignment(alignment);
}

void MstDialog::SetMessageAlignment(Engine::TextAlignmentOptions alignment) {
  if (m_Message) m_Message->SetAlignment(alignment);
}

LUMEVA_DERIVED_COMPONENT_DEFINE(MstDialog, DialogBase, "Tarsk.MstDialog", m_Title, m_Message, m_ButtonImageList,
                                m_ButtonTextList, m_ButtonSpriteAtlas, m_ButtonEventArea);

}  // namespace Tarsk
