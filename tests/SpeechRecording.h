#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include "core/analysis/LoudnessTracks.h"
#include "core/analysis/SilenceDetector.h"

// A spoken recording made at test time, with its true sentence edges: synthesised sentences of
// four voices (a pulse source through vowel formants, syllables at 3-7 per second, soft
// consonants, gaps between words, tails that fade), pink noise under everything and a chord
// bed over part of it. A sentence's edges are where its own 10 ms RMS, without noise or music,
// first and last reaches EdgeDb. Written as 16-bit mono WAV; the same seed gives the same file.
class SpeechRecording
{
public:
    using Span = SilenceDetector::Span;

    static constexpr double EdgeDb = -45.0;
    // Breaths, soft consonants and fading tails reach down to here, under the noise.
    static constexpr double FaintDb = -60.0;
    // An edge this far inside speech cuts it.
    static constexpr qint64 TrimMs = 50;
    // Pauses at least this long are to be found (the shortest pause that splits by default).
    static constexpr qint64 PauseMs = 500;

    struct Options
    {
        int sentences = 60;
        int sampleRate = 22050;
        quint32 seed = 22;
        double noiseDb = -50.0;
        double bedDb = -35.0;
        // Where the bed lies, as fractions of the length (20:00 to 25:00 of 43 minutes).
        double bedFrom = 20.0 / 43.0;
        double bedTo = 25.0 / 43.0;
        // Pauses between sentences; every BreakEvery-th sentence or so a longer break.
        qint64 shortestPauseMs = 250;
        qint64 longestPauseMs = 2500;
        int breakEvery = 42;
    };

    // How a list of clips cuts the recording.
    struct Score
    {
        int clips = 0;
        // Clips that hold no sentence at all (music or noise alone).
        int spurious = 0;
        // Sentences shared by two clips, and sentences no clip holds.
        int split = 0;
        int lost = 0;
        int pauses = 0;
        int missed = 0;
        int pausesUnderBed = 0;
        int missedUnderBed = 0;
        // Over both edges of every clip that holds speech, of the sound found (before padding)
        // and of the clips themselves.
        int edges = 0;
        double edgeMeanMs = 0.0;
        double edgeMedianMs = 0.0;
        double edgeMaxMs = 0.0;
        double clipEdgeMeanMs = 0.0;
        int trimmed = 0;
        // Edges that leave out more than 10 ms of the faint sound around a sentence.
        int faintCut = 0;

        static QString header();
        QString row(const QString &name) const;
    };

    SpeechRecording() = default;
    // Writes the file; an empty sentence list when it cannot be written.
    static SpeechRecording generate(const QString &path, const Options &options);
    static SpeechRecording generate(const QString &path) { return generate(path, Options()); }

    QString path() const { return m_path; }
    qint64 durationMs() const { return m_durationMs; }
    const QList<Span> &sentences() const { return m_sentences; }
    // The same sentences from where their faint sound starts to where it ends.
    const QList<Span> &faintSentences() const { return m_faint; }
    Span bed() const { return m_bed; }
    bool isEmpty() const { return m_sentences.isEmpty(); }
    bool isUnderBed(qint64 ms) const { return ms >= m_bed.startMs && ms < m_bed.endMs; }

    // clips: what a detection gives; sounds: the same without padding (the clips when empty).
    Score score(const QList<Span> &clips, const QList<Span> &sounds = {}) const;
    // Detects with these settings on the tracks and scores the clips.
    Score score(const LoudnessTracks &tracks, const SilenceSettings &settings) const;
    // The file's loudness tracks from the FFmpeg program, as the window and the command line
    // read them; empty when it fails.
    LoudnessTracks decode() const { return decodeFile(m_path, m_durationMs); }
    // durationMs splits the decoding into parallel segments, as the window does.
    static LoudnessTracks decodeFile(const QString &path, qint64 durationMs);

private:
    QString m_path;
    qint64 m_durationMs = 0;
    QList<Span> m_sentences;
    QList<Span> m_faint;
    Span m_bed;
};
