/*
 * Implements the static loader facade over a single LoaderComponent, which is made on demand and
 * owns the TarskLoader, the configuration, the login state and a queue of content-root reads. An
 * asset request goes to the TarskLoader when its database holds the path; otherwise it is queued
 * and read from disk in a later frame's Update. Atlases and materials are loaded as a text
 * description first, then picture by picture, then assembled. Setup, login, logout and manifest
 * work run as coroutines owned by the component. Handles returned to callers cancel by silencing
 * callbacks before stopping the work, and shutdown silences callbacks before destroying the
 * loader. Most calls made without a component return an empty value or do nothing, while a few
 * construct one first.
 */
#include "tarsk/loader/Loader.h"

#include <deque>
#include <fstream>
#include <iterator>
#include <map>
#include <utility>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "fenlow/debug/DebugUtils.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "system/PrintableText.h"
#include "parvelin/bundles/Caching.h"
#include "parvelin/bundles/Hash128.h"
#include "parvelin/downloads/AssetLoadOperation.h"
#include "parvelin/downloads/UnloadProvider.h"
#include "parvelin/manifest/ManifestLoader.h"
#include "parvelin/media/MovieFileManager.h"
#include "parvelin/media/SoundFileManager.h"
#include "system/Statics.h"
#include "tarsk/loader/DecodeWorkers.h"
#include "tarsk/loader/DecodedAssets.h"
#include "tarsk/loader/SpriteAtlasLoader.h"
#include "tarsk/loader/StorageManager.h"
#include "tarsk/loader/TarskLoader.h"

namespace Tarsk {

using namespace Parvelin;
using namespace Parvelin::Downloads;
using Tarsk::Downloads::TarskLoader;
using Tarsk::Downloads::TarskManifestConfig;

namespace {

class LoaderComponent;

// Process-wide state of the facade. Config and ContentRoot may be set before the component exists;
// Create reads them but does not reset them, whereas it does reset AccessType and IsStopUpdate.
struct FacadeState {
  Engine::Ref<LoaderComponent> Instance;
  std::optional<TarskManifestConfig> Config;
  Loader::AccessMode AccessType = Loader::AccessMode::Server;
  bool IsStopUpdate = false;
  std::filesystem::path ContentRoot;
};

// A function-local static is built on first use, so the state is ready even when it is first
// reached during static initialisation of another source file.
FacadeState& S() {
  static FacadeState state;
  return state;
}

// A load from the content root, delivered in a later frame.
struct ResourcesRequest {
  std::string Path;
  Bundles::AssetType Type;
  std::function<void(Engine::EngineObject*)> Deliver;
  // Shared with the handle given to the caller; Update reads it just before the file would be
  // opened, so a cancelled request costs no disk access.
  std::shared_ptr<bool> Cancelled;
  // Frame number at the time of the request; Update serves the request once the current frame
  // number is greater.
  std::int64_t Frame = 0;
};

// The message of a failure, printable.
std::string FaultText(const std::exception_ptr& failure) {
  try {
    // Rethrowing is the way to get at the exception behind the pointer. A null pointer, or an
    // exception not derived from std::exception, ends in the fallback text below.
    if (failure) std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    return System::PrintableText(e.what(), 256);
  } catch (...) {
  }
  return "unknown fault";
}

// The file of `path` under the content root; none when the path is absolute or leaves it.
std::optional<std::filesystem::path> Resolve(const std::string& path) {
  std::filesystem::path relative(path);
  // has_root_name catches Windows paths such as "C:file", which name a drive yet do not count as
  // absolute.
  if (path.empty() || relative.is_absolute() || relative.has_root_name()) return std::nullopt;
  // Tested part by part, so "a/../b" is refused although it would stay under the root, while a
  // file called "a..b" is accepted.
  for (const auto& part : relative)
    if (part == "..") return std::nullopt;
  return Loader::ContentRoot() / relative;
}

// The asset of a content-root file: text, or a picture for the texture types; null when absent.
Engine::EngineObject* ReadResource(const std::string& path, Bundles::AssetType type) {
  auto file = Resolve(path);
  std::error_code ec;
  // The error_code overload reports a missing or unreadable file as false instead of throwing, so
  // it ends as null like a refused path.
  if (!file || !std::filesystem::is_regular_file(*file, ec)) return nullptr;
  std::ifstream in(*file, std::ios::binary);
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  if (in.bad()) return nullptr;
  // The object is named without folder or extension: "ui/icon.png" gives "icon".
  const std::string name = file->stem().string();
  if (type == Bundles::AssetType::Texture2D || type == Bundles::AssetType::Sprite) {
    try {
      auto* texture = Engine::Texture2D::FromPng(bytes, name);
      if (type == Bundles::AssetType::Texture2D) return texture;
      // The sprite covers the whole texture, so a content-root sprite creates two objects, the
      // sprite and its texture. DescribedLoad::Picture relies on this when it records what to
      // destroy.
      return Engine::Sprite::Create(texture, Engine::Rect(0.0f, 0.0f, static_cast<float>(texture->width()),
                                                          static_cast<float>(texture->height())));
    } catch (const std::exception& e) {
      Engine::Log::Warning(std::string("Not a picture: ") + System::PrintableText(path, 256) + " (" + e.what() + ")");
      return nullptr;
    }
  }
  return Engine::TextAsset::Create(name, std::move(bytes));
}

// The engine component behind the facade. Its per-frame calls drive decoding, the TarskLoader and
// the content-root queue, and it is the owner given to the coroutine manager for the facade's
// sequences.
class LoaderComponent final : public Engine::Behaviour {
 public:
  // Ordered by Frame, because requests are appended with the current frame number; Update depends
  // on this when it counts the due ones from the front.
  std::deque<ResourcesRequest> m_resources;
  // Gone when the facade goes: loads ended by its shutdown call nothing.
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
  std::shared_ptr<TarskManifestConfig> m_config;
  // Filled by Create after the component has been added and emptied by OnDestroy, so code that can
  // run outside that span tests it first.
  std::unique_ptr<TarskLoader> m_loader;
  Loader::LoginStatus m_state = Loader::LoginStatus::None;
  bool m_isInit = false;
  // Callbacks of Login calls waiting for the running sequence. They are called together when it
  // completes, and dropped without a call by Logout or OnDestroy.
  std::vector<Loader::Action> m_onLogin;
  // Raised by every logout: a login sequence started before it ends without effect.
  std::uint64_t m_loginGeneration = 0;

