/*
 * Connects an inspector to a recording host and shows an object in it.
 */
#include "support/library/InspectorFixture.h"

#include "basework/UxRunLoop.h"

namespace dayloom {

void RecordingHost::didCommitItem()
{
    // Noted before the callback runs, so that `onCommit` already finds this call in the list.
    calls.push_back("didCommitItem");
    if (onCommit)
        onCommit();
}

InspectorFixture::InspectorFixture()
    : settings(make<PnReminderViewControllerSettings>())
    , host(make<RecordingHost>())
{
    settings->topMargin = settings->bottomMargin = settings->leftMargin = settings->rightMargin = 12;
    settings->allowsCustomPickers = true;
}

void InspectorFixture::showInspector(const Ref<PnViewController>& inspector, const Ref<PnObject>& object, UxSize size)
{
    inspector->setWindowController(host);
    inspector->setApplicationDelegate(host);
    showInWindow(inspector->view(), size);
    inspector->setObject(object);
    // Deferred work from showing the object has to finish before the list is cleared, or its calls
    // would appear among the test's own.
    UxRunLoop::runUntilIdle();
    host->calls.clear();
}

}
