/*
 * Compares the cost of making and painting a grid of event boxes with that of similar boxes built
 * from plain Qt widgets, and checks how the cost grows with their number. Both benchmarks take
 * their positions from boxFrame and make all boxes anew in each iteration, while the events,
 * windows and first showing stay outside the timing. Removal is done with the clock stopped.
 */
#include "Dayloom/calendar-views/DlmBoxOccurrenceContentView.h"
#include "Figure.h"
#include "basework/UxRunLoop.h"
#include "paneforge/windows/UxWindow.h"
#include "pendra/PnCalendar.h"
#include "pendra/PnEvent.h"
#include "pendra/PnEventStore.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <benchmark/benchmark.h>

namespace dayloom {
namespace {

// The event boxes may take at most 0.6 of the time of the Qt ones.
const Figure boxes("boxes", "paintEventBoxes/250", "paintQtBoxes/250", 0.6);
// 2000 boxes are 8 times 250, so purely linear growth gives a ratio of 8; the limit of 10 leaves a
// quarter on top of that.
const Figure boxesGrowth("boxes_growth", "paintEventBoxes/2000", "paintEventBoxes/250", 10);

constexpr double boxWidth = 96;
constexpr double boxHeight = 48;
constexpr int columns = 20;
/// 10 June 2026, 08:00 UTC.
constexpr auto morning = UxDate::withTimeIntervalSince1970(1781078400);

// Rounds the rows up, so a part-filled last row still gets its full height: 250 boxes need (250 +
// 19) / 20 = 13 rows, which makes the grid 1920 by 624. The division has to stay in integers.
UxSize gridSize(int count)
{
    return {columns * boxWidth, (count + columns - 1) / columns * boxHeight};
}

// Fills the rows from the top, in coordinates whose y grows upward. With 250 boxes, box 0 sits at
// y = 624 - 48 = 576, and box 21, the second of the second row, at x = 96 and y = 528.
UxRect boxFrame(int index, int count)
{
    return {
        index % columns * boxWidth, gridSize(count).height - (index / columns + 1) * boxHeight, boxWidth, boxHeight};
}

/// Each box has texts of its own, as in a real week, so that nothing can be shared between them.
std::string titleOf(int index)
{
    // The index keeps every title distinct: 4 gives "Design review 4" and 6 gives "Planning 6".
    return (index % 3 ? "Design review " : "Planning ") + std::to_string(index);
}

std::string placeOf(int index)
{
    return (index % 2 ? "Studio " : "Room ") + std::to_string(index % 97);
}

struct Grid : UxObject, DlmBoxOccurrenceContentDelegate {
    // One hour is as high as one box, so 10:00 lies 2 * 48 = 96 points from the morning.
    double yValueInDayGridForDate(UxDate date) override { return (date - morning) / 3600 * boxHeight; }
    Ref<UxView> dayGridView() override { return nullptr; }
};

/// Events of several calendars, each with a time, a title and a location.
std::vector<Ref<PnEvent>> sampleEvents(int count)
{
    // The store and the calendars are made on the first call and shared by later runs; only the
    // events are new each time.
    static const auto store = PnEventStore::inMemory();
    static const auto calendars = [] {
        std::vector<Ref<PnCalendar>> calendars;
        for (const unsigned color : {0x2f7fe8u, 0x2fa852u, 0xf08a1cu, 0x9b55d6u, 0xe0457bu}) {
            auto calendar = PnCalendar::calendarForEntityType(
                PnEntityType::Event, store->acquireDefaultCalendarForNewEvents()->source());
            calendar->setColor(RwColor::fromHex(color));
            calendars.push_back(calendar);
        }
        return calendars;
    }();
    std::vector<Ref<PnEvent>> events;
    for (int index = 0; index < count; ++index) {
        auto event = PnEvent::eventWithEventStore(store);
        event->setCalendar(calendars[std::size_t(index) % calendars.size()]);
        event->setTitle(titleOf(index));
        event->setLocation(placeOf(index));
        // The starts repeat after 40 events, a quarter of an hour apart, and so run from 08:00 to
        // 17:45.
        const auto start = morning + (index % 40) * 900;
        event->setStartDate(start);
        event->setEndDate(start + 3600);
        events.push_back(event);
    }
    return events;
}

void paintEventBoxes(benchmark::State& state)
{
    const int count = int(state.range());
    const auto events = sampleEvents(count);
    const auto grid = make<Grid>();
    const auto window = make<UxWindow>(UxRect::withSize(gridSize(count)));
    const auto content = make<UxView>(UxRect::withSize(gridSize(count)));
    window->setContentView(content);
    window->orderFront();
    // Lets the window finish showing, so that the first iteration does not pay for it.
    QApplication::processEvents();
    Ref<UxView> holder;
    for (auto _ : state) {
        holder = make<UxView>(UxRect::withSize(gridSize(count)));
        for (int index = 0; index < count; ++index) {
            const auto box = make<DlmBoxOccurrenceContentView>(grid);
            box->setFrame(boxFrame(index, count));
            box->updateWithEvent(events[std::size_t(index)]);
            holder->addSubview(box);
        }
        content->addSubview(holder);
        window->displayIfNeeded();

        // Releasing the boxes is not making them.
        state.PauseTiming();
        holder->removeFromSuperview();
        holder = nullptr;
        // Handles the repaint that the removal asks for before the clock runs again.
        window->displayIfNeeded();
        state.ResumeTiming();
    }
}
BENCHMARK(paintEventBoxes)->Arg(250)->Arg(2000)->Unit(benchmark::kMillisecond);

/// What a box would be as plain widgets: a painted tile with a label for each line.
class PaintedBox : public QWidget {
public:
    PaintedBox(QWidget* parent, QColor color)
        : QWidget(parent)
        , _color(color)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), _color.lighter(170));
        painter.fillRect(0, 0, 3, height(), _color);
    }

