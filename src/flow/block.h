#pragma once
// The structured block model: Target (a block's successors), Cond (a branch or loop
// condition), Block (what a block holds) and the record Block' (one block with its
// bookkeeping), written BlockP here.
//
// Block' records are handles: a record cut from the instructions is complete at once, a
// record that structuring makes (regions, branches, loops) works out all its fields when it
// is first examined, so a failure in making it shows at that moment and not before. Copies
// of a handle share the record.
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "common/node.h"
#include "common/on_demand.h"
#include "common/textual_form.h"
#include "flow/instruction_run.h"
#include "loading/code.h"
#include "loading/opcode.h"

namespace quorvex {

// ---- Target: where control goes after a block.

namespace target {
// No successor is recorded.
struct TNone {
  static constexpr std::string_view kName = "TNone";
  auto fields() const { return std::tie(); }
  bool operator==(const TNone&) const = default;
};
// Control falls through to the row.
struct TNext {
  static constexpr std::string_view kName = "TNext";
  std::int64_t row;
  auto fields() const { return std::tie(row); }
  bool operator==(const TNext&) const = default;
};
// Unconditional jump to the row.
struct TJump {
  static constexpr std::string_view kName = "TJump";
  std::int64_t row;
  auto fields() const { return std::tie(row); }
  bool operator==(const TJump&) const = default;
};
// Two successors: the fall-through row, then the jump row.
struct TBranch {
  static constexpr std::string_view kName = "TBranch";
  std::int64_t fall;
  std::int64_t jump;
  auto fields() const { return std::tie(fall, jump); }
  bool operator==(const TBranch&) const = default;
};
}  // namespace target

struct Target {
  std::variant<target::TNone, target::TNext, target::TJump, target::TBranch> v;
  bool operator==(const Target&) const = default;
};

// The row reached by falling through (TNext r, TBranch r j), or none. Read for every block by
// every step, hence inline.
inline std::optional<std::int64_t> targetNextRow(const Target& t) {
  return match(
      t, [](const target::TNone&) -> std::optional<std::int64_t> { return std::nullopt; },
      [](const target::TNext& n) -> std::optional<std::int64_t> { return n.row; },
      [](const target::TJump&) -> std::optional<std::int64_t> { return std::nullopt; },
      [](const target::TBranch& b) -> std::optional<std::int64_t> { return b.fall; });
}
// The row reached by jumping (TJump j, TBranch r j), or none.
inline std::optional<std::int64_t> targetJumpRow(const Target& t) {
  return match(
      t, [](const target::TNone&) -> std::optional<std::int64_t> { return std::nullopt; },
      [](const target::TNext&) -> std::optional<std::int64_t> { return std::nullopt; },
      [](const target::TJump& j) -> std::optional<std::int64_t> { return j.row; },
      [](const target::TBranch& b) -> std::optional<std::int64_t> { return b.jump; });
}

// ---- The record Block' and the two sum types that refer to it.

struct BlockNode;
struct CondNode;
using Block = Ref<BlockNode>;
using Cond = Ref<CondNode>;

// The fields of one Block' record.
struct BlockRecord {
  static constexpr std::string_view kName = "Block'";
  static constexpr std::array<std::string_view, 5> kLabels = {"row'", "block'", "opcode'", "target'", "hasStmt'"};
  std::int64_t row;  // the block's first row
  Block block;       // the contents
  OpCode opcode;     // last opcode of a basic block; NOP for a record made by structuring
  Target target;     // the successors
  bool hasStmt;      // a statement opcode is inside; true for a record made by structuring
  auto fields() const { return std::tie(row, block, opcode, target, hasStmt); }
  bool operator==(const BlockRecord&) const = default;
};

// Block': a shared handle on one record, complete now or made when first examined. A record
// cut or made at once is moved into its cell; moving a handle leaves the source empty (only to
// be destroyed or assigned) and touches no count.
class BlockP {
 public:
  BlockP(BlockRecord record) : rec_(OnDemand<BlockRecord>::ready(std::move(record))) {}  // NOLINT: implicit
  // A record whose fields are all worked out (and whose failures raised) on first examination.
  template <class F>
    requires std::invocable<F&> && std::convertible_to<std::invoke_result_t<F&>, BlockRecord>
  static BlockP onDemand(F&& make) {
    return BlockP(OnDemand<BlockRecord>(std::forward<F>(make)));
  }

  const BlockRecord& record() const { return rec_.get(); }
  std::int64_t row() const { return record().row; }
  const Block& block() const { return record().block; }
  OpCode opcode() const { return record().opcode; }
  const Target& target() const { return record().target; }
  bool hasStmt() const { return record().hasStmt; }
  // Whether the record has been worked out yet (for tests of on-demand behaviour).
  bool examined() const { return rec_.computed(); }

  // Handles compare by the records they hold, working them out if need be.
  friend bool operator==(const BlockP& a, const BlockP& b) { return a.rec_ == b.rec_; }

