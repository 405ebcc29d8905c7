/*
 * Turns skin ids into asset names through the master tables and loads the matching atlases,
 * materials and effect templates. LiveSkinSource fills a name into a path format and asks the
 * installed source, or the asset facade when none is installed. A missing row becomes an empty
 * name, and a name that is not plain yields an empty path, which LiveSkinSource::Load answers with
 * null. Callers must therefore be ready for a null asset.
 */
#include "lumeva/live/views/LiveSkinLoaders.h"

#include <array>

#include "engine/SceneObject.h"
#include "system/Statics.h"
#include "tarsk/loader/Loader.h"
#include "tarsk/mst/music/LiveLaneSkinMstTable.h"
#include "tarsk/mst/music/LiveTapEffectMstTable.h"
#include "tarsk/mst/music/RhythmIconMstTable.h"
#include "tarsk/ui/nodes/AssetPathLoaders.h"
#include "tarsk/ui/nodes/SpriteLoader.h"

namespace Lumeva {

namespace {

// Skin assets from the asset facade, bound to the owner's life.
class FacadeSkinSource final : public ILiveSkinSource {
 public:
  void Load(Engine::Component* owner, const std::string& assetPath, Parvelin::Bundles::AssetType type,
            System::Action<Engine::EngineObject*> onLoaded) override {
    // A destroyed owner gets no callback at all, not even one with null, so nothing may wait on
    // it. A null owner is a different case and goes on.
    if (owner != nullptr && !Engine::IsAlive(owner)) return;  // nobody to deliver to
    // Effect objects are object templates, found as the other screens find theirs (a load
    // without an owner to bind it to finds none).
    if (type == Parvelin::Bundles::AssetType::Template) {
      if (owner == nullptr) return onLoaded.Call(nullptr);
      return Tarsk::PrefabLoader::TryLoadPrefab(owner, assetPath, System::Action<Engine::SceneTemplate*>([onLoaded](Engine::SceneTemplate* t) {
                                                  onLoaded.Call(t);
                                                }));
    }
    // The loader is constructed on demand, so a skin can be requested before anything else has set
    // it up.
    if (!Tarsk::Loader::Exists()) Tarsk::Loader::Construct();
    Tarsk::Loader::LoadAssetCore(owner, assetPath, type, std::move(onLoaded), nullptr, false);
  }
};

// A function-local static exists from its first use, so callers do not depend on the order in
// which global objects are initialised.
std::shared_ptr<ILiveSkinSource>& Installed() {
  static std::shared_ptr<ILiveSkinSource> source;
  return source;
}
// After this reset Get falls back to the facade.
System::StaticReset s_liveSkinLoadersReset([] { Installed().reset(); });

}  // namespace

namespace LiveSkinSource {

// Passing null removes the installed source and brings the facade back.
void Set(std::shared_ptr<ILiveSkinSource> source) { Installed() = std::move(source); }

ILiveSkinSource& Get() {
  static FacadeSkinSource facade;
  // The reference to an installed source lasts only as long as something owns that source; Set may
  // drop it, so fetch it anew for each use.
  return Installed() ? *Installed() : facade;
}

std::string Format(const std::string& format, const std::string& name) {
  // Names come from table rows, and one that is not plain gives an empty result instead of a path.
  if (!Tarsk::AssetNames::IsPlainName(name)) return {};
  std::string out;
  for (std::size_t i = 0; i < format.size();) {
    // Each placeholder is replaced, so "a_{0}/b_{0}" with "7" becomes "a_7/b_7". Near the end of
    // the text compare looks at fewer than three characters and simply does not match. The
    // inserted name is not scanned again.
    if (format.compare(i, 3, "{0}") == 0) {
      out += name;
      i += 3;
    } else {
      out += format[i++];
    }
  }
  return out;
}

void Load(Engine::Component* owner, const std::string& format, const std::string& name, Parvelin::Bundles::AssetType type,
          System::Action<Engine::EngineObject*> onLoaded) {
  const std::string path = Format(format, name);
  // The callback runs before this function returns here, so callers must have their state ready
  // before they call.
  if (path.empty()) return onLoaded.Call(nullptr);
  Get().Load(owner, path, type, std::move(onLoaded));
}

}  // namespace LiveSkinSource

// --- marker skin -----------------------------------------------------------------------------

namespace {
std::string AtlasName(std::uint32_t id) {
  const auto row = Tarsk::RhythmIconMstTable::Get(id);
  return row ? row->AtlasName() : std::string();
}
}  // namespace

void LiveMarkerAtlasLoader::LoadAtlas(Engine::Component* comp, std::uint32_t id, System::Action<Engine::SpriteAtlas*> onCompleted) {
  Load<Engine::SpriteAtlas>(comp, ATLAS_PATH, AtlasName(id), std::move(onCompleted));
}

std::string LiveMarkerAtlasLoader::ConnectMaterialName(std::uint32_t id, Tarsk::CARD_TYPE type) {
  // The enum goes in as its number: skin 3 with a type of value 2 gives "NoteConnectLine_3_2".
  return "NoteConnectLine_" + std::to_string(id) + "_" + std::to_string(static_cast<std::int32_t>(type));
}

void LiveMarkerAtlasLoader::LoadConnectMaterial(Engine::Component* comp, std::uint32_t id, Tarsk::CARD_TYPE type,
                                                System::Action<Engine::Material*> onCompleted) {
  // The material exists only for a skin that has its row.
  const std::string name = Tarsk::RhythmIconMstTable::Get(id) ? ConnectMaterialName(id, type) : std::string();
  Load<Engine::Material>(comp, MATERIAL_PATH, name, std::move(onCompleted));
}

std::string LiveMarkerAtlasLoader::AtlasPath(std::uint32_t id) { return LiveSkinSource::Format(ATLAS_PATH, AtlasName(id)); }

std::string LiveMarkerAtlasLoader::ConnectMaterialPath(std::uint32_t id, Tarsk::CARD_TYPE type) {
  // The same row test as in LoadConnectMaterial, so the path reported here is empty for a skin
  // whose material is not loaded.
  if (!Tarsk::RhythmIconMstTable::Get(id)) return {};
  return LiveSkinSource::Format(MATERIAL_PATH, ConnectMaterialName(id, type));
}

// --- lane skin -------------------------------------------------------------------------------

void LiveLaneSkinLoader::LoadAtlas(Engine::Component* co, std::uint32_t id, System::Action<Engine::SpriteAtlas*> onCompleted) {
  const auto row = Tarsk::LiveLaneSkinMstTable::Get(id);
  // An unknown id still goes through the normal load with an empty name, so there is one route for
  // success and failure.
  Load(co, row ? row->LanePath() : std::string(), std::move(onCompleted));
}

void LiveLaneSkinLoader::Load(Engine::Component* co, const std::string& path, System::Action<Engine::SpriteAtlas*> onCompleted) {
  LiveMarkerAtlasLoader::Load<Engine::SpriteAtlas>(co, ATLAS_PATH, path, std::move(onCompleted));
}

std::string LiveLaneSkinLoader::AtlasPath(const std::string& path) { return LiveSkinSource::Format(ATLAS_PATH, path); }

// --- tap effects -----------------------------------------------------------------------------

int LiveTapEffectLoader::EffectNumber(int laneNumber) {
  static constexpr std::array<int, 9> kNumbers{9, 8, 7, 6, 5, 4, 3, 2, 1};
  // Effects are numbered against the lanes: lane 0 gives 9, lane 4 gives 5 and lane 8 gives 1.
  // Lanes outside the range take the nearest end, so -1 gives 9 and 12 gives 1.
  return kNumbers[static_cast<std::size_t>(std::clamp(laneNumber, 0, 8))];
}

std::string LiveTapEffectLoader::EffectName(const Tarsk::LiveTapEffectMst* mst, Tarsk::MARKER_TYPE type, int laneNumber) {
  // Types numbered above SKILL have no effect here. Of the rest, LONG uses the row's long path and
  // the others share its empty path.
  if (mst == nullptr || static_cast<std::int32_t>(type) > static_cast<std::int32_t>(Tarsk::MARKER_TYPE::SKILL)) return {};
  const std::string& format = type == Tarsk::MARKER_TYPE::LONG ? mst->LongPath() : mst->EmptyPath();
  if (format.empty()) return {};
  // The row's text is itself a format: "tap_{0}" on lane 0 gives "tap_9". Load then puts that
  // result into EFFECT_PATH as a name, so it has to be plain as well.
  return LiveSkinSource::Format(format, std::to_string(EffectNumber(laneNumber)));
}

void LiveTapEffectLoader::LoadEffect(Engine::Component* comp, std::uint32_t id, Tarsk::MARKER_TYPE type, int laneNumber,
                                     Callback onCompleted) {
  const auto row = Tarsk::LiveTapEffectMstTable::Get(id);
  // The pointer refers to the local row and is valid only during this call. That is enough,
  // because the overload builds the name string from it before it starts the load.
  LoadEffect(comp, row ? &*row : nullptr, type, laneNumber, std::move(onCompleted));
}

void LiveTapEffectLoader::LoadEffect(Engine::Component* comp, const Tarsk::LiveTapEffectMst* mst, Tarsk::MARKER_TYPE type,
                                     int laneNumber, Callback onCompleted) {
  Load(comp, EffectName(mst, type, laneNumber), std::move(onCompleted));
}

void LiveTapEffectLoader::LoadLongLoop(Engine::Component* comp, std::uint32_t id, int laneNumber, Callback onCompleted) {
  // The loop has its own column in the row and takes no marker type; an unknown id or an empty
  // column gives an empty name.
  const auto row = Tarsk::LiveTapEffectMstTable::Get(id);
  const std::string name =
      row && !row->LongLoopPath().empty() ? LiveSkinSource::Format(row->LongLoopPath(), std::to_string(EffectNumber(laneNumber))) : std::string();
  Load(comp, name, std::move(onCompleted));
}

void LiveTapEffectLoader::Load(Engine::Component* comp, const std::string& path, Callback onCompleted) {
  LiveSkinSource::Load(comp, EFFECT_PATH, path, LiveSkinAssetType<Engine::SceneTemplate>::value,
                       System::Action<Engine::EngineObject*>([onCompleted](Engine::EngineObject* asset) {
                         // The source delivers a general object, and one of another type reaches
                         // the caller as null.
                         onCompleted.Call(dynamic_cast<Engine::SceneTemplate*>(asset));
                       }));
}

}  // namespace Lumeva
