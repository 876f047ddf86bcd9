#pragma once
// Generic top-down rewriting of syntax trees.
//
// A rule is applied once to each node, before the node's children; the traversal then
// descends into what the rule returned, by that result's own alternative, and never hands
// the result to the rule again. Bodies (statement lists held by compound statements) go to
// the body rule whole, before their statements are visited. Code objects are never entered,
// and the parameter data of a TFunction is not visited (a Lambda's is).
//
// A rule is any callable of the right shape: a function, a lambda, or a std::function (the
// ExprRule, StatementRule and BodyRule below). `unchanged`, and an empty std::function such as
// `identityExprRule`, is the identity; the traversal then skips work whose result it knows to
// be unchanged (for `unchanged`, when it is compiled). Where nothing changes below a node, the
// very same node is returned, so rewriting shares unchanged subtrees.
//
// The elements of list fields (the items of a collection, the arguments of a call, the
// statements of a body, the names of a global declaration, ...) and the contents of present
// optional fields (a raise's exception, an except clause, a with's target, a format spec) are
// rewritten at once, but a rule's failure inside one stays in that element, a failed node
// (Ref::failed), and is raised only when something reads it: a later step that drops the
// element unread never fails on it. Single fields fail at once.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/failure.h"
#include "tree/ast.h"

namespace quorvex {

// Expression rule: one expression node to its replacement (its argument when it does not apply).
using ExprRule = std::function<Expr(const Expr&)>;
// Statement rule: one statement node to its replacement.
using StatementRule = std::function<Statement(const Statement&)>;
// Body rule: a whole statement list to its replacement, or nothing when it leaves the list as
// it is (so the list is not copied for nothing); a rule written as Body(const Body&) fits too.
using BodyRule = std::function<std::optional<Body>(const Body&)>;

// The rule that changes nothing, in each of the three shapes.
struct Unchanged {
  Expr operator()(const Expr& e) const { return e; }
  Statement operator()(const Statement& s) const { return s; }
  std::optional<Body> operator()(const Body&) const { return std::nullopt; }
};
inline constexpr Unchanged unchanged{};

// Whether a traversal enters the bodies of def and class statements. A pass over statements
// whose definitions hold finished decompilations (each nested code object's own, which went
// through the passes already) keeps those bodies as they are.
enum class DefinitionBodies { Enter, Keep };

// Where a statement traversal goes: into the bodies of definitions or not, and into which
// expressions and statements. An expression rule that changes only expressions holding one of
// the kinds in `expressions` (ExprNode::holds) has every other expression passed by, unvisited;
// rules that together change only statements holding one of the kinds in `statements`
// (StatementNode::holds: the statement rule, the body rule on the bodies inside, the expression
// rule on the expressions inside) have every other statement passed by.
struct Reach {
  Reach(DefinitionBodies definitions = DefinitionBodies::Enter, std::uint8_t expressions = kHoldsEverything,  // NOLINT
        std::uint16_t statements = kHoldsEveryStatement)
      : definitions(definitions), expressions(expressions), statements(statements) {}
  DefinitionBodies definitions;
  std::uint8_t expressions;
  std::uint16_t statements;
};

// The identity rules.
inline const ExprRule identityExprRule{};
inline const StatementRule identityStatementRule{};
inline const BodyRule identityBodyRule{};

// Whether two nodes are the very same node.
template <class T>
bool same(const Ref<T>& a, const Ref<T>& b) {
  return a.identity() == b.identity();
}
// A pair of a tag and a node is the same when its node is.
template <class Tag, class T>
bool same(const std::pair<Tag, Ref<T>>& a, const std::pair<Tag, Ref<T>>& b) {
  return a.first == b.first && same(a.second, b.second);
}

// The list with f applied to each element in order, or nothing when every element came back
// as the very same node (so the caller can keep its own node).
template <class T, class F>
std::optional<std::vector<T>> mapList(const std::vector<T>& xs, F&& f) {
  std::optional<std::vector<T>> out;
  for (std::size_t i = 0; i < xs.size(); ++i) {
    T y = f(xs[i]);
    if (!out) {
      if (same(y, xs[i])) continue;
      out.emplace();
      out->reserve(xs.size());
      out->insert(out->end(), xs.begin(), xs.begin() + static_cast<std::ptrdiff_t>(i));
    }
    out->push_back(std::move(y));
  }
  return out;
}

namespace rewrite_detail {

template <class R>
inline constexpr bool kUnchanged = std::is_same_v<R, Unchanged>;

template <class R>
struct IsStdFunction : std::false_type {};
template <class F>
struct IsStdFunction<std::function<F>> : std::true_type {};

// Whether a rule does something: `unchanged`, an empty std::function and a null function
// pointer do not.
template <class R>
bool isSet(const R& rule) {
  if constexpr (kUnchanged<R>) return false;
  else if constexpr (std::is_pointer_v<R> || IsStdFunction<R>::value) return static_cast<bool>(rule);
  else return true;
}

// The body rule's result as an optional list, for a rule written either way.
template <class BR>
std::optional<Body> applyBodyRule(const BR& rule, const Body& b) {
  if constexpr (std::is_same_v<std::invoke_result_t<const BR&, const Body&>, Body>) return std::optional<Body>(rule(b));
  else return rule(b);
}

// An element of a list field, or the content of a present optional field: rewritten now, but a
// failure of the rules inside it stays in the element and is raised only when something reads
// the element, as if the element were rewritten when first read; a later step that drops it
// unread never sees the failure. An element that holds a failure already keeps it (rewriting it
// would read it, which raises that failure first).
template <class T, class F>
T deferred(const T& x, F&& rewrite) {
  if (x.isFailed()) return x;
  try {
    return rewrite(x);
  } catch (const Failure& failure) {
    return T::failed(failure);
  }
}

template <class T>
const std::vector<T>& orOld(const std::optional<std::vector<T>>& changed, const std::vector<T>& old) {
  return changed ? *changed : old;
}

template <class ER>
class ExprRewriter {
 public:
  explicit ExprRewriter(const ER& rule, std::uint8_t reach = kHoldsEverything)
      : rule_(rule), set_(isSet(rule)), reach_(reach) {}