  void Update() override {
    DecodeWorkers::Poll();
    // The stop flag holds back just this call; decoded results, content-root reads and LateUpdate
    // carry on.
    if (!S().IsStopUpdate && m_loader) m_loader->Update();
    // Requests made during this frame wait for the next one.
    const std::int64_t frame = Engine::Time::frameCount();
    // Counted before anything is delivered. With frame 10 and requests stamped 9, 9 and 10, two
    // are due and the third waits for frame 11.
    std::size_t due = 0;
    while (due < m_resources.size() && m_resources[due].Frame < frame) ++due;
    // The empty test is needed because a callback may end the facade, and OnDestroy then clears
    // the queue while this loop still has a count left.
    for (std::size_t i = 0; i < due && !m_resources.empty(); ++i) {
      // Taken out of the queue before the callback runs, since the callback may append requests or
      // clear the queue and so invalidate a reference into it.
      ResourcesRequest request = std::move(m_resources.front());
      m_resources.pop_front();
      if (*request.Cancelled) continue;
      request.Deliver(ReadResource(request.Path, request.Type));
    }
  }
  void LateUpdate() override {
    if (m_loader) m_loader->LateUpdate();
  }
  void OnDestroy() override {
    // Must come first: resetting the loader below may end running loads, and their deliver
    // functions stay silent once this token has expired.
    m_alive.reset();
    m_resources.clear();
    m_onLogin.clear();
    // Comes before the loader is reset, because StorageManager was constructed with a raw pointer
    // to it.
    StorageManager::Dispose();
    m_loader.reset();
  }
};

System::StaticReset s_loaderReset([] {
  // OnDestroy is called directly so the loader and storage are released now, before the state that
  // leads to the component is replaced. Its steps can be repeated without harm to the component's
  // own members.
  if (auto* instance = S().Instance.Get()) instance->OnDestroy();
  S() = FacadeState{};
});

LoaderComponent* Instance() { return S().Instance.Get(); }

// A step sequence in a timing scope, on the coroutine scheduler with the facade as owner;
// its first step runs inside the call.
Engine::Coroutine Wrapped(std::string tag, std::function<Engine::Coroutine()> factory, Loader::Action onComplete) {
  // Lives in the coroutine frame, so the scope spans all steps of the sequence and the completion
  // callback. The arguments are taken by value for the same reason: they must outlast the call
  // that started the sequence.
  Downloads::TimingScope scope(std::move(tag));
  co_yield factory();
  onComplete.Call();
}

// Since the first step runs inside this call, callers set any state the sequence or its callback
// depends on beforehand, as Login does with its Loading state.
void StartWrapped(LoaderComponent& owner, std::string tag, std::function<Engine::Coroutine()> factory,
                  Loader::Action onComplete) {
  Fenlow::CoroutineManager::Process(&owner, Engine::MakeEnumerator(Wrapped(std::move(tag), std::move(factory),
                                                                           std::move(onComplete))));
}

// The configuration the package ships under the content root; none when there is none.
std::optional<TarskManifestConfig> PackageConfig() {
  const auto path = Loader::ContentRoot() / "Config" / "TarskManifestConfig.json";
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  return TarskManifestConfig::FromJson(text, Loader::ContentRoot(), Engine::Application::persistentDataPath() / "Loader");
}

// No manifest: every path loads from the content root; no sound banks or movies.
TarskManifestConfig EmptyConfig() {
  // Both groups have the same shape and differ in name and priority. Clearing Build, Sound and
  // Movie turns off what the general Group factory would otherwise supply.
  auto group = [](const char* id, int priority) {
    auto g = TarskManifestConfig::Group(id, Loader::ContentRoot().string(), "", Engine::Application::persistentDataPath() / "Loader",
                                        "", priority);
    g.Manifest.Build = nullptr;
    g.Sound = nullptr;
    g.Movie = nullptr;
    return g;
  };
  return TarskManifestConfig(group("download", 1), group("builtIn", 0));
}

// Builds the component in dependency order: coroutine manager, scene object, configuration,
// loader, storage, and last the Init sequence, whose first step already uses the loader and
// configuration.
void Create() {
  S().AccessType = Loader::AccessMode::Server;
  S().IsStopUpdate = false;
  Fenlow::CoroutineManager::Construct();
  auto* object = Engine::SceneObject::Create("Loader");
  // Keeps the object, and with it all loading state, across scene changes.
  Engine::Object::DontDestroyOnLoad(object);
  auto* component = object->AddComponent<LoaderComponent>();
  object->AddComponent<SpriteAtlasLoader>();
  S().Instance = component;
  // A copy, so the configuration given to SetConfig remains available if the facade is destroyed
  // and created again.
  std::optional<TarskManifestConfig> config = S().Config;
  if (!config) {
    try {
      config = PackageConfig();
    } catch (const std::exception& e) {
      Engine::Log::Exception(e);
    }
  }
  // Order of preference: the one given to SetConfig, then the package's file, then the empty one.
  // A package file that fails to parse counts as absent.
  component->m_config = std::make_shared<TarskManifestConfig>(config ? std::move(*config) : EmptyConfig());
  component->m_loader = std::make_unique<TarskLoader>(component->m_config->DLConfig(), Engine::Application::platform());
  component->m_loader->OnError = [](const std::vector<ResultCode>& list) { Loader::ErrorDialog(list); };
  StorageManager::Construct(component->m_loader.get());
  Engine::Ref<LoaderComponent> self(component);
  StartWrapped(*component, "Init",
               [self]() -> Engine::Coroutine {
                 // The inner lambda captures nothing and takes the reference as a parameter,
                 // because parameters are copied into the coroutine frame, whereas captures would
                 // be lost with the temporary lambda.
                 return [](Engine::Ref<LoaderComponent> self) -> Engine::Coroutine {
                   self->m_isInit = false;
                   // A local share of the configuration keeps it alive across the yield even if
                   // the component goes away meanwhile.
                   auto config = self->m_config;
                   co_yield self->m_loader->Setup(Engine::Application::platform(), config->BuiltInConfig());
                   // Tested again because the component may have been destroyed while Setup was
                   // running.
                   if (self) self->m_isInit = true;
                 }(self);
               },
               System::Action<>([] {}));
}

// For calls that must have a loader: it constructs the facade when there is none, where other
// calls would return an empty result.
LoaderComponent& Need() {
  Loader::Construct();
  return *Instance();
}

// A load handed out: disposing it drops its callbacks first, so a cancelled load calls nothing.
class OperationHandle final : public IDisposable {
 public:
  explicit OperationHandle(AssetLoadOperationPtr op) : m_Op(std::move(op)) {}
  void Dispose() override {
    // Moving the pointer out leaves the member null, so a second Dispose, for instance by the
    // caller after the component's end, does nothing.
    auto op = std::move(m_Op);
    if (!op) return;
    op->OnCompleted = nullptr;
    op->OnError = nullptr;
    op->Dispose();
  }

