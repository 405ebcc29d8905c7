#pragma once
// One comic page: its title and its picture ("BundleObjects/Comic/Textures/<image name>", the
// name only as a plain file name). Shown by the comic dialog, by the loading screen and by the
// wipe's cover, which ask for a random released comic.

#include <cstdint>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "tarsk/masterdata/GameMstTable.h"
#include "tarsk/mst/story/ComicMstTable.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/nodes/SpriteLoadHandle.h"

namespace Lumeva {

class ComicContent : public Fenlow::FenlowBehaviour {
 public:
  static constexpr const char* COMIC_TEXTURE_PATH = "BundleObjects/Comic/Textures/{0}";
  // The comic panel of the wipe's cover ("UI/Comic/WipeComic" placed into `panel` once):
  // a random released comic, `onComplete` once its picture has answered. Installed at boot
  // as the wipe's comic setup.
  static constexpr const char* WIPE_PANEL_TEMPLATE = "UI/Comic/WipeComic";
  static void SetupWipePanel(Engine::SceneObject* panel, System::Action<> onComplete);
  // The released comics, in table order.
  static std::vector<Tarsk::MstPtr<Tarsk::ComicMst>> ReleasedComics();
  // Shows the comic of `comicId`, or with 0 one released comic at random; onComplete once its
  // picture has answered (at once when there is no such comic).
  void Setup(System::Action<> onComplete, std::uint32_t comicId);
  std::uint32_t ComicId() const { return m_ComicId; }
  Tarsk::TextMeshUI* Title() const { return m_comicTitle.Get(); }
  bool IsPictureShown() const { return m_comicObject && m_comicObject->activeSelf(); }

 protected:
  void OnDestroy() override;

 private:
  Engine::Ref<Tarsk::TextMeshUI> m_comicTitle;
  Engine::Ref<Engine::SceneObject> m_comicObject;
  Engine::Ref<Engine::Image> m_comicImage;
  std::uint32_t m_ComicId = 0;
  int m_Generation = 0;
  Tarsk::SpriteLoadHandle m_Load;
  System::Action<> m_Pending;

 public:
  LUMEVA_COMPONENT_DECLARE(ComicContent);
};

}  // namespace Lumeva
