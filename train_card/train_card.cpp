/*
 * Shows the card in a window of its own, prints it and saves it as a PDF. The state is the train's
 * source, its number and the lathe's texts; showTrain, setLathe and retranslate end in refresh,
 * which words the page anew from that state. Print and PDF do not paint the widgets: both go
 * through paintPage, which builds the same page again and lays it out for the paper. buildControls
 * has to run before anything else, since the other methods write to the widgets it makes.
 */
#include "train_card/train_card.h"

#include "results/wording.h"
#include "window_shared/lathe_words.h"
#include "storage/gears_table.h"
#include "train_card/card_lathe.h"
#include "train_card/card_placement.h"
#include "window_shared/save_prompts.h"
#include "window_shared/pdf_file.h"
#include "window_shared/saved_file.h"
#include "window_shared/zoomed_font.h"

#include <QEvent>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace train_card {

namespace {

using results::Wording;

constexpr Wording kPrint{QT_TRANSLATE_NOOP("gearcalc", "Print…")};
constexpr Wording kSavePdf{QT_TRANSLATE_NOOP("gearcalc", "Save as PDF…")};
constexpr Wording kClose{QT_TRANSLATE_NOOP("gearcalc", "Close")};

// The card's width, the drawing's least size and the heading's type at zoom 1.
constexpr int kCardWidth = 500;
constexpr QSize kDrawingSize(360, 240);
constexpr double kHeadingScale = 1.4;

// Adds the label at the end of the layout, so the order of the calls is the order on the card.
QLabel *addLabel(QBoxLayout *layout, const char *name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    // The lathe's name and values, and faults that quote them, show as typed.
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(label);
    return label;
}

} // namespace

// Paints the gears in black on white whatever the desktop's colours, as on paper.
class TrainDrawing : public QWidget
{
public:
    explicit TrainDrawing(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("Card_drawing"));
        // Without this a child widget lets its parent's background through, and the white Window
        // colour below would not show.
        setAutoFillBackground(true);
        QPalette white = palette();
        white.setColor(QPalette::Window, Qt::white);
        white.setColor(QPalette::WindowText, Qt::black);
        setPalette(white);
    }

    void setDrawing(const calculation::Train_drawing &drawing)
    {
        // A copy is kept because painting happens later, when the page that refresh built is gone.
        m_drawing = drawing;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // The margin is wider below than on the other sides: a widget of 360 x 240 leaves 336 x
        // 198 for the drawing.
        paintTrainDrawing(painter, QRectF(rect()).adjusted(12, 12, -12, -30), m_drawing);
    }

private:
    calculation::Train_drawing m_drawing;
};

// As a tool window of the main one its X window names the main one in WM_TRANSIENT_FOR, so that
// no click in the grid raises the main window over it.
TrainCard::TrainCard(QWidget &parent)
    : QWidget(&parent, Qt::Tool), m_latheTexts(storage::blankLathe())
{
    setObjectName(QStringLiteral("Train_card"));
    // Clicks in the grid go on choosing the train while the card is open.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // First, because setZoom and retranslate use the heading, the drawing and the buttons made
    // here.
    buildControls();
    // The height of 0 is only a start: growToTexts raises it to what the texts need at this width.
    resize(kCardWidth, 0);
    setZoom(1);
    retranslate();
}

TrainCard::~TrainCard() = default;

