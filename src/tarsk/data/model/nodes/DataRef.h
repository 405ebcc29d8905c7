#pragma once
// How the data nodes hand a domain value on: a shared pointer to const, so a receiver may
// keep it after the node has moved on. Apart from DataNodes.h, so a header that only passes
// values on needs none of the nodes.

#include <memory>

namespace Tarsk {

template <class T>
using DataRef = std::shared_ptr<const T>;

}  // namespace Tarsk
