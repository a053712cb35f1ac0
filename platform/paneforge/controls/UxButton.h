#pragma once

#include "paneforge/controls/UxButtonCell.h"
#include "paneforge/controls/UxControl.h"

namespace dayloom {

/// A push button, check box or radio button. It sends its action when a press is released inside it, on Space while
/// it has the keyboard, and on its key equivalent.
class UxButton : public UxControl {
public:
    /// These two are laid out by constraints.
    static Ref<UxButton> buttonWithTitle(std::string title, std::function<void()> action = {});
    static Ref<UxButton> checkboxWithTitle(std::string title, std::function<void()> action = {});

    UxButtonCell* cell() const { return static_cast<UxButtonCell*>(UxControl::cell()); }

    void setButtonType(UxButtonType type) { cell()->setButtonType(type); }
    bool isOn() const { return cell()->isOn(); }
    void setOn(bool on);

    std::string title() const { return cell()->title(); }
    void setTitle(std::string title) { setStringValue(std::move(title)); }
    UxAttributedString attributedTitle() const { return attributedStringValue(); }
    void setAttributedTitle(UxAttributedString title) { setAttributedStringValue(std::move(title)); }
    void setAttributedAlternateTitle(UxAttributedString title)
    {
        cell()->setAttributedAlternateTitle(std::move(title));
    }
    const Ref<UxImage>& image() const { return cell()->image(); }
    void setImage(Ref<UxImage> image) { cell()->setImage(std::move(image)); }
    const Ref<UxImage>& alternateImage() const { return cell()->alternateImage(); }
    void setAlternateImage(Ref<UxImage> image) { cell()->setAlternateImage(std::move(image)); }
    UxImagePosition imagePosition() const { return cell()->imagePosition(); }
    void setImagePosition(UxImagePosition position) { cell()->setImagePosition(position); }
    void setImageScaling(UxImageScaling scaling) { cell()->setImageScaling(scaling); }

    bool isBordered() const { return cell()->isBordered(); }
    void setBordered(bool bordered) { cell()->setBordered(bordered); }
    void setShowsBorderOnlyWhileMouseInside(bool only) { cell()->setShowsBorderOnlyWhileMouseInside(only); }
    const std::string& keyEquivalent() const { return cell()->keyEquivalent(); }
    void setKeyEquivalent(std::string key, UxEventModifierFlags modifiers = {});
    /// `LeftMouseUp` at first. With `LeftMouseDown` the press itself acts, as suits a button that opens a menu.
    void sendActionOn(UxEventType type) { _actionEventType = type; }
    void setRefusesFirstResponder(bool refuses) { _refusesFirstResponder = refuses; }

    /// Does what a click does, unless the button is disabled.
    virtual void performClick();

    void cellDidChange(UxCell::Change change) override;
    UxEdgeInsets alignmentRectInsets() const override;
    UxBezierPath focusRingMask() const override;
    void updateTrackingAreas() override;
    bool acceptsFirstResponder() const override;
    void mouseDown(const UxEvent& event) override;
    void mouseDragged(const UxEvent& event) override;
    void mouseUp(const UxEvent& event) override;
    void keyDown(const UxEvent& event) override;
    bool performKeyEquivalent(const UxEvent& event) override;
    std::vector<UxAccessibilityAction> accessibilityActionNames() const override;
    bool accessibilityPerformAction(UxAccessibilityAction action) override;

protected:
    Ref<UxCell> makeCell() const override;

private:
    void _followTrackingRect();

    std::optional<UxTrackingArea> _trackingArea;
    UxEventModifierFlags _keyEquivalentModifiers{};
    UxEventType _actionEventType = UxEventType::LeftMouseUp;
    bool _refusesFirstResponder = false;
    bool _isTrackingPress = false;
};

}
