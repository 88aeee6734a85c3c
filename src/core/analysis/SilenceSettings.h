#pragma once

#include <QString>
#include <QtGlobal>

// What counts as a pause, what becomes a clip between pauses, and what happens to the clips
// already there. By default the threshold comes from the recording itself; the threshold value
// stays the old rule's (5 % of the loudest), which Relative to loudest then applies.
struct SilenceSettings
{
    // Automatic places the threshold between the recording's noise floor and its speech level;
    // RelativeToLoudest compares the peaks with the loudest part; FullScale compares the RMS
    // level with a fixed level, as level meters show it.
    enum class ThresholdMode { RelativeToLoudest, FullScale, Automatic };
    // Level: a pause is quiet. Speech: a pause is where speech stops, even under music.
    enum class DetectionMode { Level, Speech };
    enum class ExistingClips { Replace, KeepAndFillGaps };
    enum class Field { Threshold, MinSilence, MinClip, Padding };

    static constexpr double MinThresholdDb = -90.0;
    static constexpr double MaxThresholdDb = -1.0;
    static constexpr qint64 MinSilenceLowerMs = 20;
    static constexpr qint64 MinSilenceUpperMs = 60000;
    static constexpr qint64 MaxMinClipMs = 600000;
    static constexpr qint64 MaxPaddingMs = 10000;

    ThresholdMode thresholdMode = ThresholdMode::Automatic;
    DetectionMode detectionMode = DetectionMode::Level;
    // A value strictly below this fraction (of the loudest part, or of full scale) is quiet;
    // kept but unused while the threshold is automatic.
    float threshold = 0.05f;
    // Shorter quiet runs are not pauses.
    qint64 minSilenceMs = 500;
    // The sound between two pauses becomes a clip only when it is longer than this.
    qint64 minClipMs = 100;
    // Kept before and after the sound of each clip, up to halfway to the next sound. The
    // default keeps the faint onsets and tails of speech under the noise (breaths, soft
    // consonants), which the generated test recording needs 125 ms for.
    qint64 paddingMs = 150;
    ExistingClips existingClips = ExistingClips::Replace;

    // The rule Auto-Detect had before the automatic threshold: quieter than 5 % of the loudest
    // peak for 500 ms, no padding.
    static SilenceSettings formerRule();

    double thresholdDb() const;
    void setThresholdDb(double db);
    // Why the field's value cannot be used; empty when it can.
    QString problem(Field field) const;
    bool isValid() const;

    bool operator==(const SilenceSettings &other) const;
    bool operator!=(const SilenceSettings &other) const { return !(*this == other); }
};
