#include "lumeva/options/OptionScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>

#include "engine/audio/AudioEngine.h"
#include "engine/templates/SceneTemplate.h"
#include "lumeva/live/LiveUtils.h"
#include "lumeva/options/OptionSkinTabs.h"
#include "tarsk/data/managers/MngCardData.h"
#include "tarsk/data/managers/MngDeckData.h"
#include "tarsk/data/model/HeldAmounts.h"
#include "tarsk/data/model/testing/ModelTables.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/loader/Loader.h"
#include "tarsk/masterdata/SampleTablesTesting.h"
#include "tarsk/mst/music/LiveTapEffectMstTable.h"
#include "tarsk/mst/music/RhythmIconMstTable.h"
#include "tarsk/mst/story/SoundCueTables.h"
#include "tarsk/mst/story/SoundKeyTables.h"
#include "tarsk/sound/SoundLoader.h"
#include "tarsk/sound/testing/ScriptedAudioRoute.h"
#include "tarsk/scene/SceneRegistry.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/dialog/TextDialog.h"
#include "tarsk/ui/testing/UiPictureTest.h"

namespace {

using namespace Lumeva;
namespace fs = std::filesystem;
using Tab = OptionDialogObject::TAB_TYPE;

void UseOptionContent() {
  for (const char* art : {"UI/Options", "UI/Live", "UI/Menus"}) Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / art, art, ".png");
  Testing::UseTemplateFolder(LUMEVA_UI_BUILT);
  Tarsk::InputManager::Construct();
  Tarsk::SceneRegistry::RegisterScenes(LUMEVA_UI_CONTENT "/scenes");
}

OptionRecord& Stored() { return Tarsk::MngSaveData::OptionSaveData().OptionData(); }

// The sorting order of the main UI's text dialog (content/ui/shell/MainUI.json).
constexpr int kTextDialogLayer = 1100;

// The options opened over a bare screen, with the shared text dialog for the discard question.
class OptionSceneTest : public Testing::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    UseOptionContent();
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::DialogMstTable>(
        "id,title,message,button_id,master_release_label_id\n"
        "OptionSettingChangeCancelConfirm,確認,変更を破棄しますか？,[CancelButton/OkButton],1\n"));
    // The shared text dialog stands over the options, on its layer in the client's main UI.
    canvas->setSortingOrder(kTextDialogLayer);
    Tarsk::TextDialog::SetObject(MakeDialog<Tarsk::TextDialogObject>("TextDialog"));
    // Every test starts from a new player's options.
    Tarsk::MngSaveData::OptionSaveData().OptionData(OptionRecord{});
  }
  template <class F>
  bool RunUntil(F done) {
    for (int i = 0; i < 120 && !done(); ++i) Frames();
    return done();
  }
  OptionDialogObject* Open(OptionScene::OptionType type = OptionScene::OptionType::Live) {
    OptionScene::Open(type, System::Action<>([this] { ++oks; }), System::Action<>([this] { ++cancels; }),
                      Tarsk::LIVE_LEVEL::NORMAL, false);
    EXPECT_TRUE(RunUntil([] { return OptionScene::Instance() && OptionScene::Instance()->Dialog()->IsOpened() &&
                                     !OptionScene::Instance()->Dialog()->IsBusy(); }));
    Frames(2);
    return OptionScene::Instance() ? OptionScene::Instance()->Dialog() : nullptr;
  }
  bool Closed() {
    return RunUntil([] { return OptionScene::Instance() == nullptr; });
  }
  OptionTabLive* LiveTab(OptionDialogObject* d) { return dynamic_cast<OptionTabLive*>(d->Tab(Tab::LIVE)); }
  int oks = 0, cancels = 0;
};

TEST_F(OptionSceneTest, OkStoresTheEditedCopyAndWritesTheSaveFile) {
  Stored().RhythmIconSpeedHard(5.7f);
  OptionDialogObject* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  OptionTabLive* tab = LiveTab(dialog);
  ASSERT_NE(tab, nullptr);
  // The Hard row holds tenths of the stored speed and shows the speed itself.
  OptionSettingValueUI* hard = tab->Row("m_RhythmIconSpeedHard");
  EXPECT_EQ(hard->GetValue(), 57);
  EXPECT_EQ(hard->ValueText()->GetText(), "5.7");
  hard->Regulator()->SetValue(58, true);
  OptionSettingValueUI* size = tab->Row("m_RhythmIconSize");
  size->SetValue(120);
  EXPECT_FLOAT_EQ(dialog->EditedRecord().RhythmIconSpeedHard(), 5.8f);
  // Nothing reaches the stored record before OK.
  EXPECT_FLOAT_EQ(Stored().RhythmIconSpeedHard(), 5.7f);
  EXPECT_EQ(Stored().RhythmIconSize(), 100u);
  dialog->OkButton()->SimulateClick();
  ASSERT_TRUE(Closed());
  EXPECT_EQ(oks, 1);
  EXPECT_EQ(cancels, 0);
  EXPECT_FLOAT_EQ(Stored().RhythmIconSpeedHard(), 5.8f);
  EXPECT_EQ(Stored().RhythmIconSize(), 120u);
  const auto reloaded = Tarsk::Data::SaveData::OptionSaveData::Load();
  EXPECT_FLOAT_EQ(reloaded.OptionData().RhythmIconSpeedHard(), 5.8f);
  EXPECT_EQ(reloaded.OptionData().RhythmIconSize(), 120u);
}

// Holding plus on a row: nothing for a second, then a step with its step sound every tenth of
// a second; lifting the finger ends the steps and their sound.
TEST_F(OptionSceneTest, HoldingPlusOnARowStepsUntilTheFingerLifts) {
  OptionDialogObject* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  OptionSettingValueUI* size = LiveTab(dialog)->Row("m_RhythmIconSize");
  Tarsk::ButtonValueRegulator* regulator = size->Regulator();
  auto* plus = regulator->transform()->Find("Plus")->sceneObject()->GetComponent<Tarsk::ButtonEvent>();
  ASSERT_EQ(plus->FingerReach(), "");
  // Each step the row sounds: counted on the way to the row's own sound.
  int steps = 0;
  regulator->OnTouchChangeValue = System::Action<>([&steps, sound = regulator->OnTouchChangeValue] {
    ++steps;
    sound.Call();
  });
  const int start = size->GetValue();
  const Engine::Vector2 at = ScreenMiddle(plus);
  Step({Testing::TouchDown(at.x, at.y)});
  Frames(18, 0.05);
  EXPECT_EQ(size->GetValue(), start);
  EXPECT_EQ(steps, 0);
  Frames(10, 0.05);
  EXPECT_GT(size->GetValue(), start + 2);
  EXPECT_GT(steps, 2);
  Step({Testing::TouchUp(at.x, at.y)});
  const int held = size->GetValue();
  steps = 0;
  Frames(20, 0.05);
  EXPECT_EQ(size->GetValue(), held);
  EXPECT_EQ(steps, 0) << "step sounds after the finger lifted";
}

