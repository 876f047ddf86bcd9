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

std::string top(const Expr& e) { return showExpr(kContextTop, e); }

// The fixed texts of the statements that the printers' text table does not hold.
constexpr std::string_view litNonlocalSpace = "nonlocal ";
constexpr std::string_view litSpacedFrom = " from ";
constexpr std::string_view litAsyncDefSpace = "async def ";

// Concatenates the pieces in order into one new text.
template <class... Pieces>
std::string concat(const Pieces&... pieces) {
  std::string out;
  out.reserve((std::string_view(pieces).size() + ...));
  ((out += std::string_view(pieces)), ...);
  return out;
}

// The body of a compound statement at `level`: its statements one level deeper, one per line.
std::string bodyText(std::int64_t level, const Body& body) {
  return intercalateMap(
      litNewline, [level](const Statement& s) { return showStatementAt(level + 1, false, s); }, body);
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
std::string bodyAt(LoopPlace place, std::int64_t level, const Body& body) {
  const LoopPlace outer = loopPlace;
  loopPlace = place;
  struct Restore {
    LoopPlace outer;
    ~Restore() { loopPlace = outer; }
  } restore{outer};
  return bodyText(level, body);
}

std::string showBreak() { return loopPlace.inLoop ? std::string(litBreak) : markedForm(std::string(litBreak)); }

std::string showContinue() {
  const bool allowed = loopPlace.inLoop && !loopPlace.inFinally;
  return allowed ? std::string(litContinue) : markedForm(std::string(litContinue));
}

// A loop: the header up to its colon, ":\n", then the body, in the loop.
std::string loopCompound(std::string header, std::int64_t level, const Body& body) {
  std::string text = bodyAt(LoopPlace{true, false}, level, body);
  return concat(header, litColonNewline, text);
}

// A compound statement: the header up to its colon, ":\n", then the body. The header's pieces
// are built by the caller before the body, in text order.
std::string compound(std::string header, std::int64_t level, const Body& body) {
  std::string text = bodyText(level, body);
  return concat(header, litColonNewline, text);
}

// An augmented assignment is an in-place operation stored back into its own left operand.
std::optional<std::string> augmentedAssign(const Expr& target, const Expr& value) {
  const auto* binary = getIf<expr::Binary>(value);
  if (binary == nullptr || !binary->inPlace || !eqExpr(target, binary->left)) return std::nullopt;
  std::string right = showStatementValue(binary->right);
  std::string left = top(target);
  return concat(left, litSpace, showBinOp(binary->op), litEqualsSpace, right);
}

std::string showAssign(const stmt::Assign& a) {
  if (auto augmented = augmentedAssign(a.target, a.value)) return std::move(*augmented);
  std::string target = top(a.target);
  std::string value = showStatementValue(a.value);
  return concat(target, litSpacedEquals, value);
}

// "t1 = t2 = value": the targets in store order, then the value.
std::string showMultiAssign(const stmt::MultiAssign& a) {
  std::string out;
  for (const auto& target : a.targets) {
    out += top(target.second);
    out += litSpacedEquals;
  }
  out += showStatementValue(a.value);
  return out;
}

// `import m`, or the from form with its names; a module made only of the dots of a relative
// import is written as it stands (`from . import x`), an empty one as ".".
std::string showImport(const stmt::Import& i) {
  if (i.names.empty()) return concat(litImportSpace, packText(i.module));
  std::string module = i.module.empty() ? std::string(litDot) : packText(i.module);
  std::string names = intercalateMap(litCommaSpace, showImportPair, i.names);
  return concat(litFromSpace, module, litSpacedImport, names);
}

// The form of a statement that has no Python syntax of its own here.
std::string constructorSyntax(const Statement& s) { return markedForm(packText(showsPrecStatement(0, s))); }

// "\n" in front of a definition form unless a decorator line stands directly above it.
std::string_view definitionPrefix(bool decorated) { return decorated ? emptyText : litNewline; }

// The body comes first, then the parameter list, the name and the return annotation, so a
// failure in an earlier piece is the one reported.
std::string showDef(std::int64_t level, bool decorated, const stmt::Def& d) {
  std::string body = bodyAt(LoopPlace{}, level, d.body);
  std::string parameters = showCollectionOf(Collection::Tuple, showParameters(*d.code, d.parameters));
  std::string name = top(d.name);
  std::string returns;
  if (d.parameters.annotations) {
    if (auto annotation = returnAnnotation(*d.parameters.annotations)) returns = concat(litSpacedArrow, *annotation);
  }
  // A coroutine or asynchronous generator says so only in its flags when it holds no await.
  std::string_view keyword = isAsyncFunction(*d.code) ? litAsyncDefSpace : litDefSpace;
  return concat(definitionPrefix(decorated), indent(level, keyword), name, parameters, returns, litColonNewline, body);
}

std::string showDecorator(std::int64_t level, bool decorated, const stmt::Decorator& d) {
  std::string decorator = top(d.decorator);
  std::string target = showStatementAt(level, true, d.decorated);
  return concat(definitionPrefix(decorated), indent(level, litAt), decorator, litNewline, target);
}

// The header prints the name and bases as the call that made the class, so the parentheses
// are always there.
std::string showClass(std::int64_t level, bool decorated, const stmt::Class& c) {
  std::string header = top(expr::Call{c.name, c.bases});
  std::string body = bodyAt(LoopPlace{}, level, c.body);
  return concat(definitionPrefix(decorated), indent(level, litClassSpace), header, litColonNewline, body);
}

}  // namespace

