/*
 * A 10 ms timer looks for the active modal dialog and moves through two phases: waiting for the
 * first one, then watching until none is left. The clock is restarted at the first answer, so the
 * limits of the second phase count from there.
 */
#include "ModalAnswer.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>

ModalAnswer::ModalAnswer(std::function<void(QWidget *)> answer, int timeoutMs)
{
    clock.start();
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, &timer,
                     [this, answer, timeoutMs] { poll(answer, timeoutMs); });
    timer.start();
}

void ModalAnswer::poll(const std::function<void(QWidget *)> &answer, int timeoutMs)
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!answered) {
        if (modal)
            answerFirst(modal, answer);
        else if (clock.elapsed() > timeoutMs)
            timer.stop();
        return;
    }
    if (!modal || clock.elapsed() > timeoutMs) {
        timer.stop();
    } else if (modal != answeredModal || clock.elapsed() > 3000) {
        // Refused, or a dialog of its own came up (a file dialog's "File not found").
        stuck = true;
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
    } else if (clock.elapsed() / 200 > attempts) {
        // With 200 ms steps the repeats come at about 200, 400 and 600 ms after the first answer.
        ++attempts;
        answer(modal);
    }
}

void ModalAnswer::answerFirst(QWidget *modal, const std::function<void(QWidget *)> &answer)
{
    title = modal->windowTitle();
    if (auto *box = qobject_cast<QMessageBox *>(modal))
        text = box->text();
    // Set before the answer runs: it may spin an event loop in which poll() is entered again.
    answered = true;
    answeredModal = modal;
    clock.restart();
    answer(modal);
}
