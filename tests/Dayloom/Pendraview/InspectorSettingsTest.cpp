/*
 * Builds inspectors from different settings records and compares the fonts, text attributes,
 * containers and flags that come out. Apart from the fixture's shared record, which some tests
 * change first, the records are made on the spot, and no inspector is put in a window. The
 * settings have to be complete before the inspector is made, as the read-only test shows.
 */
#include "SectionedInspector.h"
#include "support/library/InspectorFixture.h"
#include "zebcore/ZebLog.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

struct InspectorSettings : testing::Test, InspectorFixture {};

TEST_F(InspectorSettings, DefaultsGiveAFixedInspectorUnlessTheControllerMakesItsOwn)
{
    // A given record, even one with nothing but defaults, makes a fixed inspector, while a null
    // record lets the controller make its own. Both share the font sizes but differ in resizing
    // and in having a flexible item.
    const auto fixed = make<SectionedInspector>(make<PnViewControllerSettings>());
    const auto own = make<SectionedInspector>(nullptr);
    for (const auto& inspector : {fixed, own}) {
        EXPECT_EQ(inspector->titleFont().pointSize, 17);
        EXPECT_EQ(inspector->titleFont().weight, UxFontWeight::Medium);
        EXPECT_EQ(inspector->gadgetFont().pointSize, 13);
        EXPECT_EQ(inspector->expandedGadgetFont().pointSize, 13);
        EXPECT_EQ(inspector->labelFont().pointSize, 12);
        EXPECT_EQ(inspector->settings()->smallLabelFontSize, 11);
        EXPECT_EQ(inspector->leftMargin() + inspector->rightMargin() + inspector->leftDividerMargin(), 0);
    }
    EXPECT_FALSE(fixed->canResizeWindow());
    EXPECT_NE(fixed->flexible, nullptr);
    EXPECT_TRUE(own->canResizeWindow());
    EXPECT_EQ(own->flexible, nullptr);
}

TEST_F(InspectorSettings, FontsFollowTheirSizesAndTheExpandedOneFallsBackOnTheContent)
{
    struct Case {
        double content, expanded, wanted;
    };
    // An expanded size of 0 means that none is set: 15 with 0 gives 15, while 13 with 16 gives 16.
    for (const auto& [content, expanded, wanted] : {Case{15, 0, 15}, Case{13, 16, 16}}) {
        const auto record = make<PnViewControllerSettings>();
        record->contentFontSize = content;
        record->expandedContentFontSize = expanded;
        const auto inspector = make<SectionedInspector>(record);
        EXPECT_EQ(inspector->gadgetFont().pointSize, content);
        EXPECT_EQ(inspector->expandedGadgetFont().pointSize, wanted);
        EXPECT_EQ(inspector->expandedContentTextAttributes().font->pointSize, wanted);
    }
}

TEST_F(InspectorSettings, TextAttributesTruncateWrapOrCarryNoLink)
{
    const auto inspector = make<SectionedInspector>(settings);
    const auto content = inspector->contentTextAttributes();
    EXPECT_EQ(content.paragraphStyle->lineBreakMode, UxLineBreakMode::TruncatingTail);
    EXPECT_EQ(content.linkColor, PnViewController::hyperlinkBlue());
    EXPECT_EQ(content.foregroundColor, PnViewController::contentTextColor());
    EXPECT_EQ(inspector->contentParagraphAttributes().paragraphStyle->lineBreakMode, UxLineBreakMode::WordWrapping);

    const auto placeholder = inspector->placeholderTextAttributes();
    // A placeholder carries no link colour at all, unlike the content, which has the hyperlink
    // blue.
    EXPECT_EQ(placeholder.linkColor, std::nullopt);
    EXPECT_EQ(placeholder.foregroundColor, PnViewController::placeholderTextColor());
    EXPECT_NE(placeholder.paragraphStyle->lineBreakMode, UxLineBreakMode::TruncatingTail);
}

TEST_F(InspectorSettings, MiniInspectorHasNoFooterEvenWithButtons)
{
    settings->miniInspector = true;
    // Asks for buttons outright, so that the absent footer can only come from the mini setting.
    // The body container is absent as well.
    settings->hideButtons = false;
    const auto inspector = make<SectionedInspector>(settings);
    EXPECT_EQ(inspector->footerContainer(), nullptr);
    EXPECT_EQ(inspector->bodyContainer(), nullptr);
}

TEST_F(InspectorSettings, ReadOnlyIsCopiedOnceAndTheBasePlaceholdersWarn)
{
    settings->isReadOnly = true;
    const auto inspector = make<SectionedInspector>(settings);
    // The record changes after the inspector was made. The inspector must still read as read-only,
    // for it keeps the value it was built with.
    settings->isReadOnly = false;
    EXPECT_TRUE(inspector->isReadOnly());

    std::vector<ZebLogEntry> entries;
    // Declared after the entries that it fills, so it is destroyed before them. The two calls
    // below must log one entry each.
    const auto redirect = ZebLogRedirect([&](const ZebLogEntry& entry) { entries.push_back(entry); });
    EXPECT_EQ(inspector->newPlaceholderTitleString(), std::nullopt);
    EXPECT_EQ(inspector->emptyPlaceholderTitleString(), std::nullopt);
    // An ASSERT, because the lines below index the first entry.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].level, ZebLogLevel::Warning);
    EXPECT_THAT(entries[0].message, testing::StartsWith("Warning: This function "));
    EXPECT_THAT(entries[0].message, testing::HasSubstr("should not be called. File: "));
}

}
}
