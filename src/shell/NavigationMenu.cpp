/*
 * Builds the menu as a tree, in which a submenu item points to its parent through container, and
 * turns each click into a navigation call on the owning window. The copy value picks captions,
 * decides which optional items exist and, for two entries, how a click behaves. Parents have to be
 * declared before their children, because the children take their addresses. The handlers capture
 * this, so a menu has to stay at its address while its items can be clicked.
 */
#include "NavigationMenu.h"

namespace orv {

namespace {
// Returns null for an item this copy lacks, so users of nas, creators and avt have to test the
// pointer first. The settings, handler included, are built either way and simply dropped when the
// item is absent.
std::unique_ptr<MenuItem> itemIf(bool present, Settings s) {
    return present ? std::make_unique<MenuItem>(std::move(s)) : nullptr;
}
} // namespace

// Members are built in declaration order, which is the menu's display order.
NavigationMenu::NavigationMenu(Form& owner, MenuCopy copy)
    : owner(owner), copy(copy),
      info({.name = "info", .index = 2, .caption = "Справочник"}),
      formul({.name = "formul", .container = &info, .caption = "Формулы"}),
      funt({.name = "funt", .container = &formul, .caption = "Фунты-килограммы",
            .onClick = sideStep(WindowClass::Form9)}),
      speed({.name = "speed", .container = &formul, .caption = "Перевод скорости",
             .onClick = sideStep(WindowClass::Form11)}),
      dist({.name = "dist", .container = &formul, .caption = "Расчет расстояния",
            .onClick = sideStep(WindowClass::Form12)}),
      om({.name = "om", .container = &formul, .caption = "Закон Ома", .onClick = sideStep(WindowClass::Form7)}),
      prov({.name = "prov", .container = &formul,
            .caption = copy == MenuCopy::Form1 ? "Соединение проводников" : "Сопротивление проводников",
            .onClick = sideStep(WindowClass::Form8)}),
      crv({.name = "crv", .container = &formul, .caption = "Кроссворд", .onClick = sideStep(WindowClass::frmcrv)}),
      science({.name = "science", .container = &info, .caption = "Ученые",
               .onClick = [this](std::int16_t) { science_Click(); }}),
      game({.name = "game", .index = 3,
            .caption = copy == MenuCopy::Form1 ? "Собери картинку" : "Физический пазл",
            // On Form3 the item only opens its submenu.
            .onClick = copy == MenuCopy::Form3 ? Handler() : switchShowFirst(WindowClass::Form3)}),
      nas(itemIf(copy == MenuCopy::Form3, {.name = "nas", .container = &game, .caption = "Назад",
                                           .onClick = sideStep(WindowClass::Form1)})),
      creators(itemIf(copy != MenuCopy::Form4, {.name = "creators", .index = 4, .caption = "Об авторах",
                                                .onClick = switchShowFirst(WindowClass::Form4)})),
      avt(itemIf(copy == MenuCopy::Form4, {.name = "avt", .caption = "Авторы проекта",
                                           .onClick = sideStep(WindowClass::frmInf)})),
      exit({.name = "exit", .index = 5, .caption = "Выход", .onClick = [this](std::int16_t) { this->owner.endProgram(); }}) {}

// Builds a handler without navigating: the owner's method of the same name runs when the item is
// clicked. The target is captured by value, so it outlives this call.
Handler NavigationMenu::sideStep(WindowClass target) {
    return [this, target](std::int16_t) { owner.sideStep(target); };
}

Handler NavigationMenu::switchShowFirst(WindowClass target) {
    return [this, target](std::int16_t) { owner.switchShowFirst(target); };
}

// Decides at the click from copy, where the other items have their kind of step fixed when they
// are built.
void NavigationMenu::science_Click() {
    // The main menu vanishes before the gallery comes; the other two windows stay until it is up.
    if (copy == MenuCopy::Form1)
        owner.switchHideFirst(WindowClass::Form5);
    else
        owner.switchShowFirst(WindowClass::Form5);
}

} // namespace orv
