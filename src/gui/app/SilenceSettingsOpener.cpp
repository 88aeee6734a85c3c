#include "gui/app/SilenceSettingsOpener.h"

#include <QLabel>
#include <QStatusBar>
#include <QWidget>

#include "gui/app/EditController.h"
#include "gui/app/SilenceSettingsDialog.h"

SilenceSettingsOpener::SilenceSettingsOpener(WaveformWidget *view, ClipEditor *editor,
                                             EditController *edits, QStatusBar *statusBar,
                                             QWidget *window)
    : QObject(window)
    , m_view(view)
    , m_editor(editor)
    , m_edits(edits)
    , m_statusBar(statusBar)
    , m_window(window)
{
}

void SilenceSettingsOpener::openSettings()
{
    SilenceSettingsDialog dialog(m_view, m_editor, m_window);
    if (dialog.exec() == QDialog::Accepted && dialog.outcome())
        m_edits->showSilenceOutcome(*dialog.outcome());
}

// Beside the status a detection leaves, the way to its settings.
void SilenceSettingsOpener::showLink()
{
    if (!m_link) {
        m_link = new QLabel(tr("<a href=\"settings\">Detection settings...</a>"), m_window);
        m_link->setObjectName(QStringLiteral("silenceSettingsLink"));
        m_statusBar->addWidget(m_link);
        connect(m_link, &QLabel::linkActivated, this, &SilenceSettingsOpener::openSettings);
    }
    m_link->show();
}
