/*
 * Drives the attachment list of an event inspector with simulated clicks, keys, drops and drags,
 * and checks both what the rows show and what the event holds. Tests put real files in a scratch
 * folder, store an event that carries them, and show it in an inspector. The gadget, table and
 * cells are then read through that inspector, so show() has to run before them. Edits land on the
 * inspector's event first and reach the stored copy on commitObject(), which is why some tests
 * compare the two. The open panel and preview panel are shared state that the fixture resets.
 */
#include "Dayloom/Pendraview/PnUIGadgetContainer.h"
#include "Dayloom/Pendraview/inspectors/PnEventViewController.h"
#include "Dayloom/PnUITextButton.h"
#include "Dayloom/gadgets/PnUIAttachmentCellView.h"
#include "Dayloom/gadgets/PnUIAttachmentGadget.h"
#include "Dayloom/gadgets/PnUIAttachmentRowView.h"
#include "Dayloom/gadgets/PnUIAttachmentTableView.h"
#include "basework/UxFiles.h"
#include "basework/UxRunLoop.h"
#include "paneforge/controls/UxImageView.h"
#include "paneforge/text/UxTextField.h"
#include "paneforge/windows/UxOpenPanel.h"
#include "paneforge/windows/UxPasteboard.h"
#include "pendra/PnAttachment.h"
#include "preview/PvPreviewContentView.h"
#include "support/Surroundings.h"
#include "support/library/InspectorFixture.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// Refuses every write, as a full or vanished pasteboard does.
struct RefusingPasteboard : UxPasteboard {
    bool setData(std::string_view, std::string_view) override { return false; }
};

struct AttachmentGadget : testing::Test, InspectorFixture {
    // The presenter and the preview panel are static and outlive a test. The presenters set here
    // capture test locals by reference, so one left installed would refer to dead variables. The
    // existence check comes first so that the cleanup deals with a panel only if one has been
    // brought up.
    ~AttachmentGadget() override
    {
        UxOpenPanel::setPresenter({});
        if (PvPreviewPanel::sharedPreviewPanelExists())
            PvPreviewPanel::sharedPreviewPanel()->orderOut();
    }

    // The file really exists on disk, under its plain name in the scratch folder. Using the same
    // name twice in a test means the same path, with the later contents.
    UxURL file(const std::string& name, std::string_view contents = "text\n")
    {
        const auto path = scratchFolder() / name;
        writeToFileAtomically(contents, path.native());
        return UxURL::fileURLWithPath(path.native());
    }

    // Backed by a file that is already there, so the list treats it as downloaded from the start.
    Ref<PnAttachment> attachment(const std::string& name, std::string_view contents = "text\n")
    {
        return PnAttachment::attachmentWithFilepath(file(name, contents));
    }

    /// One that never arrives unless the downloader is changed.
    Ref<PnAttachment> remoteAttachment(const std::string& name)
    {
        // The name goes into both the address and the attachment. An empty name leaves an
        // attachment without a file name, which the list has to show by a placeholder.
        return PnAttachment::attachmentWithRemoteURL(*UxURL::withString("https://files.example/" + name), name);
    }

    // Attachments are added before the event is stored, so they belong to the committed state and
    // a test can tell them from those added later through the inspector.
    Ref<PnEvent> storedEventWith(const std::vector<Ref<PnAttachment>>& attachments)
    {
        const auto event = newEvent("Review");
        for (const auto& each : attachments)
            event->addAttachment(each);
        return stored(event);
    }

    // Replaces the inspector, so the accessors below follow the latest event shown. Layout is
    // forced because rows and frames are read right afterwards.
    void show(const Ref<PnEvent>& event)
    {
        inspector = showInspector<PnEventViewController>(event);
        window->layoutIfNeeded();
    }

