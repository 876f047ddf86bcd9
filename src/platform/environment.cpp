/*
 * Sets this process's environment variables with setenv, overwriting old values and reporting
 * failures with errno.
 */
#include "platform/environment.h"

#include <cerrno>
#include <cstdlib>

#include "platform/system_error.h"

namespace quorvex {

void setEnvironmentVariable(const std::string& name, const std::string& value) {
  if (::setenv(name.c_str(), value.c_str(), 1) != 0) failSystem("setEnv", errno);
}

}  // namespace quorvex
