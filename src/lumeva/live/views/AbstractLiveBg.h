#pragma once
// The background of a live's background set: the component the live's screen finds in the set
// it loaded and drives through the live. The live calls Init once the set is made, Load with
// the song's start position, Setup, LiveStart when the live starts, UpdateTime every frame with
// the live's elapsed time, Pause and Resume with the live, GetMovieTime when it needs the
// movie's time and Release when its screen goes. Stop belongs to the interface; the live does
// not call it.

#include <cstdint>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/templates/ComponentFields.h"
#include "lumeva/live/LiveTimeController.h"
#include "system/Delegate.h"
#include "tarsk/enums/LIVE_LEVEL.h"
#include "tarsk/enums/LIVE_TYPE.h"

namespace Tarsk {
class LiveData;
}

namespace Lumeva::Scenes::Live {

class AbstractLiveBg : public Engine::Behaviour {
 public:
  virtual void Release() = 0;
  // Keeps the arguments and reads the light live mode (the display-load option at 2).
  virtual void Init(const ILiveTime* iLiveTime, Tarsk::LIVE_TYPE liveType, std::shared_ptr<const Tarsk::LiveData> liveData,
                    Tarsk::LIVE_LEVEL liveLevel);
  // `seekTime` in milliseconds; `onComplete` is called once when everything has loaded.
  virtual void Load(std::int64_t seekTime, System::Action<> onComplete) = 0;
  virtual void Setup() = 0;
  virtual void UpdateTime(float elapsedTime) = 0;
  virtual void Pause() = 0;
  virtual void Resume() = 0;
  virtual float GetMovieTime() const = 0;
  virtual void Stop() = 0;
  virtual void LiveStart() = 0;

  bool OptionLightMode() const { return m_OptionLightMode; }
  Tarsk::LIVE_TYPE LiveType() const { return m_LiveType; }
  const std::shared_ptr<const Tarsk::LiveData>& LiveData() const { return m_LiveData; }

 protected:
  const ILiveTime* m_LiveTime = nullptr;
  std::shared_ptr<const Tarsk::LiveData> m_LiveData;
  Tarsk::LIVE_LEVEL m_LiveLevel{};
  bool m_OptionLightMode = false;
  Tarsk::LIVE_TYPE m_LiveType{};

 public:
  LUMEVA_COMPONENT_DECLARE(AbstractLiveBg);
};

}  // namespace Lumeva::Scenes::Live
