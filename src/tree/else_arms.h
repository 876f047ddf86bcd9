#pragma once
// Else arms that the byte-code shows, put back where the decompiled tree has them flat.
//
// Python 3.7 compiles `if c: A` + `else: E` as the test, A, a JUMP_FORWARD past E, then E.
// When A ends in `return`, the optimiser drops that jump as unreachable, unless the place after
// A is a jump target, that is unless A itself ends in a compound statement (the jump to the end
// of that statement lands there). So an arm ending in a plain `return` compiles alike with and
// without the `else`, and the structuring puts E after the if, where the tree carries the if
// with an empty Else. Two things still tell the written shapes apart, and this pass rebuilds
// the else arm for them:
//
// - Code after a `return` survives only behind a jump target: the compiler closes a compound
//   statement there. A Return followed by more statements of its list (the dead trailing
//   `return None` of a function whose last statement was compound among them) is therefore
//   the end of an else arm: the statements after the last if whose arm ends in a return go
//   into its else, and an if of the same kind just before it takes that if/else as its own
//   else (an elif chain). A try statement whose handlers all leave (return or raise) is
//   closed the same way, with the statements after it as its else clause.
// - A non-empty Else after an arm ending in a return means the jump survived, so the arm
//   itself ended in a compound statement: its end is treated as such a place, inside it.
//
// Moving the statements that follow an if whose arm always returns, or a try whose handlers
// always leave, into its else never changes what the program does. Runs on the tree as decompiled, after the noise is removed and before
// the branch rules, once: the elses it makes are not read as evidence again.
#include "tree/ast.h"

namespace quorvex {

// The list with its else arms, and those of every body at any depth, placed back.
Body placeElseArms(const Body& body);
// placeElseArms of a list whose end was a jump target: its last statement closed a compound
// statement (a try body whose POP_BLOCK outlived the return before it, say).
Body placeElseArmsEndingAtTarget(const Body& body);

}  // namespace quorvex
