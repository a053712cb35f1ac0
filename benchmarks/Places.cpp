#include "Dayloom/DlmSuggestionsField.h"
#include "Dayloom/Pendraview/inspectors/PnEventViewController.h"
#include "Dayloom/locations/DlmLocationSuggestionManager.h"
#include "Dayloom/locations/PnUILocationGadget.h"
#include "Figure.h"
#include "Typist.h"
#include "basework/UxClock.h"
#include "basework/UxFiles.h"
#include "basework/UxRunLoop.h"
#include "basework/UxUserDefaults.h"
#include "contacts/HjRecentContactsLibrary.h"
#include "contacts/KqAutocompleteResultWindowBase.h"
#include "contacts/WqDivivuvOdor.h"
#include "maps/TpMapView.h"
#include "maps/TpTileDiskCache.h"
#include "maps/TpTileStorePrivate.h"
#include "paneforge/windows/UxApplication.h"
#include "paneforge/windows/UxWindow.h"
#include "pendra/PnEvent.h"
#include "pendra/PnEventStore.h"
#include "places/VgoCityDatabase.h"
#include "places/ZebLocationManager.h"

#include <QBuffer>
#include <QImage>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <mutex>

namespace dayloom {
namespace {

const Figure keystrokeFigure("location_keystroke", "locationKeystroke", "plainForm", 1);
const Figure panFigure("map_pan", "mapPan", "plainForm", 0.5);
const Figure basePanFigure("map_pan_base", "mapPanBase", "plainForm", 0.5);
const Figure growthFigure("suggestion_growth", "suggestionQuery/100000", "suggestionQuery/1000", 3);

/// Settings, caches and data of the benchmarks' own, so that nothing of the user's is read or written.
void keepToOwnFolders()
{
    static const bool isKept = [] {
        auto pattern = (std::filesystem::temp_directory_path() / "dayloom-bench-places-XXXXXX").string();
        static const std::string folder = mkdtemp(pattern.data());
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
            setenv(name, folder.c_str(), true);
        std::atexit([] { std::filesystem::remove_all(folder); });
        return true;
    }();
    (void)isKept;
}

class FixedPlace : public GvLocationSource {
public:
    void requestLocation(Completion completion) override
    {
        completion(GvLocation{.coordinate = {51.5, -0.12}, .horizontalAccuracy = 30}, std::nullopt);
    }
};

/// A name made of syllables, none of which begins with the letter the benchmarks search for.
std::string madeUpName(std::size_t index, std::size_t salt)
{
    static constexpr const char* syllables[] = {"ra", "mi", "ken", "sa", "to", "ve", "da", "mor", "el", "an", "bri",
        "cor", "fa", "gu", "ha", "jo", "ni", "pe", "ru", "wen"};
    std::string name;
    for (std::size_t part = 0; part < 3; ++part) {
        name += syllables[(index * 7 + part * 13 + salt) % std::size(syllables)];
        index /= std::size(syllables);
    }
    name[0] = char(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

/// An address book of that many people, each with a home address, and a tenth as many recent places. Twenty people
/// and ten places begin with "Lor", whatever the size, so that a query finds as much in a large book as in a small.
struct Places {
    explicit Places(std::size_t people)
    {
        keepToOwnFolders();
        static const char* towns[] = {"Madrid", "Munich", "Oslo", "Porto", "Rome", "Seville", "Turin", "Vienna"};
        folder = std::filesystem::temp_directory_path() / ("dayloom-bench-book-" + std::to_string(people));
        std::filesystem::create_directories(folder);
        std::string cards;
        for (std::size_t index = 0; index < people; ++index) {
            const auto given = index < 20 ? "Lor" + madeUpName(index, 1) : madeUpName(index, 1);
            const auto family = madeUpName(index / 3, 5);
            cards += "BEGIN:VCARD\nUID:p" + std::to_string(index) + "\nFN:" + given + ' ' + family + "\nN:" + family
                + ';' + given + "\nADR;TYPE=home:;;" + std::to_string(index % 200 + 1) + ' ' + madeUpName(index, 3)
                + " Street;" + towns[index % std::size(towns)] + ";;" + std::to_string(10000 + index % 9000)
                + ";Europe\nEND:VCARD\n";
        }
        writeToFileAtomically(cards, (folder / "book.vcf").string());
        WqDivivuvOdor::setSharedWqbook(make<WqDivivuvOdor>(folder.string()));
        HjRecentContactsLibrary::setDefaultInstance(make<HjRecentContactsLibrary>(""));
        for (std::size_t index = 0; index < people / 10; ++index) {
            const auto result = make<DlmLocationSuggestionResult>();
            result->setDisplayString((index < 10 ? "Lor" : "") + madeUpName(index, 7) + " Café");
            result->setAddressStrings(std::vector<std::string>{
                std::to_string(index + 1) + ' ' + madeUpName(index, 9) + " Road", towns[index % std::size(towns)]});
            result->setLocation(GvLocation{.coordinate = {51.5 + index * 1e-4, -0.1}, .horizontalAccuracy = 20});
            DlmLocationSuggestionManager::recordRecentForSuggestion(result, HjRecentsDomainCalendar);
        }
        ZebLocationManager::setLocationSource(std::make_shared<FixedPlace>());
        VgoCityDatabase::setCityTableFolder({});
        VgoCityDatabase::citiesMatching("warm");
    }
    ~Places()
    {
        WqDivivuvOdor::setSharedWqbook(nullptr);
        HjRecentContactsLibrary::setDefaultInstance(nullptr);
        ZebLocationManager::setLocationSource(nullptr);
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path folder;
};

void press(const Ref<UxWindow>& window, const std::string& text)
{
    UxApplication::sendEvent({.type = UxEventType::KeyDown,
        .window = Weak<UxWindow>(window),
        .characters = text,
        .charactersIgnoringModifiers = text});
}

/// One letter typed in the location field, the pause that lets a burst of keys pass, then the engine's groups until
/// the list is painted.
void locationKeystroke(benchmark::State& state)
{
    Places places(10'000);
    const auto store = make<PnEventStore>();
    const auto event = PnEvent::eventWithEventStore(store);
    event->setCalendar(store->acquireDefaultCalendarForNewEvents());
    event->setTitle("Lunch");
    event->setStartDate(UxDate::now() + 86400);
    event->setEndDate(UxDate::now() + 90000);
    store->saveObject(event);
    const auto settings = make<PnViewControllerSettings>();
    settings->canResizeWindow = true;
    const auto inspector = make<PnEventViewController>(settings);
    const auto window = make<UxWindow>(UxRect{0, 0, 320, 500});
    inspector->setObject(store->eventWithIdentifier(event->eventIdentifier()));
    window->setContentViewController(inspector);
    window->makeKeyAndOrderFront();
    window->displayIfNeeded();
    UxClock::stopAt(UxClock::now());
    const auto field = inspector->locationGadget()->textField();
    window->makeFirstResponder(field);
    for (const auto* letter : {"L", "o", "r"})
        press(window, letter);
    // The engine's queues run dry once its last report is in the list.
    const auto settle = [&] {
        UxClock::advance(0.3);
        UxRunLoop::runUntilIdle();
        field->suggestionWindow()->displayIfNeeded();
        window->displayIfNeeded();
        return field->isSuggestionWindowVisible();
    };
    if (!settle() || field->suggestionWindow()->results().empty())
        return state.SkipWithError("the location field lists nothing for \"Lor\"");
    Typist typist(window);
    bool typed = false;
    for (auto _ : state) {
        if (std::exchange(typed, !typed))
            typist.deleteBackward();
        else
            typist.typeLetter();
        if (!settle())
            return state.SkipWithError("the list did not come");
    }
    state.counters["rows"] = double(field->suggestionWindow()->results().size());
}
BENCHMARK(locationKeystroke)->Unit(benchmark::kMillisecond);

/// The engine's answer for one query, over that many people with addresses and a tenth as many recent places.
void suggestionQuery(benchmark::State& state)
{
    Places places(std::size_t(state.range(0)));
    const auto engine = make<DlmLocationSuggestionManager>();
    UxClock::stopAt(UxClock::now());
    std::mutex mutex;
    std::size_t reports = 0;
    std::size_t rows = 0;
    const auto ask = [&](const std::string& text) {
        {
            const std::lock_guard lock(mutex);
            reports = 0;
        }
        engine->findSuggestions(text, 0, [&](auto results, bool) {
            const std::lock_guard lock(mutex);
            ++reports;
            rows = results.size();
        });
        UxClock::advance(0.3);
        return UxRunLoop::runUntil(
            [&] {
                const std::lock_guard lock(mutex);
                return reports >= 2;
            },
            60);
    };
    ask("Lo");
    bool other = false;
    for (auto _ : state) {
        if (!ask((other = !other) ? "Lor" : "Lo"))
            return state.SkipWithError("the engine did not answer twice");
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(suggestionQuery)->Arg(1000)->Arg(100'000)->Unit(benchmark::kMillisecond);

/// A map view in a window of its own, whose tiles are all in before the panning starts.
struct PannedMap {
    explicit PannedMap(UxSize size, const TpMapRect& rect)
        : window(make<UxWindow>(UxRect{0, 0, size.width, size.height}))
        , map(make<TpMapView>(UxRect{0, 0, size.width, size.height}))
    {
        window->setContentView(map);
        window->makeKeyAndOrderFront();
        map->setVisibleMapRect(rect);
        struct Finished : TpMapViewDelegate {
            void mapViewDidFinishRenderingMap(TpMapView&, bool) override { done = true; }
            bool done = false;
        };
        const auto finished = std::make_shared<Finished>();
        map->setDelegate(finished);
        // Both ways of the pan, so that its frames find their tiles drawn.
        for (const double shift : {0.0, 0.01, -0.01, 0.0}) {
            map->setVisibleMapRect({{rect.origin.x + shift, rect.origin.y + shift}, rect.width, rect.height});
            finished->done = false;
            isReady = UxRunLoop::runUntil(
                          [&] {
                              map->setNeedsDisplay();
                              window->displayIfNeeded();
                              return finished->done;
                          },
                          120)
                && isReady;
        }
        map->setDelegate({});
    }

    /// One frame: the wheel moves the map a few points, and the window paints.
    void frame(bool back)
    {
        const double step = back ? -7 : 7;
        map->scrollWheel(
            {.type = UxEventType::ScrollWheel, .window = Weak<UxWindow>(window), .scrollingDelta = {step, step * 0.6}});
        window->displayIfNeeded();
    }

    Ref<UxWindow> window;
    Ref<TpMapView> map;
    bool isReady = true;
};

void pan(benchmark::State& state, PannedMap& shown)
{
    if (!shown.isReady)
        return state.SkipWithError("the map's tiles did not all come");
    int frames = 0;
    for (auto _ : state)
        shown.frame((frames++ / 8) % 2 == 1);
}

/// A frame of a pan over about sixty tiles of a tile server, all kept on disk from an earlier run.
void mapPan(benchmark::State& state)
{
    keepToOwnFolders();
    const std::string urlTemplate = "http://127.0.0.1:9/tiles/{z}/{x}/{y}.png";
    UxUserDefaults::standardUserDefaults().setObjectForKey(urlTemplate, TpTileServer::templateKey);
    QImage square(256, 256, QImage::Format_RGB32);
    QByteArray png;
    for (int x = 0; x < 32; ++x) {
        for (int y = 8; y < 24; ++y) {
            square.fill(QColor::fromHsv((x * 37 + y * 11) % 360, 90, 230));
            png.clear();
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            square.save(&buffer, "PNG");
            TpTileDiskCache::shared().store(urlTemplate, 5, x, y, png.toStdString());
        }
    }
    // 1,792 by 1,280 points at zoom 5 meet nine columns and seven rows of tiles.
    PannedMap shown({1792, 1280}, {{10.5 / 32, 12.5 / 32}, 7.0 / 32, 5.0 / 32});
    pan(state, shown);
    UxUserDefaults::standardUserDefaults().setObjectForKey({}, TpTileServer::templateKey);
}
BENCHMARK(mapPan)->Unit(benchmark::kMillisecond);

/// A frame of a pan over the whole base map, drawn off line, in a window of the same size.
void mapPanBase(benchmark::State& state)
{
    keepToOwnFolders();
    UxUserDefaults::standardUserDefaults().setObjectForKey({}, TpTileServer::templateKey);
    PannedMap shown({1792, 1280}, {{10.5 / 32, 12.5 / 32}, 7.0 / 32, 5.0 / 32});
    pan(state, shown);
}
BENCHMARK(mapPanBase)->Unit(benchmark::kMillisecond);

}
}
