#pragma once

#include "Dayloom/Pendraview/PnUILabeledGadget.h"
#include "zeblink/ZebTravelEstimates.h"

#include <cstdint>
#include <map>
#include <set>

namespace dayloom {

class PnUIPopUpButton;
class PnUITravelTimeSpinnerView;
class UxMenuItem;
class UxImage;

/// The event's travel-time row: a menu of fixed durations, the estimates of the journey from where the user will
/// start, the event's own custom value and a window for another. A choice writes the travel time, and the start of
/// the journey, and saves.
class PnUITravelTimeGadget : public PnUILabeledGadget {
public:
    void init(const Ref<PnViewController>& viewController);

    /// The tags of the menu's items; positive ones are minutes.
    enum Tag : long { None = 0, Custom = -1, Calculating = -2, Driving = -3, Walking = -4, Transit = -5 };

    std::optional<std::string> labelString() const override;
    Ref<UxView> control() const override;
    double pixelsBetweenLabelAndControl() const override { return 4.0; }
    double baselineOffset() const override { return 0.0; }
    std::optional<PnChangeSummary> interestedChangeKeys() const override;
    bool isEditable() const override;
    bool shouldDisplay() const override;
    void updateWithChanges(const PnChangeSummary* changes) override;

    const Ref<PnUIPopUpButton>& popUpButton() const { return _popUpButton; }
    long selectedDuration() const { return _selectedDuration; }
    const std::optional<ZebLocation>& startLocation() const { return _startLocation; }
    const Ref<PnUITravelTimeSpinnerView>& spinnerView() const { return _spinnerView; }

    /// The menu is about to open: finds the start and asks for the estimates that are missing.
    void popUpButtonClicked();
    void durationChosen(UxMenuItem& item);
    void showCustomTravelTimePicker();

    /// Where the journey most likely starts: the place of the event before, work in work hours, home, or here.
    ZebLocation findEventStartLocation() const;
    static std::string localizedTravelTimeChoiceString(
        double duration, const std::optional<ZebLocation>& from, bool includeLocation);
    static Ref<UxImage> imageForRouteType(std::string_view type);
    static void messageTraceTravelTimeDurationSelected(long tag);
    /// Whether the last lines of the location's and the end location's addresses are the same country.
    bool startingCountryEqualsEndingCountry() const;

private:
    void _calculateTravelTime();
    void _populatePopUpButton();
    Ref<UxMenuItem> _menuItemWithDuration(long tag, std::string title);
    void _addCustomItemIfNeeded();
    void _addRoutesSectionIfNeeded();
    std::vector<Ref<UxMenuItem>> _validRouteMenuItems();
    void _updateRoutesSectionWithValidResults();
    void _fileResults(const ZebRouteResults& results);
    void _updateStartLocationWithResults(const ZebRouteResults& results);
    void _emptyRouteCaches();

    Ref<PnUIPopUpButton> _popUpButton;
    std::map<std::string, ZebRoute> _validRoutes;
    std::set<std::string> _currentlyCalculatingRoutes;
    std::set<std::string> _errorRoutes;
    std::set<std::string> _supportedRouteTypes;
    long _selectedDuration = 0;
    std::optional<std::string> _lastEventIdentifier;
    std::optional<std::string> _lastLocation;
    std::optional<ZebLocation> _startLocation;
    /// Counts the times the route caches were emptied: an answer to a request made before is not filed.
    std::uint64_t _routeCacheGeneration = 0;
    Ref<PnUITravelTimeSpinnerView> _spinnerView;
    Ref<UxMenuItem> _calculatingRoutesPlaceholderMenuItem;
    Ref<UxMenuItem> _routesSectionTopSeparator;
    Ref<UxMenuItem> _routesSectionBottomSeparator;
    Ref<UxMenuItem> _customValueItem;
};

}
