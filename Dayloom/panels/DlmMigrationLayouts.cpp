#include "Dayloom/panels/DlmMigrationLayouts.h"

#include "Dayloom/panels/DlmMigrationController.h"
#include "basework/UxFormat.h"
#include "paneforge/controls/UxButton.h"
#include "paneforge/controls/UxProgressIndicator.h"
#include "paneforge/text/UxTextField.h"
#include "paneforge/windows/UxWindow.h"

#include <mutex>

namespace dayloom {
namespace {

constexpr double sheetWidth = 420;
constexpr double margin = 20;

/// A sheet hangs from its window's title bar, so it has no frame of its own.
Ref<UxWindow> sheetWithContent(const Ref<UxView>& content, double height)
{
    const auto sheet = make<UxWindow>(UxRect{0, 0, sheetWidth, height}, UxWindowStyle::Borderless);
    sheet->setHasShadow(true);
    sheet->setContentView(content);
    sheet->layoutIfNeeded();
    return sheet;
}

bool loadProgressSheet(UxObject& owner)
{
    auto* controller = dynamic_cast<DlmMigrationController*>(&owner);
    if (!controller)
        return false;
    const auto content = make<UxView>();
    const auto text = UxTextField::labelWithString("…", UxFont::systemFontOfSize(13));
    const auto bar = make<UxProgressIndicator>();
    bar->setStyle(UxProgressIndicatorStyle::Bar);
    bar->setMinValue(0);
    bar->setMaxValue(100);
    bar->setTranslatesAutoresizingMaskIntoConstraints(false);
    content->addSubview(text);
    content->addSubview(bar);
    content->addConstraints({
        text->topAnchor().constraintEqualTo(content->topAnchor(), margin),
        text->leadingAnchor().constraintEqualTo(content->leadingAnchor(), margin),
        text->trailingAnchor().constraintLessThanOrEqualTo(content->trailingAnchor(), -margin),
        bar->topAnchor().constraintEqualTo(text->bottomAnchor(), 12),
        bar->leadingAnchor().constraintEqualTo(content->leadingAnchor(), margin),
        bar->trailingAnchor().constraintEqualTo(content->trailingAnchor(), -margin),
        content->bottomAnchor().constraintEqualTo(bar->bottomAnchor(), margin),
    });
    controller->setTextField(text);
    controller->setProgressBar(bar);
    controller->setWindow(sheetWithContent(content, 78));
    return true;
}

bool loadErrorSheet(UxObject& owner)
{
    auto* controller = dynamic_cast<DlmMigrationController*>(&owner);
    if (!controller)
        return false;
    const auto content = make<UxView>();
    const auto title = UxTextField::labelWithString(
        localizedString("Your calendars could not be moved to the server account."), UxFont::boldSystemFontOfSize(13));
    const auto detail = UxTextField::labelWithString(
        localizedString("They stay on this computer. You can try again now, or later from Accounts settings."),
        UxFont::systemFontOfSize(12), UxColor::secondaryLabelColor());
    detail->cell()->setLineBreakMode(UxLineBreakMode::WordWrapping);
    detail->setPreferredMaxLayoutWidth(sheetWidth - 2 * margin);
    const auto dismiss = UxButton::buttonWithTitle(
        localizedString("Dismiss"), weakly(controller, &DlmMigrationController::dismissErrorPanel));
    dismiss->setKeyEquivalent("\x1b");
    const auto retry = UxButton::buttonWithTitle(
        localizedString("Try Again"), weakly(controller, &DlmMigrationController::tryMigrationAgain));
    retry->setKeyEquivalent("\r");
    for (const auto& view : std::vector<Ref<UxView>>{title, detail, dismiss, retry})
        content->addSubview(view);
    content->addConstraints({
        title->topAnchor().constraintEqualTo(content->topAnchor(), margin),
        title->leadingAnchor().constraintEqualTo(content->leadingAnchor(), margin),
        title->trailingAnchor().constraintLessThanOrEqualTo(content->trailingAnchor(), -margin),
        detail->topAnchor().constraintEqualTo(title->bottomAnchor(), 6),
        detail->leadingAnchor().constraintEqualTo(content->leadingAnchor(), margin),
        retry->topAnchor().constraintEqualTo(detail->bottomAnchor(), 16),
        retry->trailingAnchor().constraintEqualTo(content->trailingAnchor(), -margin),
        dismiss->centerYAnchor().constraintEqualTo(retry->centerYAnchor()),
        dismiss->trailingAnchor().constraintEqualTo(retry->leadingAnchor(), -8),
        content->bottomAnchor().constraintEqualTo(retry->bottomAnchor(), margin),
    });
    auto sheet = sheetWithContent(content, 120);
    sheet->setContentSize({sheetWidth, content->fittingSize().height});
    controller->setError(std::move(sheet));
    return true;
}

}

void DlmRegisterMigrationLayouts()
{
    static std::once_flag once;
    std::call_once(once, [] {
        UxLayouts::registerLayout(DlmLibraryBundleIdentifier, DlmMigrationLayoutName, loadProgressSheet);
        UxLayouts::registerLayout(DlmLibraryBundleIdentifier, DlmMigrationErrorLayoutName, loadErrorSheet);
    });
}

}