// Holding plus on a volume slider: nothing for a second, then a step every tenth of a second;
// lifting the finger ends the repeat (the step already waiting may still come) and nothing
// steps after it.
TEST_F(OptionSceneTest, HoldingPlusOnAVolumeSliderStepsUntilTheFingerLifts) {
  // LiveSkin (2) is the sound tab's index.
  OptionDialogObject* dialog = Open(OptionScene::OptionType::LiveSkin);
  ASSERT_NE(dialog, nullptr);
  auto* volume = dynamic_cast<OptionTabVolume*>(dialog->CurrentTab());
  ASSERT_NE(volume, nullptr);
  OptionSliderUI* se = volume->Slider(4);
  se->SliderValue(20);
  // Each step changes the value: counted on the way to the tab's own handler.
  int steps = 0;
  se->OnValueChanged = System::Action<float>([&steps, changed = se->OnValueChanged](float value) {
    ++steps;
    changed.Call(value);
  });
  Tarsk::ButtonEvent* plus = se->PlusButton();
  ASSERT_EQ(plus->FingerReach(), "");
  const Engine::Vector2 at = ScreenMiddle(plus);
  Step({Testing::TouchDown(at.x, at.y)});
  Frames(18, 0.05);
  EXPECT_EQ(se->SliderValue(), 20.0f);
  EXPECT_EQ(steps, 0);
  Frames(10, 0.05);
  EXPECT_TRUE(se->IsRepeating());
  EXPECT_GT(se->SliderValue(), 22.0f);
  Step({Testing::TouchUp(at.x, at.y)});
  EXPECT_FALSE(se->IsRepeating());
  Frames(2, 0.05);
  const float held = se->SliderValue();
  steps = 0;
  Frames(20, 0.05);
  EXPECT_EQ(se->SliderValue(), held);
  EXPECT_EQ(steps, 0) << "steps after the finger lifted";
  EXPECT_FLOAT_EQ(dialog->EditedRecord().SeVolume(), held / 100.0f);
}

TEST_F(OptionSceneTest, CancelAsksOnlyWhenTheCopyDiffersAndEscapeKeepsTheEdits) {
  OptionDialogObject* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  OptionSettingValueUI* size = LiveTab(dialog)->Row("m_RhythmIconSize");
  // Changed and changed back: closes at once.
  size->SetValue(130);
  size->SetValue(100);
  EXPECT_TRUE(dialog->IsSettingChanged());
  dialog->CancelButton()->SimulateClick();
  ASSERT_TRUE(Closed());
  EXPECT_EQ(cancels, 1);
  EXPECT_FALSE(Tarsk::TextDialog::Object()->IsOpened());

  dialog = Open();
  ASSERT_NE(dialog, nullptr);
  LiveTab(dialog)->Row("m_RhythmIconSize")->SetValue(130);
  dialog->CancelButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([] { return Tarsk::TextDialog::Object()->IsOpened(); }));
  EXPECT_TRUE(dialog->IsChangeConfirm());
  Frames(2);
  // Escape: the options stay open with the edits.
  Tarsk::TextDialog::Object()->EscapeButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([] { return Tarsk::TextDialog::Object()->IsClosed(); }));
  Frames(2);
  EXPECT_TRUE(dialog->IsOpened());
  EXPECT_FALSE(dialog->IsChangeConfirm());
  EXPECT_EQ(dialog->EditedRecord().RhythmIconSize(), 130u);
  // The discard answer closes and drops them.
  dialog->CancelButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([] { return Tarsk::TextDialog::Object()->IsOpened() && !Tarsk::TextDialog::Object()->IsBusy(); }));
  Tarsk::TextDialog::Object()->AppendButton(0)->SimulateClick();
  ASSERT_TRUE(Closed());
  EXPECT_EQ(cancels, 2);
  EXPECT_EQ(oks, 0);
  EXPECT_EQ(Stored().RhythmIconSize(), 100u);
}

TEST_F(OptionSceneTest, OptionTypesOpenTheirTabIndexAndTabsSwitch) {
  // LiveSkin (2) is the sound tab's index.
  OptionDialogObject* dialog = Open(OptionScene::OptionType::LiveSkin);
  ASSERT_NE(dialog, nullptr);
  auto* volume = dynamic_cast<OptionTabVolume*>(dialog->CurrentTab());
  ASSERT_NE(volume, nullptr);
  // One slider for both live sound-effect channels.
  volume->Slider(1)->SliderValue(40);
  EXPECT_FLOAT_EQ(dialog->EditedRecord().LiveSEVolume(), 0.4f);
  EXPECT_FLOAT_EQ(dialog->EditedRecord().LiveTapSEVolume(), 0.4f);
  volume->Slider(4)->SliderValue(25);
  EXPECT_FLOAT_EQ(dialog->EditedRecord().SeVolume(), 0.25f);
  dialog->TabBar()->SelectTab(static_cast<int>(Tab::SYSTEM));
  Frames(2);
  auto* system = dynamic_cast<OptionTabSystem*>(dialog->CurrentTab());
  ASSERT_NE(system, nullptr);
  EXPECT_FALSE(volume->sceneObject()->activeSelf());
  // The remaining-battery switch stores off whatever is chosen and shows off again.
  system->Toggles(1)->SelectToggle(1);
  EXPECT_FALSE(dialog->EditedRecord().IsShowRemainingBattery());
  system->Toggles(0)->SelectToggle(1);
  EXPECT_TRUE(dialog->EditedRecord().IsFixScreen());
  dialog->TabBar()->SelectTab(static_cast<int>(Tab::VOLUME));
  Frames(2);
  dialog->TabBar()->SelectTab(static_cast<int>(Tab::SYSTEM));
  Frames(2);
  EXPECT_TRUE(system->Toggles(1)->GetToggle(0)->IsSelected());
  // The volumes edited on the other tab are still in the shared copy.
  EXPECT_FLOAT_EQ(dialog->EditedRecord().SeVolume(), 0.25f);
  // The live-skin tab is made on its first selection and replaces the shown one.
  dialog->TabBar()->SelectTab(static_cast<int>(Tab::LIVE_SKIN));
  Frames(2);
  EXPECT_NE(dynamic_cast<OptionTabLiveSkin*>(dialog->CurrentTab()), nullptr);
  EXPECT_EQ(dialog->TabBar()->SelectedIndex(), static_cast<int>(Tab::LIVE_SKIN));
  EXPECT_FALSE(system->sceneObject()->activeSelf());
  dialog->OkButton()->SimulateClick();
  ASSERT_TRUE(Closed());
  EXPECT_TRUE(Stored().IsFixScreen());
  EXPECT_FLOAT_EQ(Stored().LiveTapSEVolume(), 0.4f);
}

