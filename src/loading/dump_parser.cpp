#include "loading/dump_parser.h"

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

// The parse reads one window from a position that moves on, so no window is made per line.
struct Reader {
  const DumpLines& lines;
  std::size_t at = 0;

  bool hasAtLeast(std::size_t k) const { return lines.hasAtLeast(at + k); }
  std::size_t size() const { return lines.size() - at; }
  std::string_view operator[](std::size_t i) const { return lines[at + i]; }
  // How many lines a count takes: none for a count of 0 or less, else the count or as many
  // as there are.
  std::size_t takenBy(std::int64_t count) const {
    if (count <= 0) return 0;
    const auto wanted = static_cast<std::size_t>(count);
    return hasAtLeast(wanted) ? wanted : size();
  }
};

// The work done on each code object parsed as a constant, while a NestedCodeWork is open.
thread_local void (*nestedCodeWork)(const Ref<Code>&) = nullptr;

// Takes COUNT lines as strings, verbatim.
std::vector<std::string> takeNames(std::int64_t count, Reader& reader) {
  const std::size_t k = reader.takenBy(count);
  std::vector<std::string> names;
  names.reserve(k);
  for (std::size_t i = 0; i < k; ++i) names.emplace_back(reader[i]);
  reader.at += k;
  return names;
}

Value readValue(Reader& reader);

std::vector<Value> readValues(std::int64_t count, Reader& reader) {
  std::vector<Value> values;
  if (count > 0) values.reserve(reader.takenBy(count));
  // A negative count never comes down to 0: the constants run on until one fails.
  for (std::int64_t left = count; left != 0; left = left < 0 ? left : left - 1) values.push_back(readValue(reader));
  return values;
}

Ref<Code> readCode(Reader& reader) {
  if (!reader.hasAtLeast(9)) noMoreCodeData();
  std::array<std::int64_t, 6> counts{};
  for (std::size_t i = 0; i < counts.size(); ++i) counts[i] = readInteger(reader[3 + i]);
  auto [nameCount, varCount, cellCount, freeCount, constCount, byteCount] = counts;
  const std::size_t head = reader.at;
  reader.at += 9;

  auto names = takeNames(nameCount, reader);
  auto vars = takeNames(varCount, reader);
  auto cell = takeNames(cellCount, reader);
  auto free = takeNames(freeCount, reader);
  auto consts = readValues(constCount, reader);
  const std::size_t byteLines = reader.takenBy(byteCount);
  InstructionList insts = decodeInstructions(0, reader.lines.drop(reader.at).take(byteLines));
  reader.at += byteLines;

  std::int64_t kwCount = readInteger(reader.lines[head + 2]);
  std::int64_t argCount = readInteger(reader.lines[head + 1]);
  std::int64_t flags = readInteger(reader.lines[head]);
  return Code{flags,           argCount,        kwCount,           std::move(names), std::move(vars),
              std::move(cell), std::move(free), std::move(consts), std::move(insts)};
}

Value readValue(Reader& reader) {
  if (!reader.hasAtLeast(1)) noMoreValueData();
  const std::string_view keyword = reader[0];
  reader.at += 1;
  if (keyword == "code") {
    Ref<Code> code = readCode(reader);
    if (nestedCodeWork != nullptr) nestedCodeWork(code);
    return value::VCode{std::move(code)};
  }
  if (keyword == "ellipsis") return value::VEllipsis{};
  if (keyword == "none") return value::VNone{};
  if (keyword == "tuple" || keyword == "frozenset") {
    if (!reader.hasAtLeast(1)) noMoreValueData();
    std::int64_t count = readInteger(reader[0]);
    reader.at += 1;
    auto elements = readValues(count, reader);
    if (keyword == "tuple") return value::VTuple{std::move(elements)};
    return value::VFrozenSet{std::move(elements)};
  }
  if (!reader.hasAtLeast(1)) noMoreValueData();
  const std::string_view text = reader[0];
  reader.at += 1;
  return value::VBasic{std::string(keyword), std::string(text)};
}

}  // namespace

NestedCodeWork::NestedCodeWork(void (*work)(const Ref<Code>&)) : outer_(nestedCodeWork) { nestedCodeWork = work; }

NestedCodeWork::~NestedCodeWork() { nestedCodeWork = outer_; }

Parsed<Ref<Code>> parseCode(const DumpLines& lines) {
  Reader reader{lines};
  Ref<Code> code = readCode(reader);
  return {std::move(code), lines.drop(reader.at)};
}

Parsed<std::vector<Value>> parseValues(std::int64_t count, const DumpLines& lines) {
  Reader reader{lines};
  std::vector<Value> values = readValues(count, reader);
  return {std::move(values), lines.drop(reader.at)};
}

Parsed<Value> parseValue(const DumpLines& lines) {
  Reader reader{lines};
  Value value = readValue(reader);
  return {std::move(value), lines.drop(reader.at)};
}

}  // namespace quorvex
