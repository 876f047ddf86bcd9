#pragma once
// The block statement builders: the structured blocks of one code object become statements,
// one value stack threaded through every block in list order and through every nested body.
// Basic blocks go to the opcode builder, branches to the if builder; with, try/except,
// try/finally, while and for blocks become compound statements here. Where the interpreter
// holds a value the source never names (the entered context, the loop item, the exception
// values of a handler) the placeholder TDummy is pushed.
#include <vector>

#include "expressions/build_state.h"
#include "flow/block.h"
#include "tree/ast.h"

namespace quorvex {

// One statement list per block, in block order; each block starts on the stack the one
// before it left. The records of an else clause (of a try statement, or of a loop whose body
// breaks out) are built into the list of the statement's record, as an Else after it; their
// own lists are empty.
Built<std::vector<Body>> buildBlocks(const Build& state, const Blocks& blocks);

// The statements of one block, by its kind; the filler Pass statements kept or not (see
// Fillers), and kept in any list whose else arms are placed as it is built (buildBodyOn).
Built<Body> buildBlock(const Build& state, const Block& block, Fillers fillers = Fillers::Keep);
// buildBlock of the record's contents.
Built<Body> buildBlockP(const Build& state, const BlockP& block, Fillers fillers = Fillers::Keep);

// buildBlocks with the lists joined: the statements of one body.
Built<Body> buildBody(const Build& state, const Blocks& blocks);
// The same on a working state, stepped through the blocks, the filler Pass statements kept as
// the state keeps them; a list that ends at a block the clean-up emptied after a return has
// its else arms placed back (placeElseArmsEndingAtTarget), which reads it with its fillers: it
// keeps them (and so does every body in it) whatever the state's setting.
Body buildBodyOn(Builder& run, const Blocks& blocks);

// The statements of a code object's structured blocks for the passes, from the state given:
// buildBlocks with the lists joined, without the filler Pass statements that pass 1 drops
// (where buildBodyOn keeps them, they stay for pass 1).
Body buildCodeBody(const Build& state, const Blocks& blocks);

// The statements of a block list built from an empty stack; the final stack is dropped.
Body buildStatements(const Ref<Code>& code, const Blocks& blocks);

// With x (no target) [body], the context x popped and TDummy pushed before the body.
Built<Body> withStatement(const Build& state, const Blocks& body);
// Try [body], Except (bare) [handler], three TDummy pushed between the two.
Built<Body> exceptStatement(const Build& state, const Blocks& body, const Blocks& handler);
// Try [body], Finally [handler], nothing pushed or popped between the two.
Built<Body> finallyStatement(const Build& state, const Blocks& body, const Blocks& handler);
// The condition's statements, then While x [body], x the popped condition value.
Built<Body> whileStatement(const Build& state, const Cond& condition, const Blocks& body);
// For TDummy x [body], the iterable x popped and TDummy pushed before the body.
Built<Body> forStatement(const Build& state, const Blocks& body);

}  // namespace quorvex
