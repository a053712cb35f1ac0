#pragma once

#include "pendra/PnEditingContext.h"
#include "pendra/storage/RecordPrivate.h"

namespace dayloom {

struct PnEditingContext::Private {
    enum class Closing { No, Committing, AskingAboutUnsentChanges };

    bool saveCompleteChange(std::optional<UxError>* error, bool mayAsk);
    bool commit(Closing closing, std::optional<UxError>* error);
    /// Takes in what other connections, or other instances, have committed.
    void followStore();

    void report();
    void reportIfChanged();
    void reportGone();
    void didCommit();

    Ref<PnEventStore> store;
    Ref<PnObject> object;
    Weak<PnEditingContextObserver> observer;
    Weak<PnDecisionDelegate> decisionDelegate;
    Weak<PnCommitDelegate> commitDelegate;
    Weak<PnUndoDelegate> undoDelegate;

    /// The object as the observer last heard of it.
    Ref<PnObject> reported;
    pendra::Record saved;
    /// The committed state that `saved` builds on; for a new object, the state it was opened with.
    pendra::Record base;

    bool isOpen = true;
    bool didSaveFail = false;
    /// The decision delegate may run a modal loop, from which no second commit may begin.
    bool isAsking = false;
};

}