 private:
  AssetLoadOperationPtr m_Op;
};

// Ties a handle to a component so that the component's end disposes it; without a component the
// handle comes back unchanged and the caller alone controls it.
DisposablePtr Bind(DisposablePtr disposable, Engine::Component* lifeCycle) {
  if (lifeCycle == nullptr) return disposable;
  return DestroyCallComponentExtensions::AddTo(std::move(disposable), lifeCycle);
}

// Polls a process on the facade's scheduler and calls `onEnded` with it once it has ended.
void WhenEnded(LoadProcessPtr process, std::function<void(ILoadProcess&)> onEnded) {
  // With no facade or no process, onEnded is not called at all.
  auto* owner = Instance();
  if (owner == nullptr || !process) return;
  // The process and callback are passed as parameters so that the coroutine frame owns them while
  // the process is polled once per step.
  Fenlow::CoroutineManager::Process(owner, Engine::MakeEnumerator([](LoadProcessPtr process,
                                                                     std::function<void(ILoadProcess&)> onEnded) -> Engine::Coroutine {
    while (process->MoveNext()) co_yield nullptr;
    // Called for a failed process too; a caller that cares about success has to ask the process.
    onEnded(*process);
  }(std::move(process), std::move(onEnded))));
}

// Atlases and materials are built from their description and the pictures it names.
bool IsDescribed(Bundles::AssetType type) {
  return type == Bundles::AssetType::SpriteAtlas || type == Bundles::AssetType::Material;
}

// The objects a described asset was built of, destroyed with the component its load was bound
// to: the asset, the sprites made for it and the pictures read for it from the content root
// (a bundle's pictures stay its own).
struct BuiltObjects final : IDisposable {
  // Ids instead of pointers, so an object already destroyed elsewhere resolves to null and is
  // skipped.
  std::vector<Engine::ObjectId> objects;
  void Dispose() override {
    // The list is emptied before the first object is destroyed, which makes a repeated Dispose
    // harmless.
    for (Engine::ObjectId id : std::exchange(objects, {}))
      if (auto* o = Engine::ObjectDB::Resolve(id)) Engine::Object::Destroy(o);
  }
};

// One load of a described asset: its description, then each picture, then the build.
struct DescribedLoad : std::enable_shared_from_this<DescribedLoad> {
  Engine::Ref<Engine::Component> life;
  // Tells a load that never had a component from one whose component has gone; life is null in
  // both cases.
  bool bound = false;
  std::string path;
  Bundles::AssetType type{};
  std::function<void(Engine::EngineObject*)> finish;
  bool cancelled = false;
  std::vector<LoadAssetHandle> loads;
  std::optional<DecodedAssets::AtlasSource> atlas;
  std::optional<DecodedAssets::MaterialSource> material;
  std::vector<std::string> pictures;
  // Filled by Picture under the name used in the description. A missing picture is stored as null,
  // and the references let Build notice one destroyed since it arrived.
  std::map<std::string, Engine::Ref<Engine::Sprite>> loaded;
  std::vector<Engine::ObjectId> owned;  // what this load read from the content root
  // Pictures not yet answered, whether found or missing; the answer that brings it to zero starts
  // Build.
  std::size_t pending = 0;

  void Described(Engine::EngineObject* asset) {
    if (cancelled) return;
    auto* text = dynamic_cast<Engine::TextAsset*>(asset);
    // Reached both when the description is absent and when the loaded object is not text, since
    // the cast gives null for either.
    if (text == nullptr) return Finish(nullptr);
    try {
      if (type == Bundles::AssetType::SpriteAtlas) {
        atlas = DecodedAssets::ParseAtlas(path, text->bytes());
        pictures = DecodedAssets::Pictures(*atlas);
      } else {
        material = DecodedAssets::ParseMaterial(path, text->bytes());
        pictures = DecodedAssets::Pictures(*material);
      }
    } catch (const std::exception& e) {
      Engine::Log::Warning("Not a usable asset: " + System::PrintableText(path, 256) + " (" + e.what() + ")");
      return Finish(nullptr);
    }
    // Set to the full number before the first load starts, so Build cannot begin early: three
    // pictures count 3, 2, 1, 0.
    pending = pictures.size();
    // A description naming no pictures, such as a material with just colours, is built at once;
    // waiting for a picture would never end.
    if (pending == 0) return Build();
    auto self = shared_from_this();
    for (const std::string& picture : pictures) {
      auto* loader = Loader::GameLoader();
      // Repeats the test LoadStoredAsset makes, to know who owns the result: a content-root sprite
      // is made for this load and must be destroyed with it, while a bundle's sprite must not be.
      const bool fromResources = loader == nullptr || !loader->HasAsset(picture);
      // Loaded with checking off, so a missing picture arrives as null and still counts down
      // instead of leaving the load waiting.
      loads.push_back(Loader::LoadAssetCore(
          bound ? life.Get() : nullptr, picture, Bundles::AssetType::Sprite,
          System::Action<Engine::EngineObject*>([self, picture, fromResources](Engine::EngineObject* got) {
            self->Picture(picture, dynamic_cast<Engine::Sprite*>(got), fromResources);
          }),
          nullptr, false));
    }
  }

