/*
 * Fills a comic page with a title and a picture that comes through the sprite loader, and tells
 * the caller when the picture has answered. Setup picks the row, raises m_Generation and parks the
 * callback in m_Pending. The load's answer, a later Setup or OnDestroy takes the callback out
 * again, so it runs once, whichever comes first. SetupWipePanel finds or creates a page under a
 * panel and hands over to Setup.
 */
#include "lumeva/comic/view/ComicContent.h"

#include <random>
#include <utility>

#include "engine/Log.h"
#include "engine/templates/SceneTemplate.h"
#include "tarsk/masterdata/IGameMstExtensions.h"
#include "tarsk/ui/nodes/SpriteLoader.h"

namespace Lumeva {

std::vector<Tarsk::MstPtr<Tarsk::ComicMst>> ComicContent::ReleasedComics() {
  std::vector<Tarsk::MstPtr<Tarsk::ComicMst>> released;
  for (const auto& row : Tarsk::ComicMstTable::Items())
    if (row && Tarsk::IGameMstExtensions::IsAvailable(*row)) released.push_back(row);
  return released;
}

void ComicContent::SetupWipePanel(Engine::SceneObject* panel, System::Action<> onComplete) {
  ComicContent* content = Engine::IsAlive(panel) ? panel->GetComponentInChildren<ComicContent>(true) : nullptr;
  if (content == nullptr && Engine::IsAlive(panel)) {
    try {
      Engine::SceneObject* o = Engine::SceneTemplate::Load(WIPE_PANEL_TEMPLATE)->Instantiate(panel->transform());
      content = o->GetComponent<ComicContent>();
    } catch (const std::exception& e) {
      Engine::Log::Error(std::string("Wipe comic panel: ") + e.what());
    }
  }
  // A dead panel or a template that failed to load still answers, so the caller isn't left
  // waiting.
  if (content == nullptr) return onComplete.Call();
  content->Setup(std::move(onComplete), 0);
}

void ComicContent::Setup(System::Action<> onComplete, std::uint32_t comicId) {
  Tarsk::MstPtr<Tarsk::ComicMst> row;
  if (comicId == 0) {
    const auto released = ReleasedComics();
    static std::mt19937 random{std::random_device{}()};
    // The distribution includes both ends, hence size - 1; on an empty list that would wrap
    // around, so the list is checked first.
    if (!released.empty()) row = released[std::uniform_int_distribution<std::size_t>(0, released.size() - 1)(random)];
  } else {
    // A comic asked for by id is taken from the table without the release check.
    row = Tarsk::ComicMstTable::Get(comicId);
  }
  // A picture still loading for an earlier Setup is given up; its caller is told once now.
  const int generation = ++m_Generation;
  m_Load.Dispose();
  // The exchange empties m_Pending before the callback runs, so the same callback can't be called
  // twice.
  std::exchange(m_Pending, nullptr).Call();
  if (m_comicObject) m_comicObject->SetActive(false);
  m_ComicId = row ? row->Id() : 0;
  if (m_comicTitle) m_comicTitle->SetText(row ? row->Name() : std::string());
  if (!row) return onComplete.Call();
  m_Pending = std::move(onComplete);
  const std::string path = Tarsk::AssetNames::FormatPath(COMIC_TEXTURE_PATH, row->ImageName());
  Engine::Ref<ComicContent> self(this);
  auto shown = [self, generation](Engine::Sprite* sprite) {
    // Drops a late answer: if Setup ran as generation 4 and again as 5, the answer captured with 4
    // must not replace the newer picture.
    if (!self || self->m_Generation != generation) return;
    if (self->m_comicImage) self->m_comicImage->setSprite(sprite);
    if (self->m_comicObject) self->m_comicObject->SetActive(sprite != nullptr);
    std::exchange(self->m_Pending, nullptr).Call();
  };
  if (path.empty()) return shown(nullptr);
  m_Load = Tarsk::SpriteLoader::TryLoadSprite(this, path, shown);
}

void ComicContent::OnDestroy() {
  ++m_Generation;
  m_Load.Dispose();
  std::exchange(m_Pending, nullptr).Call();
  FenlowBehaviour::OnDestroy();
}

LUMEVA_COMPONENT_DEFINE(ComicContent, "Lumeva.ComicContent", m_comicTitle, m_comicObject, m_comicImage);

}  // namespace Lumeva