TEST_F(OptionSceneTest, TheJudgementPositionHidesItsRowsAndMovesThePreviewDisplay) {
  OptionDialogObject* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  OptionTabLive* tab = LiveTab(dialog);
  OptionSettingValueUI* size = tab->Row("m_InputResultSize");
  ASSERT_TRUE(size->sceneObject()->activeInHierarchy());
  tab->Toggles("m_InputResultPositionToggles")->SelectToggle(0);
  EXPECT_FALSE(size->sceneObject()->activeInHierarchy());
  EXPECT_TRUE(tab->Preview()->IsInputResultUISmall);
  EXPECT_FALSE(dialog->EditedRecord().IsInputResultCenter());
  EXPECT_EQ(dialog->EditedRecord().InputResultSize(), 100);
  // The speed drop-down shows one level's row.
  tab->SetLiveLevel(Tarsk::LIVE_LEVEL::MASTER);
  EXPECT_FALSE(tab->SpeedRow(0)->sceneObject()->activeSelf());
  EXPECT_TRUE(tab->SpeedRow(3)->sceneObject()->activeSelf());
  EXPECT_FLOAT_EQ(tab->Preview()->Markers()->Acceleration(), 8.5f);
  tab->ApplyMeasuredTapTiming(-7);
  for (const char* row : {"m_TapTaimingLeft", "m_TapTaimingRight", "m_TapTaimingCenter"}) EXPECT_EQ(tab->Row(row)->GetValue(), -7);
  EXPECT_FLOAT_EQ(dialog->EditedRecord().TapTimingRight(), -7.0f);
}

// The hold band depth row tints the preview's hold bands as it moves.
TEST_F(OptionSceneTest, TheHoldBandDepthRowTintsThePreviewsBands) {
  OptionDialogObject* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  OptionTabLive* tab = LiveTab(dialog);
  Scenes::Live::LiveMarkerControl* control = tab->Preview()->Markers()->MarkerControl();
  ASSERT_NE(control, nullptr);
  EXPECT_FLOAT_EQ(control->LongLineColor(), dialog->EditedRecord().LongPressLineDepth() / 100.0f);
  tab->Row("m_LongPressLineDepth")->SetValue(30);
  EXPECT_FLOAT_EQ(dialog->EditedRecord().LongPressLineDepth(), 30.0f);
  EXPECT_FLOAT_EQ(control->LongLineColor(), 0.3f);
  for (const Scenes::Live::LongMarkerLineUI* band : control->BandViews()) EXPECT_FLOAT_EQ(band->Tint(), 0.3f);
}

// The skin's colour picked in the preview is the colour of its hold bands.
TEST_F(OptionSceneTest, ThePreviewsHoldBandsWearTheShownCardType) {
  OptionDialogObject* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  OptionLiveSampleController* preview = LiveTab(dialog)->Preview();
  OptionMarkerController* markers = preview->Markers();
  for (const Tarsk::CARD_TYPE type : {Tarsk::CARD_TYPE::COOL, Tarsk::CARD_TYPE::SMILE}) {
    preview->SetMarkerUI(1, type);
    // The sample's hold appears a few seconds into the loop.
    const auto banded = [&] { return !markers->IsLoadingSkin() && !markers->MarkerControl()->BandViews().empty(); };
    for (int i = 0; i < 4 && !banded(); ++i) RunUntil(banded);
    ASSERT_TRUE(banded());
    EXPECT_EQ(Scenes::Live::LongMarkerLineUI::PreviewType, type);
    for (const Scenes::Live::LongMarkerLineUI* band : markers->MarkerControl()->BandViews()) EXPECT_EQ(band->CardType(), type);
  }
  // A restart while a hold's band is on screen (its tail not made yet) takes the band away.
  ASSERT_FALSE(markers->MarkerControl()->BandViews().empty());
  preview->SetMarkerSpeed(markers->Acceleration());
  EXPECT_TRUE(markers->MarkerControl()->BandViews().empty());
  EXPECT_TRUE(markers->MarkerControl()->MarkerViews().empty());
}

// The sample live's tap effects are the objects of the tap effect set in use when it is set up.
TEST_F(OptionSceneTest, ThePreviewsTapEffectsComeFromTheEffectSet) {
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::LiveTapEffectMstTable>(Tarsk::SampleTesting::ReadSource("Mst/live_tap_effect")));
  OptionDialogObject* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  Scenes::Live::InputEffectLayout* taps = LiveTab(dialog)->Preview()->TapEffects();
  ASSERT_NE(taps, nullptr);
  ASSERT_TRUE(RunUntil([&] { return taps->Player(8) != nullptr; }));
  for (int lane = 0; lane < Scenes::Live::LiveConst::LaneCount; ++lane) {
    ASSERT_NE(taps->Player(lane), nullptr);
    EXPECT_EQ(taps->Player(lane)->sceneObject()->name(), "TapEffect_Empty") << lane;
  }
}

// --- rows ---

