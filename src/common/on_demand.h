#pragma once
// A value worked out when first read and then kept: the small memoised cell used where a
// failure (or the cost) of a part must show only if something reads it. Copies share the
// cell. A computation that throws leaves the cell empty, so the next read throws again.
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace quorvex {

template <class T>
class OnDemand {
 public:
  explicit OnDemand(std::function<T()> make) : cell_(std::make_shared<Cell>(Cell{std::move(make), std::nullopt})) {}
  static OnDemand ready(T value) {
    OnDemand d;
    d.cell_ = std::make_shared<Cell>(Cell{nullptr, std::move(value)});
    return d;
  }

  const T& get() const {
    if (!cell_->value) {
      auto make = cell_->make;  // keep the function alive while it runs
      cell_->value.emplace(make());
      cell_->make = nullptr;
    }
    return *cell_->value;
  }
  bool computed() const { return cell_->value.has_value(); }

  // On-demand values compare by what they hold, working it out if need be.
  friend bool operator==(const OnDemand& a, const OnDemand& b) { return a.cell_ == b.cell_ || a.get() == b.get(); }

 private:
  OnDemand() = default;
  struct Cell {
    std::function<T()> make;
    std::optional<T> value;
  };
  std::shared_ptr<Cell> cell_;
};

}  // namespace quorvex
