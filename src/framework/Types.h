#pragma once

#include <QRgb>
#include <QString>

#include <cstdint>
#include <functional>

namespace orv {

// The fourteen window classes, in the order of the program's window table.
enum class WindowClass : int {
    Form1,
    Form3,
    Form4,
    Form5,
    Form7,
    Form12,
    Form11,
    Form10,
    Form8,
    Form9,
    frm2,
    frm3,
    frmcrv,
    frmInf,
};
inline constexpr int kWindowCount = 14;

const char* windowClassName(WindowClass w);

// A colour as the layouts store it: a 24-bit value or a system colour by its index.
class Color {
public:
    enum class Kind : std::uint8_t { None, Bgr, System };

    constexpr Color() = default;
    static constexpr Color none() { return {}; }
    // The stored value &H00bbggrr&: blue in the high byte, red in the low byte.
    static constexpr Color bgr(std::uint32_t v) { return Color(Kind::Bgr, v & 0xFFFFFF); }
    static constexpr Color rgb(int r, int g, int b) {
        return bgr(std::uint32_t(b & 255) << 16 | std::uint32_t(g & 255) << 8 | std::uint32_t(r & 255));
    }
    // System colour index: 0 scroll bar, 1 desktop, 5 window background, 8 window text,
    // 13 highlight, 14 highlight text, 15 button face.
    static constexpr Color system(int index) { return Color(Kind::System, std::uint32_t(index)); }

    constexpr Kind kind() const { return kind_; }
    constexpr bool isNone() const { return kind_ == Kind::None; }
    constexpr std::uint32_t value() const { return value_; }
    constexpr bool operator==(const Color&) const = default;

    // Resolves to an RGB value; system colours come from the given table.
    QRgb toRgb(const std::function<QRgb(int)>& systemColor) const;

private:
    constexpr Color(Kind k, std::uint32_t v) : kind_(k), value_(v) {}
    Kind kind_ = Kind::None;
    std::uint32_t value_ = 0;
};

// A font by name, size in points and weight; an empty family means "inherit".
struct Font {
    QString family;
    double size = 0;
    int weight = 400;
    bool isSet() const { return !family.isEmpty(); }
    bool operator==(const Font&) const = default;
};

enum class Align { Left, Right, Center };
enum class Border { None, Single, Sunken };
enum class ShapeKind { Rectangle, Square, Oval, Circle, RoundedRectangle, RoundedSquare };
enum class BorderStyle { FixedSingle, FixedDialog };
enum class Placement { WindowSystem, CenterScreen, Fixed };
enum class MousePointer { Default, Icon };
enum class DrawMode { CopyPen, Whiteness };

enum class MsgButtons { Ok, YesNo };
enum class MsgResult { Ok, Yes, No };

inline constexpr int kTwipsPerPixel = 15;
int twipsToPixels(double twips);

} // namespace orv
