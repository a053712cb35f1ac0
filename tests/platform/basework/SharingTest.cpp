/*
 * Checks property lists, the defaults files and the distributed notification centre against real
 * files in a scratch area and, for two tests, a private message bus. Defaults are addressed by
 * application identifier and read back through fresh objects, a second reader or a file put in
 * place from outside, so that a value must have gone through the disk. Notification tests add an
 * observer, let the run loop go idle so that the connection stands, post, and then run the loop
 * again, since delivery happens from there. The observers write to locals by reference, so their
 * handles are held in the same scope.
 */
#include "basework/UxBundle.h"
#include "basework/UxDistributedNotificationCenter.h"
#include "basework/UxFiles.h"
#include "basework/UxQueue.h"
#include "basework/UxRunLoop.h"
#include "basework/UxString.h"
#include "basework/UxUserDefaults.h"
#include "support/Surroundings.h"

#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace dayloom {
namespace {

using List = UxPropertyList;

TEST(PropertyLists, SurviveSerialisationAndRefuseRubbish)
{
    // The integer is 2^53 + 1, which a double cannot hold, so a list that passed its integers
    // through floating point would come back unequal. The bytes are given with a length of 2
    // because the literal holds a zero byte.
    const List list = List::Dictionary{{"$data", "no bytes"}, {"bytes", UxData{std::string("\0\xff", 2)}},
        {"values", List::Array{true, 9007199254740993LL, 1.5, 2.0, "é\n", List::Array{List::Array{}}}}};
    EXPECT_EQ(List::withSerialized(list.serialized()), list);
    EXPECT_EQ(List::withSerialized(List("text").serialized()).string(), "text");
    // "values" is an array, so asking it for a key must give a list without a string, not fail.
    EXPECT_FALSE(list["values"]["missing"].string());

    // The last entry opens 100,000 arrays and closes none. A parser that calls itself for each
    // level without a limit could run out of stack here.
    for (const auto& rubbish : {std::string(), std::string("1,2"), std::string("{\"a\":"), std::string(100'000, '[')})
        EXPECT_FALSE(List::withSerialized(rubbish));
}

TEST(UserDefaults, PersistPerApplicationAndOutliveADamagedFile)
{
    // The identifier contains path separators and "..", yet the file it leads to must lie directly
    // in the configuration folder.
    UxBundle::setMainBundleIdentifier("org.example/../Planner");
    const auto defaults = UxUserDefaults::standardUserDefaults();
    EXPECT_EQ(std::filesystem::path(defaults.filePath()).parent_path(), UxConfigurationFolder());

    // The file breaks off inside an array after a byte that is not UTF-8. Reading then gives no
    // value, and the writes that follow must still succeed over it.
    ASSERT_TRUE(writeToFileAtomically("{\"zones\": [\xff", defaults.filePath()));
    EXPECT_FALSE(defaults.objectForKey("zones"));

    const std::vector<std::string> zones{"Asia/Tokyo"};
    EXPECT_TRUE(defaults.setObjectForKey(zones, "zones"));
    EXPECT_TRUE(defaults.setObjectForKey(true, "on"));
    // A second object for the same application reads the value, so it cannot come from memory held
    // by the first one alone.
    EXPECT_EQ(UxUserDefaults::standardUserDefaults().stringArrayForKey("zones"), zones);
    EXPECT_TRUE(BfPreferencesGetAppBooleanValue("on", "org.example/../Planner"));
    EXPECT_FALSE(BfPreferencesGetAppBooleanValue("on", "org.example.Other"));

    // Setting an empty list removes the key.
    defaults.setObjectForKey({}, "on");
    EXPECT_FALSE(defaults.objectForKey("on"));
}

TEST(UserDefaults, WritersSideBySideLoseNothing)
{
    const UxUserDefaults defaults("org.example.Planner");
    // Each task sets a key of its own in the same file. A writer that put back contents read
    // before another's write would drop that other key, and the loop at the end would miss it.
    for (int writer = 0; writer < 4; ++writer)
        UxQueue::global().async([=] { defaults.setObjectForKey(writer, std::to_string(writer)); });
    UxRunLoop::runUntilIdle();
    for (int writer = 0; writer < 4; ++writer)
        EXPECT_EQ(defaults.objectForKey(std::to_string(writer)).integer(), writer);
}

TEST(UserDefaults, AFileKeptFromAnEarlierReadGivesWayToAnotherWritersFile)
{
    const UxUserDefaults defaults("org.example.Reader");
    ASSERT_TRUE(defaults.setObjectForKey("one", "word"));
    // Once the file has stood for a moment, reads come from what was parsed before.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(defaults.objectForKey("word").string(), "one");
    EXPECT_EQ(defaults.objectForKey("word").string(), "one");

    // Another program replaces the file with one of the same length, and at once it is what is read.
    ASSERT_TRUE(writeToFileAtomically("{\"word\": \"two\", \"more\": 1}\n", defaults.filePath()));
    EXPECT_EQ(defaults.objectForKey("word").string(), "two");
    // This write comes after the foreign file was put in place and must be merged into it: "more",
    // which this object did not write, has to be there afterwards.
    EXPECT_TRUE(defaults.setObjectForKey(true, "last"));
    EXPECT_EQ(defaults.objectForKey("more").integer(), 1);

    // With the file gone, the values parsed from it must go too.
    std::filesystem::remove(defaults.filePath());
    EXPECT_FALSE(defaults.objectForKey("word"));
}

TEST(DistributedNotifications, ArriveLaterWithinTheProcessWhenThereIsNoBus)
{
    // Neither address leads to a bus, and the centre then has to deliver to its own observers.
    for (const char* address : {"", "unix:path=/nowhere"}) {
        UxDistributedNotificationCenter center(address);
        int count = 0;
        const auto observation = center.addObserver("ping", [&](const auto&) { ++count; });
        center.post("ping");
        // Posting does not call observers on the spot. The count stays at 0 until the run loop
        // gets its turn.
        EXPECT_EQ(count, 0);
        UxRunLoop::runUntilIdle();
        EXPECT_EQ(count, 1);
    }
}

TEST(DistributedNotifications, CrossARealBusAndReachTheSenderOnce)
{
    const auto address = "unix:path=" + (scratchFolder() / "bus").string();
    const auto bus = startPrivateBus(address);
    ASSERT_TRUE(bus);

    // Two centres in one process each hold their own connection, and so stand for two programs.
    UxDistributedNotificationCenter here(address);
    UxDistributedNotificationCenter there(address);
    std::vector<std::string> heardHere;
    const auto listening = here.addObserver("news", [&](auto note) { heardHere.push_back(note.userInfo["text"]); });
    const auto answering = there.addObserver("news", [&](auto note) {
        // The condition keeps this observer from answering its own "réponse", which also reaches
        // it and would otherwise start an endless exchange.
        if (note.userInfo["text"] == "frage")
            there.post("news", {{"text", "réponse"}});
    });
    // Once both have connected in the background, both are listening.
    UxRunLoop::runUntilIdle();

    here.post("news", {{"text", "frage"}});
    UxRunLoop::runUntil([&] { return heardHere.size() >= 2; }, 10);
    // The sender hears its own "frage" through the same observer as the reply. Delivery both
    // directly and by way of the bus would show as "frage frage".
    EXPECT_EQ(joined(heardHere, " "), "frage réponse");
}

}
}

namespace dayloom {
namespace {

TEST(DistributedNotifications, CarryATextObjectFromAnotherProcess)
{
    const auto address = "unix:path=" + (scratchFolder() / "bus").string();
    const auto bus = startPrivateBus(address);
    ASSERT_TRUE(bus);
    UxDistributedNotificationCenter here(address);
    // An optional keeps a notification without an object apart from one whose object is an empty
    // text.
    std::vector<std::optional<std::string>> objects;
    const auto listening = here.addObserver("progress", [&](auto note) { objects.push_back(note.objectString); });
    // A bus does not keep signals for those who join later, so the observer must be connected
    // before the tool sends anything.
    UxRunLoop::runUntilIdle();

    // Another program posts as this one would, through the bus's own tool.
    for (const char* object : {"[\"42.5\"]", "[]", "not json"}) {
        // The three strings are the name, the user information and the object as a JSON array. The
        // single quotes keep the shell from taking away the double quotes inside. ["42.5"] arrives
        // as the text 42.5, while an empty array and unreadable text both arrive as a notification
        // without an object.
        const auto command = "dbus-send --bus=" + address + " --type=signal /com/vorlent/Dayloom "
            + "com.vorlent.Dayloom.Notifications.Posted string:progress string:{} string:'" + object + "'";
        ASSERT_EQ(std::system(command.c_str()), 0);
    }
    UxRunLoop::runUntil([&] { return objects.size() >= 3; }, 10);
    EXPECT_EQ(objects, (std::vector<std::optional<std::string>>{"42.5", std::nullopt, std::nullopt}));

    // The same centre posts an object of its own, which must come back from the bus as the same
    // plain text.
    here.post("progress", {}, "7");
    UxRunLoop::runUntil([&] { return objects.size() >= 4; }, 10);
    EXPECT_EQ(objects.back(), "7");
}

}
}