 private:
  explicit BlockP(OnDemand<BlockRecord> rec) : rec_(std::move(rec)) {}
  OnDemand<BlockRecord> rec_;
};

using Blocks = std::vector<BlockP>;

// The textual form of a Block' is that of its record.
inline void showsPrec(std::string& out, int d, const BlockP& b) { showsPrec(out, d, b.record()); }

inline std::optional<std::int64_t> blockNextRow(const BlockP& b) { return targetNextRow(b.target()); }
inline std::optional<std::int64_t> blockJumpRow(const BlockP& b) { return targetJumpRow(b.target()); }

// ---- Cond: a condition.

namespace cond {
// The condition computed by one block (always a basic block ending in a conditional jump).
struct CBlock {
  static constexpr std::string_view kName = "CBlock";
  BlockP block;
  auto fields() const { return std::tie(block); }
  bool operator==(const CBlock&) const = default;
};
// Always true: the condition of a loop without an exit test.
struct CTrue {
  static constexpr std::string_view kName = "CTrue";
  auto fields() const { return std::tie(); }
  bool operator==(const CTrue&) const = default;
};
struct CNot {
  static constexpr std::string_view kName = "CNot";
  Cond operand;
  auto fields() const { return std::tie(operand); }
  bool operator==(const CNot&) const = default;
};
// Both; the left part is computed first.
struct CAnd {
  static constexpr std::string_view kName = "CAnd";
  Cond left;
  Cond right;
  auto fields() const { return std::tie(left, right); }
  bool operator==(const CAnd&) const = default;
};
// Either; the left part is computed first.
struct COr {
  static constexpr std::string_view kName = "COr";
  Cond left;
  Cond right;
  auto fields() const { return std::tie(left, right); }
  bool operator==(const COr&) const = default;
};
// The truth of a conditional expression `then if test else otherwise`: the test is computed
// first, then one of the two others.
struct CIf {
  static constexpr std::string_view kName = "CIf";
  Cond test;
  Cond then;
  Cond otherwise;
  auto fields() const { return std::tie(test, then, otherwise); }
  bool operator==(const CIf&) const = default;
};
// A test of a value whose computation branches (an and/or value, a conditional expression's
// value, inside the tested one): the records of the prefix, without statements, compute the
// operands the test goes on with.
struct CPrefixed {
  static constexpr std::string_view kName = "CPrefixed";
  Blocks prefix;
  Cond test;
  auto fields() const { return std::tie(prefix, test); }
  bool operator==(const CPrefixed&) const = default;
};
}  // namespace cond

struct CondNode {
  std::variant<cond::CBlock, cond::CTrue, cond::CNot, cond::CAnd, cond::COr, cond::CIf, cond::CPrefixed> v;
  bool operator==(const CondNode&) const = default;
};

// ---- Block: the contents of a record.

namespace block {
// A run of instructions in code order.
struct BBasic {
  static constexpr std::string_view kName = "BBasic";
  InstructionRun instructions;
  auto fields() const { return std::tie(instructions); }
  bool operator==(const BBasic&) const = default;
};
// The body of a with statement.
struct BWith {
  static constexpr std::string_view kName = "BWith";
  Blocks body;
  auto fields() const { return std::tie(body); }
  bool operator==(const BWith&) const = default;
};
// A try body and its except handler code. When the try statement has an else clause, the
// records that follow this one in its list, up to the first whose row is elseEnd or more, are
// that clause; they stay in the list, whose graph structures them like any code after the
// statement. kElseToEnd: all the records that follow (the handlers jump back to a loop head).
struct BExcept {
  static constexpr std::string_view kName = "BExcept";
  static constexpr std::int64_t kElseToEnd = INT64_MAX;
  Blocks body;
  Blocks handler;
  std::optional<std::int64_t> elseEnd = std::nullopt;
  auto fields() const { return std::tie(body, handler, elseEnd); }
  bool operator==(const BExcept&) const = default;
};
// A try body and its finally code.
struct BFinally {
  static constexpr std::string_view kName = "BFinally";
  Blocks body;
  Blocks handler;
  auto fields() const { return std::tie(body, handler); }
  bool operator==(const BFinally&) const = default;
};
// A two-way branch: the true arm is the conditional jump's fall-through successor. The
// value flag marks a branch made from a jump that keeps the tested value (and/or values).
struct BIf {
  static constexpr std::string_view kName = "BIf";
  bool valueFlag;
  Cond condition;
  Blocks trueArm;
  Blocks falseArm;
  auto fields() const { return std::tie(valueFlag, condition, trueArm, falseArm); }
  bool operator==(const BIf&) const = default;
};
// A loop whose body runs while the condition holds.
struct BWhile {
  static constexpr std::string_view kName = "BWhile";
  Cond condition;
  Blocks body;
  auto fields() const { return std::tie(condition, body); }
  bool operator==(const BWhile&) const = default;
};
// The body of a for loop.
struct BFor {
  static constexpr std::string_view kName = "BFor";
  Blocks body;
  auto fields() const { return std::tie(body); }
  bool operator==(const BFor&) const = default;
};
}  // namespace block

struct BlockNode {
  std::variant<block::BBasic, block::BWith, block::BExcept, block::BFinally, block::BIf, block::BWhile, block::BFor> v;
  bool operator==(const BlockNode&) const = default;
};

}  // namespace quorvex
