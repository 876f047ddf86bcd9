#include "statements/rebuild_definitions.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "statements/definition_body.h"
#include "statements/future_annotations.h"
#include "statements/rebuild_nested_expr.h"
#include "tree/nested_bodies.h"
#include "tree/rewrite.h"

namespace quorvex {

namespace {

std::vector<std::string> components(const std::string& qualifiedName) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t dot = qualifiedName.find('.'); dot != std::string::npos; dot = qualifiedName.find('.', start)) {
    parts.push_back(qualifiedName.substr(start, dot - start));
    start = dot + 1;
  }
  parts.push_back(qualifiedName.substr(start));
  return parts;
}

constexpr std::string_view kLocals = "<locals>";

// The last component of a qualified name ("C.<locals>.f" gives "f").
std::string_view lastComponent(std::string_view qualifiedName) {
  const std::size_t dot = qualifiedName.rfind('.');
  return dot == std::string_view::npos ? qualifiedName : qualifiedName.substr(dot + 1);
}

// The innermost class around the last component: a component that no "<locals>" follows is a
// class (a function's inner names come after its "<locals>").
std::optional<std::string> enclosingClass(const std::vector<std::string>& parts) {
  for (std::size_t i = parts.size() - 1; i-- > 0;) {
    if (parts[i] != kLocals && parts[i + 1] != kLocals) return parts[i];
  }
  return std::nullopt;
}

// A private name `__x` written inside class C is stored as `_C__x`.
std::string mangled(const std::string& owner, const std::string& name) {
  if (!name.starts_with("__") || name.ends_with("__")) return name;
  std::size_t first = owner.find_first_not_of('_');
  if (first == std::string::npos) return name;
  return "_" + owner.substr(first) + name;
}

// The name a def or class statement binds as the source wrote it: the target itself, or the
// private name the compiler mangled into it (`def __m` in class C stores `_C__m`).
Expr writtenName(const Expr& target, const std::string& qualifiedName) {
  const auto* stored = getIf<expr::Name>(target);
  if (stored == nullptr || qualifiedName.empty() || lastComponent(qualifiedName) == stored->name) return target;
  std::vector<std::string> parts = components(qualifiedName);
  const std::string& last = parts.back();
  auto owner = enclosingClass(parts);
  if (owner && mangled(*owner, last) == stored->name) return expr::Name{last};
  return target;
}

// The same for a class, whose function object has the class's bare name: a class statement
// stores under that name or its mangled form `_Owner__name`.
Expr writtenClassName(const Expr& target, const std::string& className) {
  const auto* stored = getIf<expr::Name>(target);
  if (stored == nullptr || className.empty() || className == stored->name) return target;
  const std::string& s = stored->name;
  bool mangledForm = s.size() > className.size() + 1 && s.front() == '_' && s[1] != '_' && s.ends_with(className) &&
                     mangled(s.substr(1, s.size() - className.size() - 1), className) == s;
  return mangledForm ? Expr(expr::Name{className}) : target;
}

// A function object made from a lambda expression that the lambda rule can write back as one:
// a def of that name would give it another name.
bool isLambda(const expr::TFunction& function) {
  if (lastComponent(function.qualifiedName) != "<lambda>") return false;
  return is<expr::Lambda>(rebuildLambda(expr::TFunction{function}));
}

// The function object a store puts into a plain name: the name and the TFunction.
struct FunctionStore {
  const Expr& name;
  const expr::TFunction& function;
};

std::optional<FunctionStore> functionStore(const Statement& s) {
  const auto* store = getIf<stmt::Assign>(s);
  if (store == nullptr || !is<expr::Name>(store->target)) return std::nullopt;
  const auto* function = getIf<expr::TFunction>(store->value);
  if (function == nullptr || isLambda(*function)) return std::nullopt;
  return FunctionStore{store->target, *function};
}

Statement defOf(const FunctionStore& store) {
  return stmt::Def{writtenName(store.name, store.function.qualifiedName), store.function.code,
                   writtenAnnotations(*store.function.code, store.function.parameters),
                   functionBody(store.function.code)};
}

}  // namespace

bool isNotPass(const Statement& s) { return !is<stmt::Pass>(s); }

Body removePass(const Body& body) {
  if (std::all_of(body.begin(), body.end(), isNotPass)) return body;
  Body out;
  out.reserve(body.size());
  for (const auto& s : body) {
    if (isNotPass(s)) out.push_back(s);
  }
  return out;
}

Statement rebuildFunction(const Statement& s) {
  auto store = functionStore(s);
  return store ? defOf(*store) : s;
}

