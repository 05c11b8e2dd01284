#pragma once
#include <string>

namespace kaldo {

class Environment {
 public:
  virtual ~Environment() = default;
  // The value of the first entry "name=...", or the empty text when unset.
  virtual std::string Value(const std::string& name) = 0;
};

}  // namespace kaldo
