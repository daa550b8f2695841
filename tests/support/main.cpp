#include <QApplication>
#include <QLocale>

#include <gtest/gtest.h>

// Every test runs with an application object (pictures are decoded by plugins) and a pinned locale,
// on the offscreen platform unless the environment names another.
int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
