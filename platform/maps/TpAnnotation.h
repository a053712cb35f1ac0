#pragma once

#include "basework/UxObject.h"
#include "paneforge/views/UxView.h"
#include "zebcore/GvLocation.h"

namespace dayloom {

/// A place marked on a map.
class TpAnnotation {
public:
    virtual ~TpAnnotation() = default;
    virtual GvLocationCoordinate2D coordinate() const = 0;
    virtual std::optional<std::string> title() const { return std::nullopt; }
    virtual std::optional<std::string> subtitle() const { return std::nullopt; }
};

/// An annotation that is only a point, with optional texts.
class TpPointAnnotation : public UxObject, public TpAnnotation {
public:
    GvLocationCoordinate2D coordinate() const override { return _coordinate; }
    void setCoordinate(GvLocationCoordinate2D coordinate) { _coordinate = coordinate; }
    std::optional<std::string> title() const override { return _title; }
    void setTitle(std::optional<std::string> title) { _title = std::move(title); }

private:
    GvLocationCoordinate2D _coordinate;
    std::optional<std::string> _title;
};

/// The pin that stands for an annotation on the map, with its point at the annotation's place.
class TpAnnotationView : public UxView {
public:
    void init(std::shared_ptr<TpAnnotation> annotation);

    const std::shared_ptr<TpAnnotation>& annotation() const { return _annotation; }
    bool isSelected() const { return _isSelected; }
    void setSelected(bool selected);

    void drawRect(UxGraphicsContext& context, UxRect dirtyRect) override;
    /// Clicks go to the map.
    Ref<UxView> hitTest(UxPoint) override { return nullptr; }

    static constexpr UxSize pinSize{22, 30};

private:
    std::shared_ptr<TpAnnotation> _annotation;
    bool _isSelected = false;
};

}