    /// The row of the section of its own, which shows once the event has attachments.
    Ref<PnUIAttachmentGadget> gadget() const { return as<PnUIAttachmentGadget>(inspector->attachmentGadget()); }
    Ref<PnUIAttachmentTableView> table() const { return gadget()->tableView(); }
    // Looks the view up anew at each call. A cell kept from before an update need not be the one
    // the table shows after it.
    Ref<PnUIAttachmentCellView> cell(int row) const
    {
        return as<PnUIAttachmentCellView>(table()->viewAtColumn(0, row));
    }
    // Keeps the order of the rows, so comparing the result also checks the sorting of the list.
    std::vector<std::string> shownNames() const
    {
        std::vector<std::string> names;
        for (int row = 0; row < table()->numberOfRows(); ++row)
            names.push_back(cell(row)->fileNameField()->stringValue());
        return names;
    }
    // Sorted by plain string comparison, so the result does not depend on the order in which the
    // event holds its attachments. Use shownNames() where order matters.
    std::vector<std::string> namesOf(const Ref<PnEvent>& event) const
    {
        std::vector<std::string> names;
        for (const auto& each : event->attachments())
            names.push_back(each->filename());
        std::ranges::sort(names);
        return names;
    }

    // Null until show() has run; gadget(), table() and cell() all go through it.
    Ref<PnEventViewController> inspector;
};

TEST_F(AttachmentGadget, ListsFilesByNameAboveTheButtonWithItsPlus)
{
    // A downloader that reports failure keeps the remote attachment in its waiting state for the
    // whole test.
    store->setAttachmentDownloader([](const UxURL&, const std::string&) { return false; });
    show(storedEventWith({attachment("b.txt"), attachment("A.txt"), remoteAttachment(""), attachment("a.txt")}));
    ASSERT_TRUE(gadget()->shouldDisplay());
    // Added as b, A, nameless, a, so the order seen here comes from the list's sorting. The
    // nameless file is listed under its placeholder, which sorts ahead of the letters.
    EXPECT_THAT(shownNames(), ElementsAre("(No name)", "A.txt", "a.txt", "b.txt"));

    const auto button = gadget()->addButton();
    // Four rows of 22 each make 88, with nothing added for a header or for gaps between rows.
    EXPECT_EQ(table()->frame().height, 4 * 22);
    EXPECT_EQ(button->imagePosition(), UxImagePosition::ImageLeft);
    // Alignment rectangles give the edges the eye sees, without the margin a control's frame may
    // carry around them. The 4 on the left is therefore comparable between button and table.
    const auto buttonFrame = button->alignmentRectForFrame(button->frame());
    const auto tableFrame = table()->frame();
    EXPECT_EQ(buttonFrame.x, 4);
    EXPECT_EQ(tableFrame.x, 4);
    EXPECT_EQ(tableFrame.y - buttonFrame.maxY(), 2) << "y runs up in the container";
    EXPECT_TRUE(table()->canBecomeKeyView());
}

TEST_F(AttachmentGadget, WithoutFilesOnlyTheButtonShowsAndTheListIsOutOfTheKeyLoop)
{
    show(stored(newEvent("Review")));
    // With no notes, address or files the fields are folded behind this one row, so it has to be
    // opened before the attachment button can be found.
    user.click(viewWithText(inspector->view(), "Add Notes, URL, or Attachments"));
    window->layoutIfNeeded();
    const auto grouped = findView<PnUIAttachmentTableView>(inspector->view());
    ASSERT_FALSE(grouped) << "an empty list is hidden";
    const auto button = as<PnUITextButton>(viewWithText(inspector->view(), "Add Attachment\u2026"));
    ASSERT_TRUE(button);
    EXPECT_EQ(button->imagePosition(), UxImagePosition::NoImage);
    // Alone, the button has no plus and starts at 2, not at the 4 it shares with a visible list.
    EXPECT_EQ(button->alignmentRectForFrame(button->frame()).x, 2);
}

