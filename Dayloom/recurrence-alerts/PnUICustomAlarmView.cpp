#include "Dayloom/recurrence-alerts/PnUICustomAlarmView.h"

#include "Dayloom/DlmLog.h"
#include "Dayloom/UxViewAdditions.h"
#include "Dayloom/recurrence-alerts/DlmIntegerFormatter.h"
#include "Dayloom/recurrence-alerts/PnUIAlarmGadget.h"
#include "Dayloom/recurrence-alerts/PnUICountField.h"
#include "Dayloom/recurrence-alerts/PnUIFileItem.h"
#include "Dayloom/recurrence-alerts/ZEBSoundFileManager.h"
#include "basework/UxBundle.h"
#include "basework/UxFormat.h"
#include "contacts/WqDivivuvOdor.h"
#include "contacts/WqPerson.h"
#include "paneforge/controls/UxAlert.h"
#include "paneforge/controls/UxMenu.h"
#include "paneforge/controls/UxPopUpButton.h"
#include "paneforge/drawing/UxImage.h"
#include "paneforge/windows/UxOpenPanel.h"
#include "paneforge/windows/UxSound.h"
#include "paneforge/windows/UxWorkspace.h"
#include "pendra/PnAlarm.h"
#include "pendra/PnEvent.h"
#include "zebcore/ZebLog.h"

#include <cstdlib>
#include <filesystem>

