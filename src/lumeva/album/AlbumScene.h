#pragma once
// AlbumScene: the card album screen. Entered forward it asks the server for the album list
// (on the offline road it shows the album it has, or the sample album shipped with the client),
// brings the header in, opens the wipe on the held opening and then sets up the group view;
// the header's back button steps back through the views and leaves the screen from the group
// view. Leaving destroys the album's pictures and token objects. The header is set up for the
// album before it comes in (not only once the screen has entered), so that it never shows the
// last screen's buttons, and a failed album request still opens the album on the list it has.

#include <any>
#include <filesystem>

#include "engine/templates/ComponentFields.h"
#include "lumeva/album/AlbumController.h"
#include "lumeva/album/MngAlbumData.h"
#include "tarsk/scene/SceneBase.h"

namespace Lumeva {

class AlbumScene : public Tarsk::SceneBase, public Tarsk::ISceneType {
 public:
  struct MyInput {
    // Without the server (the title screen's offline road).
    bool offline = false;
  };
  static std::any CreateInput(bool offline) { return MyInput{offline}; }
  static AlbumScene* Instance();

  Tarsk::SceneType SceneType() const override { return Tarsk::SceneType::AlbumScene; }
  void LoadScene(bool isForward, Action onComplete) override;
  void ReloadScene(bool isForward, Action onComplete) override;
  void EnterScene(bool isForward, Action onComplete) override;
  void PostEnterScene(bool isForward, Action onComplete) override;
  void PreExitScene(bool isForward, Action onComplete) override;
  void SetMainHeader() override;

  Scripts::Album::AlbumController* Controller() const { return m_Controller.Get(); }
  bool IsOffline() const { return m_Offline; }
  // The shipped sample album's cards (empty when the file is missing or unreadable).
  static Scripts::Album::MngAlbumData::CardList ReadSampleAlbum(const std::filesystem::path& file);

 protected:
  void DoAwake() override;
  void DoOnDestroy() override;

 private:
  Engine::Ref<Scripts::Album::AlbumController> m_Controller;
  bool m_Offline = false;

 public:
  LUMEVA_COMPONENT_DECLARE(AlbumScene);
};

}  // namespace Lumeva
