/*
 * Runs the tests under an offscreen QApplication.
 */
#include "paneforge/qt/UxOffscreen.h"
#include "support/Surroundings.h"

#include <QApplication>

int main(int argc, char** argv)
{
    dayloom::isolateProcess();
    dayloom::UxUseOffscreenDisplay();
    int result = 0;
    {
        // The inner scope destroys the application first, since endTests() never returns.
        const QApplication application(argc, argv);
        result = dayloom::runAllTests(argc, argv);
    }
    dayloom::endTests(result);
}