std::string showStatement(std::int64_t level, const Statement& statement) {
  return match(
      statement,  //
      [](const stmt::Pass&) { return std::string(litPass); },
      [](const stmt::Expr& s) { return showStatementValue(s.value); },
      [](const stmt::Return& s) {
        if (is<expr::None>(s.value)) return std::string(litReturn);
        return concat(litReturnSpace, top(s.value));
      },
      [](const stmt::Raise& s) {
        if (!s.exception) return std::string(litRaise);
        return concat(litRaiseSpace, top(*s.exception));
      },
      [](const stmt::Break&) { return showBreak(); },
      [](const stmt::Continue&) { return showContinue(); },
      [](const stmt::Del& s) { return concat(litDelSpace, top(s.target)); },
      [](const stmt::Assign& s) { return showAssign(s); },
      [](const stmt::MultiAssign& s) { return showMultiAssign(s); },
      [](const stmt::Global& s) { return concat(litGlobalSpace, intercalateMap(litCommaSpace, showExprTop, s.names)); },
      [](const stmt::Import& s) { return showImport(s); },
      [&](const stmt::Def&) { return constructorSyntax(statement); },
      [&](const stmt::Decorator&) { return constructorSyntax(statement); },
      [&](const stmt::Class&) { return constructorSyntax(statement); },
      [level](const stmt::If& s) { return compound(concat(litIfSpace, top(s.condition)), level, s.body); },
      [level](const stmt::Else& s) { return concat(litElseHeader, bodyText(level, s.body)); },
      [level](const stmt::Elif& s) { return compound(concat(litElifSpace, top(s.condition)), level, s.body); },
      [level](const stmt::While& s) { return loopCompound(concat(litWhileSpace, top(s.condition)), level, s.body); },
      [level](const stmt::For& s) {
        std::string target = top(s.target);
        std::string iterable = top(s.iterable);
        return loopCompound(concat(litForSpace, target, litSpacedIn, iterable), level, s.body);
      },
      [level](const stmt::Try& s) { return concat(litTryHeader, bodyText(level, s.body)); },
      [level](const stmt::Except& s) {
        if (!s.clause) return concat(litExceptHeader, bodyText(level, s.body));
        std::string header = concat(litExceptSpace, top(s.clause->first));
        if (s.clause->second) header = concat(header, litSpacedAs, top(*s.clause->second));
        return compound(std::move(header), level, s.body);
      },
      [level](const stmt::Finally& s) {
        return concat(litFinallyHeader, bodyAt(LoopPlace{loopPlace.inLoop, true}, level, s.body));
      },
      [level](const stmt::With& s) {
        std::string header = concat(litWithSpace, top(s.context));
        if (s.target) header = concat(header, litSpacedAs, top(*s.target));
        return compound(std::move(header), level, s.body);
      },
      [&](const stmt::TAppend&) { return constructorSyntax(statement); },
      [](const stmt::Nonlocal& s) {
        return concat(litNonlocalSpace, intercalateMap(litCommaSpace, showExprTop, s.names));
      },
      [](const stmt::RaiseFrom& s) {
        std::string exception = top(s.exception);
        return concat(litRaiseSpace, exception, litSpacedFrom, top(s.cause));
      },
      [](const stmt::ImportAs& s) {
        return concat(litImportSpace, packText(s.module), litSpacedAs, packText(s.name));
      },
      [](const stmt::Assert& s) {
        std::string test = top(s.test);
        if (!s.message) return concat(litAssertSpace, test);
        return concat(litAssertSpace, test, litCommaSpace, top(*s.message));
      });
}

std::string showStatementAt(std::int64_t level, bool decorated, const Statement& statement) {
  if (const auto* d = getIf<stmt::Def>(statement)) return showDef(level, decorated, *d);
  if (const auto* d = getIf<stmt::Decorator>(statement)) return showDecorator(level, decorated, *d);
  if (const auto* c = getIf<stmt::Class>(statement)) return showClass(level, decorated, *c);
  return indent(level, showStatement(level, statement));
}

std::string showStatements(std::int64_t level, const Body& statements) {
  return intercalateMap(
      litNewline, [level](const Statement& s) { return showStatementAt(level, false, s); }, statements);
}

}  // namespace quorvex
