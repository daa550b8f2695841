#pragma once

#include <QLocale>
#include <QString>

#include <vector>

namespace orv::test {

// The two kinds of regional settings the number formats are checked under.
struct Separator {
    const char* name;
    QLocale locale;
};

inline std::vector<Separator> separators() {
    return {{"point", QLocale(QLocale::English, QLocale::UnitedStates)},
            {"comma", QLocale(QLocale::Russian, QLocale::Russia)}};
}

// Sets the default locale for one scope; the test main pins en_US.
struct LocaleScope {
    explicit LocaleScope(const QLocale& l) { QLocale::setDefault(l); }
    ~LocaleScope() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    LocaleScope(const LocaleScope&) = delete;
    LocaleScope& operator=(const LocaleScope&) = delete;
};

// Expected texts write the decimal separator as "·".
inline QString withSeparator(const char* text, const QLocale& l) {
    return QString::fromUtf8(text).replace(u'·', l.decimalPoint());
}

} // namespace orv::test
