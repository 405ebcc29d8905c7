/*
 * Fills a scrolling list of tabs and moves the highlight between them. Setup gives the scroll an
 * initializer that owns the entries and binds each item by its index. The item then shows its
 * text, starts loading its icon and passes clicks on with that index. A click does not move the
 * highlight by itself; SetSelect does that.
 */
#include "tarsk/ui/menus/VerticalMenuTab.h"

#include "tarsk/ui/nodes/SpriteLoader.h"

namespace Lumeva {

void VerticalMenuItem::Awake() {
  const Engine::Ref<VerticalMenuItem> self(this);
  if (m_button) m_button->SetOnClick([self] {
    if (self) self->OnClick.Call();
  });
}

// Drops a load still under way, so it does not outlast the item.
void VerticalMenuItem::OnDestroy() { m_iconLoad.Dispose(); }

void VerticalMenuItem::Setup(const MenuData& data) {
  // A re-bound item drops the icon still coming for its earlier entry.
  m_iconLoad.Dispose();
  // Hidden until the new sprite arrives, so an earlier entry's icon is not shown meanwhile;
  // without a path it stays hidden.
  if (m_image) m_image->sceneObject()->SetActive(false);
  if (!data.MenuSpritePath.empty() && m_image) {
    const Engine::Ref<Engine::Image> image(m_image.Get());
    m_iconLoad = Tarsk::SpriteLoader::TryLoadSprite(this, data.MenuSpritePath, [image](Engine::Sprite* sprite) {
      if (!image) return;
      image->setSprite(sprite);
      image->sceneObject()->SetActive(true);
    });
  }
  if (m_text) {
    m_text->sceneObject()->SetActive(!data.MenuText.empty());
    m_text->SetText(data.MenuText);
  }
}

void VerticalMenuItem::SetSelect(bool selected) {
  if (m_selectObject) m_selectObject->SetActive(selected);
}

void VerticalMenuTab::Setup(const std::vector<std::string>& list, int selectIndex, System::Action<int> onItemClick) {
  std::vector<MenuData> data;
  data.reserve(list.size());
  for (const std::string& text : list) data.emplace_back(std::string(), text);
  Setup(std::move(data), selectIndex, std::move(onItemClick));
}

void VerticalMenuTab::Setup(std::vector<MenuData> list, int selectIndex, System::Action<int> onItemClick) {
  Tarsk::SimpleScroll* scroll = m_scroll.Get();
  if (scroll == nullptr) return;
  // Taken before the list is moved into the initializer, which leaves it unusable for counting.
  const int count = static_cast<int>(list.size());
  scroll->OnInitializeItem = [list = std::move(list), selectIndex, onItemClick](Tarsk::ScrollItemBase* base) {
    auto* item = dynamic_cast<VerticalMenuItem*>(base);
    const int i = base != nullptr ? base->Index() : -1;
    // An item of another type or with an index outside the entries is left as it is.
    if (item == nullptr || i < 0 || i >= static_cast<int>(list.size())) return;
    item->Setup(list[static_cast<std::size_t>(i)]);
    item->SetSelect(i == selectIndex);
    item->OnClick = [onItemClick, i] { onItemClick.Call(i); };
  };
  // Comes after the initializer is set, so that items created here can be filled.
  scroll->Create(count, nullptr);
}

void VerticalMenuTab::SetSelect(int index) {
  if (Tarsk::SimpleScroll* scroll = m_scroll.Get())
    scroll->ForEachScrollItem([index](Tarsk::ScrollItemBase* base) {
      // An index that matches no item clears the highlight on all items visited.
      if (auto* item = dynamic_cast<VerticalMenuItem*>(base)) item->SetSelect(item->Index() == index);
    });
}

LUMEVA_DERIVED_COMPONENT_DEFINE(VerticalMenuItem, Tarsk::ScrollItemBase, "Lumeva.VerticalMenuItem", m_image, m_text,
                                m_selectObject, m_button);
LUMEVA_COMPONENT_DEFINE(VerticalMenuTab, "Lumeva.VerticalMenuTab", m_scroll);

}  // namespace Lumeva
