/*
 * Lays out up to three buttons and rebuilds their constraints only when the set of shown buttons
 * changes. updateButtons reads the titles from the virtual methods and, on a change of visibility,
 * removes the button constraints and empties their list. updateConstraints takes an empty list as
 * the sign to build new ones, so a refresh calls the two in that order. Clicks reach the virtual
 * click methods, which a subclass overrides.
 */
#include "Dayloom/Pendraview/PnUIThreeButtonGadget.h"

#include "Dayloom/Pendraview/PnViewController.h"
#include "Dayloom/PnUIButton.h"
#include "Dayloom/UxDrawingAdditions.h"
#include "basework/UxFormat.h"

namespace dayloom {
namespace {

constexpr double spacing = 8;
constexpr double defaultButtonWidth = 67;

}

void PnUIThreeButtonGadget::init(const Ref<PnViewController>& viewController)
{
    PnUISingleViewGadget::init(viewController);
    _control = make<UxView>();
    for (auto& button : _buttons) {
        button = _buttonWithTitle(std::nullopt);
        // Required resistance keeps a button from being squeezed below its title, despite the
        // truncating line break mode.
        button->setContentCompressionResistancePriority(UxLayoutPriorityRequired, UxLayoutOrientation::Horizontal);
        _control->addSubview(button);
    }
    // The actions hold the row weakly, because the row owns the buttons and a strong link back
    // would keep both alive.
    firstButton()->setAction(weakly(this, &PnUIThreeButtonGadget::firstButtonClicked));
    secondButton()->setAction(weakly(this, &PnUIThreeButtonGadget::secondButtonClicked));
    thirdButton()->setAction(weakly(this, &PnUIThreeButtonGadget::thirdButtonClicked));
    firstButton()->setNextKeyView(secondButton());
    secondButton()->setNextKeyView(thirdButton());
    setFirstKeyView(firstButton());
    setLastKeyView(thirdButton());
    // The buttons were made with empty titles, so this decides which of them show at the start.
    updateButtons();
}

Ref<PnUIButton> PnUIThreeButtonGadget::_buttonWithTitle(const Title& title) const
{
    const auto button = make<PnUIButton>();
    button->setTranslatesAutoresizingMaskIntoConstraints(false);
    button->cell()->setLineBreakMode(UxLineBreakMode::TruncatingTail);
    button->setTitle(title.value_or(""));
    if (const auto controller = viewController(); controller && controller->settings()->useAlternateFont)
        button->setFont(zeb_fontWithSingleStoreyA(button->font()));
    return button;
}

void PnUIThreeButtonGadget::updateButtons()
{
    const std::array titles{firstButtonTitle(), secondButtonTitle(), thirdButtonTitle()};
    for (std::size_t index = 0; index < titles.size(); ++index) {
        const auto title = titles[index].value_or("");
        // The two sides differ exactly when visibility must flip: a hidden button that gains a
        // title, or a shown one that loses it. A change from one title to another leaves the
        // constraints in place.
        if (_buttons[index]->isHidden() != title.empty()) {
            // The exchange leaves the list empty, so a second button that flips in the same pass
            // removes nothing more.
            _buttons[index]->setHidden(title.empty());
            // The row is refreshed on every keystroke; only another set of buttons needs other constraints.
            _control->removeConstraints(std::exchange(_buttonConstraints, {}));
            setNeedsUpdateConstraints(true);
        }
        // A button that has just been hidden keeps its old title.
        if (!title.empty())
            _buttons[index]->setTitle(title);
    }
}

void PnUIThreeButtonGadget::updateWithChanges(const PnChangeSummary*)
{
    updateButtons();
    // Rebuilds at once what updateButtons may have removed, without waiting for a layout pass.
    updateConstraints();
}

void PnUIThreeButtonGadget::updateConstraints()
{
    PnUISingleViewGadget::updateConstraints();
    // With all buttons hidden the list stays empty, and building it again on the next call adds
    // nothing.
    if (!_buttonConstraints.empty())
        return;
    _buttonConstraints = _constraintsForShownButtons();
    _control->addConstraints(_buttonConstraints);
}

UxLayoutConstraints PnUIThreeButtonGadget::_constraintsForShownButtons() const
{
    UxLayoutConstraints constraints;
    Ref<PnUIButton> previous;
    for (const auto& button : _buttons) {
        if (button->isHidden())
            continue;
        constraints.push_back(button->widthAnchor().constraintGreaterThanOrEqualToConstant(defaultButtonWidth));
        if (!previous) {
            // The first shown button gives the control its height; the others only share its
            // baseline.
            constraints.push_back(button->topAnchor().constraintEqualTo(_control->topAnchor()));
            constraints.push_back(button->bottomAnchor().constraintEqualTo(_control->bottomAnchor()));
            // The first button sits at the leading edge. When it is hidden, the next one shown may
            // stand further in, since it is placed from the trailing edge or the centre.
            constraints.push_back(button == firstButton()
                    ? button->leadingAnchor().constraintEqualTo(_control->leadingAnchor())
                    : button->leadingAnchor().constraintGreaterThanOrEqualTo(_control->leadingAnchor()));
        } else {
            constraints.push_back(button->lastBaselineAnchor().constraintEqualTo(previous->lastBaselineAnchor()));
            // The gap after the first button can grow beyond 8 and takes up the spare width.
            // Between the second and third it is exactly 8, which keeps them together.
            constraints.push_back(previous == firstButton()
                    ? button->leadingAnchor().constraintGreaterThanOrEqualTo(previous->trailingAnchor(), spacing)
                    : button->leadingAnchor().constraintEqualTo(previous->trailingAnchor(), spacing));
        }
        previous = button;
    }
    // A second button shown alone is centred. Otherwise the last one shown goes to the trailing
    // edge, unless it is the first, which keeps its leading position.
    if (previous == secondButton() && firstButton()->isHidden())
        constraints.push_back(previous->centerXAnchor().constraintEqualTo(_control->centerXAnchor()));
    else if (previous && previous != firstButton())
        constraints.push_back(previous->trailingAnchor().constraintEqualTo(_control->trailingAnchor()));
    return constraints;
}

PnUIThreeButtonGadget::Title PnUIThreeButtonGadget::longestStringFromArray(const Titles& titles)
{
    // Titles are compared by drawn width, not by length; an empty list gives no title.
    const auto widest = std::ranges::max_element(titles, {}, [](const auto& title) { return UxTextWidth(title, {}); });
    return widest != titles.end() ? Title(*widest) : std::nullopt;
}

double PnUIThreeButtonGadget::preferredWidth() const
{
    // Starts from the two gaps, 16 in all. Widest buttons of 60, 70 and 50 then make 196. A button
    // without listed titles still adds the width of an untitled one.
    double width = 2 * spacing;
    // Measures a throwaway button, so font and bezel count and the shown buttons are not touched.
    for (const auto& titles : {firstButtonTitles(), secondButtonTitles(), thirdButtonTitles()})
        width += _buttonWithTitle(longestStringFromArray(titles))->intrinsicContentSize().width;
    return width;
}

PnUIThreeButtonGadget::Title PnUIDoneButtonGadget::thirdButtonTitle() const
{
    return localizedString("Done");
}

void PnUIDoneButtonGadget::thirdButtonClicked()
{
    // Does nothing if the controller has been released.
    if (const auto controller = viewController())
        controller->commitObject();
}

}
