/*
 * Embeds a view in a Qt form through `UxHostWidget` and checks that size, screen position, size
 * hint and input carry over between the two. Tests build their view first and pass it to `show`,
 * which installs it, shows the form and lets Qt handle its pending events. After a later resize or
 * move, events must be processed again before the hosted window's frame is read.
 */
#include "paneforge/qt/UxHostWidget.h"
#include "paneforge/text/UxTextField.h"
#include "support/ui/WindowFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace dayloom {
namespace {

/// A Qt form with a line edit of its own above one of our views.
class HostWidget : public testing::Test, public WindowFixture {
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&form);
        layout->setContentsMargins(10, 10, 10, 10);
        layout->addWidget(new QLineEdit);
        // The layout belongs to the form, so adding the widgets makes the form their parent. It
        // deletes them, which is why `host` can be a raw pointer without a delete.
        layout->addWidget(host);
        form.move(100, 100);
    }

    void show(const Ref<UxView>& view)
    {
        host->setContentView(view);
        form.show();
        QApplication::processEvents();
    }

    QWidget form;
    UxHostWidget* host = new UxHostWidget;
};

TEST_F(HostWidget, ViewFillsTheWidgetAndFollowsItsPlaceOnScreen)
{
    const auto content = make<UxView>();
    show(content);
    form.resize(300, 240);
    QApplication::processEvents();

    const auto frame = host->hostedWindow()->frame();
    EXPECT_EQ(frame.size(), (UxSize{double(host->width()), double(host->height())}));
    EXPECT_EQ(content->frame().size(), frame.size());
    const auto topLeft = host->mapToGlobal(QPoint());
    EXPECT_EQ(frame.x, topLeft.x());

    // A move alone gives the host widget no new size or place within its form, yet the hosted
    // window has to follow.
    form.move(160, 130);
    QApplication::processEvents();
    EXPECT_EQ(host->hostedWindow()->frame().x, host->mapToGlobal(QPoint()).x());
}

TEST_F(HostWidget, SizeHintIsWhatTheConstraintsAskFor)
{
    const auto content = make<UxView>();
    const auto box = make<UxView>();
    // Otherwise the box's empty frame would be turned into constraints that contradict the ones
    // added below.
    box->setTranslatesAutoresizingMaskIntoConstraints(false);
    content->addSubview(box);
    // With the box pinned to all four edges, its 250 by 120 becomes the size of the content, and
    // so the widget's hint.
    content->addConstraints(
        {box->widthAnchor().constraintEqualToConstant(250), box->heightAnchor().constraintEqualToConstant(120),
            box->leadingAnchor().constraintEqualTo(content->leadingAnchor()),
            box->trailingAnchor().constraintEqualTo(content->trailingAnchor()),
            box->topAnchor().constraintEqualTo(content->topAnchor()),
            box->bottomAnchor().constraintEqualTo(content->bottomAnchor())});
    show(content);
    EXPECT_EQ(host->sizeHint(), QSize(250, 120));
    EXPECT_EQ(host->size(), QSize(250, 120));
}

TEST_F(HostWidget, ClicksAndKeysReachTheHostedView)
{
    const auto field = make<UxTextField>(UxRect{10, 10, 200, 24});
    const auto content = make<UxView>(UxRect{0, 0, 240, 60});
    content->addSubview(field);
    show(content);

    // The form has a line edit of its own, so the click must bring the keyboard to the hosted
    // window before the text can arrive in the field.
    user.click(field);
    user.type("Tea at four");
    EXPECT_EQ(field->stringValue(), "Tea at four");
    EXPECT_TRUE(host->hostedWindow()->isKeyWindow());
}

}
}
