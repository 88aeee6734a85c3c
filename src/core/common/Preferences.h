#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The window's own settings, each key written here once with its type and default. The export
// settings and the silence detection settings keep their groups in ExportSettings and
// SilencePreferences.
class Preferences
{
public:
    enum class RecentList { AudioFiles, Projects };

    static QString lastOpenDirectory();
    static void setLastOpenDirectory(const QString &folder);
    static QStringList recentList(RecentList list);
    static void setRecentList(RecentList list, const QStringList &paths);
    // The key a recent list is kept under, which also names its menu.
    static QString recentListKey(RecentList list);
    static bool compactClipList();
    static void setCompactClipList(bool compact);
    static bool clipListFollowsPlayhead();
    static void setClipListFollowsPlayhead(bool follows);
    // One waveform lane per channel.
    static bool showChannels();
    static void setShowChannels(bool show);
    // Dragged clip edges land where the audio crosses zero.
    static bool snapToZeroCrossings();
    static void setSnapToZeroCrossings(bool snap);
    static double playbackSpeed();
    static void setPlaybackSpeed(double speed);
    static bool loopPreview();
    static void setLoopPreview(bool loop);
    // Empty when none was chosen.
    static QString colourTheme();
    static void setColourTheme(const QString &name);
    // "system" or "dark"; empty when none was chosen.
    static QString appearance();
    static void setAppearance(const QString &mode);
    static QByteArray windowGeometry();
    static void setWindowGeometry(const QByteArray &geometry);
    static QByteArray splitterState();
    static void setSplitterState(const QByteArray &state);
};
