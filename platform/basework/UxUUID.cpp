/*
 * Takes a random UUID from Qt and upper-cases its text.
 */
#include "basework/UxUUID.h"

#include <QUuid>

namespace dayloom {

std::string UxUUIDString()
{
    return QUuid::createUuid().toByteArray(QUuid::WithoutBraces).toUpper().toStdString();
}

}
