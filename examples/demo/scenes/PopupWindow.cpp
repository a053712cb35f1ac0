#include "Dayloom/DlmLabel.h"
#include "Dayloom/PopupWindowControl/YwPopupWindowController.h"
#include "Scene.h"
#include "basework/UxFormat.h"
#include "basework/UxQueue.h"
#include "paneforge/controls/UxButton.h"

#include <algorithm>

namespace dayloom::demo {
namespace {

constexpr double editorWidth = 260;

/// Frames below are laid out left to right; this mirrors one for a right-to-left language.
UxRect leading(UxRect frame)
{
    if (UxApplication::isRightToLeft())
        frame.x = editorWidth - frame.maxX();
    return frame;
}

/// A small editor of the kind that a row drops down for custom settings.
Ref<UxView> editor()
{
    const auto view = make<UxView>(UxRect{0, 0, editorWidth, 92});
    const auto label = UxTextField::labelWithString("Repeat every");
    label->setTranslatesAutoresizingMaskIntoConstraints(true);
    label->setFrame(leading({16, 57, 90, 17}));
    const auto count = make<UxTextField>(leading({110, 54, 134, 22}));
    count->setStringValue("2 weeks");
    const auto cancel = UxButton::buttonWithTitle(localizedString("Cancel"), [] { UxApplication::abortModal(); });
    const auto done = UxButton::buttonWithTitle("OK", [] { UxApplication::stopModal(); });
    cancel->setTranslatesAutoresizingMaskIntoConstraints(true);
    done->setTranslatesAutoresizingMaskIntoConstraints(true);
    // Cancel grows towards the leading edge with its title, which is longer in some languages.
    const double cancelWidth = std::max(72.0, cancel->intrinsicContentSize().width);
    cancel->setFrame(leading({176 - cancelWidth, 14, cancelWidth, 24}));
    done->setFrame(leading({184, 14, 60, 24}));
    for (const auto& subview : std::vector<Ref<UxView>>{label, count, cancel, done})
        view->addSubview(subview);
    return view;
}

const Scene popupWindow("popup-window", [](Stage& stage) {
    const auto anchor = UxButton::buttonWithTitle(localizedString("Custom..."));
    const auto controller = stage.keep(make<YwPopupWindowController>(editor()));
    const auto room = make<UxView>();
    room->setContentHuggingPriority(1, UxLayoutOrientation::Horizontal);
    room->addConstraint(room->heightAnchor().constraintEqualToConstant(110));
    stage.showRows({{"Repeat", anchor}, {"", room}});
    controller->prepareToPopupOnView(anchor, anchor);

    // Opened at once rather than with its animation, which a picture would catch halfway.
    const auto parent = controller->attach();
    controller->openWithAnimation(false);
    parent->addChildWindow(controller->window());
    UxQueue::main().async([controller] {
        UxApplication::runModalForWindow(controller->window());
        controller->window()->orderOut();
    });
});

}
}
