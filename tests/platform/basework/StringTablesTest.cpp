/*
 * Checks how a text is found: first in a translator installed by the host, then in the library's
 * own tables for the current locale, and last in the default text or the key. Numbers and lengths
 * of time inside texts follow the language the texts are in, which is English where the library
 * has no table. Translator and locale apply to the whole application, so the tests set what they
 * need before asking and take the translator out again.
 */
#include "basework/UxBundle.h"
#include "basework/UxFormat.h"
#include "basework/UxNumberFormatter.h"
#include "basework/dates/UxDateComponentsFormatter.h"
#include "basework/dates/UxLocale.h"

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

namespace dayloom {
namespace {

/// A translation of a few keys, each in one table, as a host's compiled catalogue would give.
struct Catalogue : QTranslator {
    // Qt passes the table as the context and the key as the source text. A null string tells Qt
    // that this translator has nothing, so the search goes on.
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
    // A call without a table looks in "Dayloom", as the catalogue's first key shows.
    EXPECT_EQ(localizedString("show as"), "anzeigen als");
    // The same key in another table is not found, which proves that table and key are matched
    // together.
    EXPECT_EQ(localizedString("show as", "show as", "iTIP"), "show as");
    // The translation numbers its arguments, so a language may change their order. The default
    // text is passed second and the table third.
    EXPECT_EQ(
        stringWithFormat(localizedString("Time range %@ to %@", "%@ to %@", "InlineInspector"), "9", "10"), "9 bis 10");
    EXPECT_EQ(localizedString("Time range %@ to %@", "%@ to %@"), "%@ to %@");
    EXPECT_EQ(localizedString("no such key"), "no such key");
    // The main bundle's texts are looked up under the context "Application", apart from the
    // library's tables.
    EXPECT_EQ(UxBundle::mainBundleLocalizedString("New Event"), "Neues Ereignis");

    // Texts are looked up anew for each call, so the default returns as soon as the translator is
    // gone.
    QCoreApplication::removeTranslator(&catalogue);
    EXPECT_EQ(localizedString("show as"), "show as");
}

// The change lasts beyond the calling block, so a test calls this before each group of
// expectations that needs another locale.
void useLocale(std::string_view identifier)
{
    UxLocale::setCurrentLocale(UxLocale::withIdentifier(identifier));
}

TEST(StringTables, TheLibrarysOwnTablesFollowTheLocaleAndTheHostsComeFirst)
{
    // Each row holds locale, key, table and expected text. de_AT shows that the language alone
    // picks the table. fr_FR and the unknown key give back the key itself, because the loop passes
    // no default text.
    const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
        {"de_DE", "show as", "Dayloom", "Anzeigen als"},
        {"de_AT", "Every %ld days", "Pendra", "Alle %ld Tage"},
        {"ja_JP", "show as", "Dayloom", "表示方法"},
        {"ja_JP", "Show Original", "iTIP", "オリジナルを表示"},
        {"fr_FR", "show as", "Dayloom", "show as"},
        {"de_DE", "no such key", "Dayloom", "no such key"},
    };
    for (const auto& [locale, key, table, text] : cases) {
        useLocale(locale);
        EXPECT_EQ(localizedString(key, {}, table), text) << locale << " " << key;
    }
    useLocale("ja_JP");
    // Here the key carries a note for translators, so it must not be shown. Without a table, the
    // default "Custom…" has to appear in its place.
    EXPECT_EQ(localizedString("Custom… repeat menu item", "Custom…"), "カスタム…");
    useLocale("fr_FR");
    EXPECT_EQ(localizedString("Custom… repeat menu item", "Custom…"), "Custom…");

    Catalogue catalogue;
    QCoreApplication::installTranslator(&catalogue);
    useLocale("de_DE");
    // The host's text begins with a small letter and the library's with a capital, so this
    // comparison tells which of the two answered.
    EXPECT_EQ(localizedString("show as"), "anzeigen als");
    QCoreApplication::removeTranslator(&catalogue);
}

TEST(StringTables, WithoutTablesNumbersAndUnitsInTextsAreEnglishInTheRegionsMeasures)
{
    const UxDateComponents ninetyMinutes{.hour = 1, .minute = 30};
    useLocale("de_DE");
    EXPECT_EQ(UxNumberFormatter::localizedStringFromNumberInText(1312.5), "1.312,5");
    EXPECT_EQ(UxDateComponentsFormatter::localizedStringFromDateComponents(ninetyMinutes, UxUnitsStyle::Full),
        "1 Stunde, 30 Minuten");

    // French has no table, so texts are English, but France still decides the measures: the
    // language is "en" and the system metric. 1312.5 is therefore written "1,312.5" inside a text
    // and "1 312,5", with a narrow no-break space, when it stands alone.
    useLocale("fr_FR");
    EXPECT_EQ(UxLocale::textLocale().languageCode(), "en");
    EXPECT_TRUE(UxLocale::textLocale().usesMetricSystem());
    EXPECT_EQ(UxNumberFormatter::localizedStringFromNumberInText(1312.5), "1,312.5");
    EXPECT_EQ(UxDateComponentsFormatter::localizedStringFromDateComponents(ninetyMinutes, UxUnitsStyle::Full),
        "1 hour, 30 minutes");
    // A number on its own, such as a day of the month, stays in the locale's own marks.
    EXPECT_EQ(UxNumberFormatter::localizedStringFromNumber(1312.5), "1\u202f312,5");

    // This identifier names a language without a region, so there is none to take measures from,
    // and the text locale is plain en_US.
    useLocale("nl");
    EXPECT_EQ(UxLocale::textLocale().localeIdentifier(), "en_US");
}

// English puts a space between number and unit and a comma between units. Japanese has neither, in
// the full style as in the short one.
TEST(StringTables, JapaneseLengthsCloseUpNumbersAndUnitsAsItsTablesDo)
{
    const UxDateComponents ninetyMinutes{.hour = 1, .minute = 30};
    useLocale("ja_JP");
    EXPECT_EQ(
        UxDateComponentsFormatter::localizedStringFromDateComponents(ninetyMinutes, UxUnitsStyle::Full), "1時間30分");
    EXPECT_EQ(
        UxDateComponentsFormatter::localizedStringFromDateComponents({.minute = 30}, UxUnitsStyle::Short), "30分");
}

}
}
