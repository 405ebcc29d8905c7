/*
 * Checks ShownFrame, which compares each draw list it is given with the last one it kept. Frame
 * builds the same clear and quad on request, so a test can repeat a picture exactly or alter one
 * thing in it. The first test runs every case through the same four steps: first frame, repeat,
 * change, repeat of the change. The second drops the kept frame and expects the same list to count
 * as new.
 */
#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "EngineFixture.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

// A frame of a clear and a textured quad; `change` alters one thing before the quad is added.
struct Frame {
  DrawList list;
  void Build(Texture2D* texture, Color32 color = {255, 255, 255, 255}, float x1 = 8, int width = 16) {
    list.Reset(width, 16);
    list.AddClear({0, 0, 0, 1}, list.fullRect());
    DrawState s;
    s.texture = texture->WeakId();
    const DrawVertex v[4] = {{{0, 0}, {0, 0}, color}, {{0, 8}, {0, 1}, color}, {{x1, 8}, {1, 1}, color}, {{x1, 0}, {1, 0}, color}};
    // Two triangles that share the diagonal from corner 0 to corner 2.
    const std::uint32_t idx[6] = {0, 1, 2, 2, 3, 0};
    list.AddMesh(s, v, idx);
  }
};

class ShownFrameTest : public Testing::EngineTest {};

TEST_F(ShownFrameTest, TheSameListIsUnchangedAndAnyChangeItDrawsIsSeen) {
  struct Case {
    const char* name;
    std::function<void(Frame&, Texture2D*)> change;
  };
  const Case cases[] = {
      {"a vertex colour", [](Frame& f, Texture2D* t) { f.Build(t, {255, 0, 0, 255}); }},
      {"a vertex position", [](Frame& f, Texture2D* t) { f.Build(t, {255, 255, 255, 255}, 9); }},
      {"the target's size", [](Frame& f, Texture2D* t) { f.Build(t, {255, 255, 255, 255}, 8, 17); }},
      {"the texture's pixels", [](Frame& f, Texture2D* t) {
         // The rebuilt list has the same texture id and vertices as before, so the difference has
         // to be noticed through the texture itself.
         t->SetPixel(0, 0, {1, 0, 0, 1});
         t->Apply();
         f.Build(t);
       }},
      {"another texture", [](Frame& f, Texture2D*) { f.Build(Texture2D::Create(2, 2)); }},
      {"a command fewer", [](Frame& f, Texture2D*) {
         // Same target size and same clear, so the missing quad is the sole difference.
         f.list.Reset(16, 16);
         f.list.AddClear({0, 0, 0, 1}, f.list.fullRect());
       }},
  };
  for (const Case& c : cases) {
    Texture2D* texture = Texture2D::Create(2, 2);
    Frame frame;
    ShownFrame shown;
    frame.Build(texture);
    EXPECT_FALSE(shown.Unchanged(frame.list)) << c.name << ": the first frame is always drawn";
    frame.Build(texture);
    EXPECT_TRUE(shown.Unchanged(frame.list)) << c.name << ": the same frame again";
    c.change(frame, texture);
    EXPECT_FALSE(shown.Unchanged(frame.list)) << c.name;
    EXPECT_TRUE(shown.Unchanged(frame.list)) << c.name << ": the changed frame is the one kept";
  }
}

TEST_F(ShownFrameTest, AForgottenFrameIsDrawnAgain) {
  Texture2D* texture = Texture2D::Create(2, 2);
  Frame frame;
  frame.Build(texture);
  ShownFrame shown;
  EXPECT_FALSE(shown.Unchanged(frame.list));
  shown.Forget();
  EXPECT_FALSE(shown.Unchanged(frame.list));
  EXPECT_TRUE(shown.Unchanged(frame.list));
  // A list that was never Reset differs from the kept frame too, and is then kept like any other.
  DrawList empty;
  EXPECT_FALSE(shown.Unchanged(empty));
  EXPECT_TRUE(shown.Unchanged(empty));
}

}  // namespace
}  // namespace Engine
