#pragma once
// A value worked out when first read and then kept: the small memoised cell used where a
// failure (or the cost) of a part must show only if something reads it. Copies share the
// cell. A computation that throws leaves the cell empty, so the next read throws again.
//
// The cell holds the computation itself (no separate function object) and drops it once the
// value is there, so what it captured is freed; its count is not atomic, since a run's values
// live on the one thread that runs it. A value at hand is moved into its cell, and moving a
// handle leaves the source empty (only to be destroyed or assigned), touching no count.
#include <concepts>
#include <cstddef>
#include <optional>
#include <type_traits>
#include <utility>

namespace quorvex {

template <class T>
class OnDemand {
 public:
  // The value that MAKE gives, made when first read.
  template <class F>
    requires std::invocable<F&> && std::convertible_to<std::invoke_result_t<F&>, T> &&
             (!std::same_as<std::remove_cvref_t<F>, OnDemand>)
  explicit OnDemand(F&& make) : cell_(new Made<std::decay_t<F>>(std::forward<F>(make))) {}

  static OnDemand ready(T&& value) { return OnDemand(new Ready(std::move(value))); }
  static OnDemand ready(const T& value) { return OnDemand(new Ready(T(value))); }

  OnDemand(const OnDemand& other) noexcept : cell_(other.cell_) { ++cell_->count; }
  OnDemand(OnDemand&& other) noexcept : cell_(other.cell_) { other.cell_ = nullptr; }
  OnDemand& operator=(const OnDemand& other) noexcept {
    OnDemand copy(other);
    std::swap(cell_, copy.cell_);
    return *this;
  }
  OnDemand& operator=(OnDemand&& other) noexcept {
    OnDemand taken(std::move(other));
    std::swap(cell_, taken.cell_);
    return *this;
  }
  ~OnDemand() {
    if (cell_ != nullptr) release(cell_);
  }

  const T& get() const {
    if (!cell_->value) [[unlikely]]
      compute(cell_);
    return *cell_->value;
  }
  bool computed() const { return cell_->value.has_value(); }

  // On-demand values compare by what they hold, working it out if need be.
  friend bool operator==(const OnDemand& a, const OnDemand& b) { return a.cell_ == b.cell_ || a.get() == b.get(); }

 private:
  struct Cell {
    std::size_t count = 1;
    std::optional<T> value;
    virtual ~Cell() = default;
    virtual T make() = 0;
    virtual void dropMake() noexcept = 0;
  };
  template <class F>
  struct Made final : Cell {
    explicit Made(F&& f) : f(std::move(f)) {}
    explicit Made(const F& f) : f(f) {}
    T make() override { return (*f)(); }
    void dropMake() noexcept override { f.reset(); }
    std::optional<F> f;
  };
  struct Ready final : Cell {
    explicit Ready(T&& v) { this->value.emplace(std::move(v)); }
    T make() override { return *this->value; }
    void dropMake() noexcept override {}
  };

  explicit OnDemand(Cell* cell) : cell_(cell) {}
  // Out of line, so that reading a value already made stays a test and a load.
  [[gnu::noinline]] static void compute(Cell* cell) {
    // The cell stays alive while it computes, even should the computation drop the last
    // other holder of this value.
    ++cell->count;
    struct Hold {
      Cell* cell;
      ~Hold() { release(cell); }
    } hold{cell};
    cell->value.emplace(cell->make());
    cell->dropMake();
  }
  // Out of line, for the reason Ref::destroy gives.
  [[gnu::noinline]] static void destroy(Cell* cell) { delete cell; }
  static void release(Cell* cell) {
    if (--cell->count == 0) destroy(cell);
  }

  Cell* cell_;  // null only after a move
};

}  // namespace quorvex
