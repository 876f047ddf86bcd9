#include "expressions/build_imports.h"

namespace quorvex {

Build onImportName(const Build& state, std::int64_t index) {
  auto fromList = pop(state);
  auto level = pop(fromList.state);
  return push(level.state, expr::TModule{getName(state, index)});
}

Build onImportFrom(const Build& state, std::int64_t index) {
  auto x = pop(state);
  return push(push(x.state, x.value), expr::Attr{x.value, getName(state, index)});
}

}  // namespace quorvex
