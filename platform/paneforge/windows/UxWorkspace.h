#pragma once

#include "basework/UxObject.h"
#include "basework/UxURL.h"

namespace dayloom {

/// The desktop outside the process. A host may put a subclass in its place.
class UxWorkspace : public UxObject {
public:
    static Ref<UxWorkspace> sharedWorkspace();
    /// Null brings back the desktop's own.
    static void setSharedWorkspace(Ref<UxWorkspace> workspace);

    /// Answers whether the desktop took the URL.
    virtual bool openURL(const UxURL& url);
    virtual void beep();
};

}