TEST_F(AttachmentGadget, FilesChosenInTheOpenPanelAreAttachedAndSaved)
{
    show(storedEventWith({attachment("Agenda.txt")}));
    const auto chosen = std::vector{file("Plan.svg"), file("Minutes.txt")};
    // The presenter captures this by reference and reads it when the panel runs, so one presenter
    // serves both clicks: empty stands for a cancel, and a value set later stands for the chosen
    // files.
    std::optional<std::vector<UxURL>> answer;
    bool allowedSeveral = false;
    UxOpenPanel::setPresenter([&](const UxOpenPanel& panel) {
        allowedSeveral = panel.allowsMultipleSelection();
        return answer;
    });

    user.click(gadget()->addButton());
    EXPECT_EQ(inspector->event()->attachments().size(), 1u) << "a cancel attaches nothing";
    EXPECT_THAT(host->calls, Not(Contains("didSaveItem")));

    answer = chosen;
    user.click(gadget()->addButton());
    EXPECT_TRUE(allowedSeveral);
    EXPECT_THAT(namesOf(inspector->event()), ElementsAre("Agenda.txt", "Minutes.txt", "Plan.svg"));
    EXPECT_THAT(host->calls, Contains("didSaveItem"));
    EXPECT_THAT(shownNames(), ElementsAre("Agenda.txt", "Minutes.txt", "Plan.svg"));

    // Until here the new files are on the inspector's event; the commit carries them to the stored
    // one.
    inspector->commitObject();
    EXPECT_THAT(namesOf(committed(inspector->event())), ElementsAre("Agenda.txt", "Minutes.txt", "Plan.svg"));
}

TEST_F(AttachmentGadget, ADroppedFileIsShownAndStoredByTheCommit)
{
    show(storedEventWith({attachment("Agenda.txt")}));
    const auto load = make<UxPasteboard>();
    load->writeURLs({file("Plan.txt")});
    EXPECT_TRUE(user.drop(table(), load));
    EXPECT_THAT(shownNames(), ElementsAre("Agenda.txt", "Plan.txt"));
    // The drop changes the edited event and its rows at once, while the stored copy still has the
    // single file it began with.
    EXPECT_THAT(namesOf(committed(inspector->event())), ElementsAre("Agenda.txt"));

    inspector->commitObject();
    EXPECT_THAT(namesOf(committed(inspector->event())), ElementsAre("Agenda.txt", "Plan.txt"));
}

TEST_F(AttachmentGadget, NeitherAReadOnlyInspectorNorALockedCalendarAddsOrRemoves)
{
    // The order of the passes matters. The first tests the read-only setting with the calendar's
    // capabilities intact; the second clears the setting and takes away the attachment capability,
    // which is not given back within the test.
    for (const bool isReadOnly : {true, false}) {
        SCOPED_TRACE(isReadOnly ? "read-only inspector" : "calendar without attachment changes");
        settings->isReadOnly = isReadOnly;
        if (!isReadOnly)
            account->setCapabilities(account->capabilities() & ~PnSourceCapability::Attachments);
        // The helper adds the file straight to the event, past the gadget, so there is something
        // to list and to try to delete in both passes.
        const auto event = storedEventWith({attachment("Agenda.txt")});
        show(event);
        ASSERT_TRUE(gadget()->shouldDisplay());
        EXPECT_THAT(shownNames(), ElementsAre("Agenda.txt"));
        EXPECT_TRUE(gadget()->addButton()->isHidden());

        bool wasAsked = false;
        // Answers with a real file, so a panel that did run would show up in the event's names as
        // well as in the flag.
        UxOpenPanel::setPresenter([&](const UxOpenPanel&) {
            wasAsked = true;
            return std::vector{file("Plan.txt")};
        });
        // Called directly because the hidden button cannot be clicked; the refusal has to sit in
        // the picker itself and not just in the button.
        gadget()->launchFilePicker();
        EXPECT_FALSE(wasAsked);

        user.click(table()->rowViewAtRow(0));
        user.press(Key::Backspace);
        // Whatever else takes the file, it does not become an attachment.
        const auto load = make<UxPasteboard>();
        load->writeURLs({file("Plan.txt")});
        user.drop(table(), load);
        EXPECT_FALSE(gadget()->isEditable());
        EXPECT_THAT(namesOf(event), ElementsAre("Agenda.txt"));
    }
}

