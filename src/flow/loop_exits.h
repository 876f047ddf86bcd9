#pragma once
// The normal exits of a while loop whose test did not come back as one condition. The
// compiler's loop is `SETUP_LOOP exit; head: tests; body; JUMP_ABSOLUTE head; POP_BLOCK; else
// clause; exit:`, and a test that fails jumps to the POP_BLOCK. A test whose parts stay apart
// is structured as branches inside the loop, and each part that fails reaches the POP_BLOCK
// there: a copy of what follows it (the else clause and the code after the loop) would run
// inside the loop and never leave it, or end in a `return` that module and class code cannot
// hold. Such a path leaves the loop instead: it runs the else clause, then breaks.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "flow/block.h"

namespace quorvex {

// Where a while loop set up by the block at position SETUP of a segment ends: the row of its
// POP_BLOCK (the first block that starts with one past the set-up, not inside a nested loop),
// its exit row, and whether the else clause between them holds no break, continue or jump
// back, so that a copy of it means the same inside the loop's body.
struct LoopEnd {
  std::int64_t pop;
  std::int64_t exit;
  bool plainElse;
};
std::optional<LoopEnd> loopEnd(std::span<const BlockP> segment, std::size_t setup);

// Whether the record, or a record inside it that is not a nested loop's, breaks.
bool recordBreaks(const BlockP& b);

// Whether no jump of a segment but the set-up of the loop at position SETUP goes to that loop's
// exit row: the code there is the loop's own continuation in the source (reached by its breaks,
// or dead where there is none), not an enclosing statement's, whose arms meet there.
bool exitOwnedByLoop(std::span<const BlockP> segment, std::size_t setup);

// Whether a record of the loop set up by the block at position SETUP of a segment, before its
// exit row and not inside a nested loop, breaks: a break leaves the loop for its exit row.
bool loopBreaks(std::span<const BlockP> segment, std::size_t setup);

// Whether the while loop set up by the block at position SETUP of a segment, which ends at END
// (loopEnd), has no exit test (`while True:`, whose test the compiler drops): no test of its
// own jumps to its POP_BLOCK, or it has none. Only a break leaves it, and no path of its body
// reaches its exit row.
bool loopWithoutTest(std::span<const BlockP> segment, std::size_t setup, const std::optional<LoopEnd>& end);

// The rows of the POP_BLOCKs that end the while loops set up in SEGMENT, ascending: the arms
// of a branch inside such a loop that meet there are parts of its test that leave the loop,
// which branch joining keeps apart (the loop's body goes back to its test where it ends).
std::vector<std::int64_t> whileLoopEnds(std::span<const BlockP> segment);

// The block that breaks out of the loop, after the else clause copied before it. Its row lies
// between the exit row and the next: a loop that ends the else clause ends at the exit row,
// and the records after a loop before its end row are the loop's own else clause.
BlockP breakBlock(const LoopEnd& end);

// The failure of a loop whose test's parts reach an else clause that cannot be copied.
[[noreturn]] void elseClauseNotCopied();

}  // namespace quorvex
