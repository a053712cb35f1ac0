/*
 * Shows an inspector for an event with three local files and one remote attachment, with a row of
 * the attachment table selected. The files are written to a temporary folder, attached to a sample
 * event and saved with it, so a later call finds them already there. The inspector gets a
 * stand-alone host object in place of a real window controller and application delegate.
 */
#include "Dayloom/Pendraview/PnUIGadgetContainer.h"
#include "Dayloom/Pendraview/inspectors/PnEventViewController.h"
#include "Dayloom/gadgets/PnUIAttachmentGadget.h"
#include "Dayloom/gadgets/PnUIAttachmentTableView.h"
#include "SampleData.h"
#include "Scene.h"
#include "basework/UxFiles.h"
#include "pendra/PnAttachment.h"
#include "pendra/PnEvent.h"

#include <filesystem>

namespace dayloom::demo {
namespace {

// Fills both roles that the inspector asks for with the interfaces' own behaviour, and overrides
// nothing. The stage keeps it for as long as the inspector may call it.
struct Host : UxObject, PnViewWindowControllerPrivate, PnViewApplicationDelegate {};

constexpr std::string_view floorPlan = R"(<svg xmlns="http://www.w3.org/2000/svg" width="320" height="200">
<rect width="320" height="200" fill="#f4efe6"/><rect x="20" y="20" width="180" height="160" fill="none" stroke="#5a6b7d"
stroke-width="4"/><rect x="200" y="20" width="100" height="90" fill="none" stroke="#5a6b7d" stroke-width="4"/>
<text x="60" y="105" font-family="sans-serif" font-size="18" fill="#5a6b7d">Studio</text></svg>)";

/// Writes the files that the scene attaches, in a folder of their own.
std::filesystem::path sampleFile(const std::string& name, std::string_view contents)
{
    const auto folder = std::filesystem::temp_directory_path() / "dayloom-demo-attachments";
    // Does nothing if the folder exists, so running the scene again just writes the files anew.
    std::filesystem::create_directories(folder);
    const auto path = folder / name;
    writeToFileAtomically(contents, path.native());
    return path;
}

Ref<PnEvent> eventWithAttachments(const Ref<PnEventStore>& store)
{
    // The slides never arrive, so they stay as they are before a download.
    store->setAttachmentDownloader([](const UxURL&, const std::string&) { return false; });
    const auto event = sampleEvent(*store, "Design review");
    // The attachments are saved to the store below, so without this check showing the scene again
    // would add the same four once more.
    if (!event->hasAttachment()) {
        for (const auto& [name, contents] : std::initializer_list<std::pair<std::string, std::string_view>>{
                 {"Agenda.txt", "1. Where we are\n2. The new floor plan\n3. What is left to decide\n"},
                 {"Floor plan.svg", floorPlan},
                 {"Notes from the review of the previous quarter with the whole team.txt", "Nothing yet.\n"}})
            event->addAttachment(
                PnAttachment::attachmentWithFilepath(UxURL::fileURLWithPath(sampleFile(name, contents).native())));
        // Has a URL and a name but no local file, so it depends on the downloader set above, which
        // answers false.
        event->addAttachment(PnAttachment::attachmentWithRemoteURL(
            *UxURL::withString("https://files.example/slides.key"), "slides.key"));
        std::optional<UxError> error;
        store->saveObject(event, PnSpan::ThisEvent, &error);
    }
    return event;
}

const Scene attachments("attachments", [](Stage& stage) {
    const auto settings = settingsWithMargins();
    settings->canResizeWindow = true;
    settings->allowsCustomPickers = true;
    const auto host = stage.keep(make<Host>());
    const auto inspector = stage.keep(make<PnEventViewController>(settings));
    inspector->setWindowController(host);
    inspector->setApplicationDelegate(host);
    inspector->setObject(eventWithAttachments(stage.store()));
    stage.show(inspector->view(), {300, 0});

    const auto gadget = as<PnUIAttachmentGadget>(inspector->attachmentGadget());
    // The table gets its layout before a row is selected. Rows count from zero, so {1} is the
    // second; making the table first responder then gives it the keyboard focus.
    stage.window()->layoutIfNeeded();
    gadget->tableView()->selectRowIndexes({1});
    stage.window()->makeFirstResponder(gadget->tableView().get());
});

}
}
