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

// A number line of a code object's header: read at once where it is plain, else kept to be
// read in full when its turn comes.
struct HeaderLine {
  std::int64_t value = 0;
  std::string_view text;
  bool plain = false;
  std::int64_t read() const { return plain ? value : readIntegerInFull(text); }
};

Ref<Code> readCode(LineReader& reader) {
  std::array<HeaderLine, 9> head;
  for (HeaderLine& line : head) {
    line.plain = reader.nextPlain(line.value);
    if (!line.plain && !reader.next(line.text)) noMoreCodeData();
  }
  std::array<std::int64_t, 6> counts{};
  for (std::size_t i = 0; i < counts.size(); ++i) counts[i] = head[3 + i].read();
  auto [nameCount, varCount, cellCount, freeCount, constCount, byteCount] = counts;

  auto names = takeNames(nameCount, reader);
  auto vars = takeNames(varCount, reader);
  auto cell = takeNames(cellCount, reader);
  auto free = takeNames(freeCount, reader);
  auto consts = readValues(constCount, reader);
  InstructionList insts = decodeInstructions(0, reader, byteCount <= 0 ? 0 : static_cast<std::uint64_t>(byteCount));

  std::int64_t kwCount = head[2].read();
  std::int64_t argCount = head[1].read();
  std::int64_t flags = head[0].read();
  return Code{flags,           argCount,        kwCount,           std::move(names), std::move(vars),
              std::move(cell), std::move(free), std::move(consts), std::move(insts)};
}

Value readValue(LineReader& reader) {
  std::string_view keyword;
  if (!reader.next(keyword)) noMoreValueData();
  // The keywords by length first, so a basic literal's keyword is compared with few of them.
  enum class Kind { Code, Ellipsis, None, Tuple, FrozenSet, Basic };
  Kind kind = Kind::Basic;
  switch (keyword.size()) {
    case 4:
      if (keyword == "code") kind = Kind::Code;
      else if (keyword == "none") kind = Kind::None;
      break;
    case 5:
      if (keyword == "tuple") kind = Kind::Tuple;
      break;
    case 8:
      if (keyword == "ellipsis") kind = Kind::Ellipsis;
      break;
    case 9:
      if (keyword == "frozenset") kind = Kind::FrozenSet;
      break;
    default:
      break;
  }
  switch (kind) {
    case Kind::Code: {
      Ref<Code> code = readCode(reader);
      if (nestedCodeWork != nullptr) nestedCodeWork(code);
      return value::VCode{std::move(code)};
    }
    case Kind::Ellipsis:
      return value::VEllipsis{};
    case Kind::None:
      return value::VNone{};
    case Kind::Tuple:
    case Kind::FrozenSet: {
      std::string_view countLine;
      if (!reader.next(countLine)) noMoreValueData();
      auto elements = readValues(readInteger(countLine), reader);
      if (kind == Kind::Tuple) return value::VTuple{std::move(elements)};
      return value::VFrozenSet{std::move(elements)};
    }
    case Kind::Basic:
      break;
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
