/*
 * Declares the widgets through which file records are shown and acted on. Records enter through
 * ScrollUI::Create, reach the rows one by one through FillItem, and return as the argument of a
 * list handler when a row's button is pressed. Widget references come in through the Bind methods,
 * which have to run before anything that uses them: handlers attach to the buttons known at that
 * moment.
 */
#pragma once
// The list, its rows, the name filter input and the detail panel of the downloaded-file
// viewer. The rows' buttons hand their record to the list's download, delete and detail
// handlers; what those do belongs to the screen that owns the parts.

#include <memory>
#include <string>
#include <vector>

#include "engine/controls/Button.h"
#include "engine/controls/InputField.h"
#include "engine/templates/ComponentFields.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "tarsk/platform/dlfileviewer/DLFileData.h"
#include "tarsk/ui/controls/ScrollBase.h"

namespace Tarsk::Scenes::DLFileViewer {

using FileAction = System::Action<std::shared_ptr<DLFileData>>;

// One row showing one record. Rows can be filled repeatedly, so the setters replace what they set
// before and do not add to it.
class ScrollItemUI : public ScrollItemBase {
 public:
  // Takes shared ownership of the record and redraws at once.
  void SetUI(std::shared_ptr<DLFileData> data);
  // Runs the record's cache test again and shows or hides the toggle object accordingly; call it
  // after a file was downloaded or deleted.
  void Refresh();
  // Each binds the handler directly to its button (earlier handlers are dropped).
  void OnDownload(System::Action<> handler) { Rebind(m_dlButton.Get(), m_OnDownload, std::move(handler)); }
  void OnDelete(System::Action<> handler) { Rebind(m_deleteButton.Get(), m_OnDelete, std::move(handler)); }
  void OnDetail(System::Action<> handler) { Rebind(m_infoButton.Get(), m_OnDetail, std::move(handler)); }
  const std::shared_ptr<DLFileData>& Data() const { return m_dlFileData; }

  // Stores the references only. Handlers set earlier are not moved to the new buttons.
  void Bind(Engine::Text* text, Engine::Image* cacheToggle, Engine::Button* dl, Engine::Button* del, Engine::Button* info);
  Engine::Button* DownloadButton() const { return m_dlButton.Get(); }
  Engine::Button* DeleteButton() const { return m_deleteButton.Get(); }
  Engine::Button* InfoButton() const { return m_infoButton.Get(); }
  Engine::Image* CacheToggle() const { return m_cacheToggle.Get(); }
  Engine::Text* Label() const { return m_text.Get(); }

 private:
  // Swaps the handler in the slot and on the button together. A null button leaves the slot
  // unchanged, and an empty handler just removes the old one.
  static void Rebind(Engine::Button* button, System::Action<>& slot, System::Action<> handler);

  Engine::Ref<Engine::Text> m_text;
  Engine::Ref<Engine::Image> m_cacheToggle;
  Engine::Ref<Engine::Button> m_dlButton;
  Engine::Ref<Engine::Button> m_deleteButton;
  Engine::Ref<Engine::Button> m_infoButton;
  std::shared_ptr<DLFileData> m_dlFileData;
  // The handlers currently attached, kept so that they can be detached again.
  System::Action<> m_OnDownload, m_OnDelete, m_OnDetail;

 public:
  LUMEVA_DERIVED_COMPONENT_FIELDS(ScrollItemUI, ScrollItemBase, "Tarsk.Scenes.DLFileViewer.ScrollItemUI", m_text,
                                  m_cacheToggle, m_dlButton, m_deleteButton, m_infoButton);
};

// The list owns its records jointly with the rows and with the closures on their buttons.
class ScrollUI : public ScrollBase<ScrollItemUI> {
 public:
  // Read when a button is pressed, so the three handlers may be assigned before or after Create.
  FileAction OnDownload;
  FileAction OnDelete;
  FileAction OnDetail;

  // Replaces the records and rebuilds the rows from their number; onComplete is passed on to the
  // base.
  void Create(std::vector<std::shared_ptr<DLFileData>> dlFileList, System::Action<> onComplete);
  // Redraws the rows from the records they already hold; a changed set of records needs Create.
  void Refresh();
  const std::vector<std::shared_ptr<DLFileData>>& Files() const { return m_Files; }

 private:
  // Initializer for a row, chosen by the row's index into m_Files.
  void FillItem(ScrollItemUI* item);
  std::vector<std::shared_ptr<DLFileData>> m_Files;

 public:
  LUMEVA_DERIVED_COMPONENT_FIELDS(ScrollUI, ScrollBase<ScrollItemUI>, "Tarsk.Scenes.DLFileViewer.ScrollUI");
};

class FilterInputUI : public Fenlow::FenlowBehaviour {
 public:
  // Receives the field's text on submit and an empty string on clear.
  System::Action<const std::string&> OnFilter;

  // Attaches the button handlers, so Bind must come first.
  void Start() override;
  // Drops the filter handler and detaches from both buttons, which may outlive this component.
  void OnDestroy() override;
  void Bind(Engine::InputField* input, Engine::Button* submit, Engine::Button* clear);
  Engine::InputField* Input() const { return m_inputField.Get(); }

 private:
  void Submit();
  void ClearInput();

  Engine::Ref<Engine::InputField> m_inputField;
  Engine::Ref<Engine::Button> m_submitButton;
  Engine::Ref<Engine::Button> m_clearButton;

 public:
  LUMEVA_COMPONENT_FIELDS(FilterInputUI, "Tarsk.Scenes.DLFileViewer.FilterInputUI", m_inputField, m_submitButton,
                          m_clearButton);
};

class DetailUI : public Fenlow::FenlowBehaviour {
 public:
  // Renders the record's detail text once, reading the file system for a record that has a
  // location.
  void SetUI(const std::shared_ptr<DLFileData>& data);
  void Bind(Engine::Text* info) { m_infoText = info; }

 private:
  Engine::Ref<Engine::Text> m_infoText;

 public:
  LUMEVA_COMPONENT_FIELDS(DetailUI, "Tarsk.Scenes.DLFileViewer.DetailUI", m_infoText);
};

}  // namespace Tarsk::Scenes::DLFileViewer
