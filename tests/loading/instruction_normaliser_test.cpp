#include "loading/instruction_normaliser.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "common/textual_form.h"

namespace quorvex {
namespace {

using Insts = std::vector<Instruction>;

Instruction at(std::int64_t row, OpCode op, std::int64_t argument) { return Instruction{row, op, argument}; }

TEST(InstructionNormaliser, Table) {
  using enum OpCode;
  struct Row {
    Insts input;
    Insts expected;
  };
  const std::vector<Row> rows = {
      {{}, {}},
      {{at(0, LOAD_CONST, 1), at(2, RETURN_VALUE, 0)}, {at(0, LOAD_CONST, 1), at(2, RETURN_VALUE, 0)}},
      {{at(0, EXTENDED_ARG, 1), at(2, LOAD_CONST, 2)}, {at(2, LOAD_CONST, 258)}},
      {{at(0, EXTENDED_ARG, 1), at(2, EXTENDED_ARG, 2), at(4, LOAD_CONST, 3)}, {at(4, LOAD_CONST, 66051)}},
      {{at(0, LOAD_CONST, 0), at(2, EXTENDED_ARG, 5)}, {at(0, LOAD_CONST, 0), at(2, EXTENDED_ARG, 5)}},
      {{at(0, EXTENDED_ARG, 1), at(2, EXTENDED_ARG, 2)}, {at(2, EXTENDED_ARG, 258)}},
      {{at(10, JUMP_FORWARD, 4)}, {at(10, JUMP_FORWARD, 16)}},
      {{at(10, FOR_ITER, 4)}, {at(10, FOR_ITER, 16)}},
      {{at(10, SETUP_EXCEPT, 4)}, {at(10, SETUP_EXCEPT, 16)}},
      {{at(10, SETUP_FINALLY, 4)}, {at(10, SETUP_FINALLY, 16)}},
      {{at(10, SETUP_LOOP, 4)}, {at(10, SETUP_LOOP, 16)}},
      {{at(10, SETUP_WITH, 4)}, {at(10, SETUP_WITH, 16)}},
      {{at(6, EXTENDED_ARG, 1), at(8, JUMP_FORWARD, 4)}, {at(8, JUMP_FORWARD, 270)}},
      {{at(0, SETUP_ASYNC_WITH, 6)}, {at(0, SETUP_ASYNC_WITH, 6)}},
      {{at(20, JUMP_ABSOLUTE, 12)}, {at(20, JUMP_ABSOLUTE, 12)}},
      {{at(20, POP_JUMP_IF_FALSE, 12), at(22, POP_JUMP_IF_TRUE, 4), at(24, JUMP_IF_FALSE_OR_POP, 2),
        at(26, JUMP_IF_TRUE_OR_POP, 0), at(28, CONTINUE_LOOP, 8)},
       {at(20, POP_JUMP_IF_FALSE, 12), at(22, POP_JUMP_IF_TRUE, 4), at(24, JUMP_IF_FALSE_OR_POP, 2),
        at(26, JUMP_IF_TRUE_OR_POP, 0), at(28, CONTINUE_LOOP, 8)}},
      {{at(18, EXTENDED_ARG, 1), at(20, JUMP_ABSOLUTE, 4)}, {at(20, JUMP_ABSOLUTE, 260)}},
      // A jump to a folded prefix (the compiler's jumps name the first prefix of an
      // instruction) goes to the instruction it was folded into, whatever the jump.
      {{at(0, EXTENDED_ARG, 1), at(2, LOAD_CONST, 0), at(4, JUMP_ABSOLUTE, 0)},
       {at(2, LOAD_CONST, 256), at(4, JUMP_ABSOLUTE, 2)}},
      {{at(0, EXTENDED_ARG, 1), at(2, EXTENDED_ARG, 1), at(4, LOAD_CONST, 0), at(6, POP_JUMP_IF_TRUE, 2),
        at(8, JUMP_FORWARD, -10), at(10, CONTINUE_LOOP, 0), at(12, LOAD_CONST, 0)},
       {at(4, LOAD_CONST, 65792), at(6, POP_JUMP_IF_TRUE, 4), at(8, JUMP_FORWARD, 4), at(10, CONTINUE_LOOP, 4),
        at(12, LOAD_CONST, 0)}},
      // Rows that are no prefix, and arguments of instructions that are no jump, stay.
      {{at(0, EXTENDED_ARG, 1), at(2, LOAD_CONST, 0), at(4, LOAD_CONST, 0), at(6, JUMP_ABSOLUTE, 3)},
       {at(2, LOAD_CONST, 256), at(4, LOAD_CONST, 0), at(6, JUMP_ABSOLUTE, 3)}},
      {{at(10, JUMP_FORWARD, -20)}, {at(10, JUMP_FORWARD, -8)}},
      // Folding is an addition, not a bitwise or.
      {{at(0, EXTENDED_ARG, 1), at(2, LOAD_CONST, 300)}, {at(2, LOAD_CONST, 556)}},
      // Prefixes in the middle of a list fold only into their own instruction.
      {{at(0, LOAD_NAME, 0), at(2, EXTENDED_ARG, 2), at(4, STORE_NAME, 1), at(6, RETURN_VALUE, 0)},
       {at(0, LOAD_NAME, 0), at(4, STORE_NAME, 513), at(6, RETURN_VALUE, 0)}},
      // Hand-made rows: a row given twice goes where its last prefix went; rows out of order
      // still find their prefixes; a row past the last instruction's or an odd one finds none.
      {{at(4, EXTENDED_ARG, 1), at(6, LOAD_CONST, 0), at(4, EXTENDED_ARG, 2), at(8, LOAD_CONST, 0),
        at(10, JUMP_ABSOLUTE, 4)},
       {at(6, LOAD_CONST, 256), at(8, LOAD_CONST, 512), at(10, JUMP_ABSOLUTE, 8)}},
      {{at(8, EXTENDED_ARG, 1), at(10, LOAD_CONST, 0), at(2, EXTENDED_ARG, 1), at(4, LOAD_CONST, 0),
        at(6, JUMP_ABSOLUTE, 8), at(12, JUMP_ABSOLUTE, 2)},
       {at(10, LOAD_CONST, 256), at(4, LOAD_CONST, 256), at(6, JUMP_ABSOLUTE, 10), at(12, JUMP_ABSOLUTE, 4)}},
      {{at(14, EXTENDED_ARG, 1), at(15, LOAD_CONST, 0), at(3, EXTENDED_ARG, 1), at(4, JUMP_ABSOLUTE, 14),
        at(6, JUMP_ABSOLUTE, 3)},
       {at(15, LOAD_CONST, 256), at(4, JUMP_ABSOLUTE, 270), at(6, JUMP_ABSOLUTE, 3)}},
  };
  for (const auto& row : rows) EXPECT_EQ(show(cleanInstructions(row.input)), show(row.expected)) << show(row.input);
}

TEST(InstructionNormaliser, ValueJumpsLandingOnConditionalJumpsAreThreaded) {
  // The compiler leaves such a jump unthreaded only where the threaded argument would need a
  // prefix the jump lacks: `return ((a or b and c) or d) and e` with the value past row 255.
  using enum OpCode;
  struct Row {
    const char* what;
    Insts input;
    Insts expected;
  };
  const std::vector<Row> rows = {
      {"same sense: takes over the second jump's opcode and target",
       {at(0, EXTENDED_ARG, 1), at(2, LOAD_CONST, 0), at(4, JUMP_IF_TRUE_OR_POP, 10), at(6, LOAD_FAST, 1),
        at(8, POP_JUMP_IF_FALSE, 12), at(10, POP_JUMP_IF_TRUE, 16), at(12, LOAD_FAST, 2), at(14, RETURN_VALUE, 0),
        at(16, LOAD_FAST, 3), at(18, RETURN_VALUE, 0)},
       {at(2, LOAD_CONST, 256), at(4, POP_JUMP_IF_TRUE, 16), at(6, LOAD_FAST, 1), at(8, POP_JUMP_IF_FALSE, 12),
        at(10, POP_JUMP_IF_TRUE, 16), at(12, LOAD_FAST, 2), at(14, RETURN_VALUE, 0), at(16, LOAD_FAST, 3),
        at(18, RETURN_VALUE, 0)}},
      {"opposite sense: pops when taken and goes past the second jump",
       {at(0, EXTENDED_ARG, 1), at(2, LOAD_CONST, 0), at(4, JUMP_IF_FALSE_OR_POP, 6), at(6, JUMP_IF_TRUE_OR_POP, 12),
        at(8, LOAD_FAST, 1), at(10, RETURN_VALUE, 0), at(12, RETURN_VALUE, 0)},
       {at(2, LOAD_CONST, 256), at(4, POP_JUMP_IF_FALSE, 8), at(6, JUMP_IF_TRUE_OR_POP, 12), at(8, LOAD_FAST, 1),
        at(10, RETURN_VALUE, 0), at(12, RETURN_VALUE, 0)}},
      {"a chain of value jumps of one sense ends at the last one's target",
       {at(0, EXTENDED_ARG, 1), at(2, LOAD_CONST, 0), at(4, JUMP_IF_TRUE_OR_POP, 6), at(6, JUMP_IF_TRUE_OR_POP, 8),
        at(8, JUMP_IF_TRUE_OR_POP, 12), at(10, LOAD_FAST, 1), at(12, RETURN_VALUE, 0)},
       {at(2, LOAD_CONST, 256), at(4, JUMP_IF_TRUE_OR_POP, 12), at(6, JUMP_IF_TRUE_OR_POP, 12),
        at(8, JUMP_IF_TRUE_OR_POP, 12), at(10, LOAD_FAST, 1), at(12, RETURN_VALUE, 0)}},
      {"through a folded prefix of the second jump",
       {at(0, LOAD_CONST, 0), at(2, JUMP_IF_TRUE_OR_POP, 4), at(4, EXTENDED_ARG, 1), at(6, POP_JUMP_IF_TRUE, 2),
        at(8, RETURN_VALUE, 0)},
       {at(0, LOAD_CONST, 0), at(2, POP_JUMP_IF_TRUE, 258), at(6, POP_JUMP_IF_TRUE, 258), at(8, RETURN_VALUE, 0)}},
      {"a cycle of hand-made jumps ends", {at(0, EXTENDED_ARG, 0), at(2, JUMP_IF_TRUE_OR_POP, 2)},
       {at(2, JUMP_IF_TRUE_OR_POP, 2)}},
      {"a jump onto the last instruction in the opposite sense stays",
       {at(0, EXTENDED_ARG, 0), at(2, JUMP_IF_TRUE_OR_POP, 4), at(4, POP_JUMP_IF_FALSE, 0)},
       {at(2, JUMP_IF_TRUE_OR_POP, 4), at(4, POP_JUMP_IF_FALSE, 2)}},
      {"popping jumps are not threaded",
       {at(0, EXTENDED_ARG, 0), at(2, POP_JUMP_IF_TRUE, 4), at(4, POP_JUMP_IF_TRUE, 8), at(6, LOAD_FAST, 0),
        at(8, RETURN_VALUE, 0)},
       {at(2, POP_JUMP_IF_TRUE, 4), at(4, POP_JUMP_IF_TRUE, 8), at(6, LOAD_FAST, 0), at(8, RETURN_VALUE, 0)}},
  };
  for (const auto& row : rows) EXPECT_EQ(show(cleanInstructions(row.input)), show(row.expected)) << row.what;
}

TEST(InstructionNormaliser, CleaningAsTheInstructionsComeFindsThePrefixesEitherWay) {
  // Where the rows run up by 2 the cleaner finds a folded prefix's instruction as the next one
  // kept; elsewhere it keeps a table of the prefixes. On lists of the first kind both ways give
  // one result: lists of prefixes, chains of them, jumps (relative, absolute, value) to rows
  // that are prefixes or not.
  using enum OpCode;
  const std::vector<OpCode> ops = {LOAD_CONST,   EXTENDED_ARG,      EXTENDED_ARG,     JUMP_ABSOLUTE,
                                   JUMP_FORWARD, POP_JUMP_IF_FALSE, JUMP_IF_TRUE_OR_POP, SETUP_LOOP,
                                   FOR_ITER,     CONTINUE_LOOP,     JUMP_IF_FALSE_OR_POP, RETURN_VALUE};
  std::uint64_t seed = 37;
  auto next = [&](std::uint64_t bound) {
    seed = seed * 6364136223846793005u + 1442695040888963407u;
    return (seed >> 33) % bound;
  };
  for (int trial = 0; trial < 2000; ++trial) {
    const std::int64_t first = trial % 3 == 0 ? 0 : static_cast<std::int64_t>(next(9)) - 4;
    const std::size_t count = 1 + next(12);
    Insts list;
    for (std::size_t k = 0; k < count; ++k) {
      const OpCode op = ops[next(ops.size())];
      const auto argument = static_cast<std::int64_t>(next(2 * count + 4)) - 2;
      list.push_back(at(first + 2 * static_cast<std::int64_t>(k), op, argument));
    }
    InstructionCleaner even(list.size(), first);
    InstructionCleaner any(list.size());
    for (const Instruction& i : list) {
      even.add(i);
      any.add(i);
    }
    const Insts byEven = std::move(even).finish();
    EXPECT_EQ(show(byEven), show(std::move(any).finish())) << show(list);
    EXPECT_EQ(show(byEven), show(cleanInstructions(list))) << show(list);
  }
}

TEST(InstructionNormaliser, ArithmeticWraps) {
  constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
  auto jumped = cleanInstructions({at(kMax - 2, OpCode::JUMP_FORWARD, 1)});
  EXPECT_EQ(jumped.at(0).argument, std::numeric_limits<std::int64_t>::min());
  auto folded = cleanInstructions({at(0, OpCode::EXTENDED_ARG, std::int64_t{1} << 56), at(2, OpCode::LOAD_CONST, 5)});
  EXPECT_EQ(folded.at(0).argument, 5);
}

TEST(InstructionNormaliser, RelativeJumpsAreExactlySix) {
  int count = 0;
  for (int i = 0; i < kOpCodeCount; ++i)
    if (isRelativeJump(static_cast<OpCode>(i))) ++count;
  EXPECT_EQ(count, 6);
  EXPECT_FALSE(isRelativeJump(OpCode::SETUP_ASYNC_WITH));
  EXPECT_FALSE(isRelativeJump(OpCode::JUMP_ABSOLUTE));
}

}  // namespace
}  // namespace quorvex