namespace dayloom {
namespace {

using Kind = PnUICustomAlarmKind;

constexpr long fileEntryTag = 1;
constexpr long applicationEntryTag = 0;
constexpr long otherFileEntryTag = 2;
constexpr long unlistedSoundTag = -1;

UxFont smallFont()
{
    return UxFont::systemFontOfSize(UxFont::systemFontSizeForControlSize(UxControlSize::Small));
}

/// A new alarm with only the trigger of the other.
Ref<PnAlarm> alarmWithTriggerOf(const PnAlarm& alarm)
{
    if (const auto date = alarm.absoluteDate())
        return PnAlarm::alarmWithAbsoluteDate(*date);
    return PnAlarm::alarmWithRelativeOffset(alarm.relativeOffset());
}

/// The open panel is one for the whole process, kept once made.
const Ref<UxOpenPanel>& sharedOpenPanel()
{
    static const auto panel = UxOpenPanel::openPanel();
    return panel;
}

Ref<WqPerson> ownCard()
{
    const auto book = WqDivivuvOdor::sharedWqbook();
    return book ? book->me() : nullptr;
}

}

void PnUICustomAlarmView::init(const Ref<PnUIAlarmGadget>& gadget)
{
    UxView::init();
    _gadget = gadget;
    const auto rowAlarm = gadget->alarm();
    const auto event = _event();
    if (!rowAlarm || rowAlarm->isTimeToLeaveAlarm()) {
        constexpr UxTimeInterval dayBeforeAtNine = -54000;
        constexpr UxTimeInterval quarterOfAnHourBefore = -900;
        _alarm = PnAlarm::alarmWithRelativeOffset(event && event->isAllDay() ? dayBeforeAtNine : quarterOfAnHourBefore);
    } else {
        _alarm = alarmWithTriggerOf(*rowAlarm);
        _alarm->setSoundName(rowAlarm->soundName());
        _alarm->setEmailAddress(rowAlarm->emailAddress());
        _alarm->setUrl(rowAlarm->url());
        _alarm->setBookmark(rowAlarm->bookmark());
    }
    _buildControls();
    update();
}

Ref<PnEvent> PnUICustomAlarmView::_event() const
{
    return _gadget ? _gadget->event() : nullptr;
}

Ref<UxPopUpButton> PnUICustomAlarmView::_makePopUpButton() const
{
    auto button = make<UxPopUpButton>();
    button->setControlSize(UxControlSize::Small);
    button->setFont(smallFont());
    button->setTranslatesAutoresizingMaskIntoConstraints(false);
    ZebAutoLayoutBeIntrinsicSize(*button);
    return button;
}

void PnUICustomAlarmView::_buildControls()
{
    _alarmTypeButton = _makePopUpButton();
    addMenuItemForAlarmType(Kind::Message, localizedString("Message"));
    addMenuItemForAlarmType(Kind::MessageWithSound, localizedString("Message with sound"));
    addMenuItemForAlarmType(Kind::Email, localizedString("Email"));
    addMenuItemForAlarmType(Kind::OpenFile, localizedString("Open file"));
    _auxButton = _makePopUpButton();

    _timeBox = make<UxView>();
    _timeBox->setTranslatesAutoresizingMaskIntoConstraints(false);
    _timingButton = _makePopUpButton();
    _timeBox->addSubview(_timingButton);
    _countField = make<PnUICountField>();
    _countField->setAlarmView(refTo(this));
    _countField->setTranslatesAutoresizingMaskIntoConstraints(false);
    ZebAutoLayoutBeIntrinsicSize(*_countField);
    _countFormatter = make<DlmIntegerFormatter>();
    _countFormatter->setMinimumIntegerDigits(0);
    _countFormatter->setMaximumIntegerDigits(5);
    _countFormatter->setLenient(false);
    // A count of alerts has no sign.
    _countFormatter->setMinimum(0);
    _countField->setFormatter(_countFormatter);
    _countField->setDelegate(std::static_pointer_cast<PnUICustomAlarmView>(shared_from_this()));
    _countField->setAction(weakly(this, &PnUICustomAlarmView::countChanged));
    _countField->setFont(smallFont());
    _countField->setDrawsBackground(true);
    _countField->setBackgroundColor(UxColor::controlBackgroundColor());
    _countField->setBezeled(true);
    _countField->setBordered(false);
    _countField->setTextColor(UxColor::labelColor());
    // Right to left the unit stands on the left, and the number keeps beside it.
    _countField->setAlignment(UxTextAlignment::Trailing);
    _countField->cell()->setWraps(false);
    _timeBox->addSubview(_countField);

    _dateBox = make<UxView>();
    _dateBox->setTranslatesAutoresizingMaskIntoConstraints(false);
    _datePicker = make<VqDatePickerWithMiniVoz>(_gadget->viewController());
    _datePicker->setDelegate(std::static_pointer_cast<PnUICustomAlarmView>(shared_from_this()));
    _datePicker->setTranslatesAutoresizingMaskIntoConstraints(false);
    _datePicker->setTextColor(UxColor::labelColor());
    _datePicker->setBackgroundColor(UxColor::controlBackgroundColor());
    _datePicker->setContentHuggingPriority(UxLayoutPriorityRequired, UxLayoutOrientation::Vertical);
    _dateBox->addSubview(_datePicker);
    _atField = UxTextField::labelWithString(localizedString("at"), smallFont(), UxColor::labelColor());
    _atField->setAlignment(UxTextAlignment::Right);
    ZebAutoLayoutBeIntrinsicSize(*_atField);
    _dateBox->addSubview(_atField);

    for (const auto& view : {Ref<UxView>(_alarmTypeButton), Ref<UxView>(_auxButton), _timeBox, _dateBox})
        addSubview(view);
}

void PnUICustomAlarmView::update()
{
    _updateKind();
    _updateTiming();
    _nameCountByItsUnit();
    invalidateIntrinsicContentSize();
    setNeedsLayout();
    setNeedsUpdateConstraints();
    if (_updateBlock)
        _updateBlock();
}

void PnUICustomAlarmView::_updateKind()
{
    _auxButton->setHidden(false);
    switch (static_cast<Kind>(_alarm->type())) {
    case Kind::Message: _auxButton->setHidden(true); break;
    case Kind::MessageWithSound: {
        fillAuxMenuWithSounds();
        const auto sounds = ZEBSoundFileManager::sharedZEBSoundFileManager();
        const auto& wanted = _alarm->soundName();
        const auto& items = _auxButton->menu()->items();
        const auto found = std::ranges::find_if(items, [&](const auto& item) {
            const auto file = sounds->soundFileAtIndex(item->tag());
            return file && file->name() == wanted;
        });
        if (found != items.end())
            _auxButton->selectItem(*found);
        else if (!wanted)
            _auxButton->selectItemAtIndex(0);
        else {
            // A sound that no folder has any more keeps its name, and shows it.
            const auto item = _auxButton->addItemWithTitle(
                *wanted, weakly(this, &PnUICustomAlarmView::chooseSound), unlistedSoundTag);
            _auxButton->selectItem(item);
        }
        break;
    }
    case Kind::OpenFile: fillAuxMenuWithFilesWithNewFileItem(make<PnUIFileItem>(_alarm->bookmark())); break;
    case Kind::Email: {
        fillAuxMenuWithEmailAddresses();
        const auto& items = _auxButton->menu()->items();
        const auto found = std::ranges::find_if(items, [&](const auto& item) {
            return item->template representedObject<std::string>() == _alarm->emailAddress();
        });
        if (found != items.end())
            _auxButton->selectItem(*found);
        else if (const auto& address = _alarm->emailAddress(); address && items.empty()) {
            // Without the user's own card the alarm's address is still shown.
            const auto item = _auxButton->addItemWithTitle(*address, weakly(this, &PnUICustomAlarmView::chooseEmail));
            item->setRepresentedObject(*address);
            _auxButton->selectItem(item);
        }
        break;
    }
    }
    _alarmTypeButton->selectItemWithTag(static_cast<long>(_alarm->type()));
}

void PnUICustomAlarmView::addMenuItemForAlarmType(Kind kind, const std::string& title)
{
    _alarmTypeButton->addItemWithTitle(
        title, weakly(this, &PnUICustomAlarmView::chooseAlarmType), static_cast<long>(kind));
}

void PnUICustomAlarmView::chooseAlarmType(UxMenuItem&)
{
    const auto selected = _alarmTypeButton->selectedItem();
    if (!selected)
        return;
    const auto kind = static_cast<Kind>(selected->tag());
    auto alarm = alarmWithTriggerOf(*_alarm);
    switch (kind) {
    case Kind::MessageWithSound: {
        fillAuxMenuWithSounds();
        const auto item = _auxButton->selectedItem();
        const auto file =
            item ? ZEBSoundFileManager::sharedZEBSoundFileManager()->soundFileAtIndex(item->tag()) : nullptr;
        if (file || item)
            alarm->setSoundName(file ? file->name() : item->title());
        break;
    }
    case Kind::OpenFile: {
        const auto url = tempixURL();
        std::string error;
        const auto data = url.bookmarkData(&error);
        if (!data) {
            ZebLog(DlmSharedUx_Log_Inspector, ZebLogLevel::Error, "Couldn't create bookmark for url %@: %@",
                url.absoluteString(), error);
            _alarmTypeButton->selectItemWithTag(static_cast<long>(_alarm->type()));
            return;
        }
        alarm->setBookmark(*data);
        break;
    }
    case Kind::Email:
        if (isAddingEmailAlarmValid()) {
            if (const auto item = _auxButton->selectedItem())
                alarm->setEmailAddress(item->representedObject<std::string>());
        }
        break;
    case Kind::Message: break;
    }
    _alarm = std::move(alarm);
    update();
}

void PnUICustomAlarmView::fillAuxMenuWithSounds()
{
    _auxButton->removeAllItems();
    const auto sounds = ZEBSoundFileManager::sharedZEBSoundFileManager();
    const auto icon = UxImage::imageNamed("SoundIcon");
    for (long index = 0; index < sounds->count(); ++index) {
        const auto item = _auxButton->addItemWithTitle(
            sounds->soundFileAtIndex(index)->displayName(), weakly(this, &PnUICustomAlarmView::chooseSound), index);
        item->setImage(icon);
    }
    if (_auxButton->menu()->numberOfItems() > 0)
        _auxButton->selectItemAtIndex(0);
}

void PnUICustomAlarmView::chooseSound(UxMenuItem&)
{
    const auto item = _auxButton->selectedItem();
    if (item) {
        const auto file = ZEBSoundFileManager::sharedZEBSoundFileManager()->soundFileAtIndex(item->tag());
        const auto name = file ? file->name() : item->title();
        auto sound = UxSound::soundNamed(name);
        if (!sound) {
            if (const auto url = UxURL::withString(name))
                sound = UxSound::soundWithContentsOfURL(*url);
        }
        if (!sound)
            UxWorkspace::sharedWorkspace()->beep();
        else {
            // The preview plays on after the menu closes, so the editor keeps it.
            _preview = sound;
            _preview->play();
            _alarm->setSoundName(sound->name());
        }
    }
    update();
}

bool PnUICustomAlarmView::isAddingEmailAlarmValid()
{
    const auto card = ownCard();
    if (card && !card->valueForProperty(WqProperty::Email).entries().empty()) {
        fillAuxMenuWithEmailAddresses();
        return true;
    }
    const UxAlert alert{
        .messageText =
            localizedString("You must add your own card and email address in Rolodeck to be able to use mail alerts."),
        .buttonTitles = {localizedString("Open Rolodeck"), localizedString("Cancel")},
    };
    if (alert.runModal() == 0) {
        // Without a host that handles the contacts' scheme, the book's own folder opens.
        const auto book = WqDivivuvOdor::sharedWqbook();
        const auto url = UxWorkspace::hasHandlerForScheme("wqbook") || !book ? *UxURL::withString("wqbook://")
                                                                             : UxURL::fileURLWithPath(book->folder());
        UxWorkspace::sharedWorkspace()->openURL(url);
    }
    return false;
}

void PnUICustomAlarmView::fillAuxMenuWithEmailAddresses()
{
    _auxButton->removeAllItems();
    const auto card = ownCard();
    if (!card)
        return;
    const auto& addresses = card->valueForProperty(WqProperty::Email);
    std::size_t primary = 0;
    for (const auto& entry : addresses.entries()) {
        const auto label = WqCopyLocalizedPropertyOrLabel(entry.label);
        const auto title = label.empty() ? entry.value : stringWithFormat("%@ (%@)", entry.value, label);
        const auto item = _auxButton->addItemWithTitle(title, weakly(this, &PnUICustomAlarmView::chooseEmail));
        item->setRepresentedObject(entry.value);
        if (entry.identifier == addresses.primaryIdentifier())
            primary = _auxButton->menu()->numberOfItems() - 1;
    }
    if (_auxButton->menu()->numberOfItems() > 0)
        _auxButton->selectItemAtIndex(primary);
}

void PnUICustomAlarmView::chooseEmail(UxMenuItem& sender)
{
    _alarm->setEmailAddress(sender.representedObject<std::string>());
    update();
}

UxURL PnUICustomAlarmView::tempixURL()
{
    return UxBundle::mainBundleURL();
}

void PnUICustomAlarmView::fillAuxMenuWithFilesWithNewFileItem(const Ref<PnUIFileItem>& item)
{
    _auxButton->removeAllItems();
    const auto url = item ? item->url() : std::nullopt;
    // Said once for each such bookmark, not again at every refresh of the menu.
    static std::string lastUnresolved;
    if (item && item->bookmark() && !url && *item->bookmark() != lastUnresolved) {
        lastUnresolved = *item->bookmark();
        ZebLog(DlmSharedUx_Log_Inspector, ZebLogLevel::Warning, "The alert's file cannot be found from its bookmark");
    }
    Ref<UxMenuItem> fileEntry;
    if (url && !item->title().empty() && *url != tempixURL()) {
        fileEntry =
            _auxButton->addItemWithTitle(item->title(), weakly(this, &PnUICustomAlarmView::chooseFile), fileEntryTag);
        fileEntry->setRepresentedObject(*url);
        if (std::filesystem::exists(url->path()))
            fileEntry->setToolTip(url->path());
        else {
            fileEntry->setAttributedTitle(UxAttributedString(item->title(),
                {.font = smallFont(),
                    .foregroundColor = UxColor::systemRedColor(),
                    .paragraphStyle = UxParagraphStyle{.lineBreakMode = UxLineBreakMode::TruncatingTail}}));
            fileEntry->setToolTip(stringWithFormat(
                localizedString("Unable to find file \u201c%@\u201d", {}, "InlineInspector"), url->absoluteString()));
        }
    }
    _auxButton->addItemWithTitle(
        localizedString("Daywise"), weakly(this, &PnUICustomAlarmView::chooseTempix), applicationEntryTag);
    _auxButton->menu()->addItem(UxMenuItem::separatorItem());
    _auxButton->addItemWithTitle(localizedString("Other\u2026-XX02", "Other\u2026"),
        weakly(this, &PnUICustomAlarmView::chooseNewFile), otherFileEntryTag);
    _auxButton->selectItemWithTag(fileEntry ? fileEntryTag : applicationEntryTag);
}

void PnUICustomAlarmView::chooseFile(UxMenuItem& sender)
{
    if (const auto url = sender.representedObject<UxURL>())
        setAlarmFileURL(*url);
}

void PnUICustomAlarmView::chooseTempix(UxMenuItem&)
{
    setAlarmFileURL(tempixURL());
}

void PnUICustomAlarmView::chooseNewFile(UxMenuItem&)
{
    displayOpenPanelForDirectory(std::nullopt, false);
}

void PnUICustomAlarmView::setAlarmFileURL(const UxURL& url)
{
    std::string error;
    const auto data = url.bookmarkData(&error);
    if (!data) {
        ZebLog(DlmSharedUx_Log_Inspector, ZebLogLevel::Error, "Couldn't create bookmark for url %@: %@",
            url.absoluteString(), error);
        return;
    }
    _alarm->setBookmark(*data);
    update();
}

void PnUICustomAlarmView::displayOpenPanelForDirectory(const std::optional<UxURL>&, bool)
{
    const auto& panel = sharedOpenPanel();
    panel->setPrompt(localizedString("Select"));
    panel->setMessage(localizedString("Daywise: File to Open as Alert"));
    const char* home = std::getenv("HOME");
    panel->setDirectoryURL(home ? std::optional(UxURL::fileURLWithPath(home)) : std::nullopt);
    panel->setAllowsMultipleSelection(false);
    panel->setCanChooseDirectories(false);
    if (panel->runModal() == UxOpenPanelResponse::OK && !panel->URLs().empty())
        setAlarmFileURL(panel->URLs().front());
    else
        update();
}

}
