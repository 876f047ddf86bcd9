#pragma once
// The running process's own environment.
#include <string>

namespace quorvex {

// Sets NAME to VALUE in this process's environment, replacing any value it had; child
// processes started afterwards inherit it.
void setEnvironmentVariable(const std::string& name, const std::string& value);

}  // namespace quorvex
