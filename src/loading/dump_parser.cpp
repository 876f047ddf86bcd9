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

// How many of LINES a count takes: none for a count of 0 or less, else the count or as
// many as there are.
std::size_t takenBy(std::int64_t count, const DumpLines& lines) {
  if (count <= 0) return 0;
  const auto wanted = static_cast<std::size_t>(count);
  return lines.hasAtLeast(wanted) ? wanted : lines.size();
}

// The work done on each code object parsed as a constant, while a NestedCodeWork is open.
thread_local void (*nestedCodeWork)(const Ref<Code>&) = nullptr;

// Takes COUNT lines as strings, verbatim.
Parsed<std::vector<std::string>> takeNames(std::int64_t count, const DumpLines& lines) {
  std::size_t k = takenBy(count, lines);
  std::vector<std::string> names;
  names.reserve(k);
  for (std::size_t i = 0; i < k; ++i) names.emplace_back(lines[i]);
  return {std::move(names), lines.drop(k)};
}

}  // namespace

NestedCodeWork::NestedCodeWork(void (*work)(const Ref<Code>&)) : outer_(nestedCodeWork) { nestedCodeWork = work; }

NestedCodeWork::~NestedCodeWork() { nestedCodeWork = outer_; }

Parsed<Ref<Code>> parseCode(const DumpLines& lines) {
  if (!lines.hasAtLeast(9)) noMoreCodeData();
  std::array<std::int64_t, 6> counts{};
  for (std::size_t i = 0; i < counts.size(); ++i) counts[i] = readInteger(lines[3 + i]);
  auto [nameCount, varCount, cellCount, freeCount, constCount, byteCount] = counts;

  auto names = takeNames(nameCount, lines.drop(9));
  auto vars = takeNames(varCount, names.rest);
  auto cell = takeNames(cellCount, vars.rest);
  auto free = takeNames(freeCount, cell.rest);
  auto consts = parseValues(constCount, free.rest);
  std::size_t byteLines = takenBy(byteCount, consts.rest);
  InstructionList insts = decodeInstructions(0, consts.rest.take(byteLines));

  std::int64_t kwCount = readInteger(lines[2]);
  std::int64_t argCount = readInteger(lines[1]);
  std::int64_t flags = readInteger(lines[0]);
  Ref<Code> code = Code{flags,
                        argCount,
                        kwCount,
                        std::move(names.value),
                        std::move(vars.value),
                        std::move(cell.value),
                        std::move(free.value),
                        std::move(consts.value),
                        std::move(insts)};
  return {std::move(code), consts.rest.drop(byteLines)};
}

Parsed<std::vector<Value>> parseValues(std::int64_t count, const DumpLines& lines) {
  std::vector<Value> values;
  if (count > 0) values.reserve(takenBy(count, lines));
  DumpLines rest = lines;
  // A negative count never comes down to 0: the constants run on until one fails.
  for (std::int64_t left = count; left != 0; left = left < 0 ? left : left - 1) {
    auto parsed = parseValue(rest);
    values.push_back(std::move(parsed.value));
    rest = std::move(parsed.rest);
  }
  return {std::move(values), std::move(rest)};
}

Parsed<Value> parseValue(const DumpLines& lines) {
  if (lines.empty()) noMoreValueData();
  std::string_view keyword = lines[0];
  DumpLines afterKeyword = lines.drop(1);
  if (keyword == "code") {
    auto code = parseCode(afterKeyword);
    if (nestedCodeWork != nullptr) nestedCodeWork(code.value);
    return {value::VCode{std::move(code.value)}, std::move(code.rest)};
  }
  if (keyword == "ellipsis") return {value::VEllipsis{}, afterKeyword};
  if (keyword == "none") return {value::VNone{}, afterKeyword};
  if (keyword == "tuple" || keyword == "frozenset") {
    if (afterKeyword.empty()) noMoreValueData();
    std::int64_t count = readInteger(afterKeyword[0]);
    auto elements = parseValues(count, afterKeyword.drop(1));
    if (keyword == "tuple") return {value::VTuple{std::move(elements.value)}, std::move(elements.rest)};
    return {value::VFrozenSet{std::move(elements.value)}, std::move(elements.rest)};
  }
  if (afterKeyword.empty()) noMoreValueData();
  return {value::VBasic{std::string(keyword), std::string(afterKeyword[0])}, afterKeyword.drop(1)};
}

}  // namespace quorvex