class OptionRowTest : public Testing::DialogTest {
 protected:
  OptionSettingValueUI* MakeRow(const OptionSettingValueUI::Settings& s, int value) {
    // Minus at the left end, the value in the middle, plus at the right end.
    const auto button = [](const char* x) {
      return std::string(R"(, "rect": {"sizeDelta": [60, 60], "anchoredPosition": [)") + x +
             R"(, 0]}, "components": [{"type": "CanvasRenderer"}, {"type": "Image"}, {"type": "Tarsk.ButtonEvent"}]})";
    };
    const std::string json =
        R"({"name": "Row", "rect": {"sizeDelta": [600, 100]}, "components": [{"type": "Lumeva.OptionSettingValueUI",)"
        R"( "m_ButtonValueRegulator": "Regulator", "m_CurrentNumText": "Value"}], "children": [)"
        R"({"name": "Value", "rect": {"sizeDelta": [200, 60]}, "components": [{"type": "CanvasRenderer"}, {"type": "Text"}, {"type": "Tarsk.TextMeshUI"}]},)"
        R"({"name": "Regulator", "rect": {"sizeDelta": [600, 100]}, "components": [{"type": "Tarsk.ButtonValueRegulator",)"
        R"( "m_MinusButton": "Regulator/Minus", "m_PlusButton": "Regulator/Plus"}], "children": [{"name": "Minus")" + button("-260") +
        R"(, {"name": "Plus")" + button("260") + "]}]}";
    auto* row = Engine::SceneTemplate::Parse(json, "Row.json")->Instantiate(canvas->transform())->GetComponent<OptionSettingValueUI>();
    Frames(1);
    row->OnValueChanged = System::Action<int>([this](int v) { values.push_back(v); });
    row->Initialize(s, value);
    return row;
  }
  static Tarsk::ButtonEvent* Button(OptionSettingValueUI* row, const char* name) {
    return row->Regulator()->transform()->Find(name)->sceneObject()->GetComponent<Tarsk::ButtonEvent>();
  }
  std::vector<int> values;
};

TEST_F(OptionRowTest, BoundedCircularAndForcedValues) {
  OptionSettingValueUI::Settings bounded;
  bounded.MinValue = 0;
  bounded.MaxValue = 150;
  bounded.BaseValue = 100;
  bounded.EndText = "%";
  bounded.DecimalDigit = 2;
  OptionSettingValueUI* row = MakeRow(bounded, 150);
  EXPECT_EQ(row->ValueText()->GetText(), "150%");
  values.clear();
  sounds.clear();
  // At the maximum plus changes nothing and notifies nothing, but still sounds.
  Button(row, "Plus")->SimulateClick();
  EXPECT_TRUE(values.empty());
  // Setting the current value notifies once.
  row->SetValue(150);
  EXPECT_EQ(values, std::vector<int>{150});
  row->SetDefaultValue();
  EXPECT_EQ(row->GetValue(), 100);

  OptionSettingValueUI::Settings circular;
  circular.MinValue = 1;
  circular.MaxValue = 5;
  circular.DeltaValue = 2;
  circular.IsCircularRange = true;
  OptionSettingValueUI* wrap = MakeRow(circular, 5);
  Button(wrap, "Plus")->SimulateClick();
  EXPECT_EQ(wrap->GetValue(), 1);
  Button(wrap, "Minus")->SimulateClick();
  EXPECT_EQ(wrap->GetValue(), 5);
  EXPECT_EQ(OptionSettingValueUI::FormatValue(5.7f), "5.7");
  EXPECT_EQ(OptionSettingValueUI::FormatValue(57.0f), "57");
}

// --- preview ---

TEST(OptionPreviewTiming, MoveTimesFollowTheNoteSpeed) {
  EXPECT_NEAR(LiveUtils::GetMarkerMoveTime(4.0f), 1.225f, 1e-5f);
  EXPECT_NEAR(LiveUtils::GetMarkerMoveTime(8.5f), 0.6625f, 1e-5f);
  EXPECT_NEAR(LiveUtils::GetMarkerMoveTime(13.0f), 0.1f, 1e-5f);
}

// The live tab watches where the sound goes from its first showing: a change of route opens
// the tap-timing measurement again.
TEST_F(OptionSceneTest, TheLiveTabWatchesTheAudioRouteWhileItLives) {
  Tarsk::Testing::ScriptedAudioRoute route;
  OptionDialogObject* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  OptionTabLive* tab = LiveTab(dialog);
  ASSERT_NE(tab->AudioRouteDetector(), nullptr);
  EXPECT_EQ(route.Observing(), 1);
  EXPECT_GE(route.Asked().detects, 1);
  tab->TapTimingButton()->SetEnable(false);
  route.Set(Tarsk::AudioRouteDetector::AudioRoute::Bluetooth);
  Frames(1);
  EXPECT_TRUE(tab->TapTimingButton()->enabled());
  EXPECT_EQ(tab->AudioRouteDetector()->CurrentAudioRoute(), Tarsk::AudioRouteDetector::AudioRoute::Bluetooth);
  // A second showing of the tab keeps its one watcher.
  dialog->TabBar()->SelectTab(static_cast<int>(Tab::SYSTEM));
  Frames(2);
  dialog->TabBar()->SelectTab(static_cast<int>(Tab::LIVE));
  Frames(2);
  EXPECT_EQ(route.Asked().made, 1);
  dialog->OkButton()->SimulateClick();
  ASSERT_TRUE(Closed());
  // The watch ends with the tab.
  Frames(3);
  EXPECT_EQ(route.Observing(), 0);
}

// The members' icons of the sample live stand at the lane ends without a card, the first at
// the last lane, and take the edited icon size as the markers do.
TEST_F(OptionSceneTest, TheSampleLiveSizesAndPlacesTheMembersIconsAtTheLaneEnds) {
  OptionDialogObject* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  OptionLiveSampleController* preview = LiveTab(dialog)->Preview();
  OptionMarkerController* markers = preview->Markers();
  ASSERT_NE(markers->CharacterIcon(8), nullptr);
  EXPECT_EQ(markers->CharacterIcon(9), nullptr);
  for (const float size : {100.0f, 150.0f, 60.0f}) {
    preview->SetMarkerInfo(size, 100.0f, 0.0f, 0.0f, false);
    for (int i = 0; i < 9; ++i) {
      Scenes::Live::CharacterIcon* icon = markers->CharacterIcon(i);
      ASSERT_TRUE(icon->sceneObject()->activeInHierarchy()) << i;
      EXPECT_EQ(icon->Card(), nullptr);
      const Engine::Vector3 end = markers->LaneSettings()->GetLaneSettings(8 - i).EndPosition();
      const Engine::Vector2 at = static_cast<Engine::RectTransform*>(icon->transform())->anchoredPosition();
      EXPECT_NEAR(at.x, end.x, 0.01f) << i;
      EXPECT_NEAR(at.y, end.y, 0.01f) << i;
      EXPECT_NEAR(icon->transform()->localScale().x, icon->BaseSize().x * size / 100.0f, 1e-4f) << size;
    }
  }
  // Lanes of different ends: the icons do not pile on one point.
  EXPECT_GT(std::abs(markers->CharacterIcon(0)->transform()->localPosition().x - markers->CharacterIcon(8)->transform()->localPosition().x), 100.0f);
}

