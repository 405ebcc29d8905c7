#pragma once
// The rows of a row stream as JSON, read by the generic record reader: one array, an object
// per row keyed by the stored member names.

#include <cstdint>
#include <span>
#include <string>

namespace LumevaMst {

// Throws System exceptions for a malformed or hostile stream.
std::string DumpRows(std::span<const std::uint8_t> rowStream);

}  // namespace LumevaMst
