#include "toolkit/printer.h"

#include "toolkit/services.h"

namespace lx::tk {

namespace {
class NoOutput : public PrintOutput {};
}  // namespace

std::unique_ptr<PrintOutput> makeSystemPrintOutput() { return std::make_unique<NoOutput>(); }

}  // namespace lx::tk
