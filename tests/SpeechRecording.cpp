/*
 * Synthesises a recording of speech-like sentences whose edges are known, writes it as a WAV file
 * and scores detected clips against those edges. Each sentence is made alone, scaled to its level
 * and measured before it is mixed, so noise and chords cannot shift the reference edges. Placement
 * follows the measured edges, which makes the pauses exact. Scoring matches spans to sentences by
 * overlap and works in milliseconds throughout. Random choices draw from one seeded generator in
 * sequence, so an added or moved draw changes everything after it.
 */
#include "SpeechRecording.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include <QEventLoop>
#include <QFile>
#include <QtEndian>

#include "core/audio/FfmpegPeakSource.h"
#include "core/audio/WaveformLoader.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kWindowMs = 10;

// Pitch in Hz, the sentence's RMS level in dB and the speaking rate.
struct Voice
{
    double f0;
    double levelDb;
    double syllablesPerSecond;
};

// Two low voices and two high ones, at different levels and speeds.
constexpr Voice kVoices[] = {
    {105.0, -19.0, 4.5}, {128.0, -23.0, 5.5}, {196.0, -20.0, 5.0}, {228.0, -25.0, 6.2}};

// The three resonance frequencies, in Hz, that tell one vowel from another.
struct Vowel
{
    double f1, f2, f3;
};

constexpr Vowel kVowels[] = {{730, 1090, 2440}, {270, 2290, 3010}, {530, 1840, 2480},
                             {570, 840, 2410},  {300, 870, 2240},  {660, 1720, 2410},
                             {490, 1350, 1690}};

// Triads, in Hz, that the bed moves through.
constexpr double kChords[][3] = {
    {261.6, 329.6, 392.0}, {220.0, 261.6, 329.6}, {174.6, 220.0, 261.6}, {196.0, 246.9, 293.7}};

double dbToGain(double db)
{
    // Amplitude, not power: -20 dB gives 0.1.
    return std::pow(10.0, db / 20.0);
}

// A two-pole resonance at one formant.
struct Resonator
{
    double a1 = 0.0, a2 = 0.0, gain = 0.0, y1 = 0.0, y2 = 0.0;

