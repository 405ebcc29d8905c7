/*
 * Puts the music row's detail text, or an empty string for a null row so that an earlier song's
 * text is cleared, into the node before completing.
 */
#include "lumeva/live/loading/LiveLoadingSceneMusicDetail.h"

namespace Lumeva::Scenes::LiveLoading::DataNode {

void LiveLoadingSceneMusicDetail::Show(const Tarsk::MusicMst* music, System::Action<> onComplete) {
  SetText(music != nullptr ? music->DetailInfo() : std::string());
  onComplete.Call();
}

LUMEVA_DERIVED_COMPONENT_DEFINE(LiveLoadingSceneMusicDetail, Tarsk::DataNode::TextNodeBase,
                                "Lumeva.Scenes.LiveLoading.DataNode.LiveLoadingSceneMusicDetail");

}  // namespace Lumeva::Scenes::LiveLoading::DataNode
