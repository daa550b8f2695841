#include "frmcrv.h"

namespace orv {

void frmcrv::Command1_Click() {
    auto& cells = c().letterCells;
    // Every word is built before any is compared; a shared cell is read for both of its words.
    std::array<QString, kCrosswordWords.size()> built;
    for (std::size_t w = 0; w < kCrosswordWords.size(); ++w)
        for (std::int8_t n : kCrosswordWords[w].cells) {
            if (n == 0)
                break;
            built[w] += cells[std::size_t(n - 1)]->text();
        }
    int count = 0;
    for (std::size_t w = 0; w < kCrosswordWords.size(); ++w)
        if (built[w] == QString::fromUtf8(kCrosswordWords[w].answer))
            ++count;
    c().TextBox37.setText(QString::number(count));
}

void frmcrv::Command2_Click() {
    switchShowFirst(WindowClass::Form1);
}

} // namespace orv
