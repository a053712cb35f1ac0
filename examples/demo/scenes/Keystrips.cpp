/*
 * Registers five scenes for the keystrip bar: four show a date scrubber, one for each kind of
 * calendar view, and the last shows a text field's suggestions. In the scrubber scenes one view is
 * both the window's content and the strip's delegate, so the strip reads the view name and date
 * from it and hands a chosen date back through goToDate. In the suggestions scene, typed text
 * reaches a delegate that answers with matching places. Both kinds end by running the run loop
 * until it is idle, so that queued work is done when the scene returns.
 */
#include "Dayloom/DlmDateLocalization.h"
#include "Dayloom/DlmDateScrubberKeystrip.h"
#include "Dayloom/DlmSuggestionsField.h"
#include "Scene.h"
#include "basework/UxClock.h"
#include "basework/UxFormat.h"
#include "basework/UxRunLoop.h"
#include "basework/UxStringComparison.h"
#include "basework/dates/UxCalendar.h"
#include "paneforge/controls/UxSegmentedControl.h"
#include "paneforge/text/UxTextField.h"
#include "paneforge/text/UxTextView.h"
#include "paneforge/windows/UxKeystripBar.h"
#include "paneforge/windows/UxWindow.h"

namespace dayloom::demo {
namespace {

/// A place to meet, with its street.
struct Cafe : UxObject {
    void init(std::string name, std::string street)
    {
        this->name = std::move(name);
        this->street = std::move(street);
    }
    std::string name;
    std::string street;
};

/// Places with a street each, so that equal names take a second line on the strip.
struct Cafes : UxObject, DlmSuggestionsFieldDelegate {
    void init()
    {
        // Only the first entry spells out std::pair: the element type is deduced from it, and the
        // braced entries after it convert to that type.
        for (const auto& [name, street] : {std::pair{"Corner Café", "Mill Lane"}, {"Corner Café", "Bridge Street"},
                 {"Copper Kettle", "Quay Road"}, {"Courtyard Tea Rooms", "Abbey Close"}})
            cafes.push_back(make<Cafe>(name, street));
    }

    void queryForString(const std::string& text, DlmSuggestionsFoundHandler handler) override
    {
        // Matches the text against the start of each name and keeps the order of the list. The
        // scene's "Co" begins all four names, so both cafés of the same name are among the
        // answers. The handler is called before this method returns, with an empty list if nothing
        // matches.
        DlmSuggestions found;
        for (const auto& cafe : cafes) {
            if (rangeOfPrefix(cafe->name, text))
                found.emplace_back(cafe);
        }
        handler(found, true);
    }

    std::optional<std::string> titleForSuggestion(const DlmSuggestion& suggestion) override
    {
        const auto cafe = suggestion.as<Cafe>();
        return cafe ? std::optional(cafe->name) : std::nullopt;
    }

    std::optional<std::string> subtitleForSuggestion(const DlmSuggestion& suggestion) override
    {
        const auto cafe = suggestion.as<Cafe>();
        return cafe ? std::optional(cafe->street) : std::nullopt;
    }

    void suggestionSelected(const std::optional<DlmSuggestion>& suggestion) override
    {
        // The suggestion may be absent or hold something other than a café, and the field may be
        // gone; in each case the text stays as it is. Otherwise the street is added, as in "Corner
        // Café, Mill Lane", which tells the two equal names apart.
        const auto cafe = suggestion ? suggestion->as<Cafe>() : nullptr;
        if (const auto shown = field.lock(); shown && cafe)
            shown->setStringValue(cafe->name + ", " + cafe->street);
    }

    std::vector<Ref<Cafe>> cafes;
    // The field has this object as its delegate, so the link back is weak and does not keep the
    // field alive.
    Weak<DlmSuggestionsField> field;
};

/// Stands for a calendar window: a choice of view, the date it shows, and the strip that follows both.
class Canvas : public UxView, public DlmDateScrubberKeystripDelegate {
public:
    // The index into this array is also the segment number, the value of _view and the number the
    // scenes pass in, so the order must match across all of them. The strip gets these names
    // untranslated; only the segment labels are localized.
    static constexpr const char* views[] = {"Daily", "Weekly", "Monthly", "Yearly"};

