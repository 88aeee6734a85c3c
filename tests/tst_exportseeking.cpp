#include "core/export/ExportJob.h"
#include "core/export/FfmpegCommand.h"
#include "TestSupport.h"

#include <memory>
#include <vector>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Seeking the input to a little before the clip must give the very samples that decoding
// the whole file up to the clip gives, for every input and output format.
namespace {

constexpr qint64 SourceMs = 12000;
constexpr int RunTimeoutMs = 60000;

struct Cut
{
    const char *name;
    qint64 startMs;
    qint64 endMs;
};

// At 0, near 0, inside the seek margin, just past it (the input is then skipped), mid-file,
// up to the file end and past it.
const Cut cuts[] = {{"at 0", 0, 1500},
                    {"near 0", 300, 1800},
                    {"inside the margin", FfmpegCommand::SeekMarginMs - 100, 6500},
                    {"just past the margin", FfmpegCommand::SeekMarginMs + 400, 6900},
                    {"mid-file", 7321, 9000},
                    {"to the end", 10500, SourceMs},
                    {"past the end", 11000, SourceMs + 2000}};

// The argument list that decodes from the file start, the start and length after the input.
QStringList decodingFromStart(const ExportJob &job, const QString &output)
{
    QStringList arguments = {"-hide_banner",
                             "-nostdin",
                             "-loglevel",
                             "error",
                             "-y",
                             "-i",
                             job.inputFile,
                             "-ss",
                             FfmpegCommand::timeText(job.startMs),
                             "-t",
                             FfmpegCommand::timeText(job.endMs - job.startMs)};
    return arguments << FfmpegCommand::codecArguments(job) << output;
}

QByteArray contents(const QString &file)
{
    QFile data(file);
    return data.open(QIODevice::ReadOnly) ? data.readAll() : QByteArray();
}

QByteArray decoded(const QString &file)
{
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-v", "error", "-i", file, "-f", "s16le", "-"});
    if (!ffmpeg.waitForFinished(RunTimeoutMs) || ffmpeg.exitCode() != 0)
        return {};
    return ffmpeg.readAllStandardOutput();
}

} // namespace

class ExportSeekingTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void hybridSeeking_givesTheSamplesOfDecodingFromTheStart_data();
    void hybridSeeking_givesTheSamplesOfDecodingFromTheStart();

private:
    QTemporaryDir m_dir;
};

void ExportSeekingTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Noise and a tone, so that every sample counts and no decoder can cheat with silence.
    for (const char *suffix : {"mp3", "wav", "flac", "aac", "ogg", "m4a", "wma"}) {
        QVERIFY(TestSupport::runFfmpeg(
            {"-f", "lavfi", "-i", "anoisesrc=color=pink:amplitude=0.3:seed=7:sample_rate=44100",
             "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100", "-filter_complex",
             "amix=inputs=2", "-ac", "2", "-t", QString::number(SourceMs / 1000.0),
             m_dir.filePath(QString("source.%1").arg(suffix))}));
    }
}

void ExportSeekingTest::hybridSeeking_givesTheSamplesOfDecodingFromTheStart_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    for (const char *input : {"mp3", "wav", "flac", "aac", "ogg", "m4a", "wma"}) {
        for (const char *output : {"wav", "mp3", "ogg"})
            QTest::addRow("%s to %s", input, output) << QString(input) << QString(output);
    }
}

void ExportSeekingTest::hybridSeeking_givesTheSamplesOfDecodingFromTheStart()
{
    QFETCH(QString, input);
    QFETCH(QString, output);
    const QString folder = m_dir.filePath(input + "-" + output);
    QVERIFY(QDir().mkpath(folder));

    // Both ways of every cut at once: each is a separate FFmpeg.
    std::vector<std::unique_ptr<QProcess>> runs;
    QStringList fromStart;
    QStringList hybrid;
    for (const Cut &cut : cuts) {
        ExportJob job;
        job.inputFile = m_dir.filePath("source." + input);
        job.startMs = cut.startMs;
        job.endMs = cut.endMs;
        job.format = output;
        job.bitrate = 128;
        fromStart << QDir(folder).filePath(QString("%1-start.%2").arg(cut.name, output));
        hybrid << QDir(folder).filePath(QString("%1-hybrid.%2").arg(cut.name, output));
        job.outputFile = hybrid.constLast();
        for (const QStringList &arguments :
             {decodingFromStart(job, fromStart.constLast()), FfmpegCommand::arguments(job)}) {
            runs.push_back(std::make_unique<QProcess>());
            runs.back()->start("ffmpeg", arguments);
        }
    }
    for (const auto &run : runs) {
        QVERIFY(run->waitForFinished(RunTimeoutMs));
        QCOMPARE(run->exitCode(), 0);
    }
    for (int i = 0; i < fromStart.size(); ++i) {
        // The encoders are deterministic: equal files hold equal samples.
        if (contents(fromStart.at(i)) == contents(hybrid.at(i)))
            continue;
        const QByteArray expected = decoded(fromStart.at(i));
        QVERIFY2(!expected.isEmpty(), cuts[i].name);
        QVERIFY2(decoded(hybrid.at(i)) == expected, cuts[i].name);
    }
}

QTEST_GUILESS_MAIN(ExportSeekingTest)
#include "tst_exportseeking.moc"
