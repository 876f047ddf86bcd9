#pragma once
// The one recipe for every sum type of the project.
//
// An alternative is an aggregate with its fields in declared order, a `static constexpr
// std::string_view kName` (its constructor name in the textual form; a record also has
// `kLabels`, its field labels) and `fields()`, which ties the fields in order;
// `operator== = default` gives structural equality. A sum type is
// a small struct holding `std::variant` of its alternatives in `v`. Nodes are shared
// immutably through `Ref<T>`: copying shares, equality is true at once for the same node
// and otherwise compares deeply.
#include <concepts>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>

namespace quorvex {

template <class A, class V>
struct IsAlternativeOf : std::false_type {};
template <class A, class... Ts>
struct IsAlternativeOf<A, std::variant<Ts...>> : std::bool_constant<(std::same_as<A, Ts> || ...)> {};

// A is one of the alternatives of the sum type T (false for a T that is no sum type).
template <class A, class T>
concept AlternativeOf = requires { typename std::void_t<decltype(T::v)>; } && IsAlternativeOf<A, decltype(T::v)>::value;

template <class T>
class Ref {
 public:
  // Builds a node from a whole value of T.
  Ref(T value) : p_(std::make_shared<const T>(std::move(value))) {}  // NOLINT: implicit by design

  // Builds a node directly from one alternative of T's variant.
  template <class A>
    requires AlternativeOf<std::remove_cvref_t<A>, T>
  Ref(A&& alternative)  // NOLINT: implicit by design
      : p_(std::make_shared<const T>(T{std::forward<A>(alternative)})) {}

  const T& operator*() const { return *p_; }
  const T* operator->() const { return p_.get(); }
  const T* get() const { return p_.get(); }

  // Identity of the shared node, for memo tables keyed by node.
  const void* identity() const { return p_.get(); }

  friend bool operator==(const Ref& a, const Ref& b) { return a.p_ == b.p_ || *a.p_ == *b.p_; }

 private:
  std::shared_ptr<const T> p_;
};

// Overload set for std::visit: one lambda per alternative, no catch-all.
template <class... Fs>
struct Overloaded : Fs... {
  using Fs::operator()...;
};
template <class... Fs>
Overloaded(Fs...) -> Overloaded<Fs...>;

// Exhaustive match over a sum type held directly or through a Ref.
template <class S, class... Fs>
decltype(auto) match(const S& sum, Fs&&... fs) {
  return std::visit(Overloaded{std::forward<Fs>(fs)...}, sum.v);
}
template <class S, class... Fs>
decltype(auto) match(const Ref<S>& node, Fs&&... fs) {
  return std::visit(Overloaded{std::forward<Fs>(fs)...}, node->v);
}

// The alternative A of a sum (or of a shared node), or null.
template <class A, class S>
const A* getIf(const S& sum) {
  return std::get_if<A>(&sum.v);
}
template <class A, class S>
const A* getIf(const Ref<S>& node) {
  return std::get_if<A>(&node->v);
}
template <class A, class S>
bool is(const S& sum) {
  return getIf<A>(sum) != nullptr;
}

}  // namespace quorvex
