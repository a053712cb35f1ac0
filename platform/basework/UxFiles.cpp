#include "basework/UxFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace dayloom {
namespace {

std::string folderIn(QStandardPaths::StandardLocation location)
{
    return QFile::encodeName(QStandardPaths::writableLocation(location)).toStdString() + "/dayloom";
}

}

std::optional<std::string> contentsOfFile(const std::string& path)
{
    QFile file(QFile::decodeName(path.c_str()));
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll().toStdString();
}

bool writeToFileAtomically(std::string_view contents, const std::string& path)
{
    QSaveFile file(QFile::decodeName(path.c_str()));
    if (!QDir().mkpath(QFileInfo(file.fileName()).path()) || !file.open(QIODevice::WriteOnly))
        return false;
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    file.write(contents.data(), std::ssize(contents));
    return file.commit();
}

std::string UxConfigurationFolder()
{
    return folderIn(QStandardPaths::GenericConfigLocation);
}

std::string UxDataFolder()
{
    return folderIn(QStandardPaths::GenericDataLocation);
}

}