  bool identity() const {
    if constexpr (kUnchanged<ER>) return true;
    else return !set_;
  }

  Expr expr(const Expr& e) const {
    if (identity() || !reaches(e)) return e;
    Expr r = rule_(e);
    // What the rule made holds nothing it changes either: it is not walked.
    return reaches(r) ? descend(r) : r;
  }

  Item item(const Item& i) const {
    if (identity()) return i;
    return match(
        i,
        [&](const item::Item& x) -> Item {
          Expr v = expr(x.value);
          return same(v, x.value) ? i : Item(item::Item{std::move(v)});
        },
        [&](const item::ItemUnpack& x) -> Item {
          Expr v = expr(x.value);
          return same(v, x.value) ? i : Item(item::ItemUnpack{std::move(v)});
        },
        [&](const item::Mapping& x) -> Item {
          Expr k = expr(x.key);
          Expr v = expr(x.value);
          return same(k, x.key) && same(v, x.value) ? i : Item(item::Mapping{std::move(k), std::move(v)});
        },
        [&](const item::MappingUnpack& x) -> Item {
          Expr v = expr(x.value);
          return same(v, x.value) ? i : Item(item::MappingUnpack{std::move(v)});
        });
  }

  CompPart compPart(const CompPart& c) const {
    if (identity()) return c;
    return match(
        c,
        [&](const comp::CPFor& x) -> CompPart {
          Expr t = expr(x.target);
          Expr it = expr(x.iterable);
          return same(t, x.target) && same(it, x.iterable) ? c : CompPart(comp::CPFor{std::move(t), std::move(it)});
        },
        [&](const comp::CPIf& x) -> CompPart {
          Expr cond = expr(x.condition);
          return same(cond, x.condition) ? c : CompPart(comp::CPIf{std::move(cond)});
        });
  }

