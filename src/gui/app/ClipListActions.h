#pragma once

#include <QObject>
#include <QString>

#include "core/interchange/ClipListFormat.h"

class ClipEditor;
class ClipModel;
class Document;
class QThread;
class QWidget;
struct ClipListReadResult;

// File > Import Clips and File > Export Clip List: the dialogs, the reading off the GUI thread
// and the one undo step an import makes.
class ClipListActions : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ClipListActions)

public:
    // The clips and the audio they are on are the document's; window: the dialogs' parent.
    ClipListActions(Document *document, ClipEditor *editor, QWidget *window);
    ~ClipListActions() override;

    void importClips();
    void exportClipList();
    bool isReading() const { return m_reader != nullptr; }

signals:
    void statusMessage(const QString &text);
    // A clip list is being read in the background, or no longer.
    void readingChanged(bool reading);

private:
    static QString clipCount(int count);
    bool isAudioLoaded() const;
    QString chooseImportPath();
    void startReading(const QString &path);
    void finishReading(const QString &path, const QString &audioFile,
                       const ClipListReadResult &result);
    // False when the user cancels; replace tells the choice.
    bool askAddOrReplace(const QString &fileName, int incoming, bool *replace) const;
    QString chooseExportPath(ClipListFormat *format);
    bool confirmOverwrite(const QString &typed, const QString &path) const;

    Document *m_document;
    ClipModel *m_model;
    ClipEditor *m_editor;
    QWidget *m_window;
    QThread *m_reader = nullptr;
    ClipListFormat m_lastFormat = ClipListFormat::LabelTrack;
};
