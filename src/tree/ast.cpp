/*
 * Works out, for each expression and statement node as it is made, a bit set of the kinds it holds
 * anywhere inside it, so that a pass can skip any subtree holding none of the kinds it rewrites.
 * Expression bits are the OR of partHolds over every part, where a failed part counts as every
 * bit. valueHolds turns expression bits into statement bits, and a statement ORs its own kind
 * bits, its values' bits and compoundHolds of each body. Because holds is a default member
 * initializer computed from v, each child must already carry its own holds. bodyHolds also looks
 * across neighbouring statements for a repeated store of one value node.
 */
#include "tree/ast.h"

#include <array>

#include "common/textual_form.h"

namespace quorvex {

std::string_view showName(Collection kind) {
  static constexpr std::array<std::string_view, 4> kNames = {"Tuple", "List", "Set", "Dict"};
  // The array is indexed by the enumerator's value, so its order must follow the enum: Set is 2,
  // which gives "Set".
  return kNames[static_cast<std::size_t>(kind)];
}

namespace {

// What a part holds; a failed part (reading it would raise) counts as holding everything.
std::uint8_t partHolds(const Expr& e) { return e.isFailed() ? kHoldsEverything : e->holds; }
// An absent optional adds no bits, while a failed part adds all of them.
std::uint8_t partHolds(const std::optional<Expr>& e) { return e ? partHolds(*e) : 0; }
std::uint8_t partHolds(const Item& i) {
  if (i.isFailed()) return kHoldsEverything;
  // A Mapping ORs the bits of its key and its value; the other item kinds have only one value.
  return match(
      i, [](const item::Item& x) { return partHolds(x.value); }, [](const item::ItemUnpack& x) { return partHolds(x.value); },
      [](const item::Mapping& x) { return static_cast<std::uint8_t>(partHolds(x.key) | partHolds(x.value)); },
      [](const item::MappingUnpack& x) { return partHolds(x.value); });
}
std::uint8_t partHolds(const CompPart& c) {
  if (c.isFailed()) return kHoldsEverything;
  return match(
      c, [](const comp::CPFor& x) { return static_cast<std::uint8_t>(partHolds(x.target) | partHolds(x.iterable)); },
      [](const comp::CPIf& x) { return partHolds(x.condition); });
}
// Serves vectors of Item, Expr and CompPart alike; an empty vector gives 0.
template <class T>
std::uint8_t partHolds(const std::vector<T>& xs) {
  std::uint8_t all = 0;
  for (const auto& x : xs) all |= partHolds(x);
  return all;
}
std::uint8_t partHolds(const std::optional<std::vector<Item>>& xs) { return xs ? partHolds(*xs) : 0; }
std::uint8_t partHolds(const ParamData& p) {
  // Each absent operand list of the function object adds nothing.
  return static_cast<std::uint8_t>(partHolds(p.defaultPos) | partHolds(p.defaultKW) | partHolds(p.annotations));
}

// The expression kinds that any of the parts hold.
template <class... Parts>
std::uint8_t exprKinds(Parts... parts) {
  // The fold is computed in int after promotion, hence the cast back; for example, exprKinds(1, 4)
  // gives 5.
  return static_cast<std::uint8_t>((parts | ...));
}

bool isNot(const Expr& e) {
  // A failed operand is never read here; its bits still reach the node through partHolds.
  if (e.isFailed()) return false;
  const auto* u = getIf<expr::Unary>(e);
  return u != nullptr && u->op == UnOp::Not;
}

}  // namespace

// std::visit needs a case for every alternative, so adding a variant member without a case here
// does not compile. Leaf kinds give 0.
std::uint8_t ExprNode::holdsOf(const Variant& v) {
  // The cases capture nothing, so a call sets up no closure (this runs for every node made).
  return std::visit(
      Overloaded{
          [](const expr::Name&) -> std::uint8_t { return 0; }, [](const expr::None&) -> std::uint8_t { return 0; },
          [](const expr::Ellipsis&) -> std::uint8_t { return 0; }, [](const expr::Value&) -> std::uint8_t { return 0; },
          [](const expr::Collection& x) { return partHolds(x.elements); },
          [](const expr::Slice& x) { return partHolds(x.parts); },
          [](const expr::Lambda& x) { return exprKinds(partHolds(x.parameters), partHolds(x.body)); },
          [](const expr::Comprehension& x) { return exprKinds(partHolds(x.element), partHolds(x.clauses)); },
          [](const expr::Conditianal& x) { return exprKinds(partHolds(x.condition), partHolds(x.whenTrue), partHolds(x.whenFalse)); },
          [](const expr::Unary& x) {
            // Only `not` whose operand is itself a `not` sets the bit. In `not not x` the outer
            // node gets bit 2 and the inner one does not.
            const bool doubleNot = x.op == UnOp::Not && isNot(x.operand);
            return exprKinds(partHolds(x.operand), doubleNot ? kHoldsDoubleNot : std::uint8_t{0});
          },
          [](const expr::Binary& x) { return exprKinds(partHolds(x.left), partHolds(x.right)); },
          [](const expr::CompareChain& x) {
            std::uint8_t all = partHolds(x.first);
            // The comparison operators carry no bits, so only the operands count.
            for (const auto& [op, operand] : x.rest) all |= partHolds(operand);
            return all;
          },
          [](const expr::Call& x) { return exprKinds(partHolds(x.function), partHolds(x.arguments)); },
          [](const expr::Attr& x) { return partHolds(x.object); },
          [](const expr::Index& x) { return exprKinds(partHolds(x.object), partHolds(x.subscript)); },
          [](const expr::Yield& x) { return partHolds(x.value); }, [](const expr::YieldFrom& x) { return partHolds(x.value); },
          [](const expr::Format& x) { return exprKinds(partHolds(x.value), partHolds(x.spec)); },
          [](const expr::String& x) { return partHolds(x.parts); },
          // A function object's parameter data belongs to the function object.
          [](const expr::TFunction& x) { return exprKinds(kHoldsFunction, partHolds(x.parameters)); },
          [](const expr::TBuildClass&) -> std::uint8_t { return 0; }, [](const expr::TDummy&) -> std::uint8_t { return 0; },
          [](const expr::TStar&) -> std::uint8_t { return 0; }, [](const expr::TTuple&) -> std::uint8_t { return 0; },
          [](const expr::TModule&) -> std::uint8_t { return 0; },
          [](const expr::TEmptyStack&) -> std::uint8_t { return kHoldsEmptyStack; }},
      v);
}

namespace {

// The statement kinds an expression part stands for.
std::uint16_t valueHolds(std::uint8_t parts) {
  // Any failed part ORs in 0xff, so the total is exactly 0xff. The result then widens to every
  // statement bit, not just the value bits.
  if (parts == kHoldsEverything) return kHoldsEveryStatement;
  std::uint16_t out = 0;
  // Each expression bit maps to its own statement bit. For example, parts 5 (function and empty
  // stack) give 128 | 16384 = 16512.
  if ((parts & kHoldsFunction) != 0) out |= kHoldsFunctionValue;
  if ((parts & kHoldsDoubleNot) != 0) out |= kHoldsDoubleNotValue;
  if ((parts & kHoldsEmptyStack) != 0) out |= kHoldsEmptyStackValue;
  return out;
}
template <class Part>
std::uint16_t valuesHold(const Part& part) {
  // Used for plain, optional and vector parts alike, through the partHolds overloads.
  return valueHolds(partHolds(part));
}

// A value of an element store of an unpacking (placeholders are never a value stored twice).
bool placeholderValue(const ExprNode& e) {
  return std::holds_alternative<expr::TDummy>(e.v) || std::holds_alternative<expr::TStar>(e.v);
}

// Whether a store of the very value node of `first`, the store at i, follows it, past Pass and
// the element stores of an unpacking (the statements the chained-store pass joins). The store
// has no failed part (it would hold everything).
bool storedAgainAfter(const Body& body, std::size_t i, const stmt::Assign& first) {
  const ExprNode& value = *first.value;
  // A placeholder or an empty-stack marker never starts a run, since these nodes may be shared by
  // many stores.
  if (placeholderValue(value) || std::holds_alternative<expr::TEmptyStack>(value.v)) return false;
  for (std::size_t j = i + 1; j < body.size(); ++j) {
    // A statement with a failed part is left unread: the body holds everything then anyway.
    if (body[j].isFailed()) return false;
    const StatementNode& node = *body[j];
    // A statement holding a failed part somewhere inside it ends the search as well.
    if (node.holds == kHoldsEveryStatement) return false;
    if (const auto* next = std::get_if<stmt::Assign>(&node.v)) {
      // This compares identity, that is the same shared node, not structural equality. For
      // example, [a = V, b = TDummy, pass, c = V] returns true at j = 3.
      if (next->value.identity() == first.value.identity()) return true;
      // A store of some other real value ends the run.
      if (!placeholderValue(*next->value)) return false;
    } else if (!std::holds_alternative<stmt::Pass>(node.v)) {
      return false;
    }
  }
  return false;
}

std::uint16_t bodyHolds(const Body& body) {
  std::uint16_t out = 0;
  for (std::size_t i = 0; i < body.size(); ++i) {
    const Statement& s = body[i];
    // A failed statement makes the whole body hold everything, and the rest is not read.
    if (s.isFailed()) return kHoldsEveryStatement;
    const StatementNode& node = *s;
    out |= node.holds;
    // A run starts at a store of a value node that is no placeholder (failed parts were
    // counted above; a statement holding one holds everything).
    if ((out & kHoldsStoredAgain) != 0 || out == kHoldsEveryStatement) continue;
    // The forward search runs only until the bit is set. The store has no failed parts here,
    // because such a store holds every kind and was skipped above.
    if (const auto* store = std::get_if<stmt::Assign>(&node.v); store != nullptr && storedAgainAfter(body, i, *store)) {
      out |= kHoldsStoredAgain;
    }
  }
  return out;
}

// The statement kinds that any of the parts hold.
template <class... Parts>
std::uint16_t statementKinds(Parts... parts) {
  // This is the same fold as exprKinds, widened to 16 bits.
  return static_cast<std::uint16_t>((parts | ...));
}

// Used for the decorated statement, which may be failed.
std::uint16_t statementHolds(const Statement& s) { return s.isFailed() ? kHoldsEveryStatement : s->holds; }

// What a body holds, and whether it is empty.
std::uint16_t compoundHolds(const Body& body) {
  // An empty body adds 512 on top of its bits; for example, an `if x:` with no statements holds
  // 512.
  return static_cast<std::uint16_t>(bodyHolds(body) | (body.empty() ? kHoldsEmptyBody : 0));
}

}  // namespace

// The bodies of def and class count too, so a definition reports everything its body holds. Break,
// Continue and ImportAs hold nothing.
std::uint16_t StatementNode::holdsOf(const Variant& v) {
  // The cases capture nothing, so a call sets up no closure (this runs for every node made).
  return std::visit(
      Overloaded{
          [](const stmt::Pass&) { return kHoldsPass; }, [](const stmt::Expr& x) { return statementKinds(kHoldsExprStatement, valuesHold(x.value)); },
          [](const stmt::Return& x) { return valuesHold(x.value); }, [](const stmt::Raise& x) { return valuesHold(x.exception); },
          [](const stmt::Break&) -> std::uint16_t { return 0; }, [](const stmt::Continue&) -> std::uint16_t { return 0; },
          [](const stmt::Del& x) { return valuesHold(x.target); },
          [](const stmt::Assign& x) -> std::uint16_t {
            // Returning everything here is what lets storedAgainAfter dereference both parts
            // without checks.
            if (x.target.isFailed() || x.value.isFailed()) return kHoldsEveryStatement;
            const bool tuple = is<expr::TTuple>(x.target);
            // Any attribute value counts, so `x = a.b` also sets the import-store bit.
            const bool import = is<expr::TModule>(x.value) || is<expr::Attr>(x.value);
            return statementKinds(valuesHold(x.target), valuesHold(x.value), tuple ? kHoldsTupleStore : std::uint16_t{0},
                          import ? kHoldsImportStore : std::uint16_t{0});
          },
          [](const stmt::MultiAssign& x) {
            // Every MultiAssign carries the tuple-store bit, whatever its targets are.
            std::uint16_t out = statementKinds(kHoldsTupleStore, valuesHold(x.value));
            // The global flag of each target is not part of the bits.
            for (const auto& [global, target] : x.targets) out |= valuesHold(target);
            return out;
          },
          [](const stmt::Global& x) { return valuesHold(x.names); }, [](const stmt::Import&) { return kHoldsImport; },
          [](const stmt::Def& x) {
            // The bits are the definition bit, the name, the defaults and annotations, and the
            // whole body.
            return statementKinds(kHoldsDefinition, valuesHold(x.name), valuesHold(x.parameters), compoundHolds(x.body));
          },
          [](const stmt::Decorator& x) { return statementKinds(valuesHold(x.decorator), statementHolds(x.decorated)); },
          [](const stmt::Class& x) {
            // The bases are items, so an unpacked base counts like any other.
            return statementKinds(kHoldsDefinition, valuesHold(x.name), valuesHold(x.bases), compoundHolds(x.body));
          },
          [](const stmt::If& x) { return statementKinds(valuesHold(x.condition), compoundHolds(x.body)); },
          [](const stmt::Else& x) { return statementKinds(kHoldsElseOrFinally, compoundHolds(x.body)); },
          [](const stmt::Elif& x) { return statementKinds(valuesHold(x.condition), compoundHolds(x.body)); },
          [](const stmt::While& x) { return statementKinds(valuesHold(x.condition), compoundHolds(x.body)); },
          [](const stmt::For& x) {
            return statementKinds(kHoldsTargetHeader, valuesHold(x.target), valuesHold(x.iterable), compoundHolds(x.body));
          },
          [](const stmt::Try& x) { return statementKinds(kHoldsTry, compoundHolds(x.body)); },
          [](const stmt::Except& x) {
            // An except clause with no type sets the bare-except bit. With a type, the bits come
            // from the type and from the optional bound name.
            std::uint16_t clause = kHoldsBareExcept;
            if (x.clause) clause = statementKinds(valuesHold(x.clause->first), valuesHold(x.clause->second));
            return statementKinds(kHoldsTargetHeader, clause, compoundHolds(x.body));
          },
          [](const stmt::Finally& x) { return statementKinds(kHoldsElseOrFinally, compoundHolds(x.body)); },
          [](const stmt::With& x) {
            // The with header bit is set even when there is no target.
            return statementKinds(kHoldsTargetHeader, valuesHold(x.context), valuesHold(x.target), compoundHolds(x.body));
          },
          [](const stmt::TAppend& x) { return valuesHold(x.element); },
          [](const stmt::Nonlocal& x) { return valuesHold(x.names); },
          [](const stmt::RaiseFrom& x) { return statementKinds(valuesHold(x.exception), valuesHold(x.cause)); },
          [](const stmt::ImportAs&) -> std::uint16_t { return 0; },
          [](const stmt::Assert& x) { return statementKinds(valuesHold(x.test), valuesHold(x.message)); }},
      v);
}

std::string showsPrecExpr(int d, const Expr& e) {
  std::string out;
  // Builds the text in a fresh string at precedence level d.
  showsPrec(out, d, e);
  return out;
}

std::string showsPrecStatement(int d, const Statement& s) {
  std::string out;
  // This mirrors showsPrecExpr for statements.
  showsPrec(out, d, s);
  return out;
}

}  // namespace quorvex
