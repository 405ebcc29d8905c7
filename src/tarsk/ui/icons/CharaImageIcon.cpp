/*
 * Builds sprite names from a card's type, rarity and evolution, and fills an icon with them while
 * the picture loads. Initialize hides the main parts, sets frame, background, rarity mark and
 * level text at once, then starts the load; its callback shows the hidden parts together. The
 * handle and m_IsLoading describe the load in progress, which a newer Initialize or CancelLoad
 * disposes of. Parts chosen with SetVisibility before the picture arrives are kept and applied by
 * that callback.
 */
#include "tarsk/ui/icons/CharaImageIcon.h"

#include <utility>

#include "engine/templates/TemplateAssets.h"
#include "fenlow/text/Format.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/ui/nodes/SpriteLoader.h"

namespace Lumeva::UI {

using Fenlow::StringExtensions::AsFormat;

std::string CharacterIconPath::FrameImageName(const Tarsk::CardData& data) {
  return AsFormat(FrameFormat, static_cast<int>(data.CardType()), static_cast<int>(data.Rarity()));
}
std::string CharacterIconPath::BackgroundImageName(const Tarsk::CardData& data) {
  const int rarity = static_cast<int>(data.Rarity());
  // From rarity 3 up there is one shared background, b_0_0_0, for every type and both evolution
  // states. Below that, type 3, rarity 2, evolved gives b_3_2_2.
  if (rarity >= 3) return AsFormat(BackgroundFormat, 0, 0, 0);
  return AsFormat(BackgroundFormat, static_cast<int>(data.CardType()), rarity, data.IsEvolved() ? 2 : 1);
}
std::string CharacterIconPath::IconImageName(const Tarsk::CardData& data) {
  const std::string& illust = data.IsEvolved() ? data.CardMst().EvolveIllustId() : data.CardMst().IllustId();
  // An illustration id that is not a plain name gives an empty name, and IconImagePath then
  // returns an empty path instead of the bare folder.
  if (!Tarsk::AssetNames::IsPlainName(illust)) return {};
  return AsFormat(IconFormat, illust);
}
std::string CharacterIconPath::IconImagePath(const Tarsk::CardData& data) {
  const std::string name = IconImageName(data);
  return name.empty() ? std::string() : IconRootPath + name;
}

namespace {
void SetActive(Engine::Component* c, bool active) {
  if (c != nullptr) c->sceneObject()->SetActive(active);
}
}  // namespace

void CharaImageIcon::Initialize(const Tarsk::CardData& data, System::Action<> onComplete) {
  if (Engine::SceneObject* loading = m_Loading.Get()) loading->SetActive(true);
  SetActive(m_Frame.Get(), false);
  SetActive(m_Background.Get(), false);
  SetActive(m_Level.Get(), false);
  SetActive(m_Icon.Get(), false);
  // A bound atlas takes precedence; m_AtlasFolder is consulted only without one. With neither, the
  // sprite is set to null, which replaces a picture left from an earlier card.
  auto atlasSprite = [this](const std::string& name) -> Engine::Sprite* {
    if (Engine::SpriteAtlas* atlas = m_CharacterIconAtlas.Get()) return atlas->GetSprite(name);
    if (m_AtlasFolder.empty()) return nullptr;
    return static_cast<Engine::Sprite*>(Engine::TemplateAssets::Load(typeid(Engine::Sprite), m_AtlasFolder + "/" + name));
  };
  if (Engine::Image* frame = m_Frame.Get()) frame->setSprite(atlasSprite(CharacterIconPath::FrameImageName(data)));
  if (Engine::Image* bg = m_Background.Get()) bg->setSprite(atlasSprite(CharacterIconPath::BackgroundImageName(data)));
  if (Engine::Image* rarity = m_Rarity.Get()) {
    const auto* table = m_RaritySprites.Get();
    rarity->setSprite(table != nullptr ? table->GetSprite(data.Rarity()) : nullptr);
  }
  if (Tarsk::TextMeshUI* level = m_Level.Get())
    level->SetText(Tarsk::TextMstTable::GetText("CardIcon_LvWord") +
                   (data.IsMaxLevel() ? Tarsk::TextMstTable::GetText("Common_ExpMax") : std::to_string(data.Level())));
  // The earlier load has to end before the new one starts, or its picture could land on the new
  // card's icon.
  disposable.Dispose();
  m_IsLoading = true;
  disposable = Tarsk::SpriteLoader::TryLoadSprite(
      this, CharacterIconPath::IconImagePath(data), [this, onComplete = std::move(onComplete)](Engine::Sprite* sprite) {
        disposable = {};
        m_IsLoading = false;
        if (Engine::Image* icon = m_Icon.Get()) icon->setSprite(sprite);
        if (Engine::SceneObject* loading = m_Loading.Get()) loading->SetActive(false);
        SetActive(m_Frame.Get(), true);
        SetActive(m_Background.Get(), true);
        SetActive(m_Level.Get(), true);
        SetActive(m_Icon.Get(), true);
        // The lines above switched the main parts on; a choice made earlier narrows them again
        // here, before onComplete runs, and is then cleared.
        if (const Parts waiting = visibility; waiting != NONE) {
          SetVisibility(waiting);
          visibility = NONE;
        }
        onComplete.Call();
      });
}

void CharaImageIcon::CancelLoad() {
  disposable.Dispose();
  disposable = {};
  m_IsLoading = false;
}

void CharaImageIcon::SetVisibility(Parts parts) {
  SetActive(m_Icon.Get(), (parts & ICON) != 0);
  SetActive(m_Frame.Get(), (parts & FRAME) != 0);
  SetActive(m_Background.Get(), (parts & BG) != 0);
  SetActive(m_LevelBg.Get(), (parts & LEVEL) != 0);
  SetActive(m_Rarity.Get(), (parts & RARITY) != 0);
  visibility = parts;
}

void CharaImageIcon::ApplyScale() {
  Engine::SceneObject* root = m_NonStretchItemRoot.Get();
  if (root == nullptr) return;
  const Engine::Rect r = rectTransform()->rect();
  // A 128 by 128 rect gives 0.5 on both axes; width and height scale separately. The rect is read
  // only now, so a later change of size needs another call.
  root->transform()->setLocalScale({r.width / DEFAULT_SIZE, r.height / DEFAULT_SIZE, 1});
}

void CharaImageIcon::SetGrayout(bool value) {
  if (Tarsk::GrayoutUI* grayout = m_GrayoutUI.Get()) grayout->SetGrayout(value);
}

LUMEVA_COMPONENT_DEFINE(CharaImageIcon, "Lumeva.UI.CharaImageIcon", m_CharacterIconAtlas, m_Background, m_Icon,
                        m_Rarity, m_Frame, m_LevelBg, m_Level, m_NonStretchItemRoot, m_GrayoutUI, m_Loading,
                        m_RaritySprites, m_AtlasFolder);

}  // namespace Lumeva::UI
