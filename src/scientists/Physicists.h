#pragma once

#include <QString>

#include <array>

namespace orv {

// One of the nine physicists that the gallery presents and the quiz asks about. The surname is
// both the gallery button's caption and the quiz's expected answer, so the two cannot differ.
struct Physicist {
    QString surname;
    QString biography; // one paragraph: full name, (born–died) — the work
    QString portrait;  // resource path
};

inline constexpr int kPhysicistCount = 9;

// The physicist of gallery slot k, 1 to 9, the buttons counted from the left.
const Physicist& physicist(int slot);

// The quiz keeps the same portraits in an order of its own: its portrait n (1 to 9) is the one of
// gallery slot kQuizSlots[n - 1].
inline constexpr std::array<int, kPhysicistCount> kQuizSlots = {4, 5, 6, 7, 2, 1, 9, 8, 3};

// The physicist on the quiz's portrait n, 1 to 9.
const Physicist& quizPhysicist(int n);

} // namespace orv
