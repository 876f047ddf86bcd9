#include "statements/definition_body.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "expressions/build_calls.h"
#include "expressions/build_expression.h"
#include "statements/add_globals.h"
#include "statements/decompile.h"
#include "statements/rebuild_nested_expr.h"
#include "statements/scope_globals.h"
#include "statements/string_literal.h"
#include "tree/rewrite.h"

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

// The last component of a qualified name ("C.<locals>.f" gives "f").
std::string lastComponent(const std::string& qualifiedName) {
  const std::size_t dot = qualifiedName.rfind('.');
  return dot == std::string::npos ? qualifiedName : qualifiedName.substr(dot + 1);
}

// The characters of a str constant.
std::optional<std::string> strConstant(const Value& v) {
  const auto* basic = getIf<value::VBasic>(v);
  if (basic == nullptr || basic->type() != BasicType::Str) return std::nullopt;
  return stringLiteralText(basic->text);
}

// A name that can stand after `def` or `class`: letters, digits and underscores (any
// character past ASCII is taken as a letter), not starting with a digit, and no keyword.
bool isIdentifier(std::string_view name) {
  if (name.empty() || (name.front() >= '0' && name.front() <= '9')) return false;
  for (char c : name) {
    const auto u = static_cast<unsigned char>(c);
    const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!(u >= 0x80 || c == '_' || letterOrDigit)) return false;
  }
  return !isKeyword(name);
}

// A definition for a code object that the function's code no longer loads: a class from the
// qualified name its body stores, a def from the qualified name that follows the code object
// among the constants (the compiler adds both together, but a qualified name it holds already
// is not added again: the constant that follows is then another one, and is taken only when
// it reads as the qualified name of a function inside this one). Nothing for what has no plain
// name (a comprehension: the statement that used it is gone with it); a lambda is its
// expression.
std::optional<Statement> droppedDefinition(const Code& code, std::size_t at) {
  const Ref<Code>& nested = getIf<value::VCode>(code.consts[at])->code;
  if (isComprehension(*nested)) return std::nullopt;
  const Body body = decompile(nested);
  if (body.size() >= 2 && isModuleStore(body[0]) && isQualnameStore(body[1])) {
    auto qualifiedName = stringLiteralText(getIf<expr::Value>(getIf<stmt::Assign>(body[1])->value)->literal);
    if (!qualifiedName || !isIdentifier(lastComponent(*qualifiedName))) return std::nullopt;
    return stmt::Class{expr::Name{lastComponent(*qualifiedName)}, nested, {}, classBody(nested)};
  }
  auto qualifiedName = at + 1 < code.consts.size() ? strConstant(code.consts[at + 1]) : std::nullopt;
  static constexpr std::string_view kLocals = ".<locals>.";
  if (!qualifiedName) return std::nullopt;
  const std::string name = lastComponent(*qualifiedName);
  if (!std::string_view(*qualifiedName).ends_with(std::string(kLocals) + name)) return std::nullopt;
  if (name == "<lambda>") {
    Expr lambda = rebuildLambda(expr::TFunction{nested, ParamData{}, *qualifiedName});
    if (!is<expr::Lambda>(lambda)) return std::nullopt;
    return stmt::Expr{std::move(lambda)};
  }
  if (!isIdentifier(name)) return std::nullopt;
  return stmt::Def{expr::Name{name}, nested, ParamData{}, functionBody(nested)};
}

// Definitions the compiler compiled and then dropped as unreachable (code after a return):
// their code objects stay among the constants, loaded by no instruction. Printed after the
// function's final return, they are dropped again and leave the same constants.
Body droppedDefinitions(const Code& code, const std::vector<bool>& loaded) {
  Body out;
  for (std::size_t k = 0; k < code.consts.size(); ++k) {
    if (loaded[k] || !is<value::VCode>(code.consts[k])) continue;
    if (auto definition = droppedDefinition(code, k)) out.push_back(std::move(*definition));
  }
  return out;
}

