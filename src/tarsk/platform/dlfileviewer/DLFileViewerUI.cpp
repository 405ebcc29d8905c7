/*
 * Fills list rows with file records and carries button presses outwards. ScrollUI keeps the
 * records and, when a row is initialized, gives it the record at its index along with three
 * closures that forward to the list's own handlers. The filter input and the detail panel work
 * independently of the list, one emitting text and the other showing a record. Widgets are
 * optional throughout: a missing one is skipped.
 */
#include "tarsk/platform/dlfileviewer/DLFileViewerUI.h"

#include "engine/SceneObject.h"

namespace Tarsk::Scenes::DLFileViewer {

// ---- ScrollItemUI ----

void ScrollItemUI::Bind(Engine::Text* text, Engine::Image* cacheToggle, Engine::Button* dl, Engine::Button* del,
                        Engine::Button* info) {
  m_text = text;
  m_cacheToggle = cacheToggle;
  m_dlButton = dl;
  m_deleteButton = del;
  m_infoButton = info;
}

void ScrollItemUI::Rebind(Engine::Button* button, System::Action<>& slot, System::Action<> handler) {
  if (!button) return;
  // The old handler must come off before the slot is overwritten, since the slot holds what is
  // needed to remove it. Without this, a row that is filled twice would fire twice per press.
  if (slot) button->onClick -= slot;
  slot = std::move(handler);
  if (slot) button->onClick += slot;
}

void ScrollItemUI::SetUI(std::shared_ptr<DLFileData> data) {
  m_dlFileData = std::move(data);
  Refresh();
}

void ScrollItemUI::Refresh() {
  // A row that has not been given a record keeps its current look.
  if (!m_dlFileData) return;
  if (m_cacheToggle) m_cacheToggle->sceneObject()->SetActive(m_dlFileData->HasCache());
  if (m_text) m_text->SetText(m_dlFileData->Name);
}

// ---- ScrollUI ----

void ScrollUI::Create(std::vector<std::shared_ptr<DLFileData>> dlFileList, System::Action<> onComplete) {
  m_Files = std::move(dlFileList);
  // Records and callback are in place before the base is given the count, because FillItem reads
  // m_Files.
  OnInitializeItem = System::Action<ScrollItemUI*>::Bind(this, &ScrollUI::FillItem);
  ScrollBase<ScrollItemUI>::Create(static_cast<int>(m_Files.size()), std::move(onComplete));
}

void ScrollUI::FillItem(ScrollItemUI* item) {
  const int index = item->Index();
  // An index outside the list leaves the row untouched.
  if (index < 0 || index >= static_cast<int>(m_Files.size())) return;
  auto data = m_Files[static_cast<std::size_t>(index)];
  item->SetUI(data);
  Engine::Ref<ScrollUI> self(this);
  // The closure shares ownership of the record and looks up the list's handler at press time, so a
  // handler assigned after the row was filled still takes effect.
  item->OnDownload([self, data] {
    if (self) self->OnDownload.Call(data);
  });
  item->OnDelete([self, data] {
    if (self) self->OnDelete.Call(data);
  });
  item->OnDetail([self, data] {
    if (self) self->OnDetail.Call(data);
  });
}

void ScrollUI::Refresh() {
  ForEachScrollItem([](ScrollItemUI* item) { item->Refresh(); });
}

// ---- FilterInputUI ----

void FilterInputUI::Bind(Engine::InputField* input, Engine::Button* submit, Engine::Button* clear) {
  m_inputField = input;
  m_submitButton = submit;
  m_clearButton = clear;
}

void FilterInputUI::Start() {
  if (m_submitButton) m_submitButton->onClick += System::Action<>::Bind(this, &FilterInputUI::Submit);
  if (m_clearButton) m_clearButton->onClick += System::Action<>::Bind(this, &FilterInputUI::ClearInput);
}

// With no input field the filter text is empty, the same as after a clear.
void FilterInputUI::Submit() { OnFilter.Call(m_inputField ? m_inputField->text() : std::string()); }

void FilterInputUI::ClearInput() {
  if (m_inputField) m_inputField->setText("");
  OnFilter.Call(std::string());
}

void FilterInputUI::OnDestroy() {
  OnFilter = nullptr;
  // Removal builds the delegate anew, which relies on two Binds of the same object and method
  // comparing equal.
  if (m_submitButton) m_submitButton->onClick -= System::Action<>::Bind(this, &FilterInputUI::Submit);
  if (m_clearButton) m_clearButton->onClick -= System::Action<>::Bind(this, &FilterInputUI::ClearInput);
}

// ---- DetailUI ----

void DetailUI::SetUI(const std::shared_ptr<DLFileData>& data) {
  // A null record leaves the earlier text standing. The text is a snapshot and does not follow
  // later changes of the file.
  if (m_infoText && data) m_infoText->SetText(data->ToString());
}

}  // namespace Tarsk::Scenes::DLFileViewer
