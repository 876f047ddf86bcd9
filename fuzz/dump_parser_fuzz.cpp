// Fuzzes the dump parser and the instruction decoder on arbitrary text: every input must
// parse or fail with the one Failure type, never crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/failure.h"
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  try {
    auto parsed = quorvex::parseCode(quorvex::DumpLines::split(std::move(text)));
    touchAll(parsed.value);
  } catch (const quorvex::Failure&) {
  }
  return 0;
}
