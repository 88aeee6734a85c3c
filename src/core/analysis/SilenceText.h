#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

#include "core/analysis/SilenceDetector.h"
#include "core/analysis/SilenceSettings.h"

// The words for detection settings and results, shared by the window and the command line, and
// the reading of typed values ("-30 dB", "5%", "300ms", "0.3 s").
class SilenceText
{
    Q_DECLARE_TR_FUNCTIONS(SilenceText)
public:
    // "-26 dB relative to the loudest", "-60 dB" or "the automatic threshold"; one decimal at
    // most.
    static QString threshold(const SilenceSettings &settings);
    static QString decibels(double db);
    // "38 clips, shortest 0.9 s, longest 41.2 s", or why there are none.
    static QString summary(const SilenceDetector::Detection &detection,
                           const QList<SilenceDetector::Span> &added,
                           const SilenceSettings &settings, qint64 durationMs);
    static QString noSilence(const SilenceSettings &settings);
    // Empty when the detection gives clips.
    static QString whyNoClips(const SilenceDetector::Detection &detection,
                              const SilenceSettings &settings, qint64 durationMs);

    // "auto", "-30dB", "-30 dBFS" (full scale) or "5%" (of the loudest). False on anything else.
    static bool parseThreshold(const QString &text, SilenceSettings *settings);
    // A dB value alone, with or without its unit.
    static bool parseDecibels(const QString &text, double *db);
    // "300", "300ms", "0.3s": whole milliseconds, never negative.
    static bool parseDuration(const QString &text, qint64 *ms);
};
