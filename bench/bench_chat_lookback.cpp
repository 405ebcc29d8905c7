// The chat's look-back over a chapter of 300 talk groups, as the talk list rebuilds past talk
// when a read chapter opens: the script's map built, the past groups taken in order, and for
// each group the player's or the character's frame made from its template and filled (the
// character's face and message view switched, the message set). Beside it, the baseline:
// instantiating the same 300 frame templates and nothing else. Every frame is destroyed again
// in the loop.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/templates/SceneTemplate.h"
#include "lumeva/chat/ChatTalkList.h"
#include "lumeva/chat/ChatViews.h"
#include "lumeva/chat/data/ChatTalkData.h"
#include "support/Names.h"
#include "support/UiWorld.h"
#include "tarsk/ui/nodes/SpriteLoader.h"

namespace {

namespace fs = std::filesystem;
using namespace Lumeva::Chat;
using Lumeva::Chat::Talk::MainTalkListUtil;

constexpr int kGroups = 300;

// Every picture is missing: the frames are filled without waiting for a load.
class NoPictures final : public Tarsk::ISpriteSource {
 public:
  void Load(const std::string&, System::Action<Engine::Sprite*> onLoaded) override { onLoaded.Call(nullptr); }
};

// A chapter of character lines of two messages each, every third group the player's answer.
std::vector<ChatTalkElement> Script() {
  std::vector<ChatTalkElement> list;
  for (int g = 0; g < kGroups; ++g) {
    const bool player = g % 3 == 2;
    const std::string key = Bench::Name("t", g), next = g + 1 < kGroups ? Bench::Name("t", g + 1) : std::string();
    for (int m = 0; m < (player ? 1 : 2); ++m) {
      ChatTalkElement e;
      e.talk_key = key;
      e.next_talk_key = next;
      e.speaker = player ? SPEAKER::PLAYER : SPEAKER::CHARACTER;
      e.character_id = player ? 0 : 101;
      e.icon_path = player ? std::string() : "icon_101";
      e.message_type = MESSAGE::TALK;
      e.message_value = std::to_string(g);
      e.message_value += '.';
      e.message_value += std::to_string(m);
      e.message_value += ": see you at the practice room after class!";
      list.push_back(std::move(e));
    }
  }
  return list;
}

struct LookBackWorld {
  std::vector<ChatTalkElement> script = Script();
  Engine::SceneTemplate* player = nullptr;
  Engine::SceneTemplate* character = nullptr;
  Engine::SceneObject* content = nullptr;

  LookBackWorld() {
    Bench::StartUiWorld("lumeva-bench-chat-lookback-");
    Tarsk::SpriteLoader::SetSource(std::make_shared<NoPictures>());
    // The frames' art, where their templates name it.
    for (const char* art : {"UI/Chat", "UI/Nodes"}) {
      const fs::path target = fs::path(Engine::Application::resourcesPath()) / art;
      fs::create_directories(target);
      for (const auto& f : fs::directory_iterator(fs::path(LUMEVA_UI_BUILT) / art))
        if (f.path().extension() == ".png") fs::copy_file(f.path(), target / f.path().filename(), fs::copy_options::overwrite_existing);
    }
    Engine::SceneTemplate::SetSource(Engine::SceneTemplate::FolderSource(LUMEVA_UI_CONTENT));
    player = Engine::SceneTemplate::Load("chat/TalkFramePlayer");
    character = Engine::SceneTemplate::Load("chat/TalkFrameCharacter");
    if (!player || !character) std::abort();
    content = Engine::SceneObject::CreateUI("Content");
  }
  Engine::SceneTemplate* TemplateOf(const TalkGroup& group) const {
    return group.front()->speaker == SPEAKER::PLAYER ? player : character;
  }
  void DestroyFrames() {
    std::vector<Engine::SceneObject*> frames;
    for (Engine::Transform* child : content->transform()->children()) frames.push_back(child->sceneObject());
    for (auto* frame : frames) Engine::Object::DestroyImmediate(frame);
  }
};

LookBackWorld& World() {
  static LookBackWorld world;
  return world;
}

void BM_ChatLookBack300Groups(benchmark::State& state) {
  auto& world = World();
  for (auto _ : state) {
    const auto dict = ChatTalkMstTable::CreateScriptDict(world.script);
    const auto groups = MainTalkListUtil::CreatePastTalkList(*dict, "", "", {});
    for (const TalkGroup& group : groups) {
      if (group.empty()) continue;
      auto* frame = world.TemplateOf(group)->Instantiate(world.content->transform())->GetComponent<MainTalkFrame>();
      const TalkElementPtr talk = group.front()->speaker == SPEAKER::PLAYER ? MainTalkListUtil::GetPrevElement(group, {}) : group.front();
      frame->sceneObject()->SetActive(true);
      frame->CurrentElement = talk;
      frame->IsPlaySe = false;
      if (talk->speaker == SPEAKER::PLAYER) {
        frame->Initialize(talk, nullptr);
      } else {
        Engine::Ref<MainTalkFrame> f(frame);
        frame->SwitchView(talk, System::Action<>([f, talk] {
          if (f) f->Initialize(talk, nullptr);
        }));
      }
    }
    benchmark::DoNotOptimize(groups.size());
    state.counters["frames"] = static_cast<double>(world.content->transform()->children().size());
    world.DestroyFrames();
  }
  state.SetItemsProcessed(state.iterations() * kGroups);
}
BENCHMARK(BM_ChatLookBack300Groups)->Unit(benchmark::kMillisecond);

// Baseline: the same 300 frames instantiated from their templates, nothing filled.
void BM_Instantiate300FrameTemplates(benchmark::State& state) {
  auto& world = World();
  const auto dict = ChatTalkMstTable::CreateScriptDict(world.script);
  auto copy = *dict;
  const auto groups = MainTalkListUtil::CreatePastTalkList(copy, "", "", {});
  for (auto _ : state) {
    for (const TalkGroup& group : groups)
      if (!group.empty()) benchmark::DoNotOptimize(world.TemplateOf(group)->Instantiate(world.content->transform()));
    state.counters["frames"] = static_cast<double>(world.content->transform()->children().size());
    world.DestroyFrames();
  }
  state.SetItemsProcessed(state.iterations() * kGroups);
}
BENCHMARK(BM_Instantiate300FrameTemplates)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