    void init(int view)
    {
        UxView::init();
        _view = view;
        _date = UxCalendar::currentCalendar().startOfDayForDate(UxClock::now());
        _choice = make<UxSegmentedControl>();
        _choice->setTranslatesAutoresizingMaskIntoConstraints(false);
        _choice->setSegmentCount(4);
        for (int segment = 0; segment < 4; ++segment)
            _choice->setLabel(localizedString(views[segment]), segment);
        _choice->setSelectedSegment(view);
        // The canvas owns the control and the control owns this action, so a strong reference to
        // the canvas would make a cycle. The action uses _strip, which is created further down,
        // and so must not run before init is done.
        _choice->setAction(weakly(this, [this] {
            _view = _choice->selectedSegment();
            _strip->updateKeystrip();
        }));
        _title = UxTextField::labelWithString({}, UxFont::systemFontOfSize(20, UxFontWeight::Semibold));
        for (const auto& view : std::vector<Ref<UxView>>{_choice, _title})
            addSubview(view);
        UxLayoutConstraint::activateConstraints({
            _choice->centerXAnchor().constraintEqualTo(centerXAnchor()),
            _choice->topAnchor().constraintEqualTo(topAnchor(), 16),
            _title->centerXAnchor().constraintEqualTo(centerXAnchor()),
            _title->topAnchor().constraintEqualTo(_choice->bottomAnchor(), 24),
        });
        _strip = make<DlmDateScrubberKeystrip>(std::static_pointer_cast<Canvas>(refTo(this)));
        setKeystrip(_strip->keystrip());
        _showTitle();
        // Comes last because the strip's questions are answered from _view and _date, which have
        // to be set by then.
        _strip->updateKeystrip();
    }

    // Lets showDateScrubber give the canvas the focus, so that the bar can find its strip.
    bool acceptsFirstResponder() const override { return true; }

    long daysPerWeek() override { return 7; }
    // Shifts the calendar's count from one to a count from zero: a firstWeekday of 2 gives 1.
    long firstDayOfWeek() override { return UxCalendar::currentCalendar().firstWeekday() - 1; }
    std::string currentViewName() override { return views[_view]; }
    std::optional<UxDate> titleDateInCanvas() override { return _date; }
    void goToDate(UxDate date) override
    {
        // The date is stored first, since both the title and the next titleDateInCanvas read it.
        // The strip is not refreshed here, as the call comes from it.
        _date = date;
        _showTitle();
    }

private:
    void _showTitle() { _title->setStringValue(localizedFullDate(_date)); }

    int _view = 0;
    UxDate _date;
    Ref<UxSegmentedControl> _choice;
    Ref<UxTextField> _title;
    Ref<DlmDateScrubberKeystrip> _strip;
};

void showDateScrubber(Stage& stage, int view)
{
    UxKeystripBar::shared()->setEnabled(true);
    const auto canvas = make<Canvas>(view);
    stage.show(canvas, {720, 140});
    stage.window()->makeFirstResponder(canvas);
    UxRunLoop::runUntilIdle();
}

const Scene keystripDateScrubber("keystrip-date-scrubber", [](Stage& stage) { showDateScrubber(stage, 0); });
const Scene keystripDateScrubberWeekly(
    "keystrip-date-scrubber-weekly", [](Stage& stage) { showDateScrubber(stage, 1); });
const Scene keystripDateScrubberMonthly(
    "keystrip-date-scrubber-monthly", [](Stage& stage) { showDateScrubber(stage, 2); });
const Scene keystripDateScrubberYearly(
    "keystrip-date-scrubber-yearly", [](Stage& stage) { showDateScrubber(stage, 3); });

const Scene keystripCandidates("keystrip-candidates", [](Stage& stage) {
    UxKeystripBar::shared()->setEnabled(true);
    const auto content = make<UxView>();
    const auto label = UxTextField::labelWithString(localizedString("Meet at:"));
    const auto field = make<DlmSuggestionsField>();
    field->setTranslatesAutoresizingMaskIntoConstraints(false);
    const auto cafes = stage.keep(make<Cafes>());
    cafes->field = field;
    field->setSuggestionsDelegate(cafes);
    for (const auto& view : std::vector<Ref<UxView>>{label, field})
        content->addSubview(view);
    UxLayoutConstraint::activateConstraints({
        label->leadingAnchor().constraintEqualTo(content->leadingAnchor(), 20),
        label->firstBaselineAnchor().constraintEqualTo(field->firstBaselineAnchor()),
        field->leadingAnchor().constraintEqualTo(label->trailingAnchor(), 8),
        field->trailingAnchor().constraintEqualTo(content->trailingAnchor(), -20),
        field->topAnchor().constraintEqualTo(content->topAnchor(), 24),
    });
    stage.show(content, {720, 180});

    // As if the user had begun to type the name of a café.
    stage.window()->makeFirstResponder(field);
    // The field has an editor only while it is being edited, so it must be first responder before
    // this line.
    field->currentEditor()->insertText("Co");
    UxRunLoop::runUntilIdle();
});

}
}
