#pragma once
// UTF-8 to code points and back. Bad bytes read as U+FFFD; a value that is no character
// (a surrogate, past U+10FFFF) is left out when writing.

#include <string>
#include <string_view>

namespace Engine::Utf8 {

std::u32string Decode(std::string_view utf8);
void Append(std::string& out, char32_t c);
std::string Encode(char32_t c);
std::string Encode(std::u32string_view text);

}  // namespace Engine::Utf8
