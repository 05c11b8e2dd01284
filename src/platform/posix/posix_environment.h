/*
 * Declares the Environment that reads the variables of this process.
 */
#pragma once
#include "platform/environment.h"

namespace kaldo {

class PosixEnvironment final : public Environment {
 public:
  std::string Value(const std::string& name) override;
};

}  // namespace kaldo
