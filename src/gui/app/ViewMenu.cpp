/*
 * Fills the View menu and wires its entries to the waveform view. The constructor adds the
 * sections in the order they appear, and addClipListOption() appends the clip list's entries
 * later. Some actions belong to the keymap and are only shown here; the others are made here.
 * Channel lanes, zero crossings and the colour theme start from the stored preferences and are
 * written back when the user changes them. A theme choice also sends a status message.
 */
#include "gui/app/ViewMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include "core/common/Preferences.h"
#include "gui/app/Appearance.h"
#include "gui/app/Keymap.h"
#include "gui/cliplist/ClipListWidget.h"
#include "gui/waveform/WaveformTheme.h"
#include "gui/waveform/WaveformWidget.h"

// The menu is the parent, so this object and the actions and groups it owns go when the menu does.
ViewMenu::ViewMenu(QMenu *menu, const Keymap &keymap, WaveformWidget *view)
    : QObject(menu)
    , m_menu(menu)
    , m_view(view)
{
    addZoomEntries(keymap);
    m_menu->addSeparator();
    addDisplayOptions(keymap);
    m_menu->addSeparator();
    addSnapMenu();
    m_menu->addSeparator();
    addThemeMenu();
    addAppearanceMenu();
}

// The check marks are taken from the list before the signals are connected, so adding the entries
// does not call back into the list.
void ViewMenu::addClipListOption(ClipListWidget *list)
{
    m_menu->addSeparator();
    QAction *compact = m_menu->addAction(tr("Compact Clip &List"));
    compact->setCheckable(true);
    compact->setChecked(list->isCompact());
    connect(compact, &QAction::toggled, list, &ClipListWidget::setCompact);
    QAction *follows = m_menu->addAction(tr("Clip List Follo&ws Playhead"));
    follows->setCheckable(true);
    follows->setChecked(list->followsPlayhead());
    connect(follows, &QAction::toggled, list, &ClipListWidget::setFollowsPlayhead);
}

void ViewMenu::addZoomEntries(const Keymap &keymap)
{
    using C = Keymap::Command;
    // A menu does not take ownership of actions handed to it, so these stay the keymap's.
    m_menu->addActions({keymap.action(C::ZoomIn), keymap.action(C::ZoomOut),
                        keymap.action(C::ZoomFit), keymap.action(C::CenterOnPlayhead)});
}

void ViewMenu::addDisplayOptions(const Keymap &keymap)
{
    // The check mark is set before the connection is made, so the setter does not run here: the
    // value passed as on has to match the state the view starts in.
    const auto addToggle = [this](QAction *action, bool on, void (WaveformWidget::*set)(bool)) {
        m_menu->addAction(action);
        action->setCheckable(true);
        action->setChecked(on);
        connect(action, &QAction::toggled, m_view, set);
    };
    addToggle(keymap.action(Keymap::Command::ShowMiniMap), true, &WaveformWidget::setShowMiniMap);
    // Needs a parent of its own, since adding an existing action to a menu does not transfer
    // ownership.
    addToggle(new QAction(tr("Show &Peak Indicators"), this), true,
              &WaveformWidget::setShowPeakIndicators);
    addToggle(new QAction(tr("&Highlight Silent Regions"), this), false,
              &WaveformWidget::setShowSilentRegions);
    addShowChannels();
}

// A lane for each channel of a stereo file, so that a dead or inverted channel shows.
void ViewMenu::addShowChannels()
{
    QAction *action = m_menu->addAction(tr("Show Cha&nnels"));
    action->setObjectName(QStringLiteral("showChannelsAction"));
    action->setCheckable(true);
    const bool stored = Preferences::showChannels();
    action->setChecked(stored);
    // Applied by hand, because the toggled signal is connected only below; connecting first would
    // also write the preference straight back.
    m_view->setShowChannels(stored);
    connect(action, &QAction::toggled, m_view, [view = m_view](bool show) {
        view->setShowChannels(show);
        Preferences::setShowChannels(show);
    });
}

