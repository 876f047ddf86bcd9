#pragma once
// The characters of a str constant, read back from the literal text the dump holds.
#include <optional>
#include <string>
#include <string_view>

namespace quorvex {

// The characters of a str literal as the interpreter's repr writes it (quotes included), as
// UTF-8; nothing for a literal this reader does not know (a prefix, an unknown escape).
std::optional<std::string> stringLiteralText(std::string_view literal);

}  // namespace quorvex
