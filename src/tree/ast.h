#pragma once
// The Python syntax tree: ParamData, CompPart, Expr, Collection, Item and Statement, with the
// builders' temporary markers. Every sum type follows the recipe of common/node.h; nodes are
// immutable and shared through Ref.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include "common/node.h"
#include "loading/code.h"
#include "loading/operation.h"

namespace quorvex {

// The kind of a collection display or comprehension.
enum class Collection : std::uint8_t { Tuple, List, Set, Dict };
std::string_view showName(Collection kind);

struct CompPartNode;
struct ExprNode;
struct ItemNode;
struct StatementNode;
using CompPart = Ref<CompPartNode>;
using Expr = Ref<ExprNode>;
using Item = Ref<ItemNode>;
using Statement = Ref<StatementNode>;
using Body = std::vector<Statement>;

// The extra operands a function object is made with (MAKE_FUNCTION flag bits 1, 2 and 4).
struct ParamData {
  static constexpr std::string_view kName = "ParamData";
  static constexpr std::array<std::string_view, 3> kLabels = {"defaultPos", "defaultKW", "annotations"};
  std::optional<std::vector<Item>> defaultPos;
  std::optional<std::vector<Item>> defaultKW;
  std::optional<std::vector<Item>> annotations;
  auto fields() const { return std::tie(defaultPos, defaultKW, annotations); }
  bool operator==(const ParamData&) const = default;
};

namespace comp {
struct CPFor {
  static constexpr std::string_view kName = "CPFor";
  Expr target;
  Expr iterable;
  auto fields() const { return std::tie(target, iterable); }
  bool operator==(const CPFor&) const = default;
};
struct CPIf {
  static constexpr std::string_view kName = "CPIf";
  Expr condition;
  auto fields() const { return std::tie(condition); }
  bool operator==(const CPIf&) const = default;
};
}  // namespace comp

namespace item {
struct Item {
  static constexpr std::string_view kName = "Item";
  Expr value;
  auto fields() const { return std::tie(value); }
  bool operator==(const Item&) const = default;
};
struct ItemUnpack {
  static constexpr std::string_view kName = "ItemUnpack";
  Expr value;
  auto fields() const { return std::tie(value); }
  bool operator==(const ItemUnpack&) const = default;
};
struct Mapping {
  static constexpr std::string_view kName = "Mapping";
  Expr key;
  Expr value;
  auto fields() const { return std::tie(key, value); }
  bool operator==(const Mapping&) const = default;
};
struct MappingUnpack {
  static constexpr std::string_view kName = "MappingUnpack";
  Expr value;
  auto fields() const { return std::tie(value); }
  bool operator==(const MappingUnpack&) const = default;
};
}  // namespace item

namespace expr {
struct Name {
  static constexpr std::string_view kName = "Name";
  std::string name;
  auto fields() const { return std::tie(name); }
  bool operator==(const Name&) const = default;
};
struct None {
  static constexpr std::string_view kName = "None";
  auto fields() const { return std::tie(); }
  bool operator==(const None&) const = default;
};
struct Ellipsis {
  static constexpr std::string_view kName = "Ellipsis";
  auto fields() const { return std::tie(); }
  bool operator==(const Ellipsis&) const = default;
};
struct Value {
  static constexpr std::string_view kName = "Value";
  BasicType kind;
  std::string literal;
  auto fields() const { return std::tie(kind, literal); }
  bool operator==(const Value&) const = default;
};
struct Collection {
  static constexpr std::string_view kName = "Collection";
  quorvex::Collection kind;
  std::vector<Item> elements;
  auto fields() const { return std::tie(kind, elements); }
  bool operator==(const Collection&) const = default;
};
struct Slice {
  static constexpr std::string_view kName = "Slice";
  std::vector<Expr> parts;
  auto fields() const { return std::tie(parts); }
  bool operator==(const Slice&) const = default;
};
struct Lambda {
  static constexpr std::string_view kName = "Lambda";
  Ref<Code> code;
  ParamData parameters;
  Expr body;
  auto fields() const { return std::tie(code, parameters, body); }
  bool operator==(const Lambda&) const = default;
};
struct Comprehension {
  static constexpr std::string_view kName = "Comprehension";
  quorvex::Collection kind;
  Item element;
  std::vector<CompPart> clauses;
  auto fields() const { return std::tie(kind, element, clauses); }
  bool operator==(const Comprehension&) const = default;
};
struct Conditianal {
  static constexpr std::string_view kName = "Conditianal";
  Expr condition;
  Expr whenTrue;
  Expr whenFalse;
  auto fields() const { return std::tie(condition, whenTrue, whenFalse); }
  bool operator==(const Conditianal&) const = default;
};
struct Unary {
  static constexpr std::string_view kName = "Unary";
  UnOp op;
  Expr operand;
  auto fields() const { return std::tie(op, operand); }
  bool operator==(const Unary&) const = default;
};
struct Binary {
  static constexpr std::string_view kName = "Binary";
  bool inPlace;
  BinOp op;
  Expr left;
  Expr right;
  auto fields() const { return std::tie(inPlace, op, left, right); }
  bool operator==(const Binary&) const = default;
};
// A chained comparison `a < b <= c`: the first operand, then each further operator with its
// operand. Every middle operand is evaluated once, and the chain stops at the first
// comparison that fails (the byte-code keeps the middle operand with DUP_TOP and ROT_THREE).
struct CompareChain {
  static constexpr std::string_view kName = "CompareChain";
  Expr first;
  std::vector<std::pair<BinOp, Expr>> rest;
  auto fields() const { return std::tie(first, rest); }
  bool operator==(const CompareChain&) const = default;
};
struct Call {
  static constexpr std::string_view kName = "Call";
  Expr function;
  std::vector<Item> arguments;
  auto fields() const { return std::tie(function, arguments); }
  bool operator==(const Call&) const = default;
};
struct Attr {
  static constexpr std::string_view kName = "Attr";
  Expr object;
  std::string attribute;
  auto fields() const { return std::tie(object, attribute); }
  bool operator==(const Attr&) const = default;
};
struct Index {
  static constexpr std::string_view kName = "Index";
  Expr object;
  Expr subscript;
  auto fields() const { return std::tie(object, subscript); }
  bool operator==(const Index&) const = default;
};
struct Yield {
  static constexpr std::string_view kName = "Yield";
  Expr value;
  auto fields() const { return std::tie(value); }
  bool operator==(const Yield&) const = default;
};
struct YieldFrom {
  static constexpr std::string_view kName = "YieldFrom";
  Expr value;
  auto fields() const { return std::tie(value); }
  bool operator==(const YieldFrom&) const = default;
};
// One replacement field of an f-string: the value, its conversion (0 none, 1 "!s", 2 "!r",
// 3 "!a") and its format spec when it has one (a string constant, a field or a
// joined string of both).
struct Format {
  static constexpr std::string_view kName = "Format";
  Expr value;
  std::int64_t conversion;
  std::optional<Expr> spec;
  auto fields() const { return std::tie(value, conversion, spec); }
  bool operator==(const Format&) const = default;
};
struct String {
  static constexpr std::string_view kName = "String";
  std::vector<Expr> parts;
  auto fields() const { return std::tie(parts); }
  bool operator==(const String&) const = default;
};
// A function object. qualifiedName is the qualified name MAKE_FUNCTION gave it (the text of its
// string constant, such as "C.__m", "f.<locals>.<lambda>" or a class's bare name), empty for a
// code object as it was loaded: the code object itself does not carry its name here. It is
// compared like a field but kept out of the constructor syntax, which names code and parameters.
struct TFunction {
  static constexpr std::string_view kName = "TFunction";
  Ref<Code> code;
  ParamData parameters;
  std::string qualifiedName;
  auto fields() const { return std::tie(code, parameters); }
  bool operator==(const TFunction&) const = default;
};
struct TBuildClass {
  static constexpr std::string_view kName = "TBuildClass";
  auto fields() const { return std::tie(); }
  bool operator==(const TBuildClass&) const = default;
};
struct TDummy {
  static constexpr std::string_view kName = "TDummy";
  auto fields() const { return std::tie(); }
  bool operator==(const TDummy&) const = default;
};
struct TStar {
  static constexpr std::string_view kName = "TStar";
  auto fields() const { return std::tie(); }
  bool operator==(const TStar&) const = default;
};
struct TTuple {
  static constexpr std::string_view kName = "TTuple";
  std::int64_t count;
  auto fields() const { return std::tie(count); }
  bool operator==(const TTuple&) const = default;
};
// The module an IMPORT_NAME produced. fromList is true when the import named a from-list
// (`from m import ...`), false for a plain `import m` (whose from-list is None): the same
// IMPORT_FROM then takes a submodule (`import a.b as n`) or an attribute (`from a import b`).
struct TModule {
  static constexpr std::string_view kName = "TModule";
  std::string module;
  bool fromList;
  auto fields() const { return std::tie(module, fromList); }
  bool operator==(const TModule&) const = default;
};
struct TEmptyStack {
  static constexpr std::string_view kName = "TEmptyStack";
  auto fields() const { return std::tie(); }
  bool operator==(const TEmptyStack&) const = default;
};
}  // namespace expr

namespace stmt {
struct Pass {
  static constexpr std::string_view kName = "Pass";
  auto fields() const { return std::tie(); }
  bool operator==(const Pass&) const = default;
};
struct Expr {
  static constexpr std::string_view kName = "Expr";
  quorvex::Expr value;
  auto fields() const { return std::tie(value); }
  bool operator==(const Expr&) const = default;
};
struct Return {
  static constexpr std::string_view kName = "Return";
  quorvex::Expr value;
  auto fields() const { return std::tie(value); }
  bool operator==(const Return&) const = default;
};
struct Raise {
  static constexpr std::string_view kName = "Raise";
  std::optional<quorvex::Expr> exception;
  auto fields() const { return std::tie(exception); }
  bool operator==(const Raise&) const = default;
};
struct Break {
  static constexpr std::string_view kName = "Break";
  auto fields() const { return std::tie(); }
  bool operator==(const Break&) const = default;
};
struct Continue {
  static constexpr std::string_view kName = "Continue";
  auto fields() const { return std::tie(); }
  bool operator==(const Continue&) const = default;
};
struct Del {
  static constexpr std::string_view kName = "Del";
  quorvex::Expr target;
  auto fields() const { return std::tie(target); }
  bool operator==(const Del&) const = default;
};
struct Assign {
  static constexpr std::string_view kName = "Assign";
  bool globalStore;
  quorvex::Expr target;
  quorvex::Expr value;
  auto fields() const { return std::tie(globalStore, target, value); }
  bool operator==(const Assign&) const = default;
};
struct Global {
  static constexpr std::string_view kName = "Global";
  std::vector<quorvex::Expr> names;
  auto fields() const { return std::tie(names); }
  bool operator==(const Global&) const = default;
};
// `import module` (no names: binds the first component of the module's name) or
// `from module import name as alias, ...` (each pair the name taken and the name bound; the
// one pair ("*", "*") is a star import). A relative module keeps its leading dots.
struct Import {
  static constexpr std::string_view kName = "Import";
  std::string module;
  std::vector<std::pair<std::string, std::string>> names;
  auto fields() const { return std::tie(module, names); }
  bool operator==(const Import&) const = default;
};
struct Def {
  static constexpr std::string_view kName = "Def";
  quorvex::Expr name;
  Ref<Code> code;
  ParamData parameters;
  Body body;
  auto fields() const { return std::tie(name, code, parameters, body); }
  bool operator==(const Def&) const = default;
};
struct Decorator {
  static constexpr std::string_view kName = "Decorator";
  quorvex::Expr decorator;
  Statement decorated;
  auto fields() const { return std::tie(decorator, decorated); }
  bool operator==(const Decorator&) const = default;
};
struct Class {
  static constexpr std::string_view kName = "Class";
  quorvex::Expr name;
  Ref<Code> code;
  std::vector<Item> bases;
  Body body;
  auto fields() const { return std::tie(name, code, bases, body); }
  bool operator==(const Class&) const = default;
};
struct If {
  static constexpr std::string_view kName = "If";
  quorvex::Expr condition;
  Body body;
  auto fields() const { return std::tie(condition, body); }
  bool operator==(const If&) const = default;
};
struct Else {
  static constexpr std::string_view kName = "Else";
  Body body;
  auto fields() const { return std::tie(body); }
  bool operator==(const Else&) const = default;
};
struct Elif {
  static constexpr std::string_view kName = "Elif";
  quorvex::Expr condition;
  Body body;
  auto fields() const { return std::tie(condition, body); }
  bool operator==(const Elif&) const = default;
};
struct While {
  static constexpr std::string_view kName = "While";
  quorvex::Expr condition;
  Body body;
  auto fields() const { return std::tie(condition, body); }
  bool operator==(const While&) const = default;
};
struct For {
  static constexpr std::string_view kName = "For";
  quorvex::Expr target;
  quorvex::Expr iterable;
  Body body;
  auto fields() const { return std::tie(target, iterable, body); }
  bool operator==(const For&) const = default;
};
struct Try {
  static constexpr std::string_view kName = "Try";
  Body body;
  auto fields() const { return std::tie(body); }
  bool operator==(const Try&) const = default;
};
struct Except {
  static constexpr std::string_view kName = "Except";
  std::optional<std::pair<quorvex::Expr, std::optional<quorvex::Expr>>> clause;
  Body body;
  auto fields() const { return std::tie(clause, body); }
  bool operator==(const Except&) const = default;
};
struct Finally {
  static constexpr std::string_view kName = "Finally";
  Body body;
  auto fields() const { return std::tie(body); }
  bool operator==(const Finally&) const = default;
};
struct With {
  static constexpr std::string_view kName = "With";
  quorvex::Expr context;
  std::optional<quorvex::Expr> target;
  Body body;
  auto fields() const { return std::tie(context, target, body); }
  bool operator==(const With&) const = default;
};
struct TAppend {
  static constexpr std::string_view kName = "TAppend";
  quorvex::Collection kind;
  Item element;
  auto fields() const { return std::tie(kind, element); }
  bool operator==(const TAppend&) const = default;
};
// `nonlocal` declaration of the listed Names: the free variables that a body stores or deletes.
struct Nonlocal {
  static constexpr std::string_view kName = "Nonlocal";
  std::vector<quorvex::Expr> names;
  auto fields() const { return std::tie(names); }
  bool operator==(const Nonlocal&) const = default;
};
// `t1 = t2 = … = value`: one value, evaluated once, stored into each target in order (the
// byte-code's DUP_TOP before every store but the last). Each target keeps its global flag.
struct MultiAssign {
  static constexpr std::string_view kName = "MultiAssign";
  std::vector<std::pair<bool, quorvex::Expr>> targets;
  quorvex::Expr value;
  auto fields() const { return std::tie(targets, value); }
  bool operator==(const MultiAssign&) const = default;
};
// `import module as name`: name bound to the module itself (for a dotted module, the
// submodule), where Import with no names binds the first component of the module's name.
struct ImportAs {
  static constexpr std::string_view kName = "ImportAs";
  std::string module;
  std::string name;
  auto fields() const { return std::tie(module, name); }
  bool operator==(const ImportAs&) const = default;
};
// `raise exception from cause`.
struct RaiseFrom {
  static constexpr std::string_view kName = "RaiseFrom";
  quorvex::Expr exception;
  quorvex::Expr cause;
  auto fields() const { return std::tie(exception, cause); }
  bool operator==(const RaiseFrom&) const = default;
};
// `assert test, message`; the message is absent for a bare `assert test`.
struct Assert {
  static constexpr std::string_view kName = "Assert";
  quorvex::Expr test;
  std::optional<quorvex::Expr> message;
  auto fields() const { return std::tie(test, message); }
  bool operator==(const Assert&) const = default;
};
}  // namespace stmt

struct CompPartNode {
  std::variant<comp::CPFor, comp::CPIf> v;
  bool operator==(const CompPartNode&) const = default;
};
struct ItemNode {
  std::variant<item::Item, item::ItemUnpack, item::Mapping, item::MappingUnpack> v;
  bool operator==(const ItemNode&) const = default;
};
// Kinds of expression an expression holds somewhere in it, itself included (the bits of
// ExprNode::holds): a pass whose rule changes only such expressions passes by an expression
// that holds none of them, without walking it. A failed part counts as holding every kind.
inline constexpr std::uint8_t kHoldsFunction = 1;   // a function object (TFunction)
inline constexpr std::uint8_t kHoldsDoubleNot = 2;  // `not` applied to a `not`
inline constexpr std::uint8_t kHoldsEmptyStack = 4; // the marker of a pop from an empty stack
inline constexpr std::uint8_t kHoldsEverything = 0xff;

struct ExprNode {
  using Variant = std::variant<
      expr::Name,
      expr::None,
      expr::Ellipsis,
      expr::Value,
      expr::Collection,
      expr::Slice,
      expr::Lambda,
      expr::Comprehension,
      expr::Conditianal,
      expr::Unary,
      expr::Binary,
      expr::CompareChain,
      expr::Call,
      expr::Attr,
      expr::Index,
      expr::Yield,
      expr::YieldFrom,
      expr::Format,
      expr::String,
      expr::TFunction,
      expr::TBuildClass,
      expr::TDummy,
      expr::TStar,
      expr::TTuple,
      expr::TModule,
      expr::TEmptyStack>;
  Variant v;
  // Worked out from v when the node is made (the parts are made before it).
  std::uint8_t holds = holdsOf(v);
  bool operator==(const ExprNode& other) const { return v == other.v; }