void TrainCard::buildControls()
{
    auto *layout = new QVBoxLayout(this);
    m_heading = addLabel(layout, "Card_heading", this);
    m_threads = addLabel(layout, "Card_threads", this);
    m_taper = addLabel(layout, "Card_taper", this);
    m_gears = addLabel(layout, "Card_gears", this);
    m_ratio = addLabel(layout, "Card_ratio", this);
    m_stepUp = addLabel(layout, "Card_step_up", this);
    m_error = addLabel(layout, "Card_error", this);
    m_pitch = addLabel(layout, "Card_pitch", this);
    m_index = addLabel(layout, "Card_index", this);
    m_drawing = new TrainDrawing(this);
    // The drawing alone has a stretch, so it takes the height left over when the card is made
    // taller.
    layout->addWidget(m_drawing, 1);
    m_lathe = addLabel(layout, "Card_lathe", this);
    m_mount = addLabel(layout, "Card_mount", this);
    m_halfNut = addLabel(layout, "Card_half_nut", this);
    auto *buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    const auto addButton = [&](const char *name) {
        auto *button = new QPushButton(this);
        button->setObjectName(QLatin1String(name));
        button->setAutoDefault(false);
        buttons->addWidget(button);
        return button;
    };
    m_latheEdit = addButton("Card_lathe_edit");
    m_print = addButton("Card_print");
    m_savePdf = addButton("Card_save_pdf");
    buttons->addStretch();
    m_close = addButton("Card_close");
    // The click is passed on as the card's own signal; the card does not edit the lathe itself.
    connect(m_latheEdit, &QPushButton::clicked, this, &TrainCard::latheEditRequested);
    connect(m_print, &QPushButton::clicked, this, &TrainCard::printClicked);
    connect(m_savePdf, &QPushButton::clicked, this, &TrainCard::savePdfClicked);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    m_saved = new window_shared::SavedFileLine(this);
    layout->addWidget(m_saved);
}

// The card's frame is not known before it first shows: the main window's stands for it.
void TrainCard::placeBeside(const QWidget &window, const QList<QRect> &keepClear)
{
    // What the frame adds: 816 x 639 around a window of 800 x 600 makes 16 x 39, so a card of 500
    // x 700 is placed as 516 x 739.
    const QSize frame = window.frameGeometry().size() - window.size();
    move(cardPlace(window.screen()->availableGeometry(), window.frameGeometry(), keepClear,
                   size() + frame));
}

void TrainCard::setZoom(double zoom)
{
    // The step is relative to the last zoom, so a size the user dragged is kept in proportion:
    // from 1 to 1.25 a width of 500 becomes 625, and on to 1.5 it becomes 750. Read it before
    // m_zoom is overwritten.
    const double grown = zoom / m_zoom;
    m_zoom = zoom;
    setFont(window_shared::zoomedFont(zoom));
    // Taken after setFont, so the heading grows from the zoomed type: 10 points give 14. Having a
    // font of its own, the heading needs this at each change of zoom.
    QFont large = font();
    large.setPointSizeF(large.pointSizeF() * kHeadingScale);
    large.setBold(true);
    m_heading->setFont(large);
    m_drawing->setMinimumSize(kDrawingSize * zoom);
    resize(qRound(width() * grown), qRound(height() * grown));
    growToTexts();
}

void TrainCard::showTrain(const std::optional<CardSource> &source, int number)
{
    // The number is kept apart from the source, because the card still names the train when there
    // is no source left.
    m_source = source;
    m_number = number;
    refresh();
}

void TrainCard::retranslate()
{
    m_latheEdit->setText(window_shared::latheEditCaption());
    m_print->setText(shown(kPrint));
    m_savePdf->setText(shown(kSavePdf));
    m_close->setText(shown(kClose));
    refresh();
}

void TrainCard::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

// As a dialog does: the keys a box leaves to its window reach the card.
void TrainCard::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Cancel))
        close();
    else
        QWidget::keyPressEvent(event);
}

void TrainCard::setLatheEditShown(bool shown)
{
    m_latheEdit->setVisible(shown);
}

void TrainCard::setLathe(const QStringList &latheTexts)
{
    // The texts are kept as typed and read again by cardGeometry for each page, so a faulty field
    // is reported on the card.
    m_latheTexts = latheTexts;
    refresh();
}

