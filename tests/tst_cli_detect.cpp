/*
 * Runs the command-line program's detect command against one generated recording and checks its
 * exit code, its messages on standard error and the clips on standard output. The recording is
 * rendered once before the first test and only read afterwards, so the tests do not depend on each
 * other's order. Accepted options are checked by turning the printed table back into milliseconds
 * and comparing edge by edge. Refused options are checked by exit code 2 and the reason given. The
 * last test holds the CSV and JSON output against the table of the same recording.
 */
#include <QRegularExpression>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include "CliRun.h"
#include "TestSupport.h"

// "tarnwick-cli detect" with its detection options on a real recording: tones with pauses of
// 300 ms to 2 s over a -55 dBFS noise floor, decoded by FFmpeg. Clip edges within 10 ms.
class CliDetectTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void detect_options_data();
    void detect_options();
    void detect_refusesValuesOutOfRange_data();
    void detect_refusesValuesOutOfRange();
    void detect_printsCsvAndJsonForScripts();

private:
    using Run = CliRun;
    Run runCli(const QStringList &arguments) const;

    QTemporaryDir m_dir;
    QString m_recording;
};

namespace {

using Edges = QList<qint64>; // start, end, start, end, ...

// Applies to each edge on its own, early or late. It stays well below the 50 ms between the
// nearest rival results, such as 4100 with 100 ms of padding and 4150 with the default.
constexpr qint64 EdgeToleranceMs = 10;

// Tones 0-2, 2.4-4, 4.6-6, 7-9, 11-12 and 12.3-14 s: pauses of 400, 600, 1000, 2000 and 300 ms.
const char *const kRecording =
    "aevalsrc=exprs=0.8*sin(2*PI*440*t)*(lt(t\\,2)+gte(t\\,2.4)*lt(t\\,4)+gte(t\\,4.6)*lt(t\\,6)"
    "+gte(t\\,7)*lt(t\\,9)+gte(t\\,11)*lt(t\\,12)+gte(t\\,12.3))+0.00178*(2*random(0)-1)"
    ":s=44100";

// The clip rows of the printed table: "1  00:02.400  00:04.000  00:01.600".
Edges tableEdges(const QString &table)
{
    // Captures 1 to 3 are minutes, seconds and milliseconds of the start, 4 to 6 those of the end.
    // MultilineOption lets ^ match at each line, and lines without a number and two times are
    // passed over. A time with an hour part would not match, which a 14 s recording never needs.
    static const QRegularExpression row(
        QStringLiteral("^\\s*\\d+\\s+(\\d+):(\\d\\d)\\.(\\d{3})\\s+(\\d+):(\\d\\d)\\.(\\d{3})"),
        QRegularExpression::MultilineOption);
    Edges edges;
    for (auto it = row.globalMatch(table); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        // The start is read from group 1 on and the end from group 4 on: "00:02.400" gives (0 * 60
        // + 2) * 1000 + 400 = 2400.
        for (int first : {1, 4})
            edges << (match.captured(first).toLongLong() * 60 +
                      match.captured(first + 1).toLongLong()) *
                             1000 +
                         match.captured(first + 2).toLongLong();
    }
    // Output without clip rows gives an empty list, which is what the case without silence
    // expects.
    return edges;
}

} // namespace

// A failure here keeps Qt Test from running the other slots, so they can rely on the recording
// being there.
void CliDetectTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_recording = m_dir.filePath(QStringLiteral("pauses.wav"));
    // The last tone has no end in the expression. The length of 14 s ends it and so sets the last
    // expected edge, 14000.
    QVERIFY(TestSupport::makeAudio(m_recording, kRecording, 14.0));
}

CliDetectTest::Run CliDetectTest::runCli(const QStringList &arguments) const
{
    return CliRun::run(TARNWICK_CLI_PROGRAM, arguments);
}

