// Joined strings (f-strings) print as Python 3.7 reads them: literal braces doubled, the outer
// quote chosen so that no replacement field holds it, and an equivalent without nesting where
// no quote serves. Every expected text below was checked with Python 3.7: it compiles, and it
// gives the value of the tree (for the f-strings, the same byte-code as the tree's source).
#include "printing/joined_string.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "printing/expr_fixtures.h"
#include "printing/show_expr.h"

namespace quorvex {
namespace {

using namespace fixtures;

struct Row {
  Expr e;
  std::string expected;
  int level = 0;
};

void expectAll(const std::vector<Row>& rows) {
  for (const auto& row : rows)
    EXPECT_EQ(showExpr(row.level, row.e), row.expected) << showsPrecExpr(0, row.e) << " at " << row.level;
}

const Expr n = name("n");
Expr subscript(Expr o, std::string key) { return index(std::move(o), str(std::move(key))); }

TEST(JoinedString, LiteralPartsAreWrittenForTheQuote) {
  expectAll({
      // f"can't {n}": the repr's double quotes are the first quote that needs no escape.
      {fstring({str(R"("can't ")"), format(n)}), R"(f"can't {n}")"},
      // f"{n}{{ok}}": literal braces are doubled.
      {fstring({format(n), str("'{ok}'")}), "f'{n}{{ok}}'"},
      {fstring({str("'}'"), format(n), str("'{'")}), "f'}}{n}{{'"},
      // Escapes are kept as the repr wrote them, an escaped backslash included.
      {fstring({str(R"('tab\t')"), format(n), str(R"('\n\x00\\')")}), R"(f'tab\t{n}\n\x00\\')"},
      {fstring({str("'\xC3\xA9'"), format(n)}), "f'\xC3\xA9{n}'"},
      // Both quotes in a literal: a triple quote needs no escape.
      {fstring({str(R"('a\'b"c')"), format(n)}), R"(f'''a'b"c{n}''')"},
      // A quote that would end a triple quote is escaped; the other triple quote needs none.
      {fstring({str(R"('a\'b"c\'')"), format(n)}), R"(f"""a'b"c'{n}""")"},
      {fstring({str(R"('a\'b"c\'')"), format(n), str(R"('"')")}), R"(f'a\'b"c\'{n}"')"},
      {fstring({str(R"('\'\'\'"""')"), format(n)}), R"(f'\'\'\'"""{n}')"},
      {fstring({}), "f''"},
  });
}

TEST(JoinedString, FieldsChooseAQuoteTheyDoNotHold) {
  const Expr d = name("d");
  expectAll({
      // f"{d['k']}": a field may not hold the outer quote.
      {fstring({format(subscript(d, "'k'"))}), R"(f"{d['k']}")"},
      {fstring({format(subscript(d, R"("it's")"))}), R"(f'''{d["it's"]}''')"},
      {fstring({format(subscript(d, "'k'")), str(R"("'")")}), R"(f"{d['k']}'")"},
      // A literal's quote is escaped only where no quote serves without.
      {fstring({format(subscript(d, "'k'")), str(R"('"')")}), R"(f'''{d['k']}"''')"},
      {fstring({format(subscript(d, "'k'")), str(R"('"\'\'\'"""')")}), R"(f"{d['k']}\"'''\"\"\"")"},
      // f"{ {n} }": a field that starts with a brace keeps a space after "{".
      {fstring({format(coll(Collection::Set, {it(n)}))}), "f'{ {n} }'"},
      {fstring({format(coll(Collection::Dict, {mapping(n, n)}), 2)}), "f'{ {n: n} !r}'"},
      // A lambda would end the field at its colon.
      {fstring({format(lambda(code(0, 0, 0, {}), ParamData{}, n))}), "f'{(lambda : n)}'"},
      {fstring({format(cond(x, y, z))}), "f'{y if x else z}'"},
      {fstring({format(bin(BinOp::NotEqual, x, y))}), "f'{x != y}'"},
      // A nested f-string takes a quote of its own, the outer one another.
      {fstring({format(fstring({format(subscript(d, "'k'"))}))}), R"(f'''{f"{d['k']}"}''')"},
      {fstring({format(fstring({format(n)}))}), R"(f"{f'{n}'}")"},
  });
}

TEST(JoinedString, FormatSpecsNestOneLevel) {
  const Expr w = name("w");
  expectAll({
      {format(n, 2, fstring({str("'>'"), format(w)})), "f'{n!r:>{w}}'"},
      {format(n, 0, fstring({format(str("'>'")), str("'10'")})), R"(f"{n:{'>'}10}")"},
      {format(n, 0, str("'%Y-%m'")), "f'{n:%Y-%m}'"},
      // A format spec's literal is decoded as any literal: quotes and escapes as in the string.
      {format(n, 0, str(R"("'>5")")), R"(f"{n:'>5}")"},
      {format(n, 0, str(R"('\t>5')")), R"(f'{n:\t>5}')"},
      // A field in a format spec may have a plain format spec of its own.
      {format(n, 0, fstring({format(w, 0, str("'d'"))})), "f'{n:{w:d}}'"},
  });
}

// Where no quote serves, each field becomes '{...}'.format(value, spec), with the literal
// parts as string constants, joined by "+".
TEST(JoinedString, WithoutAQuoteFieldsBecomeFormatCalls) {
  const Expr w = name("w");
  const Expr newline = str(R"('a\n')");
  const Expr inner = fstring({format(subscript(name("d"), R"("it's")"))});
  const Expr allQuotes = fstring({format(inner), format(fstring({format(inner)}))});
  expectAll({
      // A backslash is allowed nowhere in a field in 3.7.
      {format(newline), R"('{}'.format('a\n'))"},
      {format(newline, 2, str("'>5'")), R"('{!r:{}}'.format('a\n', '>5'))"},
      {fstring({str("'x'"), format(newline, 1), str("'y'")}), R"('x' + '{!s}'.format('a\n') + 'y')"},
      {attr(fstring({str("'x'"), format(newline)}), "upper"), R"(('x' + '{}'.format('a\n')).upper)"},
      {attr(format(newline), "upper"), R"('{}'.format('a\n').upper)"},
      {bin(BinOp::Multiply, fstring({format(newline), format(x)}), y), R"(('{}'.format('a\n') + '{}'.format(x)) * y)"},
      // A literal brace in a format spec cannot be written; the format spec becomes an
      // argument, itself an f-string where it can be one.
      {format(n, 0, str("'{>5'")), "'{:{}}'.format(n, '{>5')"},
      {format(n, 0, fstring({str("'{'"), format(w)})), "'{:{}}'.format(n, f'{{{w}')"},
      // A field in a format spec's field's format spec.
      {format(n, 0, fstring({format(w, 0, format(y))})), "'{:{}}'.format(n, f'{w:{y}}')"},
      // All four quotes taken: one field holds ''' and the other """.
      {inner, R"(f'''{d["it's"]}''')"},
      {allQuotes, R"('{}'.format(f'''{d["it's"]}''') + '{}'.format(f"""{f'''{d["it's"]}'''}"""))"},
  });
}

TEST(JoinedString, OnePartForAQuoteAndDepth) {
  struct Case {
    Expr part;
    Quote quote;
    int depth;
    std::optional<std::string> expected;
  };
  const std::vector<Case> cases = {
      {str("'abc'"), Quote::Single, 0, "abc"},
      {str("''"), Quote::Single, 0, ""},
      {str("'{x}'"), Quote::Single, 0, "{{x}}"},
      {str("'{x}'"), Quote::Single, 1, std::nullopt},
      {str(R"("it's")"), Quote::Single, 0, R"(it\'s)"},
      {str(R"("it's")"), Quote::Double, 0, "it's"},
      {str(R"("it's")"), Quote::TripleSingle, 0, "it's"},
      {str(R"("it'")"), Quote::TripleSingle, 0, R"(it\')"},
      {format(x), Quote::Single, 0, "{x}"},
      {format(attr(a, "b")), Quote::Double, 1, "{a.b}"},
      {format(x), Quote::Single, 2, std::nullopt},
      {format(x, 1, str("'>10'")), Quote::Single, 0, "{x!s:>10}"},
      {format(x, 0, format(y, 3)), Quote::Single, 0, "{x:{y!a}}"},
      {format(x, 0, format(y, 3)), Quote::Single, 1, std::nullopt},
      {format(str("'k'")), Quote::Single, 0, std::nullopt},
      {format(str("'k'")), Quote::TripleDouble, 0, "{'k'}"},
      {format(str(R"('\\')")), Quote::TripleDouble, 0, std::nullopt},
  };
  for (const auto& k : cases) {
    EXPECT_EQ(showFormat(k.part, k.quote, k.depth), k.expected) << showsPrecExpr(0, k.part) << " in "
                                                                 << quoteText(k.quote) << " at " << k.depth;
  }
  expectShowFailure([] { showFormat(int_("1"), Quote::Single); },
                    R"(showAsStringPart: Can not show expression as string part Value Int "1")");
  expectShowFailure([] { showFormat(format(fstring({none()})), Quote::Single); },
                    "showAsStringPart: Can not show expression as string part None");
  expectShowFailure([] { showJoinedString(0, {format(x, 4)}); },
                    R"(showAsStringPart: Can not show expression as string part Format (Name "x") 4 Nothing)");
}

}  // namespace
}  // namespace quorvex
