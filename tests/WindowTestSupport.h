#pragma once

#include <functional>
#include <memory>

#include <QList>
#include <QMessageBox>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QWidget>

class ClipItemWidget;
class ClipListWidget;
class MainWindow;
class QAction;
class QMainWindow;
class WaveformWidget;
struct ExportSettings;

// Helpers shared by the tests that drive real widgets and the real window.
namespace WindowTestSupport {

// Decoding may be slow on a busy two-core machine.
constexpr int LoadTimeoutMs = 20000;

// Empties the program's settings, then stores SEED (key -> value) in them.
void resetSettings(const QVariantMap &seed = {});
void seedRecentFiles(const QStringList &files);
// A shown window that opened AUDIO from the recent files and measured it to the end; null when
// it did not within LoadTimeoutMs.
std::unique_ptr<MainWindow> windowWithAudio(const QString &audio);

// Ways to answer a modal dialog (for ModalAnswer and ModalScript).
using Answer = std::function<void(QWidget *)>;
// Clicks the message box's button; rejects any other dialog, or a box without that button.
Answer pressButton(QMessageBox::StandardButton button);
Answer escapeKey();
Answer rejectDialog();
// Types NAME (relative to the folder it offers, or absolute) into the file dialog's name
// field and accepts.
Answer typeFileName(const QString &name);

QAction *findAction(QWidget *root, const QString &text);

// Alt and a letter must reach one entry; a shared letter only cycles between them. One line
// per letter that two entries of the menu bar or of one menu share.
QStringList mnemonicClashes(const QMainWindow &window);

// The controls (buttons, fields, sliders, boxes) that a screen reader would read as no word,
// with what it reads; counted: how many were looked at.
QStringList unnamedControls(const QWidget &root, int *counted = nullptr);

// The title as the desktop shows it: the modified mark in place of "[*]".
QString shownTitle(const QWidget &window);

// Changes the open document's export settings, as the panel's controls do.
void changeExportSettings(MainWindow &window, const std::function<void(ExportSettings &)> &change);
void useOutputDirectory(MainWindow &window, const QString &directory);

// The named child; a test cannot go on without it.
template<typename T> T *part(const QWidget *parent, const char *name)
{
    T *child = parent->findChild<T *>(QLatin1String(name));
    if (!child)
        qFatal("no child named %s", name);
    return child;
}

// Clicks through the window, as a user does: the widget under the point gets the press
// (the centre when no point is given).
// A drag that enters the window and is dropped, as the platform delivers it.
void dropOnto(QWidget *window, const QString &file);

void clickAt(QWidget *target, Qt::MouseButton button = Qt::LeftButton, QPoint pos = QPoint(-1, -1));

// True once the view shows decoded peaks, not the loading placeholder.
bool showsFinalWaveform(const WaveformWidget &view);

// The rows as the panel lays them out now; rows of an earlier rebuild may await deletion.
QList<ClipItemWidget *> laidOutRows(const ClipListWidget &list);
// The rows the list shows now: a rebuild hides the old rows and shows the new ones queued.
QList<ClipItemWidget *> currentRows(ClipListWidget *list);
int visibleRows(ClipListWidget *list);
ClipItemWidget *rowFor(ClipListWidget *list, const QString &clipId);

} // namespace WindowTestSupport
