/*
 * Keeps a single lathe dialog, built when first asked for, and moves it under whichever window
 * asks for it next. Once built, the dialog and the window's mm and tpi buttons follow each other,
 * and the dialog takes on zoom changes. It can also ask for a copy of the gear set on view, and
 * learns whether it got one.
 */
#include "main_window/lathe_dialog_host.h"

#include "lathe_dialog/lathe_dialog.h"
#include "settings/record_binding.h"
#include "window_layout/layout_zoom.h"

#include <QRadioButton>

namespace main_window {

LatheDialogHost::LatheDialogHost(QWidget &window, settings::GearSetModel &model,
                                 settings::RecordBinding &binding,
                                 const window_layout::WindowControls &controls,
                                 const window_layout::LayoutZoom &zoom)
    : QObject(&window), m_window(window), m_model(model), m_binding(binding), m_controls(controls),
      m_zoom(zoom)
{
}

void LatheDialogHost::open(QWidget &above)
{
    if (!m_dialog)
        makeDialog();
    if (m_dialog->parentWidget() != &above) {
        const QPoint place = m_dialog->pos();
        const bool shown = m_dialog->isVisible();
        // Changing the parent hides the dialog and can lose its position, so both are read
        // beforehand. Handing the window flags back keeps it a window of its own.
        m_dialog->setParent(&above, m_dialog->windowFlags());
        if (shown)
            m_dialog->move(place);
    }
    m_dialog->show();
    m_dialog->raise();
    m_dialog->activateWindow();
}

void LatheDialogHost::makeDialog()
{
    m_dialog = new lathe_dialog::LatheDialog(m_model, &m_window);
    m_dialog->showOptionInUse(!m_controls.tpi->isChecked());
    m_dialog->setZoom(m_zoom.zoom());
    m_dialog->setCopying([this] { return addSetCopy(); });
    connect(&m_zoom, &window_layout::LayoutZoom::zoomChanged, m_dialog,
            &lathe_dialog::LatheDialog::setZoom);
    connect(m_dialog, &lathe_dialog::LatheDialog::optionLeadScrewChosen, this,
            [this](bool metric) { (metric ? m_controls.mm : m_controls.tpi)->click(); });
    for (QRadioButton *option : {m_controls.mm, m_controls.tpi})
        connect(option, &QRadioButton::toggled, m_dialog,
                [this] { m_dialog->showOptionInUse(!m_controls.tpi->isChecked()); });
}

bool LatheDialogHost::addSetCopy()
{
    const int count = m_binding.recordCount();
    m_binding.addCopy();
    // With 4 records before, success means 5 now and the current one at index 4, counted from
    // zero.
    return m_binding.savesChanges() && m_binding.recordCount() == count + 1 &&
           m_binding.currentRecord() == count;
}

} // namespace main_window
