// The gear set on view: 24 gear texts, 3 choices and its lathe, the one place the file and the
// widgets meet.
#pragma once

#include "calculation/lathe_fields.h"
#include "storage/gear_database.h"
#include "storage/gears_table.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

namespace settings {

// In the order of their fields after the gears: FMI, LST and Langue, shown in FILET_CHOIX,
// LSP_CHOIX and lang.
enum class Choice { Unit, LeadScrew, Language };
static_assert(int(Choice::Language) + 1 == storage::kChoiceFieldCount);

using storage::kSetFieldCount;

// A QObject of its own rather than a QAbstractItemModel under a QDataWidgetMapper: the mapper
// commits a box only when it loses focus, and every keystroke must reach the file at once.
class GearSetModel : public QObject
{
    Q_OBJECT

public:
    // Holds the initial record until another is shown.
    explicit GearSetModel(QObject *parent = nullptr);

    QString gearText(int slot) const { return m_texts.at(slot); }
    // The 24 gear texts, box by box.
    QStringList gearTexts() const { return m_texts.first(storage::kGearFieldCount); }
    QString choiceText(Choice choice) const { return m_texts.at(fieldOf(choice)); }
    // Whether the choice's text reads as the number, whatever its spelling ("2", "2.0").
    bool choiceReadsAs(Choice choice, double value) const;
    QString latheText(calculation::Lathe_field field) const { return m_texts.at(fieldOf(field)); }
    QStringList latheTexts() const { return m_texts.mid(storage::kFieldCount); }
    // The lathe as its boxes show it: the texts held, each refused text in its field's place,
    // so that whatever judges by the lathe says what is wrong rather than judge by another.
    QStringList shownLatheTexts() const;
    bool hasRefusedLatheText() const { return !m_refused.isEmpty(); }

    // An edit, announced and handed on to be stored; a text equal to the one held is no edit.
    void setGearText(int slot, const QString &text);
    // As setGearText for each text, under its slot, but handed on as one edit, to be stored
    // together.
    void setGearTexts(const storage::FieldTexts &texts);
    // As setGearText, except that a text reading as the same number as the one held is no
    // edit either, so that applying a stored choice never rewrites it.
    void setChoiceText(Choice choice, const QString &text);
    // Stored as typed, as a gear text is; takes the place of a text refused for the field.
    void setLatheText(calculation::Lathe_field field, const QString &text);
    // A text that a box shows and that was refused, so never held nor stored; an empty text
    // takes it back. Gone when another record is shown.
    void setRefusedLatheText(calculation::Lathe_field field, const QString &text);

    // A set read from the file, kSetFieldCount texts: its changed fields are announced, but
    // never as edits.
    void showRecord(const QStringList &texts);

signals:
    void gearTextChanged(int slot, const QString &text);
    void choiceChanged(settings::Choice choice, const QString &text);
    void latheTextChanged(calculation::Lathe_field field, const QString &text);
    // shownLatheTexts() differ.
    void shownLatheChanged();
    // An edit of the fields, counted in the file's order, the lathe's after those of "Gears",
    // for the binding to store.
    void edited(const storage::FieldTexts &fields);
    // A record was put in, even one whose texts were already held.
    void recordShown();

private:
    static int fieldOf(Choice choice) { return storage::kGearFieldCount + int(choice); }
    static int fieldOf(calculation::Lathe_field field) { return storage::setFieldOf(field); }
    void announce(int field);
    bool dropRefused(calculation::Lathe_field field);

    QStringList m_texts;
    QMap<calculation::Lathe_field, QString> m_refused;
};

} // namespace settings
