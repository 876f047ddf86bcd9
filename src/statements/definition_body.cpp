#include "statements/definition_body.h"

#include <algorithm>
#include <utility>

#include "expressions/build_expression.h"
#include "loading/instruction_normaliser.h"
#include "statements/add_globals.h"
#include "statements/decompile.h"

namespace quorvex {

namespace {

// A store of a value into the plain name n made with STORE_NAME (no global flag).
const stmt::Assign* storeInto(const Statement& s, std::string_view n) {
  const auto* store = getIf<stmt::Assign>(s);
  if (store == nullptr || store->globalStore) return nullptr;
  const auto* target = getIf<expr::Name>(store->target);
  return target != nullptr && target->name == n ? store : nullptr;
}

bool isStringValue(const Expr& e) {
  const auto* v = getIf<expr::Value>(e);
  return v != nullptr && v->kind == BasicType::Str;
}

bool isName(const Expr& e, std::string_view n) {
  const auto* name = getIf<expr::Name>(e);
  return name != nullptr && name->name == n;
}

// `__doc__ = 'text'` as the docstring statement 'text'.
std::optional<Statement> docStore(const Statement& s) {
  const auto* store = storeInto(s, "__doc__");
  if (store == nullptr || !isStringValue(store->value)) return std::nullopt;
  return stmt::Expr{store->value};
}

// The compiler's `__module__ = __name__` and `__qualname__ = '...'` at the head of a class
// body, and its `__classcell__ = __class__` just before the final return.
bool isModuleStore(const Statement& s) {
  const auto* store = storeInto(s, "__module__");
  return store != nullptr && isName(store->value, "__name__");
}
bool isQualnameStore(const Statement& s) {
  const auto* store = storeInto(s, "__qualname__");
  return store != nullptr && isStringValue(store->value);
}
bool isClassCellStore(const Statement& s) {
  const auto* store = storeInto(s, "__classcell__");
  return store != nullptr && isName(store->value, "__class__");
}

bool yields(const Code& code) {
  const auto instructions = cleanInstructions(code.insts.get());
  return std::any_of(instructions.begin(), instructions.end(), [](const Instruction& i) {
    return i.opcode == OpCode::YIELD_VALUE || i.opcode == OpCode::YIELD_FROM;
  });
}

// The leading Nonlocal statement that decompile puts in front of a body, split off.
std::pair<Body, Body> splitNonlocal(const Body& body) {
  if (!body.empty() && is<stmt::Nonlocal>(body.front())) return {Body{body.front()}, Body(body.begin() + 1, body.end())};
  return {Body{}, body};
}

// docstring, the rest, with the global declaration placed after the docstring.
Body withHead(const Code& code, const std::optional<Statement>& docstring, const Body& rest) {
  Body out;
  out.reserve(rest.size() + 1);
  if (docstring) out.push_back(*docstring);
  out.insert(out.end(), rest.begin(), rest.end());
  return addGlobals(code, out);
}

}  // namespace

bool isAsyncFunction(const Code& code) { return (code.flags & (kCoroutineFlag | kAsyncGeneratorFlag)) != 0; }

bool isDocstring(const Statement& s) {
  const auto* e = getIf<stmt::Expr>(s);
  return e != nullptr && isStringValue(e->value);
}

std::optional<Statement> functionDocstring(const Code& code) {
  if (code.consts.empty()) return std::nullopt;
  const auto* first = getIf<value::VBasic>(code.consts.front());
  if (first == nullptr || first->type() != BasicType::Str) return std::nullopt;
  return stmt::Expr{valueToExpr(code.consts.front())};
}

Body functionBody(const Ref<Code>& code) {
  Body body = withHead(*code, functionDocstring(*code), decompile(code));
  // The compiler drops code after a return, a yield there included, but the function stays a
  // generator; a yield after the final statement is dropped again in the same way.
  const bool generator = (code->flags & (kGeneratorFlag | kAsyncGeneratorFlag)) != 0;
  if (generator && !yields(*code)) body.push_back(stmt::Expr{expr::Yield{expr::None{}}});
  return body;
}

Body classBody(const Ref<Code>& code) {
  auto [nonlocal, body] = splitNonlocal(decompile(code));
  auto at = body.begin();
  if (body.size() >= 2 && isModuleStore(body[0]) && isQualnameStore(body[1])) at += 2;
  std::optional<Statement> docstring;
  if (at != body.end()) {
    docstring = docStore(*at);
    if (docstring) ++at;
  }
  auto end = body.end();
  if (end - at >= 2 && is<stmt::Return>(*(end - 1)) && isClassCellStore(*(end - 2))) {
    Body rest(at, end - 2);
    rest.push_back(*(end - 1));
    nonlocal.insert(nonlocal.end(), rest.begin(), rest.end());
  } else {
    nonlocal.insert(nonlocal.end(), at, end);
  }
  return withHead(*code, docstring, nonlocal);
}

Body moduleBody(const Ref<Code>& code) {
  Body body = decompile(code);
  std::optional<Statement> docstring = body.empty() ? std::nullopt : docStore(body.front());
  return withHead(*code, docstring, docstring ? Body(body.begin() + 1, body.end()) : body);
}

}  // namespace quorvex
