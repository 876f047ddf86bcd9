#pragma once
// The body of a function, class or module as its source wrote it, from the decompiled
// statements of its code object and what the code object itself tells: the docstring, the
// `global` declaration, the compiler's own class-body bookkeeping (which is dropped), and a
// generator whose every `yield` the compiler removed as unreachable.
//
// Python 3.7 keeps a function's docstring as its first constant (None there when it has none;
// a lambda's first constant is always None), a class's and a module's as a store of a string
// constant into __doc__ at the head of the body. A class body opens with
// `__module__ = __name__` and `__qualname__ = '<qualified name>'` and, when a method uses
// `__class__` or `super()`, ends with `__classcell__ = __class__` before its return.
#include <cstdint>
#include <optional>

#include "loading/code.h"
#include "tree/ast.h"

namespace quorvex {

// Code object flags.
inline constexpr std::int64_t kGeneratorFlag = 0x20;
inline constexpr std::int64_t kCoroutineFlag = 0x80;
inline constexpr std::int64_t kAsyncGeneratorFlag = 0x200;

// The code object of a comprehension or generator expression: its one parameter is the
// iterator, named `.0`, which no written function can have.
bool isComprehension(const Code& code);

// A function defined with `async def`: a coroutine or an asynchronous generator.
bool isAsyncFunction(const Code& code);

// True for a docstring: an expression statement of a string literal.
bool isDocstring(const Statement& s);

// The docstring statement of a function's code object, when its first constant is a string.
std::optional<Statement> functionDocstring(const Code& code);

// The body of a `def` of the code object: docstring, global declaration, the decompiled
// statements; a generator without a yield instruction gets an unreachable `yield` at its end.
Body functionBody(const Ref<Code>& code);

// The body of a `class` of the code object: the compiler's bookkeeping dropped, the __doc__
// store made the docstring, then the global declaration and the other statements.
Body classBody(const Ref<Code>& code);

// The statements of a module: the __doc__ store that opens it made the docstring, and its
// global declaration after the docstring and the `from __future__` imports.
Body moduleBody(const Ref<Code>& code);

}  // namespace quorvex
