#pragma once
// The member profile carousel: one large profile card per member, with a full-width
// background that cross-fades to the band of the member in the middle. Arrows, flicks and taps
// on a card move one member (a move that runs takes no other); each card loads its profile
// picture, icon and group logos and shows an answer only while it still shows that member.

#include <memory>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "system/Delegate.h"
#include "tarsk/enums/BAND_CATEGORY.h"
#include "tarsk/mst/cards/CharacterMstTable.h"
#include "tarsk/ui/carousel/CarouselScroll.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/input/InputGesture.h"

namespace Lumeva {

struct MemberProfileListItem {
  int Index = 0;  // 1-based position in the member list
  std::string ImagePath;
  std::string IconPath;
  Tarsk::MstPtr<Tarsk::CharacterMst> charaMst;
};

struct MemberProfileListContext {
  int SelectedIndex = -1;
  System::Action<int> OnCellClicked;
};

class MemberProfileListBg : public Fenlow::FenlowBehaviour {
 public:
  void UpdateBg(Tarsk::BAND_CATEGORY category);
  void UpdateRandomBg();
  void Fade(Tarsk::BAND_CATEGORY category, float time, System::Action<> onComplete);
  // With m_fadeTime, only when the band differs from the one shown.
  void Fade(Tarsk::BAND_CATEGORY category, System::Action<> onComplete);
  Tarsk::BAND_CATEGORY CurrentCategory() const { return m_CurrentCategory; }
  Engine::Image* Visible() const { return m_BgImageList.size() > static_cast<std::size_t>(m_CurrentIndex) ? m_BgImageList[m_CurrentIndex].Get() : nullptr; }
  bool IsFading() const { return m_Fading; }

 protected:
  void Update() override;

 private:
  Engine::Sprite* PictureOf(Tarsk::BAND_CATEGORY category) const;
  Engine::Image* Hidden() const { return m_BgImageList.size() > 1 ? m_BgImageList[1 - m_CurrentIndex].Get() : nullptr; }

  std::vector<Engine::Ref<Engine::Image>> m_BgImageList;
  // Band backgrounds by band number: entry i is band i + 1.
  std::vector<Engine::Ref<Engine::Sprite>> m_BgSpriteList;
  float m_fadeTime = 0.5f;
  int m_CurrentIndex = 0;
  Tarsk::BAND_CATEGORY m_CurrentCategory = Tarsk::BAND_CATEGORY::NONE;
  bool m_Fading = false;
  float m_FadeElapsed = 0, m_FadeTime = 0;
  System::Action<> m_OnFaded;

 public:
  LUMEVA_COMPONENT_DECLARE(MemberProfileListBg);
};

class MemberProfileListElement : public Fenlow::RectTransformBehaviour {
 public:
  static constexpr const char* kContentControlIn = "ContentControlIn";
  // A band's colour for an image.
  struct ColorPattern {
    Tarsk::BAND_CATEGORY Category = Tarsk::BAND_CATEGORY::NONE;
    Engine::Color Color{1, 1, 1, 1};
    LUMEVA_STRUCT_FIELDS(ColorPattern, Category, Color);
  };
  // An image tinted in the colour of the member's band: the first pattern of that band (the
  // image keeps its colour without one).
  struct GroupColorSetting {
    std::vector<ColorPattern> Patterns;
    Engine::Ref<Engine::Image> Image;
    LUMEVA_STRUCT_FIELDS(GroupColorSetting, Patterns, Image);
  };

  static constexpr const char* kProfilePath = "BundleObjects/Character/Profile/pr_{0:D5}_0001_00";
  static constexpr const char* kIconPath = "BundleObjects/Character2/Icon/icon_{0:D5}";

  void Bind(int index, std::shared_ptr<MemberProfileListContext> context);
  void UpdateContent(const MemberProfileListItem& item);
  void UpdatePosition(float position);
  float CurrentPosition() const { return m_CurrentPosition; }
  const MemberProfileListItem* CurrentItem() const { return m_HasItem ? &m_CurrentItem : nullptr; }
  bool IsLoading() const { return m_CharaLoadObj && m_CharaLoadObj->activeSelf(); }
  Engine::Image* CharaImage() const { return m_CharaImage.Get(); }
  Engine::SceneObject* GradeRow() const { return m_GradeParent.Get(); }
  std::vector<GroupColorSetting>& GroupColorSettings() { return m_GroupColorSettingList; }
  void SetContentAnimator(Engine::Animator* animator) { m_ContentAnimator = animator; }

