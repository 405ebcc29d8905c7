#pragma once
// The rows of a row stream as JSON, read by the generic record reader: one array, an object
// per row keyed by the stored member names.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace LumevaMst {

// Only the class names `allowType` accepts may appear (every name when it is empty). Throws
// System exceptions for a malformed or hostile stream.
std::string DumpRows(std::span<const std::uint8_t> rowStream, const std::function<bool(std::string_view)>& allowType = {});

}  // namespace LumevaMst