private:
    QColor _color;
};

// The Qt yardstick, with the same frames and the same cycle of five colours as the event boxes.
void paintQtBoxes(benchmark::State& state)
{
    const int count = int(state.range());
    const auto size = gridSize(count);
    QWidget window;
    window.resize(int(size.width), int(size.height));
    window.show();
    QApplication::processEvents();
    const QColor colors[] = {0x2f7fe8, 0x2fa852, 0xf08a1c, 0x9b55d6, 0xe0457b};
    for (auto _ : state) {
        auto* holder = new QWidget(&window);
        holder->resize(window.size());
        for (int index = 0; index < count; ++index) {
            auto* box = new PaintedBox(holder, colors[index % 5]);
            const auto frame = boxFrame(index, count);
            // Qt counts y from the top, so the frame is turned over: box 0 has its upper edge at
            // 624 and lands at 0, box 21 has it at 576 and lands at 48.
            box->setGeometry(int(frame.x), int(size.height - frame.maxY()), int(boxWidth), int(boxHeight));
            auto* layout = new QVBoxLayout(box);
            layout->setContentsMargins(8, 2, 4, 2);
            layout->setSpacing(0);
            for (const char* text :
                {"10:00 AM", index % 3 ? "Design review" : "Planning", index % 2 ? "Studio 2" : "Boardroom"})
                layout->addWidget(new QLabel(text, box));
            // Together with the three labels this gives each box eight child widgets.
            for (int child = 0; child < 5; ++child)
                new QWidget(box);
        }
        // A child added to a window that is already visible stays hidden until it is shown.
        holder->show();
        QApplication::processEvents();
        window.repaint();

        state.PauseTiming();
        // Deleting the holder deletes the boxes, labels and layouts too, as Qt parents own their
        // children.
        delete holder;
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(paintQtBoxes)->Arg(250)->Unit(benchmark::kMillisecond);

}
}
