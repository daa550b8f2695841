#pragma once

#include "Program.h"

namespace orv {

// The fourteen window classes, in the order of the window table.
Program::WindowTable makeWindowTable();

} // namespace orv
