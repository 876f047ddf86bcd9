#pragma once
// Generic top-down rewriting of syntax trees.
//
// A rule is applied once to each node, before the node's children; the traversal then
// descends into what the rule returned, by that result's own alternative, and never hands
// the result to the rule again. Bodies (statement lists held by compound statements) go to
// the body rule whole, before their statements are visited. Code objects are never entered,
// and the parameter data of a TFunction is not visited (a Lambda's is).
//
// An empty rule (a default-constructed std::function, e.g. `identityExprRule`) is the identity; the
// traversal then skips work whose result it knows to be unchanged. Where nothing changes
// below a node, the very same node is returned, so rewriting shares unchanged subtrees.
//
// The elements of list fields (the items of a collection, the arguments of a call, the
// statements of a body, the names of a global declaration, ...) and the contents of present
// optional fields (a raise's exception, an except clause, a with's target, a format spec) are
// rewritten at once, but a rule's failure inside one stays in that element, a failed node
// (Ref::failed), and is raised only when something reads it: a later step that drops the
// element unread never fails on it. Single fields fail at once.
#include <functional>
#include <optional>

#include "tree/ast.h"

namespace quorvex {

// Expression rule: one expression node to its replacement (its argument when it does not apply).
using ExprRule = std::function<Expr(const Expr&)>;
// Statement rule: one statement node to its replacement.
using StatementRule = std::function<Statement(const Statement&)>;
// Body rule: a whole statement list to its replacement, or nothing when it leaves the list as
// it is (so the list is not copied for nothing); a rule written as Body(const Body&) fits too.
using BodyRule = std::function<std::optional<Body>(const Body&)>;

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

// The expression with the rule applied to it and, top-down, to every expression below (those
// that hold one of the kinds in `reach`).
Expr rewriteExpr(const ExprRule& rule, const Expr& e, std::uint8_t reach = kHoldsEverything);
// The item with each of its expressions rewritten (the rule never sees the item itself).
Item rewriteItem(const ExprRule& rule, const Item& i);
// The comprehension clause with each of its expressions rewritten.
CompPart rewriteCompPart(const ExprRule& rule, const CompPart& c);
// The parameter data with every item of every present list rewritten; absent stays absent.
ParamData rewriteParamData(const ExprRule& rule, const ParamData& p);

// The statement with the statement rule applied to it and to every statement nested in it,
// the body rule to every body nested in it, and the expression rule to every expression.
Statement rewriteStatement(const ExprRule& exprRule, const StatementRule& stmtRule, const BodyRule& bodyRule,
                           const Statement& s, Reach reach = {});
// The body rule applied to the list, then rewriteStatement to each element of its result.
Body rewriteStatements(const ExprRule& exprRule, const StatementRule& stmtRule, const BodyRule& bodyRule,
                       const Body& body, Reach reach = {});

}  // namespace quorvex