  // The elements of a list field, each rewritten as deferred() says.
  std::optional<std::vector<Item>> items(const std::vector<Item>& xs) const {
    if (identity()) return std::nullopt;
    if (reach_ != kHoldsEverything && std::none_of(xs.begin(), xs.end(), [&](const Item& i) { return reachesItem(i); })) {
      return std::nullopt;
    }
    return mapList(xs, [&](const Item& i) { return deferred(i, [&](const Item& x) { return item(x); }); });
  }
  std::optional<std::vector<Expr>> exprs(const std::vector<Expr>& xs) const {
    if (identity()) return std::nullopt;
    return mapList(xs, [&](const Expr& e) { return deferred(e, [&](const Expr& x) { return expr(x); }); });
  }
  // The content of an optional field, rewritten as deferred() says.
  std::optional<Expr> optExpr(const std::optional<Expr>& e) const {
    if (!e || identity()) return e;
    return deferred(*e, [&](const Expr& x) { return expr(x); });
  }

  // The rewritten parameter data, or nothing when no item changed.
  std::optional<ParamData> params(const ParamData& p) const {
    if (identity()) return std::nullopt;
    auto field = [&](const std::optional<std::vector<Item>>& f) -> std::optional<std::vector<Item>> {
      return f ? items(*f) : std::nullopt;
    };
    auto pos = field(p.defaultPos);
    auto kw = field(p.defaultKW);
    auto ann = field(p.annotations);
    if (!pos && !kw && !ann) return std::nullopt;
    return ParamData{pos ? std::move(pos) : p.defaultPos, kw ? std::move(kw) : p.defaultKW,
                     ann ? std::move(ann) : p.annotations};
  }

 private:
  // Rebuilds r, the rule's result, with its expression content rewritten.
  Expr descend(const Expr& r) const {
    return std::visit([&](const auto& x) { return descendInto(r, x); }, r->v);
  }

