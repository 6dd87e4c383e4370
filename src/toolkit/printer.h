#pragma once
// The printing surface: one printer object, one document per printout.
#include <memory>

namespace lx::tk {

class PrintDocument;

// Where a finished document goes: the default printer, a PDF file, or a
// recorder in tests.
class PrintOutput {
 public:
  virtual ~PrintOutput() = default;
};

}  // namespace lx::tk
