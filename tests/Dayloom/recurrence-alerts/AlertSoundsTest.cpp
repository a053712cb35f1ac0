/*
 * Checks how alert sounds are gathered from the system, user, local and network folders into one
 * sorted list. The fixture empties the folders around every test, a test then drops files into
 * them, and a manager made after that lists what it finds. All tests share the same folders on
 * disk, so they must not run at the same time in one place.
 */
#include "Dayloom/recurrence-alerts/ZEBSoundFileManager.h"
#include "basework/UxFiles.h"
#include "basework/UxUserDefaults.h"
#include "support/Surroundings.h"

#include <fstream>
#include <gmock/gmock.h>

namespace dayloom {
namespace {

using testing::ElementsAre;
using testing::Pair;

/// The four sound folders, which the test fills and empties again.
struct AlertSounds : testing::Test {
    AlertSounds()
    {
        // The system's folder lies inside the local one.
        for (const auto type : types)
            std::filesystem::remove_all(folderOf(type));
        // A second loop, because clearing the local folder also deletes the system folder inside
        // it. In a single loop the system folder would be created first and then lost again.
        for (const auto type : types)
            std::filesystem::create_directories(folderOf(type));
    }
    ~AlertSounds() override
    {
        for (const auto type : types)
            std::filesystem::remove_all(folderOf(type));
    }

    static std::filesystem::path folderOf(ZEBSoundType type)
    {
        // The network's folder is a setting; it is read once, so it must hold before the first look.
        static const bool networkIsSet = [] {
            const auto folder = scratchFolder().parent_path() / "network-sounds";
            return UxUserDefaults::standardUserDefaults().setObjectForKey(
                UxPropertyList(folder.string()), UxNetworkSoundsFolderKey);
        }();
        EXPECT_TRUE(networkIsSet);
        return directoryPathForZEBSoundType(type);
    }

    // The content is no real audio, so a file is listed by its extension and not by what it holds.
    static void addSound(ZEBSoundType type, const std::string& file)
    {
        std::ofstream(folderOf(type) / file) << "sound";
    }

    static std::vector<std::pair<std::string, ZEBSoundType>> listed(const ZEBSoundFileManager& manager)
    {
        std::vector<std::pair<std::string, ZEBSoundType>> files;
        for (long index = 0; index < manager.count(); ++index)
            files.emplace_back(manager.soundFileAtIndex(index)->name(), manager.soundFileAtIndex(index)->type());
        return files;
    }

    static constexpr ZEBSoundType types[] = {
        ZEBSoundType::System, ZEBSoundType::User, ZEBSoundType::Local, ZEBSoundType::Network};
};

TEST_F(AlertSounds, TheFoldersAreTheDesktopsAndTheTestsOwn)
{
    const std::string home = std::getenv("XDG_DATA_HOME");
    const std::string shared = std::getenv("XDG_DATA_DIRS");
    EXPECT_EQ(directoryPathForZEBSoundType(ZEBSoundType::System), shared + "/sounds/freedesktop/stereo");
    EXPECT_EQ(directoryPathForZEBSoundType(ZEBSoundType::User), home + "/sounds");
    EXPECT_EQ(directoryPathForZEBSoundType(ZEBSoundType::Local), shared + "/sounds");
    EXPECT_THAT(directoryPathForZEBSoundType(ZEBSoundType::Network), testing::EndsWith("/network-sounds"));
    // A value outside the enumeration gives an empty path.
    EXPECT_EQ(directoryPathForZEBSoundType(static_cast<ZEBSoundType>(7)), "");
}

TEST_F(AlertSounds, ListsTheAudioFilesOfAllFoldersByNameThenFolder)
{
    addSound(ZEBSoundType::User, "Glass.aiff");
    addSound(ZEBSoundType::System, "Glass.aif");
    addSound(ZEBSoundType::System, "bell.oga");
    addSound(ZEBSoundType::Local, "Basso.wav");
    addSound(ZEBSoundType::Network, "Chord.ogg");
    addSound(ZEBSoundType::User, "Loud.AIFF");
    addSound(ZEBSoundType::User, "notes.txt");
    const auto manager = make<ZEBSoundFileManager>();
    // Capitals sort before "bell", and equal names go by folder, system before user. "Loud.AIFF"
    // is missing because the extension is matched by case, "notes.txt" because it is no sound.
    // "bell" appears once although its folder lies inside the local one, so subfolders are not
    // searched.
    EXPECT_THAT(listed(*manager),
        ElementsAre(Pair("Basso", ZEBSoundType::Local), Pair("Chord", ZEBSoundType::Network),
            Pair("Glass", ZEBSoundType::System), Pair("Glass", ZEBSoundType::User),
            Pair("bell", ZEBSoundType::System)));
    EXPECT_EQ(manager->soundFileAtIndex(-1), nullptr);
    EXPECT_EQ(manager->soundFileAtIndex(manager->count()), nullptr);

    const auto glass = manager->soundFileAtIndex(3);
    EXPECT_EQ(glass->path(), (folderOf(ZEBSoundType::User) / "Glass.aiff").string());
    EXPECT_EQ(glass->displayName(), "Glass");
    EXPECT_EQ(glass->compareName(*manager->soundFileAtIndex(2)), 0);
    // The folder decides before the name: user comes before local, although "Glass" sorts after
    // "Basso".
    EXPECT_EQ(glass->compareTypeThenName(*manager->soundFileAtIndex(0)), -1);
}

TEST_F(AlertSounds, MissingFoldersGiveAnEmptyList)
{
    // Undoes what the constructor prepared. The destructor removes the folders again, which is no
    // error when they are gone.
    for (const auto type : types)
        std::filesystem::remove_all(folderOf(type));
    EXPECT_EQ(make<ZEBSoundFileManager>()->count(), 0);
}

}
}
