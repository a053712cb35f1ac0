/*
 * Checks that text colours stand out enough from the grounds they are drawn on, in the light and
 * the dark palette. textsOnGrounds pairs each ink with the grounds and resolves the grounds in the
 * palette in use, so a palette has to be chosen before the call. The test then compares contrast
 * ratios: at least 4.5 for texts and at least 3 for placeholders and other faint inks.
 */
#include "support/ui/Contrast.h"
#include "Dayloom/Pendraview/PnUIGadgetContainerView.h"
#include "Dayloom/PnUIInspectorContext.h"
#include "Dayloom/gadgets/PnUIAttachmentRowView.h"
#include "paneforge/views/LxLayer.h"
#include "paneforge/windows/UxApplication.h"

#include <gtest/gtest.h>

namespace dayloom {
namespace {

struct Pair {
    const char* text;
    UxColor ink;
    const char* ground;
    RwColor under;
};

/// Each colour of text on each ground it is drawn on, as the palette of the appearance gives them.
std::vector<Pair> textsOnGrounds(bool placeholders)
{
    const auto window = UxColor::windowBackgroundColor().rwColor();
    const auto base = UxColor::controlBackgroundColor().rwColor();
    // The section's own background is laid over the window's, because the contrast has to be
    // measured against the colour that results.
    const auto section = composited(make<PnUIVibrantView>()->layer()->backgroundColor(), window);
    const std::pair<const char*, RwColor> grounds[] = {{"window", window}, {"field", base}, {"section", section}};
    const std::vector<std::pair<const char*, UxColor>> inks = {
        {"label", UxColor::labelColor()},
        {"secondary label", UxColor::secondaryLabelColor()},
        {"link", PnUIInspectorContext::hyperlinkBlue()},
        {"content", PnUIInspectorContext::contentTextColor()},
    };
    const std::vector<std::pair<const char*, UxColor>> faint = {
        {"placeholder", PnUIInspectorContext::placeholderTextColor()},
        {"tertiary label", UxColor::tertiaryLabelColor()},
    };
    std::vector<Pair> pairs;
    for (const auto& [groundName, ground] : grounds) {
        for (const auto& [inkName, ink] : placeholders ? faint : inks)
            pairs.push_back({inkName, ink, groundName, ground});
    }
    // These inks each belong to one special ground, so they are added singly and not crossed with
    // the three above. The two highlights are composited over the field colour for the same reason
    // as the section.
    if (!placeholders) {
        const auto accent = UxColor::accentColor().rwColor();
        pairs.push_back({"selected", UxColor::selectedControlTextColor(), "accent", accent});
        pairs.push_back({"selected attachment", UxColor::whiteColor(), "attachment highlight",
            composited(PnUIAttachmentRowView::highlightColor(), base)});
        pairs.push_back({"label", UxColor::labelColor(), "selected text",
            composited(UxColor::selectedTextBackgroundColor(), base)});
    }
    return pairs;
}

TEST(Contrast, EveryTextReadsOnItsGroundAndPlaceholdersStillShowInBothPalettes)
{
    for (const auto palette : {UxPalette::Light, UxPalette::Dark}) {
        UxApplication::usePalette(palette);
        const char* name = palette == UxPalette::Light ? "light" : "dark";
        // Called inside the loop, after usePalette, since the grounds are resolved at the moment
        // of the call.
        for (const auto& [text, ink, ground, under] : textsOnGrounds(false))
            EXPECT_GE(contrastRatio(ink, under), 4.5) << text << " on " << ground << ", " << name;
        for (const auto& [text, ink, ground, under] : textsOnGrounds(true)) {
            EXPECT_GE(contrastRatio(ink, under), 3) << text << " on " << ground << ", " << name;
            // Still fainter than the texts themselves, or a placeholder would pass for a value.
            EXPECT_LT(contrastRatio(ink, under), contrastRatio(UxColor::secondaryLabelColor(), under));
        }
    }
    // The palette belongs to the application and outlives this test, so later tests would
    // otherwise run in the dark one. The EXPECT checks above do not return early, so a failed
    // ratio still leads here.
    UxApplication::usePalette(UxPalette::Light);
}

}
}
