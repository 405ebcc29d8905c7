#pragma once
// The story book on which the chapter and part lists show their pictures: the note (the cover
// of a tab and band), the chapter title, the part title and the stamp of the part's character,
// each on its slot's page images, with a lying and a turning page for the part title and the
// stamp. The book opens, closes and turns its pages on its animator; each animation's callback
// runs exactly once: at the animation's end, when the same animation starts again first, or
// when the book goes.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "system/Delegate.h"
#include "tarsk/data/model/StoryData.h"
#include "tarsk/enums/BAND_CATEGORY.h"
#include "tarsk/mst/story/StoryTables.h"
#include "tarsk/ui/nodes/SpriteLoadHandle.h"

namespace Lumeva::Story {

class StoryAlbum final : public Fenlow::FenlowBehaviour {
 public:
  static constexpr const char* kOpen = "Open";
  static constexpr const char* kOpenMiddle = "OpenMiddle";
  static constexpr const char* kClose = "Close";
  static constexpr const char* kCloseMiddle = "CloseMiddle";
  static constexpr const char* kNextFromFirst = "OpenP01";
  static constexpr const char* kNext = "OpenP02";
  static constexpr const char* kPrevToFirst = "CloseP01";
  static constexpr const char* kPrev = "CloseP02";
  static constexpr const char* kEpisodeSe = "StorySelectScene_Se_Episodes";

  // A slot shows `texture`, or its default picture when there is none.
  void SetNoteImage(Engine::Texture* texture) { SetImage(m_NoteDefault.Get(), m_NoteRenderers, texture); }
  void SetChapterImage(Engine::Texture* texture) { SetImage(m_ChapterDefault.Get(), m_ChapterRenderers, texture); }
  void SetStoryImage(Engine::Texture* texture) { SetImage(m_StoryDefault.Get(), m_StoryRenderers, texture); }
  void SetStoryFrontImage(Engine::Texture* texture) { SetImage(m_StoryFrontDefault.Get(), m_StoryFrontRenderers, texture); }
  void SetStampImage(Engine::Texture* texture) { SetImage(m_StampDefault.Get(), m_StampRenderers, texture); }
  void SetStampFrontImage(Engine::Texture* texture) { SetImage(m_StampFrontDefault.Get(), m_StampFrontRenderers, texture); }
  Engine::Texture* GetNoteImage() const { return GetImage(m_NoteRenderers); }
  Engine::Texture* GetChapterImage() const { return GetImage(m_ChapterRenderers); }
  Engine::Texture* GetStoryImage() const { return GetImage(m_StoryRenderers); }
  Engine::Texture* GetStampImage() const { return GetImage(m_StampRenderers); }

  void PlayOpen(bool isFromFirstPage, Action onComplete);
  void PlayClose(bool isFromFirstPage, Action onComplete);
  void PlayNextPage(bool isFromFirstPage, Action onComplete);
  void PlayPrevPage(bool isToFirstPage, Action onComplete);
  // Plays the state from its start; a callback still waiting on the same state runs first.
  void PlayAnimation(const std::string& stateName, Action onComplete);
  // Puts the book back to its resting pose before an open or a close.
  void ResetAnimation();
  void PlayEpisodeChangeSe();

  Engine::Animator* animator() const { return m_Animator.Get(); }
  // The state being posed and how far it is (0..1); empty when at rest.
  const std::string& PosedState() const { return m_PosedState; }
  bool HasPending(const std::string& stateName) const { return m_CompleteActionList.contains(stateName); }

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  struct Pending {
    std::uint64_t generation = 0;
    Action onComplete;
  };
  static void SetImage(Engine::Texture* fallback, const std::vector<Engine::Ref<Engine::RawImage>>& renderers,
                       Engine::Texture* texture);
  static Engine::Texture* GetImage(const std::vector<Engine::Ref<Engine::RawImage>>& renderers);
  void Complete(const std::string& stateName, std::uint64_t generation);
  void Pose(const std::string& state, float t);

  Engine::Ref<Engine::Animator> m_Animator;
  Engine::Ref<Engine::Texture> m_NoteDefault;
  std::vector<Engine::Ref<Engine::RawImage>> m_NoteRenderers;
  Engine::Ref<Engine::Texture> m_ChapterDefault;
  std::vector<Engine::Ref<Engine::RawImage>> m_ChapterRenderers;
  Engine::Ref<Engine::Texture> m_StoryDefault;
  std::vector<Engine::Ref<Engine::RawImage>> m_StoryRenderers;
  Engine::Ref<Engine::Texture> m_StoryFrontDefault;
  std::vector<Engine::Ref<Engine::RawImage>> m_StoryFrontRenderers;
  Engine::Ref<Engine::Texture> m_StampDefault;
  std::vector<Engine::Ref<Engine::RawImage>> m_StampRenderers;
  Engine::Ref<Engine::Texture> m_StampFrontDefault;
  std::vector<Engine::Ref<Engine::RawImage>> m_StampFrontRenderers;
  // What the animations move: the whole book (opening and closing) and the turning page.
  Engine::Ref<Engine::RectTransform> m_Book;
  Engine::Ref<Engine::RectTransform> m_TurnPage;
  float m_OpenSeconds = 0.4f;
  float m_TurnSeconds = 0.35f;

  std::map<std::string, Pending> m_CompleteActionList;
  std::uint64_t m_Generation = 0;
  std::string m_PosedState;

 public:
  LUMEVA_COMPONENT_DECLARE(StoryAlbum);
};

// The asset paths of the book's pictures and their loads, each bound to `lifeCycle` (no
// callback once it is gone) and answering with none for a missing picture or a name that is
// not a plain file name.
class StoryAlbumLoader {
 public:
  using Loaded = System::Action<Engine::Sprite*>;
  static std::string GetChapterPrefix(Tarsk::ChapterType chapterType);
  static std::string NotePath(Tarsk::ChapterType chapterType, Tarsk::BAND_CATEGORY bandCategory);
  static std::string ChapterTitlePath(const Tarsk::StoryMst* storyMst);
  static std::string StoryTitlePath(const Tarsk::StoryPartMst* storyPartMst);
  static std::string StampPath(std::uint32_t characterId);
  static Tarsk::SpriteLoadHandle LoadNoteImage(const Engine::Component* lifeCycle, Tarsk::ChapterType chapterType,
                                               Tarsk::BAND_CATEGORY bandCategory, Loaded onComplete);
  static Tarsk::SpriteLoadHandle LoadChapterTitleImage(const Engine::Component* lifeCycle, const Tarsk::StoryMst* storyMst,
                                                       Loaded onComplete);
  static Tarsk::SpriteLoadHandle LoadStoryTitleImage(const Engine::Component* lifeCycle, const Tarsk::StoryPartMst* storyPartMst,
                                                     Loaded onComplete);
  static Tarsk::SpriteLoadHandle LoadStampImage(const Engine::Component* lifeCycle, std::uint32_t characterId, Loaded onComplete);

 private:
  static Tarsk::SpriteLoadHandle Load(const Engine::Component* lifeCycle, const std::string& path, Loaded onComplete);
};

// The picture of a loaded sprite (none for none).
Engine::Texture* TextureOf(Engine::Sprite* sprite);

}  // namespace Lumeva::Story
