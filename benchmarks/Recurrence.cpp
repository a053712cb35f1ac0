/*
 * Times two parts of repeating events: opening the custom recurrence window, and putting
 * recurrence rules into words. The first drives the real picker row with an observer that paints
 * the modal window and ends it from inside, so each iteration is one complete opening. The second
 * describes rules built beforehand from a fixed seed, and its yardstick formats the same number of
 * dates, so that the ratio sets one description against one date.
 */
#include "Dayloom/recurrence-alerts/DlmCustomRecurrenceWindowController.h"
#include "Dayloom/recurrence-alerts/PnUIRepeatPickerGadget.h"
#include "Figure.h"
#include "ShownInspector.h"
#include "basework/UxNotificationCenter.h"
#include "basework/dates/UxTimeZone.h"
#include "paneforge/windows/UxApplication.h"
#include "pendra/PnEvent.h"
#include "pendra/PnEventStore.h"
#include "pendra/PnRecurrenceRule.h"

#include <benchmark/benchmark.h>
#include <random>
#include <unicode/datefmt.h>

namespace dayloom {
namespace {

using enum PnRecurrenceFrequency;

const Figure customRecurrenceFigure("custom_recurrence_open", "customRecurrenceOpen", "plainForm", 2);
const Figure repeatTextFigure("repeat_text", "repeatText", "formatDates", 5);

// Both repeatText and formatDates loop this many times per iteration, which makes their ratio a
// cost per item. If one loop changes without the other, the figure loses its meaning.
constexpr int rulesDescribed = 1000;

/// From the choice of "Custom…" for an event that repeats monthly on the second Tuesday to the window's last frame
/// painted. The window and its controls are made before, as they are once for the whole process.
void customRecurrenceOpen(benchmark::State& state)
{
    const auto store = make<PnEventStore>();
    const auto event = storedEvent(store, "Steering group", [](PnEvent& event) {
        // Weekdays count from Sunday as 1, so {3, 2} is a Tuesday, the second of its month.
        event.setSingleRecurrenceRule(
            make<PnRecurrenceRule>(PnRecurrencePattern{.frequency = Monthly, .daysOfTheWeek = {{3, 2}}}));
    });
    const auto settings = inspectorSettings();
    settings->allowsCustomPickers = true;
    ShownInspector shown(event, {320, 700}, settings);
    shown.expandDateSection();
    const auto row = rowIn<PnUIRepeatPickerGadget>(*shown.inspector->dateTimeContainer());
    const auto popup = DlmCustomRecurrenceWindowController::sharedInstance()->window();
    if (!row)
        return state.SkipWithError("the event shows no repeat row");

    bool opened = false;
    // The notification comes while showCustomRecurrencePicker is still running, so the handler has
    // to end the modal run itself. Without abortModal the call would wait for a person.
    const auto observation = UxNotificationCenter::defaultCenter().addObserver(
        UxApplicationDidBeginModalRunNotification, nullptr, [&](const UxNotification&) {
            popup->displayIfNeeded();
            opened = true;
            UxApplication::abortModal();
        });
    for (auto _ : state) {
        // Cleared each time, so that an earlier success can't hide a window that fails to open.
        opened = false;
        row->showCustomRecurrencePicker();
        if (!opened)
            return state.SkipWithError("the window did not open");
    }
}
BENCHMARK(customRecurrenceOpen)->Unit(benchmark::kMillisecond);

std::vector<std::pair<Ref<PnRecurrenceRule>, UxDate>> seededRules()
{
    // The fixed seed gives the same rules on each run, so times can be compared.
    std::mt19937 random(1000);
    const auto pick = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    std::vector<std::pair<Ref<PnRecurrenceRule>, UxDate>> rules;
    for (int index = 0; index < rulesDescribed; ++index) {
        PnRecurrencePattern pattern{
            .frequency = static_cast<PnRecurrenceFrequency>(pick(0, 3)), .interval = pick(1, 4)};
        // About half the rules list one to three weekdays, perhaps the same one twice. Monthly and
        // yearly rules give each an ordinal from -1 to 4; the others get 0.
        if (pick(0, 1)) {
            for (int count = pick(1, 3); count > 0; --count)
                pattern.daysOfTheWeek.push_back({pick(1, 7), pattern.frequency >= Monthly ? pick(-1, 4) : 0});
        } else if (pattern.frequency >= Monthly && pick(0, 1)) {
            // Counted days go no higher than 28, which every month has.
            pattern.daysOfTheMonth = {pick(1, 28), pick(0, 1) ? -1 : pick(1, 28)};
        }
        if (pattern.frequency == Yearly && pick(0, 1))
            pattern.monthsOfTheYear = {pick(1, 12)};
        std::optional<PnRecurrenceEnd> end;
        if (pick(0, 2) == 0)
            end = PnRecurrenceEnd::recurrenceEndWithOccurrenceCount(pick(2, 20));
        rules.emplace_back(
            make<PnRecurrenceRule>(pattern, end), UxDate::withTimeIntervalSince1970(1.78e9 + index * 86400.0));
    }
    return rules;
}

/// The store's words for a thousand rules of every kind, each for a start of its own.
void repeatText(benchmark::State& state)
{
    const auto rules = seededRules();
    const auto zone = UxTimeZone::defaultTimeZone();
    for (auto _ : state) {
        for (const auto& [rule, start] : rules)
            benchmark::DoNotOptimize(rule->humanReadableDescriptionWithStartDate(start, zone));
    }
}
BENCHMARK(repeatText)->Unit(benchmark::kMillisecond);

/// A thousand dates through one ICU date format, the yardstick of the rules' words.
void formatDates(benchmark::State& state)
{
    std::unique_ptr<icu::DateFormat> format(icu::DateFormat::createDateInstance(icu::DateFormat::kMedium));
    for (auto _ : state) {
        for (int index = 0; index < rulesDescribed; ++index) {
            icu::UnicodeString text;
            // ICU counts time in milliseconds, hence the factor of 1000 on the seconds.
            format->format((1.78e9 + index * 86400.0) * 1000, text);
            std::string utf8;
            benchmark::DoNotOptimize(text.toUTF8String(utf8));
        }
    }
}
BENCHMARK(formatDates)->Unit(benchmark::kMillisecond);

}
}
