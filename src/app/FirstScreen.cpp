/*
 * Instantiates a screen from a template file and keeps two file-wide references into it, the fill
 * image and the status text. Build sets both, and the two setters then write through them without
 * searching the tree again. A setter whose reference yields null does nothing.
 */
#include "app/FirstScreen.h"

#include <fstream>
#include <sstream>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/templates/SceneTemplate.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "system/Exceptions.h"

namespace App {

namespace {
Engine::Ref<Engine::Image> s_bar;
Engine::Ref<Engine::Text> s_status;
}  // namespace

void FirstScreen::Build(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw System::FileNotFoundException("Cannot read " + file.string());
  std::ostringstream text;
  text << in.rdbuf();
  Engine::SceneTemplate* screen = Engine::SceneTemplate::Parse(text.str(), file.string());
  Engine::SceneObject* root = screen->Instantiate();
  // The screen stays while the scene stack's first scene has no face of its own.
  Engine::Object::DontDestroyOnLoad(root);
  // A template without this node, or without an image on it, still builds: the reference becomes
  // null and SetProgress has no effect. The status line below is treated likewise.
  Engine::Transform* fill = root->transform()->Find("Panel/Track/Fill");
  s_bar = fill != nullptr ? fill->sceneObject()->GetComponent<Engine::Image>() : nullptr;
  Engine::Transform* status = root->transform()->Find("Panel/Status");
  s_status = status != nullptr ? status->sceneObject()->GetComponent<Engine::Text>() : nullptr;
}

void FirstScreen::SetProgress(float progress) {
  if (Engine::Image* bar = s_bar.Get()) bar->setFillAmount(progress);
}

void FirstScreen::SetStatus(std::string_view status) {
  if (Engine::Text* text = s_status.Get()) text->setText(status);
}

}  // namespace App
