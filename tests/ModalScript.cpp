/*
 * Each script polls for the active modal dialog, notes what it shows, then either runs the next
 * step's answer or closes it as unexpected. Living scripts share one list in order of creation,
 * and its last entry is the one that acts.
 */
#include "ModalScript.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>

#include "WindowTestSupport.h"

namespace {

QList<ModalScript *> &alive()
{
    static QList<ModalScript *> scripts;
    return scripts;
}

SeenDialog describe(QWidget *modal)
{
    SeenDialog dialog{modal->windowTitle(), {}, {}, {}};
    if (auto *box = qobject_cast<QMessageBox *>(modal))
        dialog.text = box->text();
    if (auto *files = qobject_cast<QFileDialog *>(modal)) {
        dialog.directory = files->directory().absolutePath();
        // Found by the object name inside Qt's own file dialog; without such a child the name
        // stays empty.
        if (auto *edit = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            dialog.fileName = edit->text();
    }
    return dialog;
}

} // namespace

ModalScript::ModalScript(const QList<Answer> &answers)
{
    // A null title lets these answers fit any dialog.
    for (const Answer &answer : answers)
        m_steps.append({QString(), answer});
    alive().append(this);
    connect(&m_timer, &QTimer::timeout, this, &ModalScript::poll);
    m_timer.start(10);
}

ModalScript::~ModalScript()
{
    alive().removeOne(this);
}

void ModalScript::expect(const QString &title, const Answer &answer)
{
    m_steps.append({title, answer});
}

void ModalScript::expectButton(const QString &title, QMessageBox::StandardButton button)
{
    expect(title, WindowTestSupport::pressButton(button));
}

QStringList ModalScript::titles() const
{
    QStringList result;
    for (const SeenDialog &dialog : seen)
        result << dialog.title;
    return result;
}

void ModalScript::poll()
{
    // Once the newest script is destroyed, the one before it takes over again.
    if (alive().constLast() != this)
        return;
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || modal == m_last || !modal->isVisible())
        return;
    // Remembered so that the next tick does not answer the same dialog twice; the QPointer clears
    // itself when the dialog is deleted.
    m_last = modal;
    seen << describe(modal);
    if (m_next < m_steps.size()) {
        // A copy, because the answer may run an event loop in which steps are appended.
        const Step step = m_steps.at(m_next);
        if (step.title.isNull() || step.title == modal->windowTitle()) {
            // Advanced before the answer, so a dialog opened from within it meets the following
            // step.
            ++m_next;
            step.answer(modal);
            return;
        }
    }
    m_unexpected << seen.last().title + QStringLiteral(": ") + seen.last().text;
    seen.last().title.prepend(QStringLiteral("unexpected: "));
    if (auto *dialog = qobject_cast<QDialog *>(modal))
        dialog->reject();
    else
        modal->close();
}
