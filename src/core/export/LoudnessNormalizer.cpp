/*
 * Turns a loudness measurement into a way of reaching the target, writes the FFmpeg filter for it,
 * and reads FFmpeg's reports back. parseMeter yields the measurement, and needsTruePeak tells
 * whether its peak bound is too high to settle the matter without a true peak reading. decide then
 * picks the mode and the expected result, and filter turns that into a filter chain. After a
 * dynamic run, parseLoudnormResult replaces the expected values with the reported ones. No state
 * is kept between calls, so decide and filter have to be given the same target and ceiling.
 */
#include "core/export/LoudnessNormalizer.h"

#include <algorithm>
#include <cmath>

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include "core/export/LoudnessMeasurement.h"

namespace {

// loudnorm's own limits for its loudness range target.
constexpr double MinRangeTarget = 1.0;
constexpr double MaxRangeTarget = 20.0;
// Acts as a floor for the range target: a clip of 4 LU asks for 7, one of 12 LU asks for 12, and
// one of 25 LU is held to the maximum of 20.
constexpr double DefaultRangeTarget = 7.0;
// loudnorm's limiter lands on its ceiling as its own peak meter sees it; this much under it
// the file stays under the ceiling as EBU R128 meters measure it too.
constexpr double LimiterMarginDb = 0.1;
constexpr double LoudnormMinTruePeak = -9.0;

QString number(double value)
{
    return QString::number(value, 'f', 2);
}

// The value after `label` in the summary section, where "-inf" reads as minus infinity.
bool summaryValue(const QString &summary, const QString &label, double *value)
{
    // The label is escaped so that it matches literally, and the first match in the given text
    // wins. Callers therefore pass just the section they mean.
    const QRegularExpression pattern(QRegularExpression::escape(label) +
                                     QStringLiteral(R"(\s+(-?inf|[-+]?\d+(?:\.\d+)?))"));
    const QRegularExpressionMatch match = pattern.match(summary);
    if (!match.hasMatch())
        return false;
    const QString text = match.captured(1);
    *value = text.endsWith(QLatin1String("inf")) ? -INFINITY : text.toDouble();
    return true;
}

} // namespace

LoudnessAdjustment LoudnessNormalizer::decide(const LoudnessMeasurement &measured,
                                              double targetLufs, double ceilingDbtp)
{
    LoudnessAdjustment adjustment;
    adjustment.measured = measured;
    // No gain can be worked out from an invalid or silent measurement, so the measured values are
    // passed on as the result.
    if (!measured.valid || measured.isSilent()) {
        adjustment.mode = LoudnessAdjustment::Mode::Unchanged;
        adjustment.resultLufs = measured.integratedLufs;
        adjustment.resultTruePeak = measured.truePeakDbtp;
        return adjustment;
    }
    const double gain = targetLufs - measured.integratedLufs;
    // A clip at -20 LUFS with a target of -14 needs 6 dB. Under a ceiling of -1, a peak bound of
    // -8 rises to -2 and stays linear, while a bound of -5 would rise to 1 and goes on to dynamic
    // mode. Landing exactly on the ceiling still counts as linear.
    if (measured.truePeakBound() + gain <= ceilingDbtp) {
        adjustment.mode = LoudnessAdjustment::Mode::Linear;
        adjustment.gainDb = gain;
        adjustment.resultLufs = targetLufs;
        adjustment.resultTruePeak = measured.truePeakBound() + gain;
        return adjustment;
    }
    // These results are what loudnorm is asked for, not what it achieved; parseLoudnormResult
    // overwrites them once its report is there.
    adjustment.mode = LoudnessAdjustment::Mode::Dynamic;
    adjustment.resultLufs = targetLufs;
    adjustment.resultTruePeak = ceilingDbtp;
    return adjustment;
}

QString LoudnessNormalizer::filter(const LoudnessAdjustment &adjustment, double targetLufs,
                                   double ceilingDbtp, int sampleRate)
{
    const LoudnessMeasurement &measured = adjustment.measured;
    switch (adjustment.mode) {
    case LoudnessAdjustment::Mode::None:
    case LoudnessAdjustment::Mode::Unchanged:
        return QString();
    case LoudnessAdjustment::Mode::Linear:
        return QStringLiteral("volume=%1dB").arg(number(adjustment.gainDb));
    case LoudnessAdjustment::Mode::Dynamic:
        break;
    }
    // A range target below the clip's own would also compress it; only the peaks should go.
    const double range =
        std::clamp(std::max(DefaultRangeTarget, measured.rangeLu), MinRangeTarget, MaxRangeTarget);
    // An infinite bound has no decimal form to write into the filter, so -99.0 takes its place.
    const double truePeak =
        std::isfinite(measured.truePeakBound()) ? measured.truePeakBound() : -99.0;
    // loudnorm takes no ceiling under its own lowest; the rest of the margin follows it.
    const double limit = std::max(ceilingDbtp - LimiterMarginDb, LoudnormMinTruePeak);
    // With a ceiling of -12 the limit stays at -9 and the trim is -3.1 dB, applied after loudnorm.
    // With a ceiling of -1 the limit is -1.1, the same subtraction gives exactly 0, and no volume
    // filter is added.
    const double trim = ceilingDbtp - LimiterMarginDb - limit;
    const QString after = trim < 0 ? QStringLiteral(",volume=%1dB").arg(number(trim)) : QString();
    // The first arg() fills %1 to %7 in one pass and the second fills %8, where a rate of zero or
    // less becomes 48000. The JSON report asked for here is the one parseLoudnormResult looks for.
    return QStringLiteral("loudnorm=I=%1:TP=%2:LRA=%3:measured_I=%4:measured_TP=%5:"
                          "measured_LRA=%6:measured_thresh=%7:linear=false:print_format=json,"
                          "aformat=sample_rates=%8")
               .arg(number(targetLufs), number(limit), number(range),
                    number(measured.integratedLufs), number(truePeak), number(measured.rangeLu),
                    number(measured.thresholdLufs))
               .arg(sampleRate > 0 ? sampleRate : 48000) +
           after;
}

