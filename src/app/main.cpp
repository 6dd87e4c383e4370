#include "app/startup.h"

int main(int argc, char** argv) { return lx::RunProgram(argc, argv); }
