#include "paneforge/windows/UxPasteboard.h"

#include "paneforge/windows/PasteboardPrivate.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QUrl>

namespace dayloom {
namespace {

const QString ownTypePrefix = "application/x-dayloom.";

/// The first is the one that is written.
QStringList formatsOf(std::string_view type)
{
    if (type == UxStringPboardType)
        return {"text/plain"};
    if (type == UxURLPboardType || type == UxFilenamesPboardType)
        return {"text/uri-list"};
    if (type == UxVCardPboardType)
        return {"text/vcard", "text/x-vcard", "text/directory"};
    return {ownTypePrefix + QString::fromUtf8(type.data(), type.size())};
}

std::optional<QString> formatIn(const QMimeData& data, std::string_view type)
{
    for (const auto& format : formatsOf(type)) {
        if (data.formats().contains(format))
            return format;
    }
    return std::nullopt;
}

}

std::unique_ptr<QMimeData> copyOf(const QMimeData& data)
{
    auto copy = std::make_unique<QMimeData>();
    for (const auto& format : data.formats())
        copy->setData(format, data.data(format));
    return copy;
}

Ref<UxPasteboard> pasteboardWith(const QMimeData& data)
{
    const auto known = formatsOf(UxURLPboardType) + formatsOf(UxVCardPboardType);
    auto pasteboard = make<UxPasteboard>();
    auto& own = *pasteboard->privateData().own;
    for (const auto& format : data.formats()) {
        if (known.contains(format) || format.startsWith(ownTypePrefix))
            own.setData(format, data.data(format));
    }
    if (formatIn(data, UxStringPboardType))
        own.setText(data.text());
    return pasteboard;
}

const QMimeData* UxPasteboard::Private::contents() const
{
    static const QMimeData empty;
    const auto* data = own ? own.get() : QGuiApplication::clipboard()->mimeData();
    return data ? data : &empty;
}

UxPasteboard::UxPasteboard()
    : _private(std::make_unique<Private>())
{
}

UxPasteboard::~UxPasteboard() = default;

Ref<UxPasteboard> UxPasteboard::generalPasteboard()
{
    auto pasteboard = make<UxPasteboard>();
    pasteboard->_private->own.reset();
    return pasteboard;
}

std::vector<std::string> UxPasteboard::types() const
{
    std::vector<std::string> types;
    for (const auto& format : _private->contents()->formats()) {
        if (format.startsWith(ownTypePrefix))
            types.push_back(format.mid(ownTypePrefix.size()).toStdString());
    }
    for (const auto type : {UxVCardPboardType, UxFilenamesPboardType, UxURLPboardType, UxStringPboardType}) {
        if (hasType(type))
            types.emplace_back(type);
    }
    return types;
}

bool UxPasteboard::hasType(std::string_view type) const
{
    return formatIn(*_private->contents(), type) && (type != UxFilenamesPboardType || !fileNames().empty());
}

std::optional<std::string> UxPasteboard::availableTypeFromArray(const std::vector<std::string>& types) const
{
    const auto found = std::ranges::find_if(types, [this](const auto& type) { return hasType(type); });
    return found != types.end() ? std::optional(*found) : std::nullopt;
}

std::optional<std::string> UxPasteboard::dataForType(std::string_view type) const
{
    if (!hasType(type))
        return std::nullopt;
    const auto& data = *_private->contents();
    return type == UxStringPboardType ? data.text().toStdString() : data.data(*formatIn(data, type)).toStdString();
}

std::vector<UxURL> UxPasteboard::URLs() const
{
    std::vector<UxURL> urls;
    for (const auto& url : _private->contents()->urls()) {
        if (const auto valid = UxURL::withString(url.toEncoded().toStdString()))
            urls.push_back(*valid);
    }
    return urls;
}

std::vector<std::string> UxPasteboard::fileNames() const
{
    std::vector<std::string> paths;
    for (const auto& url : _private->contents()->urls()) {
        if (url.isLocalFile())
            paths.push_back(url.toLocalFile().toStdString());
    }
    return paths;
}

void UxPasteboard::clearContents()
{
    if (_private->own)
        _private->own->clear();
    else
        QGuiApplication::clipboard()->setMimeData(new QMimeData);
}

bool UxPasteboard::setData(std::string_view data, std::string_view type)
{
    // The clipboard takes its contents only as a whole.
    auto contents = copyOf(*_private->contents());
    contents->setData(formatsOf(type).first(), QByteArray(data.data(), data.size()));
    if (_private->own)
        _private->own = std::move(contents);
    else
        QGuiApplication::clipboard()->setMimeData(contents.release());
    return true;
}

bool UxPasteboard::writeURLs(const std::vector<UxURL>& urls)
{
    std::string list;
    for (const auto& url : urls)
        list += url.absoluteString() + "\r\n";
    return !urls.empty() && setData(list, UxURLPboardType);
}

}