// The sample live's lanes follow the lane options as the live's do, the live icon in use stands
// at lane 1's start point, and set up the member icons stand card i at lane i; once the
// layout is edited they stand in the live's reverse order.
TEST_F(OptionSceneTest, TheSampleLiveMovesItsLanesForTheLaneOptionsAndStandsItsIconsWhereTheLiveDoes) {
  OptionDialogObject* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  OptionLiveSampleController* preview = LiveTab(dialog)->Preview();
  OptionMarkerController* markers = preview->Markers();
  const auto& lanes = *markers->LaneSettings();
  // Set up afresh (the tab edits the layout right after its own set-up).
  markers->Initialize(1, 100.0f, 0.0f, 0.0f, 0.0f, false);
  for (int i = 0; i < 9; ++i) {
    const Engine::Vector3 end = lanes.GetLaneSettings(i).EndPosition();
    const Engine::Vector2 at = static_cast<Engine::RectTransform*>(markers->CharacterIcon(i)->transform())->anchoredPosition();
    EXPECT_NEAR(at.x, end.x, 0.01f) << i;
    EXPECT_NEAR(at.y, end.y, 0.01f) << i;
  }
  const auto length = [&](int lane) {
    const Engine::Vector3 d = lanes.GetLaneSettings(lane).EndPosition() - lanes.GetLaneSettings(lane).StartPosition();
    return std::sqrt(d.x * d.x + d.y * d.y);
  };
  preview->SetMarkerInfo(100.0f, 0.0f, 0.0f, 0.0f, false);
  const float base = length(4);
  const float baseStartY = lanes.GetLaneSettings(4).StartPosition().y;
  // Start position 2 moves the start points; lane length 100 doubles the lanes.
  preview->SetMarkerInfo(100.0f, 0.0f, 0.0f, 2.0f, false);
  EXPECT_GT(lanes.GetLaneSettings(4).StartPosition().y, baseStartY + 1.0f);
  preview->SetMarkerInfo(100.0f, 100.0f, 0.0f, 0.0f, true);
  EXPECT_NEAR(length(4), 2.0f * base, 0.5f);
  EXPECT_NEAR(lanes.GetLaneSettings(4).StartPosition().y, baseStartY, 1e-3f);
  // The small live icon, at lane 1's start point; the large one hidden.
  Engine::Image* small = markers->LiveIcon(true);
  ASSERT_NE(small, nullptr);
  ASSERT_NE(markers->LiveIcon(false), nullptr);
  EXPECT_TRUE(small->sceneObject()->activeSelf());
  EXPECT_FALSE(markers->LiveIcon(false)->sceneObject()->activeSelf());
  const Engine::Vector3 start = lanes.GetLaneSettings(1).m_start->position();
  EXPECT_NEAR(small->transform()->position().x, start.x, 0.01f);
  EXPECT_NEAR(small->transform()->position().y, start.y, 0.01f);
  preview->SetMarkerInfo(100.0f, 0.0f, 0.0f, 0.0f, false);
  EXPECT_TRUE(markers->LiveIcon(false)->sceneObject()->activeSelf());
  EXPECT_NEAR(markers->LiveIcon(false)->transform()->position().y, lanes.GetLaneSettings(1).m_start->position().y, 0.01f);
}

namespace {
// The player's held things as far as the preview reads them: the main deck at slot 1.
struct MainDeckHeld final : Tarsk::IHeldAmounts {
  std::int64_t TotalGemAmount() const override { return 0; }
  std::int64_t ChargeGemAmount() const override { return 0; }
  std::int64_t GetCardSubAmount(std::uint32_t) const override { return 0; }
  std::int64_t GetItemAmount(std::uint32_t) const override { return 0; }
  std::int64_t GetPointAmount(Tarsk::POINT_TYPE) const override { return 0; }
  std::int64_t GetEventPointAmount(std::uint32_t) const override { return 0; }
  std::uint32_t MainDeckSlot() const override { return 1; }
};
}  // namespace

// The member icons show the main deck's cards in deck order; an icon past its cards shows none.
TEST_F(OptionSceneTest, TheSampleLivesMemberIconsShowTheMainDecksCards) {
  ASSERT_TRUE(Tarsk::ModelTesting::LoadCardTables());
  Tarsk::HeldAmounts::Set(std::make_shared<MainDeckHeld>());
  Tarsk::MngCardData::Init();
  Tarsk::MngDeckData::Init();
  Tarsk::ProtocolData::Card a, b;
  a.id = 501;
  a.master_card_id = 1;
  b.id = 502;
  b.master_card_id = 4;
  Tarsk::MngCardData::SetCardDataList({a, b});
  Tarsk::ProtocolData::Deck deck;
  deck.slot = 1;
  deck.main_card_ids = {502, 501};
  Tarsk::MngDeckData::SetDeckDatas({deck});
  ASSERT_NE(Tarsk::MngDeckData::GetMainDeckData(), nullptr);
  OptionDialogObject* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  OptionMarkerController* markers = LiveTab(dialog)->Preview()->Markers();
  ASSERT_NE(markers->CharacterIcon(0)->Card(), nullptr);
  EXPECT_EQ(markers->CharacterIcon(0)->Card()->UniqueId(), 502u);
  ASSERT_NE(markers->CharacterIcon(1)->Card(), nullptr);
  EXPECT_EQ(markers->CharacterIcon(1)->Card()->UniqueId(), 501u);
  EXPECT_EQ(markers->CharacterIcon(2)->Card(), nullptr);
  Tarsk::HeldAmounts::Set(nullptr);
  Tarsk::MngDeckData::Init();
  Tarsk::MngCardData::Init();
}

