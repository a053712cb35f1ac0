/*
 * Isolates the process before Qt starts and reads the environment.
 */
#include "support/Surroundings.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    dayloom::isolateProcess();
    const QCoreApplication application(argc, argv);
    return dayloom::runAllTests(argc, argv);
}
