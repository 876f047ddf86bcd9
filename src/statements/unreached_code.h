#pragma once
// Code that no path of a code object reaches. The compiler's optimiser drops the instructions
// after a return only up to the next row that a jump names, so the tail of a statement written
// after a return (or of a value whose first operands went with the rest) stays in the byte-code
// from the first jump target inside it: `return (a and b)` after a return leaves a lone
// RETURN_VALUE, whose value was computed by instructions that are gone. Built from an empty
// stack, such a remnant takes values no instruction made; the block builders drop it (see
// block_builder.h), and only where nothing can reach it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "loading/code.h"
#include "tree/ast.h"

namespace quorvex {

// Which instructions of a list (as cleanInstructions gives it) control can reach from the
// first. Every instruction goes on to the next unless it returns, raises or jumps away, and
// every jump target is reached from its jump, which includes the handlers that SETUP_EXCEPT,
// SETUP_FINALLY and SETUP_WITH name, the exit of SETUP_LOOP (where a break goes) and the exit
// of FOR_ITER. So what the interpreter can run is always among what is marked, and an unmarked
// instruction is never run.
class ReachedRows {
 public:
  ReachedRows() = default;
  explicit ReachedRows(const std::vector<Instruction>& instructions);
  // Whether an instruction at this row exists and nothing reaches it; false for a row where no
  // instruction of the list lies (a record the structuring made between two rows).
  bool unreached(std::int64_t row) const;
  // Whether the instruction at this row is the first of a run of unreached ones (the one before
  // it is reached: it returned, raised or jumped away, or there is none), or follows a return
  // that is unreached itself and no instruction jumps to it: the optimiser dropped what
  // followed that return too, up to a jump target whose jump it dropped as well, so a remnant
  // may start there.
  bool startsUnreached(std::int64_t row) const;
  // Whether some instruction is unreached.
  bool any() const { return anyUnreached_; }

 private:
  // The position of the unreached instruction at this row.
  std::optional<std::size_t> unreachedAt(std::int64_t row) const;
  std::vector<std::int64_t> rows_;  // the instructions' rows, ascending
  std::vector<std::uint8_t> reached_;  // one flag per instruction
  std::vector<std::uint8_t> starts_;   // startsUnreached, one flag per instruction
  bool anyUnreached_ = false;
};

// Whether a statement built from an empty stack took values from below it: it holds TEmptyStack
// (or a failed part, which may).
bool takesFromBelow(const Statement& s);

// A list that records starting a run of unreached instructions made, built from an empty stack,
// without the statements that take values from below it (which hold TEmptyStack): each goes
// with the clauses that follow it (an if without its else, a try without its handlers, would
// not be Python) and with the element stores of an unpacking it makes, and what it leaves
// stays in its place: its lambdas and defs, as the definitions a statement the compiler
// dropped whole leaves (see definition_body.h), and a store of None into each local variable
// that only it binds, so the name stays local as the compiler made it. Nothing where no
// statement takes any, or where a clause that takes some starts the list.
std::optional<Body> withoutRemnants(const Body& list, const Code& code, const ReachedRows& reached);

// The stores of None that keep local the variables and cells that the instructions of an
// unreached run bind or delete and that nothing reached binds: what such a run leaves where
// it cannot be built at all.
Body bindingsLeftBy(const std::vector<Instruction>& instructions, const Code& code, const ReachedRows& reached);

}  // namespace quorvex
