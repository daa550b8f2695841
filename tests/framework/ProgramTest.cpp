#include "Scripted.h"

#include "Form1.h"

using namespace orv;

TEST(Startup, OnlyMainMenuExists) {
    test::ScriptedProgram p;
    EXPECT_TRUE(p.program->existing(WindowClass::Form1));
    for (int i = 1; i < kWindowCount; ++i)
        EXPECT_FALSE(p.program->existing(WindowClass(i))) << windowClassName(WindowClass(i));
    EXPECT_EQ(p.platform.log, QStringList({"load Form1", "show Form1"}));
}
