// Project files of 1,000, 100,000 and 1,000,000 clips: reading and saving them in the core, and
// opening them in the real window (offscreen) with the longest gap between the ticks of a 5 ms
// timer on the GUI thread, then how long a key press takes to be answered after the open.
// Against a reference: reading and writing the same bytes without parsing them.
#include <algorithm>
#include <cstdio>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QStatusBar>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

#include "core/clips/ClipEditor.h"
#include "core/clips/ClipModel.h"
#include "core/project/ProjectFile.h"
#include "gui/app/MainWindow.h"
#include "gui/waveform/WaveformWidget.h"

namespace {

bool makeSource(const QString &path)
{
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                            "sine=frequency=440:sample_rate=8000", "-t", "60", path});
    return ffmpeg.waitForFinished(-1) && ffmpeg.exitCode() == 0;
}

// As a script writes one: compact, no colours, a name on every third clip. A million clips stay
// under the reader's size limit this way.
QByteArray compactProject(const QString &audio, int count)
{
    QByteArray text = "{\"audioFile\":\"" + audio.toUtf8() + "\",\"clips\":[";
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            text += ',';
        text += "{\"startMs\":" + QByteArray::number(qint64(i) * 50) +
                ",\"endMs\":" + QByteArray::number(qint64(i) * 50 + 40);
        if (i % 3 == 0)
            text += ",\"customName\":\"take " + QByteArray::number(i) + '"';
        text += '}';
    }
    return text + "]}";
}

ProjectData projectOf(const QString &audio, int count)
{
    ProjectData data;
    data.audioFile = audio;
    data.clips.reserve(count);
    for (int i = 0; i < count; ++i)
        data.clips.append(ClipRegion(qint64(i) * 50, qint64(i) * 50 + 40,
                                     i % 3 == 0 ? QStringLiteral("take %1").arg(i) : QString()));
    return data;
}

double msSince(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// The longest gap between ticks while work runs on the GUI thread and the event loop.
class StallMeter
{
public:
    StallMeter()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            m_longest = std::max(m_longest, msSince(m_sinceTick));
            m_sinceTick.start();
        });
    }
    void start()
    {
        m_longest = 0;
        m_sinceTick.start();
        m_timer.start();
    }
    double stop()
    {
        m_timer.stop();
        return std::max(m_longest, msSince(m_sinceTick));
    }

private:
    QTimer m_timer;
    QElapsedTimer m_sinceTick;
    double m_longest = 0;
};

struct WindowFigures
{
    double openMs = -1;
    double stallMs = -1;
    double keyMs = -1;
    int clips = 0;
    QString status;
};

WindowFigures openInWindow(const QString &project, int expected)
{
    WindowFigures figures;
    MainWindow window;
    window.resize(1400, 800);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        std::fprintf(stderr, "the window was not shown\n");
    auto *model = window.findChild<ClipModel *>();
    QLabel *status = window.statusBar()->findChild<QLabel *>();
    // A box that refuses the file is read and closed, as a user would.
    QString boxText;
    QTimer boxCloser;
    boxCloser.setInterval(50);
    QObject::connect(&boxCloser, &QTimer::timeout, [&boxText] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            boxText = box->text();
            box->done(QMessageBox::Cancel);
        }
    });
    boxCloser.start();
    StallMeter meter;
    QElapsedTimer timer;
    meter.start();
    timer.start();
    QTimer::singleShot(0, &window, [&window, project] { window.openPath(project); });
    // Done when the clips are in, or when the window said it refused them.
    while (timer.elapsed() < 120000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (model->size() == expected)
            break;
        if (!boxText.isEmpty())
            break;
    }
    figures.openMs = msSince(timer);
    figures.stallMs = meter.stop();
    figures.clips = model->size();
    figures.status = boxText.isEmpty() && status ? status->text() : boxText.simplified();

    // The precision zoom key: the first answer after the open.
    auto *view = window.findChild<WaveformWidget *>();
    const double zoomBefore = view->zoomLevel();
    timer.start();
    QTest::keyClick(view, Qt::Key_Z);
    while (view->zoomLevel() == zoomBefore && timer.elapsed() < 30000)
        QCoreApplication::processEvents();
    // Answered once the window shows it: everything painted.
    window.repaint();
    figures.keyMs = msSince(timer);
    window.close();
    return figures;
}

