/*
 * Draws a skeleton as quads in a UI mesh. Build makes the skeleton, its animation state and the
 * sprite map together; Advance then moves the state on, poses the bones and asks for new vertices,
 * and OnPopulateMesh turns the pose into quads. Until a skeleton has been built, IsValid is false
 * and both advancing and drawing do nothing.
 */
#include "skeletal/SkeletonGraphic.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/Time.h"
#include "system/PrintableText.h"

namespace Skeletal {

SkeletonGraphic::SkeletonGraphic() { m_RaycastTarget = false; }

// A copy takes the fields; its skeleton is built again when it wakes.
SkeletonGraphic::SkeletonGraphic(const SkeletonGraphic& other)
    : Engine::Graphic(other),
      m_SkeletonData(other.m_SkeletonData),
      m_Atlas(other.m_Atlas),
      m_InitialSkin(other.m_InitialSkin),
      m_StartingAnimation(other.m_StartingAnimation),
      m_StartingLoop(other.m_StartingLoop),
      m_TimeScale(other.m_TimeScale) {}

void SkeletonGraphic::Awake() {
  Graphic::Awake();
  // A skeleton already built by code before waking is kept.
  if (!IsValid() && m_SkeletonData) Initialize();
}

bool SkeletonGraphic::Initialize(bool overwrite) {
  if (IsValid() && !overwrite) return true;
  if (!m_SkeletonData) return false;
  try {
    // Parse finishes before Build is entered, so on an overwrite with bad text the old skeleton
    // stays in place although the result is false.
    Build(SkeletonData::Parse(m_SkeletonData->text()), m_Atlas.Get());
  } catch (const std::exception& e) {
    Engine::Log::Warning(std::string("skeleton ") + System::PrintableText(m_SkeletonData->name(), 128) + " not built: " + e.what());
    return false;
  }
  return true;
}

// `data` must not be null, since the Skeleton constructor reads it at once. A null atlas is
// accepted, but then no sprite is found and nothing is drawn.
void SkeletonGraphic::Initialize(std::shared_ptr<const SkeletonData> data, Engine::SpriteAtlas* atlas) {
  m_Atlas = atlas;
  Build(std::move(data), atlas);
}

void SkeletonGraphic::Build(std::shared_ptr<const SkeletonData> data, Engine::SpriteAtlas* atlas) {
  m_Data = std::move(data);
  m_Skeleton = std::make_shared<Skeleton>(m_Data);
  m_State = std::make_shared<AnimationState>(m_Data);
  // The component's own time scale is multiplied into the delta in Advance, so the state's stays
  // at 1 and the two do not compound.
  m_State->setTimeScale(1);
  m_Sprites.clear();
  m_Texture = nullptr;
  // The drawn picture is the first region's; regions elsewhere are left out.
  for (const auto& [skinName, skin] : m_Data->skins())
    for (const auto& [slot, regions] : skin.attachments)
      for (const auto& [name, region] : regions) {
        if (m_Sprites.contains(region.sprite)) continue;
        Engine::Sprite* sprite = atlas != nullptr ? atlas->GetSprite(region.sprite) : nullptr;
        if (sprite == nullptr || sprite->texture() == nullptr) {
          Engine::Log::Warning("skeleton: no sprite " + System::PrintableText(region.sprite, 64));
          continue;
        }
        // First means first in map order, by skin name, slot index and attachment name, not in the
        // order of the JSON: skin "02_smile" comes before "default". Regions without a usable
        // sprite are passed over.
        if (!m_Texture) m_Texture = sprite->texture();
        if (sprite->texture() != m_Texture.Get()) {
          Engine::Log::Warning("skeleton: sprite " + System::PrintableText(region.sprite, 64) + " is on another picture; left out");
          continue;
        }
        m_Sprites[region.sprite] = sprite;
      }
  // An unknown name leaves no active skin, and attachments then come from the default one.
  if (!m_InitialSkin.empty()) m_Skeleton->SetSkin(m_InitialSkin);
  m_Skeleton->SetSlotsToSetupPose();
  if (!m_StartingAnimation.empty()) m_State->SetAnimation(0, m_StartingAnimation, m_StartingLoop);
  // A zero step poses the skeleton without moving time, so there is a pose to draw before the
  // first Update.
  Advance(0);
  SetMaterialDirty();
}

// A negative scale becomes 0, which halts the animation instead of running it backwards.
void SkeletonGraphic::setTimeScale(float scale) { m_TimeScale = scale < 0 ? 0 : scale; }

void SkeletonGraphic::Update() { Advance(Engine::Time::deltaTime()); }

void SkeletonGraphic::Advance(float delta) {
  if (!IsValid()) return;
  const auto state = m_State;
  state->Update(delta * m_TimeScale);
  // A listener may have rebuilt the skeleton: the new one is posed from its own state.
  if (!IsValid()) return;
  m_State->Apply(*m_Skeleton);
  // World transforms derive from the local pose, so they are computed after Apply; RegionCorners
  // reads them.
  m_Skeleton->UpdateWorldTransform();
  SetVerticesDirty();
}

// Null for a region that Build left out, whether for want of a sprite or for being on another
// texture.
Engine::Sprite* SkeletonGraphic::SpriteOf(const RegionAttachment& region) const {
  auto it = m_Sprites.find(region.sprite);
  return it == m_Sprites.end() ? nullptr : it->second.Get();
}

bool SkeletonGraphic::RegionCorners(int slot, Engine::Vector2 (&corners)[4]) const {
  if (!IsValid() || slot < 0 || slot >= static_cast<int>(m_Skeleton->slots().size())) return false;
  const RegionAttachment* region = m_Skeleton->AttachmentOf(slot);
  if (region == nullptr) return false;
  const Engine::Sprite* sprite = SpriteOf(*region);
  if (sprite == nullptr) return false;
  // Half the scaled size, as the quad is centred: a width of 200 with scaleX 1.5 gives 150, so the
  // corners run from -150 to 150.
  const float w = region->width.value_or(sprite->rect().width) * region->scaleX * 0.5f;
  const float h = region->height.value_or(sprite->rect().height) * region->scaleY * 0.5f;
  const float r = region->rotation * Engine::Mathf::Deg2Rad;
  const float cs = std::cos(r), sn = std::sin(r);
  const Bone& bone = m_Skeleton->bones()[static_cast<std::size_t>(m_Skeleton->slots()[static_cast<std::size_t>(slot)].data->bone)];
  const Engine::Vector2 local[4] = {{-w, -h}, {-w, h}, {w, h}, {w, -h}};
  for (int i = 0; i < 4; ++i) {
    // The corner turns about the region's centre, then shifts by the region's offset, all in bone
    // space; ToWorld applies the bone last. With w 100, h 50 and 90 degrees, (-100, -50) turns to
    // (50, -100).
    const Engine::Vector2 p{region->x + local[i].x * cs - local[i].y * sn, region->y + local[i].x * sn + local[i].y * cs};
    corners[i] = bone.ToWorld(p);
  }
  return true;
}

void SkeletonGraphic::OnPopulateMesh(Engine::VertexHelper& mesh) {
  mesh.Clear();
  if (!IsValid()) return;
  const Engine::Color32 color = vertexColor();
  for (int slot = 0; slot < static_cast<int>(m_Skeleton->slots().size()); ++slot) {
    Engine::Vector2 corners[4];
    // Success here means that the slot has both an attachment and a sprite, which is why the next
    // line follows both pointers unchecked.
    if (!RegionCorners(slot, corners)) continue;
    const Engine::Vector4 uv = SpriteOf(*m_Skeleton->AttachmentOf(slot))->uv();
    // Paired by index with the corners, so both lists must keep the same order: corner 1, the
    // upper left, takes (uv.x, uv.w).
    const Engine::Vector2 uvs[4] = {{uv.x, uv.y}, {uv.x, uv.w}, {uv.z, uv.w}, {uv.z, uv.y}};
    Engine::UIVertex quad[4];
    for (int i = 0; i < 4; ++i) quad[i] = {{corners[i].x, corners[i].y, 0}, color, uvs[i]};
    mesh.AddUIVertexQuad(quad);
  }
}

// These are the same six fields the copy constructor takes; the built skeleton, state and sprites
// are in neither list.
LUMEVA_DERIVED_COMPONENT_DEFINE(SkeletonGraphic, Engine::Graphic, "Skeletal.SkeletonGraphic", m_SkeletonData, m_Atlas, m_InitialSkin,
                                m_StartingAnimation, m_StartingLoop, m_TimeScale);

}  // namespace Skeletal
