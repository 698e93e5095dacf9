// Binds the gear boxes and the three choice labels to one record of the gear-set file at a time.
#pragma once

#include "storage/database_fault.h"
#include "storage/gear_database.h"
#include "storage/gears_table.h"

#include <QObject>
#include <QString>

#include <array>
#include <optional>

class QLabel;
class QLineEdit;

namespace settings {

// Every change of a bound control is written to the file at once, so nothing is left to save
// when the program ends, however it ends.
class RecordBinding : public QObject
{
    Q_OBJECT

public:
    // gearBoxes[i] shows field Gi.
    RecordBinding(const std::array<QLineEdit *, storage::kGearFieldCount> &gearBoxes,
                  QLabel *FILET_CHOIX, QLabel *LSP_CHOIX, QLabel *lang, QObject *parent = nullptr);

    // Opens the file and shows its first record. When no record can be read the controls show
    // the initial record instead; after any fault, changes are not saved.
    std::optional<storage::DatabaseFault> open(const QString &path);

    bool savesChanges() const { return m_saving; }
    int recordCount() const;
    // -1 while no record of the file is shown.
    int currentRecord() const { return m_current; }

public slots:
    void moveFirst();
    void movePrevious();
    void moveNext();
    void moveLast();
    // Code that writes a bound label calls this, so that the text reaches the record.
    void boundLabelWritten(QLabel *label);
    // A copy of the record on view becomes the new last record, and is shown.
    void addCopy();
    // Deletes the record on view and shows the one that took its place; the last remaining
    // record stays.
    void deleteShown();

signals:
    // The record on view, the number of records or whether changes are saved may differ.
    void positionChanged();
    // A record was put into the bound controls, even one whose texts were already on view.
    void recordShown();
    // A read or write after opening failed; after a failed write, changes are no longer saved.
    void fileFault(const storage::DatabaseFault &fault);
    // Another running copy changed the file; the record on view was read again before the
    // edit at hand was written. Said once a session.
    void changedElsewhere();

private:
    std::optional<storage::DatabaseFault> moveTo(int index);
    qint64 shownId() const { return m_database.recordIds().at(m_current); }
    void moveRequested(int index);
    void show(const QStringList &texts);
    void gearTextChanged(int field, const QString &text);
    void save(int field, const QString &text);
    // When another copy changed the file, shows what it stored (its sets too), with the edit
    // at hand on top.
    std::optional<storage::DatabaseFault> catchUp(std::optional<int> field = std::nullopt,
                                                  const QString &text = {});
    std::optional<storage::DatabaseFault> takeOtherChanges(std::optional<int> field,
                                                           const QString &text);
    void stopSaving(const storage::DatabaseFault &fault);

    std::array<QLineEdit *, storage::kGearFieldCount> m_gearBoxes;
    std::array<QLabel *, storage::kChoiceFieldCount> m_labels;
    storage::GearDatabase m_database;
    int m_current = -1;
    bool m_saving = false;
    bool m_showing = false;
    bool m_otherChangesSaid = false;
};

} // namespace settings
