/*
 * Drives the real window for tests: it prepares the stored settings, opens audio through the
 * recent files menu, answers modal dialogs, sends clicks and drops, and inspects menus, control
 * names and list rows. Settings are seeded before a window is built, and loading is then awaited
 * through signals and label texts, because it goes on after the triggering call returns. The
 * dialog answers are closures that receive the modal widget later, once it is open. Independently
 * of these, a timer installed at application start closes dialogs that stay open too long.
 */
#include "WindowTestSupport.h"

#include <memory>

#include <QMenuBar>
#include <QMenu>
#include <QMainWindow>
#include <QHash>
#include <QAbstractButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QLabel>
#include <QRegularExpression>
#include <QComboBox>
#include <QAbstractSpinBox>
#include <QAbstractSlider>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QLayout>
#include <QMimeData>
#include <QScrollArea>
#include <QSettings>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include "core/export/ExportSettings.h"
#include "WindowParts.h"
#include "core/project/Document.h"
#include "gui/app/MainWindow.h"
#include "gui/playback/AudioEngine.h"
#include "gui/cliplist/ClipItemWidget.h"
#include "gui/cliplist/ClipListWidget.h"
#include "gui/waveform/WaveformWidget.h"

namespace {

constexpr int kUnansweredDialogMs = 30000;

// A dialog that no test answers would block its test until the suite's time limit, and say
// nothing about why: after half a minute it is named and closed, so the test fails instead.
void installDialogGuard()
{
    // Without a QApplication there are no widgets, hence no modal dialogs to watch.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    struct Seen
    {
        // A QPointer turns null when its dialog is destroyed, so a new dialog that happens to get
        // the same address still counts as new and gets its full time.
        QPointer<QWidget> dialog;
        QElapsedTimer since;
    };
    // The lambda's copy of the shared pointer keeps this state alive from tick to tick after the
    // function has returned.
    auto seen = std::make_shared<Seen>();
    auto *timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, qApp, [seen] {
        QWidget *modal = QApplication::activeModalWidget();
        // A change of modal widget restarts the clock, so elapsed() is read only after start().
        // With no dialog open both sides are null and the next check returns.
        if (modal != seen->dialog) {
            seen->dialog = modal;
            seen->since.start();
            return;
        }
        if (!modal || seen->since.elapsed() < kUnansweredDialogMs)
            return;
        const auto *box = qobject_cast<QMessageBox *>(modal);
        qWarning("Closing a dialog nobody answered: '%s' %s", qPrintable(modal->windowTitle()),
                 box ? qPrintable(box->text()) : "");
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
        // Forgetting the dialog gives one that refuses to close another 30 seconds before the next
        // attempt.
        seen->dialog = nullptr;
    });
    timer->start(1000);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installDialogGuard)

