/*
 * The recording methods only append an Op to m_Ops; Execute later walks that list in order against
 * a frame. Temporary targets live in a map local to one Execute call, so an id carries nothing
 * over to the next run, and the list itself is left intact and can run again. Textures and
 * materials are recorded as ids and looked up when their operation runs. A blit goes to
 * PixelFilters first and is drawn as a quad by DrawBlit when that declines.
 */
#include "engine/render/CommandBuffer.h"

#include <map>

#include "engine/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/PixelFilters.h"
#include "engine/render/Shader.h"
#include "engine/render/SoftwareRasterizer.h"

namespace Engine {

CommandBuffer* CommandBuffer::Create(std::string name) {
  // std::make_unique cannot reach the private constructor, hence the plain new.
  auto buffer = std::unique_ptr<CommandBuffer>(new CommandBuffer());
  buffer->setName(std::move(name));
  return static_cast<CommandBuffer*>(ObjectDB::Adopt(std::move(buffer)));
}

void CommandBuffer::GetTemporaryRT(int id, int width, int height, int depthBits, FilterMode filter) {
  Op op;
  op.kind = Op::Kind::GetTemporary;
  op.id = id;
  op.width = width;
  op.height = height;
  op.depth = depthBits;
  op.filter = filter;
  m_Ops.push_back(std::move(op));
}

void CommandBuffer::ReleaseTemporaryRT(int id) {
  Op op;
  op.kind = Op::Kind::ReleaseTemporary;
  op.id = id;
  m_Ops.push_back(std::move(op));
}

void CommandBuffer::Blit(RenderTargetIdentifier source, RenderTargetIdentifier dest, Material* material) {
  Op op;
  op.kind = Op::Kind::Blit;
  op.source = source;
  op.dest = dest;
  // Execute looks this id up again at run time; a null result there is passed on and blits without
  // a material.
  op.material = material != nullptr ? material->WeakId() : ObjectId{};
  m_Ops.push_back(std::move(op));
}

void CommandBuffer::SetGlobalVector(std::string name, Vector4 value) {
  Op op;
  op.kind = Op::Kind::SetGlobalVector;
  op.name = std::move(name);
  op.value = value;
  m_Ops.push_back(std::move(op));
}

// The buffer destroys itself, so the caller's pointer must not be used afterwards.
void CommandBuffer::Release() { Object::DestroyImmediate(this); }

void BlitTexture(const Texture& source, RenderTexture& dest, const Material* material) {
  // Plain copies and one-direction blurs are whole-picture work; the rest is drawn.
  if (!PixelFilters::TryBlit(source, dest, material)) DrawBlit(source, dest, material);
}

void DrawBlit(const Texture& source, RenderTexture& dest, const Material* material) {
  DrawList list;
  list.Reset(dest.width(), dest.height());
  DrawState state;
  state.texture = source.WeakId();
  state.material = material != nullptr ? material->WeakId() : ObjectId{};
  state.effect = ShaderEffects::Of(material, state.params);
  state.opaque = true;
  const float w = static_cast<float>(dest.width()), h = static_cast<float>(dest.height());
  const Color32 white{255, 255, 255, 255};
  // Corners run lower left, upper left, upper right, lower right, with uv 0 to 1 across the
  // target, so a source of another size is stretched to fit. The two triangles below share the
  // diagonal from corner 0 to corner 2.
  const DrawVertex quad[4] = {{{0, 0}, {0, 0}, white}, {{0, h}, {0, 1}, white}, {{w, h}, {1, 1}, white}, {{w, 0}, {1, 0}, white}};
  const std::uint32_t idx[6] = {0, 1, 2, 2, 3, 0};
  list.AddMesh(state, quad, idx);
  SoftwareRasterizer::Render(list, dest);
}

void CommandBuffer::Execute(RenderTexture& frame) {
  std::map<int, RenderTexture*> temps;
  // Gives null for a temporary id that was not requested or is already released, and for a texture
  // that is not a RenderTexture, as the dynamic_cast rejects it.
  auto resolve = [&](const RenderTargetIdentifier& id) -> RenderTexture* {
    switch (id.kind) {
      case RenderTargetIdentifier::Kind::CurrentFrame:
        return &frame;
      case RenderTargetIdentifier::Kind::Temporary: {
        auto it = temps.find(id.id);
        return it == temps.end() ? nullptr : it->second;
      }
      case RenderTargetIdentifier::Kind::Texture:
        return dynamic_cast<RenderTexture*>(ObjectDB::Resolve(id.texture));
    }
    return nullptr;
  };
  // A source is only read, so any Texture will do here, while a destination must be a
  // RenderTexture.
  auto resolveSource = [&](const RenderTargetIdentifier& id) -> Texture* {
    if (id.kind == RenderTargetIdentifier::Kind::Texture) return dynamic_cast<Texture*>(ObjectDB::Resolve(id.texture));
    return resolve(id);
  };
  for (const Op& op : m_Ops) {
    switch (op.kind) {
      case Op::Kind::GetTemporary: {
        if (op.width <= 0 || op.height <= 0) {
          Log::Warning("CommandBuffer " + name() + ": temporary target of size " + std::to_string(op.width) + "x" +
                       std::to_string(op.height) + " skipped");
          break;
        }
        // Requesting an id that is still held gives back its old target first; overwriting the map
        // entry alone would lose the pointer, and the loop at the end could not release it.
        if (auto it = temps.find(op.id); it != temps.end()) RenderTexture::ReleaseTemporary(it->second);
        RenderTexture* t = RenderTexture::GetTemporary(op.width, op.height, op.depth);
        t->setFilterMode(op.filter);
        t->EnsureCreated();
        temps[op.id] = t;
        break;
      }
      case Op::Kind::ReleaseTemporary:
        if (auto it = temps.find(op.id); it != temps.end()) {
          RenderTexture::ReleaseTemporary(it->second);
          temps.erase(it);
        }
        break;
      case Op::Kind::Blit: {
        Texture* src = resolveSource(op.source);
        RenderTexture* dst = resolve(op.dest);
        // Source and destination must differ, because a blit reads one while writing the other.
        if (src == nullptr || dst == nullptr || src == dst) {
          Log::Warning("CommandBuffer " + name() + ": blit with a missing or identical target skipped");
          break;
        }
        BlitTexture(*src, *dst, static_cast<Material*>(ObjectDB::Resolve(op.material)));
        break;
      }
      case Op::Kind::SetGlobalVector:
        Shader::SetGlobalVector(op.name, op.value);
        break;
    }
  }
  // Explicitly released targets were erased from the map, so none is given back twice.
  for (auto& [id, t] : temps) RenderTexture::ReleaseTemporary(t);
}

}  // namespace Engine
