#pragma once

#include <functional>

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

// What a dialog showed when it was answered.
struct SeenDialog
{
    QString title;
    QString text;      // a message box's text
    QString directory; // a file dialog's folder
    QString fileName;  // a file dialog's suggested name
};

// Answers the window's modal dialogs from a timer, one answer per dialog in order, and records
// each one. A dialog beyond the script, or not of the title an answer expects, is rejected and
// recorded as unexpected, so a test never blocks on it. Only the newest living script answers.
class ModalScript : public QObject
{
public:
    using Answer = std::function<void(QWidget *)>;

    explicit ModalScript(const QList<Answer> &answers = {});
    ~ModalScript() override;
    Q_DISABLE_COPY_MOVE(ModalScript)

    // The next answer, for a dialog of this title only.
    void expect(const QString &title, const Answer &answer);
    void expectButton(const QString &title, QMessageBox::StandardButton button);

    bool finished() const { return m_next == m_steps.size(); }
    QStringList titles() const;
    // "title: text" of each dialog nobody planned for.
    const QStringList &unexpected() const { return m_unexpected; }

    QList<SeenDialog> seen;

private:
    struct Step
    {
        QString title; // null: any dialog
        Answer answer;
    };

    void poll();

    QList<Step> m_steps;
    int m_next = 0;
    QPointer<QWidget> m_last;
    QStringList m_unexpected;
    QTimer m_timer;
};