TEST_F(AttachmentGadget, DeleteRemovesTheSelectionAndKeepsTheKeyboardInTheList)
{
    const auto event = storedEventWith({attachment("a.txt"), attachment("b.txt"), attachment("c.txt")});
    show(event);
    user.click(table()->rowViewAtRow(0));
    // Shift extends the selection from row 0 to row 1, so one key press has two files to remove.
    user.click(table()->rowViewAtRow(1), {}, Shift);
    user.press(Key::Delete);
    EXPECT_THAT(namesOf(event), ElementsAre("c.txt"));
    EXPECT_THAT(shownNames(), ElementsAre("c.txt"));
    // c.txt moves up from row 2 to row 0 and is selected, so the keyboard has a row to act on
    // next.
    EXPECT_THAT(table()->selectedRowIndexes(), ElementsAre(0));
    EXPECT_EQ(window->firstResponder(), table());
    EXPECT_THAT(host->calls, Contains("didSaveItem"));

    table()->deselectAll();
    user.press(Key::Backspace);
    // With nothing selected the key changes nothing and beeps. A count of one also shows that the
    // successful deletion before it was silent.
    EXPECT_EQ(workspace->beeps, 1);
    EXPECT_THAT(namesOf(event), ElementsAre("c.txt"));
}

TEST_F(AttachmentGadget, AFileNotYetDownloadedIsWashedOutUntilItArrives)
{
    store->setAttachmentDownloader([](const UxURL&, const std::string&) { return false; });
    show(storedEventWith({attachment("Agenda.txt"), remoteAttachment("Slides.pdf")}));
    const auto slides = cell(1);
    EXPECT_EQ(slides->fileNameField()->stringValue(), "Slides.pdf");
    EXPECT_FALSE(slides->fileIconView()->isEnabled());
    EXPECT_EQ(slides->fileNameField()->textColor(), PnViewController::placeholderTextColor());
    user.click(table()->rowViewAtRow(1));
    // The click on a waiting file selects nothing, so its row cannot be opened, deleted or dragged
    // by way of the selection.
    EXPECT_THAT(table()->selectedRowIndexes(), IsEmpty());

    // From now on a download writes its file to the path it is given and reports success. The
    // update makes the gadget try again, and the run loop has to drain before the arrival shows in
    // the row.
    store->setAttachmentDownloader(
        [](const UxURL&, const std::string& path) { return writeToFileAtomically("slides", path); });
    gadget()->updateWithChanges(nullptr);
    UxRunLoop::runUntilIdle();
    const auto arrived = cell(1);
    EXPECT_TRUE(arrived->fileIconView()->isEnabled());
    EXPECT_EQ(arrived->fileNameField()->textColor(), PnViewController::contentTextColor());
    user.click(table()->rowViewAtRow(1));
    EXPECT_THAT(table()->selectedRowIndexes(), ElementsAre(1));
}

TEST_F(AttachmentGadget, DraggingOutCarriesOnlyDownloadedFiles)
{
    store->setAttachmentDownloader([](const UxURL&, const std::string&) { return false; });
    show(storedEventWith({attachment("Agenda.txt"), remoteAttachment("Slides.pdf")}));
    user.click(table()->rowViewAtRow(0));
    const auto load = user.dragOut(table()->rowViewAtRow(0));
    ASSERT_TRUE(load);
    ASSERT_EQ(load->URLs().size(), 1u);
    EXPECT_EQ(load->URLs()[0].lastPathComponent(), "Agenda.txt");
    // Ends the simulated drag before the gadget's write method is called directly below.
    user.cancelDrag();

    UxPasteboard pasteboard;
    // Rows 0 and 1 are asked for but one name is written: the waiting file is left out and the
    // write still succeeds.
    EXPECT_TRUE(gadget()->tableViewWriteRows(*table(), {0, 1}, pasteboard));
    EXPECT_EQ(pasteboard.fileNames().size(), 1u);
    UxPasteboard untouched;
    // With row 1 alone nothing is left to write, so the gadget refuses the drag and leaves the
    // pasteboard without any types.
    EXPECT_FALSE(gadget()->tableViewWriteRows(*table(), {1}, untouched));
    EXPECT_THAT(untouched.types(), IsEmpty());
}

