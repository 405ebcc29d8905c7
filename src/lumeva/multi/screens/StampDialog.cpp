/*
 * Shows stamps as pages of buttons and passes the id of a clicked one on through OnStamp. Open
 * gathers the ids, builds the current page and plays the opening animation; Close plays the
 * closing one, after which EndPlay deactivates the object. Two counters, m_PlayGeneration and
 * m_PageSerial, let a late callback see that a newer play or page has replaced its own. Animations
 * and page turns hold separate input locks, and each must be released on every way out.
 */
#include "lumeva/multi/screens/StampDialog.h"

#include <memory>
#include <utility>

#include "engine/Transform.h"
#include "lumeva/multi/screens/MemberWidgets.h"
#include "lumeva/multi/screens/MultiScreenRules.h"
#include "system/Statics.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/mst/story/ChatItemTables.h"

namespace Lumeva {

namespace {
// A static inside the function is built on first use, so callers do not depend on the order of
// static initialisation. The reset below empties it, and OwnedStampNames then reads the master
// table again.
System::Func<std::vector<std::string>>& StampDialogOwnedSource() {
  static System::Func<std::vector<std::string>> source;
  return source;
}
System::StaticReset s_stampDialogReset([] { StampDialogOwnedSource() = nullptr; });
}  // namespace

void StampObject::Initialize(std::uint32_t stampId, System::Action<> onComplete) {
  m_StampId = stampId;
  Engine::Ref<StampObject> self(this);
  if (stampObjectButtonEvent)
    stampObjectButtonEvent->SetOnClick([self] {
      if (self) self->OnClick.Call(self->m_StampId);
    });
  // The load result is ignored: a stamp whose image failed still reports completion, otherwise its
  // page would wait for it and stay hidden.
  MultiWidgets::LoadStamp(this, stampObjectImage.Get(), stampId, [onComplete](bool) { onComplete.Call(); });
}

void StampDialog::SetOwnedStampSource(System::Func<std::vector<std::string>> source) {
  StampDialogOwnedSource() = std::move(source);
}

bool StampDialog::IsOwnedStampSourceInstalled() { return static_cast<bool>(StampDialogOwnedSource()); }

std::vector<std::string> StampDialog::OwnedStampNames() {
  // An installed source has the last word, even when it returns an empty list; the master rows are
  // used only without one.
  if (StampDialogOwnedSource()) return StampDialogOwnedSource().Call();
  std::vector<std::string> names;
  for (const auto& row : Tarsk::ChatStampMstTable::Items())
    if (row->InitialStamp() == 1 && Tarsk::ReleaseLabelMstTable::IsAvailable(row->MasterReleaseLabelId())) names.push_back(row->Filename());
  return names;
}

void StampDialog::Open() {
  Engine::Ref<StampDialog> self(this);
  if (escapeButtonButton)
    escapeButtonButton->SetOnClick([self] {
      if (self) self->Close();
    });
  if (rightArrowButton)
    rightArrowButton->SetOnClick([self] {
      if (self) self->OnClickArrow(true);
    });
  if (leftArrowButton)
    leftArrowButton->SetOnClick([self] {
      if (self) self->OnClickArrow(false);
    });
  sceneObject()->SetActive(true);
  stampIdList = Multi::MultiStampIds(OwnedStampNames());
  maxPage = Multi::StampMaxPage(stampIdList.size());
  // The page is kept between openings, but the stamps may have become fewer. Left on page 3 with
  // maxPage now 1, the dialog opens on page 1.
  if (currentPage > maxPage) currentPage = maxPage;
  OpenPage(currentPage, nullptr);
  MultiWidgets::SetShown(rightArrowButton.Get(), maxPage > 0);
  MultiWidgets::SetShown(leftArrowButton.Get(), maxPage > 0);
  IsOpen = true;
  // Lets Open interrupt a running close: the flag is dropped here, and Play makes the old close
  // callback stale, so it cannot hide the dialog.
  m_Closing = false;
  Play(true);
}

void StampDialog::Close() {
  if (!IsOpen || m_Closing) return;
  // Set before Play, which may finish within the call and clear the flag again through EndPlay.
  m_Closing = true;
  Play(false);
}

void StampDialog::Play(bool open) {
  // Each play takes a new number and its callback acts only while that number is current. If Open
  // got 5 and Close got 6 before the end, the callback holding 5 does nothing and 6 ends the play.
  const int generation = ++m_PlayGeneration;
  // A play that interrupts another keeps the lock already held, so a single unlock in EndPlay is
  // enough.
  if (!m_AnimationLock) m_AnimationLock = Tarsk::InputManager::Lock(this);
  Engine::Ref<StampDialog> self(this);
  System::Action<> ended([self, generation, open] {
    if (self && self->m_PlayGeneration == generation) self->EndPlay(!open);
  });
  auto* animator = stampDialogAnimator.Get();
  // With no animator to run, the end is called directly, so the lock is still released and a
  // closing dialog still put away.
  if (animator == nullptr || !animator->isActiveAndEnabled()) return ended.Call();
  open ? animator->PlayOpen(ended) : animator->PlayClose(ended);
}

// The end of the open or the close: input back, a closed dialog put away.
void StampDialog::EndPlay(bool closed) {
  // Makes the callback of the play just ended stale, should it still arrive after OnDisable has
  // ended that play early.
  ++m_PlayGeneration;
  if (m_AnimationLock) Tarsk::InputManager::Unlock(std::exchange(m_AnimationLock, nullptr));
  if (!closed) return;
  m_Closing = false;
  IsOpen = false;
  // Comes last: the lock is already null, so an OnDisable set off by this line does not enter
  // EndPlay again.
  sceneObject()->SetActive(false);
}

void StampDialog::OnClickArrow(bool isRight) {
  currentPage = Multi::TurnPage(currentPage, maxPage, isRight);
  Tarsk::InputManager::Unlock(m_ArrowLock);
  // Taken before OpenPage, since the callback that releases it can run inside that call.
  m_ArrowLock = Tarsk::InputManager::Lock(this);
  Engine::Ref<StampDialog> self(this);
  OpenPage(currentPage, [self] {
    if (!self) return;
    Tarsk::InputManager::Unlock(self->m_ArrowLock);
    self->m_ArrowLock.reset();
  });
}

void StampDialog::OnDestroy() {
  // Keeps a pending animation callback from reaching EndPlay; both locks are released here
  // instead.
  ++m_PlayGeneration;
  Tarsk::InputManager::Unlock(m_ArrowLock);
  m_ArrowLock.reset();
  if (m_AnimationLock) Tarsk::InputManager::Unlock(std::exchange(m_AnimationLock, nullptr));
}

// Put away with its screen while it plays: the animation stops there, so it ends now.
void StampDialog::OnDisable() {
  // A held lock means a play is under way. A closing one ends as closed, an opening one only gives
  // input back and leaves IsOpen set.
  if (m_AnimationLock) EndPlay(m_Closing);
}

std::vector<StampObject*> StampDialog::Buttons() const {
  std::vector<StampObject*> out;
  if (!gridRectTransform) return out;
  auto* grid = gridRectTransform->transform();
  for (int i = 0; i < grid->childCount(); ++i)
    if (auto* b = grid->GetChild(i)->sceneObject()->GetComponent<StampObject>()) out.push_back(b);
  return out;
}

void StampDialog::OpenPage(int page, System::Action<> onComplete) {
  if (!gridRectTransform || !stampObjectPrefab) return onComplete.Call();
  auto* grid = gridRectTransform->transform();
  // Runs backwards because DestroyImmediate takes the child out at once and would shift the
  // indices still to come.
  for (int i = grid->childCount() - 1; i >= 0; --i) Engine::Object::DestroyImmediate(grid->GetChild(i)->sceneObject());
  gridRectTransform->SetActive(false);
  const int serial = ++m_PageSerial;
  std::vector<std::uint32_t> ids;
  for (int i = 0; i < pageContentCount; ++i) {
    // If pageContentCount were 8, page 2 would start at index 16, and with 20 ids it would get
    // four buttons.
    const std::size_t index = static_cast<std::size_t>(page) * pageContentCount + static_cast<std::size_t>(i);
    if (index >= stampIdList.size()) break;
    ids.push_back(stampIdList[index]);
  }
  // The extra count belongs to this function and is given back by the last done(). Three ids start
  // at 4, so loads that finish at once cannot reach zero before all buttons exist, and a page
  // without ids still completes.
  auto remaining = std::make_shared<std::size_t>(ids.size() + 1);
  Engine::Ref<StampDialog> self(this);
  auto done = [self, remaining, serial, onComplete] {
    if (--*remaining != 0) return;
    // An overtaken page must not reveal the grid while the newer one loads, yet its onComplete is
    // still called.
    if (self && self->m_PageSerial == serial) self->gridRectTransform->SetActive(true);
    onComplete.Call();
  };
  for (const auto id : ids) {
    auto* object = Engine::SceneObject::Instantiate(stampObjectPrefab.Get(), grid);
    object->SetActive(true);
    auto* button = object->GetComponent<StampObject>();
    if (button == nullptr) {
      // A prefab without the component counts as finished, or the count would never reach zero.
      done();
      continue;
    }
    button->OnClick = [self](std::uint32_t stampId) {
      if (self) self->OnStamp.Call(stampId);
    };
    button->Initialize(id, done);
  }
  done();
}

LUMEVA_COMPONENT_DEFINE(StampObject, "Lumeva.StampObject", stampObjectImage, stampObjectButtonEvent);
LUMEVA_COMPONENT_DEFINE(StampDialog, "Lumeva.StampDialog", stampObjectPrefab, escapeButtonButton, gridRectTransform,
                        rightArrowButton, leftArrowButton, stampDialogAnimator);

}  // namespace Lumeva
