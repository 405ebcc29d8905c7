#pragma once
// Small helpers shared by the harnesses.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace LumevaFuzz {

inline std::span<const std::uint8_t> Bytes(const std::uint8_t* data, std::size_t size) { return {data, size}; }
inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// A file of this process holding the input, for parsers that read from a path.
inline const std::filesystem::path& WriteInput(const std::uint8_t* data, std::size_t size, const char* extension = "") {
  static const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("lumeva-fuzz-" + std::to_string(::getpid()) + extension);
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) __builtin_trap();
  if (size > 0 && std::fwrite(data, 1, size, f) != size) __builtin_trap();
  std::fclose(f);
  return path;
}

// Runs `parse`: the exceptions by which a parser refuses bad input are expected; a crash, a
// sanitizer report, a leak or a hang is what the fuzzer looks for.
template <class Parse>
void RunParser(Parse&& parse) {
  try {
    parse();
  } catch (const std::exception&) {
  }
}

// The first byte of the input picks one of `count` variants; the rest is the payload.
inline std::size_t Pick(const std::uint8_t*& data, std::size_t& size, std::size_t count) {
  if (size == 0) return 0;
  const std::size_t choice = data[0] % count;
  ++data;
  --size;
  return choice;
}

}  // namespace LumevaFuzz
