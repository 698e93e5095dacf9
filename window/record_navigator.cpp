/*
 * Builds a fixed strip of four step buttons with a caption in the middle and passes each click on
 * as one of its own signals. It holds no record position; whoever receives the signals does the
 * moving.
 */
#include "window/record_navigator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include <array>

namespace window {
namespace {

// 1215 x 345 twips at 15 twips a pixel.
constexpr QSize kSize(81, 23);
// Four buttons take 36 of the 81 pixels, and the caption's stretch gives it the other 45.
constexpr int kButtonWidth = 9;

// Holding the signal as a member pointer lets one loop make and connect all the buttons.
struct Button
{
    const char *name;
    const char *glyph;
    void (RecordNavigator::*signal)();
};

const std::array<Button, 4> kButtons{{
    {"first", "\u00ab", &RecordNavigator::firstRequested},
    {"previous", "\u2039", &RecordNavigator::previousRequested},
    {"next", "\u203a", &RecordNavigator::nextRequested},
    {"last", "\u00bb", &RecordNavigator::lastRequested},
}};

} // namespace

RecordNavigator::RecordNavigator(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Data1"));
    setFixedSize(kSize);
    QFont small = font();
    small.setPixelSize(8);
    QFont glyphs = font();
    glyphs.setPixelSize(13);
    glyphs.setBold(true);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (std::size_t i = 0; i < kButtons.size(); ++i) {
        // The caption goes in before the third button, between the two that step back and the two
        // that step forward.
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
        button->setText(QString::fromUtf8(kButtons[i].glyph));
        button->setFont(glyphs);
        button->setFixedSize(kButtonWidth, kSize.height());
        connect(button, &QToolButton::clicked, this, kButtons[i].signal);
        layout->addWidget(button);
    }
}

} // namespace window
