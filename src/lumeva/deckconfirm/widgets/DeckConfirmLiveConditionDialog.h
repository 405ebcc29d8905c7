#pragma once
// DeckConfirmLiveConditionDialog: a live's conditions and rules with its song. Opened plainly
// to read them (the deck confirmation's button beside the song's name), or in its error form (with the message that the deck does not meet them) when
// the deck confirmation refuses to start the live.

#include "engine/SceneObject.h"
#include "engine/templates/ComponentFields.h"
#include "tarsk/data/model/nodes/DataNodes.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/dialog/DialogBase.h"

namespace Tarsk {

class LiveData;

class DeckConfirmLiveConditionDialog : public DialogBase {
 public:
  // The error message shown or not; the conditions and rules (a dash for none); the song.
  void Setup(const LiveData& liveData, bool isShowErrorText);
  void Open(const LiveData& liveData);
  void OpenConditionConfirmError(const LiveData& liveData);
  using DialogBase::Open;

  bool IsErrorTextShown() const { return m_ErrorConditionTextObj && m_ErrorConditionTextObj->activeSelf(); }
  TextMeshUI* ConditionText() const { return m_ConditionText.Get(); }
  TextMeshUI* RuleText() const { return m_RuleText.Get(); }
  MusicDataNode* MusicNode() const { return m_MusicDataNode.Get(); }

 private:
  Engine::Ref<Engine::SceneObject> m_ErrorConditionTextObj;
  Engine::Ref<MusicDataNode> m_MusicDataNode;
  Engine::Ref<TextMeshUI> m_ConditionText;
  Engine::Ref<TextMeshUI> m_RuleText;

 public:
  LUMEVA_COMPONENT_DECLARE(DeckConfirmLiveConditionDialog);
};

}  // namespace Tarsk