  // One per alternative (overload resolution keeps the match exhaustive): r, the rule's result,
  // with the expressions inside x, its content, rewritten.
  Expr descendInto(const Expr& r, const expr::Name&) const { return r; }
  Expr descendInto(const Expr& r, const expr::None&) const { return r; }
  Expr descendInto(const Expr& r, const expr::Ellipsis&) const { return r; }
  Expr descendInto(const Expr& r, const expr::Value&) const { return r; }
  Expr descendInto(const Expr& r, const expr::Collection& x) const {
    auto el = items(x.elements);
    return el ? Expr(expr::Collection{x.kind, std::move(*el)}) : r;
  }
  Expr descendInto(const Expr& r, const expr::Slice& x) const {
    auto parts = exprs(x.parts);
    return parts ? Expr(expr::Slice{std::move(*parts)}) : r;
  }
  Expr descendInto(const Expr& r, const expr::Lambda& x) const {
    auto p = params(x.parameters);
    Expr body = expr(x.body);
    if (!p && same(body, x.body)) return r;
    return expr::Lambda{x.code, p ? std::move(*p) : x.parameters, std::move(body)};
  }
  Expr descendInto(const Expr& r, const expr::Comprehension& x) const {
    Item el = item(x.element);
    auto clauses =
        mapList(x.clauses, [&](const CompPart& c) { return deferred(c, [&](const CompPart& y) { return compPart(y); }); });
    if (same(el, x.element) && !clauses) return r;
    return expr::Comprehension{x.kind, std::move(el), clauses ? std::move(*clauses) : x.clauses};
  }
  Expr descendInto(const Expr& r, const expr::Conditianal& x) const {
    Expr c = expr(x.condition);
    Expr t = expr(x.whenTrue);
    Expr f = expr(x.whenFalse);
    if (same(c, x.condition) && same(t, x.whenTrue) && same(f, x.whenFalse)) return r;
    return expr::Conditianal{std::move(c), std::move(t), std::move(f)};
  }
  Expr descendInto(const Expr& r, const expr::Unary& x) const {
    Expr o = expr(x.operand);
    return same(o, x.operand) ? r : Expr(expr::Unary{x.op, std::move(o)});
  }
  Expr descendInto(const Expr& r, const expr::Binary& x) const {
    Expr l = expr(x.left);
    Expr rt = expr(x.right);
    if (same(l, x.left) && same(rt, x.right)) return r;
    return expr::Binary{x.inPlace, x.op, std::move(l), std::move(rt)};
  }
  Expr descendInto(const Expr& r, const expr::CompareChain& x) const {
    Expr first = expr(x.first);
    auto operands = mapList(x.rest, [&](const std::pair<BinOp, Expr>& c) {
      return std::pair<BinOp, Expr>{c.first, expr(c.second)};
    });
    if (same(first, x.first) && !operands) return r;
    return expr::CompareChain{std::move(first), operands ? std::move(*operands) : x.rest};
  }
  Expr descendInto(const Expr& r, const expr::Call& x) const {
    Expr f = expr(x.function);
    auto args = items(x.arguments);
    if (same(f, x.function) && !args) return r;
    return expr::Call{std::move(f), args ? std::move(*args) : x.arguments};
  }
  Expr descendInto(const Expr& r, const expr::Attr& x) const {
    Expr o = expr(x.object);
    return same(o, x.object) ? r : Expr(expr::Attr{std::move(o), x.attribute});
  }
  Expr descendInto(const Expr& r, const expr::Index& x) const {
    Expr o = expr(x.object);
    Expr s = expr(x.subscript);
    if (same(o, x.object) && same(s, x.subscript)) return r;
    return expr::Index{std::move(o), std::move(s)};
  }
  Expr descendInto(const Expr& r, const expr::Yield& x) const {
    Expr v = expr(x.value);
    return same(v, x.value) ? r : Expr(expr::Yield{std::move(v)});
  }
  Expr descendInto(const Expr& r, const expr::YieldFrom& x) const {
    Expr v = expr(x.value);
    return same(v, x.value) ? r : Expr(expr::YieldFrom{std::move(v)});
  }
  Expr descendInto(const Expr& r, const expr::Format& x) const {
    Expr v = expr(x.value);
    std::optional<Expr> spec = optExpr(x.spec);
    if (same(v, x.value) && (!spec || same(*spec, *x.spec))) return r;
    return expr::Format{std::move(v), x.conversion, std::move(spec)};
  }
  Expr descendInto(const Expr& r, const expr::String& x) const {
    auto parts = exprs(x.parts);
    return parts ? Expr(expr::String{std::move(*parts)}) : r;
  }
  // A function object's parameter data is not visited; its code object is a tree of its own.
  Expr descendInto(const Expr& r, const expr::TFunction&) const { return r; }
  Expr descendInto(const Expr& r, const expr::TBuildClass&) const { return r; }
  Expr descendInto(const Expr& r, const expr::TDummy&) const { return r; }
  Expr descendInto(const Expr& r, const expr::TStar&) const { return r; }
  Expr descendInto(const Expr& r, const expr::TTuple&) const { return r; }
  Expr descendInto(const Expr& r, const expr::TModule&) const { return r; }
  Expr descendInto(const Expr& r, const expr::TEmptyStack&) const { return r; }

  // Whether the rule can change something in e. A failed node is handed on (the rule raises
  // its failure when it reads it).
  bool reaches(const Expr& e) const { return reach_ == kHoldsEverything || e.isFailed() || (e->holds & reach_) != 0; }
  // Whether the rule can change something in an item (a failed one is handed on).
  bool reachesItem(const Item& i) const {
    if (i.isFailed()) return true;
    return match(
        i, [&](const item::Item& x) { return reaches(x.value); }, [&](const item::ItemUnpack& x) { return reaches(x.value); },
        [&](const item::Mapping& x) { return reaches(x.key) || reaches(x.value); },
        [&](const item::MappingUnpack& x) { return reaches(x.value); });
  }

