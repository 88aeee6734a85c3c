/*
 * Carries clip lists between files and the document's clips. An import goes from a file dialog to
 * a worker thread that reads the file, then back to the GUI thread, where finishReading() checks
 * the result, asks whether to add or replace and hands the entries to the ClipEditor. One read
 * runs at a time, and a non-null m_reader marks it. An export stays on the GUI thread: format and
 * path are chosen, then the list is written. Outcomes are reported through statusMessage, and
 * failed reads and writes also open a message box.
 */
#include "gui/app/ClipListActions.h"

#include <algorithm>
#include <memory>

#include <QDir>
#include <QFileDialog>
#include <QHash>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>

#include "core/clips/ClipEditor.h"
#include "core/clips/ClipModel.h"
#include "core/common/FfmpegLocator.h"
#include "core/common/LogCategories.h"
#include "core/export/SourceProbe.h"
#include "core/interchange/ClipListFile.h"
#include "core/interchange/CueSheetFormat.h"
#include "core/project/Document.h"

QString ClipListActions::clipCount(int count)
{
    return count == 1 ? tr("1 clip") : tr("%1 clips").arg(count);
}

// The window is also the QObject parent, so it deletes this object. The model pointer is fetched
// from the document once and must stay valid for as long as this object lives.
ClipListActions::ClipListActions(Document *document, ClipEditor *editor, QWidget *window)
    : QObject(window)
    , m_document(document)
    , m_model(document->clips())
    , m_editor(editor)
    , m_window(window)
{
}

// A read is bounded (a size limit, ffprobe's time limits), so waiting for it here is short.
ClipListActions::~ClipListActions()
{
    // A QThread must not be destroyed while it runs, hence the wait. The finished handler is bound
    // to this object and will not run any more, so the thread is deleted here.
    if (m_reader) {
        m_reader->wait();
        delete m_reader;
    }
}

void ClipListActions::importClips()
{
    if (!isAudioLoaded()) {
        emit statusMessage(tr("Open an audio file before importing clips"));
        return;
    }
    // A second read would overwrite m_reader: the first thread would be lost to the destructor,
    // and its finished handler would clear the pointer of the second.
    if (isReading()) {
        emit statusMessage(tr("Still reading the last clip list"));
        return;
    }
    const QString path = chooseImportPath();
    if (!path.isEmpty())
        startReading(path);
}

