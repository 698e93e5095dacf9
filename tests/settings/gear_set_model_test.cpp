// The gear-set model on its own: which texts count as edits, and what a shown record announces.
#include "settings/gear_set_model.h"

#include <QSignalSpy>
#include <QTest>

using settings::Choice;
using settings::GearSetModel;

namespace {

// Fields are numbered as in a record: gears first, then the choices. The two helpers below
// subtract kGearFieldCount again to get the Choice back.
constexpr int kPitchUnitField = storage::kGearFieldCount + int(Choice::Unit);
constexpr int kLanguageField = storage::kGearFieldCount + int(Choice::Language);

// Sets the field's text through the model's own setter for its kind.
void setField(GearSetModel &model, int field, const QString &text)
{
    // Any field past the gears is cast to a Choice, so the helpers serve fields below kFieldCount
    // only; the lathe's texts, which come after, are checked separately.
    if (field < storage::kGearFieldCount)
        model.setGearText(field, text);
    else
        model.setChoiceText(Choice(field - storage::kGearFieldCount), text);
}

QString fieldText(const GearSetModel &model, int field)
{
    return field < storage::kGearFieldCount
               ? model.gearText(field)
               : model.choiceText(Choice(field - storage::kGearFieldCount));
}

} // namespace

// Drives the model alone, with no file or binding, and counts its signals with spies. Each _data
// slot fills the rows for the slot of the same name, which QTest then runs once per row.
class GearSetModelTest : public QObject
{
    Q_OBJECT

private slots:
    void textCountsAsAnEditUnlessItMeansTheSame_data();
    void textCountsAsAnEditUnlessItMeansTheSame();
    void shownRecordAnnouncesOnlyTheFieldsThatChanged_data();
    void shownRecordAnnouncesOnlyTheFieldsThatChanged();
    void gearsSetTogetherAreOneEditOfThoseThatChanged();
};

// The rows set two rules. A gear is compared as text, so "40.0" over "40" is an edit. A choice is
// compared by number, so "2.0" over "2" is none, and by text when neither side is a number, so "y"
// over "x" is one.
void GearSetModelTest::textCountsAsAnEditUnlessItMeansTheSame_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("held");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("edit");
    QTest::newRow("gear: same text") << 3 << "40"
                                     << "40" << false;
    QTest::newRow("gear: same number, other text") << 3 << "40"
                                                   << "40.0" << true;
    QTest::newRow("gear: unreadable texts") << 3 << "x"
                                            << "y" << true;
    QTest::newRow("choice: same text") << kPitchUnitField << "2"
                                       << "2" << false;
    QTest::newRow("choice: same number, other text") << kPitchUnitField << "2"
                                                     << "2.0" << false;
    QTest::newRow("choice: other number") << kPitchUnitField << "2"
                                          << "1" << true;
    QTest::newRow("choice: same unreadable text") << kLanguageField << "x"
                                                  << "x" << false;
    QTest::newRow("choice: other unreadable text") << kLanguageField << "x"
                                                   << "y" << true;
    // An unreadable text reads as no number, not as 0.
    QTest::newRow("choice: 0, then unreadable") << kLanguageField << "0"
                                                << "x" << true;
    QTest::newRow("choice: unreadable, then 0") << kLanguageField << "x"
                                                << "0" << true;
    // An empty text counts as no number too, so a 0 typed over it is an edit.
    QTest::newRow("choice: empty, then 0") << kLanguageField << ""
                                           << "0" << true;
}

void GearSetModelTest::textCountsAsAnEditUnlessItMeansTheSame()
{
    QFETCH(int, field);
    QFETCH(QString, held);
    QFETCH(QString, typed);
    QFETCH(bool, edit);
    GearSetModel model;
    // The held text is set before the spies exist, so its own signals are not counted.
    setField(model, field, held);
    QSignalSpy edits(&model, &GearSetModel::edited);
    QSignalSpy gearAnnouncements(&model, &GearSetModel::gearTextChanged);
    QSignalSpy choiceAnnouncements(&model, &GearSetModel::choiceChanged);
    setField(model, field, typed);
    // Without an edit the old text stays: "2.0" typed over "2" leaves "2", not the new spelling.
    QCOMPARE(fieldText(model, field), edit ? typed : held);
    QCOMPARE(edits.size(), edit ? 1 : 0);
    // The list of edits is empty when no edit is expected, and first() must not be called on an
    // empty list.
    if (edit)
        QCOMPARE(edits.first().first().value<storage::FieldTexts>(),
                 (storage::FieldTexts{{field, typed}}));
    // Adding both counts lets one check serve gears and choices: one announcement for an edit, of
    // whichever kind, and none otherwise.
    QCOMPARE(gearAnnouncements.size() + choiceAnnouncements.size(), edit ? 1 : 0);
}

