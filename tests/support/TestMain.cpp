// The main of every test suite: a QApplication for the widget tests (offscreen in ctest),
// the pt-BR locale that the module formats with, then the tests.
#include <QApplication>
#include <QEvent>
#include <QLocale>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Test discovery runs the suite outside ctest's environment: never reach for a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    QApplication app(argc, argv);
    const int result = RUN_ALL_TESTS();
    // Windows released by the tests wait for the event loop to delete them; let them go
    // before the application does, so that only what nobody freed counts as a leak.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return result;
}
