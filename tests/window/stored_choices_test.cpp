/*
 * Checks that the choices of unit, lead screw and language travel both ways between the option
 * buttons and the stored record. One test writes a record first and looks at which buttons
 * start-up selects; another clicks buttons and reads the model and the file after each click. The
 * last does both in turn, with a second set of controls started on the file the first one left.
 * They share only the path of a file in a folder made anew for each run.
 */
#include "main_window/stored_choices.h"

#include "tests/settings/bound_controls.h"
#include "tests/settings/gear_file.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

class StoredChoicesTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void startUpAppliesStoredChoices_data();
    void startUpAppliesStoredChoices();
    void clicksWriteModelAndRecord();
    void choicesMadeAreThereAtNextStart();

private:
    QString filePath() const { return m_dir->filePath(QStringLiteral("gearset.sqlite")); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void StoredChoicesTest::init()
{
    // Runs before each data row as well; assigning the new folder deletes the one before it, so no
    // row sees a record left by another.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void StoredChoicesTest::startUpAppliesStoredChoices_data()
{
    QTest::addColumn<QString>("FMI");
    QTest::addColumn<QString>("LST");
    QTest::addColumn<QString>("Langue");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("captions");

    QTest::newRow("all 2") << "2"
                           << "2"
                           << "2"
                           << "Impe tpi Option6"
                           << "English";
    QTest::newRow("all 1, Impe cleared") << "1"
                                         << "1"
                                         << "1"
                                         << "Metr mm Option5"
                                         << "French";
    // A number other than 1 or 2 selects nothing, so Impe stays as it was before the choices were
    // applied, while the two valid fields beside it still take effect.
    QTest::newRow("FMI 3 leaves Impe") << "3"
                                       << "1"
                                       << "1"
                                       << "Impe mm Option5"
                                       << "French";
    QTest::newRow("not numbers leave all") << ""
                                           << "two"
                                           << "x"
                                           << "Impe mm Option5"
                                           << "French";
    // The texts are read as numbers, so "1.0" counts as 1 and " 2 " as 2.
    QTest::newRow("other spellings of 1 and 2") << "1.0"
                                                << " 2 "
                                                << "2"
                                                << "Metr tpi Option6"
                                                << "English";
}

void StoredChoicesTest::startUpAppliesStoredChoices()
{
    QFETCH(QString, FMI);
    QFETCH(QString, LST);
    QFETCH(QString, Langue);
    QFETCH(QString, selected);
    QFETCH(QString, captions);
    const QStringList stored = gearfile::record({}, FMI, LST, Langue);
    gearfile::write(filePath(), {stored});

    BoundControls controls;
    VERIFY_NO_FAULT(controls.startUp(filePath()));
    QCOMPARE(controls.selectedButtons(), selected);
    QCOMPARE(controls.captions, captions);
    // Start-up selects by code; only a click writes a choice.
    QCOMPARE(controls.shownTexts(), stored);
    QCOMPARE(gearfile::records(filePath()), QList<QStringList>{stored});
}

void StoredChoicesTest::clicksWriteModelAndRecord()
{
    BoundControls controls;
    VERIFY_NO_FAULT(controls.startUp(filePath()));
    // The choices follow the gear fields in a record, so the enum's value is an offset past them.
    // The file is read afresh at each call, which means a click must have written it by the time
    // it returns.
    const auto stored = [&](int choice) {
        return gearfile::records(filePath()).at(0).at(storage::kGearFieldCount + choice);
    };
    // The order matters: a new file starts with Metr and mm selected, so each click here picks a
    // button that is not yet checked.
    const struct
    {
        QRadioButton *button;
        settings::Choice choice;
        const char *text;
    } clicks[] = {
        {controls.choices.tpi, settings::Choice::LeadScrew, "2"},
        {controls.choices.mm, settings::Choice::LeadScrew, "1"},
        {controls.choices.Impe, settings::Choice::Unit, "2"},
        {controls.choices.Metr, settings::Choice::Unit, "1"},
    };
    for (const auto &click : clicks) {
        click.button->click();
        QCOMPARE(controls.model.choiceText(click.choice), QString::fromLatin1(click.text));
        QCOMPARE(stored(int(click.choice)), QString::fromLatin1(click.text));
    }
}

void StoredChoicesTest::choicesMadeAreThereAtNextStart()
{
    {
        // The inner block destroys these controls before the second set starts, so the choices can
        // reach it only through the file.
        BoundControls controls;
        VERIFY_NO_FAULT(controls.startUp(filePath()));
        QCOMPARE(controls.selectedButtons(), QStringLiteral("Metr mm Option5"));
        controls.choices.Impe->click();
        controls.choices.tpi->click();
        controls.choices.Option6->click();
    }
    BoundControls controls;
    VERIFY_NO_FAULT(controls.startUp(filePath()));
    QCOMPARE(controls.selectedButtons(), QStringLiteral("Impe tpi Option6"));
    QCOMPARE(controls.captions, QStringLiteral("English"));
}

QTEST_MAIN(StoredChoicesTest)
#include "stored_choices_test.moc"
