#include "shell/screens.h"
