/*
 * Gives window classes their names and turns stored colours and twip measures into what a display
 * needs.
 */
#include "Types.h"

#include <cmath>

namespace orv {

const char* windowClassName(WindowClass w) {
    // Indexed by the enum's value, so a change of order in WindowClass must be made here too.
    static const char* const names[kWindowCount] = {"Form1",  "Form3", "Form4", "Form5", "Form7",
                                                    "Form12", "Form11", "Form10", "Form8", "Form9",
                                                    "frm2",   "frm3",  "frmcrv", "frmInf"};
    return names[int(w)];
}

QRgb Color::toRgb(const std::function<QRgb(int)>& systemColor) const {
    switch (kind_) {
    case Kind::Bgr:
        return qRgb(int(value_ & 255), int(value_ >> 8 & 255), int(value_ >> 16 & 255));
    case Kind::System:
        return systemColor(int(value_));
    case Kind::None:
        break;
    }
    return qRgb(0, 0, 0);
}

// Rounds to the nearest pixel: 7 twips (0.47) give 0, 8 (0.53) give 1.
int twipsToPixels(double twips) { return int(std::lround(twips / kTwipsPerPixel)); }

} // namespace orv