  const ER& rule_;
  bool set_;
  std::uint8_t reach_;
};

template <class ER, class SR, class BR>
class StatementRewriter {
 public:
  StatementRewriter(const ER& exprRule, const SR& stmtRule, const BR& bodyRule, Reach reach)
      : ex_(exprRule, reach.expressions),
        stmtRule_(stmtRule),
        bodyRule_(bodyRule),
        stmtSet_(isSet(stmtRule)),
        bodySet_(isSet(bodyRule)),
        enterDefinitions_(reach.definitions == DefinitionBodies::Enter),
        statements_(reach.statements) {}

  bool identity() const { return ex_.identity() && !hasStatementRule() && !hasBodyRule(); }

  Statement statement(const Statement& s) const {
    if (identity() || !reaches(s)) return s;
    if (!hasStatementRule()) return ex_.identity() && !holdsStatements(s) ? s : descend(s);
    Statement r = stmtRule_(s);
    // What the rule made holds nothing the rules change either (a def it made from a finished
    // decompilation, say): it is not walked.
    if (!reaches(r)) return r;
    return ex_.identity() && !holdsStatements(r) ? r : descend(r);
  }

  // The body rule applied to the list, then every element of its result rewritten; nothing
  // when the result holds the very same nodes as the given list.
  std::optional<Body> body(const Body& b) const {
    auto each = [&](const Statement& s) { return deferred(s, [&](const Statement& x) { return statement(x); }); };
    // A list none of whose statements the rules reach keeps them all, unvisited.
    auto mapped = [&](const Body& list) -> std::optional<Body> {
      if (statements_ != kHoldsEveryStatement && !holdsAny(list, statements_)) return std::nullopt;
      return mapList(list, each);
    };
    if (!hasBodyRule()) return mapped(b);
    std::optional<Body> result = applyBodyRule(bodyRule_, b);
    if (!result) return mapped(b);
    // The rule's result is a list of our own: its elements are rewritten in place.
    Body& given = *result;
    bool changed = false;
    if (statements_ == kHoldsEveryStatement || holdsAny(given, statements_)) {
      for (Statement& s : given) {
        Statement r = each(s);
        if (same(r, s)) continue;
        s = std::move(r);
        changed = true;
      }
    }
    if (!changed && sameNodes(given, b)) return std::nullopt;
    return result;
  }

 private:
  bool hasStatementRule() const {
    if constexpr (kUnchanged<SR>) return false;
    else return stmtSet_;
  }
  bool hasBodyRule() const {
    if constexpr (kUnchanged<BR>) return false;
    else return bodySet_;
  }

  Expr expr(const Expr& e) const { return ex_.expr(e); }

  std::optional<Expr> optExpr(const std::optional<Expr>& e) const { return ex_.optExpr(e); }
  static bool sameOpt(const std::optional<Expr>& a, const std::optional<Expr>& b) {
    return a.has_value() == b.has_value() && (!a || same(*a, *b));
  }

  // Whether the statement holds statements that the traversal visits (a body, or a decorated
  // statement): without an expression rule, a statement that holds none comes back as it is.
  bool holdsStatements(const Statement& s) const {
    return match(
        s, [](const stmt::Pass&) { return false; },
        [](const stmt::Expr&) { return false; },
        [](const stmt::Return&) { return false; },
        [](const stmt::Raise&) { return false; },
        [](const stmt::Break&) { return false; },
        [](const stmt::Continue&) { return false; },
        [](const stmt::Del&) { return false; },
        [](const stmt::Assign&) { return false; },
        [](const stmt::MultiAssign&) { return false; },
        [](const stmt::Global&) { return false; },
        [](const stmt::Import&) { return false; },
        [](const stmt::ImportAs&) { return false; },
        [](const stmt::Assert&) { return false; },
        [&](const stmt::Def&) { return enterDefinitions_; },
        [](const stmt::Decorator&) { return true; },
        [&](const stmt::Class&) { return enterDefinitions_; },
        [](const stmt::If&) { return true; },
        [](const stmt::Else&) { return true; },
        [](const stmt::Elif&) { return true; },
        [](const stmt::While&) { return true; },
        [](const stmt::For&) { return true; },
        [](const stmt::Try&) { return true; },
        [](const stmt::Except&) { return true; },
        [](const stmt::Finally&) { return true; },
        [](const stmt::With&) { return true; },
        [](const stmt::TAppend&) { return false; },
        [](const stmt::Nonlocal&) { return false; },
        [](const stmt::RaiseFrom&) { return false; });
  }

