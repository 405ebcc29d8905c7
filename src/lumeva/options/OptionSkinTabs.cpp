/*
 * Runs two option tabs that edit one shared kind of OptionRecord: one picks the marker skin and
 * tap sound set, the other the live's display modes and volumes. Each tab's Initialize attaches
 * the handlers once and ends in DoInitialize, which copies the record's values into the controls.
 * After that, user input flows the other way: a handler writes to the record, updates the preview
 * or the SoundManager, and calls Changed. The skin tab shows its skins through a fixed set of
 * reused cells, which are filled again whenever the page, the colour or the choice changes.
 */
#include "lumeva/options/OptionSkinTabs.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "lumeva/live/views/LiveSkinLoaders.h"
#include "tarsk/mst/music/RhythmIconMstTable.h"
#include "tarsk/sound/SoundKey.h"

namespace Lumeva {

namespace {

using SoundManager = Tarsk::SoundManager;
using SeChannel = Tarsk::SoundManager::SeChannel;

// Copies the row, so a tab can keep it as a member without holding on to the table. An unknown id
// gives an empty optional, which the play methods treat as silence.
std::optional<Tarsk::LiveTapSeMst> TapSoundSet(std::uint32_t id) {
  const auto row = Tarsk::LiveTapSeMstTable::Get(id);
  return row ? std::optional<Tarsk::LiveTapSeMst>(*row) : std::nullopt;
}


// Builds the atlas key from the kind and the numeric card type: "star" with type 1 gives
// "marker_star_1". The enum's numbers are therefore part of the sprite names and can't be
// renumbered on their own.
std::string SpriteName(const char* kind, Tarsk::CARD_TYPE type) {
  return std::string("marker_") + kind + "_" + std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace

// --- skin choice ---

void SkinIconToggle::SetShown(bool shown) {
  if (onButtonToggleButton) onButtonToggleButton->sceneObject()->SetActive(shown);
  if (skinTitleTextMeshUI) skinTitleTextMeshUI->sceneObject()->SetActive(shown);
  for (auto* view : {normalIconSpriteRenderer.Get(), swingIconBaseSpriteRenderer.Get(), swingIconSpriteRenderer.Get(),
                     starIconBaseSpriteRenderer.Get(), starIconSpriteRenderer.Get(), syncIconBaseSpriteRenderer.Get(),
                     syncIconSpriteRenderer.Get()})
    if (view) view->sceneObject()->SetActive(shown);
}

// Refills a reused cell for another skin id. OnCheck is left alone, since the owning tab sets it
// once, while the click handler is replaced on every call.
void SkinIconToggle::Initialize(std::uint32_t index, bool isCheck, Tarsk::CARD_TYPE type) {
  m_Index = index;
  m_IsCheck = isCheck;
  // Raised before the row lookup, so that even a cell about to be hidden disowns an atlas request
  // still running from its previous skin.
  ++m_LoadSerial;
  const auto row = Tarsk::RhythmIconMstTable::Get(index);
  // The last page may have more cells than skins left; an id without a row hides the whole cell.
  if (!row) return SetShown(false);
  SetShown(true);
  if (onButtonToggleButton) {
    onButtonToggleButton->SetSelect(isCheck);
    const Engine::Ref<SkinIconToggle> self(this);
    // Reads index and check state at click time, not when the handler was made. A click on the
    // skin already chosen does nothing.
    onButtonToggleButton->OnClick = System::Action<>([self] {
      if (self && !self->m_IsCheck) self->OnCheck.Call(self->m_Index);
    });
  }
  if (skinTitleTextMeshUI) skinTitleTextMeshUI->SetText(row->Name());
  // The skin's sample markers; without its atlas the template's pictures stay.
  const Engine::Ref<SkinIconToggle> self(this);
  // Atlases may arrive late or out of order. Say the cell asks for skin 2 with serial 5, then for
  // skin 8 with serial 6: when the first atlas arrives, 5 no longer equals 6 and it is dropped, so
  // it can't paint over skin 8.
  const std::uint32_t serial = m_LoadSerial;
  LiveMarkerAtlasLoader::LoadAtlas(this, index, System::Action<Engine::SpriteAtlas*>([self, serial, type](Engine::SpriteAtlas* atlas) {
    if (self && self->m_LoadSerial == serial) self->ApplyAtlas(atlas, type);
  }));
}

// Each view is updated on its own: a missing view or sprite skips just that one, and the view
// keeps both its picture and its colour.
void SkinIconToggle::ApplyAtlas(Engine::SpriteAtlas* atlas, Tarsk::CARD_TYPE type) {
  if (!atlas) return;
  const auto set = [&](Engine::Image* view, const char* kind) {
    if (!view) return;
    Engine::Sprite* sprite = atlas->GetSprite(SpriteName(kind, type));
    if (!sprite) return;
    view->setSprite(sprite);
    view->setColor(Engine::Color::white());
  };
  // All four markers share the "base" sprite. The normal marker has nothing more, while swing,
  // star and sync each get a second picture of their own kind below.
  for (auto* base : {normalIconSpriteRenderer.Get(), swingIconBaseSpriteRenderer.Get(), starIconBaseSpriteRenderer.Get(),
                     syncIconBaseSpriteRenderer.Get()})
    set(base, "base");
  set(swingIconSpriteRenderer.Get(), "slider");
  set(starIconSpriteRenderer.Get(), "star");
  set(syncIconSpriteRenderer.Get(), "sync");
}

// --- live-skin tab ---

SkinIconToggle* OptionTabLiveSkin::Toggle(int index) const {
  // An index out of range and an empty slot both give null, so callers need a single check.
  return index >= 0 && static_cast<std::size_t>(index) < m_Toggles.size() ? m_Toggles[static_cast<std::size_t>(index)].Get() : nullptr;
}

// Gives the zero-based index of the last page, not the number of pages. With n skins per page, 2n
// skins give 2 - 1 = 1, and 2n + 1 skins give 2. Without the correction a full last page would be
// followed by an empty one. No skins give -1, which still works with the comparisons in
// ChangeSkinPage and NextPage.
int OptionTabLiveSkin::maxPage(int skinCount) {
  return skinCount / kSkinsPerPage - (skinCount % kSkinsPerPage == 0 ? 1 : 0);
}
int OptionTabLiveSkin::maxPage() const { return maxPage(Tarsk::RhythmIconMstTable::Count()); }

void OptionTabLiveSkin::Initialize(OptionRecord* saveData) {
  OptionTabBase::Initialize(saveData);
  const OptionRecord& r = GetSaveData();
  const Engine::Ref<OptionTabLiveSkin> self(this);
  if (m_LiveSE) {
    m_LiveSE->OnValueChanged = System::Action<int>([self](int v) {
      if (self) self->OnChangedTapSE(static_cast<float>(v));
    });
  }
  // These handlers are attached on the first call only; later calls just load the record's values.
  // Each handler tests its reference to the tab before using it.
  if (!m_Wired) {
    m_Wired = true;
    if (m_ReturnDefaultValueButton) m_ReturnDefaultValueButton->SetOnClick([self] {
      if (self) self->ReturnDefaultValueButtonEvent();
    });
    if (m_PlayMarkerTapSeButton) m_PlayMarkerTapSeButton->SetOnClick([self] {
      if (self) self->PlayTapSound(false);
    });
    if (m_PlayMarkerFlickSeButton) m_PlayMarkerFlickSeButton->SetOnClick([self] {
      if (self) self->PlayTapSound(true);
    });
    if (m_SkinIconNextButton) m_SkinIconNextButton->SetOnClick([self] {
      if (self) self->NextPage();
    });
    if (m_SkinIconPrevButton) m_SkinIconPrevButton->SetOnClick([self] {
      if (self) self->PrevPage();
    });
    if (m_RhythmIconTypeDropDown) {
      m_RhythmIconTypeDropDown->SetupOptions(std::vector<std::string>{"SMILE", "PURE", "COOL"});
      m_RhythmIconTypeDropDown->SetOnValueChanged(
          Lumeva::UI::Dropdown::ValueChanged([self](int index, const Engine::Dropdown::OptionData&) {
            if (self) self->ChangeColor(index);
          }));
    }
    // Cells report the skin id, not their position, so this handler stays right when a page change
    // gives the cell another skin.
    for (auto& toggle : m_Toggles)
      if (toggle) toggle->OnCheck = System::Action<std::uint32_t>([self](std::uint32_t id) {
        if (self) self->OnSelectedRhythmIconToggle(id);
      });
  }
  if (auto* preview = Preview()) {
    preview->Initialize(r.RhythmIconId(), static_cast<float>(r.RhythmIconSize()), static_cast<float>(r.RhythmLaneLength()),
                        static_cast<float>(r.RhythmIconsPositon()), static_cast<float>(r.RhythmStartIconPosition()),
                        r.IsLiveSmallIcon());
    // The record stores whether the display is centred, the preview whether it is small, so both
    // flags are inverted here.
    preview->IsComboUISmall = !r.IsComboViewCenter();
    preview->IsInputResultUISmall = !r.IsInputResultCenter();
    preview->SetComboUISize(r.ComboSize());
    preview->SetComboUITransparent(r.ComboTransparent());
    preview->SetInputResultUISize(r.InputResultSize());
    preview->SetInputResultUITransparent(r.InputResultTransparent());
  }
  if (m_LiveSE) {
    // The row's set-up reports its first value before the handler may store it.
    const auto handler = m_LiveSE->OnValueChanged;
    m_LiveSE->OnValueChanged = nullptr;
    m_LiveSE->Initialize(Setting(&OptionUiSettings::m_LiveSE), static_cast<int>(r.TapSEId()));
    m_LiveSE->OnValueChanged = handler;
  }
  // Card types start at 1 and dropdown entries at 0: type 1 shows entry 0, "SMILE". ChangeColor
  // does the reverse.
  if (m_RhythmIconTypeDropDown) m_RhythmIconTypeDropDown->SetCaption(static_cast<int>(currentType) - 1);
  DoInitialize();
}

// Brings the controls and preview back in line with the record, and looks up the tap sound row
// again so that the play buttons match the stored id. It calls ChangeSkinPage last and leaves
// currentPage as it was.
void OptionTabLiveSkin::DoInitialize() {
  const OptionRecord& r = GetSaveData();
  m_TapSeMst = TapSoundSet(r.TapSEId());
  if (m_LiveSE) {
    // Showing the stored set is no change of it.
    const auto handler = m_LiveSE->OnValueChanged;
    m_LiveSE->OnValueChanged = nullptr;
    m_LiveSE->SetValue(static_cast<int>(r.TapSEId()));
    m_LiveSE->OnValueChanged = handler;
  }
  if (auto* preview = Preview()) {
    preview->SetMarkerSpeed(r.RhythmIconSpeedNormal());
    preview->SetMarkerInfo(static_cast<float>(r.RhythmIconSize()), static_cast<float>(r.RhythmLaneLength()),
                           static_cast<float>(r.RhythmIconsPositon()), static_cast<float>(r.RhythmStartIconPosition()),
                           r.IsLiveSmallIcon());
    preview->SetLongLane(r.LongPressLineDepth());
  }
  ChangeSkinPage();
}

void OptionTabLiveSkin::ChangeSkinPage() {
  const std::uint32_t chosen = GetSaveData().RhythmIconId();
  for (int k = 0; k < static_cast<int>(m_Toggles.size()); ++k) {
    SkinIconToggle* toggle = Toggle(k);
    if (!toggle) continue;
    // Ids are numbered from 1 across the pages: with six cells, page 2 starts at 6 * 2 + 0 + 1 =
    // 13. This relies on skin ids running from 1 without gaps, and on the number of cells matching
    // kSkinsPerPage, which maxPage divides by.
    const auto id = static_cast<std::uint32_t>(static_cast<int>(m_Toggles.size()) * currentPage + k + 1);
    toggle->Initialize(id, id == chosen, currentType);
  }
  const int last = maxPage();
  if (m_SkinIconNextButton) m_SkinIconNextButton->sceneObject()->SetActive(currentPage < last);
  if (m_SkinIconPrevButton) m_SkinIconPrevButton->sceneObject()->SetActive(currentPage > 0);
}

void OptionTabLiveSkin::NextPage() {
  if (currentPage >= maxPage()) return;
  ++currentPage;
  ChangeSkinPage();
}

void OptionTabLiveSkin::PrevPage() {
  if (currentPage <= 0) return;
  --currentPage;
  ChangeSkinPage();
}

void OptionTabLiveSkin::OnSelectedRhythmIconToggle(std::uint32_t id) {
  OptionRecord& r = GetSaveData();
  // Choosing the stored skin again returns early, so Changed isn't called for nothing.
  if (id == r.RhythmIconId()) return;
  r.RhythmIconId(id);
  // The tap effect has no choice of its own here; it takes the same id as the skin.
  r.TapEffectId(id);
  if (auto* preview = Preview()) {
    preview->SetMarkerUI(id, currentType);
    preview->SetInputEffectUI(id);
  }
  // Refills the cells so that the check mark moves from the old skin to the new one.
  ChangeSkinPage();
  Changed();
}

// The colour only selects which sample markers are shown. It lives in currentType and not in the
// record, so Changed isn't called.
void OptionTabLiveSkin::ChangeColor(int index) {
  if (index < 0 || index > 2) return;
  currentType = static_cast<Tarsk::CARD_TYPE>(index + 1);
  if (auto* preview = Preview()) preview->SetMarkerUI(GetSaveData().RhythmIconId(), currentType);
  ChangeSkinPage();
}

void OptionTabLiveSkin::OnChangedTapSE(float value) {
  // Drops the fraction and raises negatives to zero before the unsigned conversion: 3.7 becomes 3,
  // and -2.0 becomes 0.
  const auto id = static_cast<std::uint32_t>(std::max(0.0f, std::trunc(value)));
  GetSaveData().TapSEId(id);
  m_TapSeMst = TapSoundSet(id);
  Changed();
}

// Resets only the tap sound row; the chosen skin and its tap effect stay.
void OptionTabLiveSkin::ReturnDefaultValueButtonEvent() {
  if (m_LiveSE) m_LiveSE->SetDefaultValue();
  Changed();
}

void OptionTabLiveSkin::PlayTapSound(bool flick) {
  if (!m_TapSeMst) return;
  const std::uint32_t id = flick ? m_TapSeMst->FlickSoundId() : m_TapSeMst->TapPerfectSoundId();
  // An id of 0 means the set has no sound for this kind of tap.
  if (id != 0) SoundManager::PlaySe(Tarsk::Sound::SoundId::Create(id));
}

// Brightness and effect size are handed over here because neither Initialize nor DoInitialize
// passes them to the preview.
void OptionTabLiveSkin::PlayMove() {
  const OptionRecord& r = GetSaveData();
  if (auto* preview = Preview()) {
    preview->SetBrightness(static_cast<float>(r.LiveMovieBrightness()));
    preview->SetEffectSize(static_cast<float>(r.TapEffectSize()));
    preview->StartMarkerMove();
  }
}

void OptionTabLiveSkin::StopMove() {
  if (auto* preview = Preview()) preview->ResetMoveMarker();
}

// --- live-production tab ---

Tarsk::ToggleRadio* OptionTabLiveProduction::Toggles(int index) const {
  const std::array<Tarsk::ToggleRadio*, 4> toggles{m_LiveActionModeToggles.Get(), m_PerformanceTimeToggles.Get(),
                                                   m_MemberCutInToggles.Get(), m_PlayClimaxMovieToggles.Get()};
  return index >= 0 && index < 4 ? toggles[static_cast<std::size_t>(index)] : nullptr;
}

OptionSliderUI* OptionTabLiveProduction::Slider(int index) const {
  const std::array<OptionSliderUI*, 4> sliders{m_LiveMusicVolumeSliderUI.Get(), m_LiveSEVolumeSliderUI.Get(),
                                               m_LiveTapSEVolumeSliderUI.Get(), m_LiveVoiceVolumeSliderUI.Get()};
  return index >= 0 && index < 4 ? sliders[static_cast<std::size_t>(index)] : nullptr;
}

void OptionTabLiveProduction::Initialize(OptionRecord* saveData) {
  OptionTabBase::Initialize(saveData);
  m_TapSeMst = TapSoundSet(GetSaveData().TapSEId());
  InitSliders({{m_LiveMusicVolumeSliderUI.Get(), &OptionUiSettings::m_LiveMusicVolume},
               {m_LiveSEVolumeSliderUI.Get(), &OptionUiSettings::m_LiveSEVolume},
               {m_LiveTapSEVolumeSliderUI.Get(), &OptionUiSettings::m_LiveTapSEVolume},
               {m_LiveVoiceVolumeSliderUI.Get(), &OptionUiSettings::m_LiveVoiceVolume}});
  if (!m_Wired) {
    m_Wired = true;
    const Engine::Ref<OptionTabLiveProduction> self(this);
    // Common wrapper for the radio groups: it stores the picked index through the given function,
    // then reports the change.
    const auto toggle = [self](Tarsk::ToggleRadio* toggles, std::function<void(OptionRecord&, int)> store) {
      OnToggle(toggles, [self, store = std::move(store)](int index) {
        if (!self) return;
        store(self->GetSaveData(), index);
        self->Changed();
      });
    };
    // The action mode keeps the raw index, while the other three groups convert it to a bool.
    // DoInitialize mirrors this with Select against SelectBool, so the two places must change
    // together.
    toggle(m_LiveActionModeToggles.Get(), [](OptionRecord& r, int i) { r.IsLiveModeLight(i); });
    toggle(m_PerformanceTimeToggles.Get(), [](OptionRecord& r, int i) { r.IsLightPerformanceTime(IntToBool(i)); });
    toggle(m_MemberCutInToggles.Get(), [](OptionRecord& r, int i) { r.IsShowMemberCutIn(IntToBool(i)); });
    toggle(m_PlayClimaxMovieToggles.Get(), [](OptionRecord& r, int i) { r.IsPlayClimaxMovie(IntToBool(i)); });
    const auto on = [self](OptionSliderUI* slider, std::function<void(OptionTabLiveProduction&, float)> change,
                           std::function<void(OptionTabLiveProduction&)> preview) { OnVolumeSlider(self, slider, std::move(change), std::move(preview)); };
    // The volume handlers store v as it arrives, so it must already be on the record's scale, not
    // the slider's.
    on(m_LiveMusicVolumeSliderUI.Get(), [](OptionTabLiveProduction& t, float v) {
      t.GetSaveData().LiveMusicVolume(v);
      t.PlayMusicPreview();
    }, [](OptionTabLiveProduction& t) { t.PlayMusicPreview(); });
    on(m_LiveSEVolumeSliderUI.Get(), [](OptionTabLiveProduction& t, float v) {
      t.GetSaveData().LiveSEVolume(v);
      SoundManager::SetVolumeSe(SeChannel::Live, v);
    }, [](OptionTabLiveProduction& t) { t.PlaySe(SeChannel::Live, t.Setting(&OptionUiSettings::m_LiveSePreviewSoundId)); });
    on(m_LiveTapSEVolumeSliderUI.Get(), [](OptionTabLiveProduction& t, float v) {
      t.GetSaveData().LiveTapSEVolume(v);
      SoundManager::SetVolumeSe(SeChannel::LiveTap, v);
    }, [](OptionTabLiveProduction& t) {
      // Without a row of the chosen tap sound set there is nothing to hear.
      if (t.m_TapSeMst) t.PlaySe(SeChannel::LiveTap, t.m_TapSeMst->TapPerfectSoundId());
    });
    on(m_LiveVoiceVolumeSliderUI.Get(), [](OptionTabLiveProduction& t, float v) {
      t.GetSaveData().LiveVoiceVolume(v);
      // Voice has no sample sound, hence the null preview.
      SoundManager::SetVolumeVoice(v);
    }, nullptr);
  }
  DoInitialize();
}

void OptionTabLiveProduction::DoInitialize() {
  // A copy, unlike the reference used in the skin tab: if setting a control makes a handler write
  // to the live record, the values still to be shown don't change.
  const OptionRecord r = GetSaveData();
  Select(m_LiveActionModeToggles.Get(), r.IsLiveModeLight());
  SelectBool(m_PerformanceTimeToggles.Get(), r.IsLightPerformanceTime());
  SelectBool(m_MemberCutInToggles.Get(), r.IsShowMemberCutIn());
  const auto set = [](OptionSliderUI* slider, float stored) {
    // The record holds fractions and the slider shows percent: 0.5 is shown as 50.
    if (slider) slider->SliderValue(stored * 100.0f);
  };
  set(m_LiveMusicVolumeSliderUI.Get(), r.LiveMusicVolume());
  set(m_LiveSEVolumeSliderUI.Get(), r.LiveSEVolume());
  set(m_LiveTapSEVolumeSliderUI.Get(), r.LiveTapSEVolume());
  set(m_LiveVoiceVolumeSliderUI.Get(), r.LiveVoiceVolume());
  SelectBool(m_PlayClimaxMovieToggles.Get(), r.IsPlayClimaxMovie());
}

// The live's music at the live volume, looping, started once.
void OptionTabLiveProduction::PlayMusicPreview() {
  // Set before the early return, so that moving the slider also changes the volume of music
  // already playing.
  SoundManager::SetVolumeBgm(GetSaveData().LiveMusicVolume());
  if (m_IsPlayingBgm) return;
  m_IsPlayingBgm = true;
  // Works on a clone, which leaves the shared default options as they are for other music.
  auto option = SoundManager::DefaultBgmPlayOption.Clone();
  option.isLoop = true;
  option.isCrossFade = false;
  option.loopOption = Tarsk::SoundManager::LoopOption::ForceLoop;
  SoundManager::PlayBgm(std::string(Tarsk::SoundKey::OptionScene::Bgm::LiveMusic), option);
}

// Plays through the member playback, which gives Close and DoOnDestroy something to stop.
void OptionTabLiveProduction::PlaySe(int channel, std::uint32_t soundId) {
  PlayPreviewSe(m_SePlayback, m_SePlayOption, channel, soundId);
}

// Clearing the flag lets the preview music start again the next time the tab is used. The sliders
// changed the SoundManager's volumes directly, so ApplyGeneralVolumes has to run when the tab is
// left.
void OptionTabLiveProduction::Close() {
  m_IsPlayingBgm = false;
  m_SePlayback.Stop(nullptr);
  ApplyGeneralVolumes(GetSaveData());
}

void OptionTabLiveProduction::DoOnDestroy() { m_SePlayback.Stop(nullptr); }

LUMEVA_COMPONENT_DEFINE(SkinIconToggle, "Lumeva.SkinIconToggle", onButtonToggleButton, skinTitleTextMeshUI,
                        normalIconSpriteRenderer, swingIconBaseSpriteRenderer, swingIconSpriteRenderer,
                        starIconBaseSpriteRenderer, starIconSpriteRenderer, syncIconBaseSpriteRenderer,
                        syncIconSpriteRenderer);
// The registered name begins with "Tarsk." although the class is in the Lumeva namespace, so it
// can't be derived from the C++ name. Run-time state such as currentPage and m_Wired is not in the
// list.
LUMEVA_DERIVED_COMPONENT_DEFINE(OptionTabLiveSkin, OptionTabBase, "Tarsk.OptionTabLiveSkin", m_RhythmIconTypeDropDown,
                                m_Toggles, m_SkinIconNextButton, m_SkinIconPrevButton, m_LiveSE,
                                m_ReturnDefaultValueButton, m_PlayMarkerTapSeButton, m_PlayMarkerFlickSeButton,
                                m_OptionLiveSampleController);
LUMEVA_DERIVED_COMPONENT_DEFINE(OptionTabLiveProduction, OptionTabBase, "Lumeva.OptionTabLiveProduction",
                                m_LiveActionModeToggles, m_PerformanceTimeToggles, m_MemberCutInToggles,
                                m_PlayClimaxMovieToggles, m_LiveMusicVolumeSliderUI, m_LiveSEVolumeSliderUI,
                                m_LiveTapSEVolumeSliderUI, m_LiveVoiceVolumeSliderUI);

}  // namespace Lumeva