  static std::uint8_t holdsOf(const Variant& v);
};
// Kinds of statement a statement holds somewhere in it, itself and the bodies of definitions
// included (the bits of StatementNode::holds): a pass whose rules change only such statements
// passes by a statement that holds none of them, without walking it. A failed part counts as
// holding every kind.
inline constexpr std::uint16_t kHoldsPass = 1;
inline constexpr std::uint16_t kHoldsBareExcept = 2;         // an except clause without a type
inline constexpr std::uint16_t kHoldsTupleStore = 4;         // a store into a TTuple, or a MultiAssign
inline constexpr std::uint16_t kHoldsTargetHeader = 8;       // a with, for or except statement
inline constexpr std::uint16_t kHoldsImportStore = 16;       // a store of a module or of an attribute
inline constexpr std::uint16_t kHoldsImport = 32;            // an import statement
inline constexpr std::uint16_t kHoldsStoredAgain = 64;       // a body with two stores of one value node
inline constexpr std::uint16_t kHoldsFunctionValue = 128;    // an expression holding a function object
inline constexpr std::uint16_t kHoldsDoubleNotValue = 256;   // an expression holding a double negation
inline constexpr std::uint16_t kHoldsEmptyBody = 512;        // a statement with a body that is empty
inline constexpr std::uint16_t kHoldsExprStatement = 1024;   // an expression statement
inline constexpr std::uint16_t kHoldsElseOrFinally = 2048;   // an else or finally clause
inline constexpr std::uint16_t kHoldsDefinition = 4096;      // a def or class statement
inline constexpr std::uint16_t kHoldsTry = 8192;             // a try statement
inline constexpr std::uint16_t kHoldsEmptyStackValue = 16384;  // an expression holding TEmptyStack
inline constexpr std::uint16_t kHoldsEveryStatement = 0xffff;

struct StatementNode {
  using Variant = std::variant<
      stmt::Pass,
      stmt::Expr,
      stmt::Return,
      stmt::Raise,
      stmt::Break,
      stmt::Continue,
      stmt::Del,
      stmt::Assign,
      stmt::MultiAssign,
      stmt::Global,
      stmt::Import,
      stmt::Def,
      stmt::Decorator,
      stmt::Class,
      stmt::If,
      stmt::Else,
      stmt::Elif,
      stmt::While,
      stmt::For,
      stmt::Try,
      stmt::Except,
      stmt::Finally,
      stmt::With,
      stmt::TAppend,
      stmt::Nonlocal,
      stmt::RaiseFrom,
      stmt::ImportAs,
      stmt::Assert>;
  Variant v;
  // Worked out from v when the node is made (the parts are made before it).
  std::uint16_t holds = holdsOf(v);
  bool operator==(const StatementNode& other) const { return v == other.v; }

  static std::uint16_t holdsOf(const Variant& v);
};

// Whether a statement of the list holds one of the kinds in `kinds` (a failed one counts as
// holding every kind): a pass that changes only such statements leaves any other list as it is.
inline bool holdsAny(const std::vector<Ref<StatementNode>>& body, std::uint16_t kinds) {
  for (const auto& s : body) {
    if (s.isFailed() || (s->holds & kinds) != 0) return true;
  }
  return false;
}

// Whether two lists hold the very same nodes in the same order.
inline bool sameNodes(const std::vector<Ref<StatementNode>>& a, const std::vector<Ref<StatementNode>>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].identity() != b[i].identity()) return false;
  }
  return true;
}

// Structural equality, under the names the rest of the system uses.
inline bool eqExpr(const Expr& a, const Expr& b) { return a == b; }
inline bool eqStatement(const Statement& a, const Statement& b) { return a == b; }

// The textual form at level d of an expression and of a statement.
std::string showsPrecExpr(int d, const Expr& e);
std::string showsPrecStatement(int d, const Statement& s);

}  // namespace quorvex
