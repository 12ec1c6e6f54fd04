#pragma once
// UTF-8 decoding and encoding for texts. Malformed sequences decode to
// U+FFFD (the replacement character), one per bad byte, so measuring never
// fails on broken input.

#include <string>
#include <string_view>

namespace engine::ui {

std::u32string DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t codepoint);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace engine::ui
