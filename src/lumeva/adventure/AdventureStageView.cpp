#include "lumeva/adventure/AdventureStageView.h"

#include "engine/Log.h"
#include "engine/text/Text.h"
#include "lumeva/adventure/AdventureUtils.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/sound/MovieManager.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/ui/dialog/SystemDialog.h"
#include "tarsk/ui/nodes/AssetPathLoaders.h"

namespace Lumeva {

namespace {
using namespace Tarsk::Scenes::Adventure;
using namespace Tarsk::Scenes::Adventure::AdventureDefine;

void Show(const Engine::Ref<Engine::SceneObject>& o, bool shown) {
  if (o) o->SetActive(shown);
}

// What this stage does not draw: named in the log, done at once.
void NotDrawn(const std::string& what, const System::Action<>& onComplete) {
  Engine::Log::Message("adventure: this stage does not draw " + what + "; it goes on at once");
  onComplete.Call();
}
}  // namespace

// The IAdventureStage face of the view; it reaches the view while it lives.
class AdventureStageView::StageFace final : public IAdventureStage {
 public:
  explicit StageFace(AdventureStageView* view) : m_View(view) {}
  AdventureStageView* V() const { return m_View.Get(); }

  void Init() override {
    if (!V()) return;
    V()->SetVeil(Engine::Color::clear());
    Show(V()->m_TextWindow, false);
    Show(V()->m_Caption, false);
    Show(V()->m_NextMark, false);
    if (V()->m_Still) V()->m_Still->sceneObject()->SetActive(false);
  }
  void End() override {
    if (!V()) return;
    V()->m_TalkEnd = nullptr;
    V()->m_TalkDone = nullptr;
    V()->SetAuto(false);
  }
  void SetTimeScale(float scale) override {
    if (V()) V()->m_TimeScale = scale > 0 ? scale : 1.0f;
  }
  void PreLoad(const AdvData& data, Done onComplete) override {
    if (!V()) return onComplete.Call();
    auto remaining = std::make_shared<std::size_t>(data.BGIdList.size() + data.StillIdList.size() + 1);
    Done one([remaining, onComplete] {
      if (--*remaining == 0) onComplete.Call();
    });
    for (const auto& id : data.BGIdList) V()->LoadPicture(false, id, one);
    for (const auto& id : data.StillIdList) V()->LoadPicture(true, id, one);
    if (!data.CharaImageIdList.empty()) Engine::Log::Message("adventure: this stage does not draw characters");
    one.Call();
  }
  void LoadBg(const std::string& id, Done d) override { V() ? V()->LoadPicture(false, id, d) : d.Call(); }
  void ShowBackground(const std::string& id, bool isReset, Done d) override {
    if (!V()) return d.Call();
    if (isReset) {
      ResetBackground();
      return d.Call();
    }
    V()->ShowPicture(false, id, d);
  }
  void ResetBackground() override {
    if (V() && V()->m_Background) V()->m_Background->setSprite(nullptr);
  }
  void ScaleBackground(float, float, Done d) override { NotDrawn("background scaling", d); }
  void MoveBackground(const MoveBackgroundArgs&, Done d) override { NotDrawn("background moves", d); }
  void LoadStill(const std::string& id, Done d) override { V() ? V()->LoadPicture(true, id, d) : d.Call(); }
  void ShowStill(const std::string& id, bool isReset, Done d) override {
    if (!V()) return d.Call();
    if (isReset) {
      ResetStill();
      return d.Call();
    }
    V()->ShowPicture(true, id, d);
  }
  void ResetStill() override {
    if (V() && V()->m_Still) V()->m_Still->sceneObject()->SetActive(false);
  }
  void PlayMovie(std::uint32_t id, Done d) override { V() ? V()->PlayMovie(id, d) : d.Call(); }
  void OpenMovieSkipDialog() override {
    if (!V() || !V()->IsPlayingMovie()) return;
    Engine::Ref<AdventureStageView> view(V());
    Tarsk::SystemDialog::Open(MOVIE_SKIP_DIALOG_ID, {System::Action<>(), System::Action<>([view] {
                                if (view) view->EndMovie();
                              })});
  }
  void Fade(PRODUCTION_FADE_TYPE, PRODUCTION_TYPE production, Engine::Color color, float seconds, std::optional<float> alpha,
            Done d) override {
    if (!V()) return d.Call();
    // Fading out covers the stage with the colour at once; fading in takes it away.
    Engine::Color shown = color;
    shown.a = production == PRODUCTION_TYPE::FADE_OUT ? alpha.value_or(1.0f) : 0.0f;
    V()->SetVeil(shown);
    V()->CallWaitForSeconds(V()->Scaled(seconds), d);
  }
  void Dark(const DarkRecord& dark, Done onFadeInEnd, Done d) override {
    if (!V()) {
      onFadeInEnd.Call();
      return d.Call();
    }
    auto self = V()->m_Stage;
    V()->CallWaitForSeconds(V()->Scaled(dark.StartTime), Done([self, dark, onFadeInEnd, d] {
                              if (!self->V()) return d.Call();
                              self->V()->SetVeil(dark.Color);
                              onFadeInEnd.Call();
                              self->V()->CallWaitForSeconds(self->V()->Scaled(dark.WaitTime + dark.EndTime), Done([self, d] {
                                                              if (self->V()) self->V()->SetVeil(Engine::Color::clear());
                                                              d.Call();
                                                            }));
                            }));
  }
  void PlayTelop(const std::string& name, const std::string&, Done d) override { NotDrawn("telop " + name, d); }
  void PlayFlash(const std::string& name, Done d) override { NotDrawn("flash " + name, d); }
  void ShakeScreen(SHAKE_DIRECTION, float, float, Done d) override { NotDrawn("screen shakes", d); }
  void ShowFilter(SCREEN_FILTER_TYPE, const std::string& name, Done d) override { NotDrawn("filter " + name, d); }
  void HideFilter(SCREEN_FILTER_TYPE, const std::string&, Done d) override { d.Call(); }
  void HideAllFilters(SCREEN_FILTER_TYPE, Done d) override { d.Call(); }
  void PlayLocation(const std::string& name, Done d) override { V() ? V()->ShowCaption(name, d) : d.Call(); }
  void PlayTitle(const std::string& name, const std::string& number, Done d) override {
    V() ? V()->ShowCaption(number.empty() ? name : number + "  " + name, d) : d.Call();
  }
  void ShowCharacter(const ShowCharacterArgs& a, Done d) override { NotDrawn("character " + std::to_string(a.CharaId), d); }
  void ResetCharacter(const ShowCharacterArgs&, Done d) override { d.Call(); }
  void ResetCharacterAll(Done d) override { d.Call(); }
  void MoveCharacter(const MoveCharacterArgs&, Done d) override { NotDrawn("character moves", d); }
  void PlayCharacterMotion(const PlayCharacterMotionArgs&, Done d) override { NotDrawn("character motions", d); }
  void PlayCharacterFacial(const PlayCharacterFacialArgs&, Done d) override { NotDrawn("character faces", d); }
  void ShakeCharacter(const ShakeCharacterArgs&, Done d) override { NotDrawn("character shakes", d); }
  void MorphingCharacter(const MorphingCharacterArgs&, Done d) override { NotDrawn("character morphs", d); }
  void Talk(const TalkArgs& args, Done onTalkEnd, Done d) override {
    if (!V()) {
      onTalkEnd.Call();
      return d.Call();
    }
    V()->ShowTalk(args, onTalkEnd, d);
  }
  void SetNextTalk(const TalkArgs&) override {}
  void SetTextView(bool visible, Done d) override {
    if (V()) Show(V()->m_TextWindow, visible);
    d.Call();
  }
  void ShakeTalkWindow(const ShakeTalkWindowArgs&, Done d) override { NotDrawn("talk window shakes", d); }
  void StopVoice() override {
    if (Tarsk::SoundManager::IsInitialize()) Tarsk::SoundManager::StopAllVoice();
  }
  void FadeTalkPanel(bool, Done d) override { d.Call(); }
  void SetLetterbox(bool visible) override {
    if (V()) Show(V()->m_Letterbox, visible);
  }
  void SetMenuActive(bool active) override {
    if (!V()) return;
    V()->m_MenuActive = active;
    Show(V()->m_Menu, active);
  }
  bool IsMenuActive() const override { return V() && V()->m_MenuActive; }
  void SetSkip(System::Action<> onSkip) override {
    if (V()) V()->m_OnSkip = std::move(onSkip);
  }
  void OpenSkipDialog() override {
    if (!V()) return;
    auto skip = V()->m_OnSkip;
    Tarsk::SystemDialog::Open(SKIP_DIALOG_ID, {System::Action<>(), System::Action<>([skip] { skip.Call(); })});
  }
  void ProcessAging() override {
    if (V()) V()->SetAuto(true);
  }