  std::optional<Body> definitionBody(const Body& b) const {
    return enterDefinitions_ ? body(b) : std::nullopt;
  }

  Statement descend(const Statement& r) const {
    return std::visit([&](const auto& x) { return descendInto(r, x); }, r->v);
  }

  // One per alternative (overload resolution keeps the match exhaustive): r, the rules' result,
  // with what x, its content, holds rewritten.
  Statement descendInto(const Statement& r, const stmt::Pass&) const { return r; }
  Statement descendInto(const Statement& r, const stmt::Break&) const { return r; }
  Statement descendInto(const Statement& r, const stmt::Continue&) const { return r; }
  Statement descendInto(const Statement& r, const stmt::Expr& x) const {
    Expr v = expr(x.value);
    return same(v, x.value) ? r : Statement(stmt::Expr{std::move(v)});
  }
  Statement descendInto(const Statement& r, const stmt::Return& x) const {
    Expr v = expr(x.value);
    return same(v, x.value) ? r : Statement(stmt::Return{std::move(v)});
  }
  Statement descendInto(const Statement& r, const stmt::Raise& x) const {
    auto e = optExpr(x.exception);
    return sameOpt(e, x.exception) ? r : Statement(stmt::Raise{std::move(e)});
  }
  Statement descendInto(const Statement& r, const stmt::Del& x) const {
    Expr t = expr(x.target);
    return same(t, x.target) ? r : Statement(stmt::Del{std::move(t)});
  }
  Statement descendInto(const Statement& r, const stmt::Assign& x) const {
    Expr t = expr(x.target);
    Expr v = expr(x.value);
    if (same(t, x.target) && same(v, x.value)) return r;
    return stmt::Assign{x.globalStore, std::move(t), std::move(v)};
  }
  Statement descendInto(const Statement& r, const stmt::MultiAssign& x) const {
    auto targets = mapList(x.targets, [&](const std::pair<bool, Expr>& t) {
      return std::pair<bool, Expr>{t.first, expr(t.second)};
    });
    Expr v = expr(x.value);
    if (!targets && same(v, x.value)) return r;
    return stmt::MultiAssign{targets ? std::move(*targets) : x.targets, std::move(v)};
  }
  Statement descendInto(const Statement& r, const stmt::Global& x) const {
    auto names = ex_.exprs(x.names);
    return names ? Statement(stmt::Global{std::move(*names)}) : r;
  }
  Statement descendInto(const Statement& r, const stmt::Import&) const { return r; }
  Statement descendInto(const Statement& r, const stmt::ImportAs&) const { return r; }
  Statement descendInto(const Statement& r, const stmt::Def& x) const {
    Expr n = expr(x.name);
    auto p = ex_.params(x.parameters);
    auto b = definitionBody(x.body);
    if (same(n, x.name) && !p && !b) return r;
    return stmt::Def{std::move(n), x.code, p ? std::move(*p) : x.parameters, b ? std::move(*b) : x.body};
  }
  Statement descendInto(const Statement& r, const stmt::Decorator& x) const {
    Expr d = expr(x.decorator);
    Statement inner = statement(x.decorated);
    if (same(d, x.decorator) && same(inner, x.decorated)) return r;
    return stmt::Decorator{std::move(d), std::move(inner)};
  }
  Statement descendInto(const Statement& r, const stmt::Class& x) const {
    Expr n = expr(x.name);
    auto bases = ex_.items(x.bases);
    auto b = definitionBody(x.body);
    if (same(n, x.name) && !bases && !b) return r;
    return stmt::Class{std::move(n), x.code, bases ? std::move(*bases) : x.bases, b ? std::move(*b) : x.body};
  }
  Statement descendInto(const Statement& r, const stmt::If& x) const {
    Expr c = expr(x.condition);
    auto b = body(x.body);
    if (same(c, x.condition) && !b) return r;
    return stmt::If{std::move(c), b ? std::move(*b) : x.body};
  }
  Statement descendInto(const Statement& r, const stmt::Else& x) const {
    auto b = body(x.body);
    return b ? Statement(stmt::Else{std::move(*b)}) : r;
  }
  Statement descendInto(const Statement& r, const stmt::Elif& x) const {
    Expr c = expr(x.condition);
    auto b = body(x.body);
    if (same(c, x.condition) && !b) return r;
    return stmt::Elif{std::move(c), b ? std::move(*b) : x.body};
  }
  Statement descendInto(const Statement& r, const stmt::While& x) const {
    Expr c = expr(x.condition);
    auto b = body(x.body);
    if (same(c, x.condition) && !b) return r;
    return stmt::While{std::move(c), b ? std::move(*b) : x.body};
  }
  Statement descendInto(const Statement& r, const stmt::For& x) const {
    Expr t = expr(x.target);
    Expr it = expr(x.iterable);
    auto b = body(x.body);
    if (same(t, x.target) && same(it, x.iterable) && !b) return r;
    return stmt::For{std::move(t), std::move(it), b ? std::move(*b) : x.body};
  }
  Statement descendInto(const Statement& r, const stmt::Try& x) const {
    auto b = body(x.body);
    return b ? Statement(stmt::Try{std::move(*b)}) : r;
  }
  Statement descendInto(const Statement& r, const stmt::Except& x) const {
    auto clause = x.clause;
    bool clauseSame = true;
    if (x.clause && !ex_.identity()) {
      // The clause is one optional content: a failure in either part is raised by both
      // (a part that holds a failure already raises it when the rule reads it).
      const auto& [oldType, oldAs] = *x.clause;
      std::optional<Expr> type;
      std::optional<Expr> as;
      try {
        type = expr(oldType);
        as = oldAs ? std::optional<Expr>(expr(*oldAs)) : std::nullopt;
      } catch (const Failure& failure) {
        type = Expr::failed(failure);
        as = oldAs ? std::optional<Expr>(Expr::failed(failure)) : std::nullopt;
      }
      clauseSame = same(*type, oldType) && sameOpt(as, oldAs);
      clause.emplace(std::move(*type), std::move(as));
    }
    auto b = body(x.body);
    if (clauseSame && !b) return r;
    return stmt::Except{std::move(clause), b ? std::move(*b) : x.body};
  }
  Statement descendInto(const Statement& r, const stmt::Finally& x) const {
    auto b = body(x.body);
    return b ? Statement(stmt::Finally{std::move(*b)}) : r;
  }
  Statement descendInto(const Statement& r, const stmt::With& x) const {
    Expr c = expr(x.context);
    auto t = optExpr(x.target);
    auto b = body(x.body);
    if (same(c, x.context) && sameOpt(t, x.target) && !b) return r;
    return stmt::With{std::move(c), std::move(t), b ? std::move(*b) : x.body};
  }
  Statement descendInto(const Statement& r, const stmt::TAppend& x) const {
    Item el = ex_.item(x.element);
    return same(el, x.element) ? r : Statement(stmt::TAppend{x.kind, std::move(el)});
  }
  Statement descendInto(const Statement& r, const stmt::Nonlocal& x) const {
    auto names = ex_.exprs(x.names);
    return names ? Statement(stmt::Nonlocal{std::move(*names)}) : r;
  }
  Statement descendInto(const Statement& r, const stmt::RaiseFrom& x) const {
    Expr e = expr(x.exception);
    Expr c = expr(x.cause);
    if (same(e, x.exception) && same(c, x.cause)) return r;
    return stmt::RaiseFrom{std::move(e), std::move(c)};
  }
  Statement descendInto(const Statement& r, const stmt::Assert& x) const {
    Expr t = expr(x.test);
    auto m = optExpr(x.message);
    if (same(t, x.test) && sameOpt(m, x.message)) return r;
    return stmt::Assert{std::move(t), std::move(m)};
  }

