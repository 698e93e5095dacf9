// Keeps the gear-set model and one record of the gear-set file at a time in step.
#pragma once

#include "storage/database_fault.h"
#include "storage/gear_database.h"

#include <QObject>
#include <QString>

#include <optional>

namespace settings {

class GearSetModel;

// Every edit of the model is written to the file at once, so nothing is left to save when the
// program ends, however it ends. A record put into the model is never written back.
class RecordBinding : public QObject
{
    Q_OBJECT

public:
    explicit RecordBinding(GearSetModel &model, QObject *parent = nullptr);

    // Opens the file and shows its first record. When no record can be read the model holds
    // the initial record instead; after any fault, changes are not saved.
    std::optional<storage::DatabaseFault> open(const QString &path);
    // As open(), but whether the file takes changes is left for checkWritable(): the records are
    // read, and nothing is written. Changes count as saved until the check says otherwise; an
    // edit before it runs it first.
    std::optional<storage::DatabaseFault> openDeferringWriteCheck(const QString &path);

    const GearSetModel &model() const { return m_model; }
    bool savesChanges() const { return m_saving; }
    int recordCount() const;
    // -1 while no record of the file is shown.
    int currentRecord() const { return m_current; }

public slots:
    // The check that openDeferringWriteCheck() left; a refusal is said through fileFault, and
    // changes are then no longer saved.
    void checkWritable();
    void moveFirst();
    void movePrevious();
    void moveNext();
    void moveLast();
    // A copy of the record on view becomes the new last record, and is shown.
    void addCopy();
    // Deletes the record on view and shows the one that took its place; the last remaining
    // record stays.
    void deleteShown();

signals:
    // The record on view, the number of records or whether changes are saved may differ.
    void positionChanged();
    // A read or write after opening failed; after a failed write, changes are no longer saved.
    void fileFault(const storage::DatabaseFault &fault);
    // Another running copy changed the file; the record on view was read again before the
    // edit at hand was written. Said once a session.
    void changedElsewhere();
    // Another running copy deleted the record on view: the edit at hand was dropped, and the
    // record that took its place is shown.
    void deletedElsewhere();

private:
    std::optional<storage::DatabaseFault>
    showFirstRecord(std::optional<storage::DatabaseFault> fault);
    std::optional<storage::DatabaseFault> moveTo(int index);
    // The check that was left, where it was; false when nothing can be saved to the record on
    // view.
    bool runWriteCheck();
    QString shownKey() const { return m_database.recordKeys().at(m_current); }
    void moveRequested(int index);
    void save(const storage::FieldTexts &fields);
    // When another copy changed the file, shows what it stored (its sets too), with the edit
    // at hand on top. False when the edit cannot go on to the record on view.
    bool catchUp(const storage::FieldTexts &edit = {});
    std::optional<storage::DatabaseFault> takeOtherChanges(const storage::FieldTexts &edit);
    void showReplacement();
    // After the file took changes, or another copy changed it, the record on view is found
    // again by its key; false when the file no longer holds it.
    bool findShown(const QString &key);
    void stopSaving(const storage::DatabaseFault &fault);

    GearSetModel &m_model;
    storage::GearDatabase m_database;
    int m_current = -1;
    bool m_saving = false;
    bool m_otherChangesSaid = false;
};

} // namespace settings
