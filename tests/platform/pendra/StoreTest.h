/*
 * Gives tests of editing contexts one recording delegate and a fixture that opens a context around
 * it. edit() makes an Editor, opens a context on an object and registers the Editor for decisions,
 * commits and undo. commit() then saves through the store, and the Editor answers what it is asked
 * from its fields and logs the questions in the order they come. An error from a commit stays in
 * the fixture until failure() takes it. edit() has to come before commit(), as the context is null
 * until then.
 */
#pragma once

#include "basework/UxRunLoop.h"
#include "pendra/PnEditingContext.h"
#include "pendra/PnError.h"
#include "pendra/PnObjectChangeSummarizer.h"
#include "support/StoreFixture.h"
#include "support/Surroundings.h"
#include "support/TestDates.h"

#include <gmock/gmock.h>

namespace dayloom {

/// Stands in for an inspector and its host: records what a context tells, and answers what the test has set.
struct Editor : PnEditingContextObserver, PnDecisionDelegate, PnCommitDelegate, PnUndoDelegate {
    std::optional<PnChangeSummary> oldObjectDidUpdateTo(
        const Ref<PnObject>& oldObject, const Ref<PnObject>& newObject) override
    {
        shown = newObject;
        // Once a call has come off the main thread this stays false, so a test need check it just
        // once, at its end.
        onMainThread = onMainThread && UxRunLoop::isMainThread();
        reports.push_back(
            newObject ? PnObjectChangeSummarizer::diffSummaryBetweenObject(oldObject, newObject) : PnChangeSummary());
        return reports.back();
    }

    void saveCancelled() override { log += "cancelled "; }
    void commitDeferredForObjects(const std::vector<Ref<PnObject>>&) override { log += "deferred "; }
    bool contextShouldStayOpenWhenCommitIsDeferred() override { return staysOpen; }
    bool contextShouldStayOpenWhenCommitIsCanceled() override { return staysOpen; }
    bool contextShouldStayOpenWhenCommitIsReverted() override { return staysOpen; }
    void didCommitChange(const Ref<PnObject>& before, const Ref<PnObject>& after) override
    {
        undoable.emplace_back(before, after);
    }

    std::optional<PnSpan> spanForEvent(const Ref<PnEvent>&) override
    {
        log += "span? ";
        return span;
    }

    PnUnsentChangesDecision decisionForUnsentChanges(const Ref<PnEvent>&) override
    {
        log += "unsent? ";
        return decision;
    }

    bool shouldDeclineEvent(const Ref<PnEvent>&) override
    {
        log += "decline? ";
        return declines;
    }

    std::vector<PnChangeSummary> reports;
    Ref<PnObject> shown;
    bool onMainThread = true;
    std::string log;
    std::vector<std::pair<Ref<PnObject>, Ref<PnObject>>> undoable;

    std::optional<PnSpan> span = PnSpan::ThisEvent;
    PnUnsentChangesDecision decision = PnUnsentChangesDecision::Send;
    bool declines = true;
    bool staysOpen = true;
};

class StoreTest : public testing::Test, public StoreFixture {
protected:
    template<class T>
    Ref<T> edit(const Ref<T>& object)
    {
        // A new Editor keeps the reports and log of an earlier edit out of this one. Answers must
        // therefore be set after edit(), or they stay with the old Editor.
        editor = std::make_shared<Editor>();
        context = store->openEditingContextWithObject(object, editor);
        context->setDecisionDelegate(editor);
        context->setCommitDelegate(editor);
        context->setUndoDelegate(editor);
        return object;
    }

    bool commit() { return store->commitChangesFromEditingContextWithoutClosing(context, &error); }

    /// The code of the last error, which is then forgotten.
    std::optional<PnErrorCode> failure()
    {
        // Taking the error out means that a second call gives nothing unless another commit has
        // failed in between.
        const auto last = std::exchange(error, std::nullopt);
        return last ? std::optional(static_cast<PnErrorCode>(last->code)) : std::nullopt;
    }

    std::vector<Ref<PnEvent>> events(std::string_view from = "2026-06-01", std::string_view to = "2026-07-01") const
    {
        return store->eventsMatchingPredicate({dateAt(from), dateAt(to)});
    }

    Ref<Editor> editor;
    Ref<PnEditingContext> context;
    std::optional<UxError> error;
};

}
