/*
 * Picks a file's icon from its MIME type. For a file that exists, Qt may look at the contents as
 * well as the name, so a missing extension can still lead to the right picture.
 */
#include "paneforge/drawing/UxImage.h"
#include "paneforge/windows/UxWorkspace.h"

#include <QFileInfo>
#include <QMimeDatabase>

namespace dayloom {
namespace {

// The first match wins, so narrow kinds come before broad ones. SVG inherits XML but is caught as
// an image, and HTML inherits plain text but is caught as code.
std::string_view iconNameForType(const QMimeType& type)
{
    const auto name = type.name();
    // True for the type itself and its descendants, so C++ source counts as C source.
    const auto is = [&](const char* kind) { return type.inherits(QString::fromLatin1(kind)); };
    if (name.startsWith(u"image/"))
        return "UxFileIconImage";
    if (name.startsWith(u"audio/"))
        return "UxFileIconAudio";
    if (name.startsWith(u"video/"))
        return "UxFileIconVideo";
    if (is("application/pdf"))
        return "UxFileIconPDF";
    if (is("application/zip") || is("application/x-tar") || is("application/gzip") || is("application/x-7z-compressed"))
        return "UxFileIconArchive";
    if (name.contains(u"spreadsheet") || is("text/csv"))
        return "UxFileIconSpreadsheet";
    if (name.contains(u"presentation"))
        return "UxFileIconPresentation";
    if (is("text/x-csrc") || is("application/json") || is("application/xml") || is("text/html")
        || is("application/x-shellscript") || is("text/x-python"))
        return "UxFileIconCode";
    if (is("text/plain") || name.contains(u"document") || name.contains(u"word"))
        return "UxFileIconText";
    return "UxFileIconGeneric";
}

}

Ref<UxImage> UxWorkspace::iconForFile(const std::string& path)
{
    const QMimeDatabase types;
    const auto file = QString::fromStdString(path);
    // A file that is not there yet is known by its name alone.
    const auto type = QFileInfo::exists(file) ? types.mimeTypeForFile(file)
                                              : types.mimeTypeForFile(file, QMimeDatabase::MatchExtension);
    // The copy keeps a caller's drawing out of the named image.
    return UxImage::imageNamed(iconNameForType(type))->copy();
}

}
