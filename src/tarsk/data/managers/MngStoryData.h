#pragma once
// The story chapters of every group (main, sub and event stories) with their parts and read
// marks: whether a part is released, whether a group has a part to read, and the reading of
// a part sent to the server. Every chapter is built without a previous chapter, so a chapter's
// first part is readable whatever was read of the chapter before; a later part waits for the
// part before it.

#include <cstdint>
#include <memory>
#include <vector>

#include "tarsk/enums/RESULT_CODE.h"
#include "fenlow/collections/ListDictionary.h"
#include "system/Delegate.h"
#include "tarsk/data/managers/ManagerSupport.h"
#include "tarsk/data/model/StoryData.h"
#include "tarsk/records/ProtocolData.h"

namespace Tarsk {

class MngStoryData {
 public:
  using StoryTable = Fenlow::ListDictionary<std::uint32_t, std::shared_ptr<StoryData>>;
  using StoryList = Fenlow::Collections::ReadOnlyListView<std::shared_ptr<StoryData>>;

  static StoryList StoryDataList();
  static std::shared_ptr<StoryData> GetStoryData(std::uint32_t storyId);
  static std::shared_ptr<IStoryPartData> GetStoryPartData(const StoryPartMst* storyPartMst);
  static std::shared_ptr<IStoryPartData> GetStoryPartData(std::uint32_t storyPartId);
  // The part's rows are available and its release row's rank, live and mission conditions
  // are met (a part without a release row is released).
  static bool IsReleased(std::uint32_t storyPartId);
  static bool ExistsNewStoryPartWithGroup(std::uint32_t groupId);

  static void Init();
  static void CreateWithMst();
  // Handler of the pushed read marks; ignored while the table is empty.
  static void UpdateReadStory(const std::vector<ProtocolData::Story>& stories);

  // A failed answer completes with an empty list and marks nothing read.
  static void SendStoryRead(std::uint32_t storyId, std::uint32_t storyPartId,
                            System::Action<const std::vector<ProtocolData::Reward>&> onComplete, System::Action<RESULT_CODE> onError = nullptr);

  // Installs StoryDataPort's release test and part lookup.
  static void InstallPorts();
};

}  // namespace Tarsk
