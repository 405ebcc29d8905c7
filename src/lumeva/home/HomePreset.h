#pragma once
// The home presets: up to four compositions the player makes for the home screen (a
// background, a front effect and a member card's rest character, or one full-screen card
// illustration), the one manager that keeps them for the life of the process, which slot is
// shown now and which one the player marked as main (kept in the option save data).
//
// The slots come from every full home record. The manager takes at most four records; slots a
// shorter list leaves out hold an empty preset, never nothing. A main slot read from the save
// file outside 0 to 3 counts as none.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "tarsk/enums/RARITY.h"
#include "tarsk/records/ProtocolData.h"

namespace Lumeva {

enum class HomePresetType { None = 0, Bg = 1, FrontEffect = 2, Chara = 3, CharaCardIllust = 4 };

// One layer of a preset: a master id (0 for none) and the file name it shows.
struct BackGround {
  BackGround() = default;
  BackGround(std::uint32_t id, std::string fileName) : Id(id), FileName(std::move(fileName)) {}
  void Reset() { *this = BackGround(); }
  bool IsEmpty() const { return Id == 0; }
  std::uint32_t Id = 0;
  std::string FileName;
};

struct FrontEffect {
  FrontEffect() = default;
  FrontEffect(std::uint32_t id, std::string fileName) : Id(id), FileName(std::move(fileName)) {}
  void Reset() { *this = FrontEffect(); }
  bool IsEmpty() const { return Id == 0; }
  std::uint32_t Id = 0;
  std::string FileName;
};

// The card whose character stands on the home screen.
struct CharaPicture {
  CharaPicture() = default;
  CharaPicture(std::uint32_t id, std::string fileName, Tarsk::RARITY rare, bool /*isAnimation*/)
      : Id(id), FileName(std::move(fileName)), Rare(rare) {}
  void Reset() { *this = CharaPicture(); }
  bool IsEmpty() const { return Id == 0; }
  std::uint32_t Id = 0;
  std::string FileName;
  Tarsk::RARITY Rare = Tarsk::RARITY::NONE;
};

// The card whose illustration fills the screen.
struct CardIllust {
  CardIllust() = default;
  CardIllust(std::uint32_t id, std::string fileName, Tarsk::RARITY rare) : Id(id), FileName(std::move(fileName)), Rare(rare) {}
  void Reset() { *this = CardIllust(); }
  bool IsEmpty() const { return Id == 0; }
  std::uint32_t Id = 0;
  std::string FileName;
  Tarsk::RARITY Rare = Tarsk::RARITY::NONE;
};

class HomePresetData {
 public:
  HomePresetData() = default;
  // Every id is looked up in its master table; an id without a row is stored as empty.
  HomePresetData(std::uint32_t bg_id, std::uint32_t fg_id, std::uint32_t chara_id, std::uint32_t card_illust, bool isEvolve);

  const BackGround& Bg() const { return m_Bg; }
  const FrontEffect& Fe() const { return m_Fe; }
  const CharaPicture& Chara() const { return m_Chara; }
  const CardIllust& CardIllustration() const { return m_CardIllust; }
  bool IsEvolveCard = false;

  bool IsEnableRestChara() const { return m_CardIllust.FileName.empty() && !m_Chara.FileName.empty(); }
  bool IsEnableIllustUI() const { return m_Bg.FileName.empty() && !m_CardIllust.FileName.empty(); }
  bool IsEnableBgUI() const { return m_CardIllust.FileName.empty() && !m_Bg.FileName.empty(); }
  bool IsEnableFrontEffectUI() const { return m_CardIllust.FileName.empty() && !m_Fe.FileName.empty(); }
  // The card that stands for the preset: the character's, else the illustration's, else 0.
  std::uint32_t GetCardMasterID() const { return m_Chara.Id != 0 ? m_Chara.Id : m_CardIllust.Id; }
  bool IsEmpty() const { return m_Bg.IsEmpty() && m_Fe.IsEmpty() && m_Chara.IsEmpty() && m_CardIllust.IsEmpty(); }
  void Clear();

 private:
  BackGround m_Bg;
  FrontEffect m_Fe;
  CharaPicture m_Chara;
  CardIllust m_CardIllust;
};

using HomePresetDataPtr = std::shared_ptr<HomePresetData>;

class HomePresetManager final : public Fenlow::FenlowBehaviour {
 public:
  static inline const std::string FrontEffectAnimePrefabPathFormat = "BundleObjects/FrontEffectAnime/{0}";
  static inline const std::string CharaAnimePrefabPathFormat = "BundleObjects/Character/Memoria/{0}{1}";
  static constexpr int MAX_PRESETS = 4;
  static constexpr const char* kObjectName = "HomePresetManager";

  // Creates the one manager on an object kept across scene loads (once).
  static void Init();
  static HomePresetManager* Instance();
  static bool Exists();
  // Hands every full home record's presets to the manager.
  static void InstallHomeRecordLoad();

  int Index() const { return m_Index; }
  int MainIndex() const { return m_MainIndex; }

  // The records in list order, one per slot: the first four only; slots past a shorter list
  // hold an empty preset.
  void Load(const std::vector<Tarsk::ProtocolData::PresetData>& data);
  void DataInit();
  void ResetMain();
  void SetMain();
  bool IsSetMain() const { return m_MainIndex >= 0; }
  bool IsMain() const { return m_Index == m_MainIndex; }
  void UseMain();
  // Steps to the next preset that is not empty (at most three steps).
  void NextIndex(bool isRight);
  // The preset of the current slot; none before the first load.
  HomePresetDataPtr GetPrest() const { return m_prests[static_cast<std::size_t>(m_Index)]; }
  const std::array<HomePresetDataPtr, MAX_PRESETS>& GetPresets() const { return m_prests; }
  // Ignored for an index outside 0 to 3.
  void SetPrest(int index, HomePresetData data);
  void PresetReset(int editIndex);
  int ValidPresetNum() const;
  bool IsPresetsDataLastOne() const;
  std::vector<int> FindSameIdFromAllPreset(HomePresetType type, std::uint32_t id, bool isEvolveCard) const;

  // The slot the preset editor is working on (skipped by some searches); -1 for none.
  static int SelectedIndex();
  static void SetSelectedIndex(int index);

 protected:
  void OnDestroy() override;

 private:
  static bool IsSlot(int index) { return index >= 0 && index < MAX_PRESETS; }
  bool IsEmptySlot(int index) const;
  void SaveMain(int value);

  int m_Index = 0;
  int m_MainIndex = -1;
  std::array<HomePresetDataPtr, MAX_PRESETS> m_prests{};

 public:
  LUMEVA_COMPONENT_DECLARE(HomePresetManager);
};

}  // namespace Lumeva
