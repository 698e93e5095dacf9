/*
 * Lays out four buttons around a caption and passes each click on as one of the widget's own
 * signals. It keeps no position and knows nothing of the records, so whoever is connected decides
 * whether a move is possible.
 */
#include "settings/record_navigator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include <array>

namespace settings {
namespace {

// 1215 x 345 twips at 15 twips a pixel.
constexpr QSize kSize(81, 23);
// Four buttons take 44 of the 81 pixels, which leaves 37 for the caption.
constexpr int kButtonWidth = 11;

// The signal is held as a member pointer, so that one loop can connect all the buttons.
struct Button
{
    const char *name;
    const char *glyph;
    void (RecordNavigator::*signal)();
};

const std::array<Button, 4> kButtons{{
    {"first", "|<", &RecordNavigator::firstRequested},
    {"previous", "<", &RecordNavigator::previousRequested},
    {"next", ">", &RecordNavigator::nextRequested},
    {"last", ">|", &RecordNavigator::lastRequested},
}};

} // namespace

RecordNavigator::RecordNavigator(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Data1"));
    setFixedSize(kSize);
    QFont small = font();
    small.setPixelSize(9);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (std::size_t i = 0; i < kButtons.size(); ++i) {
        // Puts the caption between "previous" and "next"; its stretch of 1 gives it the width left
        // over.
        if (i == 2) {
            auto *caption = new QLabel(QStringLiteral("Set of gear"), this);
            caption->setFont(small);
            caption->setAlignment(Qt::AlignCenter);
            caption->setFrameShape(QFrame::Panel);
            caption->setFrameShadow(QFrame::Sunken);
            layout->addWidget(caption, 1);
        }
        auto *button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(kButtons[i].name));
        button->setText(QString::fromLatin1(kButtons[i].glyph));
        button->setFont(small);
        button->setFixedSize(kButtonWidth, kSize.height());
        connect(button, &QToolButton::clicked, this, kButtons[i].signal);
        layout->addWidget(button);
    }
}

} // namespace settings