// One dialog for every source; the chapters of the loaded audio are one file type of it, which
// picks that file.
QString ClipListActions::chooseImportPath()
{
    const QFileInfo audio(m_document->audioInfo().filePath);
    QStringList filters = ClipListFile::importNameFilters();
    const QString suffix = audio.suffix();
    // The suffix becomes part of a filter pattern, where a space, semicolon or parenthesis has a
    // meaning of its own. A suffix of mp3 gives *.mp3, while an empty or unusual one gives *.*.
    const bool plainSuffix =
        !suffix.isEmpty() &&
        std::all_of(suffix.begin(), suffix.end(), [](QChar c) { return c.isLetterOrNumber(); });
    const QString chaptersFilter = tr("Import chapters from the audio file (*.%1)")
                                       .arg(plainSuffix ? suffix : QStringLiteral("*"));
    // Second place leaves the first filter as the dialog's default. The insertion needs
    // importNameFilters() to return at least one entry.
    filters.insert(1, chaptersFilter);
    QFileDialog dialog(m_window, tr("Import Clips"), audio.absolutePath(),
                       filters.join(QStringLiteral(";;")));
    dialog.setFileMode(QFileDialog::ExistingFile);
    // The captured locals are declared before the dialog, which is the connection's context, so
    // they outlive every call of this handler.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString &filter) {
        if (filter == chaptersFilter)
            dialog.selectFile(audio.absoluteFilePath());
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

// Both parts are needed: a path with a duration of 0 counts as not loaded, since reading a list
// takes the duration as input.
bool ClipListActions::isAudioLoaded() const
{
    const AudioInfo &info = m_document->audioInfo();
    return !info.filePath.isEmpty() && info.durationMs >= 1;
}

// Chapters come from ffprobe, which may take seconds on a slow disk: the window stays live.
void ClipListActions::startReading(const QString &path)
{
    // Copied before the thread starts, so the worker never touches the document, which the GUI
    // thread may change meanwhile.
    const QString audioFile = m_document->audioInfo().filePath;
    const qint64 durationMs = m_document->audioInfo().durationMs;
    // Owned jointly by the worker and the finished handler, so it lives until both are done. It
    // needs no lock, because the handler reads it only after the worker's function has returned.
    auto result = std::make_shared<ClipListReadResult>();
    m_reader = QThread::create(
        [path, durationMs, result] { *result = ClipListFile::read(path, durationMs); });
    // With this object as context the handler runs in its thread, not in the worker. The pointer
    // is cleared before finishReading(), which may wait in a message box, so isReading() is
    // already false by then.
    connect(m_reader, &QThread::finished, this, [this, path, audioFile, result] {
        m_reader->deleteLater();
        m_reader = nullptr;
        emit readingChanged(false);
        finishReading(path, audioFile, *result);
    });
    emit statusMessage(tr("Reading %1...").arg(QFileInfo(path).fileName()));
    qCDebug(lcApp) << "reading clip list" << path;
    m_reader->start();
    // The matching false cannot overtake this signal, as the finished handler waits for the event
    // loop.
    emit readingChanged(true);
}

void ClipListActions::finishReading(const QString &path, const QString &audioFile,
                                    const ClipListReadResult &result)
{
    const QString fileName = QFileInfo(path).fileName();
    // The entries were read against the duration of the file loaded at the start, so they are
    // dropped if another has taken its place.
    if (m_document->audioInfo().filePath != audioFile) {
        emit statusMessage(tr("Nothing imported: another audio file was opened meanwhile"));
        return;
    }
    if (!result.ok) {
        emit statusMessage(tr("Nothing imported from %1").arg(fileName));
        QMessageBox::warning(m_window, tr("Import Clips"),
                             tr("Nothing was imported from %1.\n\n%2").arg(fileName, result.error));
        return;
    }
    const QString summary = ClipListFile::summary(result);
    if (result.entries.isEmpty()) {
        emit statusMessage(tr("No clips imported from %1: %2").arg(fileName, summary));
        return;
    }
    bool replace = false;
    // With no clips present there is nothing to replace, so the question is skipped and the
    // entries are added.
    if (!m_model->isEmpty() &&
        !askAddOrReplace(fileName, static_cast<int>(result.entries.size()), &replace)) {
        emit statusMessage(tr("Import cancelled"));
        return;
    }
    m_editor->importClips(result.entries, replace);
    emit statusMessage(tr("Imported from %1: %2").arg(fileName, summary));
}

bool ClipListActions::askAddOrReplace(const QString &fileName, int incoming, bool *replace) const
{
    QMessageBox box(QMessageBox::Question, tr("Import Clips"),
                    tr("%1 holds %2. Add them to the %3 you have, or replace those?")
                        .arg(fileName, clipCount(incoming), clipCount(m_model->size())),
                    QMessageBox::Cancel, m_window);
    QPushButton *add = box.addButton(tr("&Add"), QMessageBox::AcceptRole);
    QPushButton *replacing = box.addButton(tr("&Replace"), QMessageBox::DestructiveRole);
    box.setDefaultButton(add);
    // The clicked button is compared below because exec() gives no useful standard value for
    // custom buttons. Escape counts as Cancel, which yields false and leaves replace false.
    box.exec();
    *replace = box.clickedButton() == replacing;
    return box.clickedButton() == add || *replace;
}

void ClipListActions::exportClipList()
{
    if (m_model->isEmpty()) {
        emit statusMessage(tr("No clips to export"));
        return;
    }
    // Worked on as a copy, so a cancelled or refused export leaves the remembered format as it
    // was.
    ClipListFormat format = m_lastFormat;
    const QString path = chooseExportPath(&format);
    if (path.isEmpty())
        return;
    m_lastFormat = format;
    QString error;
    const QString audioFile = m_document->audioInfo().filePath;
    const QString audioName = QFileInfo(audioFile).fileName();
    // The disc title and performer of a CUE sheet come from the recording's tags.
    const QHash<QString, QString> tags =
        format == ClipListFormat::CueSheet
            ? SourceProbe::read(FfmpegLocator::locate(), QFileInfo(audioFile).absoluteFilePath())
                  .tags
            : QHash<QString, QString>();
    if (!ClipListFile::write(path, m_editor->clipListEntries(), format, audioName, &error, tags)) {
        QMessageBox::critical(
            m_window, tr("Export Clip List"),
            tr("Could not write %1:\n%2").arg(QDir::toNativeSeparators(path), error));
        return;
    }
    emit statusMessage(tr("Clip list exported: %1 to %2")
                           .arg(clipCount(m_model->size()), QFileInfo(path).fileName()));
}

// The format is the name filter picked in the dialog; its suffix is added when missing.
QString ClipListActions::chooseExportPath(ClipListFormat *format)
{
    const QList<ClipListFormatInfo> formats = ClipListFile::formats();
    QStringList filters;
    QString selected;
    for (const ClipListFormatInfo &info : formats) {
        filters << ClipListFile::nameFilter(info);
        if (info.format == *format)
            selected = filters.last();
    }
    const QFileInfo audio(m_document->audioInfo().filePath);
    const QString folder = audio.fileName().isEmpty() ? QDir::homePath() : audio.absolutePath();
    const QString base = audio.fileName().isEmpty() ? tr("clips") : audio.completeBaseName();
    const QString suggested = ClipListFile::withSuffix(QDir(folder).filePath(base), *format);
    const QString typed = QFileDialog::getSaveFileName(
        m_window, tr("Export Clip List"), suggested, filters.join(QStringLiteral(";;")), &selected);
    if (typed.isEmpty())
        return QString();
    // Filters and formats were filled in the same order, so one index serves both. If the dialog
    // reports an unknown filter the index is -1 and the format passed in stays.
    const qsizetype index = filters.indexOf(selected);
    if (index >= 0)
        *format = formats.at(index).format;
    // Refused before anything is asked or written: several sheets would read as several
    // discs, and none would bring the whole list back.
    if (*format == ClipListFormat::CueSheet && m_model->size() > CueSheetFormat::MaxTracks) {
        QMessageBox::warning(m_window, tr("Export Clip List"),
                             CueSheetFormat::tooManyTracksText(m_model->size()));
        return QString();
    }
    const QString path = ClipListFile::withSuffix(typed, *format);
    return confirmOverwrite(typed, path) ? path : QString();
}

// The dialog asked about the name typed, not about the one the suffix made.
bool ClipListActions::confirmOverwrite(const QString &typed, const QString &path) const
{
    // If the typed name list became list.cue, the dialog has checked only list, so an existing
    // list.cue needs its own question.
    if (path == typed || !QFileInfo::exists(path))
        return true;
    return QMessageBox::question(
               m_window, tr("Export Clip List"),
               tr("%1 already exists. Replace it?").arg(QFileInfo(path).fileName()),
               QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}
