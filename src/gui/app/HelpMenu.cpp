/*
 * Fills a menu it is given with the manual at the top and, when addAbout is called, a separator
 * and the About entry. The manual is one lazily built window that is kept and shown again, while
 * the About box is put together afresh at each call. Entries added to the menu between the
 * constructor and addAbout land between the two.
 */
#include "gui/app/HelpMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "core/export/FfmpegInstallHint.h"
#include "core/common/FfmpegLocator.h"
#include "core/export/FfmpegVersion.h"

HelpMenu::HelpMenu(QMenu *menu, QAction *manual, QWidget *window)
    : QObject(menu)
    , m_menu(menu)
    , m_window(window)
{
    m_menu->addAction(manual);
    connect(manual, &QAction::triggered, this, &HelpMenu::showManual);
}

void HelpMenu::addAbout()
{
    m_menu->addSeparator();
    QAction *about = m_menu->addAction(tr("&About Tarnwick"), this, &HelpMenu::showAbout);
    // On macOS this role lets Qt move the entry into the application menu.
    about->setMenuRole(QAction::AboutRole);
}

void HelpMenu::showManual()
{
    // Built on the first call only. Closing the dialog merely hides it, as it is not set to delete
    // itself on close, so the pointer stays good and the next call shows the same window again.
    if (!m_manual) {
        // Built into the program, so the manual is there wherever it was installed.
        QFile readme(QStringLiteral(":/manual/README.md"));
        readme.open(QIODevice::ReadOnly);
        auto *dialog = new QDialog(m_window);
        dialog->setWindowTitle(tr("Tarnwick Manual"));
        auto *layout = new QVBoxLayout(dialog);
        auto *text = new QTextBrowser(dialog);
        text->setObjectName(QStringLiteral("manualText"));
        text->setOpenExternalLinks(true);
        text->setMarkdown(QString::fromUtf8(readme.readAll()));
        text->setAccessibleName(tr("Manual"));
        layout->addWidget(text);
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
        connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::close);
        layout->addWidget(buttons);
        dialog->resize(760, 620);
        m_manual = dialog;
    }
    m_manual->show();
    // A manual that is already open may lie behind the main window, where show alone would change
    // nothing.
    m_manual->raise();
    m_manual->activateWindow();
}

void HelpMenu::showAbout()
{
    // Looked up at each opening, so an FFmpeg installed while the program runs is noticed.
    const QString version = FfmpegVersion::of(FfmpegLocator::locate());
    QMessageBox::about(m_window, tr("About Tarnwick"), aboutText(version));
}

QString HelpMenu::aboutText(const QString &ffmpegVersion)
{
    // An empty version stands for no FFmpeg, and the install hint takes its place.
    const QString ffmpeg = ffmpegVersion.isEmpty()
                               ? tr("FFmpeg was not found. %1").arg(FfmpegInstallHint::text())
                               : tr("Exports through FFmpeg %1.").arg(ffmpegVersion);
    // The box renders this as rich text, so every inserted part is escaped. All four go into one
    // arg call, which fills the places in a single pass: a "%2" inside an inserted text stays as
    // it is.
    return QStringLiteral("<h3>Tarnwick %1</h3><p>%2</p><p>%3</p><p>%4</p>")
        .arg(
            QCoreApplication::applicationVersion().toHtmlEscaped(),
            tr("Mark clips on a recording's waveform and export them all at once.").toHtmlEscaped(),
            tr("Free software under the MIT licence.").toHtmlEscaped(), ffmpeg.toHtmlEscaped());
}
