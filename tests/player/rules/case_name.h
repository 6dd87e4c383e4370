#pragma once
// Test names for table cases: the case's `what`, letters and digits kept.
#include <cctype>
#include <string>

namespace lx::test {

template <class Info>
std::string CaseName(const Info& info) {
  std::string name = info.param.what;
  for (char& ch : name)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
}

}  // namespace lx::test
