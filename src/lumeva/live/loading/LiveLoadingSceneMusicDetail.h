#pragma once
// The song's detail text on the live loading card: a text node that takes a music row, or a
// music record whose row it reads, shows the row's detail text (nothing without a song) and
// completes at once.

#include "engine/templates/ComponentFields.h"
#include "tarsk/ui/nodes/RecordNodes.h"

namespace Lumeva::Scenes::LiveLoading::DataNode {

class LiveLoadingSceneMusicDetail final : public Tarsk::DataNode::MusicReceiver<Tarsk::DataNode::TextNodeBase> {
 protected:
  void Show(const Tarsk::MusicMst* music, System::Action<> onComplete) override;

 public:
  LUMEVA_COMPONENT_DECLARE(LiveLoadingSceneMusicDetail);
};

}  // namespace Lumeva::Scenes::LiveLoading::DataNode
