#pragma once

#include "Dayloom/PnUIPopUpButton.h"
#include "pendra/PnForward.h"

namespace dayloom {

class PnUIGadgetContext;

/// One line of a calendar chooser's menu: an account's header, a calendar or, with nothing set, a separator.
struct CachedMenuElement {
    std::optional<std::string> sourceTitle;
    std::optional<std::string> calendarIdentifier;
    Ref<UxImage> smallIcon;
    Ref<UxImage> largeIcon;
};

/// The menu item of a calendar, which is its represented object, with the swatch in both sizes.
class ZebMenuItem : public UxMenuItem {
public:
    const Ref<UxImage>& largeIcon() const { return _largeIcon; }
    const Ref<UxImage>& smallIcon() const { return _smallIcon; }
    void setIcons(Ref<UxImage> small, Ref<UxImage> large);

private:
    Ref<UxImage> _largeIcon;
    Ref<UxImage> _smallIcon;
};

/// The appearance of a calendar chooser that can be used.
class PnUICalendarPopUpButtonAppearance : public UxAppearance {
public:
    void init() { UxAppearance::init("ZebInspectorPullDown"); }
};

/// Draws a calendar's name plainly, in the system font.
class PnUICalendarPopUpButtonCell : public PnUIPopUpButtonCell {
public:
    UxFont titleFont() const override;
    void drawWithFrame(UxGraphicsContext& context, UxRect frame, UxView& view) override;
    void drawTitleInFrame(UxGraphicsContext& context, const std::string& title, UxRect frame,
        const std::optional<std::string>& deemphasized, UxView& view) override;
};

/// Lets the user choose among the calendars that an item may move to. The list is made in the background; until it
/// is ready the menu holds only the item's own calendar, and a click waits for it.
class PnUICalendarPopUpButton : public UxPopUpButton {
public:
    void init(const Ref<PnUIInspectorContext>& viewController);

    PnUICalendarPopUpButtonCell* cell() const { return static_cast<PnUICalendarPopUpButtonCell*>(UxControl::cell()); }
    Ref<PnUIInspectorContext> viewController() const { return _viewController.lock(); }

    /// Held weakly.
    Ref<PnCalendarItem> item() const { return _item.lock(); }
    void setItem(const Ref<PnCalendarItem>& item);
    Ref<PnCalendar> selectedCalendar() const;
    bool isPopulating() const { return _isPopulating; }
    /// Has the list made again. Safe on any thread.
    void reloadPopup();

    bool isReadOnly() const { return _isReadOnly; }
    /// Also applies `showButtonBorder`.
    void setIsReadOnly(bool isReadOnly);

    bool isTruncated() const;
    /// Shows the large swatches while the title is truncated, and the small ones otherwise.
    void updateIcon();

    void mouseDown(const UxEvent& event) override;
    void performClick() override;

    /// Asked to update its constraints after each change of the menu. Held weakly.
    Ref<PnUIGadgetContext> gadget() const { return _gadget.lock(); }
    void setGadget(Weak<PnUIGadgetContext> gadget) { _gadget = std::move(gadget); }
    /// These two take effect when the menu is next made.
    bool showCalendarName() const { return _showCalendarName; }
    void setShowCalendarName(bool show) { _showCalendarName = show; }
    bool showCalendarSwatch() const { return _showCalendarSwatch; }
    void setShowCalendarSwatch(bool show) { _showCalendarSwatch = show; }
    /// Applied by `setIsReadOnly`, only while the button can be used.
    bool showButtonBorder() const { return _showButtonBorder; }
    void setShowButtonBorder(bool show) { _showButtonBorder = show; }
    /// For the owner's use.
    bool populated() const { return _populated; }
    void setPopulated(bool populated) { _populated = populated; }

protected:
    Ref<UxCell> makeCell() const override;

private:
    void _populatePopUp();
    void _populationDidFinish(const std::vector<CachedMenuElement>& cache);
    void _populatePopUpFromCache(const std::vector<CachedMenuElement>& cache);
    Ref<ZebMenuItem> _menuItemForCalendar(const Ref<PnCalendar>& calendar, const CachedMenuElement& element) const;
    void _menuDidChange();

    Weak<PnUIInspectorContext> _viewController;
    Weak<PnCalendarItem> _item;
    UxHandle _storeObservation;
    std::optional<UxEvent> _delayedEvent;
    bool _isReadOnly = false;
    bool _isPopulating = false;
    bool _shouldRepopulate = false;
    Weak<PnUIGadgetContext> _gadget;
    bool _showCalendarName = false;
    bool _showCalendarSwatch = false;
    bool _showButtonBorder = false;
    bool _populated = false;
};

}