TEST_F(OptionSceneTest, TheSampleLiveCountsArrivalsAndLoops) {
  OptionDialogObject* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  OptionLiveSampleController* preview = LiveTab(dialog)->Preview();
  OptionMarkerController* markers = preview->Markers();
  ASSERT_GT(markers->MarkerCount(), 0u);
  preview->SetMarkerSpeed(4.0f);
  EXPECT_NEAR(markers->MoveTime(), 1.225f, 1e-5f);
  EXPECT_NEAR(markers->ElapsedTime(), 1.0f - 1.225f, 1e-5f);
  // The note at 1.0 s appears on the first frame after the restart.
  Frames(1);
  ASSERT_FALSE(markers->CreatedMarkers().empty());
  EXPECT_FLOAT_EQ(markers->CreatedMarkers().front()->BaseTime, 1.0f);
  EXPECT_EQ(preview->LocalCombo(), 0);
  // By 2.6 s four taps and the same-time pair have arrived: five combos.
  while (markers->ElapsedTime() < 2.6f) Frames(1);
  EXPECT_EQ(preview->LocalCombo(), 5);
  // The hold's start (3.0 s) counts nothing, its end (4.0 s) one.
  while (markers->ElapsedTime() < 3.2f) Frames(1);
  EXPECT_EQ(preview->LocalCombo(), 5);
  while (markers->ElapsedTime() < 4.6f) Frames(1);
  EXPECT_EQ(preview->LocalCombo(), 8);
  // The last note's arrival restarts the sample in the same frame.
  for (int i = 0; i < 60 && markers->ElapsedTime() > 0.0f; ++i) Frames(1);
  // It loops: the clock went back to the start and the combo with it.
  EXPECT_LT(markers->ElapsedTime(), 0.0f);
  EXPECT_EQ(preview->LocalCombo(), 0);
}

// --- live-skin and live-production tabs ---

class OptionSkinTabTest : public OptionSceneTest {
 protected:
  void SetUp() override {
    OptionSceneTest::SetUp();
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::RhythmIconMstTable>(
        "id,name,atlas_name,master_release_label_id\n1,Standard,a1,1\n2,Starlight,a2,1\n3,Ribbon,a3,1\n4,Crystal,a4,1\n"
        "5,Heart,a5,1\n6,Comet,a6,1\n7,Petal,a7,1\n"));
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::LiveTapSeMstTable>(
        "id,tap_perfect_sound_id,tap_grate_sound_id,tap_good_sound_id,tap_bad_sound_id,tap_miss_sound_id,flick_sound_id,"
        "tap_long_sound_id,tap_empty_sound_id,master_release_label_id\n1,101,102,103,104,105,106,107,108,1\n"
        "2,111,112,113,114,115,116,117,118,1\n"));
  }
  OptionTabLiveSkin* SkinTab(OptionDialogObject* d) { return dynamic_cast<OptionTabLiveSkin*>(d->Tab(Tab::LIVE_SKIN)); }
};

TEST(OptionSkinPages, PagesOfThreeEndOnTheLastFullOrPartPage) {
  EXPECT_EQ(OptionTabLiveSkin::maxPage(7), 2);
  EXPECT_EQ(OptionTabLiveSkin::maxPage(6), 1);
  EXPECT_EQ(OptionTabLiveSkin::maxPage(3), 0);
  EXPECT_EQ(OptionTabLiveSkin::maxPage(1), 0);
}

TEST_F(OptionSkinTabTest, PickingASkinPicksItsTapEffectAndOkStoresBoth) {
  // The live-production option type opens the live-skin tab.
  OptionDialogObject* dialog = Open(OptionScene::OptionType::LiveProduction);
  ASSERT_NE(dialog, nullptr);
  OptionTabLiveSkin* tab = SkinTab(dialog);
  ASSERT_NE(tab, nullptr);
  EXPECT_EQ(dialog->CurrentTab(), tab);
  int changes = 0;
  tab->OnSettingsChange = System::Action<>([&] { ++changes; });
  // Page 0 shows skins 1 to 3, the stored one chosen; only the next button shows.
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(tab->Toggle(k)->SkinId(), static_cast<std::uint32_t>(k + 1));
    EXPECT_EQ(tab->Toggle(k)->IsChecked(), k == 0);
  }
  EXPECT_EQ(tab->Toggle(1)->Title()->GetText(), "Starlight");
  EXPECT_FALSE(tab->PrevButton()->sceneObject()->activeSelf());
  EXPECT_TRUE(tab->NextButton()->sceneObject()->activeSelf());
  // The chosen skin ignores clicks; another one is picked with its tap effect.
  tab->Toggle(0)->Toggle()->Button()->SimulateClick();
  EXPECT_EQ(changes, 0);
  tab->Toggle(1)->Toggle()->Button()->SimulateClick();
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(dialog->EditedRecord().RhythmIconId(), 2u);
  EXPECT_EQ(dialog->EditedRecord().TapEffectId(), 2u);
  EXPECT_TRUE(tab->Toggle(1)->IsChecked());
  EXPECT_EQ(tab->Preview()->MarkerSkinId(), 2u);
  EXPECT_EQ(tab->Preview()->InputEffectTypeId(), 2u);
  tab->OnSelectedRhythmIconToggle(2);
  EXPECT_EQ(changes, 1);
  // A colour shows the skins in it and changes no option.
  tab->ChangeColor(2);
  EXPECT_EQ(tab->CurrentType(), Tarsk::CARD_TYPE::COOL);
  EXPECT_EQ(tab->Preview()->MarkerCardType(), Tarsk::CARD_TYPE::COOL);
  EXPECT_EQ(changes, 1);
  // The last page: skin 7 and two slots without a row, hidden.
  tab->NextPage();
  tab->NextPage();
  tab->NextPage();
  EXPECT_EQ(tab->CurrentPage(), 2);
  EXPECT_TRUE(tab->Toggle(0)->Toggle()->sceneObject()->activeSelf());
  EXPECT_FALSE(tab->Toggle(1)->Toggle()->sceneObject()->activeSelf());
  EXPECT_FALSE(tab->Toggle(2)->Title()->sceneObject()->activeSelf());
  EXPECT_FALSE(tab->NextButton()->sceneObject()->activeSelf());
  EXPECT_TRUE(tab->PrevButton()->sceneObject()->activeSelf());
  // The tap sound set follows its row; the default button goes back to the first set.
  tab->TapSeRow()->SetValue(2);
  EXPECT_EQ(dialog->EditedRecord().TapSEId(), 2u);
  ASSERT_TRUE(tab->TapSeMst().has_value());
  EXPECT_EQ(tab->TapSeMst()->FlickSoundId(), 116u);
  tab->TapSeRow()->SetValue(3);
  EXPECT_FALSE(tab->TapSeMst().has_value());
  tab->ReturnDefaultValueButtonEvent();
  EXPECT_EQ(dialog->EditedRecord().TapSEId(), 1u);
  tab->TapSeRow()->SetValue(2);
  EXPECT_EQ(Stored().RhythmIconId(), 1u);
  dialog->OkButton()->SimulateClick();
  ASSERT_TRUE(Closed());
  const auto reloaded = Tarsk::Data::SaveData::OptionSaveData::Load();
  EXPECT_EQ(reloaded.OptionData().RhythmIconId(), 2u);
  EXPECT_EQ(reloaded.OptionData().TapEffectId(), 2u);
  EXPECT_EQ(reloaded.OptionData().TapSEId(), 2u);
}