 protected:
  void OnEnable() override { UpdatePosition(m_CurrentPosition); }

 private:
  void LoadPictures();

  Engine::Ref<Engine::Image> m_BgImage;
  Engine::Ref<Engine::Image> m_CharaImage;
  Engine::Ref<Engine::SceneObject> m_CharaLoadObj;
  Engine::Ref<Engine::Image> m_CharaIcon;
  Engine::Ref<Tarsk::TextMeshUI> m_CharaName;
  Engine::Ref<Tarsk::TextMeshUI> m_HeightValue, m_BirthValue, m_BloodValue, m_ActorValue, m_GradeValue, m_DetailValue;
  Engine::Ref<Engine::SceneObject> m_GradeParent;
  std::vector<Engine::Ref<Engine::Image>> m_GroupIconList;
  std::vector<Engine::Ref<Engine::Image>> m_MemberColorSettingList;
  std::vector<GroupColorSetting> m_GroupColorSettingList;
  // Plays "ContentControlIn" from its start when the card is the selected one.
  Engine::Ref<Engine::Animator> m_ContentAnimator;
  // Card backgrounds by band number: entry i is band i + 1.
  std::vector<Engine::Ref<Engine::Sprite>> m_BgSpriteList;
  Engine::Ref<Tarsk::ButtonEvent> m_Button;
  // The carousel's pose along the scroll is computed from these two (the middle card large, the
  // side cards smaller and further out) rather than sampled from a position animation.
  float m_PoseWidth = 1500.0f;
  float m_PoseShrink = 0.35f;
  float m_CurrentPosition = 0.5f;
  int m_Index = -1;
  bool m_HasItem = false;
  MemberProfileListItem m_CurrentItem;
  std::shared_ptr<MemberProfileListContext> m_Context;

 public:
  LUMEVA_COMPONENT_DECLARE(MemberProfileListElement);
};

class MemberProfileListScroll
    : public CarouselScroll<MemberProfileListItem, MemberProfileListElement, MemberProfileListContext> {
 public:
  using Base = CarouselScroll<MemberProfileListItem, MemberProfileListElement, MemberProfileListContext>;
  MemberProfileListScroll() {
    m_ScrollSpeed = 0.8f;
    m_CellSpacing = 0.32f;
  }
  LUMEVA_COMPONENT_DECLARE(MemberProfileListScroll);
};

class MemberProfileListParent : public Fenlow::FenlowBehaviour {
 public:
  void Initialize(Tarsk::BAND_CATEGORY category, bool isRandom, System::Action<> onComplete);
  Tarsk::MstPtr<Tarsk::CharacterMst> CurrentMember() const;
  void UpdatePage(bool isNext);
  void BgParticleSet(bool shown);
  const std::vector<Tarsk::MstPtr<Tarsk::CharacterMst>>& MemberList();
  MemberProfileListScroll* Scroll() const { return m_Scroll.Get(); }
  MemberProfileListBg* Bg() const { return m_Bg.Get(); }
  // The member ids listed in the exclusion constant's text ("[1001/1002]").
  static std::vector<std::uint32_t> ParseExcludeList(const std::string& text);

 private:
  Engine::Ref<MemberProfileListScroll> m_Scroll;
  Engine::Ref<MemberProfileListBg> m_Bg;
  Engine::Ref<Engine::SceneObject> m_Particle;
  Tarsk::BAND_CATEGORY m_CurrentCategory = Tarsk::BAND_CATEGORY::NONE;
  bool m_CurrentIsRandom = false;
  bool m_HasMemberList = false;
  std::vector<Tarsk::MstPtr<Tarsk::CharacterMst>> m_MemberList;

 public:
  LUMEVA_COMPONENT_DECLARE(MemberProfileListParent);
};

}  // namespace Lumeva
