#pragma once
// The stack simulation shares a value that DUP_TOP or DUP_TOP_TWO copies, and the printer
// (and the constructor notation of forms that are not Python) writes a shared node once per
// use. The compiler uses such copies once each (a store, a comparison's next link, an
// augmented assignment), but byte-code that combines the copies with one another doubles the
// text with every step: forty steps are a terabyte. While a RepeatedTextScope is open on the
// thread, the printers count the text of every shared node they print again (a node inside a
// repeated one counts again too; a node that one Ref holds repeats only inside a shared one),
// and the run stops with a report past kRepeatedTextLimit bytes.
#include <cstddef>
#include <memory>

namespace quorvex {

inline constexpr std::size_t kRepeatedTextLimit = std::size_t{64} << 20;

class RepeatedTextScope {
 public:
  RepeatedTextScope();
  ~RepeatedTextScope();
  RepeatedTextScope(const RepeatedTextScope&) = delete;
  RepeatedTextScope& operator=(const RepeatedTextScope&) = delete;

  struct Seen;

 private:
  std::unique_ptr<Seen> seen_;
  Seen* outer_;
};

// Notes that the expression NODE was printed as TEXT_SIZE bytes (once more, if so before).
void notePrinted(const void* node, std::size_t textSize);

}  // namespace quorvex
