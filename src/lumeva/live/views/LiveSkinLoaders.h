#pragma once
// The loaders of the live's skins: the marker skin's sprite atlas and connecting-line
// material (LiveMarkerAtlasLoader), the lane skin's atlas (LiveLaneSkinLoader) and the tap
// effect objects (LiveTapEffectLoader), each found from its master row.
//
// Names from master data are filled into the path formats only as plain file names. An empty
// name, a missing row or a refused name hands over nothing at once; a missing asset is handed
// over as nothing by the source. Every load calls its callback exactly once, unless the
// component it is bound to is destroyed first (then it calls nothing).

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Object.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/templates/SceneTemplate.h"
#include "parvelin/bundles/AssetBundle.h"
#include "system/Delegate.h"
#include "tarsk/loader/Loader.h"
#include "tarsk/enums/CARD_TYPE.h"
#include "tarsk/enums/MARKER_TYPE.h"

namespace Engine {
class Component;
}
namespace Tarsk {
struct LiveTapEffectMst;
}

namespace Lumeva {

// Where skin assets come from: the asset facade unless replaced. Load calls onLoaded once
// with the asset or null, while `owner` lives (a null owner: always).
class ILiveSkinSource {
 public:
  virtual ~ILiveSkinSource() = default;
  virtual void Load(Engine::Component* owner, const std::string& assetPath, Parvelin::Bundles::AssetType type,
                    System::Action<Engine::EngineObject*> onLoaded) = 0;
};

// The asset type a skin load of T asks for: the facade's, and effect objects as templates.
template <class T>
struct LiveSkinAssetType {
  static constexpr Parvelin::Bundles::AssetType value = Tarsk::LoaderAssetType<T>::value;
};
template <>
struct LiveSkinAssetType<Engine::SceneTemplate> {
  static constexpr Parvelin::Bundles::AssetType value = Parvelin::Bundles::AssetType::Template;
};

namespace LiveSkinSource {
// Null puts the asset facade back.
void Set(std::shared_ptr<ILiveSkinSource> source);
ILiveSkinSource& Get();
// `format` with every {0} replaced by `name`; empty for an empty or not plain name.
std::string Format(const std::string& format, const std::string& name);
// Loads `format` filled with `name` through the source; nothing at once when the path is empty.
void Load(Engine::Component* owner, const std::string& format, const std::string& name, Parvelin::Bundles::AssetType type,
          System::Action<Engine::EngineObject*> onLoaded);
}  // namespace LiveSkinSource

class LiveMarkerAtlasLoader {
 public:
  static constexpr const char* ATLAS_PATH = "BundleObjects/Live/LiveSkin/{0}.spriteatlas";
  static constexpr const char* MATERIAL_PATH = "BundleObjects/Live/LiveSkin/{0}.mat";

  // The asset at basePath filled with `path`, bound to `comp`; an empty path gives nothing at once.
  template <class T>
  static void Load(Engine::Component* comp, const std::string& basePath, const std::string& path,
                   System::Action<T*> onCompleted) {
    LiveSkinSource::Load(comp, basePath, path, LiveSkinAssetType<T>::value,
                         System::Action<Engine::EngineObject*>([onCompleted](Engine::EngineObject* asset) {
                           onCompleted.Call(dynamic_cast<T*>(asset));
                         }));
  }
  // The atlas named by the rhythm-icon row `id`.
  static void LoadAtlas(Engine::Component* comp, std::uint32_t id, System::Action<Engine::SpriteAtlas*> onCompleted);
  // "NoteConnectLine_<id>_<type>": the connecting-line material of skin `id` and the card type.
  static void LoadConnectMaterial(Engine::Component* comp, std::uint32_t id, Tarsk::CARD_TYPE type,
                                  System::Action<Engine::Material*> onCompleted);
  // The asset paths those loads ask for; empty when they give nothing at once.
  static std::string AtlasPath(std::uint32_t id);
  static std::string ConnectMaterialName(std::uint32_t id, Tarsk::CARD_TYPE type);
  static std::string ConnectMaterialPath(std::uint32_t id, Tarsk::CARD_TYPE type);
};

class LiveLaneSkinLoader {
 public:
  static constexpr const char* ATLAS_PATH = "Tarsk/CommonScene/Atlas/LaneAtlases/{0}/{0}.spriteatlas";
  // The atlas of the lane skin row `id` (its LanePath).
  static void LoadAtlas(Engine::Component* co, std::uint32_t id, System::Action<Engine::SpriteAtlas*> onCompleted);
  static void Load(Engine::Component* co, const std::string& path, System::Action<Engine::SpriteAtlas*> onCompleted);
  static std::string AtlasPath(const std::string& path);
};

class LiveTapEffectLoader {
 public:
  static constexpr const char* EFFECT_PATH = "BundleObjects/Live/LiveEffect/TapEffect/{0}.prefab";
  using Callback = System::Action<Engine::SceneTemplate*>;

  // Effect number of a lane: 9 - lane (lanes 0 to 8).
  static int EffectNumber(int laneNumber);
  static void LoadEffect(Engine::Component* comp, std::uint32_t id, Tarsk::MARKER_TYPE type, Callback onCompleted) {
    LoadEffect(comp, id, type, 0, std::move(onCompleted));
  }
  static void LoadEffect(Engine::Component* comp, std::uint32_t id, Tarsk::MARKER_TYPE type, int laneNumber,
                         Callback onCompleted);
  static void LoadEffect(Engine::Component* comp, const Tarsk::LiveTapEffectMst* mst, Tarsk::MARKER_TYPE type,
                         int laneNumber, Callback onCompleted);
  static void LoadLongLoop(Engine::Component* comp, std::uint32_t id, Callback onCompleted) {
    LoadLongLoop(comp, id, 0, std::move(onCompleted));
  }
  static void LoadLongLoop(Engine::Component* comp, std::uint32_t id, int laneNumber, Callback onCompleted);
  static void Load(Engine::Component* comp, const std::string& path, Callback onCompleted);
  // The effect name a row gives for a marker type and lane; empty when there is none.
  static std::string EffectName(const Tarsk::LiveTapEffectMst* mst, Tarsk::MARKER_TYPE type, int laneNumber);
};

}  // namespace Lumeva
