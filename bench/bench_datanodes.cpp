// Broadcasting a card into a subtree of 100 card icons (each: the picture from the shared
// cache, the rarity frame and type icon from tables, the card name and level labels), beside
// a plain loop writing the same sprites and texts into the same components (labels are
// Tarsk::TextMeshUI, as in the icon templates). Reported per
// broadcast: time, and heap allocations (counter "allocs_per_broadcast").
//
// The data node dispatches through its receiver table (each receiver's interface resolved once
// per list); BM_BroadcastIntoIcons_CastDispatch is the earlier dispatch over the same list,
// casting every receiver twice per broadcast, as the baseline.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/Texture.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "support/CountingNew.h"
#include "system/Statics.h"
#include "tarsk/data/model/testing/ModelTables.h"
#include "tarsk/ui/nodes/CardNodes.h"
#include "tarsk/ui/nodes/RecordNodes.h"

namespace {

using namespace Tarsk;
using namespace Tarsk::DataNode;
constexpr int kIcons = 100;

// Answers every load at once with one picture.
class InstantSource final : public ISpriteSource {
 public:
  explicit InstantSource(Engine::Sprite* sprite) : m_Sprite(sprite) {}
  void Load(const std::string&, System::Action<Engine::Sprite*> onLoaded) override { onLoaded.Call(m_Sprite.Get()); }

 private:
  Engine::Ref<Engine::Sprite> m_Sprite;
};

Engine::Sprite* MakeSprite() {
  return Engine::Sprite::Create(Engine::Texture2D::Create(8, 8), {0, 0, 8, 8});
}

struct IconGrid {
  CardDataNode* root = nullptr;
  std::vector<DataRef<CardData>> cards;
  struct Icon {
    Engine::Image* picture;
    Engine::Image* frame;
    Engine::Image* type;
    Tarsk::TextMeshUI* name;
    Tarsk::TextMeshUI* level;
  };
  std::vector<Icon> icons;
  Engine::Sprite* sprite = nullptr;
  RarityToCardIconFrameTable* frames = nullptr;
  CardTypeToSpriteTable* types = nullptr;

  template <class T>
  static T* Part(Engine::Transform* parent, const char* name) {
    auto* o = Engine::SceneObject::CreateUI(name);
    o->transform()->SetParent(parent);
    if constexpr (std::is_base_of_v<TextNodeBase, T>) o->AddComponent<Tarsk::TextMeshUI>();
    else o->AddComponent<Engine::Image>();
    return o->AddComponent<T>();
  }

