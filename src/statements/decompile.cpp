#include "statements/decompile.h"

namespace quorvex {

Body decompile(const Ref<Code>&) { return {}; }

}  // namespace quorvex
