/*
 * Words the detection's settings and outcome for the user, and parses thresholds and durations
 * typed as text. summary first asks whyNoClips for a reason and describes clip lengths only when
 * there is none. The parsers return false for text they do not accept and leave their output
 * untouched in that case.
 */
#include "core/analysis/SilenceText.h"

#include <algorithm>
#include <cmath>

#include <QRegularExpression>

QString SilenceText::threshold(const SilenceSettings &settings)
{
    if (settings.thresholdMode == SilenceSettings::ThresholdMode::Automatic)
        return tr("the automatic threshold");
    const QString db = decibels(settings.thresholdDb());
    if (settings.thresholdMode == SilenceSettings::ThresholdMode::RelativeToLoudest)
        return tr("%1 dB relative to the loudest").arg(db);
    return tr("%1 dB").arg(db);
}

QString SilenceText::decibels(double db)
{
    // Rounded to a tenth, then a trailing .0 is dropped: the default fraction 0.05 is about -26.02
    // dB and reads as -26.
    return QString::number(std::round(db * 10.0) / 10.0, 'f', 1)
        .remove(QRegularExpression("\\.0$"));
}

QString SilenceText::summary(const SilenceDetector::Detection &detection,
                             const QList<SilenceDetector::Span> &added,
                             const SilenceSettings &settings, qint64 durationMs)
{
    // Asked first, because an empty list of added clips has two causes: nothing was detected, or
    // everything detected overlaps a clip that is kept.
    const QString none = whyNoClips(detection, settings, durationMs);
    if (!none.isEmpty())
        return none;
    if (added.isEmpty())
        return tr("No clips to add: every one overlaps a clip that is kept");
    const auto length = [](const SilenceDetector::Span &span) { return span.endMs - span.startMs; };
    // The list cannot be empty here, which the iterators rely on when they are dereferenced below.
    const auto [shortest, longest] =
        std::minmax_element(added.cbegin(), added.cend(),
                            [&](const auto &a, const auto &b) { return length(a) < length(b); });
    const auto seconds = [&](const SilenceDetector::Span &span) {
        return QString::number(double(length(span)) / 1000.0, 'f', 1);
    };
    if (added.size() == 1)
        return tr("1 clip, %1 s long").arg(seconds(*shortest));
    return tr("%1 clips, shortest %2 s, longest %3 s")
        .arg(added.size())
        .arg(seconds(*shortest), seconds(*longest));
}

QString SilenceText::noSilence(const SilenceSettings &settings)
{
    if (settings.detectionMode == SilenceSettings::DetectionMode::Speech)
        return tr("No pause between sentences found");
    return tr("No silence below %1 found").arg(threshold(settings));
}

QString SilenceText::whyNoClips(const SilenceDetector::Detection &detection,
                                const SilenceSettings &settings, qint64 durationMs)
{
    // Tested before the clips, since detect leaves them empty as well when it finds no pause.
    if (detection.silences.isEmpty())
        return noSilence(settings);
    if (!detection.clips.isEmpty())
        return {};
    const SilentRegion &only = detection.silences.constFirst();
    // One pause from 0 to the end means there was no sound at all. Any other case without clips
    // had sound, but too short to keep.
    if (detection.silences.size() == 1 && only.startMs == 0 && only.endMs >= durationMs) {
        // A level that never changes, as a bed or noise alone gives.
        if (settings.detectionMode == SilenceSettings::DetectionMode::Speech)
            return tr("No speech found: no clips");
        return tr("No sound above %1 found: no clips").arg(threshold(settings));
    }
    return tr("No sound longer than %1 ms between the silences: no clips").arg(settings.minClipMs);
}

bool SilenceText::parseThreshold(const QString &text, SilenceSettings *settings)
{
    // The forms are tried in turn: a word, a percentage, then decibels. Each one also selects the
    // mode it belongs to, and settings is changed only after the text has been accepted.
    const QString word = text.trimmed().toLower();
    if (word == QLatin1String("auto") || word == QLatin1String("automatic")) {
        settings->thresholdMode = SilenceSettings::ThresholdMode::Automatic;
        return true;
    }
    static const QRegularExpression percent(QStringLiteral("^\\s*(\\d+(?:\\.\\d+)?)\\s*%\\s*$"));
    const QRegularExpressionMatch match = percent.match(text);
    if (match.hasMatch()) {
        const double value = match.captured(1).toDouble();
        // Zero would make nothing quiet, as values are compared strictly below the threshold, and
        // more than 100 % lies above the loudest part.
        if (value <= 0.0 || value > 100.0)
            return false;
        settings->thresholdMode = SilenceSettings::ThresholdMode::RelativeToLoudest;
        // Divided in single precision, so that 5% is exactly the default fraction.
        settings->threshold = float(value) / 100.0f;
        return true;
    }
    double db = 0.0;
    if (!parseDecibels(text, &db))
        return false;
    // A plain number counts as dB of full scale, so both -20 and -20 dBFS store the fraction 0.1.
    // The allowed range is not tested here but by SilenceSettings::problem.
    settings->thresholdMode = SilenceSettings::ThresholdMode::FullScale;
    settings->setThresholdDb(db);
    return true;
}

bool SilenceText::parseDecibels(const QString &text, double *db)
{
    // The sign, the decimals and the unit are optional, but the whole text has to match, so a
    // number followed by other words is refused.
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*([-+]?\\d+(?:\\.\\d+)?)\\s*(?:dB(?:FS)?)?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return false;
    *db = match.captured(1).toDouble();
    return true;
}

bool SilenceText::parseDuration(const QString &text, qint64 *ms)
{
    // Nine digits before the point keep even a value in seconds, times 1000, far within qint64.
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*(\\d{1,9}(?:\\.\\d+)?)\\s*(ms|s)?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return false;
    const double value = match.captured(1).toDouble();
    // Without a unit the number is in milliseconds: 250 gives 250, while 1.5 s gives 1500.
    const bool seconds = match.captured(2).compare(QStringLiteral("s"), Qt::CaseInsensitive) == 0;
    const double total = seconds ? value * 1000.0 : value;
    // A fraction of a millisecond is refused rather than rounded, so 0.5 ms fails.
    if (total != std::floor(total))
        return false;
    *ms = qint64(total);
    return true;
}
