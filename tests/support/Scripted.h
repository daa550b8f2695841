#pragma once

#include "Printers.h"
#include "Program.h"
#include "ScriptedPlatform.h"
#include "WindowTable.h"

#include <gtest/gtest.h>

#include <memory>

namespace orv::test {

// A whole program on the scripted platform, started into the main menu.
struct ScriptedProgram {
    ScriptedPlatform platform;
    std::unique_ptr<Program> program = std::make_unique<Program>(platform, makeWindowTable());

    explicit ScriptedProgram(bool start = true) {
        if (start)
            program->start();
    }
    template <class T>
    T& window() {
        return program->instance<T>();
    }
    // The platform log from this point on.
    void clearLog() { platform.log.clear(); }
};

} // namespace orv::test
