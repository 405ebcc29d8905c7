/*
 * Keeps the four home preset slots and three positions over them: the slot shown now, the main
 * slot saved in the option file, and the slot under edit. Init builds the manager once and reads
 * the main slot; each home record then rebuilds the slots through Load, which moves on from an
 * empty slot outside the tutorial. Edits replace or clear single slots and may move the shown and
 * main positions. Only changes to the main slot are saved to the option file here.
 */
#include "lumeva/home/HomePreset.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "system/Statics.h"
#include "tarsk/data/managers/MngHomeData.h"
#include "tarsk/data/managers/TutorialState.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/mst/cards/CardMstTable.h"
#include "tarsk/mst/home/PresetBackgroundMstTable.h"
#include "tarsk/mst/home/PresetForegroundMstTable.h"

namespace Lumeva {

namespace {

// Held outside the component, so the selected slot can be set before a manager exists and outlives
// its destruction.
struct Statics {
  Engine::Ref<HomePresetManager> instance;
  int selectedIndex = -1;
};
Statics& S() {
  static Statics s;
  return s;
}
System::StaticReset s_homePresetReset([] { S() = Statics{}; });

// The saved main slot, or -1 when the file holds none or a value that names no slot.
int SavedMainIndex() {
  const std::int32_t saved = Tarsk::MngSaveData::OptionSaveData().OptionData().IsHomeSceneMain();
  if (saved >= 0 && saved < HomePresetManager::MAX_PRESETS) return saved;
  // -1 is the stored form of no main slot and passes quietly, while 4 or -2 is logged before
  // giving the same result.
  if (saved != -1) Engine::Log::Warning("home presets: the saved main slot " + std::to_string(saved) + " names no slot; none is used");
  return -1;
}

}  // namespace

// ---- HomePresetData ----

HomePresetData::HomePresetData(std::uint32_t bg_id, std::uint32_t fg_id, std::uint32_t chara_id, std::uint32_t card_illust,
                               bool isEvolve)
    : IsEvolveCard(isEvolve) {
  if (const auto row = Tarsk::PresetBackgroundMstTable::Get(bg_id)) m_Bg = BackGround(row->Id(), row->Filename());
  if (const auto row = Tarsk::PresetForegroundMstTable::Get(fg_id)) m_Fe = FrontEffect(row->Id(), row->Filename());
  if (const auto row = Tarsk::CardMstTable::Get(chara_id))
    m_Chara = CharaPicture(row->Id(), row->IllustId(), row->Rarity(), row->IsAnimationCard());
  if (const auto row = Tarsk::CardMstTable::Get(card_illust)) m_CardIllust = CardIllust(row->Id(), row->IllustId(), row->Rarity());
}

void HomePresetData::Clear() {
  m_Bg.Reset();
  m_Fe.Reset();
  m_Chara.Reset();
  m_CardIllust.Reset();
  IsEvolveCard = false;
}

// ---- HomePresetManager ----

void HomePresetManager::Init() {
  // A live manager ends the call here, so slots already loaded are not wiped by the assignment
  // below.
  if (S().instance) return;
  auto* object = Engine::SceneObject::Create(kObjectName);
  Engine::Object::DontDestroyOnLoad(object);
  auto* manager = object->GetComponent<HomePresetManager>();
  if (!manager) manager = object->AddComponent<HomePresetManager>();
  S().instance = manager;
  manager->m_prests = {};
  manager->m_MainIndex = SavedMainIndex();
}

HomePresetManager* HomePresetManager::Instance() {
  Init();
  return S().instance.Get();
}

bool HomePresetManager::Exists() { return static_cast<bool>(S().instance); }

void HomePresetManager::InstallHomeRecordLoad() {
  Tarsk::MngHomeData::SetHomePresetLoad([](const std::vector<Tarsk::ProtocolData::PresetData>& presets) {
    // The manager is looked up when a record arrives, so one destroyed in between is created again
    // instead of being reached through a stale pointer.
    HomePresetManager::Instance()->Load(presets);
  });
}

void HomePresetManager::OnDestroy() {
  // A second component being destroyed must not clear the reference to the registered one.
  if (S().instance.Get() == this) S().instance = nullptr;
}

int HomePresetManager::SelectedIndex() { return S().selectedIndex; }
void HomePresetManager::SetSelectedIndex(int index) { S().selectedIndex = index; }

bool HomePresetManager::IsEmptySlot(int index) const {
  // The index is not range-checked here, so callers must pass 0 to 3.
  const auto& preset = m_prests[static_cast<std::size_t>(index)];
  return !preset || preset->IsEmpty();
}

void HomePresetManager::Load(const std::vector<Tarsk::ProtocolData::PresetData>& data) {
  if (data.size() != MAX_PRESETS)
    Engine::Log::Warning("home presets: the home record holds " + std::to_string(data.size()) + " presets for " +
                         std::to_string(MAX_PRESETS) + " slots");
  for (std::size_t i = 0; i < m_prests.size(); ++i) {
    if (i < data.size()) {
      const auto& record = data[i];
      // A new object goes into the slot, so code still holding the old shared pointer keeps the
      // old contents.
      m_prests[i] = std::make_shared<HomePresetData>(record.master_preset_background_id, record.master_preset_foreground_id,
                                                     record.master_card_id, record.illust_master_card_id, record.evolve != 0);
    } else {
      m_prests[i] = std::make_shared<HomePresetData>();
    }
  }
  if (IsEmptySlot(m_Index) && !Tarsk::TutorialState::IsTutorialDoing()) NextIndex(true);
}

void HomePresetManager::DataInit() {
  m_Index = 0;
  ResetMain();
  // Clear empties the shared objects in place, so holders of a preset pointer see it become empty;
  // Load swaps the objects instead.
  for (auto& preset : m_prests)
    if (preset) preset->Clear();
}

void HomePresetManager::SaveMain(int value) {
  m_MainIndex = value;
  auto& option = Tarsk::MngSaveData::OptionSaveData();
  option.OptionData().IsHomeSceneMain(value);
  if (!option.Save()) Engine::Log::Warning("home presets: the option file was not written");
}

void HomePresetManager::ResetMain() { SaveMain(-1); }
void HomePresetManager::SetMain() { SaveMain(m_Index); }

void HomePresetManager::UseMain() {
  if (IsSlot(m_MainIndex)) m_Index = m_MainIndex;
}

void HomePresetManager::NextIndex(bool isRight) {
  for (int step = 0; step < MAX_PRESETS - 1; ++step) {
    // Adding MAX_PRESETS - 1 steps left without a negative remainder: from slot 0, (0 + 3) % 4
    // gives 3. Three steps reach each of the other slots once.
    m_Index = isRight ? (m_Index + 1) % MAX_PRESETS : (m_Index + MAX_PRESETS - 1) % MAX_PRESETS;
    if (!IsEmptySlot(m_Index)) return;
  }
}

void HomePresetManager::SetPrest(int index, HomePresetData data) {
  if (!IsSlot(index)) return Engine::Log::Warning("home presets: no slot " + std::to_string(index));
  m_prests[static_cast<std::size_t>(index)] = std::make_shared<HomePresetData>(std::move(data));
  m_Index = index;
}

void HomePresetManager::PresetReset(int editIndex) {
  if (!IsSlot(editIndex)) return;
  if (auto& preset = m_prests[static_cast<std::size_t>(editIndex)]) preset->Clear();
  // Clearing the main slot also saves -1, since the mark would otherwise point at an empty preset.
  if (editIndex == m_MainIndex) ResetMain();
  if (IsEmptySlot(m_Index)) NextIndex(true);
}

int HomePresetManager::ValidPresetNum() const {
  int count = 0;
  for (int i = 0; i < MAX_PRESETS; ++i) count += IsEmptySlot(i) ? 0 : 1;
  return count;
}

bool HomePresetManager::IsPresetsDataLastOne() const { return ValidPresetNum() == 1; }

std::vector<int> HomePresetManager::FindSameIdFromAllPreset(HomePresetType type, std::uint32_t id, bool isEvolveCard) const {
  std::vector<int> found;
  for (int i = 0; i < MAX_PRESETS; ++i) {
    const auto& preset = m_prests[static_cast<std::size_t>(i)];
    if (!preset) continue;
    // The slot under edit is left out for these types; an illustration search includes it.
    if (type != HomePresetType::CharaCardIllust && i == SelectedIndex()) continue;
    std::uint32_t componentId = 0;
    switch (type) {
      case HomePresetType::Bg: componentId = preset->Bg().Id; break;
      case HomePresetType::FrontEffect: componentId = preset->Fe().Id; break;
      case HomePresetType::Chara:
        // An evolved search skips slots that are not evolved, while a plain search accepts both;
        // the illustration case below demands an exact match.
        if (isEvolveCard && !preset->IsEvolveCard) continue;
        componentId = preset->Chara().Id;
        break;
      case HomePresetType::CharaCardIllust:
        if (preset->IsEvolveCard != isEvolveCard) continue;
        componentId = preset->CardIllustration().Id;
        break;
      default: continue;
    }
    // An id of 0 matches slots whose layer of this type is empty.
    if (componentId == id) found.push_back(i);
  }
  return found;
}

LUMEVA_COMPONENT_DEFINE(HomePresetManager, "Lumeva.HomePresetManager");

}  // namespace Lumeva