 private:
  Engine::Ref<AdventureStageView> m_View;
};

std::shared_ptr<IAdventureStage> AdventureStageView::Stage() {
  if (!m_Stage) m_Stage = std::make_shared<StageFace>(this);
  return m_Stage;
}

void AdventureStageView::Awake() {
  FenlowBehaviour::Awake();
  if (m_TapArea) m_TapArea->SetOnClick(Action::Bind(this, &AdventureStageView::OnTap));
  if (m_AutoButton) m_AutoButton->SetOnClick(Action([this] { SetAuto(!m_IsAuto); }));
  if (m_SkipButton) m_SkipButton->SetOnClick(Action([this] {
    if (m_Stage) m_Stage->OpenSkipDialog();
  }));
  Show(m_AutoOn, false);
  // The button labels in the current language.
  for (auto [button, id] : {std::pair{m_AutoButton.Get(), "Adv_Button_Auto"}, std::pair{m_SkipButton.Get(), "Adv_Button_Skip"}}) {
    if (button == nullptr) continue;
    const std::string label = Tarsk::TextMstTable::GetText(id);
    if (auto* text = button->sceneObject()->GetComponentInChildren<Tarsk::TextMeshUI>(true); text != nullptr && !label.empty())
      text->SetText(label);
  }
}

void AdventureStageView::Update() {
  if (!m_MovieImage) return;
  Engine::Texture2D* texture = m_MoviePlayer ? m_MoviePlayer->Texture() : nullptr;
  if (m_MovieImage->texture() != texture) m_MovieImage->setTexture(texture);
  m_MovieImage->setEnabled(texture != nullptr && IsPlayingMovie());
}

void AdventureStageView::PlayMovie(std::uint32_t movieId, Done onComplete) {
  if (m_MovieDone) EndMovie();
  if (!m_MovieImage) return NotDrawn("movie " + std::to_string(movieId), onComplete);
  if (!Tarsk::MovieManager::GetMstData(movieId)) {
    Engine::Log::Warning("adventure: movie " + std::to_string(movieId) + " cannot be played");
    return onComplete.Call();
  }
  if (!m_MoviePlayer) m_MoviePlayer = m_MovieImage->sceneObject()->AddComponent<Tarsk::MoviePlayer>();
  m_MovieDone = std::move(onComplete);
  m_MovieImage->sceneObject()->SetActive(true);
  m_MoviePlayer->Initialize();
  Engine::Ref<AdventureStageView> self(this);
  m_MoviePlayer->OnPlayEnd = Done([self] {
    if (self) self->EndMovie();
  });
  m_MoviePlayer->Prepare(movieId, false, Done([self, movieId] {
    if (!self || !self->m_MovieDone) return;
    if (!self->m_MoviePlayer || self->m_MoviePlayer->IsError()) {
      Engine::Log::Warning("adventure: movie " + std::to_string(movieId) + " cannot be played");
      return self->EndMovie();
    }
    self->m_MoviePlayer->Play(0, false);
  }));
}

// The movie's end, its skip or its failure: the layer goes and the command ends, once.
void AdventureStageView::EndMovie() {
  Done done = std::move(m_MovieDone);
  m_MovieDone = nullptr;
  if (m_MoviePlayer) {
    m_MoviePlayer->OnPlayEnd = nullptr;
    if (m_MoviePlayer->IsPlaying()) m_MoviePlayer->Stop(nullptr);
  }
  if (m_MovieImage) m_MovieImage->sceneObject()->SetActive(false);
  done.Call();
}

void AdventureStageView::OnDestroy() {
  m_MovieDone = nullptr;
  if (m_MoviePlayer) m_MoviePlayer->Dispose();
  m_Loads.clear();
  m_TalkEnd = nullptr;
  m_TalkDone = nullptr;
  FenlowBehaviour::OnDestroy();
}

float AdventureStageView::Scaled(float seconds) const {
  return seconds > 0 && m_TimeScale > 0 ? seconds / m_TimeScale : 0.0f;
}

void AdventureStageView::SetVeil(Engine::Color color) {
  if (!m_Veil) return;
  m_Veil->setColor(color);
  m_Veil->sceneObject()->SetActive(color.a > 0);
}

void AdventureStageView::LoadPicture(bool still, const std::string& id, Done onComplete) {
  const std::string key = (still ? "still/" : "bg/") + id;
  if (m_Sprites.count(key) != 0) return onComplete.Call();
  auto keep = [this, key, id, onComplete](Engine::Sprite* sprite) {
    if (sprite != nullptr) m_Sprites[key] = sprite;
    else Engine::Log::Warning("adventure: no picture \"" + id + "\"");
    onComplete.Call();
  };
  m_Loads.push_back(still ? Tarsk::AdventureStillLoader::LoadSprite(this, id, keep) : Tarsk::AdventureBgLoader::LoadSprite(this, id, keep));
}

void AdventureStageView::ShowPicture(bool still, const std::string& id, Done onComplete) {
  LoadPicture(still, id, Done([this, still, id, onComplete] {
    Engine::Image* image = still ? m_Still.Get() : m_Background.Get();
    auto it = m_Sprites.find((still ? "still/" : "bg/") + id);
    if (image != nullptr) {
      image->setSprite(it == m_Sprites.end() ? nullptr : it->second.Get());
      image->setColor(it == m_Sprites.end() ? Engine::Color::black() : Engine::Color::white());
      if (still) image->sceneObject()->SetActive(true);
    }
    onComplete.Call();
  }));
}

void AdventureStageView::ShowTalk(const TalkArgs& args, Done onTalkEnd, Done onComplete) {
  Show(m_TextWindow, true);
  Show(m_NamePlate, !args.DispName.empty());
  if (m_NameText) m_NameText->SetText(args.DispName);
  std::string text = args.Text;
  const bool goesOn = text.find(CONTINUE_MARK) != std::string::npos;
  for (std::size_t at = text.find(CONTINUE_MARK); at != std::string::npos; at = text.find(CONTINUE_MARK, at))
    text.erase(at, CONTINUE_MARK.size());
  if (m_MessageText) {
    m_MessageText->SetFontSize(static_cast<float>(AdventureUtils::GetTalkFontSize(args.TalkVolume)));
    m_MessageText->SetText(goesOn && m_MessageText->TextMesh() ? m_MessageText->TextMesh()->text() + text : text);
  }
  Show(m_NextMark, true);
  m_TalkEnd = std::move(onTalkEnd);
  m_TalkDone = std::move(onComplete);
  const std::uint64_t serial = ++m_TalkSerial;
  if (m_IsAuto) {
    const float wait = m_Settings ? m_Settings->autoTextViewTime : 2.0f;
    CallWaitForSeconds(Scaled(wait), Done([this, serial] {
      if (serial == m_TalkSerial && m_IsAuto) FinishTalk();
    }));
  }
}

void AdventureStageView::FinishTalk() {
  Done end = std::move(m_TalkEnd);
  Done done = std::move(m_TalkDone);
  m_TalkEnd = nullptr;
  m_TalkDone = nullptr;
  if (!done) return;
  Show(m_NextMark, false);
  end.Call();
  done.Call();
}

void AdventureStageView::OnTap() { FinishTalk(); }

void AdventureStageView::SetAuto(bool isAuto) {
  m_IsAuto = isAuto;
  Show(m_AutoOn, isAuto);
  if (isAuto && m_TalkDone) {
    const std::uint64_t serial = m_TalkSerial;
    const float wait = m_Settings ? m_Settings->autoTextViewTime : 2.0f;
    CallWaitForSeconds(Scaled(wait), Done([this, serial] {
      if (serial == m_TalkSerial && m_IsAuto) FinishTalk();
    }));
  }
}

void AdventureStageView::ShowCaption(const std::string& text, Done onComplete) {
  Show(m_Caption, true);
  if (m_CaptionText) m_CaptionText->SetText(text);
  CallWaitForSeconds(Scaled(2.0f), Done([this, onComplete] {
    Show(m_Caption, false);
    onComplete.Call();
  }));
}

LUMEVA_COMPONENT_DEFINE(AdventureStageView, "Lumeva.AdventureStageView", m_Background, m_Still, m_Veil, m_Letterbox, m_TextWindow,
                        m_NamePlate, m_NameText, m_MessageText, m_NextMark, m_Caption, m_CaptionText, m_Menu, m_TapArea,
                        m_SkipButton, m_AutoButton, m_AutoOn, m_MovieImage);

}  // namespace Lumeva
