// The board in its solved order, shared by the board's tests.
#pragma once

#include "Board.h"

#include <cstdint>

namespace orv::test {

inline Pole solved() {
    Pole p;
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 4; ++c)
            p(r, c) = std::int16_t(r == 4 && c == 4 ? 0 : 4 * (r - 1) + c);
    return p;
}

} // namespace orv::test
