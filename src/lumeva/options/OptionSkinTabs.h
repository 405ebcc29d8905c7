#pragma once
// The live's look and sound in the options: the live-skin tab (note skins in pages of three per
// card-type colour, which also choose the tap effect, and the tap sound set with buttons to
// hear it) with its skin choice `SkinIconToggle`, and the live-production tab (light mode,
// performance time, member cut-ins, climax movie and the four live volumes). Both edit the
// dialog's copy of the option record; the live reads the stored record.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "lumeva/options/OptionTabs.h"
#include "tarsk/enums/CARD_TYPE.h"
#include "tarsk/mst/music/LiveTapSeMstTable.h"
#include "tarsk/ui/controls/ToggleButton.h"

namespace Lumeva {

// One selectable note skin: its title and four sample markers in one colour. A skin without a
// master row hides itself; a chosen skin ignores clicks.
class SkinIconToggle : public Fenlow::RectTransformBehaviour {
 public:
  void Initialize(std::uint32_t index, bool isCheck, Tarsk::CARD_TYPE type);
  std::uint32_t SkinId() const { return m_Index; }
  bool IsChecked() const { return m_IsCheck; }
  Tarsk::ToggleButton* Toggle() const { return onButtonToggleButton.Get(); }
  Tarsk::TextMeshUI* Title() const { return skinTitleTextMeshUI.Get(); }

  System::Action<std::uint32_t> OnCheck;

 protected:
  void OnDestroy() override { OnCheck = nullptr; }

 private:
  void SetShown(bool shown);
  void ApplyAtlas(Engine::SpriteAtlas* atlas, Tarsk::CARD_TYPE type);

  Engine::Ref<Tarsk::ToggleButton> onButtonToggleButton;
  Engine::Ref<Tarsk::TextMeshUI> skinTitleTextMeshUI;
  Engine::Ref<Engine::Image> normalIconSpriteRenderer, swingIconBaseSpriteRenderer, swingIconSpriteRenderer,
      starIconBaseSpriteRenderer, starIconSpriteRenderer, syncIconBaseSpriteRenderer, syncIconSpriteRenderer;
  std::uint32_t m_Index = 0;
  bool m_IsCheck = false;
  // The latest atlas request; an answer for an earlier one is dropped.
  std::uint32_t m_LoadSerial = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(SkinIconToggle);
};

class OptionTabLiveSkin : public OptionTabBase {
 public:
  static constexpr int kSkinsPerPage = 3;

  void Initialize(OptionRecord* saveData) override;
  void PlayMove() override;
  void StopMove() override;
  void DoInitialize() override;

  void ChangeSkinPage();
  void OnSelectedRhythmIconToggle(std::uint32_t id);
  void OnChangedTapSE(float value);
  void ReturnDefaultValueButtonEvent();
  void ChangeColor(int index);
  // The last page index for pages of three skins.
  static int maxPage(int skinCount);
  int maxPage() const;
  void NextPage();
  void PrevPage();

  int CurrentPage() const { return currentPage; }
  Tarsk::CARD_TYPE CurrentType() const { return currentType; }
  const std::optional<Tarsk::LiveTapSeMst>& TapSeMst() const { return m_TapSeMst; }
  SkinIconToggle* Toggle(int index) const;
  OptionSettingValueUI* TapSeRow() const { return m_LiveSE.Get(); }
  Tarsk::ButtonEvent* NextButton() const { return m_SkinIconNextButton.Get(); }
  Tarsk::ButtonEvent* PrevButton() const { return m_SkinIconPrevButton.Get(); }
  Tarsk::ButtonEvent* PlayTapButton() const { return m_PlayMarkerTapSeButton.Get(); }
  Tarsk::ButtonEvent* PlayFlickButton() const { return m_PlayMarkerFlickSeButton.Get(); }
  Lumeva::UI::Dropdown* ColorDropDown() const { return m_RhythmIconTypeDropDown.Get(); }
  OptionLiveSampleController* Preview() const { return m_OptionLiveSampleController.Get(); }

 private:
  void PlayTapSound(bool flick);

  Engine::Ref<Lumeva::UI::Dropdown> m_RhythmIconTypeDropDown;
  std::vector<Engine::Ref<SkinIconToggle>> m_Toggles;
  Engine::Ref<Tarsk::ButtonEvent> m_SkinIconNextButton, m_SkinIconPrevButton;
  Engine::Ref<OptionSettingValueUI> m_LiveSE;
  Engine::Ref<Tarsk::ButtonEvent> m_ReturnDefaultValueButton, m_PlayMarkerTapSeButton, m_PlayMarkerFlickSeButton;
  Engine::Ref<OptionLiveSampleController> m_OptionLiveSampleController;
  std::optional<Tarsk::LiveTapSeMst> m_TapSeMst;
  Tarsk::CARD_TYPE currentType = Tarsk::CARD_TYPE::SMILE;
  int currentPage = 0;
  bool m_Wired = false;

 public:
  LUMEVA_COMPONENT_DECLARE(OptionTabLiveSkin);
};

class OptionTabLiveProduction : public OptionTabBase {
 public:
  void Initialize(OptionRecord* saveData) override;
  void DoInitialize() override;
  void Close() override;
  void DoOnDestroy() override;

  Tarsk::ToggleRadio* Toggles(int index) const;
  OptionSliderUI* Slider(int index) const;
  bool IsPlayingBgm() const { return m_IsPlayingBgm; }
  const std::optional<Tarsk::LiveTapSeMst>& TapSeMst() const { return m_TapSeMst; }

 private:
  void PlayMusicPreview();
  void PlaySe(int channel, std::uint32_t soundId);

  Engine::Ref<Tarsk::ToggleRadio> m_LiveActionModeToggles, m_PerformanceTimeToggles, m_MemberCutInToggles,
      m_PlayClimaxMovieToggles;
  Engine::Ref<OptionSliderUI> m_LiveMusicVolumeSliderUI, m_LiveSEVolumeSliderUI, m_LiveTapSEVolumeSliderUI,
      m_LiveVoiceVolumeSliderUI;
  std::optional<Tarsk::LiveTapSeMst> m_TapSeMst;
  Tarsk::SoundManager::PlayOption m_SePlayOption = Tarsk::SoundManager::DefaultSePlayOption;
  bool m_IsPlayingBgm = false;
  Tarsk::SoundManager::PlaybackHandle m_SePlayback;
  bool m_Wired = false;

 public:
  LUMEVA_COMPONENT_DECLARE(OptionTabLiveProduction);
};

}  // namespace Lumeva
