/*
 * Installs a message handler for the whole process that turns warnings from the sound system into
 * debug output and forwards the remaining messages to the handler it replaced.
 */
#include "gui/playback/SoundSystemMessages.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include "core/audio/AudioFileDecoder.h"
#include "core/common/LogCategories.h"

namespace {

QtMessageHandler previous = nullptr;

bool fromSoundSystem(const QMessageLogContext &context, const QString &message)
{
    const QByteArray category(context.category ? context.category : "");
    return category.startsWith("qt.multimedia") ||
           message.startsWith(QLatin1String("PulseAudio")) ||
           message.startsWith(QLatin1String("QAudio"));
}

void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && fromSoundSystem(context, message)) {
        qCDebug(lcAudio).noquote() << message;
        return;
    }
    previous(type, context, message);
}

} // namespace

void SoundSystemMessages::route()
{
    AudioFileDecoder::routeLibraryLog();
    // Installing twice would return handle itself as the previous handler, and forwarding would
    // then recurse without end.
    if (!previous)
        previous = qInstallMessageHandler(handle);
}
