#pragma once
// Test helper: a text handed over as lines that come in pieces, as an interpreter's output does.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <span>
#include <string>

#include "loading/dump_lines.h"

namespace quorvex::testing {

// TEXT as a stream handed over in pieces of at most PIECE bytes; CALLS counts the pieces
// asked for.
inline DumpLines streamed(std::string text, std::size_t piece, std::shared_ptr<int> calls = std::make_shared<int>()) {
  auto at = std::make_shared<std::size_t>(0);
  return DumpLines::stream([text = std::move(text), piece, at, calls](std::span<char> room) {
    ++*calls;
    const std::size_t n = std::min({piece, room.size(), text.size() - *at});
    text.copy(room.data(), n, *at);
    *at += n;
    return n;
  });
}

}  // namespace quorvex::testing
