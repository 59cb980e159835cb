// UTF-8 inside the program, GBK in every file it reads or writes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zantor {

/// GBK bytes of a UTF-8 text; nullopt when a character has no GBK form or the input is not UTF-8.
std::optional<std::string> Utf8ToGbk(std::string_view utf8);
/// UTF-8 of GBK bytes; a byte sequence that is not GBK becomes U+FFFD.
std::string GbkToUtf8(std::string_view gbk);

}  // namespace zantor
