/*
 * Lays out two buttons, a caption and two more buttons in a row, and passes each click on as one
 * of the navigator's signals; it moves no record itself. The constructor makes the children from
 * one table and then calls setZoom, which sizes them and so needs them all to exist.
 */
#include "window_layout/record_navigator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include <array>

namespace window_layout {
namespace {

// 1215 x 345 twips at 15 twips a pixel.
constexpr QSize kSize(81, 23);
constexpr int kButtonWidth = 9;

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
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Equal sizes keep m_buttons[i] in bounds and leave no null pointer for the loop in setZoom.
    static_assert(kButtons.size() == std::tuple_size_v<decltype(m_buttons)>);
    for (std::size_t i = 0; i < kButtons.size(); ++i) {
        // The caption goes in before the third button and stretches over what the buttons leave:
        // 81 - 4 * 9 = 45 pixels at zoom 1.
        if (i == 2) {
            m_caption = new QLabel(QStringLiteral("Set of gear"), this);
            m_caption->setAlignment(Qt::AlignCenter);
            m_caption->setFrameShape(QFrame::Panel);
            m_caption->setFrameShadow(QFrame::Sunken);
            layout->addWidget(m_caption, 1);
        }
        auto *button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(kButtons[i].name));
        button->setText(QString::fromUtf8(kButtons[i].glyph));
        connect(button, &QToolButton::clicked, this, kButtons[i].signal);
        layout->addWidget(button);
        m_buttons[i] = button;
    }
    setZoom(1.0, kSize);
}

// Sizes start from the zoom 1 values on every call, so repeated zooms do not compound; at 1.5 a
// button is qRound(13.5) = 14 pixels wide.
void RecordNavigator::setZoom(double zoom, QSize size)
{
    setFixedSize(size);
    QFont small = font();
    small.setPixelSize(qRound(8 * zoom));
    m_caption->setFont(small);
    QFont glyphs = font();
    glyphs.setPixelSize(qRound(13 * zoom));
    glyphs.setBold(true);
    for (QToolButton *button : m_buttons) {
        button->setFont(glyphs);
        button->setFixedSize(qRound(kButtonWidth * zoom), size.height());
    }
    // At once, not on the posted request, which may come after the window's first frame.
    layout()->activate();
}

} // namespace window_layout
