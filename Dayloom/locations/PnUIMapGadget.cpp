/*
 * Shows the event's place on a map with a pin and lays a strip with the weather over the map's
 * lower edge. An update first hides weather that no longer fits, then refreshes the map, which is
 * created at the first valid place, and asks for new weather. The answer passes through the main
 * queue and a lookup of the place's name before _showWeather fills the strip. The stored place and
 * date of the last request tell whether shown or awaited weather still belongs to the event.
 * PnUIEndLocationMapGadget reuses this for the event's end by overriding which place and date are
 * taken.
 */
#include "Dayloom/locations/PnUIMapGadget.h"

#include "Dayloom/DlmLog.h"
#include "Dayloom/Pendraview/PnViewController.h"
#include "Dayloom/locations/PnUIMapView.h"
#include "basework/UxFormat.h"
#include "basework/UxNumberFormatter.h"
#include "basework/UxQueue.h"
#include "basework/UxString.h"
#include "basework/dates/UxCalendar.h"
#include "basework/dates/UxLocale.h"
#include "paneforge/controls/UxImageView.h"
#include "paneforge/drawing/UxGraphicsContext.h"
#include "paneforge/drawing/UxImage.h"
#include "paneforge/text/UxTextField.h"
#include "paneforge/views/LxLayer.h"
#include "paneforge/views/UxAnimationGroup.h"
#include "pendra/PnEvent.h"
#include "pendra/PnStructuredLocation.h"
#include "places/ZebLocationManager.h"

#include <algorithm>
#include <cmath>

