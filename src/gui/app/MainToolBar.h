/*
 * Declares a toolbar that gives the window plain pointers to its controls, so all behaviour can be
 * connected from outside without the toolbar knowing the engine or the document.
 */
#pragma once

#include <QToolBar>

// Forward declarations are enough, as the header only passes pointers around.
class QCheckBox;
class QLabel;
class QPushButton;
class QSlider;
class QToolButton;

// The window's one toolbar: open, transport, volume, clock, zoom, follow and the clip panel
// switch. It only builds them; the window wires them.
class MainToolBar : public QToolBar
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainToolBar)

public:
    explicit MainToolBar(QWidget *parent = nullptr);

    // This getter and those below return widgets that belong to the toolbar through Qt parentage:
    // callers may use them while it lives but must not delete them.
    QPushButton *openButton() const { return m_openButton; }
    QPushButton *playPauseButton() const { return m_playPauseButton; }
    QPushButton *stopButton() const { return m_stopButton; }
    QSlider *volumeSlider() const { return m_volumeSlider; }
    QLabel *timeLabel() const { return m_timeLabel; }
    QPushButton *zoomOutButton() const { return m_zoomOutButton; }
    QPushButton *zoomFitButton() const { return m_zoomFitButton; }
    QPushButton *zoomInButton() const { return m_zoomInButton; }
    QCheckBox *followCheckBox() const { return m_followCheckBox; }
    QToolButton *speedButton() const { return m_speedButton; }
    QPushButton *clipsToggleButton() const { return m_clipsToggleButton; }

private:
    // Null only until the constructor assigns the members.
    QPushButton *m_openButton = nullptr;
    QPushButton *m_playPauseButton = nullptr;
    QPushButton *m_stopButton = nullptr;
    QSlider *m_volumeSlider = nullptr;
    QLabel *m_timeLabel = nullptr;
    QPushButton *m_zoomOutButton = nullptr;
    QPushButton *m_zoomFitButton = nullptr;
    QPushButton *m_zoomInButton = nullptr;
    QCheckBox *m_followCheckBox = nullptr;
    QToolButton *m_speedButton = nullptr;
    QPushButton *m_clipsToggleButton = nullptr;
};