void CliDetectTest::detect_options_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("message");
    QTest::addColumn<Edges>("clips");
    // The edges of the six tones themselves, expected whenever all five pauses count and no
    // padding is added.
    const Edges everyPause = {0,    2000, 2400,  4000,  4600,  6000,
                              7000, 9000, 11000, 12000, 12300, 14000};
    // The automatic threshold with 150 ms kept around the sound, halfway into shorter pauses.
    QTest::newRow("defaults: pauses of 500 ms and more, padded")
        << QStringList() << "Created 4 clips from 3 silent regions detected"
        << Edges{0, 4150, 4450, 6150, 6850, 9150, 10850, 14000};
    // The pauses of 400 and 300 ms stay inside their clips. Only those of 600, 1000 and 2000 ms
    // cut, which makes four clips.
    QTest::newRow("the former rule, the relative threshold given as a percentage")
        << QStringList{"--threshold", "5%", "--pad", "0"}
        << "Created 4 clips from 3 silent regions detected"
        << Edges{0, 4000, 4600, 6000, 7000, 9000, 11000, 14000};
    QTest::newRow("250 ms minimum finds every pause")
        << QStringList{"--min-silence", "250ms", "--pad", "0"}
        << "Created 6 clips from 5 silent regions detected" << everyPause;
    // The shortest pause, 12000 to 12300, is exactly 300 ms long and must still count, so the
    // minimum is inclusive. A number without a unit is taken as milliseconds.
    QTest::newRow("a pause exactly at the minimum")
        << QStringList{"--min-silence", "300", "--pad", "0"}
        << "Created 6 clips from 5 silent regions detected" << everyPause;
    // Inner edges move out by 100 ms, 2000 to 2100 and 2400 to 2300, while the first start stays 0
    // and the last end stays 14000.
    QTest::newRow("padded, never past the file's ends")
        << QStringList{"--min-silence", "0.25s", "--pad", "100ms"}
        << "Created 6 clips from 5 silent regions detected"
        << Edges{0, 2100, 2300, 4100, 4500, 6100, 6900, 9100, 10900, 12100, 12200, 14000};
    // The noise peaks at 0.00178 of full scale, about -55 dB, so -40 dB lies above it and well
    // below the tones.
    QTest::newRow("full-scale threshold over the noise floor")
        << QStringList{"--threshold", "-40dB", "--min-silence", "250ms", "--pad", "0"}
        << "Created 6 clips from 5 silent regions detected" << everyPause;
    // The tones of 1400 and 1000 ms fall under the minimum and go. The message still counts five
    // silent regions because the filter drops clips, not pauses.
    QTest::newRow("longer clips only")
        << QStringList{"--min-silence", "250ms", "--min-clip", "1500", "--pad", "0"}
        << "Created 4 clips from 5 silent regions detected"
        << Edges{0, 2000, 2400, 4000, 7000, 9000, 12300, 14000};
    // At -60 dB the noise itself counts as sound. Finding nothing is still a success with exit
    // code 0 and no clip rows.
    QTest::newRow("threshold under the noise floor")
        << QStringList{"--threshold", "-60dB"} << "No silence below -60 dB found" << Edges();
}

void CliDetectTest::detect_options()
{
    QFETCH(QStringList, options);
    QFETCH(QString, message);
    QFETCH(Edges, clips);
    const Run run = runCli(QStringList{"detect", m_recording} + options);
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    const Edges found = tableEdges(run.out);
    // Compared before the loop, which indexes both lists by the expected size.
    QCOMPARE(found.size(), clips.size());
    for (qsizetype i = 0; i < clips.size(); ++i)
        QVERIFY2(std::abs(found.at(i) - clips.at(i)) <= EdgeToleranceMs,
                 qPrintable(QStringLiteral("edge %1 at %2 ms, expected %3 ms\n%4")
                                .arg(i)
                                .arg(found.at(i))
                                .arg(clips.at(i))
                                .arg(run.out)));
}

