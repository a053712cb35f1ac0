/*
 * Lays out text at widths computed from its own natural width and compares where the lines break.
 * The first test checks when a linked phone number is kept whole, the second that the natural
 * width is just enough for one line in both layout directions.
 */
#include "basework/UxString.h"
#include "paneforge/text/TextLayoutPrivate.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

namespace dayloom {
namespace {

UxAttributedString withPhoneLink(const std::string& before, const std::string& number, const std::string& after)
{
    UxAttributedString text(before + number + after);
    // Ranges count UTF-16 units, so the byte sizes of the strings would misplace the link after
    // any non-ASCII text.
    text.addAttributes({.link = "tel:+16502530000"}, {utf16Length(before), utf16Length(number)});
    return text;
}

double naturalWidth(const UxAttributedString& text)
{
    TextLayout layout;
    layout.setText(text, {});
    return layout.sizeForWidth(UxUnlimited).width;
}

TEST(TextWrapping, APhoneNumberStaysWholeWhereItFitsAndBreaksLikeTextWhereItDoesNot)
{
    const std::string number = "+1 650 253 0000";
    const double numberWidth = naturalWidth(UxAttributedString(number));
    const double callWidth = naturalWidth(UxAttributedString("Call " + number));
    const struct {
        double width;
        std::string shown;
    } cases[] = {
        {callWidth + 1, "Call +1 650 253 0000\nto book a table."},
        // Where "Call +1" would fit but the number would not, the number goes to the next line whole.
        {callWidth - 4, "Call\n+1 650 253 0000 to\nbook a table."},
        // Narrower than the number, it breaks at its spaces as any text would, not between digits.
        {numberWidth - 4, "Call +1 650 253\n0000 to book a\ntable."},
    };
    for (const auto& [width, shown] : cases) {
        SCOPED_TRACE(width);
        TextLayout layout;
        layout.setText(withPhoneLink("Call ", number, " to book a table."), {});
        EXPECT_EQ(layout.shownText({width, UxUnlimited}, {}), shown);
    }
}

TEST(TextWrapping, TextTakesOneLineAtItsOwnWidthInEitherDirection)
{
    const UxAttributedString text("The pastry rests overnight, so start on Friday.");
    for (const auto direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction);
        // Set before the layout is created, and for the whole application, which is why the test
        // puts it back at the end.
        QGuiApplication::setLayoutDirection(direction);
        TextLayout layout;
        layout.setText(text, {});
        const auto natural = layout.sizeForWidth(UxUnlimited);
        // Feeding the natural width back must not wrap; a width rounded down could push the last
        // word to a second line.
        EXPECT_EQ(layout.sizeForWidth(natural.width).height, natural.height);
        EXPECT_EQ(layout.shownText({natural.width, UxUnlimited}, {}), text.string());
        EXPECT_GT(layout.sizeForWidth(natural.width - 2).height, natural.height);
    }
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

}
}
