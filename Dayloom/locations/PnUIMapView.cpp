/*
 * Turns a click on the map into a URL and hands it to the desktop's workspace. The place, the
 * start and the handle are kept as set, and urlToOpen combines them only when the click comes, so
 * the order of the setters does not matter. Coordinates pass through coordinateOf, which drops
 * missing or invalid ones, before number writes them into a URI.
 */
#include "Dayloom/locations/PnUIMapView.h"

#include "basework/UxFormat.h"
#include "basework/UxString.h"
#include "basework/UxUserDefaults.h"
#include "paneforge/windows/UxWorkspace.h"
#include "zebcore/ZebUsageReports.h"

#include <charconv>

namespace dayloom {
namespace {

std::string number(double value)
{
    // With a point, whatever the program's locale says of numbers: the text goes into a URI.
    char text[64];
    // Six decimals, so 2.35 becomes 2.350000. A valid coordinate needs at most 11 characters, as
    // in -180.000000, and fits the buffer.
    return std::string(text, std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 6).ptr);
}

std::optional<GvLocationCoordinate2D> coordinateOf(const std::optional<TpMapItem>& item)
{
    if (!item || !item->placemark.location || !GvLocationCoordinate2DIsValid(item->placemark.location->coordinate))
        return std::nullopt;
    return item->placemark.location->coordinate;
}

std::optional<UxURL> geoURI(GvLocationCoordinate2D coordinate)
{
    return UxURL::withString("geo:" + number(coordinate.latitude) + ',' + number(coordinate.longitude));
}

}

bool PnUIMapGadgetMapAnnotation::isEqual(const PnUIMapGadgetMapAnnotation& other) const
{
    return _title == other._title && _subtitle == other._subtitle && _coordinate == other._coordinate;
}

void PnUIMapView::setLocation(std::optional<TpMapItem> location)
{
    _location = std::move(location);
    const auto name = _location && _location->name ? *_location->name : std::string();
    setAccessibilityLabel(stringWithFormat(localizedString("Map centered on %@"), name));
}

std::optional<UxURL> PnUIMapView::urlToOpen() const
{
    // A start rules the handle out even if its coordinate turns out to be unusable; the click then
    // falls back to the geo URI.
    if (_mapHandleURL && !_startLocation)
        return _mapHandleURL;
    const auto destination = coordinateOf(_location);
    if (!destination)
        return std::nullopt;
    const auto start = coordinateOf(_startLocation);
    const auto pattern = UxUserDefaults::standardUserDefaults().objectForKey(directionsTemplateKey).string();
    if (!start || !pattern || pattern->empty())
        return geoURI(*destination);
    // Each value is escaped, so that nothing of a place can change what the template asks for.
    std::string url = *pattern;
    for (const auto& [name, value] : std::initializer_list<std::pair<std::string_view, std::string>>{
             {"{fromLatitude}", number(start->latitude)}, {"{fromLongitude}", number(start->longitude)},
             {"{toLatitude}", number(destination->latitude)}, {"{toLongitude}", number(destination->longitude)},
             {"{mode}", _directionsAreWalking ? "walking" : "driving"}})
        url = replacingOccurrences(url, name, addingPercentEncoding(value));
    // A template that does not give a valid URL still leaves the click with the place itself.
    const auto parsed = UxURL::withString(url);
    return parsed ? parsed : geoURI(*destination);
}

void PnUIMapView::mouseDown(const UxEvent& event)
{
    // The second click of a double click arrives with a count of 2, so the URL opens once.
    if (event.clickCount != 1)
        return;
    if (const auto url = urlToOpen())
        UxWorkspace::sharedWorkspace()->openURL(*url);
    if (_suggestedEvent)
        tq_log_calendar_anticipa_pseudoevent("Opened Location in Mapquill");
}

void PnUIMapView::scrollWheel(const UxEvent& event)
{
    // The map's own wheel handling is not called, so the event reaches the views around it.
    if (const auto next = nextResponder())
        next->scrollWheel(event);
}

void PnUIMapView::resetCursorRects()
{
    addCursorRect(bounds(), UxCursor::PointingHand);
}

}
