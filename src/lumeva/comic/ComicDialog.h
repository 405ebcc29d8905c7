#pragma once
// The comic dialog: one comic full size, paged through the comics of the list it was opened
// on with the arrows or a flick (wrapping at both ends); with a single comic it shows no
// arrows and ignores flicks.

#include <cstdint>
#include <vector>

#include "lumeva/comic/view/ComicContent.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/dialog/DialogBase.h"
#include "tarsk/ui/input/InputGesture.h"

namespace Lumeva::Scenes::ComicListScene {

class ComicDialog : public Tarsk::DialogBase {
 public:
  static constexpr const char* TEMPLATE = "UI/Comic/ComicDialog";
  void Setup(std::vector<Tarsk::MstPtr<Tarsk::ComicMst>> comicMstList, std::uint32_t comicId);
  void UpdateComic(std::uint32_t comicId);
  void SetVisible(bool visible);
  void OnMove(bool next);
  void OnFlick(Engine::Vector2 delta);
  ComicContent* Content() const { return m_comicContent.Get(); }
  int CurrentIndex() const { return m_currentIndex; }
  bool AreArrowsShown() const { return m_NextButton && m_NextButton->sceneObject()->activeSelf(); }

 protected:
  void DoAwake() override;

 private:
  Engine::Ref<ComicContent> m_comicContent;
  Engine::Ref<Tarsk::ButtonEvent> m_PrevButton;
  Engine::Ref<Tarsk::ButtonEvent> m_NextButton;
  std::vector<Engine::Ref<Tarsk::InputGestureRect>> m_FlickList;
  std::vector<Tarsk::MstPtr<Tarsk::ComicMst>> m_comicMstList;
  int m_currentIndex = -1;

 public:
  LUMEVA_COMPONENT_DECLARE(ComicDialog);
};

}  // namespace Lumeva::Scenes::ComicListScene
