/*
 * Shows one comic of a list and steps through that list by index. The arrows and the flick areas
 * are wired once in DoAwake and both end in OnMove, which wraps the index and hands the row's id
 * to UpdateComic. Setup must supply the list first; without one OnMove does nothing.
 */
#include "lumeva/comic/ComicDialog.h"

#include <cmath>

namespace Lumeva::Scenes::ComicListScene {

void ComicDialog::DoAwake() {
  // The handlers check this reference before use, since a control may still fire after the dialog
  // is gone.
  Engine::Ref<ComicDialog> self(this);
  if (m_PrevButton) m_PrevButton->SetOnClick(Action([self] {
    if (self) self->OnMove(false);
  }));
  if (m_NextButton) m_NextButton->SetOnClick(Action([self] {
    if (self) self->OnMove(true);
  }));
  for (auto& area : m_FlickList)
    if (area) area->FlickAction = System::Action<Engine::Vector2>([self](Engine::Vector2 delta) {
      if (self) self->OnFlick(delta);
    });
}

void ComicDialog::Setup(std::vector<Tarsk::MstPtr<Tarsk::ComicMst>> comicMstList, std::uint32_t comicId) {
  m_comicMstList = std::move(comicMstList);
  // An id that is not in the list leaves -1, yet that comic is still shown below.
  m_currentIndex = -1;
  for (std::size_t i = 0; i < m_comicMstList.size(); ++i)
    if (m_comicMstList[i] && m_comicMstList[i]->Id() == comicId) m_currentIndex = static_cast<int>(i);
  UpdateComic(comicId);
  SetVisible(m_comicMstList.size() > 1);
}

void ComicDialog::UpdateComic(std::uint32_t comicId) {
  if (m_comicContent && comicId != 0) m_comicContent->Setup(nullptr, comicId);
}

void ComicDialog::SetVisible(bool visible) {
  if (m_PrevButton) m_PrevButton->sceneObject()->SetActive(visible);
  if (m_NextButton) m_NextButton->sceneObject()->SetActive(visible);
}

void ComicDialog::OnMove(bool next) {
  const int count = static_cast<int>(m_comicMstList.size());
  if (count == 0) return;
  // Adding the count keeps the left side from going negative: back from 0 in a list of 5 is (0 - 1
  // + 5) % 5 = 4. An index of -1 counts as 0.
  m_currentIndex = ((m_currentIndex < 0 ? 0 : m_currentIndex) + (next ? 1 : -1) + count) % count;
  if (const auto& row = m_comicMstList[static_cast<std::size_t>(m_currentIndex)]) UpdateComic(row->Id());
}

// A flick at least as wide as it is tall pages: to the left for the next comic.
void ComicDialog::OnFlick(Engine::Vector2 delta) {
  if (m_comicMstList.size() <= 1 || std::abs(delta.x) < std::abs(delta.y)) return;
  OnMove(delta.x < 0);
}

LUMEVA_DERIVED_COMPONENT_DEFINE(ComicDialog, Tarsk::DialogBase, "Lumeva.Scenes.ComicListScene.ComicDialog", m_comicContent, m_PrevButton,
                                m_NextButton, m_FlickList);

}  // namespace Lumeva::Scenes::ComicListScene
