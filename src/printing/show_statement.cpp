#include "printing/show_statement.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "printing/collection.h"
#include "printing/markers.h"
#include "printing/names.h"
#include "printing/operators.h"
#include "printing/parameters.h"
#include "printing/show_expr.h"
#include "printing/text.h"
#include "statements/definition_body.h"

namespace quorvex {

namespace {

void top(TextBuffer& out, const Expr& e) { showExpr(out, kContextTop, e); }

// The fixed texts of the statements that the printers' text table does not hold.
constexpr std::string_view litNonlocalSpace = "nonlocal ";
constexpr std::string_view litSpacedFrom = " from ";
constexpr std::string_view litAsyncDefSpace = "async def ";

// The body of a compound statement at `level`: its statements one level deeper, one per line.
void bodyText(TextBuffer& out, std::int64_t level, const Body& body) {
  intercalateMap(
      out, litNewline, [level](TextBuffer& text, const Statement& s) { showStatementAt(text, level + 1, false, s); },
      body);
}

// Where break and continue stand: in a loop's body (its else clause is outside it), and not in
// the body of a definition below the loop; continue also not in a finally clause inside the
// loop (Python 3.7 refuses it there). Set while the bodies are printed; a break or continue
// printed elsewhere is a form that is not Python (code the compiler kept after a return, in a
// loop whose set-up it dropped, can come out so).
struct LoopPlace {
  bool inLoop = false;
  bool inFinally = false;
};
thread_local LoopPlace loopPlace;

// The body text of a statement, printed at PLACE.
void bodyAt(TextBuffer& out, LoopPlace place, std::int64_t level, const Body& body) {
  const LoopPlace outer = loopPlace;
  loopPlace = place;
  struct Restore {
    LoopPlace outer;
    ~Restore() { loopPlace = outer; }
  } restore{outer};
  bodyText(out, level, body);
}

void showBreak(TextBuffer& out) {
  if (!loopPlace.inLoop) markForm(out);
  out += litBreak;
}

void showContinue(TextBuffer& out) {
  const bool allowed = loopPlace.inLoop && !loopPlace.inFinally;
  if (!allowed) markForm(out);
  out += litContinue;
}

// A compound statement whose header the caller has written up to its colon: ":\n", then the
// body.
void compound(TextBuffer& out, std::int64_t level, const Body& body) {
  out += litColonNewline;
  bodyText(out, level, body);
}

// A loop: ":\n" behind the header, then the body, in the loop.
void loopCompound(TextBuffer& out, std::int64_t level, const Body& body) {
  out += litColonNewline;
  bodyAt(out, LoopPlace{true, false}, level, body);
}

// An augmented assignment is an in-place operation stored back into its own left operand.
// Writes it and says so, or writes nothing. The operand is printed before the target, as the
// expression printer does with a binary operation's operands: a target other than a name
// (which prints without failing and is never counted as repeated text) is printed behind the
// operand and put in front of it.
bool augmentedAssign(TextBuffer& out, const Expr& target, const Expr& value) {
  const auto* binary = getIf<expr::Binary>(value);
  if (binary == nullptr || !binary->inPlace) return false;
  const auto* name = target.isFailed() ? nullptr : getIf<expr::Name>(target);
  if (name != nullptr) {
    // A name is the same target exactly when the left operand is that name.
    const auto* left = getIf<expr::Name>(binary->left);
    if (left == nullptr || left->name != name->name) return false;
    appendPacked(out, name->name);
    out += showAssignedBinOp(binary->op);
    showStatementValue(out, binary->right);
    return true;
  }
  if (!eqExpr(target, binary->left)) return false;
  auto writeHead = [&](TextBuffer& text) {
    top(text, target);
    text += showAssignedBinOp(binary->op);
  };
  const std::size_t operandStart = out.size();
  showStatementValue(out, binary->right);
  TextBuffer head;
  writeHead(head);
  out.insert(operandStart, head.view());
  return true;
}

void showAssign(TextBuffer& out, const stmt::Assign& a) {
  if (augmentedAssign(out, a.target, a.value)) return;
  top(out, a.target);
  out += litSpacedEquals;
  showStatementValue(out, a.value);
}

// "t1 = t2 = value": the targets in store order, then the value.
void showMultiAssign(TextBuffer& out, const stmt::MultiAssign& a) {
  for (const auto& target : a.targets) {
    top(out, target.second);
    out += litSpacedEquals;
  }
  showStatementValue(out, a.value);
}

// `import m`, or the from form with its names; a module made only of the dots of a relative
// import is written as it stands (`from . import x`), an empty one as ".".
void showImport(TextBuffer& out, const stmt::Import& i) {
  if (i.names.empty()) {
    out += litImportSpace;
    appendPacked(out, i.module);
    return;
  }
  out += litFromSpace;
  if (i.module.empty()) {
    out += litDot;
  } else {
    appendPacked(out, i.module);
  }
  out += litSpacedImport;
  intercalateMap(
      out, litCommaSpace,
      [](TextBuffer& text, const std::pair<std::string, std::string>& pair) { text += showImportPair(pair); },
      i.names);
}

// The names of a global or nonlocal statement behind its keyword.
void showNames(TextBuffer& out, std::string_view keyword, const std::vector<Expr>& names) {
  out += keyword;
  intercalateMap(out, litCommaSpace, top, names);
}

// The form of a statement that has no Python syntax of its own here.
void constructorSyntax(TextBuffer& out, const Statement& s) {
  markForm(out);
  appendPacked(out, showsPrecStatement(0, s));
}

// "\n" in front of a definition form unless a decorator line stands directly above it.
std::string_view definitionPrefix(bool decorated) { return decorated ? emptyText : litNewline; }

// The header line: "\n" unless decorated, the indentation, "def", the name, the parameter list
// and the return annotation. The parameter list comes before the name and the annotation, so a
// failure in an earlier piece is the one reported. A name prints without failing and is never
// counted as repeated text, so it goes in its place before the parameters.
void writeDefHeader(TextBuffer& out, std::int64_t level, bool decorated, const stmt::Def& d) {
  out += definitionPrefix(decorated);
  writeIndent(out, level);
  // A coroutine or asynchronous generator says so only in its flags when it holds no await.
  out += isAsyncFunction(*d.code) ? litAsyncDefSpace : litDefSpace;
  if (is<expr::Name>(d.name)) {
    top(out, d.name);
    out += litLParen;
    showParameters(out, *d.code, d.parameters);
  } else {
    std::string parameters = showParameters(*d.code, d.parameters);
    top(out, d.name);
    out += litLParen;
    out += parameters;
  }
  out += litRParen;
  if (d.parameters.annotations) writeReturnAnnotation(out, *d.parameters.annotations);
  out += litColonNewline;
}

// The header line, then the body. A failure in the body is the one reported, as if the body
// were printed first: when the header fails, the body is printed in its place, and the
// header's failure stands only when the body prints.
void showDef(TextBuffer& out, std::int64_t level, bool decorated, const stmt::Def& d) {
  const std::size_t start = out.size();
  try {
    writeDefHeader(out, level, decorated, d);
  } catch (...) {
    out.truncate(start);
    bodyAt(out, LoopPlace{}, level, d.body);
    throw;
  }
  bodyAt(out, LoopPlace{}, level, d.body);
}

void showDecorator(TextBuffer& out, std::int64_t level, bool decorated, const stmt::Decorator& d) {
  out += definitionPrefix(decorated);
  writeIndent(out, level);
  out += litAt;
  top(out, d.decorator);
  out += litNewline;
  showStatementAt(out, level, true, d.decorated);
}

// The header prints the name and bases as the call that made the class, so the parentheses
// are always there.
void showClass(TextBuffer& out, std::int64_t level, bool decorated, const stmt::Class& c) {
  out += definitionPrefix(decorated);
  writeIndent(out, level);
  out += litClassSpace;
  top(out, expr::Call{c.name, c.bases});
  out += litColonNewline;
  bodyAt(out, LoopPlace{}, level, c.body);
}

// The text of one statement other than a definition form, one member per kind of statement.
// The parts go into OUT in text order; bodies are printed at `level + 1`.
struct StatementPrinter {
  TextBuffer& out;
  std::int64_t level;
  const Statement& statement;

