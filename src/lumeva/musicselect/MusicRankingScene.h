#pragma once
// MusicRankingScene: the ranking of one live as the server sends it, one row per ranked player
// (place with its medal, score, name, player rank, title and favourite card), shown whole in a
// virtualised list while the song's preview plays, over a blurred still of the music selection
// (taken on a forward entry), its panel rising in and sinking away with its in-out animators.
// The music select screen pushes it from the ranking button of its song panel; the header's
// back button leaves it.

#include <any>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "tarsk/enums/CARD_TYPE.h"
#include "tarsk/enums/LIVE_LEVEL.h"
#include "tarsk/enums/LIVE_TYPE.h"
#include "tarsk/enums/SceneType.h"
#include "tarsk/records/ProtocolData.h"
#include "lumeva/musicselect/SideScreenTransition.h"
#include "tarsk/scene/SceneBase.h"
#include "tarsk/ui/controls/ScrollBase.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/icons/CharaImageIcon.h"
#include "tarsk/ui/nodes/SpriteLoadHandle.h"

namespace Lumeva {

class MusicRankingScrollCell : public Tarsk::ScrollItemBase {
 public:
  void UpdateContent(const Tarsk::ProtocolData::LiveRanking& row);
  std::string Text(const Engine::Ref<Tarsk::TextMeshUI>& label) const { return label ? label->GetText() : std::string(); }
  std::string NameText() const { return Text(m_UserNameText); }
  std::string ScoreText() const { return Text(m_ScoreText); }
  std::string MedalText() const { return m_MedalText && m_MedalText->sceneObject()->activeSelf() ? Text(m_MedalText) : std::string(); }
  // The medal sprite shown: 0 to 2 for the first three places, 3 for every other.
  int MedalIndex() const { return m_MedalIndex; }
  bool IsTopRankerLook() const { return m_MedalEffect && m_MedalEffect->activeSelf(); }

 protected:
  void OnDestroy() override;

 private:
  Engine::Ref<UI::CharaImageIcon> m_CharaIcon;
  Engine::Ref<Tarsk::TextMeshUI> m_ScoreText;
  Engine::Ref<Tarsk::TextMeshUI> m_RankText;
  Engine::Ref<Tarsk::TextMeshUI> m_UserNameText;
  Engine::Ref<Engine::Image> m_MedalImage;
  Engine::Ref<Engine::Image> m_MedalBgImage;
  Engine::Ref<Tarsk::TextMeshUI> m_MedalText;
  std::vector<Engine::Ref<Engine::Sprite>> m_MedalSprite;
  std::vector<Engine::Ref<Engine::Sprite>> m_MedalBg;
  Engine::Ref<Engine::SceneObject> m_MedalEffect;
  Engine::Ref<Engine::SceneObject> m_MusicRankingContentEffect;
  Engine::Ref<Engine::SceneObject> m_Mask;
  Engine::Ref<Engine::Image> m_TitleImage;
  Tarsk::SpriteLoadHandle m_TitleLoad;
  int m_MedalIndex = -1;

 public:
  LUMEVA_COMPONENT_DECLARE(MusicRankingScrollCell);
};

class MusicRankingScroll : public Tarsk::ScrollBase<MusicRankingScrollCell> {
 public:
  void UpdateData(std::vector<Tarsk::ProtocolData::LiveRanking> rows, System::Action<> onComplete);
  const std::vector<Tarsk::ProtocolData::LiveRanking>& Rows() const { return m_Rows; }
  MusicRankingScrollCell* CellOf(int index) const;

 private:
  void BindCells();

  std::vector<Tarsk::ProtocolData::LiveRanking> m_Rows;
  std::vector<Engine::Ref<MusicRankingScrollCell>> m_Cells;

 public:
  LUMEVA_COMPONENT_DECLARE(MusicRankingScroll);
};

class MusicRankingScene : public Tarsk::SceneBase, public Tarsk::ISceneType {
 public:
  struct MyInput {
    std::string LiveName;
    Tarsk::CARD_TYPE CardType = Tarsk::CARD_TYPE::NONE;
    Tarsk::LIVE_TYPE LiveType = Tarsk::LIVE_TYPE::FREE;
    std::uint32_t LiveTypeValue = 0;
    std::uint32_t LiveId = 0;
    Tarsk::LIVE_LEVEL LiveLevel = Tarsk::LIVE_LEVEL::NONE;
  };
  using MySave = MyInput;

  static MyInput CreateInput(std::string liveName, Tarsk::CARD_TYPE cardType, Tarsk::LIVE_TYPE liveType, std::uint32_t liveId,
                             Tarsk::LIVE_LEVEL liveLevel, std::uint32_t liveTypeValue);

  Tarsk::SceneType SceneType() const override { return Tarsk::SceneType::MusicRankingScene; }
  std::any CreateSceneSaveData() override { return m_MySave; }
  void SetMainHeader() override;
  void LoadScene(bool isForward, Action onComplete) override { ReloadScene(isForward, std::move(onComplete)); }
  void ReloadScene(bool isForward, Action onComplete) override;
  void PostEnterScene(bool isForward, Action onComplete) override;
  void PreExitScene(bool isForward, Action onComplete) override;

  MusicRankingScroll* ScrollView() const { return m_ScrollView.Get(); }
  StaticBluredScreen* Blur() const { return blur.Get(); }
  InOutAnimatorsController* Animator() const { return animator.Get(); }
  const MySave& Saved() const { return m_MySave; }
  std::string Title() const { return m_MusicTitle ? m_MusicTitle->GetText() : std::string(); }
  Engine::Sprite* AttributeSprite() const { return m_CardTypeIcon ? m_CardTypeIcon->sprite() : nullptr; }
  Engine::Sprite* AttributeSpriteOf(int index) const {
    return index >= 0 && index < static_cast<int>(m_AttributeSpriteList.size()) ? m_AttributeSpriteList[static_cast<std::size_t>(index)].Get()
                                                                              : nullptr;
  }

 private:
  Engine::Ref<MusicRankingScroll> m_ScrollView;
  Engine::Ref<Tarsk::TextMeshUI> m_MusicTitle;
  Engine::Ref<Engine::Image> m_CardTypeIcon;
  std::vector<Engine::Ref<Engine::Sprite>> m_AttributeSpriteList;
  Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
  Engine::Ref<InOutAnimatorsController> animator;
  // The blurred still of the screen below, the screen's background.
  Engine::Ref<StaticBluredScreen> blur;
  MySave m_MySave;

 public:
  LUMEVA_COMPONENT_DECLARE(MusicRankingScene);
};

}  // namespace Lumeva
