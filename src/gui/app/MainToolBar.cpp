/*
 * Builds the toolbar's controls once, in the constructor, from left to right: a widget is created
 * with the toolbar as parent, configured, then passed to addWidget, and the order of those calls
 * is the order on screen. The pointers stay in members, through which the window later reaches the
 * controls to connect them. The initial values set here are in place before the window connects
 * anything, so they trigger none of its handlers.
 */
#include "gui/app/MainToolBar.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>

MainToolBar::MainToolBar(QWidget *parent)
    : QToolBar(tr("Main Toolbar"), parent)
{
    // Keeps the user from dragging the bar to another edge of the window.
    setMovable(false);
    setIconSize(QSize(24, 24));

    // Only creates and names the button. Adding it to the bar is left to the caller, so that
    // styles can be set first and the place on the bar stays visible in the addWidget calls.
    auto makeButton = [this](const QString &text, const QString &objectName,
                             const QString &toolTip) {
        auto *button = new QPushButton(text, this);
        if (!objectName.isEmpty())
            button->setObjectName(objectName);
        button->setToolTip(toolTip);
        return button;
    };

    m_openButton =
        makeButton(tr(" Open"), QStringLiteral("openButton"), tr("Open audio file (Ctrl+O)"));
    // Leaves out the leading space of the label and the key in the tool tip. The window later
    // replaces that tool tip with one naming the key from its keymap, as it does for the play and
    // clips buttons.
    m_openButton->setAccessibleName(tr("Open audio file"));
    addWidget(m_openButton);
    addSeparator();

    m_playPauseButton =
        makeButton(tr("  Play"), QStringLiteral("playPauseButton"), tr("Play/Pause (Space)"));
    // Named once: the button's text changes between Play and Pause.
    m_playPauseButton->setAccessibleName(tr("Play or pause"));
    m_stopButton = makeButton(tr(" Stop"), QStringLiteral("stopButton"), tr("Stop"));
    m_stopButton->setAccessibleName(tr("Stop"));
    addWidget(m_playPauseButton);
    addWidget(m_stopButton);
    // Gets just a width here; the window hands it to PlaybackSpeedMenu.
    m_speedButton = new QToolButton(this);
    m_speedButton->setFixedWidth(40);
    addWidget(m_speedButton);
    addSeparator();

    addWidget(new QLabel(tr(" Vol:"), this));
    m_volumeSlider = new QSlider(Qt::Horizontal, this);
    m_volumeSlider->setObjectName(QStringLiteral("volumeSlider"));
    // A percentage: MainWindow::onVolumeChanged divides it by 100, so 50 becomes a volume of 0.5.
    m_volumeSlider->setRange(0, 100);
    m_volumeSlider->setValue(100);
    // Narrow enough to leave the speed menu room at the window's default size.
    m_volumeSlider->setFixedWidth(50);
    m_volumeSlider->setToolTip(tr("Volume"));
    m_volumeSlider->setAccessibleName(tr("Volume"));
    addWidget(m_volumeSlider);
    addSeparator();

    // Same layout as the text MainWindow::onPositionChanged writes: position, slash, length.
    m_timeLabel = new QLabel(QStringLiteral("00:00.000 / 00:00.000"), this);
    m_timeLabel->setObjectName(QStringLiteral("timeLabel"));
    m_timeLabel->setAccessibleName(tr("Position and length"));
    addWidget(m_timeLabel);
    addSeparator();

    // The global button rule's minimum width and padding would override the fixed width of 30.
    const QString narrowButtonStyle =
        QStringLiteral("QPushButton { min-width: 28px; max-width: 28px; padding: 4px 0px; }");
    m_zoomOutButton =
        makeButton(QStringLiteral("-"), QStringLiteral("zoomOutButton"), tr("Zoom out"));
    m_zoomOutButton->setFixedWidth(30);
    // A style sheet set on the widget itself wins over rules from its parents or the application.
    m_zoomOutButton->setStyleSheet(narrowButtonStyle);
    m_zoomFitButton = makeButton(tr("Fit"), QStringLiteral("zoomFitButton"), tr("Fit to window"));
    // As wide as its word: the global minimum width made it the widest button on a toolbar
    // that must leave room for a clock of hours.
    m_zoomFitButton->setStyleSheet(
        QStringLiteral("QPushButton { min-width: 0px; padding-left: 10px; padding-right: 10px; }"));
    m_zoomInButton = makeButton(QStringLiteral("+"), QStringLiteral("zoomInButton"), tr("Zoom in"));
    m_zoomInButton->setFixedWidth(30);
    // A screen reader would read out the bare signs.
    m_zoomOutButton->setAccessibleName(tr("Zoom out"));
    m_zoomFitButton->setAccessibleName(tr("Fit to window"));
    m_zoomInButton->setAccessibleName(tr("Zoom in"));
    m_zoomInButton->setStyleSheet(narrowButtonStyle);
    addWidget(m_zoomOutButton);
    addWidget(m_zoomFitButton);
    addWidget(m_zoomInButton);
    addSeparator();

    m_followCheckBox = new QCheckBox(tr("Follow"), this);
    m_followCheckBox->setObjectName(QStringLiteral("followCheckBox"));
    m_followCheckBox->setToolTip(tr("Auto-scroll to follow playhead"));
    m_followCheckBox->setChecked(true);
    m_followCheckBox->setAccessibleName(tr("Follow the playhead"));
    addWidget(m_followCheckBox);
    addSeparator();

    m_clipsToggleButton = makeButton(tr("Clips"), QStringLiteral("clipsToggleButton"),
                                     tr("Show/Hide Clips Panel (F6)"));
    // The checked state is what shows or hides the panel: the window acts on toggled, whether a
    // click or the key caused it.
    m_clipsToggleButton->setCheckable(true);
    m_clipsToggleButton->setAccessibleName(tr("Clips panel"));
    // Checked from the start because the panel starts out shown.
    m_clipsToggleButton->setChecked(true);
    m_clipsToggleButton->setStyleSheet(
        QStringLiteral("QPushButton { padding: 4px 8px; }"
                       "QPushButton:checked { background-color: #3a7ca5; }"));
    addWidget(m_clipsToggleButton);
}