// Undo after Clear All in the real window: the time until the window has taken the clips back
// and painted, as the user waits for it.
double undoClearAllMs(int count)
{
    MainWindow window;
    window.resize(1400, 800);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        std::fprintf(stderr, "the window was not shown\n");
    auto *model = window.findChild<ClipModel *>();
    ClipRegionStore clips;
    for (int i = 0; i < count; ++i)
        clips.append(ClipRegion(qint64(i) * 50, qint64(i) * 50 + 40));
    model->resetClips(clips);
    QCoreApplication::processEvents();
    ClipEditor editor(model);
    editor.clearAll();
    QCoreApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    model->undoStack()->undo();
    QCoreApplication::processEvents();
    const double ms = msSince(timer);
    if (model->size() != count)
        std::fprintf(stderr, "undo gave %d clips of %d\n", model->size(), count);
    window.close();
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString audio = dir.filePath("minute.wav");
    if (!makeSource(audio)) {
        std::fprintf(stderr, "could not make the test file with ffmpeg\n");
        return 1;
    }
    const double undoSmall = undoClearAllMs(10);
    const double undoLarge = undoClearAllMs(10000);
    std::printf("Undo after Clear All: %.1f ms at 10 clips, %.1f ms at 10,000 (%.0fx)\n\n",
                undoSmall, undoLarge, undoLarge / std::max(undoSmall, 0.01));
    std::printf("%10s %8s %9s %9s %9s %9s %8s | %9s %9s %8s %7s\n", "clips", "MB", "read ms",
                "save ms", "bytes rd", "bytes wr", "saved MB", "win open", "stall ms", "key ms",
                "shown");
    for (const int count : {1000, 100000, 1000000}) {
        const QString path = dir.filePath(QStringLiteral("p%1.tarnwick").arg(count));
        {
            QFile compact(path);
            if (!compact.open(QIODevice::WriteOnly) ||
                compact.write(compactProject(audio, count)) < 0) {
                std::fprintf(stderr, "could not write %s\n", qPrintable(path));
                return 1;
            }
        }
        const ProjectData data = projectOf(audio, count);
        QElapsedTimer timer;
        timer.start();
        QString error;
        if (!ProjectFile::save(dir.filePath("saved.tarnwick"), data, &error)) {
            std::fprintf(stderr, "save failed: %s\n", qPrintable(error));
            return 1;
        }
        const double saveMs = msSince(timer);

        timer.start();
        QByteArray contents;
        QJsonObject root;
        ProjectData read;
        if (ProjectFile::readFile(path, &contents, &error) &&
            ProjectFile::parse(contents, &root, &error))
            read = ProjectFile::fromJson(root);
        const double readMs = msSince(timer);
        contents.clear();
        root = {};

        // Reference: the same bytes read and written without any JSON.
        timer.start();
        QFile in(path);
        in.open(QIODevice::ReadOnly);
        const QByteArray bytes = in.readAll();
        in.close();
        const double rawReadMs = msSince(timer);
        timer.start();
        QFile out(dir.filePath("raw"));
        out.open(QIODevice::WriteOnly);
        out.write(bytes);
        out.close();
        const double rawWriteMs = msSince(timer);

        const WindowFigures window = openInWindow(path, count);
        std::printf("%10d %8.1f %9.0f %9.0f %9.1f %9.1f %8.1f | %9.0f %9.0f %8.0f %7d  %s\n", count,
                    double(bytes.size()) / 1e6, readMs, saveMs, rawReadMs, rawWriteMs,
                    double(QFileInfo(dir.filePath("saved.tarnwick")).size()) / 1e6, window.openMs,
                    window.stallMs, window.keyMs, window.clips, qPrintable(window.status.left(70)));
        std::fflush(stdout);
    }
    return 0;
}
