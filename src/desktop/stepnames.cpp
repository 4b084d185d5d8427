#include "desktop/stepnames.h"

#include "core/translation.h"
#include "database/slots.h"
#include "platform/qtstrings.h"

namespace korvala {

namespace {

constexpr const char* kContext = "Steps";

// An act on one slot, as the pigeon list and the flight list each say it.
struct SlotActTexts {
    StepName::Act act;
    const char* pigeon;
    const char* flight;
};
constexpr SlotActTexts kSlotActs[] = {
    {StepName::Act::Erase, KORVALA_NOOP("Steps", "usunięcie gołębia %1"),
     KORVALA_NOOP("Steps", "usunięcie lotu %1")},
    {StepName::Act::MoveUp, KORVALA_NOOP("Steps", "przesunięcie gołębia %1 w górę"),
     KORVALA_NOOP("Steps", "przesunięcie lotu %1 w górę")},
    {StepName::Act::MoveDown, KORVALA_NOOP("Steps", "przesunięcie gołębia %1 w dół"),
     KORVALA_NOOP("Steps", "przesunięcie lotu %1 w dół")},
    {StepName::Act::Paste, KORVALA_NOOP("Steps", "wstawienie gołębia z bufora do pozycji %1"),
     KORVALA_NOOP("Steps", "wstawienie lotu z bufora do pozycji %1")},
    {StepName::Act::Entry, KORVALA_NOOP("Steps", "wprowadzenie danych gołębia %1"),
     KORVALA_NOOP("Steps", "wprowadzenie danych lotu %1")},
};

} // namespace

QString stepText(const StepName& step) {
    using Act = StepName::Act;
    for (const SlotActTexts& texts : kSlotActs)
        if (texts.act == step.act)
            return q(withArgs(translate(kContext, step.area == Area::Pigeons ? texts.pigeon : texts.flight),
                              {slotNumber(step.slot)}));
    switch (step.act) {
    case Act::Import: {
        const int pigeons = static_cast<int>(step.count);
        return q(translate("Steps", "import %n gołębi", "import %n gołębia|import %n gołębi", pigeons));
    }
    case Act::Read: {
        std::string areas;
        for (const Area area : step.read)
            areas += (areas.empty() ? "" : ", ") + areaName(area);
        return q(withArgs(translate("Steps", "odczyt z zegara (%1)"), {areas}));
    }
    case Act::Setting:
        return q(withArgs(translate("Steps", "zmiana pola „%1”"),
                          {translate(kSettingsContext, settingCaption(step.setting))}));
    default:
        return q(translate("Steps", "zmiana wyboru danych do synchronizacji"));
    }
}

} // namespace korvala