  void Picture(const std::string& picture, Engine::Sprite* sprite, bool fromResources) {
    if (cancelled) return;
    if (sprite != nullptr && fromResources) {
      owned.push_back(sprite->WeakId());
      // The texture is listed separately because destroying the sprite does not stand for
      // destroying the texture it was cut from.
      if (sprite->texture() != nullptr) owned.push_back(sprite->texture()->WeakId());
    }
    loaded[picture] = sprite;
    if (--pending == 0) Build();
  }

  // Null covers a picture never listed, one that failed to load and one destroyed since; Build
  // handles them alike.
  Engine::Sprite* PictureOf(const std::string& picture) const {
    auto it = loaded.find(picture);
    return it == loaded.end() ? nullptr : it->second.Get();
  }

  // A picture missing (or a rectangle outside it) leaves its sprite or texture out; the rest is built.
  void Build() {
    // Each object is listed as soon as it is created, so an exception halfway still finds
    // everything that has to be destroyed.
    std::vector<Engine::ObjectId> made;
    Engine::EngineObject* built = nullptr;
    try {
      const std::string name = std::filesystem::path(path).stem().string();
      if (atlas) {
        auto* result = Engine::SpriteAtlas::Create(name);
        made.push_back(result->WeakId());
        built = result;
        for (const auto& entry : atlas->Sprites) {
          Engine::Sprite* picture = PictureOf(entry.Picture);
          if (picture == nullptr || picture->texture() == nullptr) {
            Engine::Log::Warning("Atlas " + System::PrintableText(path, 256) + ": no picture for " + System::PrintableText(entry.Name, 64));
            continue;
          }
          Engine::Sprite* sprite = nullptr;
          try {
            // An entry with its own rectangle gets a default border, because the picture's border
            // belongs to the full picture. An entry without one takes over both rectangle and
            // border. Pivot and pixels per unit come from the picture in both cases.
            sprite = Engine::Sprite::Create(picture->texture(), entry.Rect.value_or(picture->rect()), picture->normalizedPivot(),
                                            picture->pixelsPerUnit(), entry.Rect ? Engine::Vector4{} : picture->border());
          } catch (const std::exception& e) {
            Engine::Log::Warning("Atlas " + System::PrintableText(path, 256) + ": sprite " + System::PrintableText(entry.Name, 64) +
                                 " left out (" + e.what() + ")");
            continue;
          }
          sprite->setName(entry.Name);
          made.push_back(sprite->WeakId());
          result->Add(sprite);
        }
      } else {
        auto* result = Engine::Material::Create(name);
        made.push_back(result->WeakId());
        built = result;
        // An empty name keeps the shader that Material::Create has chosen.
        if (!material->Shader.empty()) result->setShader(material->Shader);
        if (material->Color) result->setColor(*material->Color);
        for (const auto& [key, v] : material->Floats) result->SetFloat(key, v);
        for (const auto& [key, v] : material->Colors) result->SetColor(key, v);
        for (const auto& [key, v] : material->Vectors) result->SetVector(key, v);
        for (const auto& [key, t] : material->Textures) {
          Engine::Sprite* picture = PictureOf(t.Picture);
          // Without its picture the texture slot is left as it was, but scale and offset are still
          // applied.
          if (picture != nullptr) result->SetTexture(key, picture->texture());
          result->SetTextureScale(key, t.Scale);
          result->SetTextureOffset(key, t.Offset);
        }
      }
    } catch (const std::exception& e) {
      Engine::Log::Warning("Not a usable asset: " + System::PrintableText(path, 256) + " (" + e.what() + ")");
      for (Engine::ObjectId id : made)
        if (auto* o = Engine::ObjectDB::Resolve(id)) Engine::Object::DestroyImmediate(o);
      // Cleared so that the ids of objects just destroyed are not handed on below.
      made.clear();
      built = nullptr;
    }
    // Joined after the failure clean-up, so the pictures read for this load are also released when
    // the build itself failed.
    made.insert(made.end(), owned.begin(), owned.end());
    owned.clear();
    // With a living component everything goes when it does. Without one, a failed build destroys
    // the pictures here, while a successful build leaves them alive because the returned asset
    // still uses them.
    if (bound && life) {
      auto objects = std::make_shared<BuiltObjects>();
      objects->objects = std::move(made);
      DestroyCallComponentExtensions::AddTo(std::move(objects), life.Get());
    } else if (built == nullptr) {
      for (Engine::ObjectId id : made)
        if (auto* o = Engine::ObjectDB::Resolve(id)) Engine::Object::DestroyImmediate(o);
    }
    Finish(built);
  }

  // Ends the load once.
  void Finish(Engine::EngineObject* built) {
    // The callback is taken out before it is called, so a call back into this load finds nothing
    // left to finish.
    if (auto done = std::exchange(finish, nullptr)) done(built);
  }

