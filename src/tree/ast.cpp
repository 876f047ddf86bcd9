#include "tree/ast.h"

#include <array>

#include "common/textual_form.h"

namespace quorvex {

std::string_view showName(Collection kind) {
  static constexpr std::array<std::string_view, 4> kNames = {"Tuple", "List", "Set", "Dict"};
  return kNames[static_cast<std::size_t>(kind)];
}

namespace {

// What a part holds; a failed part (reading it would raise) counts as holding everything.
std::uint8_t partHolds(const Expr& e) { return e.isFailed() ? kHoldsEverything : e->holds; }
std::uint8_t partHolds(const std::optional<Expr>& e) { return e ? partHolds(*e) : 0; }
std::uint8_t partHolds(const Item& i) {
  if (i.isFailed()) return kHoldsEverything;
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
template <class T>
std::uint8_t partHolds(const std::vector<T>& xs) {
  std::uint8_t all = 0;
  for (const auto& x : xs) all |= partHolds(x);
  return all;
}
std::uint8_t partHolds(const std::optional<std::vector<Item>>& xs) { return xs ? partHolds(*xs) : 0; }
std::uint8_t partHolds(const ParamData& p) {
  return static_cast<std::uint8_t>(partHolds(p.defaultPos) | partHolds(p.defaultKW) | partHolds(p.annotations));
}

bool isNot(const Expr& e) {
  if (e.isFailed()) return false;
  const auto* u = getIf<expr::Unary>(e);
  return u != nullptr && u->op == UnOp::Not;
}

}  // namespace

std::uint8_t ExprNode::holdsOf(const Variant& v) {
  auto either = [](auto... parts) { return static_cast<std::uint8_t>((parts | ...)); };
  return std::visit(
      Overloaded{
          [](const expr::Name&) -> std::uint8_t { return 0; }, [](const expr::None&) -> std::uint8_t { return 0; },
          [](const expr::Ellipsis&) -> std::uint8_t { return 0; }, [](const expr::Value&) -> std::uint8_t { return 0; },
          [](const expr::Collection& x) { return partHolds(x.elements); },
          [](const expr::Slice& x) { return partHolds(x.parts); },
          [&](const expr::Lambda& x) { return either(partHolds(x.parameters), partHolds(x.body)); },
          [&](const expr::Comprehension& x) { return either(partHolds(x.element), partHolds(x.clauses)); },
          [&](const expr::Conditianal& x) { return either(partHolds(x.condition), partHolds(x.whenTrue), partHolds(x.whenFalse)); },
          [&](const expr::Unary& x) {
            const bool doubleNot = x.op == UnOp::Not && isNot(x.operand);
            return either(partHolds(x.operand), doubleNot ? kHoldsDoubleNot : std::uint8_t{0});
          },
          [&](const expr::Binary& x) { return either(partHolds(x.left), partHolds(x.right)); },
          [&](const expr::CompareChain& x) {
            std::uint8_t all = partHolds(x.first);
            for (const auto& [op, operand] : x.rest) all |= partHolds(operand);
            return all;
          },
          [&](const expr::Call& x) { return either(partHolds(x.function), partHolds(x.arguments)); },
          [](const expr::Attr& x) { return partHolds(x.object); },
          [&](const expr::Index& x) { return either(partHolds(x.object), partHolds(x.subscript)); },
          [](const expr::Yield& x) { return partHolds(x.value); }, [](const expr::YieldFrom& x) { return partHolds(x.value); },
          [&](const expr::Format& x) { return either(partHolds(x.value), partHolds(x.spec)); },
          [](const expr::String& x) { return partHolds(x.parts); },
          // A function object's parameter data belongs to the function object.
          [&](const expr::TFunction& x) { return either(kHoldsFunction, partHolds(x.parameters)); },
          [](const expr::TBuildClass&) -> std::uint8_t { return 0; }, [](const expr::TDummy&) -> std::uint8_t { return 0; },
          [](const expr::TStar&) -> std::uint8_t { return 0; }, [](const expr::TTuple&) -> std::uint8_t { return 0; },
          [](const expr::TModule&) -> std::uint8_t { return 0; }, [](const expr::TEmptyStack&) -> std::uint8_t { return 0; }},
      v);
}

std::string showsPrecExpr(int d, const Expr& e) {
  std::string out;
  showsPrec(out, d, e);
  return out;
}

std::string showsPrecStatement(int d, const Statement& s) {
  std::string out;
  showsPrec(out, d, s);
  return out;
}

}  // namespace quorvex