void CliDetectTest::detect_refusesValuesOutOfRange_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("reason");
    QTest::newRow("threshold too low")
        << QStringList{"--threshold", "-100dB"} << "--threshold -100dB: Between -90 and -1 dB.";
    // Text that cannot be read as a level gets another message than a level outside the range, so
    // the two kinds of refusal are told apart.
    QTest::newRow("threshold of no unit")
        << QStringList{"--threshold", "loud"} << "--threshold: 'loud' is no level";
    QTest::newRow("percentage over 100")
        << QStringList{"--threshold", "120%"} << "--threshold: '120%' is no level";
    QTest::newRow("minimum silence too short")
        << QStringList{"--min-silence", "10ms"} << "--min-silence 10ms: Between 20 and 60000 ms.";
    // The value starts with a dash and must still be read as the value of --pad, not as an option
    // of its own.
    QTest::newRow("negative padding") << QStringList{"--pad", "-5"} << "--pad: '-5' is no time";
    // Fractions are fine as long as they come to whole milliseconds: 0.25s is accepted elsewhere
    // as 250 ms.
    QTest::newRow("a fraction of a millisecond")
        << QStringList{"--min-clip", "0.5ms"} << "--min-clip: '0.5ms' is no time";
    QTest::newRow("a mode of no such name")
        << QStringList{"--mode", "music"} << "--mode: 'music' is neither level nor speech.";
    // The level is valid by itself; the combination with speech mode is what gets refused.
    QTest::newRow("a threshold in speech mode")
        << QStringList{"--mode", "speech", "--threshold", "-40dB"}
        << "--threshold: --mode speech finds its pauses without a threshold.";
}

void CliDetectTest::detect_refusesValuesOutOfRange()
{
    QFETCH(QStringList, options);
    QFETCH(QString, reason);
    const Run run = runCli(QStringList{"detect", m_recording} + options);
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains(reason), qPrintable(run.err));
    QVERIFY(!run.err.contains(QStringLiteral("decoding"))); // refused before any work
}

void CliDetectTest::detect_printsCsvAndJsonForScripts()
{
    const Run table = runCli({"detect", m_recording});
    QCOMPARE(table.exitCode, 0);
    // One line is the heading, so five line breaks mean four clips. This count is the yardstick
    // for both other formats.
    const int clips = int(table.out.count('\n')) - 1;
    QVERIFY(clips > 1);

    const Run csv = runCli({"detect", m_recording, "--format", "csv"});
    QCOMPARE(csv.exitCode, 0);
    // Skipping empty parts drops the one after the final line break, leaving the heading and one
    // line for each clip.
    const QStringList lines = csv.out.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.constFirst(), "number,start,end,length");
    QCOMPARE(lines.size(), clips + 1);
    QVERIFY2(
        QRegularExpression(R"(^1,\d+\.\d{3},\d+\.\d{3},\d+\.\d{3}$)").match(lines.at(1)).hasMatch(),
        qPrintable(lines.at(1)));

    const Run json = runCli({"detect", m_recording, "--format", "json"});
    QCOMPARE(json.exitCode, 0);
    // Output that is not JSON, or has no "clips", turns into an empty array here and fails the
    // size check below instead of crashing.
    const QJsonArray array =
        QJsonDocument::fromJson(json.out.toUtf8()).object().value("clips").toArray();
    QCOMPARE(array.size(), clips);
    const QJsonObject first = array.first().toObject();
    QCOMPARE(first.value("lengthMs").toInteger(),
             first.value("endMs").toInteger() - first.value("startMs").toInteger());
    // The same start in two units: 0 ms in JSON must read "0.000" in the second CSV field.
    QCOMPARE(QString::number(first.value("startMs").toInteger() / 1000.0, 'f', 3),
             lines.at(1).section(',', 1, 1));

    QCOMPARE(runCli({"detect", m_recording, "--format", "xml"}).exitCode, 2);
}

// Needs no display, as the test only starts processes and reads their output.
QTEST_GUILESS_MAIN(CliDetectTest)
#include "tst_cli_detect.moc"