  IconGrid() {
    System::Statics::ResetAll();
    Engine::Time::SetClock(std::make_shared<Engine::ManualClock>());
    ModelTesting::LoadCardTables();
    sprite = MakeSprite();
    SpriteLoader::SetSource(std::make_shared<InstantSource>(sprite));
    frames = CreateTable<RarityToCardIconFrameTable>();
    types = CreateTable<CardTypeToSpriteTable>();
    for (RARITY r : {RARITY::R, RARITY::SR, RARITY::UR}) frames->Add(r, MakeSprite());
    for (CARD_TYPE t : {CARD_TYPE::SMILE, CARD_TYPE::PURE, CARD_TYPE::COOL}) types->Add(t, MakeSprite());
    auto* top = Engine::SceneObject::CreateUI("Grid");
    root = top->AddComponent<CardDataNode>();
    for (int i = 0; i < kIcons; ++i) {
      auto* icon = Engine::SceneObject::CreateUI("CardIcon");
      icon->transform()->SetParent(top->transform());
      auto* picture = Part<DataNode::CardIcon>(icon->transform(), "Picture");
      auto* frame = Part<CardIconRarityFrame>(icon->transform(), "Frame");
      auto* type = Part<CardTypeIcon>(icon->transform(), "Type");
      auto* name = Part<CardName>(icon->transform(), "Name");
      auto* level = Part<CardLevel>(icon->transform(), "Level");
      frame->SetTableForBench(frames);
      type->SetTablesForBench(types);
      icons.push_back({picture->Image(), frame->Image(), type->Image(), name->TextMesh(), level->TextMesh()});
    }
    for (std::uint32_t id : {1u, 4u, 5u}) cards.emplace_back(CardData::CreateSampleCard(id, 0, false, 0));
    for (const auto& card : cards) root->Broadcast(card, nullptr);  // warm the receiver list and the cache
  }
};

// The earlier dispatch: every listed component cast to the receiver interface when the
// broadcast is queued and again when its task runs.
template <class T>
void BroadcastByCasts(Fenlow::DataNodeBase<T>& node, System::Action<> onComplete) {
  Fenlow::ParallelTask parallel;
  const Engine::Ref<Fenlow::DataNodeBase<T>> self(&node);
  for (const Engine::Ref<Engine::Component>& entry : node.ReceiverComponentList()) {
    if (dynamic_cast<const Fenlow::IDataReceiverNode<T>*>(entry.Get()) == nullptr) continue;
    parallel.Push(Fenlow::TaskSequence::Task([self, receiver = entry](System::Action<> done) {
      Fenlow::DataNodeBase<T>* owner = self.Get();
      auto* target = dynamic_cast<Fenlow::IDataReceiverNode<T>*>(receiver.Get());
      if (owner == nullptr || target == nullptr) {
        done.Invoke();
        return;
      }
      const T data = owner->Data();
      target->OnReceive(data, std::move(done));
    }));
  }
  parallel.Process(std::move(onComplete));
}

// Broadcasts the sample cards in turn through `broadcast`.
template <class Broadcast>
void RunBroadcasts(benchmark::State& state, Broadcast broadcast) {
  IconGrid grid;
  std::size_t next = 0;
  int completions = 0;
  long long allocations = 0;
  for (auto _ : state) {
    const long long before = Bench::AllocationCount();
    broadcast(*grid.root, grid.cards[next++ % grid.cards.size()], [&completions] { ++completions; });
    allocations += Bench::AllocationCount() - before;
  }
  if (completions != static_cast<int>(state.iterations())) state.SkipWithError("a broadcast did not complete");
  state.counters["allocs_per_broadcast"] = benchmark::Counter(static_cast<double>(allocations) / state.iterations());
}

void BM_BroadcastIntoIcons(benchmark::State& state) {
  RunBroadcasts(state, [](CardDataNode& root, const DataRef<CardData>& card, System::Action<> done) {
    root.Broadcast(card, std::move(done));
  });
}
BENCHMARK(BM_BroadcastIntoIcons);

void BM_BroadcastIntoIcons_CastDispatch(benchmark::State& state) {
  RunBroadcasts(state, [](CardDataNode& root, const DataRef<CardData>& card, System::Action<> done) {
    root.SetData(card);
    BroadcastByCasts(root, std::move(done));
  });
}
BENCHMARK(BM_BroadcastIntoIcons_CastDispatch);

void BM_PlainLoopSettingTheSameFields(benchmark::State& state) {
  IconGrid grid;
  std::size_t next = 0;
  long long allocations = 0;
  for (auto _ : state) {
    const long long before = Bench::AllocationCount();
    const CardData& card = *grid.cards[next++ % grid.cards.size()];
    for (IconGrid::Icon& icon : grid.icons) {
      icon.picture->setSprite(grid.sprite);
      icon.frame->setSprite(grid.frames->GetSprite(card.Rarity()));
      icon.type->setSprite(grid.types->GetSprite(card.CardType()));
      icon.name->SetText(card.CardName());
      icon.level->SetText(static_cast<long long>(card.Level()));
    }
    allocations += Bench::AllocationCount() - before;
  }
  state.counters["allocs_per_broadcast"] = benchmark::Counter(static_cast<double>(allocations) / state.iterations());
}
BENCHMARK(BM_PlainLoopSettingTheSameFields);

}  // namespace

BENCHMARK_MAIN();