namespace WindowTestSupport {

void resetSettings(const QVariantMap &seed)
{
    QSettings settings(QStringLiteral("Tarnwick"), QStringLiteral("Tarnwick"));
    settings.clear();
    for (auto it = seed.cbegin(); it != seed.cend(); ++it)
        settings.setValue(it.key(), it.value());
    // Writes the values out now instead of at some later turn of the event loop.
    settings.sync();
}

void seedRecentFiles(const QStringList &files)
{
    QSettings(QStringLiteral("Tarnwick"), QStringLiteral("Tarnwick"))
        .setValue(QStringLiteral("recentFiles"), files);
}

std::unique_ptr<MainWindow> windowWithAudio(const QString &audio)
{
    // The list is stored before the window is built, and it holds just this file, which is why the
    // menu's first action is the one to trigger.
    seedRecentFiles({audio});
    auto window = std::make_unique<MainWindow>();
    window->show();
    WindowParts access(*window);
    // Attached before the trigger, so progress sent during that call is recorded too.
    QSignalSpy progress(access.audioEngine(), &AudioEngine::waveformProgress);
    access.recentFilesMenu()->actions().first()->trigger();
    // Both signs are needed, because the file's details and its waveform can be ready in either
    // order.
    const bool ready = QTest::qWaitFor(
        [&] {
            return access.statusLabel()->text().startsWith(QStringLiteral("Loaded: ")) &&
                   !progress.isEmpty() && progress.last().at(0).toInt() == 100;
        },
        LoadTimeoutMs);
    return ready ? std::move(window) : nullptr;
}

Answer pressButton(QMessageBox::StandardButton button)
{
    return [button](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (box && box->button(button))
            box->button(button)->click();
        else if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
    };
}

Answer escapeKey()
{
    return [](QWidget *modal) { QTest::keyClick(modal, Qt::Key_Escape); };
}

Answer rejectDialog()
{
    return [](QWidget *modal) {
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
    };
}

Answer typeFileName(const QString &name)
{
    return [name](QWidget *modal) {
        auto *files = qobject_cast<QFileDialog *>(modal);
        QLineEdit *edit =
            files ? files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
        if (!edit) {
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
            return;
        }
        edit->setText(name);
        // QFileDialog::accept() is protected. Called through the QDialog base it is accessible,
        // and being virtual it still runs the file dialog's version.
        static_cast<QDialog *>(files)->accept();
    };
}

namespace {

QChar mnemonicOf(const QString &text)
{
    // Steps over "&&", which stands for a literal ampersand: in "Save && E&xit" the pair at 5 is
    // skipped, the search resumes at 7, and the "&" at 9 yields 'x'. A lone "&" at the very end
    // has no letter after it and ends the loop.
    for (qsizetype at = text.indexOf(QLatin1Char('&')); at >= 0 && at + 1 < text.size();
         at = text.indexOf(QLatin1Char('&'), at + 2)) {
        if (text.at(at + 1) != QLatin1Char('&'))
            return text.at(at + 1).toLower();
    }
    return QChar();
}

void addClashes(const QList<QAction *> &actions, const QString &where, QStringList *clashes)
{
    QHash<QChar, QString> taken;
    for (QAction *action : actions) {
        const QChar key = mnemonicOf(action->text());
        if (action->isSeparator() || key.isNull())
            continue;
        if (taken.contains(key))
            clashes->append(QStringLiteral("%1: '%2' and '%3' share %4")
                                .arg(where, taken.value(key), action->text(), key));
        // The newest entry replaces the older one, so three entries that share a letter give two
        // lines: first with second, then second with third.
        taken.insert(key, action->text());
    }
}

} // namespace

QStringList mnemonicClashes(const QMainWindow &window)
{
    QStringList clashes;
    addClashes(window.menuBar()->actions(), QStringLiteral("menu bar"), &clashes);
    // findChildren is recursive, so submenus are checked as well, against their own entries only.
    for (QMenu *menu : window.menuBar()->findChildren<QMenu *>())
        addClashes(menu->actions(), menu->title(), &clashes);
    return clashes;
}

QStringList unnamedControls(const QWidget &root, int *counted)
{
    // Two word characters in a row are required, so "Play" passes while "+" or a single letter
    // does not. Without the Unicode option, \w matches only ASCII letters, digits and the
    // underscore.
    const QRegularExpression word(QStringLiteral("\\w\\w"));
    QStringList unnamed;
    int seen = 0;
    for (QWidget *widget : root.findChildren<QWidget *>()) {
        const QWidget *parent = widget->parentWidget();
        // The line edit inside a spin box or combo box is left out, since its parent is already
        // counted as the control.
        const bool control =
            qobject_cast<QAbstractButton *>(widget) || qobject_cast<QAbstractSlider *>(widget) ||
            qobject_cast<QAbstractSpinBox *>(widget) || qobject_cast<QComboBox *>(widget) ||
            (qobject_cast<QLineEdit *>(widget) && !qobject_cast<const QAbstractSpinBox *>(parent) &&
             !qobject_cast<const QComboBox *>(parent));
        // Qt's own helpers (the toolbar's extension arrow, scroll bars) speak for themselves.
        if (!control || widget->window() != root.window() || qobject_cast<QScrollBar *>(widget) ||
            widget->objectName().startsWith(QLatin1String("qt_")))
            continue;
        ++seen;
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
        // A widget without an accessible interface gets an empty name and is therefore reported.
        const QString name = accessible ? accessible->text(QAccessible::Name) : QString();
        if (!name.contains(word))
            unnamed << QStringLiteral("%1 '%2' is read as '%3'")
                           .arg(QString::fromLatin1(widget->metaObject()->className()),
                                widget->objectName(), name);
    }
    if (counted)
        *counted = seen;
    return unnamed;
}

QString shownTitle(const QWidget &window)
{
    QString title = window.windowTitle();
    return title.replace(QLatin1String("[*]"),
                         window.isWindowModified() ? QStringLiteral("*") : QString());
}

QAction *findAction(QWidget *root, const QString &text)
{
    for (QAction *action : root->findChildren<QAction *>())
        if (action->text() == text)
            return action;
    return nullptr;
}

void clickAt(QWidget *target, Qt::MouseButton button, QPoint pos)
{
    if (pos == QPoint(-1, -1))
        pos = target->rect().center();
    // The event goes to the native window, so Qt itself picks the widget under the point.
    // windowHandle() is null until the window has been created, so show it first. The given
    // position is relative to the target.
    QTest::mouseClick(target->window()->windowHandle(), button, {},
                      target->mapTo(target->window(), pos));
}

bool showsFinalWaveform(const WaveformWidget &view)
{
    // Any other non-empty list passes, including the engine's fallback wave for undecodable files.
    return !view.peaks().isEmpty() && view.peaks() != AudioEngine::loadingPlaceholder();
}

QList<ClipItemWidget *> laidOutRows(const ClipListWidget &list)
{
    QList<ClipItemWidget *> rows;
    // Going through the layout leaves out rows that are still children of the list but no longer
    // laid out.
    const QLayout *layout = list.findChild<QScrollArea *>()->widget()->layout();
    for (int i = 0; i < layout->count(); ++i) {
        if (auto *row = qobject_cast<ClipItemWidget *>(layout->itemAt(i)->widget()))
            rows << row;
    }
    return rows;
}

QList<ClipItemWidget *> currentRows(ClipListWidget *list)
{
    // Delivers queued show calls first. The filter below uses isHidden(), which looks at the row
    // itself, so rows also count while the window is off screen.
    QCoreApplication::sendPostedEvents();
    QList<ClipItemWidget *> rows;
    for (ClipItemWidget *row : list->findChildren<ClipItemWidget *>())
        if (!row->isHidden())
            rows << row;
    return rows;
}

int visibleRows(ClipListWidget *list)
{
    return static_cast<int>(currentRows(list).size());
}

ClipItemWidget *rowFor(ClipListWidget *list, const QString &clipId)
{
    for (ClipItemWidget *row : currentRows(list))
        if (row->clipId() == clipId)
            return row;
    return nullptr;
}

void dropOnto(QWidget *window, const QString &file)
{
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(file)});
    const QPoint at(window->width() / 2, window->height() / 2);
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    // Sent whether or not the enter event was accepted. Both events are delivered synchronously,
    // so the mime data on the stack outlives them.
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &drop);
}

void changeExportSettings(MainWindow &window, const std::function<void(ExportSettings &)> &change)
{
    ExportSettings settings = window.document()->exportSettings();
    change(settings);
    window.document()->setExportSettings(settings);
}

void useOutputDirectory(MainWindow &window, const QString &directory)
{
    changeExportSettings(
        window, [&directory](ExportSettings &settings) { settings.outputDirectory = directory; });
}

} // namespace WindowTestSupport