namespace dayloom {
namespace {

constexpr double minimumSpanWithEndLocation = 0.1;
constexpr double minimumSpan = 0.0055;
/// Shown for a place whose size is not known.
constexpr double commonSnapshotRadius = 1000;

bool hasValidCoordinate(const Ref<PnStructuredLocation>& location)
{
    const auto place = location ? location->geoLocation() : std::nullopt;
    return place && GvLocationCoordinate2DIsValid(place->coordinate);
}

/// The size in which the label shows its whole text in the font, measured on a label of its own.
UxSize fittingSize(const UxTextField& label, const UxFont& font)
{
    return UxTextField::labelWithString(label.stringValue(), font, label.textColor())->cell()->cellSize();
}

// An all-day event leaves out hour and minute, so it is compared by the day, while a timed one
// gets different components when it moves from 9:00 to 9:30. The time zone is among them, so the
// same clock time in another zone counts as different.
UxDateComponents componentsOf(UxDate date, const UxTimeZone& zone, bool isAllDay)
{
    auto calendar = UxCalendar::currentCalendar();
    calendar.setTimeZone(zone);
    using enum UxCalendarUnit;
    const auto units =
        isAllDay ? Era | Year | Month | Day | TimeZone : Era | Year | Month | Day | Hour | Minute | TimeZone;
    return calendar.components(units, date);
}

}

void PnUIWeatherBox::drawRect(UxGraphicsContext& context, UxRect dirtyRect)
{
    if (const auto gadget = this->gadget())
        gadget->layoutWeather();
    // One point at the top is left for the line: of a strip 28 high, the fill takes 0 to 27 and
    // the line is centred at 27.5.
    auto bounds = this->bounds();
    bounds.height -= 1;
    // Follows the appearance, so that the condition's picture, tinted like the text, stays visible in the dark.
    context.fillRect(dirtyRect.intersection(bounds), UxColor::controlBackgroundColor().colorWithAlphaComponent(0.9));
    const double top = this->bounds().y + this->bounds().height - 0.5;
    context.stroke(UxBezierPath::withPoints({{this->bounds().x, top}, {this->bounds().x + this->bounds().width, top}}),
        UxColor::controlBorderColor());
}

void PnUIMapGadget::init(const Ref<PnViewController>& viewController)
{
    PnUISingleViewGadget::init(viewController);
    // The layout formats in setUpMapView look these up by name, so they have to be there before
    // the first place arrives.
    _layoutMetrics = {{"mapViewMinHeight", 110.0}, {"mapViewStaticHeight", 225}, {"weatherViewHeight", 28}};
    setFirstKeyView(gadgetView());
    setLastKeyView(gadgetView());
}

std::optional<PnChangeSummary> PnUIMapGadget::interestedChangeKeys() const
{
    return PnChangeSummary{PnChangedLocation, PnChangedStartDate, PnChangedTravelTime};
}

Ref<UxView> PnUIMapGadget::control() const
{
    return _mapView;
}

Ref<PnEvent> PnUIMapGadget::_event() const
{
    return as<PnEvent>(item());
}

bool PnUIMapGadget::shouldDisplay() const
{
    const auto event = _event();
    if (!event)
        return false;
    // An event with a usable end place is shown by PnUIEndLocationMapGadget instead, whose
    // condition is this same test.
    if (hasValidCoordinate(event->endLocation()))
        return false;
    return hasValidCoordinate(event->structuredLocation());
}

Ref<PnStructuredLocation> PnUIMapGadget::locationToDisplay() const
{
    const auto event = _event();
    return event ? event->structuredLocation() : nullptr;
}

void PnUIMapGadget::updateWithChanges(const PnChangeSummary*)
{
    const auto event = _event();
    const auto location = locationToDisplay();
    // Forgetting the last request lets launchWeatherRequestForLocation ask again below. The strip
    // is hidden at once, so that weather of another place or time is not left standing while the
    // answer is awaited.
    if (!event || !lastFetchedWeatherIsValidForCurrentOccurrence()) {
        _lastFetchedWeatherLocation.reset();
        _lastFetchedWeatherDateComponents.reset();
        if (_weatherview)
            _weatherview->setAlphaValue(0);
    }
    if (!event || !location)
        return;
    const auto end = event->endLocation();
    // The travel start belongs to the event's main place, so a row that shows the end goes without
    // one.
    const auto start = end && location == end ? nullptr : event->travelStartLocation();
    updateMapViewWithLocation(location, start);
    launchWeatherRequestForLocation(location->geoLocation());
}

// Without a place, or with an invalid coordinate, the map keeps what it showed before. Otherwise
// the map item and the travel start are set anew each time, the region and pin only when the pin
// differs.
void PnUIMapGadget::updateMapViewWithLocation(
    const Ref<PnStructuredLocation>& location, const Ref<PnStructuredLocation>& start)
{
    const auto place = location->geoLocation();
    if (!place) {
        gadgetView()->invalidateIntrinsicContentSize();
        return;
    }
    if (!GvLocationCoordinate2DIsValid(place->coordinate)) {
        ZebLog(DlmSharedUx_Log_Inspector, ZebLogLevel::Error, "Inspector got invalid location coordinates: %@",
            location->geoURLString().value_or(""));
        return;
    }
    if (!_mapView)
        setUpMapView();
    const auto title = location->title().value_or("");
    const GvCircularRegion circle{place->coordinate, location->radius(), title};
    GvPlacemark placemark{.location = place, .name = title, .region = circle};
    if (const auto address = location->address(); address && !address->empty())
        placemark.formattedAddressLines = componentsSeparatedBy(*address, "\n");

    const auto pin = std::make_shared<PnUIMapGadgetMapAnnotation>();
    pin->setCoordinate(place->coordinate);
    // The map spans the radius, not the diameter.
    auto region = TpCoordinateRegionMakeWithDistance(circle.center, circle.radius, circle.radius);
    if (location->radius() == 0.0)
        region = TpCoordinateRegionMakeWithDistance(circle.center, commonSnapshotRadius, commonSnapshotRadius);
    const auto event = _event();
    const double smallest = event && event->endLocation() ? minimumSpanWithEndLocation : minimumSpan;
    // A radius of 200 m gives about 0.0018 degrees of latitude and is widened to 0.0055. The 1000
    // m taken for a radius of 0 gives about 0.009 and stays, unless an end place raises the
    // minimum to 0.1.
    region.span.latitudeDelta = std::max(region.span.latitudeDelta, smallest);
    region.span.longitudeDelta = std::max(region.span.longitudeDelta, smallest);

    _mapView->setLocation(TpMapItem{.placemark = placemark, .name = title, .voyraHandle = location->voyraHandle()});
    _mapView->setSearchString(location->address());
    const auto handle = location->voyraHandle();
    const auto handleURL = handle ? UxURL::withString(*handle) : std::nullopt;
    const bool isMapURL = handleURL && (handle->starts_with("https://") || handle->starts_with("geo:"));
    _mapView->setMapHandleURL(isMapURL ? handleURL : std::nullopt);

    std::optional<TpMapItem> startItem;
    if (start) {
        const auto from = start->geoLocation();
        startItem = TpMapItem{.placemark = {.location = from, .region = circle}, .name = start->title()};
        _mapView->setDirectionsAreWalking(start->routeType() == ZebRouteType_Walking);
    }
    // Set even when empty, so that the start of an earlier event does not stay with the map.
    _mapView->setStartLocation(startItem);

    const auto shown = _mapView->annotations().empty()
        ? nullptr
        : std::dynamic_pointer_cast<PnUIMapGadgetMapAnnotation>(_mapView->annotations().front());
    // An equal pin leaves region and annotations alone, so an update that changes only the time
    // does not move the map.
    if (!shown || !shown->isEqual(*pin)) {
        _mapView->setRegion(region, false);
        _mapView->removeAllAnnotations();
        _mapView->addAnnotation(pin);
    }
    _mapView->setSuggestedEvent(event && event->suggestionInfo());
    gadgetView()->invalidateIntrinsicContentSize();
}

// Does its work once, for the first valid place. The row must already be owned by a shared
// reference, because refTo(this) hands it to the map as delegate.
void PnUIMapGadget::setUpMapView()
{
    if (_mapView)
        return;
    _mapView = make<PnUIMapView>(UxRect{0, 0, 200, 110});
    _mapView->setTranslatesAutoresizingMaskIntoConstraints(false);
    _mapView->setMarkersEnabled(true);
    _mapView->setDelegate(
        std::static_pointer_cast<TpMapViewDelegate>(std::static_pointer_cast<PnUIMapGadget>(refTo(this))));
    _mapView->setZoomEnabled(false);
    _mapView->setScrollEnabled(false);
    _mapView->setVisibleMapRect(TpMapRectWorld);
    _mapView->setShowsAttribution(false);
    _mapView->setShowsAboutMapInContextualMenu(true);
    gadgetView()->addSubview(_mapView);
    const auto controller = viewController();
    // Fixed at 110 points where the controller can resize the window, and at 225 otherwise, also
    // without a controller.
    const auto height = controller && controller->canResizeWindow() ? "V:[mapView(==mapViewMinHeight)]"
                                                                    : "V:[mapView(==mapViewStaticHeight)]";
    _mapView->addConstraints(
        UxLayoutConstraint::constraintsWithVisualFormat(height, {}, _layoutMetrics, {{"mapView", _mapView}}));
    _mapView->layer()->setCornerRadius(5.0);
    _mapView->layer()->setBorderWidth(1.0);
    _mapView->layer()->setBorderColor(UxColor::withSRGB(0, 0, 0, 0.2));

    _weatherview = make<PnUIWeatherBox>();
    _mapView->addSubview(_weatherview);
    _weatherview->setAlphaValue(0);
    _weatherview->setTranslatesAutoresizingMaskIntoConstraints(false);
    _weatherview->setGadget(std::static_pointer_cast<PnUIMapGadget>(refTo(this)));
    // Pins the strip to the bottom and both sides of the map. The icon and labels inside it get no
    // constraints here: layoutWeather sets their frames.
    for (const auto format : {"V:[weatherView(==weatherViewHeight)]|", "H:|[weatherView]|"}) {
        _mapView->addConstraints(UxLayoutConstraint::constraintsWithVisualFormat(
            format, {}, _layoutMetrics, {{"weatherView", _weatherview}}));
    }
    _weatherIconView = make<UxImageView>();
    _weatherview->addSubview(_weatherIconView);
    const auto grey = UxColor::withSRGB(145 / 255.0, 145 / 255.0, 145 / 255.0);
    const auto font = controller ? controller->gadgetFont() : UxFont::systemFontOfSize(12);
    for (auto* field : {&_temperatureField, &_cityNameField}) {
        *field = UxTextField::labelWithString({}, font, grey);
        (*field)->setDrawsBackground(false);
        (*field)->setBezeled(false);
        _weatherview->addSubview(*field);
    }
    _cityNameField->setAlignment(UxTextAlignment::Right);
    setFirstKeyView(_mapView);
    setLastKeyView(_mapView);
    updateConstraints();
}

UxDateComponents PnUIMapGadget::dateComponentsForWeather() const
{
    const auto event = _event();
    const auto start = event ? event->startDate() : std::nullopt;
    return start ? componentsOf(*start, timeZoneToDisplayIn(), event->isAllDay()) : UxDateComponents{};
}

// The place must match exactly, which works because the stored one was copied from the event's own
// location; a place moved even slightly makes the weather stale. A missing place on either side
// never matches.
bool PnUIMapGadget::currentOccurrenceHasStartDateComponents(
    const UxDateComponents& components, const std::optional<GvLocation>& location) const
{
    const auto shown = locationToDisplay();
    const auto place = shown ? shown->geoLocation() : std::nullopt;
    if (!location || !place)
        return false;
    return location->distanceFromLocation(*place) == 0.0 && components == dateComponentsForWeather();
}

bool PnUIMapGadget::lastFetchedWeatherIsValidForCurrentOccurrence() const
{
    return _lastFetchedWeatherDateComponents
        && currentOccurrenceHasStartDateComponents(*_lastFetchedWeatherDateComponents, _lastFetchedWeatherLocation);
}

void PnUIMapGadget::launchWeatherRequestForLocation(const std::optional<GvLocation>& location)
{
    if (!location || !GvLocationCoordinate2DIsValid(location->coordinate)
        || lastFetchedWeatherIsValidForCurrentOccurrence())
        return;
    const auto date = dateComponentsForWeather();
    // Noted before the request goes out, so updates that come while it runs find the pair valid
    // and do not ask again. The pair also stays when no data comes, so the same place and date are
    // not requested twice in a row.
    _lastFetchedWeatherLocation = location;
    _lastFetchedWeatherDateComponents = date;
    const auto gadget = Weak<PnUIMapGadget>(std::static_pointer_cast<PnUIMapGadget>(refTo(this)));
    FyWeatherStore::sharedWeatherStore()->weatherForCoordinate(
        location->coordinate, date, [gadget, date, place = *location](std::optional<FyWeatherData> data) {
            if (!data)
                return;
            // Judged on the main queue, where the row changes, and again once the place's name is known.
            UxQueue::main().async([gadget, date, place, data = *data] {
                const auto self = gadget.lock();
                if (!self || !self->currentOccurrenceHasStartDateComponents(date, place))
                    return;
                ZebLocationManager::placemarkForLocation(place, [gadget, date, place, data](auto placemark, auto) {
                    if (const auto again = gadget.lock())
                        again->_showWeather(placemark, data, date, place);
                });
            });
        });
}

void PnUIMapGadget::_showWeather(const std::optional<GvPlacemark>& placemark, const FyWeatherData& data,
    const UxDateComponents& date, const GvLocation& location)
{
    if (!_weatherview || !currentOccurrenceHasStartDateComponents(date, location))
        return;
    const auto name = cityAndStateFromPlacemark(placemark);
    // The dash leads over to the icon and temperature that follow, as in "Portland, OR —"; without
    // a name it is left out too.
    _cityNameField->setStringValue(name ? stringWithFormat("%@ \u2014", *name) : "");
    _temperatureField->setStringValue(weatherStringForWeatherData(data).value_or(""));
    auto image = data.imageName.empty() ? nullptr : UxImage::imageNamed(data.imageName);
    if (image) {
        // The named image may be shared with other users, so the description goes on a copy.
        image = image->copy();
        image->setAccessibilityDescription(data.conditionLocalizedString);
    }
    _weatherIconView->setImage(image);
    // Laid out before the fade, so that the texts do not jump while the strip appears.
    layoutWeather();
    UxAnimationGroup fade(0.25);
    fade.animateAlphaValue(_weatherview, 1.0);
    _fade = fade.start();
}

// Portland with the state OR gives "Portland, OR", and a city without a state stands alone.
// Without a city the state is passed over in favour of the country, so OR alone gives the
// country's name.
std::optional<std::string> PnUIMapGadget::cityAndStateFromPlacemark(const std::optional<GvPlacemark>& placemark)
{
    if (!placemark)
        return std::nullopt;
    const auto first = [](std::initializer_list<const std::string*> parts) {
        for (const auto* part : parts) {
            if (!part->empty())
                return *part;
        }
        return std::string();
    };
    const auto city = first({&placemark->locality, &placemark->subLocality, &placemark->subAdministrativeArea});
    // A place without an administrative area takes the country code in its stead, giving for
    // example "Monaco, MC".
    const auto state = first({&placemark->administrativeArea, &placemark->ISOcountryCode});
    if (!city.empty() && !state.empty())
        return stringWithFormat(localizedString("(city, state) format %@, %@", "%@, %@"), city, state);
    if (city.empty()) {
        const auto country = first({&placemark->country, &placemark->ISOcountryCode});
        return country.empty() ? std::nullopt : std::optional(country);
    }
    return city;
}

// A single temperature wins over the day's range, which needs both ends: 24.6 and 13.2 give "H:25°
// L:13°", but a high without a low gives nothing.
std::optional<std::string> PnUIMapGadget::weatherStringForWeatherData(const FyWeatherData& data)
{
    const auto text = [](double temperature) {
        // Rounding to an integer first turns -0.4 into a plain 0, without a minus sign; halves go
        // away from zero, 21.5 to 22.
        return localizedStringWithUnitSymbolsUsingTemperatureString(UxNumberFormatter::localizedStringFromNumberInText(
            double(std::llround(temperature)), UxNumberFormatterStyle::Decimal));
    };
    if (data.temperatureBasedOnLocale != FyWeatherData::missing)
        return text(data.temperatureBasedOnLocale);
    if (data.temperatureHighBasedOnLocale != FyWeatherData::missing
        && data.temperatureLowBasedOnLocale != FyWeatherData::missing)
        return stringWithFormat(localizedString("H:%@ L:%@", ""), text(data.temperatureHighBasedOnLocale),
            text(data.temperatureLowBasedOnLocale));
    return std::nullopt;
}

std::string PnUIMapGadget::localizedStringWithUnitSymbolsUsingTemperatureString(const std::string& temperature)
{
    const auto locale = UxLocale::currentLocale();
    // The unit letter is added for simplified Chinese in China, 21 giving "21°C"; elsewhere the
    // degree sign stands alone.
    if (ZebRegionIsChina(locale) && ZebLanguageIsSimplifiedChinese(locale))
        return stringWithFormat(localizedString(ZebUsesCelsius(locale) ? "%@°C" : "%@°F", ""), temperature);
    return stringWithFormat(localizedString("%@°", ""), temperature);
}

void PnUIMapGadget::layoutWeather()
{
    if (!_weatherview)
        return;
    const auto controller = viewController();
    const auto font = controller ? controller->gadgetFont() : UxFont::systemFontOfSize(12);
    auto smaller = font;
    smaller.pointSize -= 2.0;
    const auto image = _weatherIconView->image();
    const auto iconSize = image ? image->size() : UxSize{};
    // Without a picture, neither its width nor the gap after it counts.
    const double gap = image ? 1.0 : 0.0;
    const double available = _mapView->frame().width - 8.0;

    // The strip lays itself out before each drawing, so the layout is worked out first and the views change only
    // where it differs: a font or a size set back and forth would ask for the drawing again, and so for ever.
    auto chosen = font;
    auto city = fittingSize(*_cityNameField, font);
    auto temperature = fittingSize(*_temperatureField, font);
    const auto widths = [&] { return city.width + temperature.width + iconSize.width + gap; };
    double total = widths();
    // Tried in the normal font, then two points smaller; if that is still too wide, the city alone
    // gives way. Say the map is 200 wide, so 192 are available: widths of 150 + 30 + 16 + 1 = 197
    // are too much, while 125 + 25 + 16 + 1 = 167 in the smaller font fit.
    if (total > available) {
        chosen = smaller;
        city = fittingSize(*_cityNameField, smaller);
        temperature = fittingSize(*_temperatureField, smaller);
        total = widths();
    }
    const bool truncates = total > available;
    if (truncates) {
        // Temperature and icon keep their full width; the floor of zero covers a map too narrow
        // even for those.
        city.width = std::max(0.0, available - temperature.width - iconSize.width - gap);
        total = available;
    }
    _cityNameField->setFont(chosen);
    _temperatureField->setFont(chosen);
    if (truncates)
        _cityNameField->cell()->setLineBreakMode(UxLineBreakMode::TruncatingMiddle);
    _weatherIconView->setFrameSize(iconSize);
    _cityNameField->setFrameSize(city);
    _temperatureField->setFrameSize(temperature);

    const double stripHeight = _weatherview->bounds().height;
    const double textY = std::round((stripHeight - city.height) / 2) + 1.0;
    // With the 167 of the example above, the city starts at 17, the icon at 17 + 125 = 142 and the
    // temperature at 142 + 16 + 1 = 159. A shortened line takes the full 192 and starts at 4.
    const double cityX = std::round((_mapView->frame().width - total) / 2);
    _cityNameField->setFrameOrigin({cityX, textY});
    const double iconX = cityX + city.width;
    _weatherIconView->setFrameOrigin({iconX, std::round((stripHeight - iconSize.height) / 2)});
    _temperatureField->setFrameOrigin({iconX + iconSize.width + gap, textY});
}

std::optional<PnChangeSummary> PnUIEndLocationMapGadget::interestedChangeKeys() const
{
    // The weather follows the end, so a move of the end alone must reach this row.
    return PnChangeSummary{PnChangedLocation, PnChangedStartDate, PnChangedEndDate, PnChangedTravelTime};
}

bool PnUIEndLocationMapGadget::shouldDisplay() const
{
    const auto event = _event();
    return event && hasValidCoordinate(event->endLocation());
}

Ref<PnStructuredLocation> PnUIEndLocationMapGadget::locationToDisplay() const
{
    const auto event = _event();
    return event ? event->endLocation() : nullptr;
}

// The end is read in its own time zone, or in the default one if it has none, and not in the zone
// the base row displays. Without an end date the components are empty.
UxDateComponents PnUIEndLocationMapGadget::dateComponentsForWeather() const
{
    const auto event = _event();
    const auto end = event ? event->endDate() : std::nullopt;
    return end ? componentsOf(*end, event->endTimeZone().value_or(UxTimeZone::defaultTimeZone()), event->isAllDay())
               : UxDateComponents{};
}

}