  ExprRewriter<ER> ex_;
  const SR& stmtRule_;
  const BR& bodyRule_;
  bool stmtSet_;
  bool bodySet_;
  bool enterDefinitions_;
  std::uint16_t statements_;

  // Whether the rules can change something in s. A failed node is handed on (the rules raise its
  // failure when they read it).
  bool reaches(const Statement& s) const {
    return statements_ == kHoldsEveryStatement || s.isFailed() || (s->holds & statements_) != 0;
  }
};


}  // namespace rewrite_detail

// The expression with the rule applied to it and, top-down, to every expression below (those
// that hold one of the kinds in `reach`).
template <class ER>
Expr rewriteExpr(const ER& rule, const Expr& e, std::uint8_t reach = kHoldsEverything) {
  return rewrite_detail::ExprRewriter<ER>(rule, reach).expr(e);
}
// The item with each of its expressions rewritten (the rule never sees the item itself).
template <class ER>
Item rewriteItem(const ER& rule, const Item& i) {
  return rewrite_detail::ExprRewriter<ER>(rule).item(i);
}
// The comprehension clause with each of its expressions rewritten.
template <class ER>
CompPart rewriteCompPart(const ER& rule, const CompPart& c) {
  return rewrite_detail::ExprRewriter<ER>(rule).compPart(c);
}
// The parameter data with every item of every present list rewritten; absent stays absent.
template <class ER>
ParamData rewriteParamData(const ER& rule, const ParamData& p) {
  auto changed = rewrite_detail::ExprRewriter<ER>(rule).params(p);
  return changed ? std::move(*changed) : p;
}

// The statement with the statement rule applied to it and to every statement nested in it,
// the body rule to every body nested in it, and the expression rule to every expression.
template <class ER, class SR, class BR>
Statement rewriteStatement(const ER& exprRule, const SR& stmtRule, const BR& bodyRule, const Statement& s,
                           Reach reach = {}) {
  return rewrite_detail::StatementRewriter<ER, SR, BR>(exprRule, stmtRule, bodyRule, reach).statement(s);
}
// The body rule applied to the list, then rewriteStatement to each element of its result.
template <class ER, class SR, class BR>
Body rewriteStatements(const ER& exprRule, const SR& stmtRule, const BR& bodyRule, const Body& body, Reach reach = {}) {
  auto changed = rewrite_detail::StatementRewriter<ER, SR, BR>(exprRule, stmtRule, bodyRule, reach).body(body);
  return changed ? std::move(*changed) : body;
}

// rewriteStatements, or nothing where the result holds the very same nodes as the list (which is
// then not copied).
template <class ER, class SR, class BR>
std::optional<Body> rewrittenStatements(const ER& exprRule, const SR& stmtRule, const BR& bodyRule, const Body& body,
                                        Reach reach = {}) {
  return rewrite_detail::StatementRewriter<ER, SR, BR>(exprRule, stmtRule, bodyRule, reach).body(body);
}

// The same with the rules as std::function, compiled once.
Expr rewriteExpr(const ExprRule& rule, const Expr& e, std::uint8_t reach = kHoldsEverything);
Item rewriteItem(const ExprRule& rule, const Item& i);
CompPart rewriteCompPart(const ExprRule& rule, const CompPart& c);
ParamData rewriteParamData(const ExprRule& rule, const ParamData& p);
Statement rewriteStatement(const ExprRule& exprRule, const StatementRule& stmtRule, const BodyRule& bodyRule,
                           const Statement& s, Reach reach = {});
Body rewriteStatements(const ExprRule& exprRule, const StatementRule& stmtRule, const BodyRule& bodyRule,
                       const Body& body, Reach reach = {});

}  // namespace quorvex
