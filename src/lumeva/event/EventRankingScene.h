#pragma once
// The ranking screen of an event: hosts the ranking list for one event and ranking type, keeps
// the list's type, place, band and rows while the player looks at another player's profile,
// and comes back to them without fetching the same page again.
//
// The developers' sliding test panel for choosing an event and a group for the openings is not
// part of this client: no screen places or opens it, and the openings play from the event's own
// row.

#include <any>
#include <cstdint>
#include <optional>

#include "engine/templates/ComponentFields.h"
#include "lumeva/event/EventRankingList.h"
#include "tarsk/enums/SceneType.h"
#include "tarsk/scene/SceneBase.h"
#include "tarsk/ui/anim/MenuTween.h"

namespace Lumeva {

class EventRankingScene : public Tarsk::SceneBase, public Tarsk::ISceneType {
 public:
  struct MyInput {
    std::uint32_t EventId = 0;
    Tarsk::RANKING_TYPE CurrentRankingType = Tarsk::RANKING_TYPE::NONE;
    MyInput(std::uint32_t eventId, Tarsk::RANKING_TYPE type) : EventId(eventId), CurrentRankingType(type) {}
  };
  struct MySave {
    std::uint32_t EventId = 0;
    bool IsMyRanking = false;
    Tarsk::RANKING_TYPE CurrentRankingType = Tarsk::RANKING_TYPE::NONE;
    std::int32_t ScrollIndex = 0;
    std::int32_t SelectRankViewIndex = 0;
    std::optional<Event::Ranking::RankingRows> LoadedList;
  };

  Tarsk::SceneType SceneType() const override { return Tarsk::SceneType::EventRankingScene; }
  // The title id of the header: the star ranking for star events.
  static std::string TitleId(std::uint32_t eventId);
  void SetMainHeader() override;
  std::any CreateSceneSaveData() override { return m_MySave; }
  void LoadScene(bool isForward, Action onComplete) override { ReloadScene(isForward, std::move(onComplete)); }
  void ReloadScene(bool isForward, Action onComplete) override;
  void EnterScene(bool isForward, Action onComplete) override;
  void PostEnterScene(bool isForward, Action onComplete) override;
  void PreExitScene(bool isForward, Action onComplete) override;
  void ExitScene(bool isForward, Action onComplete) override;

  Event::Ranking::EventRankingListController* List() const { return m_ListController.Get(); }
  const MySave& Saved() const { return m_MySave; }
  // Stores the list's state and opens the player's profile over this screen.
  void OpenProfile(const Tarsk::ProtocolData::UserDetail& user, Tarsk::FRIEND_STATUS status, int scrollIndex);

 private:
  Engine::Ref<Event::Ranking::EventRankingListController> m_ListController;
  Engine::Ref<Tarsk::MenuTween> m_MenuTween;
  MySave m_MySave;

 public:
  LUMEVA_COMPONENT_DECLARE(EventRankingScene);
};

}  // namespace Lumeva
