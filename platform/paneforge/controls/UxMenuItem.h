#pragma once

#include "basework/UxObject.h"
#include "paneforge/text/UxAttributedString.h"
#include "paneforge/views/UxEvent.h"

#include <any>

namespace dayloom {

class UxImage;
class UxMenu;
class UxView;

/// A line of a menu. Changes show at once, also while the menu is open.
class UxMenuItem : public UxObject {
public:
    /// Make it with `weakly`, so that it does not keep its target alive.
    using Action = std::function<void(UxMenuItem& sender)>;

    void init(std::string title = {}, Action action = {});
    static Ref<UxMenuItem> separatorItem();

    Ref<UxMenu> menu() const { return _menu.lock(); }
    bool isSeparatorItem() const { return _isSeparator; }

    const std::string& title() const { return _title; }
    void setTitle(std::string title);
    /// The title with a font or a colour of its own; none unless it was set. Setting it sets the title's text too.
    const std::optional<UxAttributedString>& attributedTitle() const { return _attributedTitle; }
    void setAttributedTitle(std::optional<UxAttributedString> title);
    const Ref<UxImage>& image() const { return _image; }
    void setImage(Ref<UxImage> image);
    int indentationLevel() const { return _indentationLevel; }
    void setIndentationLevel(int level);
    bool isEnabled() const { return _isEnabled; }
    void setEnabled(bool enabled);
    bool isHidden() const { return _isHidden; }
    void setHidden(bool hidden);
    /// Whether the item has a check mark.
    bool isOn() const { return _isOn; }
    void setOn(bool on);
    const Ref<UxMenu>& submenu() const { return _submenu; }
    void setSubmenu(Ref<UxMenu> submenu);
    /// Shown at its frame's size in place of the title. It handles the pointer itself.
    const Ref<UxView>& view() const { return _view; }
    void setView(Ref<UxView> view);

    /// Shown while the pointer rests on the item; it may also be the data that the action uses.
    const std::string& toolTip() const { return _toolTip; }
    void setToolTip(std::string toolTip);
    /// An alternate takes the place of the item before it while the keys of its modifier mask are held, and is
    /// hidden otherwise.
    bool isAlternate() const { return _isAlternate; }
    void setAlternate(bool alternate);
    UxEventModifierFlags keyEquivalentModifierMask() const { return _keyEquivalentModifierMask; }
    void setKeyEquivalentModifierMask(UxEventModifierFlags mask);
    /// Whether the menu shows the item while these modifiers are held.
    bool isShownWithModifiers(UxEventModifierFlags held) const;

    const Action& action() const { return _action; }
    void setAction(Action action) { _action = std::move(action); }
    /// The command, such as "toggleFullScreen:", that an item without an action of its own sends along the responder
    /// chain, and by which the chain enables it.
    const std::string& actionName() const { return _actionName; }
    void setActionName(std::string name) { _actionName = std::move(name); }
    long tag() const { return _tag; }
    void setTag(long tag) { _tag = tag; }

    /// What the item stands for; none unless it was set as exactly this type.
    template<class T>
    std::optional<T> representedObject() const
    {
        const auto* object = std::any_cast<T>(&_representedObject);
        return object ? std::optional(*object) : std::nullopt;
    }
    void setRepresentedObject(std::any object) { _representedObject = std::move(object); }

private:
    friend class UxMenu;

    template<class T>
    void _set(T& property, T value);

    Weak<UxMenu> _menu;
    std::string _title;
    std::optional<UxAttributedString> _attributedTitle;
    Ref<UxImage> _image;
    Ref<UxMenu> _submenu;
    Ref<UxView> _view;
    Action _action;
    std::string _actionName;
    std::string _toolTip;
    UxEventModifierFlags _keyEquivalentModifierMask = UxEventModifierFlags::None;
    std::any _representedObject;
    long _tag = 0;
    int _indentationLevel = 0;
    bool _isSeparator = false;
    bool _isEnabled = true;
    bool _isHidden = false;
    bool _isOn = false;
    bool _isAlternate = false;
};

}
