// Texts that a user types or the gear-set file holds reach every label, message and tip that
// shows them as written, even where they look like HTML: none turns into a heading.
#include "chart_dialog/chart_dialog.h"
#include "lathe_dialog/lathe_dialog.h"
#include "main_window/gears_window.h"
#include "settings/gear_set_model.h"
#include "calculation/lathe_fields.h"
#include "tests/window/window_driver.h"
#include "train_card/train_card.h"
#include "window_shared/save_prompts.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <memory>
#include <optional>

namespace {

// Where a text is put, and where it then shows.
enum class Place {
    CardLatheName,     // the lathe's name typed, on the card's lathe lines
    CardLatheValue,    // a distance stored, on the card's lathe lines
    CardVerdict,       // a distance stored, quoted where the card cannot judge the train
    UnmountedLine,     // the lathe's name typed, in the line that no train mounts on it
    OtherLeadScrew,    // a lead screw stored, beside the lead-screw options
    LatheFault,        // a module typed, quoted in the lathe dialog's fault line
    LatheMessage,      // a distance stored, quoted where Calculate refuses it
    PitchMessage,      // a pitch typed, quoted where Calculate refuses it
    ToothRangeMessage, // a tooth range typed in the chart, quoted where it is refused
    SavedLine,         // a file's name, on a dialog's line that names the file saved
    FileFaultMessage,  // a file's name, in the message that it was not saved
};

// Every character but the spaces made a W, as wide as any: the same words, which no label can
// read as markup and which wrap at least as soon.
QString plainTwin(const QString &text)
{
    QString twin = text;
    for (QChar &c : twin)
        if (!c.isSpace())
            c = u'W';
    return twin;
}

// The text a tooltip shows: Qt reads it as markup where it looks like some.
QString shownTip(const QString &tip)
{
    if (!Qt::mightBeRichText(tip))
        return tip;
    QTextDocument document;
    document.setHtml(tip);
    return document.toPlainText();
}

constexpr int kMeasuredWidth = 400;

} // namespace

Q_DECLARE_METATYPE(Place)

class ShownAsTypedTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void labelsShowTextsAsTyped_data();
    void labelsShowTextsAsTyped();
    void aRefusalTipShowsItsTextAsWritten();

private:
    void startWindow();
    // The label that shows text once it is put in place, in a window started afresh.
    QLabel *showAt(Place place, const QString &text);
    void type(QWidget &parent, const QString &box, const QString &text);
    void storeLathe(calculation::Lathe_field field, const QString &text);
    void openLathe();
    QLabel *cardLabel(const char *name);
    QLabel *messageLabel(const QWidget &parent, const QString &name);

    std::unique_ptr<QTemporaryDir> m_store;
    std::unique_ptr<main_window::GearsWindow> m_window;
    std::unique_ptr<QWidget> m_dialogParent;
};

void ShownAsTypedTest::cleanup()
{
    m_dialogParent.reset();
    m_window.reset();
    m_store.reset();
}

void ShownAsTypedTest::startWindow()
{
    cleanup();
    m_store = std::make_unique<QTemporaryDir>();
    QVERIFY(m_store->isValid());
    m_window = std::make_unique<main_window::GearsWindow>(m_store->filePath("gearset.sqlite"),
                                                          m_store->filePath("gears.conf"));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_window->Set_english_captions();
}

