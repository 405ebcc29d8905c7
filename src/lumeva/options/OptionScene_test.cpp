#include "lumeva/options/OptionScene.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/templates/SceneTemplate.h"
#include "lumeva/live/LiveUtils.h"
#include "tarsk/data/save/MngSaveData.h"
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

// The options opened over a bare screen, with the shared text dialog for the discard question.
class OptionSceneTest : public Testing::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    UseOptionContent();
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::DialogMstTable>(
        "id,title,message,button_id,master_release_label_id\n"
        "OptionSettingChangeCancelConfirm,確認,変更を破棄しますか？,[CancelButton/OkButton],1\n"));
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
  // A tab without a template is absent: the current one stays, and so does the bar.
  dialog->TabBar()->SelectTab(static_cast<int>(Tab::LIVE_SKIN));
  Frames(2);
  EXPECT_EQ(dialog->CurrentTab(), system);
  EXPECT_EQ(dialog->TabBar()->SelectedIndex(), static_cast<int>(Tab::SYSTEM));
  EXPECT_TRUE(system->sceneObject()->activeSelf());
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

// --- rows ---

class OptionRowTest : public Testing::DialogTest {
 protected:
  OptionSettingValueUI* MakeRow(const OptionSettingValueUI::Settings& s, int value) {
    const std::string button = R"(, "rect": {"sizeDelta": [60, 60]}, "components": [{"type": "CanvasRenderer"}, {"type": "Image"}, {"type": "Tarsk.ButtonEvent"}]})";
    const std::string json =
        R"({"name": "Row", "rect": {"sizeDelta": [600, 100]}, "components": [{"type": "Lumeva.OptionSettingValueUI",)"
        R"( "m_ButtonValueRegulator": "Regulator", "m_CurrentNumText": "Value"}], "children": [)"
        R"({"name": "Value", "rect": {"sizeDelta": [200, 60]}, "components": [{"type": "CanvasRenderer"}, {"type": "Text"}, {"type": "Tarsk.TextMeshUI"}]},)"
        R"({"name": "Regulator", "rect": {"sizeDelta": [600, 100]}, "components": [{"type": "Tarsk.ButtonValueRegulator",)"
        R"( "m_MinusButton": "Regulator/Minus", "m_PlusButton": "Regulator/Plus"}], "children": [{"name": "Minus")" + button +
        R"(, {"name": "Plus")" + button + "]}]}";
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

TEST_P(OptionScenePictureTest, SystemTab) {
  ASSERT_NE(Open(OptionScene::OptionType::System), nullptr);
  EXPECT_TRUE(Matches(Name("option_system"), Drawn()));
}

INSTANTIATE_TEST_SUITE_P(Screens, OptionScenePictureTest, Testing::UiPictureScreens(), Testing::UiPictureScreenName);

}  // namespace
