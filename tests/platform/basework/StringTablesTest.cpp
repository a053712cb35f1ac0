#include "basework/UxBundle.h"
#include "basework/UxFormat.h"

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

namespace dayloom {
namespace {

/// A translation of a few keys, each in one table, as a host's compiled catalogue would give.
struct Catalogue : QTranslator {
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        const std::string key = std::string(context) + "|" + source;
        if (key == "Dayloom|show as")
            return "anzeigen als";
        if (key == "InlineInspector|Time range %@ to %@")
            return "%1$@ bis %2$@";
        if (key == "Application|New Event")
            return "Neues Ereignis";
        return {};
    }
};

TEST(StringTables, TranslateByTableAndKeyAndFallBackToTheDefaultText)
{
    Catalogue catalogue;
    QCoreApplication::installTranslator(&catalogue);
    EXPECT_EQ(localizedString("show as"), "anzeigen als");
    EXPECT_EQ(localizedString("show as", "show as", "iTIP"), "show as");
    EXPECT_EQ(
        stringWithFormat(localizedString("Time range %@ to %@", "%@ to %@", "InlineInspector"), "9", "10"), "9 bis 10");
    EXPECT_EQ(localizedString("Time range %@ to %@", "%@ to %@"), "%@ to %@");
    EXPECT_EQ(localizedString("no such key"), "no such key");
    EXPECT_EQ(UxBundle::mainBundleLocalizedString("New Event"), "Neues Ereignis");

    QCoreApplication::removeTranslator(&catalogue);
    EXPECT_EQ(localizedString("show as"), "show as");
}

}
}