// The preview wears the skin picked on the tab, in the colour shown: the sample Starlight
// markers, then the cool ones; the standard skin (no atlas) keeps the template's markers.
TEST_F(OptionSkinTabTest, ThePreviewDrawsThePickedMarkerSkinInTheShownColour) {
  std::ifstream rows(fs::path(LUMEVA_CONTENT_MST) / "rhythm_icon.csv");
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::RhythmIconMstTable>(
      std::string(std::istreambuf_iterator<char>(rows), std::istreambuf_iterator<char>())));
  const char* skins = "BundleObjects/Live/LiveSkin";
  fs::create_directories(Tarsk::Loader::ContentRoot() / skins);
  fs::copy(fs::path(LUMEVA_UI_BUILT) / skins, Tarsk::Loader::ContentRoot() / skins,
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  OptionDialogObject* dialog = Open(OptionScene::OptionType::LiveProduction);
  ASSERT_NE(dialog, nullptr);
  OptionTabLiveSkin* tab = SkinTab(dialog);
  ASSERT_NE(tab, nullptr);
  OptionMarkerController* markers = tab->Preview()->Markers();
  ASSERT_NE(markers->MarkerAtlas(), nullptr);
  // The tap markers on screen once the skin is in and the first notes fell.
  const auto shown = [&]() -> std::string {
    EXPECT_TRUE(RunUntil([&] { return !markers->IsLoadingSkin() && !markers->MarkerControl()->MarkerViews().empty(); }));
    std::string names;
    for (const Scenes::Live::MarkerUI* view : markers->MarkerControl()->MarkerViews())
      if (!view->Marker()->IsLongMarker() && view->Marker()->GroupSyncUniqueId == 0) names = view->Body()->sprite()->name();
    return names;
  };
  const std::string standard = shown();
  EXPECT_EQ(standard, "UI/Live/marker_tap");
  tab->Toggle(1)->Toggle()->Button()->SimulateClick();
  EXPECT_EQ(shown(), "marker_base_1");
  tab->ChangeColor(2);
  EXPECT_EQ(shown(), "marker_base_3");
  // Two skins asked for at once: the last one asked for is drawn.
  tab->Preview()->SetMarkerUI(2, Tarsk::CARD_TYPE::PURE);
  tab->Preview()->SetMarkerUI(2, Tarsk::CARD_TYPE::SMILE);
  EXPECT_EQ(shown(), "marker_base_1");
}

TEST_F(OptionSkinTabTest, TheLiveProductionTabStoresItsSwitchesAndVolumesApart) {
  auto* made = Engine::SceneTemplate::Load("SceneObjects/Option/LiveProductionTab")->Instantiate(canvas->transform());
  auto* tab = made->GetComponent<OptionTabLiveProduction>();
  ASSERT_NE(tab, nullptr);
  OptionRecord record;
  record.IsShowMemberCutIn(true);
  record.LiveSEVolume(0.4f);
  record.LiveTapSEVolume(0.6f);
  tab->Initialize(&record);
  int changes = 0;
  tab->OnSettingsChange = System::Action<>([&] { ++changes; });
  EXPECT_TRUE(tab->Toggles(2)->GetToggle(1)->IsSelected());
  EXPECT_FLOAT_EQ(tab->Slider(1)->SliderValue(), 40.0f);
  EXPECT_FLOAT_EQ(tab->Slider(2)->SliderValue(), 60.0f);
  tab->Toggles(0)->SelectToggle(2);
  tab->Toggles(1)->SelectToggle(1);
  tab->Toggles(2)->SelectToggle(0);
  tab->Toggles(3)->SelectToggle(0);
  EXPECT_EQ(record.IsLiveModeLight(), 2);
  EXPECT_TRUE(record.IsLightPerformanceTime());
  EXPECT_FALSE(record.IsShowMemberCutIn());
  EXPECT_FALSE(record.IsPlayClimaxMovie());
  // The two live sound-effect channels change separately here.
  tab->Slider(2)->SliderValue(25.0f);
  EXPECT_FLOAT_EQ(record.LiveTapSEVolume(), 0.25f);
  EXPECT_FLOAT_EQ(record.LiveSEVolume(), 0.4f);
  // The music preview starts once and stops with the tab.
  tab->Slider(0)->SliderValue(50.0f);
  EXPECT_FLOAT_EQ(record.LiveMusicVolume(), 0.5f);
  EXPECT_TRUE(tab->IsPlayingBgm());
  tab->Close();
  EXPECT_FALSE(tab->IsPlayingBgm());
  EXPECT_EQ(changes, 6);
  ASSERT_TRUE(tab->TapSeMst().has_value());
  EXPECT_EQ(tab->TapSeMst()->TapPerfectSoundId(), 101u);
}

