#pragma once
// Contracts of data-bound components: a node exposing its data (IDataNode), a component
// taking data and calling back when done (IDataReceiverNode), and the marker of a node that
// forwards data to its own subtree (IDataRelayNode).

#include "system/Delegate.h"

namespace Fenlow {

template <class T>
class IDataNode {
 public:
  virtual ~IDataNode() = default;
  virtual const T& Data() const = 0;
};

template <class T>
class IDataReceiverNode {
 public:
  virtual ~IDataReceiverNode() = default;
  // Takes the data; calls onComplete once when done (possibly later).
  virtual void OnReceive(const T& data, System::Action<> onComplete) = 0;
};

// Marker; inherited virtually so that a class may reach it through several bases.
class IDataRelayNode {
 public:
  virtual ~IDataRelayNode() = default;
};

}  // namespace Fenlow