// Makes the same comparison as decide, so it is true just where decide would choose dynamic mode
// on a bound that is not a measured true peak.
bool LoudnessNormalizer::needsTruePeak(const LoudnessMeasurement &measured, double targetLufs,
                                       double ceilingDbtp)
{
    if (!measured.valid || measured.isSilent() || measured.truePeakMeasured)
        return false;
    return measured.truePeakBound() + (targetLufs - measured.integratedLufs) > ceilingDbtp;
}

LoudnessMeasurement LoudnessNormalizer::parseMeter(const QString &ffmpegOutput)
{
    LoudnessMeasurement measured;
    // The last occurrence is taken because the log ahead of the summary can contain the same word.
    const qsizetype at = ffmpegOutput.lastIndexOf(QLatin1String("Summary:"));
    if (at < 0)
        return measured;
    const QString summary = ffmpegOutput.mid(at);
    const qsizetype rangeAt = summary.indexOf(QLatin1String("Loudness range:"));
    const qsizetype sampleAt = summary.indexOf(QLatin1String("Sample peak:"));
    const qsizetype trueAt = summary.indexOf(QLatin1String("True peak:"));
    // FFmpeg lists the sample peak before the true peak.
    const qsizetype peaksAt = sampleAt >= 0 ? sampleAt : trueAt;
    // This also covers a summary without a peak section, where peaksAt is -1. The measurement is
    // returned before any value is filled in.
    if (rangeAt < 0 || peaksAt < rangeAt)
        return measured;
    // The sections are cut apart because labels repeat: the loudness range section has a
    // "Threshold:" of its own, and both peak sections use "Peak:".
    const QString integrated = summary.left(rangeAt);
    const QString range = summary.mid(rangeAt, peaksAt - rangeAt);
    measured.valid =
        summaryValue(integrated, QStringLiteral("I:"), &measured.integratedLufs) &&
        summaryValue(integrated, QStringLiteral("Threshold:"), &measured.thresholdLufs) &&
        summaryValue(range, QStringLiteral("LRA:"), &measured.rangeLu);
    if (sampleAt >= 0) {
        // A length of -1 makes mid() run to the end, for when no true peak section follows.
        const QString samplePeak =
            summary.mid(sampleAt, trueAt > sampleAt ? trueAt - sampleAt : -1);
        measured.valid = measured.valid && summaryValue(samplePeak, QStringLiteral("Peak:"),
                                                        &measured.samplePeakDbfs);
    }
    // A peak section that is present but unreadable makes the whole measurement invalid; a missing
    // one does not.
    if (trueAt >= 0) {
        measured.truePeakMeasured =
            summaryValue(summary.mid(trueAt), QStringLiteral("Peak:"), &measured.truePeakDbtp);
        measured.valid = measured.valid && measured.truePeakMeasured;
    }
    return measured;
}

bool LoudnessNormalizer::parseLoudnormResult(const QString &ffmpegOutput,
                                             LoudnessAdjustment *adjustment)
{
    // The report sits among other log text, so its last "output_i" key is found first and the
    // braces are searched outwards from there. This relies on the report being a flat object.
    const qsizetype key = ffmpegOutput.lastIndexOf(QLatin1String("\"output_i\""));
    const qsizetype open = key < 0 ? -1 : ffmpegOutput.lastIndexOf(QLatin1Char('{'), key);
    const qsizetype close = key < 0 ? -1 : ffmpegOutput.indexOf(QLatin1Char('}'), key);
    if (open < 0 || close < 0)
        return false;
    const QJsonObject report =
        QJsonDocument::fromJson(ffmpegOutput.mid(open, close - open + 1).toUtf8()).object();
    bool loudnessOk = false;
    bool peakOk = false;
    // loudnorm writes its numbers as JSON strings. A missing key gives an empty string, which
    // fails the conversion and leaves the adjustment untouched.
    const double loudness =
        report.value(QLatin1String("output_i")).toString().toDouble(&loudnessOk);
    const double peak = report.value(QLatin1String("output_tp")).toString().toDouble(&peakOk);
    if (!loudnessOk || !peakOk)
        return false;
    adjustment->resultLufs = loudness;
    adjustment->resultTruePeak = peak;
    return true;
}