  // The flag comes first so that a callback arriving during or after the disposals returns at
  // once. The caller's finish is not called for a cancelled load.
  void Cancel() {
    cancelled = true;
    for (auto& load : loads) load.Dispose();
    loads.clear();
  }
};

}  // namespace

// Read by Create alone, so a configuration set while the facade exists takes effect with the next
// one.
void Loader::SetConfig(TarskManifestConfig config) { S().Config = std::move(config); }

void Loader::Construct(ParvelinLog::LogLevel level) {
  if (!Instance()) Create();
  // Applied on every call, also when the facade already exists; a call made merely to ensure
  // existence therefore sets the default level.
  ParvelinLog::SetLogLevelMode(level);
}

bool Loader::Exists() { return Instance() != nullptr; }
bool Loader::IsInit() { return Instance() != nullptr && Instance()->m_isInit; }
bool Loader::IsStopUpdate() { return S().IsStopUpdate; }
void Loader::SetIsStopUpdate(bool stop) { S().IsStopUpdate = stop; }
Loader::AccessMode Loader::AccessType() { return S().AccessType; }
void Loader::SetAccessType(AccessMode mode) { S().AccessType = mode; }
Loader::LoginStatus Loader::State() { return Instance() ? Instance()->m_state : LoginStatus::None; }

std::filesystem::path Loader::ContentRoot() {
  return S().ContentRoot.empty() ? Engine::Application::dataPath() : S().ContentRoot;
}

void Loader::SetContentRoot(std::filesystem::path root) {
  S().ContentRoot = std::move(root);
  // Goes through ContentRoot() so that an empty root hands the engine the default data path and
  // not an empty one.
  Engine::Application::SetResourcesPath(ContentRoot());
}

void Loader::Login(Action onComplete) {
  auto* self = Instance();
  // Without a facade the callback is dropped, in contrast to Logout, which calls it because there
  // is nothing to log out of.
  if (self == nullptr) return;
  if (self->m_state == LoginStatus::Completed) {
    onComplete.Call();
    return;
  }
  // Queued before the Loading test, so a second call during a running login joins it and is
  // answered at the same time, without starting another sequence.
  self->m_onLogin.push_back(std::move(onComplete));
  if (self->m_state == LoginStatus::Loading) return;
  self->m_state = LoginStatus::Loading;
  Engine::Ref<LoaderComponent> ref(self);
  const std::uint64_t generation = self->m_loginGeneration;
  StartWrapped(*self, "DoLogin", [ref] { return ref->m_loader->Login(Engine::Application::platform()); },
               Action([ref, generation] {
                 // Suppose a login starts at generation 0, a logout raises it to 1 and a new login
                 // starts. When the first sequence ends, 0 differs from 1, so it neither marks the
                 // login as completed nor calls the callbacks waiting for the second.
                 if (!ref || ref->m_loginGeneration != generation) return;
                 ref->m_state = LoginStatus::Completed;
                 // Moved to a local list because a callback may call Login or Logout, which change
                 // the member. The clear that follows is needed since a moved-from vector has no
                 // guaranteed content.
                 auto list = std::move(ref->m_onLogin);
                 ref->m_onLogin.clear();
                 for (auto& callback : list) callback.Call();
               }));
}

void Loader::Logout(Action onComplete) {
  auto* self = Instance();
  if (self == nullptr) {
    onComplete.Call();
    return;
  }
  self->m_onLogin.clear();
  self->m_state = LoginStatus::None;
  // Raised before the logout sequence starts, so a login still running can no longer complete.
  ++self->m_loginGeneration;
  Engine::Ref<LoaderComponent> ref(self);
  StartWrapped(*self, "Logout", [ref] { return ref->m_loader->Logout(); }, std::move(onComplete));
}

void Loader::PreLoginManifest(Action onComplete) {
  auto* self = Instance();
  if (self == nullptr) return;
  Engine::Ref<LoaderComponent> ref(self);
  StartWrapped(*self, "PreLoginManifest", [ref] { return ref->m_loader->PreLoginManifest(Engine::Application::platform()); },
               std::move(onComplete));
}

void Loader::ReSetupBuiltIn(Action onComplete) {
  auto* self = Instance();
  if (self == nullptr) {
    onComplete.Call();
    return;
  }
  Engine::Ref<LoaderComponent> ref(self);
  // The sequence holds its own share of the configuration, independent of the component's pointer.
  auto config = self->m_config;
  StartWrapped(*self, "DoReSetupBuiltIn",
               [ref, config] { return ref->m_loader->ReSetupManifest(Engine::Application::platform(), config->BuiltInConfig()); },
               std::move(onComplete));
}

// A load of the asset as stored: a bundle's object, or a content-root file read as its type.
static LoadAssetHandle LoadStoredAsset(Engine::Component* lifeCycle, const std::string& path, Bundles::AssetType type,
                                       System::Action<Engine::EngineObject*> onLoaded, Loader::Action onFailure, bool checking) {
  // Only a load without a component creates the facade; one bound to a component gets an empty
  // handle when there is none.
  if (lifeCycle == nullptr) Loader::Construct();
  auto* self = Instance();
  if (self == nullptr || !self->m_loader) {
    if (checking) onFailure.Call();
    return LoadAssetHandle(Empty::Default());
  }
  auto* loader = self->m_loader.get();
  const bool bound = lifeCycle != nullptr;
  Engine::Ref<Engine::Component> life(lifeCycle);
  // A path no database holds comes from the content root; its text is made for this load alone.
  const bool fromResources = !loader->HasAsset(path);
  // So is a description's text, which lives only while the asset is built.
  const bool ownAsset = fromResources && (type == Bundles::AssetType::TextAsset || IsDescribed(type));
  // An initially empty box shared with deliver, which has to exist before the load it may need to
  // cancel; the function is put in once the load is known.
  auto cancel = std::make_shared<std::function<void()>>();
  // Weak, so a pending load does not keep the token alive and OnDestroy can expire it.
  std::weak_ptr<bool> alive = self->m_alive;
  auto deliver = [alive, bound, life, cancel, path, onLoaded, onFailure, checking, ownAsset](Engine::EngineObject* asset) {
    if (alive.expired()) return;
    // A component that was given but is gone means nobody wants the result: the load is cancelled
    // and neither callback runs.
    if (bound && !life) {
      if (*cancel) (*cancel)();
      return;
    }
    // An exception from the caller's callback is logged here, so it does not break the loader's
    // update and the clean-up after it still runs.
    try {
      if (!checking) {
        // Without checking the callback receives whatever came, including null, and must handle it
        // itself.
        onLoaded.Invoke(asset);
      } else if (asset != nullptr && Engine::IsAlive(asset)) {
        onLoaded.Invoke(asset);
      } else if (onFailure) {
        onFailure.Invoke();
      } else {
        Fenlow::DebugUtils::Error("LoadAsset Error:" + System::PrintableText(path, 256));
      }
    } catch (const std::exception& e) {
      Engine::Log::Exception(e);
    }
    // Text made for this load ends with the callback, so a callback has to copy what it needs and
    // must not keep the object.
    if (ownAsset && asset != nullptr && Engine::IsAlive(asset)) Engine::Object::DestroyImmediate(asset);
  };
  if (fromResources) {
    // One flag shared by the queue entry, the caller's handle and the cancel function; setting it
    // through either makes Update skip the request.
    auto cancelled = std::make_shared<bool>(false);
    self->m_resources.push_back({path, type, deliver, cancelled, Engine::Time::frameCount()});
    struct ResourcesHandle final : IDisposable {
      explicit ResourcesHandle(std::shared_ptr<bool> c) : cancelled(std::move(c)) {}
      void Dispose() override { *cancelled = true; }
      std::shared_ptr<bool> cancelled;
    };
    *cancel = [cancelled] { *cancelled = true; };
    return LoadAssetHandle(Bind(std::make_shared<ResourcesHandle>(std::move(cancelled)), lifeCycle));
  }
  auto op = loader->LoadAsset(path, type);
  // Weak because the operation holds deliver, deliver holds the cancel box and the box would hold
  // the operation: a strong pointer would close the circle and none would ever be freed.
  std::weak_ptr<AssetLoadOperation> weak = op;
  *cancel = [weak] {
    if (auto op = weak.lock()) {
      op->OnCompleted = nullptr;
      op->OnError = nullptr;
      op->Dispose();
    }
  };
  op->OnCompleted = deliver;
  // A failure takes the same route as a null asset, so the checks for shutdown and for the
  // component apply to it as well.
  op->OnError = [deliver](ResultCode) { deliver(nullptr); };
  return LoadAssetHandle(Bind(std::make_shared<OperationHandle>(std::move(op)), lifeCycle));
}

LoadAssetHandle Loader::LoadAssetCore(Engine::Component* lifeCycle, const std::string& path, Bundles::AssetType type,
                                      System::Action<Engine::EngineObject*> onLoaded, Action onFailure, bool checking) {
  if (lifeCycle == nullptr) Construct();
  auto* self = Instance();
  if (self == nullptr || !self->m_loader) {
    if (checking) onFailure.Call();
    return LoadAssetHandle(Empty::Default());
  }
  if (IsDescribed(type)) {
    auto load = std::make_shared<DescribedLoad>();
    load->life = lifeCycle;
    load->bound = lifeCycle != nullptr;
    load->path = path;
    load->type = type;
    // Applies the caller's checking rule to the final object; the loads inside run unchecked, so a
    // missing description surfaces here once as null.
    load->finish = [path, onLoaded, onFailure, checking](Engine::EngineObject* asset) {
      try {
        if (asset != nullptr || !checking) onLoaded.Invoke(asset);
        else if (onFailure) onFailure.Invoke();
        else Fenlow::DebugUtils::Error("LoadAsset Error:" + System::PrintableText(path, 256));
      } catch (const std::exception& e) {
        Engine::Log::Exception(e);
      }
    };
    load->loads.push_back(LoadStoredAsset(lifeCycle, path, type,
                                        System::Action<Engine::EngineObject*>([load](Engine::EngineObject* asset) { load->Described(asset); }),
                                        nullptr, false));
    struct DescribedHandle final : IDisposable {
      explicit DescribedHandle(std::shared_ptr<DescribedLoad> l) : load(std::move(l)) {}
      void Dispose() override {
        if (auto l = std::exchange(load, nullptr)) l->Cancel();
      }
      std::shared_ptr<DescribedLoad> load;
    };
    // Not passed through Bind, because the loads inside are already bound to the component.
    return LoadAssetHandle(std::make_shared<DescribedHandle>(std::move(load)));
  }
  return LoadStoredAsset(lifeCycle, path, type, std::move(onLoaded), std::move(onFailure), checking);
}

LoadAssetHandle Loader::LoadDecoded(const std::string& path, Decoder decode, System::Action<std::vector<std::uint8_t>&> onDecoded,
                                    Action onFailure) {
  // A decoding fault arrives in the result function as a null buffer, a failed load through the
  // last argument; both end in the caller's onFailure when there is one.
  return LoadDecodedResult(
      path, std::move(decode),
      DecodeResult([path, onDecoded, onFailure](std::vector<std::uint8_t>* decoded, std::exception_ptr failure) {
        if (decoded != nullptr) {
          // The buffer is passed as a mutable reference and belongs to this result, so the
          // callback may move the bytes out.
          onDecoded.Invoke(*decoded);
        } else if (onFailure) {
          onFailure.Invoke();
        } else {
          Fenlow::DebugUtils::Error("LoadAsset Error:" + System::PrintableText(path, 256) + " (" + FaultText(failure) + ")");
        }
      }),
      onFailure);
}

LoadAssetHandle Loader::LoadDecodedResult(const std::string& path, Decoder decode, DecodeResult onResult, Action onFailure) {
  // Covers the stretch after the load has ended and before the decoded bytes arrive, when
  // disposing the load alone would no longer stop the callback.
  auto cancelled = std::make_shared<bool>(false);
  auto handle = LoadAsset(
      path,
      System::Action<Engine::TextAsset*>([=](Engine::TextAsset* asset) {
        if (*cancelled) return;
        // A result that arrives after this facade's end is dropped, also when a new facade polls it.
        std::weak_ptr<bool> alive = Instance() != nullptr ? Instance()->m_alive : nullptr;
        auto result = std::make_shared<std::vector<std::uint8_t>>();
        // The bytes are taken in the capture, before the job is posted, because the text asset may
        // be destroyed as soon as this callback returns. The worker fills the shared buffer, which
        // the completion function keeps alive.
        DecodeWorkers::Post([decode, result, bytes = asset->bytes()]() mutable { *result = decode(std::move(bytes)); },
                            [=](std::exception_ptr failure) {
                              if (*cancelled || alive.expired()) return;
                              try {
                                // A failed decode passes a null buffer, so the receiver never sees
                                // a partly written one.
                                onResult.Invoke(failure ? nullptr : result.get(), failure);
                              } catch (...) {
                                Engine::Log::Exception(std::current_exception());
                              }
                            });
      }),
      Action([=] {
        if (*cancelled) return;
        if (onFailure) onFailure.Invoke();
        else Fenlow::DebugUtils::Error("LoadAsset Error:" + System::PrintableText(path, 256));
      }));
  struct DecodedHandle final : IDisposable {
    DecodedHandle(LoadAssetHandle l, std::shared_ptr<bool> c) : load(std::move(l)), cancelled(std::move(c)) {}
    void Dispose() override {
      *cancelled = true;
      load.Dispose();
    }
    LoadAssetHandle load;
    std::shared_ptr<bool> cancelled;
  };
  return LoadAssetHandle(std::make_shared<DecodedHandle>(std::move(handle), std::move(cancelled)));
}

LoadOperaterPtr Loader::LoadLevel(const std::string& scenePath, Engine::LoadSceneMode mode) {
  auto* self = Instance();
  if (self == nullptr || !self->m_loader) return ErrorOpertion::Error();
  return self->m_loader->LoadLevel(scenePath, mode);
}

AssetData* Loader::GetReference(const std::string& path) { return Need().m_loader->GetBundleAsset(path); }

AssetLoadOperationPtr Loader::KeepMemoryEternal(const std::string& path) {
  return Need().m_loader->Keep(path, std::make_shared<EternalLifeCycle>());
}

PreloadOperationPtr Loader::KeepMemoryEternal(RuntimeBundleData& bundle) {
  return Need().m_loader->Keep(bundle, std::make_shared<EternalLifeCycle>());
}

LoadProcessPtr Loader::Download(const std::string& identifier) { return Need().m_loader->SingleBundleDL(identifier); }

void Loader::DownloadAB(const std::string& name, Action onComplete) {
  auto* self = Instance();
  if (self == nullptr) return;
  // onComplete is called however the download ended, and the process is disposed after it because
  // no handle was given out.
  WhenEnded(self->m_loader->SingleBundleDL(name), [onComplete](ILoadProcess& process) {
    onComplete.Call();
    process.Dispose();
  });
}

LoadProcessPtr Loader::PreLoad(const std::string& path) {
  auto* self = Instance();
  if (self == nullptr || !self->m_loader) return ErrorOpertion::Error();
  return self->m_loader->DeepBundleDL(path);
}

LoadAssetHandle Loader::PreLoad(Engine::Component* lifeCycle, const std::string& path, Action onCompleted) {
  auto* self = Instance();
  if (self == nullptr) return LoadAssetHandle(Empty::Default());
  auto process = self->m_loader->DeepBundleDL(path);
  Engine::Ref<Engine::Component> life(lifeCycle);
  const bool bound = lifeCycle != nullptr;
  // The poller gets its own copy of the pointer; the original moves into the handle below, whose
  // disposal stops the download.
  WhenEnded(process, [onCompleted, life, bound](ILoadProcess& ended) {
    // Unlike DownloadAB, this reports success only, and not for a component that has gone.
    if (ended.IsCompleted() && (!bound || life)) onCompleted.Call();
  });
  struct ProcessHandle final : IDisposable {
    explicit ProcessHandle(LoadProcessPtr p) : process(std::move(p)) {}
    void Dispose() override {
      if (auto p = std::move(process)) p->Dispose();
    }
    LoadProcessPtr process;
  };
  return LoadAssetHandle(Bind(std::make_shared<ProcessHandle>(std::move(process)), lifeCycle));
}

namespace {

// Null when there is no facade or loader, and possibly when the configuration has no sound part;
// the callers below turn that into a null operation, an empty list or no action.
Parvelin::Downloads::Media::ISoundFileManager* Sounds() {
  auto* self = Instance();
  return self != nullptr && self->m_loader ? self->m_loader->SoundFiles() : nullptr;
}

Parvelin::Downloads::Media::IMovieFileManager* Movies() {
  auto* self = Instance();
  return self != nullptr && self->m_loader ? self->m_loader->MovieFiles() : nullptr;
}

// Ties a preparation to a component: onCompleted once it completed while the component lives;
// the component's end disposes it.
LoadAssetHandle BindPreparation(Loader::MediaOperation operation, Engine::Component* lifeCycle, Loader::Action onCompleted) {
  if (!operation) return LoadAssetHandle(Empty::Default());
  Engine::Ref<Engine::Component> life(lifeCycle);
  const bool bound = lifeCycle != nullptr;
  // A handler already set on the operation is kept and called first, so binding a component does
  // not displace it.
  auto previous = std::move(operation->OnFinished);
  operation->OnFinished = [previous, onCompleted, life, bound](bool completed) {
    previous.Call(completed);
    if (completed && (!bound || life)) onCompleted.Call();
  };
  struct Handle final : IDisposable {
    explicit Handle(Loader::MediaOperation o) : operation(std::move(o)) {}
    void Dispose() override {
      if (auto o = std::move(operation)) {
        // Drops the whole chain, the earlier handler included, before disposing, so a cancelled
        // preparation reports nothing.
        o->OnFinished = nullptr;
        o->Dispose();
      }
    }
    Loader::MediaOperation operation;
  };
  return LoadAssetHandle(Bind(std::make_shared<Handle>(std::move(operation)), lifeCycle));
}

}  // namespace

Loader::MediaOperation Loader::PrepareSoundForPlaying(const std::string& cueSheet) {
  auto* sounds = Sounds();
  return sounds != nullptr ? sounds->PrepareForPlaying(cueSheet) : nullptr;
}
Loader::MediaOperation Loader::PrepareSoundForCaching(const std::string& cueSheet) {
  auto* sounds = Sounds();
  return sounds != nullptr ? sounds->PrepareForCaching(cueSheet) : nullptr;
}
Loader::MediaOperation Loader::PrepareMovieForPlaying(const std::string& key) {
  auto* movies = Movies();
  return movies != nullptr ? movies->PrepareForPlaying(key) : nullptr;
}
Loader::MediaOperation Loader::PrepareMovieForCaching(const std::string& key) {
  auto* movies = Movies();
  return movies != nullptr ? movies->PrepareForCaching(key) : nullptr;
}
LoadAssetHandle Loader::PrepareSoundForPlaying(Engine::Component* lifeCycle, const std::string& cueSheet, Action onCompleted) {
  return BindPreparation(PrepareSoundForPlaying(cueSheet), lifeCycle, std::move(onCompleted));
}
LoadAssetHandle Loader::PrepareMovieForPlaying(Engine::Component* lifeCycle, const std::string& key, Action onCompleted) {
  return BindPreparation(PrepareMovieForPlaying(key), lifeCycle, std::move(onCompleted));
}
LoadAssetHandle Loader::PrepareSoundForCaching(Engine::Component* lifeCycle, const std::string& cueSheet, Action onCompleted) {
  return BindPreparation(PrepareSoundForCaching(cueSheet), lifeCycle, std::move(onCompleted));
}
LoadAssetHandle Loader::PrepareMovieForCaching(Engine::Component* lifeCycle, const std::string& key, Action onCompleted) {
  return BindPreparation(PrepareMovieForCaching(key), lifeCycle, std::move(onCompleted));
}
std::vector<Parvelin::Downloads::Media::ISoundFileData*> Loader::GetAllSoundList() {
  auto* sounds = Sounds();
  return sounds != nullptr ? sounds->GetList() : std::vector<Parvelin::Downloads::Media::ISoundFileData*>{};
}
std::vector<Parvelin::Downloads::Media::IMovieFileData*> Loader::GetAllMovieList() {
  auto* movies = Movies();
  return movies != nullptr ? movies->GetList() : std::vector<Parvelin::Downloads::Media::IMovieFileData*>{};
}
void Loader::DeleteSoundBundleData(const std::string& cueSheet) {
  if (auto* sounds = Sounds()) sounds->DeleteBundleData(cueSheet);
}
void Loader::DeleteSoundSplitCache(const std::string& cueSheet) {
  if (auto* sounds = Sounds()) sounds->DeleteSplitFileCache(cueSheet);
}
std::vector<std::string> Loader::GetSplitFileSoundCacheList() {
  auto* sounds = Sounds();
  return sounds != nullptr ? sounds->GetSplitFileCacheList() : std::vector<std::string>{};
}
void Loader::DeleteMvoieBundleData(const std::string& key) {
  if (auto* movies = Movies()) movies->DeleteBundleData(key);
}
void Loader::DeleteMovieSplitCache(const std::string& key) {
  if (auto* movies = Movies()) movies->DeleteSplitFileCache(key);
}
std::vector<std::string> Loader::GetSplitFileMovieCacheList() {
  auto* movies = Movies();
  return movies != nullptr ? movies->GetSplitFileCacheList() : std::vector<std::string>{};
}

std::vector<std::string> Loader::GetAssetFileList(const std::string& searchKey) {
  auto* self = Instance();
  return self == nullptr ? std::vector<std::string>{} : self->m_loader->SearchAssets(searchKey);
}

std::vector<RuntimeBundleData*> Loader::GetAllABList() {
  auto* self = Instance();
  return self == nullptr ? std::vector<RuntimeBundleData*>{} : self->m_loader->GetBundleList();
}

std::vector<RuntimeBundleData*> Loader::GetAllABList(const LabelList& labels) {
  std::vector<RuntimeBundleData*> list;
  // No labels selects nothing, not everything.
  if (labels.empty()) return list;
  for (auto* record : GetAllABList())
    if (StorageManager::HasAnyLabel(*record, labels)) list.push_back(record);
  return list;
}

Engine::Coroutine Loader::UnloadUnusedAssets() {
  auto* self = Instance();
  if (self == nullptr) co_return;
  co_yield self->m_loader->Unload({});
  // One further step after unloading, so the caller resumes later than the step in which the
  // unload ended.
  co_yield nullptr;
}

void Loader::UnloadUnusedAssets(Action onCompleted) { UnloadUnusedAssets(std::string(), std::move(onCompleted)); }

void Loader::UnloadUnusedAssets(const std::string& label, Action onCompleted) {
  auto* self = Instance();
  if (self == nullptr) {
    onCompleted.Call();
    return;
  }
  LabelList labels;
  // An empty label becomes an empty list, the same argument the coroutine overload passes.
  if (!label.empty()) labels.push_back(label);
  Engine::Ref<LoaderComponent> ref(self);
  // Reference, labels and callback are parameters so that they live in the coroutine frame after
  // this function has returned.
  self->StartCoroutine([](Engine::Ref<LoaderComponent> ref, LabelList labels, Action onCompleted) -> Engine::Coroutine {
    co_yield ref->m_loader->Unload(std::move(labels));
    onCompleted.Call();
  }(ref, std::move(labels), std::move(onCompleted)));
}

void Loader::Cancel() {
  auto* self = Instance();
  if (self != nullptr && self->m_loader) self->m_loader->Stop();
}

void Loader::SetAssetDownloadSuppression(bool suppression) {
  auto* self = Instance();
  if (self != nullptr && self->m_loader) self->m_loader->SetAssetDownloadSuppression(suppression);
}

namespace {

// The manifest bundle's name in the download group's cache (the cache folder selected).
std::optional<std::string> ManifestCacheName(const Bundles::Hash128& hash) {
  auto* self = Instance();
  if (self == nullptr) return std::nullopt;
  const auto& manifest = self->m_config->DLConfig().Manifest;
  if (!manifest.Entry || manifest.SaveStorage.empty()) return std::nullopt;
  // A lasting side effect the callers count on: their Caching calls that follow act on the folder
  // selected here.
  Bundles::Caching::SetCacheFolder(manifest.SaveStorage);
  return std::filesystem::path(manifest.Entry->GetManifestName(Engine::Application::platform(), hash.ToString())).stem().string();
}

}  // namespace

bool Loader::CheckDownloadedManifestFile(const std::string& hash) {
  const auto version = Bundles::Hash128::Parse(hash);
  // A malformed hash ends here, before the selected cache folder is changed.
  if (!version.isValid()) return false;
  const auto name = ManifestCacheName(version);
  if (!name) return false;
  const auto versions = Bundles::Caching::GetCachedVersions(*name);
  return std::find(versions.begin(), versions.end(), version) != versions.end();
}

void Loader::WaitCachedDownloadManifest() {
  auto* self = Instance();
  if (self == nullptr) return;
  std::error_code ec;
  // Existing folders are fine, and the error_code overload keeps a failed creation from throwing;
  // the result is not reported.
  std::filesystem::create_directories(self->m_config->DLConfig().Manifest.SaveStorage, ec);
}

void Loader::ClearAllCachedManifest() {
  if (const auto name = ManifestCacheName(Bundles::Hash128{})) Bundles::Caching::ClearAllCachedVersions(*name);
}

// The pointer is borrowed: it stays valid until the component is destroyed and should be fetched
// anew instead of stored.
Downloads::TarskLoader* Loader::GameLoader() {
  auto* self = Instance();
  return self == nullptr ? nullptr : self->m_loader.get();
}

void Loader::ErrorDialog(const std::vector<ResultCode>& list) {
  // Running downloads are stopped before the codes are logged. This is the loader's own OnError
  // handler, so an error reported by it leads back into its Stop.
  Cancel();
  for (const auto& code : list) Engine::Log::Error(code.Message());
}

}  // namespace Tarsk
