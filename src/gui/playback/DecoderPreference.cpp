#include "gui/playback/DecoderPreference.h"

#include <QByteArray>
#include <QtGlobal>

#include "core/common/LogCategories.h"

namespace {

const char kRankVariable[] = "GST_PLUGIN_FEATURE_RANK";

QByteArray rankSetting(bool qtDecodesWaveforms, const QByteArray &userSetting)
{
    // libmpg123 is both lighter and faster than FFmpeg's mp3 decoder inside GStreamer.
    QByteArray setting = "mpg123audiodec:MAX";
    if (!qtDecodesWaveforms)
        setting += ",faad:MAX";
    // GStreamer applies the entries in order, so the user's come last and win.
    if (!userSetting.isEmpty())
        setting += ',' + userSetting;
    return setting;
}

} // namespace

void DecoderPreference::apply(bool qtDecodesWaveforms)
{
    static bool applied = false;
    if (applied)
        return;
    applied = true;
    const QByteArray setting = rankSetting(qtDecodesWaveforms, qgetenv(kRankVariable));
    qCDebug(lcAudio) << "GStreamer decoder ranks:" << setting;
    qputenv(kRankVariable, setting);
}
