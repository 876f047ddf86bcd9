#pragma once
// The system's own picture of a Python 3.7 code object, as the interpreter's dump gives it.
#include <array>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/node.h"
#include "common/on_demand.h"
#include "loading/opcode.h"

namespace quorvex {

enum class BasicType : std::uint8_t { Bool, Int, Float, Complex, Str, Bytes };
std::string_view showName(BasicType type);

struct Instruction {
  static constexpr std::string_view kName = "Instruction";
  static constexpr std::array<std::string_view, 3> kLabels = {"row", "opcode", "argument"};
  std::int64_t row;
  OpCode opcode;
  std::int64_t argument;
  auto fields() const { return std::tie(row, opcode, argument); }
  bool operator==(const Instruction&) const = default;
};

struct Code;
struct ValueNode;
// A constant of a code object.
using Value = Ref<ValueNode>;

// A code object's instructions, as decoded and as the clean-up gives them (cleanInstructions):
// each worked out when a later stage first reads it, so a decoding fault shows only then.
// Copies share both lists.
class InstructionList {
 public:
  using List = std::vector<Instruction>;
  InstructionList(OnDemand<List> decoded, OnDemand<List> cleaned)
      : decoded_(std::move(decoded)), cleaned_(std::move(cleaned)) {}

  // DECODED as the decoded list, cleaned up when first read.
  explicit InstructionList(OnDemand<List> decoded);
  // The list DECODE gives, made when first read.
  template <class F>
    requires std::invocable<F&> && std::convertible_to<std::invoke_result_t<F&>, List>
  explicit InstructionList(F&& decode) : InstructionList(OnDemand<List>(std::forward<F>(decode))) {}
  // The list DECODED, at hand already.
  static InstructionList ready(List decoded) { return InstructionList(OnDemand<List>::ready(std::move(decoded))); }

  // The instructions as the code bytes give them.
  const List& get() const { return decoded_.get(); }
  // The instructions cleaned up: prefixes folded, relative jumps made absolute.
  const List& cleaned() const { return cleaned_.get(); }
  // Whether the decoded list has been worked out.
  bool computed() const { return decoded_.computed(); }

  friend bool operator==(const InstructionList& a, const InstructionList& b) { return a.decoded_ == b.decoded_; }

 private:
  OnDemand<List> decoded_;
  OnDemand<List> cleaned_;
};

struct Code {
  static constexpr std::string_view kName = "Code";
  static constexpr std::array<std::string_view, 9> kLabels = {"flags", "argCount", "kwCount", "names", "vars",
                                                              "cell",  "free",     "consts",  "insts"};
  std::int64_t flags;
  std::int64_t argCount;
  std::int64_t kwCount;
  std::vector<std::string> names;
  std::vector<std::string> vars;
  std::vector<std::string> cell;
  std::vector<std::string> free;
  std::vector<Value> consts;
  InstructionList insts;
  auto fields() const { return std::tie(flags, argCount, kwCount, names, vars, cell, free, consts, insts.get()); }
  bool operator==(const Code&) const = default;
};

namespace value {
struct VCode {
  static constexpr std::string_view kName = "VCode";
  Ref<Code> code;
  auto fields() const { return std::tie(code); }
  bool operator==(const VCode&) const = default;
};
struct VNone {
  static constexpr std::string_view kName = "VNone";
  auto fields() const { return std::tie(); }
  bool operator==(const VNone&) const = default;
};
struct VEllipsis {
  static constexpr std::string_view kName = "VEllipsis";
  auto fields() const { return std::tie(); }
  bool operator==(const VEllipsis&) const = default;
};
// A basic literal. Its kind keyword is kept as the dump gave it and mapped to its
// BasicType when the constant's kind is first asked for, which is when a bad keyword fails.
struct VBasic {
  static constexpr std::string_view kName = "VBasic";
  std::string keyword;
  std::string text;
  BasicType type() const;
  auto fields() const { return std::tuple<BasicType, const std::string&>(type(), text); }
  // Compares kinds (mapping both keywords, so a bad one fails here too), then texts.
  bool operator==(const VBasic& other) const { return type() == other.type() && text == other.text; }
};
struct VTuple {
  static constexpr std::string_view kName = "VTuple";
  std::vector<Value> elements;
  auto fields() const { return std::tie(elements); }
  bool operator==(const VTuple&) const = default;
};
struct VFrozenSet {
  static constexpr std::string_view kName = "VFrozenSet";
  std::vector<Value> elements;
  auto fields() const { return std::tie(elements); }
  bool operator==(const VFrozenSet&) const = default;
};
}  // namespace value

struct ValueNode {
  std::variant<value::VCode, value::VNone, value::VEllipsis, value::VBasic, value::VTuple, value::VFrozenSet> v;
  bool operator==(const ValueNode&) const = default;
};

// The BasicType of a basic-literal keyword; any other keyword fails with
// "parseValue: KEYWORD not implemented.".
BasicType parseBasicType(std::string_view keyword);

}  // namespace quorvex
