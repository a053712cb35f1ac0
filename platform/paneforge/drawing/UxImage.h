#pragma once

#include "basework/UxObject.h"
#include "paneforge/drawing/UxGeometry.h"

namespace dayloom {

class UxGraphicsContext;

/// Templates sized for the touch-control strip.
inline constexpr std::string_view UxImageNameKeystripGetInfoTemplate = "UxKeystripGetInfoTemplate";
inline constexpr std::string_view UxImageNameKeystripUserAddTemplate = "UxKeystripUserAddTemplate";
inline constexpr std::string_view UxImageNameKeystripAddTemplate = "UxKeystripAddTemplate";
inline constexpr std::string_view UxImageNameKeystripAlarmTemplate = "UxKeystripAlarmTemplate";
inline constexpr std::string_view UxImageNameKeystripCloseTemplate = "UxKeystripCloseTemplate";
inline constexpr std::string_view UxImageNameKeystripMessageTemplate = "UxKeystripMessageTemplate";
inline constexpr std::string_view UxImageNameKeystripMailTemplate = "UxKeystripMailTemplate";

/// A picture that is drawn on demand, at the scale and in the appearance it is needed in, and then kept.
class UxImage : public UxObject {
public:
    /// Draws into the rectangle, which has the image's size; y runs up.
    using DrawingHandler = std::function<void(UxGraphicsContext& context, UxRect rect)>;

    UxImage();
    ~UxImage() override;

    /// Without a handler the image is blank.
    void init(UxSize size, DrawingHandler handler = {});

    /// The shared instance of one of the images in `resources/`; null when there is none of that name.
    static Ref<UxImage> imageNamed(std::string_view name);
    /// Null when the file cannot be read as a picture.
    static Ref<UxImage> withContentsOfFile(const std::string& path);

    /// An independent image that looks the same, optionally at another size.
    Ref<UxImage> copy(std::optional<UxSize> size = {}) const;

    UxSize size() const;
    /// Empty unless the image came from `imageNamed`.
    const std::string& name() const;

    /// Only the shape of a template counts: whoever draws it chooses the colour.
    bool isTemplate() const;
    void setTemplate(bool isTemplate);

    const std::string& accessibilityDescription() const;
    void setAccessibilityDescription(std::string description);

    struct Private;
    Private& privateData() const { return *_private; }

private:
    std::unique_ptr<Private> _private;
};

}
