#pragma once

#include <functional>

#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QTimer>

class QWidget;

// Answers the next modal dialog from a polling timer, so that a test never blocks on it;
// gives up after a bounded time. A dialog still open after its answer is answered again,
// and rejected after a few seconds, as is any other dialog that comes up meanwhile, so a
// refused answer fails the test (`stuck`) instead of hanging it. Keeps the title and, for a
// message box, the text.
class ModalAnswer
{
public:
    explicit ModalAnswer(std::function<void(QWidget *)> answer, int timeoutMs = 20000);
    Q_DISABLE_COPY_MOVE(ModalAnswer)

    bool answered = false;
    bool stuck = false;
    QString title;
    QString text;

private:
    void poll(const std::function<void(QWidget *)> &answer, int timeoutMs);
    void answerFirst(QWidget *modal, const std::function<void(QWidget *)> &answer);

    QTimer timer;
    QElapsedTimer clock;
    QPointer<QWidget> answeredModal;
    qint64 attempts = 0;
};
