/*
 * Reads and writes single settings under fixed keys. The getters go through value() and the
 * setters through setValue(), and both open the settings afresh for one access, so nothing is held
 * in memory here. A getter converts the stored QVariant to its own type; a missing key gives the
 * fallback passed along or, without one, an empty result.
 */
#include "core/common/Preferences.h"

#include <QSettings>

#include "core/common/AppSettings.h"

namespace {

// These strings are the names in the settings file: after a change to one, what users have stored
// under it reads as missing. A slash makes a group, so playback/speed is the key speed in the
// group playback.
const QString kLastOpenDirectory = QStringLiteral("lastOpenDirectory");
const QString kRecentFiles = QStringLiteral("recentFiles");
const QString kRecentProjects = QStringLiteral("recentProjects");
const QString kCompactClipList = QStringLiteral("compactClipList");
const QString kFollowsPlayhead = QStringLiteral("clipListFollowsPlayhead");
const QString kShowChannels = QStringLiteral("showChannels");
const QString kSnapToZeroCrossings = QStringLiteral("snapToZeroCrossings");
const QString kPlaybackSpeed = QStringLiteral("playback/speed");
const QString kLoopPreview = QStringLiteral("playback/loopPreview");
const QString kColourTheme = QStringLiteral("colorTheme");
const QString kAppearance = QStringLiteral("appearance");
const QString kWindowGeometry = QStringLiteral("window/geometry");
const QString kSplitterState = QStringLiteral("window/splitter");

QVariant value(const QString &key, const QVariant &fallback = {})
{
    // The QSettings is a temporary that lives to the end of the statement; the QVariant handed
    // back is a value of its own.
    return AppSettings::open().value(key, fallback);
}

void setValue(const QString &key, const QVariant &value)
{
    // The temporary writes its pending change when it is destroyed at the end of the statement, so
    // no sync() is needed.
    AppSettings::open().setValue(key, value);
}

} // namespace

QString Preferences::lastOpenDirectory()
{
    return value(kLastOpenDirectory).toString();
}

void Preferences::setLastOpenDirectory(const QString &folder)
{
    setValue(kLastOpenDirectory, folder);
}

QString Preferences::recentListKey(RecentList list)
{
    // Anything other than AudioFiles gets the projects key, so a further enum value would share
    // that list until it has a case here.
    return list == RecentList::AudioFiles ? kRecentFiles : kRecentProjects;
}

QStringList Preferences::recentList(RecentList list)
{
    return value(recentListKey(list)).toStringList();
}

void Preferences::setRecentList(RecentList list, const QStringList &paths)
{
    setValue(recentListKey(list), paths);
}

bool Preferences::compactClipList()
{
    return value(kCompactClipList, false).toBool();
}

void Preferences::setCompactClipList(bool compact)
{
    setValue(kCompactClipList, compact);
}

bool Preferences::clipListFollowsPlayhead()
{
    // The only switch here whose fallback is true: a missing key counts as on.
    return value(kFollowsPlayhead, true).toBool();
}

void Preferences::setClipListFollowsPlayhead(bool follows)
{
    setValue(kFollowsPlayhead, follows);
}

bool Preferences::showChannels()
{
    return value(kShowChannels, false).toBool();
}

void Preferences::setShowChannels(bool show)
{
    setValue(kShowChannels, show);
}

bool Preferences::snapToZeroCrossings()
{
    return value(kSnapToZeroCrossings, false).toBool();
}

void Preferences::setSnapToZeroCrossings(bool snap)
{
    setValue(kSnapToZeroCrossings, snap);
}

double Preferences::playbackSpeed()
{
    // The fallback covers a missing key only; a stored number comes back as it is, with no range
    // applied.
    return value(kPlaybackSpeed, 1.0).toDouble();
}

void Preferences::setPlaybackSpeed(double speed)
{
    setValue(kPlaybackSpeed, speed);
}

bool Preferences::loopPreview()
{
    return value(kLoopPreview, false).toBool();
}

void Preferences::setLoopPreview(bool loop)
{
    setValue(kLoopPreview, loop);
}

QString Preferences::colourTheme()
{
    return value(kColourTheme).toString();
}

void Preferences::setColourTheme(const QString &name)
{
    setValue(kColourTheme, name);
}

QString Preferences::appearance()
{
    return value(kAppearance).toString();
}

void Preferences::setAppearance(const QString &mode)
{
    setValue(kAppearance, mode);
}

QByteArray Preferences::windowGeometry()
{
    // The bytes pass through uninterpreted in both directions.
    return value(kWindowGeometry).toByteArray();
}

void Preferences::setWindowGeometry(const QByteArray &geometry)
{
    setValue(kWindowGeometry, geometry);
}

QByteArray Preferences::splitterState()
{
    return value(kSplitterState).toByteArray();
}

void Preferences::setSplitterState(const QByteArray &state)
{
    setValue(kSplitterState, state);
}
