#include "loading/dump_parser.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "common/failure.h"
#include "loading/instruction_decoder.h"
#include "loading/integer_reader.h"

namespace quorvex {
namespace {

constexpr std::string_view kModule = "Language.Python.Decompile.CallPython";

[[noreturn]] void noMoreCodeData() { fail("parseCode: No more data.", {kModule, 52, 15}); }
[[noreturn]] void noMoreValueData() { fail("parseValue: No more data.", {kModule, 83, 16}); }

using LineReader = DumpLines::LineReader;

// The work done on each code object parsed as a constant, while a NestedCodeWork is open.
thread_local void (*nestedCodeWork)(const Ref<Code>&) = nullptr;

// Room made at once for the items of a count; a count larger than this (which the lines may
// not hold) grows the list as the items come.
constexpr std::int64_t kReservedAtOnce = 256;

// Takes up to COUNT lines (as many as there are) as strings, verbatim.
std::vector<std::string> takeNames(std::int64_t count, LineReader& reader) {
  std::vector<std::string> names;
  if (count <= 0) return names;
  names.reserve(static_cast<std::size_t>(std::min(count, kReservedAtOnce)));
  std::string_view line;
  for (std::int64_t i = 0; i < count && reader.next(line); ++i) names.emplace_back(line);
  return names;
}

Value readValue(LineReader& reader);

std::vector<Value> readValues(std::int64_t count, LineReader& reader) {
  std::vector<Value> values;
  if (count > 0) values.reserve(static_cast<std::size_t>(std::min(count, kReservedAtOnce)));
  // A negative count never comes down to 0: the constants run on until one fails.
  for (std::int64_t left = count; left != 0; left = left < 0 ? left : left - 1) values.push_back(readValue(reader));
  return values;
}

Ref<Code> readCode(LineReader& reader) {
  std::array<std::string_view, 9> head;
  for (std::string_view& line : head) {
    if (!reader.next(line)) noMoreCodeData();
  }
  std::array<std::int64_t, 6> counts{};
  for (std::size_t i = 0; i < counts.size(); ++i) counts[i] = readInteger(head[3 + i]);
  auto [nameCount, varCount, cellCount, freeCount, constCount, byteCount] = counts;

  auto names = takeNames(nameCount, reader);
  auto vars = takeNames(varCount, reader);
  auto cell = takeNames(cellCount, reader);
  auto free = takeNames(freeCount, reader);
  auto consts = readValues(constCount, reader);
  InstructionList insts = decodeInstructions(0, reader, byteCount <= 0 ? 0 : static_cast<std::uint64_t>(byteCount));

  std::int64_t kwCount = readInteger(head[2]);
  std::int64_t argCount = readInteger(head[1]);
  std::int64_t flags = readInteger(head[0]);
  return Code{flags,           argCount,        kwCount,           std::move(names), std::move(vars),
              std::move(cell), std::move(free), std::move(consts), std::move(insts)};
}

Value readValue(LineReader& reader) {
  std::string_view keyword;
  if (!reader.next(keyword)) noMoreValueData();
  if (keyword == "code") {
    Ref<Code> code = readCode(reader);
    if (nestedCodeWork != nullptr) nestedCodeWork(code);
    return value::VCode{std::move(code)};
  }
  if (keyword == "ellipsis") return value::VEllipsis{};
  if (keyword == "none") return value::VNone{};
  if (keyword == "tuple" || keyword == "frozenset") {
    std::string_view countLine;
    if (!reader.next(countLine)) noMoreValueData();
    auto elements = readValues(readInteger(countLine), reader);
    if (keyword == "tuple") return value::VTuple{std::move(elements)};
    return value::VFrozenSet{std::move(elements)};
  }
  std::string_view text;
  if (!reader.next(text)) noMoreValueData();
  return value::VBasic{std::string(keyword), std::string(text)};
}

}  // namespace

NestedCodeWork::NestedCodeWork(void (*work)(const Ref<Code>&)) : outer_(nestedCodeWork) { nestedCodeWork = work; }

NestedCodeWork::~NestedCodeWork() { nestedCodeWork = outer_; }

Parsed<Ref<Code>> parseCode(const DumpLines& lines) {
  LineReader reader(lines);
  Ref<Code> code = readCode(reader);
  return {std::move(code), reader.rest()};
}

Parsed<std::vector<Value>> parseValues(std::int64_t count, const DumpLines& lines) {
  LineReader reader(lines);
  std::vector<Value> values = readValues(count, reader);
  return {std::move(values), reader.rest()};
}

Parsed<Value> parseValue(const DumpLines& lines) {
  LineReader reader(lines);
  Value value = readValue(reader);
  return {std::move(value), reader.rest()};
}

}  // namespace quorvex
