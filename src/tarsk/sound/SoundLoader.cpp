/*
 * Resolves sound keys, voice keys and scenario ids to sound ids and hands them to
 * SoundManager::PrepareSound. A key without a row completes at once and yields the shared empty
 * disposable. A scenario goes further: its table text is loaded and parsed, the rows join the
 * manager's voice table, and the voices are then prepared step by step. That path returns nothing,
 * so its lifetime hangs on the component passed in.
 */
#include "tarsk/sound/SoundLoader.h"

#include <memory>

#include "fenlow/tasks/TaskSequence.h"
#include "engine/Resources.h"
#include "system/Statics.h"
#include "tarsk/loader/Loader.h"
#include "tarsk/mst/story/SoundKeyTables.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/sound/VoiceKeys.h"

namespace Tarsk {
namespace {

// Built on first use, so it works whatever order file-level initialisers run in. An empty function
// selects LoadScenarioVoiceTable.
SoundLoader::ScenarioVoiceTextLoader& TextLoader() {
  static SoundLoader::ScenarioVoiceTextLoader loader;
  return loader;
}
System::StaticReset s_soundLoaderReset([] { TextLoader() = nullptr; });

const Parvelin::DisposablePtr& Empty() { return Parvelin::Empty::Default(); }

// The scenario's voice table "Sound/VoiceMst/<id>.csv" through the asset facade; none when it
// cannot be loaded.
void LoadScenarioVoiceTable(std::uint32_t scenarioId, System::Action<std::optional<std::string>> onLoaded) {
  // Both callbacks below hold a copy of deliver, so the flag is shared between them: the first
  // call wins and later ones are dropped.
  auto once = std::make_shared<bool>(false);
  auto deliver = [once, onLoaded](const Engine::TextAsset* asset) {
    if (*once) return;
    *once = true;
    std::optional<std::string> text;
    if (asset) text = asset->text();
    onLoaded.Call(std::move(text));
  };
  // Id 1203 asks for "Sound/VoiceMst/1203.csv". Id 0, which ParseId gives for unusable text, is
  // still requested as "0.csv".
  Loader::LoadAsset("Sound/VoiceMst/" + std::to_string(scenarioId) + ".csv",
                    System::Action<Engine::TextAsset*>([deliver](Engine::TextAsset* asset) { deliver(asset); }),
                    System::Action<>([deliver] { deliver(nullptr); }));
}

// Runs an action when disposed of (once): ties a handle or a flag to a component's life.
class OnDispose final : public Parvelin::IDisposable {
 public:
  // Only Dispose runs the action; dropping the last reference does not.
  explicit OnDispose(std::function<void()> action) : m_Action(std::move(action)) {}
  void Dispose() override { Parvelin::ParvelinUtils::OnceInvoke(m_Action); }

 private:
  std::function<void()> m_Action;
};

std::uint32_t ParseId(const std::string& text) {
  // 4294967295 has ten digits, so longer text is refused, leading zeros included. Ten digits also
  // cannot overflow the 64-bit sum.
  if (text.empty() || text.size() > 10) return 0;
  std::uint64_t v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return 0;
    v = v * 10 + static_cast<std::uint64_t>(c - '0');
  }
  // "4294967297" gives 0 here instead of wrapping round to id 1.
  return v > 0xFFFFFFFFu ? 0 : static_cast<std::uint32_t>(v);
}

}  // namespace

SoundLoader::Disposable SoundLoader::Load(SOUND_TYPE type, Sound::SoundId id, Done onComplete, Handle handle) {
  return SoundManager::PrepareSound(type, id, std::move(handle), std::move(onComplete));
}
SoundLoader::Disposable SoundLoader::LoadSe(Sound::SoundId id, Done onComplete, Handle handle) {
  return Load(SOUND_TYPE::SE, id, std::move(onComplete), std::move(handle));
}
SoundLoader::Disposable SoundLoader::LoadBgm(Sound::SoundId id, Done onComplete, Handle handle) {
  return Load(SOUND_TYPE::BGM, id, std::move(onComplete), std::move(handle));
}

