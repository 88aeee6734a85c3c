#pragma once

#include <QObject>
#include <QPointer>

class ClipEditor;
class Document;
class EditController;
class QLabel;
class QStatusBar;
class QWidget;
class SilenceSettingsDialog;
class WaveformWidget;

// The ways to the silence detection settings: the menu entry and a link that appears beside the
// status a detection leaves. The dialog stays open beside the window, one at a time, and follows
// the document's levels; clips it makes are reported as the edits report their own.
class SilenceSettingsOpener : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SilenceSettingsOpener)

public:
    // window: the parent of the dialog.
    SilenceSettingsOpener(Document *document, WaveformWidget *view, ClipEditor *editor,
                          EditController *edits, QStatusBar *statusBar, QWidget *window);

    void openSettings();
    void showLink();

private:
    void onFinished();

    Document *m_document;
    WaveformWidget *m_view;
    ClipEditor *m_editor;
    EditController *m_edits;
    QStatusBar *m_statusBar;
    QWidget *m_window;
    QLabel *m_link = nullptr;
    QPointer<SilenceSettingsDialog> m_dialog;
};
