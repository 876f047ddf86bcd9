#pragma once
// An unnamed nested code object (a function object that no rewrite made into a definition,
// lambda or comprehension): the one place where expression printing starts the decompile
// pipeline and the statement printer again.
#include <string>

#include "loading/code.h"
#include "tree/ast.h"
#include "printing/text.h"

namespace quorvex {

// "<code:\n", the statements of the code object's decompiled and cleaned body, each through
// showBodyStatement and joined by "\n", then "\n>". Decompiled afresh on every call.
std::string showNestedCode(const Ref<Code>& code);
void showNestedCode(TextBuffer& out, const Ref<Code>& code);

// One statement of such a body: at indentation level 0 and undecorated, whatever the depth of
// the code that holds the code object.
std::string showBodyStatement(const Statement& statement);
void showBodyStatement(TextBuffer& out, const Statement& statement);

}  // namespace quorvex
