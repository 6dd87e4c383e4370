#pragma once
// Ending the program. Tests install their own handler to see the call.
#include <functional>

namespace lx::tk {

void EndProgram();
void setEndHandler(std::function<void()> handler);

}  // namespace lx::tk
