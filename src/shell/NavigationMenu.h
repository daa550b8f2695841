#pragma once

#include "Control.h"
#include "Form.h"

#include <memory>

namespace orv {

// Which of the three windows carries the menu bar: the copies differ in a few captions and items.
enum class MenuCopy { Form1, Form3, Form4 };

// The menu bar through which the pupil reaches every part of the program. Each carrying window
// holds its own copy, built with the window; every plain item takes exactly one navigation step.
struct NavigationMenu {
    NavigationMenu(Form& owner, MenuCopy copy);

    Form& owner;
    MenuCopy copy;
    MenuItem info;
    MenuItem formul;
    MenuItem funt;
    MenuItem speed;
    MenuItem dist;
    MenuItem om;
    MenuItem prov;
    MenuItem crv;
    MenuItem science;
    MenuItem game;
    std::unique_ptr<MenuItem> nas;      // Form3 only
    std::unique_ptr<MenuItem> creators; // Form1 and Form3
    std::unique_ptr<MenuItem> avt;      // Form4 only
    MenuItem exit;

private:
    Handler sideStep(WindowClass target);
    Handler switchShowFirst(WindowClass target);
    void science_Click();
};

} // namespace orv
