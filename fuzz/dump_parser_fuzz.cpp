// Fuzzes the dump parser and the instruction decoder on arbitrary text: every input must
// parse or fail with the one Failure type, never crash; and the text handed over in pieces,
// as an interpreter's output comes, must parse to the same code object or fail alike.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>

#include "common/failure.h"
#include "common/textual_form.h"
#include "loading/dump_lines.h"
#include "loading/dump_parser.h"

namespace {

// Reads every part that is decoded on demand: instructions and basic-literal kinds.
void touchAll(const quorvex::Ref<quorvex::Code>& code);

void touchValue(const quorvex::Value& v) {
  using namespace quorvex;
  match(
      v, [](const value::VCode& c) { touchAll(c.code); }, [](const value::VNone&) {},
      [](const value::VEllipsis&) {}, [](const value::VBasic& b) { (void)b.type(); },
      [](const value::VTuple& t) {
        for (const auto& e : t.elements) touchValue(e);
      },
      [](const value::VFrozenSet& t) {
        for (const auto& e : t.elements) touchValue(e);
      });
}

void touchAll(const quorvex::Ref<quorvex::Code>& code) {
  (void)code->insts.get();
  for (const auto& v : code->consts) {
    try {
      touchValue(v);
    } catch (const quorvex::Failure&) {
    }
  }
}

// What parsing LINES gives, read whole: the code object's textual form and the lines left,
// or the failure.
std::string outcome(const quorvex::DumpLines& lines) {
  try {
    auto parsed = quorvex::parseCode(lines);
    return quorvex::show(parsed.value) + " +" + std::to_string(parsed.rest.size());
  } catch (const quorvex::Failure& failure) {
    return "fail: " + failure.message();
  }
}

quorvex::DumpLines inPieces(std::string text, std::size_t piece) {
  auto at = std::make_shared<std::size_t>(0);
  return quorvex::DumpLines::stream([text = std::move(text), piece, at](std::span<char> room) {
    const std::size_t n = std::min({piece, room.size(), text.size() - *at});
    text.copy(room.data(), n, *at);
    *at += n;
    return n;
  });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  const std::size_t piece = size == 0 ? 1 : data[0] % 13 + 1;
  if (outcome(quorvex::DumpLines::split(text)) != outcome(inPieces(text, piece))) std::abort();
  try {
    auto parsed = quorvex::parseCode(quorvex::DumpLines::split(std::move(text)));
    touchAll(parsed.value);
  } catch (const quorvex::Failure&) {
  }
  return 0;
}