  void operator()(const stmt::Pass&) const { out += litPass; }
  void operator()(const stmt::Expr& s) const { showStatementValue(out, s.value); }
  void operator()(const stmt::Return& s) const {
    if (is<expr::None>(s.value)) {
      out += litReturn;
      return;
    }
    out += litReturnSpace;
    top(out, s.value);
  }
  void operator()(const stmt::Raise& s) const {
    if (!s.exception) {
      out += litRaise;
      return;
    }
    out += litRaiseSpace;
    top(out, *s.exception);
  }
  void operator()(const stmt::Break&) const { showBreak(out); }
  void operator()(const stmt::Continue&) const { showContinue(out); }
  void operator()(const stmt::Del& s) const {
    out += litDelSpace;
    top(out, s.target);
  }
  void operator()(const stmt::Assign& s) const { showAssign(out, s); }
  void operator()(const stmt::MultiAssign& s) const { showMultiAssign(out, s); }
  void operator()(const stmt::Global& s) const { showNames(out, litGlobalSpace, s.names); }
  void operator()(const stmt::Import& s) const { showImport(out, s); }
  void operator()(const stmt::Def&) const { constructorSyntax(out, statement); }
  void operator()(const stmt::Decorator&) const { constructorSyntax(out, statement); }
  void operator()(const stmt::Class&) const { constructorSyntax(out, statement); }
  void operator()(const stmt::If& s) const {
    out += litIfSpace;
    top(out, s.condition);
    compound(out, level, s.body);
  }
  void operator()(const stmt::Else& s) const {
    out += litElseHeader;
    bodyText(out, level, s.body);
  }
  void operator()(const stmt::Elif& s) const {
    out += litElifSpace;
    top(out, s.condition);
    compound(out, level, s.body);
  }
  void operator()(const stmt::While& s) const {
    out += litWhileSpace;
    top(out, s.condition);
    loopCompound(out, level, s.body);
  }
  void operator()(const stmt::For& s) const {
    out += litForSpace;
    top(out, s.target);
    out += litSpacedIn;
    top(out, s.iterable);
    loopCompound(out, level, s.body);
  }
  void operator()(const stmt::Try& s) const {
    out += litTryHeader;
    bodyText(out, level, s.body);
  }
  void operator()(const stmt::Except& s) const {
    if (!s.clause) {
      out += litExceptHeader;
      bodyText(out, level, s.body);
      return;
    }
    out += litExceptSpace;
    top(out, s.clause->first);
    if (s.clause->second) {
      out += litSpacedAs;
      top(out, *s.clause->second);
    }
    compound(out, level, s.body);
  }
  void operator()(const stmt::Finally& s) const {
    out += litFinallyHeader;
    bodyAt(out, LoopPlace{loopPlace.inLoop, true}, level, s.body);
  }
  void operator()(const stmt::With& s) const {
    out += litWithSpace;
    top(out, s.context);
    if (s.target) {
      out += litSpacedAs;
      top(out, *s.target);
    }
    compound(out, level, s.body);
  }
  void operator()(const stmt::TAppend&) const { constructorSyntax(out, statement); }
  void operator()(const stmt::Nonlocal& s) const { showNames(out, litNonlocalSpace, s.names); }
  void operator()(const stmt::RaiseFrom& s) const {
    out += litRaiseSpace;
    top(out, s.exception);
    out += litSpacedFrom;
    top(out, s.cause);
  }
  void operator()(const stmt::ImportAs& s) const {
    out += litImportSpace;
    appendPacked(out, s.module);
    out += litSpacedAs;
    appendPacked(out, s.name);
  }
  void operator()(const stmt::Assert& s) const {
    out += litAssertSpace;
    top(out, s.test);
    if (s.message) {
      out += litCommaSpace;
      top(out, *s.message);
    }
  }
};

}  // namespace

void showStatement(TextBuffer& out, std::int64_t level, const Statement& statement) {
  match(statement, StatementPrinter{out, level, statement});
}

std::string showStatement(std::int64_t level, const Statement& statement) {
  TextBuffer out;
  showStatement(out, level, statement);
  return out.str();
}

void showStatementAt(TextBuffer& out, std::int64_t level, bool decorated, const Statement& statement) {
  const auto& v = statement->v;
  if (const auto* d = std::get_if<stmt::Def>(&v)) return showDef(out, level, decorated, *d);
  if (const auto* d = std::get_if<stmt::Decorator>(&v)) return showDecorator(out, level, decorated, *d);
  if (const auto* c = std::get_if<stmt::Class>(&v)) return showClass(out, level, decorated, *c);
  writeIndent(out, level);
  std::visit(StatementPrinter{out, level, statement}, v);
}

std::string showStatementAt(std::int64_t level, bool decorated, const Statement& statement) {
  TextBuffer out;
  showStatementAt(out, level, decorated, statement);
  return out.str();
}

void showStatements(TextBuffer& out, std::int64_t level, const Body& statements) {
  intercalateMap(
      out, litNewline, [level](TextBuffer& text, const Statement& s) { showStatementAt(text, level, false, s); },
      statements);
}

std::string showStatements(std::int64_t level, const Body& statements) {
  TextBuffer out;
  showStatements(out, level, statements);
  return out.str();
}

}  // namespace quorvex
