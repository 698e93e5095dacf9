// The window's bound controls as bare widgets, with the start-up order the window runs.
#pragma once

#include "storage/database_fault.h"
#include "storage/gears_table.h"
#include "settings/record_binding.h"
#include "settings/record_navigator.h"
#include "settings/stored_choices.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>

class BoundControls
{
public:
    // The window's initial state: locked boxes with the initial texts, labels "1", Impe, mm and
    // Option5 selected.
    BoundControls();

    // Load step (French captions, "1" into lang), opening the binding, Apply_stored_choices.
    std::optional<storage::DatabaseFault> startUp(const QString &path);

    // The 27 texts on view, in field order.
    QStringList shownTexts() const;
    // The selected option buttons by name, e.g. "Impe mm Option5".
    QString selectedButtons() const;

    void Set_french_captions();
    void Set_english_captions();

    QWidget window;
    std::array<QLineEdit *, storage::kGearFieldCount> gearBoxes{};
    settings::ChoiceControls choices;
    QPushButton *Mod_gear;
    QPushButton *Mod_fin;
    settings::RecordNavigator *Data1;
    settings::RecordBinding binding;
    QString captions; // "French" or "English", as last put on the window
};
