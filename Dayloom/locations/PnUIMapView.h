#pragma once

#include "basework/UxURL.h"
#include "maps/TpMapView.h"
#include "places/TpMapItem.h"

namespace dayloom {

/// The pin of the map row.
class PnUIMapGadgetMapAnnotation : public UxObject, public TpAnnotation {
public:
    GvLocationCoordinate2D coordinate() const override { return _coordinate; }
    void setCoordinate(GvLocationCoordinate2D coordinate) { _coordinate = coordinate; }
    std::optional<std::string> title() const override { return _title; }
    void setTitle(std::optional<std::string> title) { _title = std::move(title); }
    std::optional<std::string> subtitle() const override { return _subtitle; }
    void setSubtitle(std::optional<std::string> subtitle) { _subtitle = std::move(subtitle); }

    /// The same texts and exactly the same coordinate.
    bool isEqual(const PnUIMapGadgetMapAnnotation& other) const;

private:
    GvLocationCoordinate2D _coordinate;
    std::optional<std::string> _title;
    std::optional<std::string> _subtitle;
};

/// The map of the map row: a click opens the place, or the way to it from the start of the journey, on the desktop;
/// the wheel scrolls the inspector.
class PnUIMapView : public TpMapView {
public:
    const std::optional<TpMapItem>& location() const { return _location; }
    /// Also names the map to assistive technology after the place.
    void setLocation(std::optional<TpMapItem> location);
    const std::optional<TpMapItem>& startLocation() const { return _startLocation; }
    void setStartLocation(std::optional<TpMapItem> location) { _startLocation = std::move(location); }
    /// Opens the place's own entry of the map service; none when its place has no handle.
    const std::optional<UxURL>& mapHandleURL() const { return _mapHandleURL; }
    void setMapHandleURL(std::optional<UxURL> url) { _mapHandleURL = std::move(url); }
    /// The address, kept for the host.
    const std::optional<std::string>& searchString() const { return _searchString; }
    void setSearchString(std::optional<std::string> text) { _searchString = std::move(text); }
    bool directionsAreWalking() const { return _directionsAreWalking; }
    void setDirectionsAreWalking(bool walking) { _directionsAreWalking = walking; }
    bool suggestedEvent() const { return _suggestedEvent; }
    void setSuggestedEvent(bool suggested) { _suggestedEvent = suggested; }

    /// What a click opens: the handle's URL for the place alone; otherwise the way there, from the start, through the
    /// user's directions template, or the place's "geo:" URI.
    std::optional<UxURL> urlToOpen() const;

    void mouseDown(const UxEvent& event) override;
    void mouseDragged(const UxEvent&) override {}
    void mouseUp(const UxEvent&) override {}
    void scrollWheel(const UxEvent& event) override;
    void resetCursorRects() override;

    /// The user-defaults key of the directions template, in which {fromLatitude}, {fromLongitude}, {toLatitude},
    /// {toLongitude} and {mode} ("driving" or "walking") stand for their values.
    static constexpr std::string_view directionsTemplateKey = "DlmDirectionsURLTemplate";

private:
    std::optional<TpMapItem> _location;
    std::optional<TpMapItem> _startLocation;
    std::optional<UxURL> _mapHandleURL;
    std::optional<std::string> _searchString;
    bool _directionsAreWalking = false;
    bool _suggestedEvent = false;
};

}