void ViewMenu::addSnapMenu()
{
    QMenu *snapMenu = m_menu->addMenu(tr("&Snap Settings"));
    m_snapGroup = new QActionGroup(this);
    m_snapGroup->setExclusive(true);
    const QStringList texts = {tr("Snap &Off"), tr("Snap to &Grid"), tr("Snap to &Regions"),
                               tr("Snap to &Both")};
    // The position in the list is stored as the action's data and later cast to SnapMode, so the
    // texts must stay in the order of that enum's values, starting at 0.
    for (int mode = 0; mode < texts.size(); ++mode) {
        QAction *action = snapMenu->addAction(texts.at(mode));
        action->setCheckable(true);
        action->setChecked(mode == 0);
        action->setData(mode);
        m_snapGroup->addAction(action);
    }
    // The group's triggered signal comes from activating an entry, not from setChecked(), so
    // checking an entry in code leaves the view's snap mode alone.
    connect(m_snapGroup, &QActionGroup::triggered, this, [this](QAction *action) {
        m_view->setSnapMode(static_cast<WaveformWidget::SnapMode>(action->data().toInt()));
    });
    snapMenu->addSeparator();
    // Beside the others but not one of them: a grid line or a neighbour's edge is where an
    // edge lands first, the crossing nearest to it then.
    QAction *crossings = snapMenu->addAction(tr("Snap Edges to &Zero Crossings"));
    crossings->setObjectName(QStringLiteral("snapZeroCrossingsAction"));
    crossings->setCheckable(true);
    const bool stored = Preferences::snapToZeroCrossings();
    crossings->setChecked(stored);
    m_view->setSnapToZeroCrossings(stored);
    // The view is also the context object, so the connection ends with it and the captured pointer
    // is not used afterwards.
    connect(crossings, &QAction::toggled, m_view, [view = m_view](bool snap) {
        view->setSnapToZeroCrossings(snap);
        Preferences::setSnapToZeroCrossings(snap);
    });
}

void ViewMenu::addAppearanceMenu()
{
    QMenu *appearanceMenu = m_menu->addMenu(tr("&Appearance"));
    m_appearanceGroup = new QActionGroup(this);
    m_appearanceGroup->setExclusive(true);
    const Appearance::Mode current = Appearance::storedMode();
    // Capturing by reference is fine for this helper, which runs only within this function; the
    // inner handler outlives it and so copies the mode.
    const auto addMode = [&](const QString &text, Appearance::Mode mode) {
        QAction *action = appearanceMenu->addAction(text);
        action->setCheckable(true);
        action->setChecked(mode == current);
        m_appearanceGroup->addAction(action);
        connect(action, &QAction::triggered, this, [mode] { Appearance::choose(mode); });
    };
    addMode(tr("&Dark (Default)"), Appearance::Mode::Dark);
    // The desktop's own palette, font and widget style.
    addMode(tr("&System"), Appearance::Mode::System);
}

void ViewMenu::addThemeMenu()
{
    QMenu *themeMenu = m_menu->addMenu(tr("Color &Theme"));
    m_themeGroup = new QActionGroup(this);
    m_themeGroup->setExclusive(true);
    // These texts, the status texts below and the theme indexes of WaveformTheme and the view run
    // in parallel. Index 2, for example, is "Teal" in both lists here, so a theme added or moved
    // must change in all of them.
    const QStringList texts = {tr("&Dark (Default)"), tr("&Classic Blue"), tr("&Teal"),
                               tr("&Graphite"),       tr("&Light"),        tr("&High Contrast"),
                               tr("&Sunset"),         tr("&Ocean")};
    const int stored = WaveformTheme::indexOfName(Preferences::colourTheme());
    // A name that is not found gives a negative index and falls back to the first theme, so that
    // one entry is checked in any case.
    const int chosen = stored < 0 ? 0 : stored;
    for (int index = 0; index < texts.size(); ++index) {
        QAction *action = themeMenu->addAction(texts.at(index));
        action->setCheckable(true);
        action->setChecked(index == chosen);
        action->setData(index);
        m_themeGroup->addAction(action);
    }
    // Index 0 is not applied, which relies on the view starting with the first theme.
    if (chosen != 0)
        m_view->setColorTheme(chosen);
    connect(m_themeGroup, &QActionGroup::triggered, this, [this](QAction *action) {
        // QT_TR_NOOP only marks the texts for the translation tools; tr() looks up the chosen one
        // when the status message is sent.
        static const char *const statusTexts[] = {
            QT_TR_NOOP("Theme: Dark"),   QT_TR_NOOP("Theme: Classic Blue"),
            QT_TR_NOOP("Theme: Teal"),   QT_TR_NOOP("Theme: Graphite"),
            QT_TR_NOOP("Theme: Light"),  QT_TR_NOOP("Theme: High Contrast"),
            QT_TR_NOOP("Theme: Sunset"), QT_TR_NOOP("Theme: Ocean")};
        const int index = action->data().toInt();
        m_view->setColorTheme(index);
        // Stored by name rather than by index, so a saved choice does not depend on the order of
        // the themes.
        Preferences::setColourTheme(WaveformTheme::nameAt(index));
        emit statusMessage(tr(statusTexts[index]));
    });
}