// The volume previews over the sample sound banks: lifting the finger from a volume row (its
// slider or its plus) plays the row's sound on the row's channel; nothing plays while the
// finger is down.
class OptionPreviewSoundTest : public OptionSceneTest {
 protected:
  void SetUp() override {
    OptionSceneTest::SetUp();
    Engine::Audio::AudioEngine::Initialize({48000, true, 0});
    Tarsk::SampleTesting::Load<Tarsk::SeMstTable, Tarsk::SoundKeyMstTable, Tarsk::LiveTapSeMstTable>();
    Tarsk::SoundManager::SetSoundLocater(
        std::make_shared<Tarsk::Sound::SoundLocater>(fs::path(LUMEVA_CONTENT_MST).parent_path() / "sound/banks"));
    sound = Engine::SceneObject::Create("SoundManager");
    Engine::Object::DontDestroyOnLoad(sound);
    sound->AddComponent<Tarsk::SoundManager>();
    Frames();
    Tarsk::SoundManager::AddLocalMstData();
  }
  void TearDown() override {
    if (sound) Engine::Object::DestroyImmediate(sound);
    Engine::Audio::AudioEngine::Finalize();
    OptionSceneTest::TearDown();
  }
  // The channel the sound effect `id` plays on; none while it does not play.
  static std::optional<int> PlayingOn(std::uint32_t id) {
    for (const auto& se : Tarsk::SoundManager::GetPlayingSeList())
      if (se.SoundId == Tarsk::Sound::SoundId::Create(id)) return se.Option.channelIdx;
    return std::nullopt;
  }
  // A finger on `part` for a few frames, then lifted: the channel `id` plays on after the lift.
  std::optional<int> ReleasePlays(Engine::Component* part, std::uint32_t id) {
    Tarsk::SoundManager::StopAllSe();
    Frames(2);
    const Engine::Vector2 at = ScreenMiddle(part);
    Step({Testing::TouchDown(at.x, at.y)});
    Frames(3);
    EXPECT_EQ(PlayingOn(id), std::nullopt) << "before the finger lifted";
    Step({Testing::TouchUp(at.x, at.y)});
    RunUntil([&] { return PlayingOn(id).has_value(); });
    return PlayingOn(id);
  }
  Engine::SceneObject* sound = nullptr;
};

TEST_F(OptionPreviewSoundTest, TheVolumeTabsSoundEffectRowsPlayTheirPreviewOnTheirChannel) {
  OptionDialogObject* dialog = Open(OptionScene::OptionType::LiveSkin);
  ASSERT_NE(dialog, nullptr);
  auto* volume = dynamic_cast<OptionTabVolume*>(dialog->CurrentTab());
  ASSERT_NE(volume, nullptr);
  ASSERT_NE(volume->OptionSettings(), nullptr);
  const std::uint32_t preview = volume->OptionSettings()->m_SePreviewSoundId;
  ASSERT_NE(preview, 0u) << "the options give the sound effects a preview";
  struct Case {
    int row;
    bool plus;
    int channel;
  };
  // The live row on the live channel, the general one on the general channel.
  for (const auto& [row, plus, channel] : {Case{1, false, 1}, Case{1, true, 1}, Case{4, false, 0}, Case{4, true, 0}}) {
    SCOPED_TRACE(testing::Message() << "row " << row << (plus ? " plus" : " slider"));
    OptionSliderUI* slider = volume->Slider(row);
    slider->SliderValue(50);
    Engine::Component* part = plus ? static_cast<Engine::Component*>(slider->PlusButton()) : slider->Slider();
    EXPECT_EQ(ReleasePlays(part, preview), channel);
  }
}

TEST_F(OptionPreviewSoundTest, TheLiveProductionTabsTapRowPlaysThePerfectTapOfTheChosenSetOnTheTapChannel) {
  auto* made = Engine::SceneTemplate::Load("SceneObjects/Option/LiveProductionTab")->Instantiate(canvas->transform());
  auto* tab = made->GetComponent<OptionTabLiveProduction>();
  ASSERT_NE(tab, nullptr);
  OptionRecord record;
  record.TapSEId(2);
  record.LiveTapSEVolume(0.5f);
  tab->Initialize(&record);
  Frames();
  ASSERT_TRUE(tab->TapSeMst().has_value());
  EXPECT_EQ(ReleasePlays(tab->Slider(2)->Slider(), tab->TapSeMst()->TapPerfectSoundId()), 2);
}

// --- pictures ---

class OptionScenePictureTest : public Testing::UiPictureTest {
 protected:
  void SetUp() override {
    UiPictureTest::SetUp();
    UseOptionContent();
  }
  OptionDialogObject* Open(OptionScene::OptionType type) {
    OptionScene::Open(type, false);
    for (int i = 0; i < 60 && !(OptionScene::Instance() && OptionScene::Instance()->Dialog()->IsOpened()); ++i) Frames();
    Frames(20);
    return OptionScene::Instance() ? OptionScene::Instance()->Dialog() : nullptr;
  }
};

TEST_P(OptionScenePictureTest, LiveTab) {
  ASSERT_NE(Open(OptionScene::OptionType::Live), nullptr);
  // The sample live mid-way, with notes on the lanes.
  for (int i = 0; i < 200 && OptionScene::Instance()->Dialog()->CurrentTab(); ++i) {
    auto* tab = dynamic_cast<OptionTabLive*>(OptionScene::Instance()->Dialog()->CurrentTab());
    if (tab->Preview()->Markers()->ElapsedTime() > 2.3f) break;
    Frames(1);
  }
  EXPECT_TRUE(Matches(Name("option_live"), Drawn()));
}

TEST_P(OptionScenePictureTest, SoundTab) {
  ASSERT_NE(Open(OptionScene::OptionType::LiveSkin), nullptr);
  EXPECT_TRUE(Matches(Name("option_sound"), Drawn()));
}

TEST_P(OptionScenePictureTest, LiveSkinTab) {
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::RhythmIconMstTable>(
      "id,name,atlas_name,master_release_label_id\n1,Standard,a1,1\n2,Starlight,a2,1\n3,Ribbon,a3,1\n4,Crystal,a4,1\n"));
  ASSERT_NE(Open(OptionScene::OptionType::LiveProduction), nullptr);
  for (int i = 0; i < 200; ++i) {
    auto* tab = dynamic_cast<OptionTabLiveSkin*>(OptionScene::Instance()->Dialog()->CurrentTab());
    if (!tab || tab->Preview()->Markers()->ElapsedTime() > 2.3f) break;
    Frames(1);
  }
  // One screen is stored; the others are drawn to look at.
  const bool stored = GetParam().name == std::string("1920x1080");
  const auto result = Matches(Name("option_live_skin"), Drawn());
  if (stored) {
    EXPECT_TRUE(result);
  }
}

TEST_P(OptionScenePictureTest, SystemTab) {
  ASSERT_NE(Open(OptionScene::OptionType::System), nullptr);
  EXPECT_TRUE(Matches(Name("option_system"), Drawn()));
}

INSTANTIATE_TEST_SUITE_P(Screens, OptionScenePictureTest, Testing::UiPictureScreens(), Testing::UiPictureScreenName);

}  // namespace
