#pragma once

#include "paneforge/drawing/UxGeometry.h"
#include "preview/PvPreviewItem.h"

namespace dayloom {

class PvSeamlessOpener;
class UxImage;

class PvSeamlessOpenerDelegate {
public:
    virtual ~PvSeamlessOpenerDelegate() = default;

    /// Where the item is shown on the screen; the zero rectangle when it is not.
    virtual UxRect seamlessOpenerSourceFrameOnScreenForPreviewItem(PvSeamlessOpener&, const PvPreviewItem&)
    {
        return {};
    }
    virtual Ref<UxImage> seamlessOpenerTransitionImageForPreviewItem(PvSeamlessOpener&, const PvPreviewItem&, UxRect&)
    {
        return nullptr;
    }
};

/// Opens files in the applications that the desktop chooses for them.
class PvSeamlessOpener : public UxObject {
public:
    static Ref<PvSeamlessOpener> seamlessOpenerWithDelegate(Weak<PvSeamlessOpenerDelegate> delegate);

    Ref<PvSeamlessOpenerDelegate> delegate() const { return _delegate.lock(); }
    /// Answers whether the desktop took every file. Items without a file are passed over.
    bool openItems(const std::vector<PvPreviewItem>& items);

private:
    Weak<PvSeamlessOpenerDelegate> _delegate;
};

}