Statement rebuildClass(const Statement& s) {
  const auto* store = getIf<stmt::Assign>(s);
  if (store == nullptr) return s;
  const auto* build = getIf<expr::Call>(store->value);
  if (build == nullptr || !is<expr::TBuildClass>(build->function) || build->arguments.size() < 2) return s;
  const auto* first = getIf<item::Item>(build->arguments[0]);
  const auto* body = first != nullptr ? getIf<expr::TFunction>(first->value) : nullptr;
  if (body == nullptr) return s;
  std::vector<Item> bases(build->arguments.begin() + 2, build->arguments.end());
  return stmt::Class{writtenClassName(store->target, body->qualifiedName), body->code, std::move(bases),
                     classBody(body->code)};
}

Statement rebuildDecorator(const Statement& s) {
  const auto* store = getIf<stmt::Assign>(s);
  if (store == nullptr) return s;
  const auto* call = getIf<expr::Call>(store->value);
  if (call == nullptr || call->arguments.size() != 1) return s;
  const auto* argument = getIf<item::Item>(call->arguments[0]);
  if (argument == nullptr) return s;
  // A called function object is a comprehension, never a decorator; tested before the inner
  // store is rebuilt, which would only decompile bodies to no purpose.
  if (is<expr::TFunction>(call->function)) return s;
  Statement inner = rebuildClass(rebuildDecorator(stmt::Assign{store->globalStore, store->target, argument->value}));
  if (auto function = functionStore(inner)) return stmt::Decorator{call->function, defOf(*function)};
  if (is<stmt::Def>(inner) || is<stmt::Decorator>(inner) || is<stmt::Class>(inner)) {
    return stmt::Decorator{call->function, inner};
  }
  return s;
}

Statement rebuildNestedStatement(const Statement& s) {
  // Each of the three rebuilds a store only.
  if (!is<stmt::Assign>(s)) return s;
  return rebuildFunction(rebuildClass(rebuildDecorator(s)));
}

namespace {

// A statement that holds Pass statements and no function object: pass 1 only drops its Pass
// statements (the rules rebuild stores of function objects, and a failed part counts as one).
bool onlyPassToDrop(const Statement& s) { return (s->holds & kRebuildDefinitionsReach) == kHoldsPass; }

Statement withoutPass(const Statement& s);

// The list without Pass, each statement that only has Pass statements to drop already
// without them (the traversal then passes it by: it holds nothing the pass changes), or
// nothing when the list holds no Pass. The bodies of definitions are kept.
std::optional<Body> dropPass(const Body& b) {
  auto pass = std::find_if(b.begin(), b.end(), [](const Statement& s) { return is<stmt::Pass>(s); });
  if (pass == b.end()) return std::nullopt;
  Body out;
  out.reserve(b.size() - 1);
  out.insert(out.end(), b.begin(), pass);
  std::copy_if(pass + 1, b.end(), std::back_inserter(out), [](const Statement& s) { return !is<stmt::Pass>(s); });
  for (Statement& s : out) {
    if (onlyPassToDrop(s)) s = withoutPass(s);
  }
  return out;
}

// What the traversal of pass 1 makes of a statement that only has Pass statements to drop,
// without the traversal: its bodies, at any depth, without Pass (a definition's kept, the
// statement a decorator decorates entered).
Statement withoutPass(const Statement& s) {
  if (const auto* decorated = getIf<stmt::Decorator>(s)) {
    Statement inner = withoutPass(decorated->decorated);
    return inner.identity() == decorated->decorated.identity() ? s : Statement(stmt::Decorator{decorated->decorator, inner});
  }
  return mapNestedBodies(s, Definitions::Skip, [](const Body& b) {
    if (auto dropped = dropPass(b)) return std::move(*dropped);
    // A body without Pass of its own: its statements may hold some.
    Body out = b;
    for (Statement& x : out) {
      if (onlyPassToDrop(x)) x = withoutPass(x);
    }
    return out;
  });
}

}  // namespace

Body rebuildDefinitions(const Body& body) {
  Body out;
  out.reserve(body.size());
  for (const auto& s : body) {
    if (!isNotPass(s)) continue;
    if ((s->holds & kRebuildDefinitionsReach) == 0) {
      out.push_back(s);
      continue;
    }
    if (onlyPassToDrop(s)) {
      out.push_back(withoutPass(s));
      continue;
    }
    // One traversal: each body loses its Pass statements before its statements are seen, and
    // the rules read no body (a store is no compound statement). The definitions this makes
    // hold their code objects' finished decompilations, and the builders' lists hold none of
    // their own: no definition body is entered. The expression rule changes function objects
    // only.
    out.push_back(rewriteStatement(rebuildNestedExpr, rebuildNestedStatement, dropPass, s,
                                   Reach(DefinitionBodies::Keep, kHoldsFunction, kRebuildDefinitionsReach)));
  }
  return out;
}

}  // namespace quorvex
