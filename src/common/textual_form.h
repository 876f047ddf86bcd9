#pragma once
// The textual form of values in constructor syntax, written once for every type.
//
// Levels: 0 for a value standing alone, a list element, a pair component or a record
// field; 11 for a field of an alternative and the content of a present optional value.
// Alternatives and records describe themselves (see node.h); enumerations provide
// `showName`. Everything else here follows from the shape of the value.
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/node.h"
#include "common/repeated_text.h"

namespace quorvex {

template <class A>
concept Alternative = requires(const A& a) {
  { A::kName } -> std::convertible_to<std::string_view>;
  a.fields();
};
template <class A>
concept RecordAlternative = Alternative<A> && requires { A::kLabels; };
template <class S>
concept SumType = requires(const S& s) { s.v.index(); };
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
  { showName(e) } -> std::convertible_to<std::string_view>;
};
template <class I>
concept PlainInteger = std::integral<I> && !std::same_as<I, bool> && !std::same_as<I, char>;

// Appends a string literal with the escaping rules of the textual form.
void showString(std::string& out, std::string_view utf8);

inline void showsPrec(std::string& out, int, bool b) { out += b ? "True" : "False"; }
template <PlainInteger I>
void showsPrec(std::string& out, int d, I n);
inline void showsPrec(std::string& out, int, const std::string& s) { showString(out, s); }
template <NamedEnum E>
void showsPrec(std::string& out, int, E e);
template <class T>
void showsPrec(std::string& out, int, const std::vector<T>& list);
template <class T>
void showsPrec(std::string& out, int d, const std::optional<T>& opt);
template <class A, class B>
void showsPrec(std::string& out, int, const std::pair<A, B>& pair);
template <class T>
void showsPrec(std::string& out, int d, const Ref<T>& node);
template <SumType S>
void showsPrec(std::string& out, int d, const S& sum);
template <Alternative A>
void showsPrec(std::string& out, int d, const A& alt);

template <PlainInteger I>
void showsPrec(std::string& out, int d, I n) {
  bool paren = n < 0 && d > 6;
  if (paren) out += '(';
  out += std::to_string(n);
  if (paren) out += ')';
}

template <NamedEnum E>
void showsPrec(std::string& out, int, E e) {
  out += showName(e);
}

// A list's form: its elements' forms in brackets, separated by commas (for any range).
template <class Range>
void showsList(std::string& out, const Range& list) {
  out += '[';
  bool first = true;
  for (const auto& x : list) {
    if (!first) out += ',';
    first = false;
    showsPrec(out, 0, x);
  }
  out += ']';
}

template <class T>
void showsPrec(std::string& out, int, const std::vector<T>& list) {
  showsList(out, list);
}

template <class T>
void showsPrec(std::string& out, int d, const std::optional<T>& opt) {
  if (!opt) {
    out += "Nothing";
    return;
  }
  if (d >= 11) out += '(';
  out += "Just ";
  showsPrec(out, 11, *opt);
  if (d >= 11) out += ')';
}

template <class A, class B>
void showsPrec(std::string& out, int, const std::pair<A, B>& pair) {
  out += '(';
  showsPrec(out, 0, pair.first);
  out += ',';
  showsPrec(out, 0, pair.second);
  out += ')';
}

template <class T>
void showsPrec(std::string& out, int d, const Ref<T>& node) {
  const std::size_t before = out.size();
  showsPrec(out, d, *node);
  if (node.shared()) notePrinted(&*node, out.size() - before);
}

template <SumType S>
void showsPrec(std::string& out, int d, const S& sum) {
  std::visit([&](const auto& alt) { showsPrec(out, d, alt); }, sum.v);
}

template <Alternative A>
void showsPrec(std::string& out, int d, const A& alt) {
  auto fields = alt.fields();
  constexpr std::size_t n = std::tuple_size_v<decltype(fields)>;
  if constexpr (n == 0) {
    out += A::kName;
  } else if constexpr (RecordAlternative<A>) {
    if (d >= 11) out += '(';
    out += A::kName;
    out += " {";
    [&]<std::size_t... I>(std::index_sequence<I...>) {
      ((out += (I == 0 ? "" : ", "), out += A::kLabels[I], out += " = ", showsPrec(out, 0, std::get<I>(fields))), ...);
    }(std::make_index_sequence<n>{});
    out += '}';
    if (d >= 11) out += ')';
  } else {
    if (d >= 11) out += '(';
    out += A::kName;
    std::apply([&](const auto&... f) { ((out += ' ', showsPrec(out, 11, f)), ...); }, fields);
    if (d >= 11) out += ')';
  }
}

// The top-level (level 0) textual form of any value.
template <class T>
std::string show(const T& value) {
  std::string out;
  showsPrec(out, 0, value);
  return out;
}

}  // namespace quorvex