void TrainCard::refresh()
{
    const bool shows = m_source.has_value();
    // These parts depend only on there being a train. The lines that may be empty with a train are
    // shown or hidden by their text further down.
    for (QWidget *part : {static_cast<QWidget *>(m_gears), static_cast<QWidget *>(m_ratio),
                          static_cast<QWidget *>(m_error), static_cast<QWidget *>(m_pitch),
                          static_cast<QWidget *>(m_mount), static_cast<QWidget *>(m_drawing),
                          static_cast<QWidget *>(m_halfNut)})
        part->setVisible(shows);
    m_print->setEnabled(shows);
    m_savePdf->setEnabled(shows);
    m_lathe->setText(window_shared::latheSummary(m_latheTexts));
    if (!shows) {
        setWindowTitle(cardTitle());
        m_heading->setText(noTrainText(m_number));
        // Without a train there is no text to decide by, so they are hidden here. The return must
        // come before currentPage, which reads the source unchecked.
        for (QLabel *line : {m_index, m_stepUp, m_threads, m_taper})
            line->hide();
        return;
    }
    const CardPage page = currentPage();
    const CardTexts &texts = page.texts;
    setWindowTitle(texts.title);
    m_heading->setText(texts.heading);
    m_gears->setText(texts.gears);
    m_ratio->setText(texts.ratio);
    m_stepUp->setText(texts.stepUp);
    // An empty label would still take up a row's spacing, so it is hidden.
    m_stepUp->setVisible(!texts.stepUp.isEmpty());
    m_error->setText(texts.error);
    m_pitch->setText(texts.pitch);
    m_index->setText(texts.index);
    m_index->setVisible(!texts.index.isEmpty());
    m_mount->setText(texts.mount);
    m_halfNut->setText(texts.halfNut);
    for (const auto &[line, text] :
         {std::pair{m_threads, texts.threads}, std::pair{m_taper, texts.taper}}) {
        line->setText(text);
        line->setVisible(!text.isEmpty());
    }
    m_drawing->setDrawing(page.drawing);
    growToTexts();
}

// A longer verdict or another language makes the card taller rather than cut a text off.
void TrainCard::growToTexts()
{
    // Changed texts only mark the layout as out of date; activating it now makes the height asked
    // for below count them.
    layout()->activate();
    const int needed = heightForWidth(width());
    // The card only grows. A shorter text leaves the height alone, so the window does not jump
    // from train to train and a larger size chosen by the user stays.
    if (needed > height())
        resize(width(), needed);
}

CardPage TrainCard::currentPage() const
{
    // Needs a source: callers come here only with a train shown, and the print and save buttons
    // are disabled without one.
    return cardPage(*m_source, cardGeometry(m_latheTexts));
}

void TrainCard::printClicked()
{
    // Made at the first print and kept, so the settings chosen in the dialog are still there the
    // next time.
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>();
    auto *dialog = new QPrintDialog(m_printer.get(), this);
    dialog->setObjectName(QStringLiteral("printDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // open() returns at once, so the painting waits for this signal; by then the dialog has put
    // its choices into the printer. The painter's end at the close of the block finishes the print
    // job.
    connect(dialog, qOverload<>(&QDialog::accepted), this, [this] {
        QPainter painter(m_printer.get());
        paintPage(painter);
    });
    dialog->open();
}

void TrainCard::paintPage(QPainter &painter) const
{
    const CardPage page = currentPage();
    // By default the painter's window is the whole of its device, so the same code fills a
    // printer's page and a PDF's.
    paintCardPage(painter, QRectF(painter.window()), page.texts, page.drawing);
}

void TrainCard::savePdfClicked()
{
    // The dialog answers through the callback, so savePdf runs only once a path is chosen. The
    // suggested name comes from the train's gears.
    window_shared::askForFileToSave(
        this, QStringLiteral("savePdfDialog"), QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf"),
        cardFileName(m_source->train), [this](const QString &path) { savePdf(path); });
}

void TrainCard::savePdf(const QString &path)
{
    // The window title, which names the thread and the train, becomes the document's title. Only
    // the painter is used in the callback, as paintPage takes its area from it.
    const std::optional<QString> fault =
        window_shared::savePdfFile(path, windowTitle(),
                                   [this](QPainter &painter, const QRectF &,
                                          const std::function<void()> &) { paintPage(painter); });
    m_saved->showOutcome(path, fault);
}

} // namespace train_card
