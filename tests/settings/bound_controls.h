// The gear-set model and the window's other gear-set controls as bare widgets, bound and
// started as the window does it.
#pragma once

#include "settings/gear_set_model.h"
#include "settings/record_binding.h"
#include "main_window/gear_set_controls.h"
#include "main_window/stored_choices.h"
#include "storage/database_fault.h"
#include "storage/gears_table.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include <array>
#include <optional>

class BoundControls
{
public:
    // The window's initial state: locked boxes and a model with the initial texts, Impe, mm
    // and Option5 selected; bound, but nothing read yet.
    BoundControls();

    // The product's start-up order on the file at path.
    std::optional<storage::DatabaseFault> startUp(const QString &path);

    // The 27 texts of the model, in field order.
    QStringList shownTexts() const;
    // The selected option buttons by name, e.g. "Impe mm Option5".
    QString selectedButtons() const;

    void Set_french_captions();
    void Set_english_captions();

    QWidget window;
    settings::GearSetModel model;
    main_window::GearSetControls controls;
    std::array<QLineEdit *, storage::kGearFieldCount> &gearBoxes = controls.gearBoxes;
    main_window::ChoiceControls &choices = controls.choices;
    QPushButton *&Mod_gear = controls.Mod_gear;
    QPushButton *&Mod_fin = controls.Mod_fin;
    settings::RecordBinding &binding;
    QString captions; // "French" or "English", as last put on the window
};
