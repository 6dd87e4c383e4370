#include "state/shared_state.h"

namespace lx {

Shared G;

void resetShared() { G = Shared{}; }

}  // namespace lx
