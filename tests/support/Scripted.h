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

// A window's control by its name, or by "Name(index)" in a control array.
inline Control& control(Form& f, const QString& name) {
    for (Control* c : f.controls())
        if (c->displayName() == name || c->name() == name)
            return *c;
    ADD_FAILURE() << "no control " << name.toStdString();
    return *f.controls().front();
}

} // namespace orv::test
