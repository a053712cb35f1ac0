/*
 * Puts a scene's views into a window and keeps the registry from which scenes are found by name. A
 * Scene constant adds its builder to the registry while the program starts, and the builder later
 * receives a Stage. Through the stage it shows one view or a column of captioned rows, which both
 * end in show(), and opens the sample store when it first asks for it.
 */
#include "Scene.h"

#include "Dayloom/Pendraview/PnViewControllerSettings.h"
#include "SampleData.h"
#include "paneforge/text/UxTextField.h"
#include "pendra/PnEventStore.h"

namespace dayloom::demo {

Stage::Stage(std::optional<std::string> storePath)
    : _storePath(std::move(storePath))
{
}

void Stage::show(const Ref<UxView>& view, UxSize size)
{
    const auto fitting = view->fittingSize();
    // The default size is zero, so the fitting size decides; asking for 400 wide when the view
    // needs 520 gives 520.
    _window = make<UxWindow>(UxRect{0, 0, std::max(size.width, fitting.width), std::max(size.height, fitting.height)});
    _window->setTitle("Dayloom");
    _window->setContentView(view);
    _window->center();
    _window->makeKeyAndOrderFront();
}

void Stage::showRows(const std::vector<std::pair<std::string, Ref<UxView>>>& rows, double width)
{
    constexpr double margin = 20;
    constexpr double gap = 12;
    const auto content = make<UxView>();
    const auto column = make<UxLayoutGuide>();
    content->addSubview(column);
    content->addConstraints({column->widthAnchor().constraintEqualToConstant(width),
        content->trailingAnchor().constraintEqualTo(column->trailingAnchor(), margin)});

    Ref<UxView> above;
    for (const auto& [caption, view] : rows) {
        // Qualified, because the row's own caption hides the function of that name.
        const auto label = demo::caption(caption);
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        content->addSubview(label);
        content->addSubview(view);
        const bool hasText = view->firstBaselineOffsetFromTop() > 0;
        // Views without a text baseline line up with the caption by their tops. The weak trailing
        // constraint stretches a view across the column only where nothing stronger, such as a
        // width of its own, holds it back.
        content->addConstraints({
            label->leadingAnchor().constraintGreaterThanOrEqualTo(content->leadingAnchor(), margin),
            label->trailingAnchor().constraintEqualTo(column->leadingAnchor(), -gap),
            hasText ? label->firstBaselineAnchor().constraintEqualTo(view->firstBaselineAnchor())
                    : label->topAnchor().constraintEqualTo(view->topAnchor()),
            view->leadingAnchor().constraintEqualTo(column->leadingAnchor()),
            view->trailingAnchor().constraintLessThanOrEqualTo(column->trailingAnchor()),
            view->trailingAnchor().constraintEqualTo(column->trailingAnchor(), 0, UxLayoutPriorityDefaultLow - 1),
            view->topAnchor().constraintEqualTo(
                above ? above->bottomAnchor() : content->topAnchor(), above ? gap : margin),
        });
        if (above)
            above->setNextKeyView(view);
        above = view;
    }
    // Closes the Tab ring from the last row to the first, so there must be at least one row.
    above->setNextKeyView(rows.front().second);
    content->addConstraint(content->bottomAnchor().constraintGreaterThanOrEqualTo(above->bottomAnchor(), margin));
    show(content);
}

const Ref<PnEventStore>& Stage::store()
{
    if (!_store)
        _store = openSampleStore(_storePath);
    return _store;
}

Ref<UxTextField> caption(const std::string& text)
{
    const auto label = UxTextField::labelWithString(text, UxFont::systemFontOfSize(12), UxColor::secondaryLabelColor());
    label->setIdentifier("scene-caption");
    return label;
}

Ref<PnReminderViewControllerSettings> settingsWithMargins()
{
    constexpr double margin = 14;
    auto settings = make<PnReminderViewControllerSettings>();
    settings->topMargin = settings->bottomMargin = margin;
    settings->leftMargin = settings->rightMargin = settings->leftDividerMargin = settings->rightDividerMargin = margin;
    return settings;
}

Scene::Scene(std::string name, Builder builder)
{
    // The first scene of a name stays: emplace leaves an existing entry as it is.
    all().emplace(std::move(name), builder);
}

std::map<std::string, Scene::Builder>& Scene::all()
{
    // Made on the first call, so scenes can register from any source file whatever the order of
    // static initialization.
    static std::map<std::string, Builder> scenes;
    return scenes;
}

}
