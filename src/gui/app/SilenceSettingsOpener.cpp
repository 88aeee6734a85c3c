/*
 * Shows the silence settings dialog on request, keeps it supplied with the document's levels while
 * it is open, and hands its outcome to the edit controller. A request while it is open brings it
 * to the front with its values untouched.
 */
#include "gui/app/SilenceSettingsOpener.h"

#include <QLabel>
#include <QStatusBar>
#include <QWidget>

#include "core/analysis/LoudnessTracks.h"
#include "core/project/Document.h"
#include "gui/app/EditController.h"
#include "gui/app/SilenceSettingsDialog.h"

SilenceSettingsOpener::SilenceSettingsOpener(Document *document, WaveformWidget *view,
                                             ClipEditor *editor, EditController *edits,
                                             QStatusBar *statusBar, QWidget *window)
    : QObject(window)
    , m_document(document)
    , m_view(view)
    , m_editor(editor)
    , m_edits(edits)
    , m_statusBar(statusBar)
    , m_window(window)
{
}

void SilenceSettingsOpener::openSettings()
{
    if (!m_dialog) {
        m_dialog = new SilenceSettingsDialog(m_view, m_editor, m_window);
        m_dialog->setAttribute(Qt::WA_DeleteOnClose);
        m_dialog->setLevel(m_document->loudnessTracks());
        // A waveform that finishes loading, or another file, while the dialog is open.
        const auto follow = [this] { m_dialog->setLevel(m_document->loudnessTracks()); };
        // The dialog is the context of both connections, so they end with it and the lambda is not
        // called for a deleted dialog.
        connect(m_document, &Document::levelsChanged, m_dialog, follow);
        connect(m_document, &Document::audioInfoChanged, m_dialog, follow);
        connect(m_dialog, &QDialog::finished, this, &SilenceSettingsOpener::onFinished);
    }
    m_dialog->show();
    m_dialog->raise();
    m_dialog->activateWindow();
}

void SilenceSettingsOpener::onFinished()
{
    // Only Create Clips sets an outcome; after Save or Cancel there is nothing to report.
    if (m_dialog && m_dialog->outcome())
        m_edits->showSilenceOutcome(*m_dialog->outcome());
}

// Beside the status a detection leaves, the way to its settings.
void SilenceSettingsOpener::showLink()
{
    // Made on first use and then kept, so later calls only show it again. Its link target is just
    // there to make the text clickable; openSettings() takes no argument.
    if (!m_link) {
        m_link = new QLabel(tr("<a href=\"settings\">Detection settings...</a>"), m_window);
        m_link->setObjectName(QStringLiteral("silenceSettingsLink"));
        m_statusBar->addWidget(m_link);
        connect(m_link, &QLabel::linkActivated, this, &SilenceSettingsOpener::openSettings);
    }
    m_link->show();
}
