#include "gui/app/ViewMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include "gui/cliplist/ClipListWidget.h"
#include "gui/app/TransportController.h"
#include "gui/waveform/WaveformWidget.h"

ViewMenu::ViewMenu(QMenu *menu, TransportController *transport, WaveformWidget *view)
    : QObject(menu)
    , m_menu(menu)
    , m_view(view)
{
    addZoomEntries(transport);
    m_menu->addSeparator();
    addDisplayOptions();
    m_menu->addSeparator();
    addSnapMenu();
    m_menu->addSeparator();
    addThemeMenu();
}

void ViewMenu::addClipListOption(ClipListWidget *list)
{
    m_menu->addSeparator();
    QAction *compact = m_menu->addAction(tr("Compact Clip List"));
    compact->setCheckable(true);
    compact->setChecked(list->isCompact());
    connect(compact, &QAction::toggled, list, &ClipListWidget::setCompact);
}

void ViewMenu::addZoomEntries(TransportController *transport)
{
    m_menu->addAction(tr("Zoom &In"), QKeySequence::ZoomIn, transport,
                      &TransportController::zoomIn);
    m_menu->addAction(tr("Zoom &Out"), QKeySequence::ZoomOut, transport,
                      &TransportController::zoomOut);
    m_menu->addAction(tr("&Fit to Window"), QKeySequence(Qt::CTRL | Qt::Key_0), transport,
                      &TransportController::zoomFit);
    m_menu->addAction(tr("&Center on Playhead"), QKeySequence(Qt::Key_C), transport,
                      &TransportController::centerOnPlayhead);
}

void ViewMenu::addDisplayOptions()
{
    const auto addToggle = [this](const QString &text, bool on, void (WaveformWidget::*set)(bool)) {
        QAction *action = m_menu->addAction(text);
        action->setCheckable(true);
        action->setChecked(on);
        connect(action, &QAction::toggled, m_view, set);
        return action;
    };
    addToggle(tr("Show &Mini-Map"), true, &WaveformWidget::setShowMiniMap)
        ->setShortcut(QKeySequence(Qt::Key_M));
    addToggle(tr("Show &Peak Indicators"), true, &WaveformWidget::setShowPeakIndicators);
    addToggle(tr("Highlight &Silent Regions"), false, &WaveformWidget::setShowSilentRegions);
}

void ViewMenu::addSnapMenu()
{
    QMenu *snapMenu = m_menu->addMenu(tr("&Snap Settings"));
    m_snapGroup = new QActionGroup(this);
    m_snapGroup->setExclusive(true);
    const QStringList texts = {tr("Snap &Off"), tr("Snap to &Grid"), tr("Snap to &Regions"),
                               tr("Snap to &Both")};
    for (int mode = 0; mode < texts.size(); ++mode) {
        QAction *action = snapMenu->addAction(texts.at(mode));
        action->setCheckable(true);
        action->setChecked(mode == 0);
        action->setData(mode);
        m_snapGroup->addAction(action);
    }
    connect(m_snapGroup, &QActionGroup::triggered, this, [this](QAction *action) {
        m_view->setSnapMode(static_cast<WaveformWidget::SnapMode>(action->data().toInt()));
    });
}

void ViewMenu::addThemeMenu()
{
    QMenu *themeMenu = m_menu->addMenu(tr("Color &Theme"));
    m_themeGroup = new QActionGroup(this);
    m_themeGroup->setExclusive(true);
    const QStringList texts = {tr("&Dark (Default)"), tr("&Classic Blue"), tr("&Premiere Pro"),
                               tr("&Logic Pro"),      tr("&Audacity"),     tr("&High Contrast"),
                               tr("&Sunset"),         tr("&Ocean")};
    for (int index = 0; index < texts.size(); ++index) {
        QAction *action = themeMenu->addAction(texts.at(index));
        action->setCheckable(true);
        action->setChecked(index == 0);
        action->setData(index);
        m_themeGroup->addAction(action);
    }
    connect(m_themeGroup, &QActionGroup::triggered, this, [this](QAction *action) {
        static const char *const statusTexts[] = {
            QT_TR_NOOP("Theme: Dark"),         QT_TR_NOOP("Theme: Classic Blue"),
            QT_TR_NOOP("Theme: Premiere Pro"), QT_TR_NOOP("Theme: Logic Pro"),
            QT_TR_NOOP("Theme: Audacity"),     QT_TR_NOOP("Theme: High Contrast"),
            QT_TR_NOOP("Theme: Sunset"),       QT_TR_NOOP("Theme: Ocean")};
        const int index = action->data().toInt();
        m_view->setColorTheme(index);
        emit statusMessage(tr(statusTexts[index]));
    });
}