TEST_F(AttachmentGadget, AFailedWriteOfADragIsLoggedAndRefused)
{
    show(storedEventWith({attachment("Agenda.txt")}));
    const CapturedLog log;
    RefusingPasteboard pasteboard;
    // Row 0 is a downloaded file, so the refusal comes from the failing pasteboard and not from
    // the filter on waiting files.
    EXPECT_FALSE(gadget()->tableViewWriteRows(*table(), {0}, pasteboard));
    EXPECT_TRUE(log.contains("Attachment Gadget writeRowsWithIndexes writeObjects failed"));
}

TEST_F(AttachmentGadget, ADoubleClickOpensTheFile)
{
    show(storedEventWith({attachment("Agenda.txt")}));
    user.click(2, table()->rowViewAtRow(0));
    ASSERT_EQ(workspace->openedURLs.size(), 1u);
    // Just the last component is compared, as the scratch folder's path differs between runs.
    EXPECT_EQ(UxURL::withString(workspace->openedURLs[0])->lastPathComponent(), "Agenda.txt");
}

TEST_F(AttachmentGadget, SpaceTogglesThePreviewOfTheSelection)
{
    show(storedEventWith({attachment("Agenda.txt", "1. Where we are\n"), attachment("Budget.txt")}));
    user.click(table()->rowViewAtRow(1));
    user.press(Key::Space);
    const auto panel = PvPreviewPanel::sharedPreviewPanel();
    ASSERT_TRUE(panel->isVisible());
    EXPECT_TRUE(panel->isKeyWindow());
    EXPECT_EQ(panel->currentController(), table());
    // The panel is given the whole list and not just the selected file, and opens at the selected
    // row. This is what lets the arrow key move to Agenda.txt.
    EXPECT_EQ(panel->numberOfPreviewItems(), 2);
    EXPECT_EQ(panel->currentPreviewItem()->displayName(), "Budget.txt");
    user.press(Key::Up);
    EXPECT_EQ(panel->currentPreviewItem()->displayName(), "Agenda.txt");
    EXPECT_THAT(as<PvPreviewContentView>(panel->contentView())->shownTexts(), ElementsAre("1. Where we are\n"));

    // Gives the keyboard back to the inspector's window, so this Space reaches the table and the
    // table closes the panel.
    window->makeKeyWindow();
    user.press(Key::Space);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(panel->dataSource()) << "control ends with the panel";

    user.press(Key::Space);
    ASSERT_TRUE(panel->isVisible());
    // The Up key moved the panel's item and not the table's selection, which is still on row 1, so
    // the preview opens at Budget.txt again.
    EXPECT_EQ(panel->currentPreviewItem()->displayName(), "Budget.txt");
    user.press(Key::Space);
    EXPECT_FALSE(panel->isVisible()) << "the panel closes itself too";
}

TEST_F(AttachmentGadget, TheSelectionShowsOnlyWhileTheListHasTheKeyboard)
{
    show(storedEventWith({attachment("Agenda.txt")}));
    // The y of 11 is the middle of a 22 high row. This point lies further right than the other
    // sample, to check that no band is left behind the name either.
    const UxPoint insideName{30, 11};
    const auto band = PnUIAttachmentRowView::highlightColor();
    user.click(table()->rowViewAtRow(0));
    // Colours are read from what has been drawn, so pending drawing has to be done before each
    // sample.
    window->displayIfNeeded();
    EXPECT_TRUE(looksLike(colorAt(table()->rowViewAtRow(0), {21, 11}), band));
    EXPECT_EQ(cell(0)->fileNameField()->textColor(), UxColor::whiteColor());

    // Takes the keyboard from the table without clicking another row or calling for a deselection.
    window->makeFirstResponder(nullptr);
    window->displayIfNeeded();
    EXPECT_FALSE(looksLike(colorAt(table()->rowViewAtRow(0), {21, 11}), band));
    EXPECT_FALSE(looksLike(colorAt(table()->rowViewAtRow(0), insideName), band));
}

}
}
