#include "frmInf.h"

namespace orv {

void frmInf::go1(const QVariant& lab) {
    c().statusbar.setCaption(QString());
    strText = lab.toString();
    c().timer1.setEnabled(true);
}

void frmInf::Комманда1_Click() { go1(c().t1.text()); }

void frmInf::timer1_Timer() {
    // Lengths alone are compared: the caption is always a prefix of the text.
    const auto n = strText.size();
    const auto k = c().statusbar.caption().size();
    if (k == n) {
        c().timer1.setEnabled(false);
        return;
    }
    c().statusbar.setCaption(strText.left(k + 1));
}

} // namespace orv
