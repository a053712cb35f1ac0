#pragma once

#include "Dayloom/Pendraview/PnUISingleViewGadget.h"

namespace dayloom {

class UxImageView;

/// The place above the title for a picture of the item. This library shows none, so the row never displays.
class PnUIHeaderImageView : public PnUISingleViewGadget {
public:
    void init(const Ref<PnViewController>& viewController);

    const Ref<UxImageView>& imageView() const { return _imageView; }
    const Ref<UxView>& gradientView() const { return _gradientView; }
    bool hasBeenSetup() const { return _hasBeenSetup; }

    Ref<UxView> control() const override;
    bool shouldDisplay() const override { return false; }

private:
    Ref<UxImageView> _imageView;
    Ref<UxView> _gradientView;
    bool _hasBeenSetup = false;
};

}