SoundLoader::Disposable SoundLoader::ByKey(const std::string& soundKey, Done onComplete, Handle handle) {
  auto row = SoundKeyMstTable::Get(soundKey);
  // The completion runs before this returns, so a caller's callback can fire while it has no
  // disposable yet.
  if (!row) {
    onComplete.Call();
    return Empty();
  }
  return Load(row->SoundType(), row->SoundId(), std::move(onComplete), std::move(handle));
}
// No type is passed on: a key whose row says BGM is prepared as BGM here too.
SoundLoader::Disposable SoundLoader::LoadSe(const std::string& soundKey, Done onComplete, Handle handle) {
  return ByKey(soundKey, std::move(onComplete), std::move(handle));
}
SoundLoader::Disposable SoundLoader::LoadBgm(const std::string& soundKey, Done onComplete, Handle handle) {
  return ByKey(soundKey, std::move(onComplete), std::move(handle));
}

SoundLoader::Disposable SoundLoader::LoadVoice(const std::string& voiceKey, Done onComplete, Handle handle) {
  auto row = VoiceKeyMstTable::Get(voiceKey);
  if (!row) {
    onComplete.Call();
    return Empty();
  }
  return Load(SOUND_TYPE::VOICE, row->VoiceId(), std::move(onComplete), std::move(handle));
}

namespace {
// A character's voice line by the key row of its table and its id format.
template <class KeyTable, class Format>
Parvelin::DisposablePtr LoadLine(std::uint32_t charaId, const std::string& key, SoundLoader::Done onComplete,
                                 SoundLoader::Handle handle) {
  auto row = KeyTable::Get(key);
  if (!row) {
    onComplete.Call();
    return Empty();
  }
  // The row holds only a line number; the voice id is built from it together with the character
  // id.
  return SoundLoader::Load(SOUND_TYPE::VOICE, Format::ToVoiceId(charaId, row->Num()), std::move(onComplete), std::move(handle));
}
}  // namespace

SoundLoader::Disposable SoundLoader::LoadSysVoice(std::uint32_t charaId, const std::string& sysVoiceKey, Done onComplete,
                                                  Handle handle) {
  return LoadLine<SysVoiceKeyMstTable, SysVoiceKey>(charaId, sysVoiceKey, std::move(onComplete), std::move(handle));
}

SoundLoader::Disposable SoundLoader::LoadPartVoice(std::uint32_t charaId, const std::string& partVoiceKey, Done onComplete,
                                                   Handle handle) {
  return LoadLine<PartVoiceKeyMstTable, PartVoiceKey>(charaId, partVoiceKey, std::move(onComplete), std::move(handle));
}

void SoundLoader::SetScenarioVoiceTextLoader(ScenarioVoiceTextLoader loader) { TextLoader() = std::move(loader); }

void SoundLoader::LoadScenarioVoice(Engine::Component* component, const std::string& scenarioId, Done onComplete) {
  // A copy, so replacing the loader during this call does not disturb it.
  const auto load = TextLoader() ? TextLoader() : ScenarioVoiceTextLoader(LoadScenarioVoiceTable);
  // Whether the component still lives: once it is gone the remaining voices are not prepared.
  auto alive = std::make_shared<bool>(true);
  if (component) Parvelin::DestroyCallComponentExtensions::AddTo(std::make_shared<OnDispose>([alive] { *alive = false; }), component);
  Engine::Ref<Engine::Component> owner = component;
  load(ParseId(scenarioId), System::Action<std::optional<std::string>>([owner, alive, onComplete](std::optional<std::string> text) {
    // The completion is called even when the component is gone, so it must not rely on that
    // component.
    if (!text || !*alive) {
      onComplete.Call();
      return;
    }
    const auto rows = Sound::VoiceMstData::CreateScenarioVoiceList(&*text);
    // PrepareSound gets only an id, so the rows must be in the voice table before the steps run.
    SoundManager::AddDataList(SOUND_TYPE::VOICE, rows);
    auto handle = Sound::CueSheetHandle::Create();
    if (owner) Parvelin::DestroyCallComponentExtensions::AddTo(std::make_shared<OnDispose>([handle] { handle->Dispose(); }), owner.Get());
    Fenlow::StepTask steps;
    for (const auto& row : rows) {
      const Sound::SoundId id = row.SoundId();
      // Captures the id by value because the step may run after rows is gone. Passing next as the
      // completion holds the following voice back until this one is done.
      steps.Push(Fenlow::TaskSequence::Task([owner, alive, handle, id](Done next) {
        if (!*alive) {
          // Remaining steps pass straight on, so onComplete is still reached.
          next.Call();
          return;
        }
        auto op = SoundManager::PrepareSound(SOUND_TYPE::VOICE, id, handle, next);
        if (owner && op != Parvelin::Empty::Default()) Parvelin::DestroyCallComponentExtensions::AddTo(op, owner.Get());
      }));
    }
    steps.Process(onComplete);
  }));
}

}  // namespace Tarsk
