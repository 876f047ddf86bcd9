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
#include <cstddef>
#include <cstdint>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>

#include "common/failure.h"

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
  Ref(T value) : p_(new Node{1, std::move(value)}) {}  // NOLINT: implicit by design

  // Builds a node directly from one alternative of T's variant.
  template <class A>
    requires AlternativeOf<std::remove_cvref_t<A>, T>
  Ref(A&& alternative)  // NOLINT: implicit by design
      : p_(new Node{1, T{std::forward<A>(alternative)}}) {}

  // A node whose making failed: reading it raises FAILURE, which is how a part of a tree that
  // is worked out only when read shows its failure if something reads it, and never otherwise.
  static Ref failed(Failure failure) { return Ref(Tag{}, new Failed{1, std::move(failure)}); }

  Ref(const Ref& other) noexcept : p_(other.p_) { retain(); }
  // GCC, under the sanitizers, takes a Ref inside an empty std::optional for one being moved
  // and warns that its pointer may be uninitialised.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
  Ref(Ref&& other) noexcept : p_(other.p_) { other.p_ = nullptr; }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
  Ref& operator=(const Ref& other) noexcept {
    Ref copy(other);
    std::swap(p_, copy.p_);
    return *this;
  }
  Ref& operator=(Ref&& other) noexcept {
    Ref taken(std::move(other));
    std::swap(p_, taken.p_);
    return *this;
  }
  ~Ref() { release(); }

  const T& operator*() const { return node()->value; }
  const T* operator->() const { return &node()->value; }
  const T* get() const { return &node()->value; }

  // Identity of the shared node, for memo tables keyed by node (a failed node has one too).
  const void* identity() const { return p_; }
  // Whether reading the node raises a failure.
  bool isFailed() const { return (bits() & kFailedBit) != 0; }
  // Whether another Ref holds the node too.
  bool shared() const {
    if (p_ == nullptr) return false;
    return (isFailed() ? failedNode()->count : static_cast<const Node*>(p_)->count) > 1;
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.p_ == b.p_ || *a == *b; }

 private:
  // The count is not atomic: a run's trees live on the one thread that runs it.
  struct Node {
    std::size_t count;
    T value;
  };
  struct Failed {
    std::size_t count;
    Failure failure;
  };
  struct Tag {};
  static constexpr std::uintptr_t kFailedBit = 1;

  Ref(Tag, Failed* failed) : p_(reinterpret_cast<void*>(reinterpret_cast<std::uintptr_t>(failed) | kFailedBit)) {}

  std::uintptr_t bits() const { return reinterpret_cast<std::uintptr_t>(p_); }
  Failed* failedNode() const { return reinterpret_cast<Failed*>(bits() & ~kFailedBit); }
  const Node* node() const {
    if (isFailed()) [[unlikely]] throw failedNode()->failure;
    return static_cast<const Node*>(p_);
  }
  void retain() const {
    if (p_ == nullptr) return;
    if (isFailed()) ++failedNode()->count;
    else ++static_cast<Node*>(p_)->count;
  }
  void release() {
    if (p_ == nullptr) return;
    if (isFailed()) {
      Failed* f = failedNode();
      if (--f->count == 0) destroy(f);
    } else {
      Node* n = static_cast<Node*>(p_);
      if (--n->count == 0) destroy(n);
    }
  }
  // Out of line: inlined, the compiler cannot tell that another Ref's count keeps a node alive
  // and warns of a use after free where there is none.
  template <class N>
  [[gnu::noinline]] static void destroy(N* node) {
    delete node;
  }

  // Either a Node, or a Failed with kFailedBit set; null only after a move.
  void* p_;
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
