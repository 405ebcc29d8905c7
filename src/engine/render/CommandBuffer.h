#pragma once
// A recorded list of drawing operations run later on a finished frame (cameras run theirs
// after everything has been drawn): temporary targets by property id, blits through
// materials, global shader vectors.

#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/render/Texture.h"

namespace Engine {

class Material;

// Names a target: the frame the list runs on, a temporary target by id, or a texture.
struct RenderTargetIdentifier {
  enum class Kind { CurrentFrame, Temporary, Texture };
  Kind kind = Kind::CurrentFrame;
  int id = 0;
  ObjectId texture;

  static RenderTargetIdentifier CurrentFrame() { return {}; }
  RenderTargetIdentifier() = default;
  RenderTargetIdentifier(int propertyId) : kind(Kind::Temporary), id(propertyId) {}  // NOLINT
  RenderTargetIdentifier(Texture* t) : kind(Kind::Texture), texture(t != nullptr ? t->WeakId() : ObjectId{}) {}  // NOLINT
};

class CommandBuffer final : public EngineObject {
 public:
  static CommandBuffer* Create(std::string name = "");

  // A temporary target of this size under `id` (until released or the list ends).
  void GetTemporaryRT(int id, int width, int height, int depthBits = 0, FilterMode filter = FilterMode::Bilinear);
  void ReleaseTemporaryRT(int id);
  // Draws `source` over all of `dest`, through `material` (its shader effect) or copied.
  void Blit(RenderTargetIdentifier source, RenderTargetIdentifier dest, Material* material = nullptr);
  void SetGlobalVector(std::string name, Vector4 value);
  void Clear() { m_Ops.clear(); }
  int sizeInOps() const { return static_cast<int>(m_Ops.size()); }
  // Destroys the list.
  void Release();

  // Runs the operations on `frame` (the finished frame). Faulty operations (an unknown
  // temporary id, a missing texture) are skipped with a warning; temporaries still held at
  // the end are released.
  void Execute(RenderTexture& frame);

 private:
  CommandBuffer() = default;
  struct Op {
    enum class Kind { GetTemporary, ReleaseTemporary, Blit, SetGlobalVector } kind = Kind::Blit;
    int id = 0;
    int width = 0, height = 0, depth = 0;
    FilterMode filter = FilterMode::Bilinear;
    RenderTargetIdentifier source, dest;
    ObjectId material;
    std::string name;
    Vector4 value;
  };
  std::vector<Op> m_Ops;
};

// Draws `source` over all of `dest` through `material` (null: a plain copy that replaces the
// destination's pixels).
void BlitTexture(const Texture& source, RenderTexture& dest, const Material* material);
// The same blit always drawn by the rasterizer as one full-target quad (BlitTexture does plain
// copies and one-direction blurs as whole-picture work instead, to the same pixels).
void DrawBlit(const Texture& source, RenderTexture& dest, const Material* material);

}  // namespace Engine
