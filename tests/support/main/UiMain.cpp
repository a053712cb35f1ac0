#include "paneforge/qt/UxOffscreen.h"
#include "support/Surroundings.h"

#include <QApplication>

int main(int argc, char** argv)
{
    dayloom::isolateProcess();
    dayloom::UxUseOffscreenDisplay();
    const QApplication application(argc, argv);
    return dayloom::runAllTests(argc, argv);
}