void GearSetModelTest::shownRecordAnnouncesOnlyTheFieldsThatChanged_data()
{
    QTest::addColumn<QList<int>>("changed");
    QTest::newRow("none") << QList<int>{};
    QTest::newRow("one gear") << QList<int>{5};
    QTest::newRow("the last gear") << QList<int>{storage::kGearFieldCount - 1};
    QTest::newRow("one choice") << QList<int>{kLanguageField};
    QTest::newRow("a gear and a choice") << QList<int>{0, kPitchUnitField};
    // The lathe's texts start at kFieldCount, right after the choices. Rows with several fields
    // must list them in ascending order, because the test gathers gears, then choices, then lathe.
    QTest::newRow("the lathe's name") << QList<int>{storage::kFieldCount};
}

void GearSetModelTest::shownRecordAnnouncesOnlyTheFieldsThatChanged()
{
    QFETCH(QList<int>, changed);
    GearSetModel model;
    // A new model is expected to hold these initial texts already, which is why the row "none" may
    // announce nothing.
    QStringList record = storage::initialSetTexts();
    // A text such as "changed 5" is no number, so it differs from a choice's initial text under
    // the number rule as well.
    for (int field : changed)
        record[field] = QStringLiteral("changed %1").arg(field);
    QSignalSpy edits(&model, &GearSetModel::edited);
    QSignalSpy gearAnnouncements(&model, &GearSetModel::gearTextChanged);
    QSignalSpy choiceAnnouncements(&model, &GearSetModel::choiceChanged);
    QSignalSpy latheAnnouncements(&model, &GearSetModel::latheTextChanged);
    QSignalSpy shown(&model, &GearSetModel::recordShown);
    model.showRecord(record);

    // Each spy keeps the order within its own kind, but the order between the kinds is lost. What
    // is compared is therefore which fields were announced, grouped by kind.
    QList<int> announced;
    for (const QVariantList &gear : gearAnnouncements) {
        announced << gear.at(0).toInt();
        QCOMPARE(gear.at(1).toString(), record.at(gear.at(0).toInt()));
    }
    for (const QVariantList &choice : choiceAnnouncements) {
        // Turns the announced Choice back into its place in the record, so that its text can be
        // looked up there.
        const int field = storage::kGearFieldCount + int(choice.at(0).value<Choice>());
        announced << field;
        QCOMPARE(choice.at(1).toString(), record.at(field));
    }
    for (const QVariantList &lathe : latheAnnouncements) {
        const int field = storage::kFieldCount + int(lathe.at(0).value<calculation::Lathe_field>());
        announced << field;
        QCOMPARE(lathe.at(1).toString(), record.at(field));
    }
    QCOMPARE(announced, changed);
    // Showing a record is no edit, or the binding would be told to save what was just read.
    QCOMPARE(edits.size(), 0);
    // recordShown comes once even when no field changed, as in the row "none".
    QCOMPARE(shown.size(), 1);
    // Unchanged fields are checked as well, since a field could be held wrongly without being
    // announced.
    for (int field = 0; field < storage::kFieldCount; ++field)
        QCOMPARE(fieldText(model, field), record.at(field));
    QCOMPARE(model.latheTexts(), record.mid(storage::kFieldCount));
}

// Gears bought together are stored in one save: a view that answers an announcement finds every
// gear of them already held.
void GearSetModelTest::gearsSetTogetherAreOneEditOfThoseThatChanged()
{
    GearSetModel model;
    // Gear 13 already holds "57", so the same text in the group below must drop out of the edit.
    model.setGearText(13, QStringLiteral("57"));
    QStringList heldWhenAnnounced;
    connect(&model, &GearSetModel::gearTextChanged, this,
            [&] { heldWhenAnnounced << model.gearText(14) + "," + model.gearText(20); });
    QSignalSpy edits(&model, &GearSetModel::edited);
    model.setGearTexts({{13, "57"}, {14, "65"}, {20, "127"}});
    QCOMPARE(model.gearText(14), "65");
    QCOMPARE(model.gearText(20), "127");
    QCOMPARE(edits.size(), 1);
    // The edit names 14 and 20 but not 13, whose text did not change.
    QCOMPARE(edits.first().first().value<storage::FieldTexts>(),
             (storage::FieldTexts{{14, "65"}, {20, "127"}}));
    // Two entries mean two announcements, one for each changed gear, and both saw the whole group.
    QCOMPARE(heldWhenAnnounced, (QStringList{"65,127", "65,127"}));

    // A group that changes nothing is no edit, so the count stays at 1.
    model.setGearTexts({{14, "65"}});
    QCOMPARE(edits.size(), 1);
}

QTEST_GUILESS_MAIN(GearSetModelTest)
#include "gear_set_model_test.moc"