// A store of None into each local variable that only statements the compiler dropped whole
// bound, and that no dropped definition binds again: the compiler made the name local (or a
// cell) for them, and the text keeps it so, placed after the final return like the
// definitions, so a read of it elsewhere still reads no global.
Body droppedBindings(const CodeFacts& facts, const Body& definitions) {
  Body out;
  for (const std::string& local : facts.unboundLocals) {
    const Expr n = expr::Name{local};
    const bool defined = std::any_of(definitions.begin(), definitions.end(), [&](const Statement& s) {
      if (const auto* def = getIf<stmt::Def>(s)) return def->name == n;
      const auto* cls = getIf<stmt::Class>(s);
      return cls != nullptr && cls->name == n;
    });
    if (!defined) out.push_back(stmt::Assign{false, n, expr::None{}});
  }
  return out;
}

// The leading Nonlocal statement that decompile puts in front of a body, split off.
std::pair<Body, Body> splitNonlocal(const Body& body) {
  if (!body.empty() && is<stmt::Nonlocal>(body.front())) return {Body{body.front()}, Body(body.begin() + 1, body.end())};
  return {Body{}, body};
}

// docstring, the rest, with the global declaration placed after the docstring.
Body withHead(const CodeFacts& facts, const std::optional<Statement>& docstring, Body rest) {
  if (docstring) rest.insert(rest.begin(), *docstring);
  return addGlobals(facts.globalTargets, std::move(rest));
}

}  // namespace

bool isComprehension(const Code& code) { return code.argCount == 1 && !code.vars.empty() && code.vars.front() == ".0"; }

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

namespace {

// Whether the statements hold a yield of their own: not one of a lambda, a comprehension or a
// nested definition, each its own code object.
bool bodyYields(const Body& body) {
  bool found = false;
  auto rule = [&found](const Expr& e) -> Expr {
    if (is<expr::Yield>(e) || is<expr::YieldFrom>(e)) found = true;
    // Their parts are not walked: what the walk makes is thrown away.
    if (is<expr::Lambda>(e) || is<expr::Comprehension>(e)) return expr::None{};
    return e;
  };
  rewriteStatements(rule, unchanged, unchanged, body, Reach{DefinitionBodies::Keep});
  return found;
}

}  // namespace

Body functionBody(const Ref<Code>& code) {
  Body decompiled = decompile(code);
  std::optional<Statement> docstring = functionDocstring(*code);
  const auto facts = codeFacts(code);
  Body body = withHead(*facts, docstring, std::move(decompiled));
  // The compiler drops code after a return, but the constants it made stay, and a function
  // whose every yield went stays a generator: what is put after the final return (the
  // definitions, a yield) is dropped again in the same way.
  if (!body.empty() && is<stmt::Return>(body.back())) {
    Body dropped = droppedDefinitions(*code, facts->loadedConstants);
    Body bindings = droppedBindings(*facts, dropped);
    body.insert(body.end(), dropped.begin(), dropped.end());
    body.insert(body.end(), bindings.begin(), bindings.end());
  }
  const bool generator = (code->flags & (kGeneratorFlag | kAsyncGeneratorFlag)) != 0;
  // Every yield may also have gone with code the structuring dropped as unreachable (the else
  // clause of a loop left only by break).
  if (generator && (!facts->yields || !bodyYields(body))) body.push_back(stmt::Expr{expr::Yield{expr::None{}}});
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
  // A class body loads a name with LOAD_GLOBAL only where it declared the name global (a read
  // it does not declare is a LOAD_NAME, which looks into the class namespace first).
  const auto facts = codeFacts(code);
  std::vector<Expr> declared = facts->globalTargets;
  for (const auto& name : facts->loadsGlobal ? globalReads(*code) : std::vector<std::string>{}) {
    Expr n = expr::Name{name};
    if (std::find(declared.begin(), declared.end(), n) == declared.end()) declared.push_back(std::move(n));
  }
  if (docstring) nonlocal.insert(nonlocal.begin(), *docstring);
  return addGlobals(declared, std::move(nonlocal));
}

Body moduleBody(const Ref<Code>& code) {
  Body body = decompile(code);
  if (!body.empty()) {
    if (std::optional<Statement> docstring = docStore(body.front())) body.front() = *docstring;
  }
  return declareGlobals(code, std::move(body));
}

}  // namespace quorvex
