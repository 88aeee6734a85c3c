#pragma once

#include <QObject>

class ClipEditor;
class EditController;
class QLabel;
class QStatusBar;
class QWidget;
class WaveformWidget;

// The ways to the silence detection settings: the menu entry and a link that appears beside the
// status a detection leaves. Clips the dialog makes are reported as the edits report their own.
class SilenceSettingsOpener : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SilenceSettingsOpener)

public:
    // window: the parent of the dialog.
    SilenceSettingsOpener(WaveformWidget *view, ClipEditor *editor, EditController *edits,
                          QStatusBar *statusBar, QWidget *window);

    void openSettings();
    void showLink();

private:
    WaveformWidget *m_view;
    ClipEditor *m_editor;
    EditController *m_edits;
    QStatusBar *m_statusBar;
    QWidget *m_window;
    QLabel *m_link = nullptr;
};