void ShownAsTypedTest::type(QWidget &parent, const QString &box, const QString &text)
{
    auto *edit = windowtest::control<QLineEdit>(parent, box);
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

void ShownAsTypedTest::storeLathe(calculation::Lathe_field field, const QString &text)
{
    m_window->findChild<settings::GearSetModel *>()->setLatheText(field, text);
}

void ShownAsTypedTest::openLathe()
{
    QTest::mouseClick(windowtest::control<QPushButton>(*m_window, "Lathe_edit"), Qt::LeftButton);
}

// The card of the first train of 11 TPI.
QLabel *ShownAsTypedTest::cardLabel(const char *name)
{
    windowtest::calculate(*m_window, "11", "Impe", "mm");
    QTest::mouseClick(windowtest::control(*m_window, "Gear_A_0"), Qt::LeftButton);
    auto *card = m_window->findChild<train_card::TrainCard *>();
    return card ? card->findChild<QLabel *>(QLatin1String(name)) : nullptr;
}

QLabel *ShownAsTypedTest::messageLabel(const QWidget &parent, const QString &name)
{
    auto *box = parent.findChild<QMessageBox *>(name);
    return box ? box->findChild<QLabel *>("qt_msgbox_label") : nullptr;
}

QLabel *ShownAsTypedTest::showAt(Place place, const QString &text)
{
    startWindow();
    switch (place) {
    case Place::CardLatheName:
        openLathe();
        type(*m_window, "Lathe_name", text);
        return cardLabel("Card_lathe");
    case Place::CardLatheValue:
    case Place::CardVerdict: {
        QLabel *label = cardLabel(place == Place::CardVerdict ? "Card_mount" : "Card_lathe");
        storeLathe(calculation::Lathe_field::Distance, text);
        return label;
    }
    case Place::UnmountedLine:
        openLathe();
        type(*m_window, "Lathe_name", text);
        // Too short for the pairs of most trains to meet.
        type(*m_window, "Lathe_distance", "5");
        windowtest::calculate(*m_window, "11", "Impe", "mm");
        return windowtest::control<QLabel>(*m_window, "Unmounted");
    case Place::OtherLeadScrew:
        storeLathe(calculation::Lathe_field::LeadScrew, text);
        return windowtest::control<QLabel>(*m_window, "LSP_other");
    case Place::LatheFault:
        openLathe();
        type(*m_window, "Lathe_module", text);
        return windowtest::control<QLabel>(*m_window, "Lathe_fault");
    case Place::LatheMessage:
        storeLathe(calculation::Lathe_field::Distance, text);
        windowtest::calculate(*m_window, "11", "Impe", "mm");
        return messageLabel(*m_window, "inputError");
    case Place::PitchMessage:
        windowtest::calculate(*m_window, text, "Impe", "mm");
        return messageLabel(*m_window, "inputError");
    case Place::ToothRangeMessage: {
        QTest::mouseClick(windowtest::control<QPushButton>(*m_window, "Chart"), Qt::LeftButton);
        auto *chart = m_window->findChild<chart_dialog::ChartDialog *>();
        if (!chart)
            return nullptr;
        type(*chart, "Suggest_from", text);
        QTest::mouseClick(windowtest::control<QPushButton>(*chart, "suggest"), Qt::LeftButton);
        return messageLabel(*chart, "rangeError");
    }
    case Place::SavedLine:
    case Place::FileFaultMessage: {
        m_dialogParent = std::make_unique<QWidget>();
        auto *line = new window_shared::SavedFileLine(m_dialogParent.get());
        m_dialogParent->show();
        const std::optional<QString> fault;
        line->showOutcome(text + ".pdf",
                          place == Place::SavedLine ? fault : QStringLiteral("disk full"));
        return place == Place::SavedLine ? line : messageLabel(*m_dialogParent, "fileFault");
    }
    }
    return nullptr;
}

void ShownAsTypedTest::labelsShowTextsAsTyped_data()
{
    QTest::addColumn<Place>("place");
    QTest::addColumn<QString>("text");

    // The name as a user typed it.
    const QString reported = R"(<h1 style="font-size:80pt">)";
    // Read as markup, a line some 125 px tall.
    const QString large = R"(<span style="font-size:80pt">%1</span>)";
    const QString value = large.arg("9");
    QTest::newRow("lathe name on the card, as reported") << Place::CardLatheName << reported;
    QTest::newRow("lathe name on the card") << Place::CardLatheName << large.arg("Mini");
    QTest::newRow("distance on the card") << Place::CardLatheValue << value;
    QTest::newRow("distance in the card's verdict") << Place::CardVerdict << value;
    QTest::newRow("lathe name under the grid") << Place::UnmountedLine << large.arg("Mini");
    QTest::newRow("lead screw beside the options") << Place::OtherLeadScrew << value;
    QTest::newRow("module in the lathe dialog") << Place::LatheFault << value;
    QTest::newRow("distance refused by Calculate") << Place::LatheMessage << value;
    QTest::newRow("pitch refused by Calculate") << Place::PitchMessage << value;
    QTest::newRow("tooth range refused by the chart") << Place::ToothRangeMessage << value;
    QTest::newRow("file name saved") << Place::SavedLine << large.arg("card");
    QTest::newRow("file name not saved") << Place::FileFaultMessage << large.arg("card");
}

void ShownAsTypedTest::labelsShowTextsAsTyped()
{
    QFETCH(Place, place);
    QFETCH(QString, text);

    const QLabel *twin = showAt(place, plainTwin(text));
    QVERIFY(twin && twin->isVisible());
    const int plainHeight = twin->heightForWidth(kMeasuredWidth);

    const QLabel *label = showAt(place, text);
    QVERIFY(label && label->isVisible());
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QVERIFY2(label->text().contains(text), qPrintable(label->text()));
    QVERIFY2(label->heightForWidth(kMeasuredWidth) <= plainHeight,
             qPrintable(QStringLiteral("%1 px, %2 px with the plain twin")
                            .arg(label->heightForWidth(kMeasuredWidth))
                            .arg(plainHeight)));
}

// A file's name may look like markup; the chart's Add button says why it adds nothing.
void ShownAsTypedTest::aRefusalTipShowsItsTextAsWritten()
{
    const QString refusal =
        QStringLiteral("File <b>gears</b>.sqlite: read-only.\nThe gear list stays on screen.");
    chart_dialog::ChartSource source;
    source.gears = {20, 40, 30, 35, 80};
    const auto add = [](const chart::Combination &) { return std::optional<std::size_t>(); };
    const auto team = std::make_shared<chart::GrantedThreads>(0);

    chart_dialog::ChartDialog refusing(source, {add, refusal}, team);
    QCOMPARE(shownTip(windowtest::control<QPushButton>(refusing, "Add_gear")->toolTip()), refusal);

    chart_dialog::ChartDialog taking(source, {add, {}}, team);
    taking.refuseGearAdding(refusal);
    QCOMPARE(shownTip(windowtest::control<QPushButton>(taking, "Add_gear")->toolTip()), refusal);
}

QTEST_MAIN(ShownAsTypedTest)
#include "shown_as_typed_test.moc"
