#pragma once

#include <QList>
#include <QtGlobal>

#include "core/analysis/SilentRegion.h"

struct LoudnessLevel;
struct SilenceSettings;

// The pauses between sentences while a music bed or steady noise goes on underneath, where no
// fixed threshold can tell them. A pause is where the speech band falls back to the quietest
// stretch nearby: a bed stays level while speech rises and falls with every syllable, so within
// a sentence the level never lies that low for long.
class SpeechPauseFinder
{
public:
    // How far above the quietest stretch nearby a pause may lie: above a bed's own wavering, and
    // below the soft syllables of a voice only a little louder than the bed.
    static constexpr double MarginDb = 5.0;
    // How far back and ahead the quietest stretch is looked for. Each way on its own, so that
    // where a bed starts or stops the side that holds it sets the floor; longer than most
    // sentences, so that one holds a pause.
    static constexpr qint64 FloorReachMs = 4000;
    // The level is averaged over this long first: a single quiet value between two sounds of
    // a word counts for nothing, and a bed's ripple evens out.
    static constexpr qint64 SmoothingMs = 50;
    // Digital silence counts as this level, so that a silent stretch gives a finite floor.
    static constexpr double LowestDb = -120.0;

    // speechBand: the speech band's RMS level; value i stands for the time
    // trunc(msPerValue x i), as in SilenceDetector. Uses the settings' shortest pause only:
    // the threshold comes from the recording itself.
    static QList<SilentRegion> findPauses(const LoudnessLevel &speechBand,
                                          const SilenceSettings &settings);

private:
    static QList<double> smoothedDb(const LoudnessLevel &level);
    static QList<double> floorDb(const QList<double> &levelDb, qsizetype reach);
};