    // Sets the coefficients but leaves y1 and y2 alone, so the filter rings on from one syllable
    // into the next. The pole radius r stays below 1 for a positive bandwidth, which keeps the
    // filter stable; a wider band gives a smaller r and a faster decay.
    void tune(double hz, double bandwidthHz, int rate)
    {
        const double r = std::exp(-kPi * bandwidthHz / rate);
        a1 = -2.0 * r * std::cos(2.0 * kPi * hz / rate);
        a2 = r * r;
        gain = 1.0 - r;
    }
    double process(double x)
    {
        const double y = gain * x - a1 * y1 - a2 * y2;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// Builds one sentence by appending syllables and gaps to m_samples. Use an object for one
// sentence: make() moves the samples out, while phase, time and filter state are not reset.
class SentenceSynth
{
public:
    SentenceSynth(std::mt19937 &random, const Voice &voice, int rate)
        : m_random(random)
        , m_voice(voice)
        , m_rate(rate)
    {
    }

    std::vector<float> make()
    {
        const int words = pick(3, 12);
        m_totalSyllables = 0;
        std::vector<int> syllables(words);
        // Stores each word's count and adds it to the total, which must be known before the first
        // syllable because pitch and the final tail depend on it.
        for (int &count : syllables)
            m_totalSyllables += count = pick(1, 3);
        int done = 0;
        for (int w = 0; w < words; ++w) {
            // `done` counts across words. With 8 syllables, progress runs from 0 to 0.875, and
            // only the eighth is marked last.
            for (int s = 0; s < syllables[w]; ++s, ++done)
                syllable(done == 0, done + 1 == m_totalSyllables, double(done) / m_totalSyllables);
            if (w + 1 < words)
                wordGap();
        }
        return std::move(m_samples);
    }

private:
    int pick(int lowest, int highest)
    {
        return std::uniform_int_distribution<int>(lowest, highest)(m_random);
    }
    double between(double lowest, double highest)
    {
        return std::uniform_real_distribution<double>(lowest, highest)(m_random);
    }
    int samples(double ms) const { return int(ms * m_rate / 1000.0); }

    void wordGap()
    {
        const double chance = between(0.0, 1.0);
        // Most words are apart a little, some run on, a few stop at a comma.
        const double ms = chance < 0.25   ? 0.0
                          : chance < 0.88 ? between(30, 160)
                                          : between(220, 380);
        m_samples.resize(m_samples.size() + std::size_t(samples(ms)), 0.0f);
    }

    void consonant(double ms, double db)
    {
        const int count = samples(ms);
        std::normal_distribution<double> noise(0.0, 1.0);
        double previous = 0.0;
        const double gain = dbToGain(db);
        for (int i = 0; i < count; ++i) {
            const double white = noise(m_random);
            // A first difference: the hiss of a fricative sits high.
            const double hiss = white - 0.85 * previous;
            previous = white;
            // A half sine over the burst; the half-sample shift keeps it symmetric, and it rises
            // from and falls to nearly zero without a click.
            const double shape = std::sin(kPi * (i + 0.5) / count);
            m_samples.push_back(float(gain * 0.3 * hiss * shape));
        }
    }

    void syllable(bool first, bool last, double progress)
    {
        // The sentence's first syllable gets a consonant more often but a softer one, so some
        // sentences have a faint onset.
        if (first ? between(0, 1) < 0.5 : between(0, 1) < 0.35)
            consonant(between(40, 110), first ? between(-24, -18) : between(-18, -10));
        const Vowel &vowel = kVowels[pick(0, int(std::size(kVowels)) - 1)];
        m_formants[0].tune(vowel.f1, 80, m_rate);
        m_formants[1].tune(vowel.f2, 110, m_rate);
        // Capped below half the sample rate, where the resonance would alias: at 6000 Hz a formant
        // of 3010 becomes 2700.
        m_formants[2].tune(std::min(vowel.f3, 0.45 * m_rate), 150, m_rate);
        // At 4.5 syllables per second the base is 222 ms, varied here to between 133 and 311 ms.
        const double lengthMs = 1000.0 / m_voice.syllablesPerSecond * between(0.6, 1.4);
        const double attackMs = first ? between(25, 70) : between(12, 35);
        const double decayMs = between(30, 60);
        // A sentence ends in a tail that fades slowly, a breath or a trailing vowel.
        const double tailMs = last ? between(150, 320) : 0.0;
        const double tau = between(35, 70);
        const double gain = dbToGain(between(-4, 2));
        const int count = samples(lengthMs + tailMs);
        std::normal_distribution<double> breath(0.0, 0.02);
        for (int i = 0; i < count; ++i) {
            const double ms = i * 1000.0 / m_rate;
            double envelope = 1.0;
            // A raised cosine from 0 to 1, so the vowel starts without a click.
            if (ms < attackMs)
                envelope = 0.5 - 0.5 * std::cos(kPi * ms / attackMs);
            // An inner syllable closes within its own length; the last one stays at full level up
            // to lengthMs and then fades exponentially over the tail.
            if (!last && ms > lengthMs - decayMs)
                envelope *= 0.5 + 0.5 * std::cos(kPi * (ms - (lengthMs - decayMs)) / decayMs);
            if (last && ms > lengthMs)
                envelope *= std::exp(-(ms - lengthMs) / tau);
            // Pitch falls over the sentence, with a little wobble.
            const double f0 = m_voice.f0 * (1.15 - 0.25 * progress) *
                              (1.0 + 0.03 * std::sin(2 * kPi * 5.0 * (m_time + ms / 1000.0)));
            // Phase is accumulated rather than computed from the time, so a changing pitch causes
            // no jump. Keeping it within [0, 1) gives the sawtooth below its range of -1 to 1.
            m_phase += f0 / m_rate;
            m_phase -= std::floor(m_phase);
            const double source = 2.0 * m_phase - 1.0 + breath(m_random);
            const double voiced = m_formants[0].process(source) +
                                  0.6 * m_formants[1].process(source) +
                                  0.3 * m_formants[2].process(source);
            m_samples.push_back(float(gain * envelope * voiced));
        }
        // Advances by voiced time only; gaps and consonants do not move the wobble on.
        m_time += (lengthMs + tailMs) / 1000.0;
    }

    std::mt19937 &m_random;
    Voice m_voice;
    int m_rate;
    int m_totalSyllables = 0;
    double m_phase = 0.0;
    double m_time = 0.0;
    Resonator m_formants[3];
    std::vector<float> m_samples;
};

// Covers [from, to) and gives 0 for an empty range; `to` must not exceed the size.
double rmsOf(const std::vector<float> &samples, std::size_t from, std::size_t to)
{
    double sum = 0.0;
    for (std::size_t i = from; i < to; ++i)
        sum += double(samples[i]) * samples[i];
    return to > from ? std::sqrt(sum / double(to - from)) : 0.0;
}

// Where the 10 ms RMS of the sentence alone first and last reaches the level, in ms.
SilenceDetector::Span edgesAt(const std::vector<float> &samples, int rate, double db)
{
    const double edge = dbToGain(db);
    // Converts each bound from milliseconds separately, so rounding does not build up at rates
    // that are no multiple of 1000.
    const auto frame = [rate](qint64 ms) { return std::size_t(ms * rate / 1000); };
    const qint64 lengthMs = qint64(samples.size()) * 1000 / rate;
    SilenceDetector::Span span{-1, -1};
    // Windows of 10 ms move in steps of 1 ms. If those starting at 42 to 960 reach the level, the
    // span is 42 to 970, as the end is that of the last window. If none does, both ends stay -1.
    for (qint64 ms = 0; ms + kWindowMs <= lengthMs; ++ms) {
        if (rmsOf(samples, frame(ms), frame(ms + kWindowMs)) >= edge) {
            if (span.startMs < 0)
                span.startMs = ms;
            span.endMs = ms + kWindowMs;
        }
    }
    return span;
}

// Sums three low-pass filters of white noise with different decays, which makes the level fall
// with frequency, then scales the result to the wanted RMS.
void addPinkNoise(std::vector<float> &mix, std::mt19937 &random, double db)
{
    std::normal_distribution<double> white(0.0, 1.0);
    std::vector<float> pink(mix.size());
    double b0 = 0.0, b1 = 0.0, b2 = 0.0;
    for (float &value : pink) {
        const double w = white(random);
        b0 = 0.99765 * b0 + w * 0.0990460;
        b1 = 0.96300 * b1 + w * 0.2965164;
        b2 = 0.57000 * b2 + w * 1.0526913;
        value = float(b0 + b1 + b2 + w * 0.1848);
    }
    // Scaled by the measured RMS, so the filters' own gain does not matter; the floor guards
    // against division by zero.
    const double gain = dbToGain(db) / std::max(rmsOf(pink, 0, pink.size()), 1e-12);
    for (std::size_t i = 0; i < mix.size(); ++i)
        mix[i] += float(gain * pink[i]);
}

// Adds chords over [from, to), which must lie within the mix with from no greater than to, as the
// length is unsigned.
void addChordBed(std::vector<float> &mix, std::size_t from, std::size_t to, int rate, double db)
{
    constexpr double kChordSeconds = 2.5;
    constexpr double kFadeSeconds = 1.5;
    std::vector<float> bed(to - from);
    const auto chordLength = std::size_t(kChordSeconds * rate);
    for (std::size_t i = 0; i < bed.size(); ++i) {
        const double t = double(i) / rate;
        // Each chord lasts 2.5 s and the four repeat: 6 s in, the index is 2, the third chord.
        const std::size_t chord = (i / chordLength) % std::size(kChords);
        double value = 0.0;
        for (const double note : kChords[chord])
            for (int harmonic = 1; harmonic <= 3; ++harmonic)
                value += std::sin(2 * kPi * note * harmonic * t) / harmonic;
        // Each chord swells in and out a little, as a pad does, never to silence.
        const double within = double(i % chordLength) / chordLength;
        // Moves between 0.75 and 1 within each chord.
        value *= 0.75 + 0.25 * std::sin(kPi * within);
        bed[i] = float(value);
    }
    const double gain = dbToGain(db) / std::max(rmsOf(bed, 0, bed.size()), 1e-12);
    const double fade = kFadeSeconds * rate;
    for (std::size_t i = 0; i < bed.size(); ++i) {
        // The distance to the nearer end, as a share of the 1.5 s fade. A bed under 3 s never
        // reaches full level: one of 2 s peaks at two thirds.
        const double edge = std::min(double(i), double(bed.size() - i)) / fade;
        mix[from + i] += float(gain * bed[i] * std::min(edge, 1.0));
    }
}

bool writeWav(const QString &path, const std::vector<float> &mix, int rate)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // Mono at 16 bits, so two bytes per sample.
    const auto dataBytes = quint32(mix.size() * 2);
    QByteArray bytes;
    bytes.reserve(qsizetype(44 + dataBytes));
    const auto u32 = [&](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        bytes.append(b, 4);
    };
    const auto u16 = [&](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        bytes.append(b, 2);
    };
    bytes.append("RIFF");
    // RIFF sizes leave out the first 8 bytes, hence 36 of the 44 header bytes.
    u32(36 + dataBytes);
    bytes.append("WAVEfmt ");
    u32(16);
    // Format 1 is plain PCM; the next field is the channel count.
    u16(1);
    u16(1);
    u32(quint32(rate));
    u32(quint32(rate * 2));
    u16(2);
    u16(16);
    bytes.append("data");
    u32(dataBytes);
    for (const float value : mix) {
        // Clamped before scaling, since a peak above full scale would not fit 16 bits.
        const auto sample = qint16(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
        u16(quint16(sample));
    }
    return file.write(bytes) == bytes.size();
}

} // namespace

// Makes and places the sentences first, because the total length, and with it the mix buffer, is
// known only after the last one. Then it mixes them, records their edges and adds noise and
// chords.
SpeechRecording SpeechRecording::generate(const QString &path, const Options &options)
{
    std::mt19937 random(options.seed);
    const int rate = options.sampleRate;
    struct Placed
    {
        std::vector<float> samples;
        qint64 atMs = 0;
        Span edges;
        Span faint;
    };
    std::vector<Placed> placed;
    const auto between = [&](qint64 lowest, qint64 highest) {
        return std::uniform_int_distribution<qint64>(lowest, highest)(random);
    };
    // Leaves 1.5 s before the first sentence's edge; the same is added after the last.
    qint64 previousEndMs = 1500;
    for (int i = 0; i < options.sentences; ++i) {
        const Voice &voice = kVoices[(i / 3 + i) % std::size(kVoices)];
        Placed sentence;
        sentence.samples = SentenceSynth(random, voice, rate).make();
        // Varies the voice's level by up to 2 dB either way, in steps of 0.1.
        const double level = voice.levelDb + double(between(-20, 20)) / 10.0;
        const double gain =
            dbToGain(level) / std::max(rmsOf(sentence.samples, 0, sentence.samples.size()), 1e-12);
        for (float &value : sentence.samples)
            value = float(value * gain);
        // Measured after scaling, because the thresholds are absolute levels.
        sentence.edges = edgesAt(sentence.samples, rate, EdgeDb);
        sentence.faint = edgesAt(sentence.samples, rate, FaintDb);
        // A sentence that never reaches the edge level has no edges to score and is left out, so
        // there may be fewer than asked for.
        if (sentence.edges.startMs < 0)
            continue;
        const bool longBreak = options.breakEvery > 0 && i > 0 && i % options.breakEvery == 0;
        const qint64 pause = i == 0      ? 0
                             : longBreak ? between(4000, 6000)
                                         : between(options.shortestPauseMs, options.longestPauseMs);
        // Places the measured edge, not the first sample, after the pause. With the previous end
        // at 1500, a pause of 400 and an edge 30 ms in, the samples start at 1870 and the edge
        // falls at 1900.
        sentence.atMs = previousEndMs + pause - sentence.edges.startMs;
        previousEndMs = sentence.atMs + sentence.edges.endMs;
        placed.push_back(std::move(sentence));
    }
    SpeechRecording recording;
    recording.m_durationMs = previousEndMs + 1500;
    std::vector<float> mix(std::size_t(recording.m_durationMs * rate / 1000), 0.0f);
    for (const Placed &sentence : placed) {
        const auto at = std::size_t(sentence.atMs * rate / 1000);
        // Adds instead of assigning, as one sentence's faint tail may overlap the next one's
        // start; samples past the mix's end are dropped.
        for (std::size_t k = 0; k < sentence.samples.size() && at + k < mix.size(); ++k)
            mix[at + k] += sentence.samples[k];
        recording.m_sentences.append(
            {sentence.atMs + sentence.edges.startMs, sentence.atMs + sentence.edges.endMs});
        recording.m_faint.append(
            {sentence.atMs + sentence.faint.startMs, sentence.atMs + sentence.faint.endMs});
    }
    addPinkNoise(mix, random, options.noiseDb);
    // The bed's bounds are shares of the duration: 0.25 and 0.5 of 60 s give 15 to 30 s. Equal
    // bounds mean no bed.
    recording.m_bed = {qint64(options.bedFrom * double(recording.m_durationMs)),
                       qint64(options.bedTo * double(recording.m_durationMs))};
    if (recording.m_bed.endMs > recording.m_bed.startMs)
        addChordBed(mix, std::size_t(recording.m_bed.startMs * rate / 1000),
                    std::size_t(recording.m_bed.endMs * rate / 1000), rate, options.bedDb);
    // A failed write gives a default recording, without path or sentences.
    if (!writeWav(path, mix, rate))
        return {};
    recording.m_path = path;
    return recording;
}

// Compares clips with the known sentences in two passes. The first goes over the clips and notes
// which hold each sentence; the second goes over the sentences and the pauses between them using
// those notes. Edge errors are taken from `sounds` when given, otherwise from the clips.
SpeechRecording::Score SpeechRecording::score(const QList<Span> &clips,
                                              const QList<Span> &sounds) const
{
    Score score;
    score.clips = int(clips.size());
    // Positive only when the spans share time; spans that merely touch give 0.
    const auto overlap = [](const Span &a, const Span &b) {
        return std::min(a.endMs, b.endMs) - std::max(a.startMs, b.startMs);
    };
    // The sentences each span holds, as [first, last] indices; -1 when none.
    const auto holding = [&](const Span &span) {
        int first = -1;
        int last = -1;
        for (int i = 0; i < m_sentences.size(); ++i) {
            if (overlap(span, m_sentences.at(i)) > 0) {
                if (first < 0)
                    first = i;
                last = i;
            }
        }
        return std::pair<int, int>(first, last);
    };
    // For each sentence, the last clip that holds it and how many do.
    QList<int> holder(m_sentences.size(), -1);
    QList<int> holders(m_sentences.size(), 0);
    for (int c = 0; c < clips.size(); ++c) {
        const Span &clip = clips.at(c);
        const auto [first, last] = holding(clip);
        if (first < 0) {
            ++score.spurious;
            continue;
        }
        for (int i = first; i <= last; ++i) {
            // A sliver of a neighbour's padding is no share of the sentence.
            if (overlap(clip, m_sentences.at(i)) > TrimMs) {
                ++holders[i];
                holder[i] = c;
            }
        }
        // Each side counts by itself, so one clip can add two. Only edges inside the sentence
        // count here; a clip that reaches beyond it is not trimmed.
        if (clip.startMs > m_sentences.at(first).startMs + TrimMs)
            ++score.trimmed;
        if (clip.endMs < m_sentences.at(last).endMs - TrimMs)
            ++score.trimmed;
        constexpr qint64 faintSlackMs = 10;
        // The same test against the fainter edges, with a fixed slack of 10 ms.
        score.faintCut += clip.startMs > m_faint.at(first).startMs + faintSlackMs ? 1 : 0;
        score.faintCut += clip.endMs < m_faint.at(last).endMs - faintSlackMs ? 1 : 0;
        // A running sum for now; it becomes a mean at the end.
        score.clipEdgeMeanMs += double(std::abs(clip.startMs - m_sentences.at(first).startMs)) +
                                double(std::abs(clip.endMs - m_sentences.at(last).endMs));
    }
    std::vector<double> errors;
    for (const Span &sound : sounds.isEmpty() ? clips : sounds) {
        const auto [first, last] = holding(sound);
        if (first < 0)
            continue;
        // Start and end errors are added in pairs and without sign, so early and late edges do not
        // cancel out.
        errors.push_back(double(std::abs(sound.startMs - m_sentences.at(first).startMs)));
        errors.push_back(double(std::abs(sound.endMs - m_sentences.at(last).endMs)));
    }
    for (int i = 0; i < m_sentences.size(); ++i) {
        // More than one holder means the sentence was cut apart; none means it was not found.
        score.split += holders.at(i) > 1 ? 1 : 0;
        score.lost += holders.at(i) == 0 ? 1 : 0;
        if (i + 1 == m_sentences.size())
            break;
        const Span pause{m_sentences.at(i).endMs, m_sentences.at(i + 1).startMs};
        // Breaks shorter than this are not expected to be detected and are not counted.
        if (pause.endMs - pause.startMs < PauseMs)
            continue;
        // The pause's midpoint decides whether it counts as under the bed.
        const bool underBed = isUnderBed((pause.startMs + pause.endMs) / 2);
        // One clip holding both neighbours ran across the pause. The first test keeps two lost
        // sentences, both -1, from counting as a miss.
        const bool missed = holder.at(i) >= 0 && holder.at(i) == holder.at(i + 1);
        ++score.pauses;
        score.pausesUnderBed += underBed ? 1 : 0;
        score.missed += missed ? 1 : 0;
        score.missedUnderBed += missed && underBed ? 1 : 0;
    }
    score.edges = int(errors.size());
    if (!errors.empty()) {
        std::sort(errors.begin(), errors.end());
        double sum = 0.0;
        for (const double error : errors)
            sum += error;
        score.edgeMeanMs = sum / double(errors.size());
        // The upper middle value. Sorted errors of 2, 4, 9 and 30 give a median of 9, a mean of
        // 11.25 and a maximum of 30.
        score.edgeMedianMs = errors[errors.size() / 2];
        score.edgeMaxMs = errors.back();
        // Spurious clips added nothing to the sum, so their edges are left out of the count.
        const int clipEdges = 2 * (score.clips - score.spurious);
        score.clipEdgeMeanMs = clipEdges > 0 ? score.clipEdgeMeanMs / clipEdges : 0.0;
    }
    return score;
}

// The field widths must match those in row() for the columns to line up; a negative width aligns
// to the left.
QString SpeechRecording::Score::header()
{
    return QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8")
        .arg(QStringLiteral("setting"), -44)
        .arg(QStringLiteral("clips"), 5)
        .arg(QStringLiteral("split"), 5)
        .arg(QStringLiteral("missed (bed)"), 13)
        .arg(QStringLiteral("edge mean/median/max"), 21)
        .arg(QStringLiteral("clip edge"), 9)
        .arg(QStringLiteral("trim"), 9)
        .arg(QStringLiteral("extra"), 5);
}

QString SpeechRecording::Score::row(const QString &name) const
{
    // The bracketed pair is the misses under the bed out of the pauses there. Trims are shown out
    // of all edges of clips that hold a sentence, and the last column adds spurious clips to lost
    // sentences.
    return QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8")
        .arg(name, -44)
        .arg(clips, 5)
        .arg(split, 5)
        .arg(QStringLiteral("%1 (%2/%3)").arg(missed).arg(missedUnderBed).arg(pausesUnderBed), 13)
        .arg(QStringLiteral("%1/%2/%3 ms")
                 .arg(edgeMeanMs, 0, 'f', 0)
                 .arg(edgeMedianMs, 0, 'f', 0)
                 .arg(edgeMaxMs, 0, 'f', 0),
             21)
        .arg(QStringLiteral("%1 ms").arg(clipEdgeMeanMs, 0, 'f', 0), 9)
        .arg(QStringLiteral("%1/%2").arg(trimmed).arg(2 * (clips - spurious)), 9)
        .arg(spurious + lost, 5);
}

// Runs the detector once and scores its padded clips, but takes edge errors from clips rebuilt
// from the same silences without padding. Padding moves clip edges outwards on purpose and would
// otherwise count as detection error.
SpeechRecording::Score SpeechRecording::score(const LoudnessTracks &tracks,
                                              const SilenceSettings &settings) const
{
    const SilenceDetector::Detection detection = SilenceDetector::detect(tracks, settings);
    SilenceSettings unpadded = settings;
    unpadded.paddingMs = 0;
    return score(detection.clips,
                 SilenceDetector::clipsBetween(detection.silences, tracks.durationMs(), unpadded));
}

// Turns the asynchronous decoder into a blocking call by running a local event loop until it
// finishes or fails. It needs a running Qt application.
LoudnessTracks SpeechRecording::decodeFile(const QString &path, qint64 durationMs)
{
    FfmpegPeakSource source;
    QEventLoop loop;
    // Both outcomes must end the loop, and both are connected before the start so that neither
    // signal is missed.
    QObject::connect(&source, &FfmpegPeakSource::finished, &loop, &QEventLoop::quit);
    QObject::connect(&source, &FfmpegPeakSource::failed, &loop, &QEventLoop::quit);
    source.start(WaveformLoader::program(), path, durationMs);
    loop.exec();
    const WaveformPeaks &peaks = source.result();
    // No peaks give empty tracks, which is how a failed decode shows to the caller.
    if (peaks.isEmpty())
        return {};
    return LoudnessTracks::of(peaks.overview, peaks.levels, peaks.rms, peaks.durationMs());
}
