/*
 * Pins down the project format: the exact JSON text written, how odd or damaged text is read, and
 * what happens to an existing file when saving fails. Reading takes two steps: parse refuses bytes
 * that are not a JSON document, then fromJson turns the object into ProjectData and tolerates
 * missing or odd values. Many tests are tables, where Qt Test calls the slot ending in _data first
 * and then the test once per row. Default clip colors come from a palette position shared by the
 * whole process, so constructing a clip anywhere affects the colors of later ones.
 */
#include "core/project/ProjectFile.h"

#include <cerrno>
#include <limits>

#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include "FileSizeLimit.h"

// Lets a ProjectData travel through a QVariant, which addColumn and QFETCH need in the round-trip
// table.
Q_DECLARE_METATYPE(ProjectData)

namespace {

// The default clip colors in the order in which new clips receive them. The color test finds its
// place by searching this list and counts on modulo 8, so the order and the number of entries must
// match what ClipRegion hands out.
const QList<QColor> kPalette = {QColor(66, 165, 245), QColor(102, 187, 106), QColor(255, 167, 38),
                                QColor(171, 71, 188), QColor(239, 83, 80),   QColor(38, 198, 218),
                                QColor(255, 238, 88), QColor(141, 110, 99)};

// The constructor has already given the clip a palette color; the assignment replaces it, so that
// a test can state the color it expects.
ClipRegion makeClip(qint64 startMs, qint64 endMs, const QString &name, const QColor &color)
{
    ClipRegion clip(startMs, endMs, name);
    clip.color = color;
    return clip;
}

// A parse failure only warns here. The root then stays empty and reads as a project of defaults,
// so the caller's own comparisons have to reveal the failure.
ProjectData readBack(const QByteArray &text)
{
    QJsonObject root;
    QString error;
    if (!ProjectFile::parse(text, &root, &error))
        qWarning() << "parse failed:" << error;
    return ProjectFile::fromJson(root);
}

// One line per project, so that a table row can state the whole expected reading.
QString describe(const ProjectData &data)
{
    // A dash marks a key that was absent, which keeps it apart from a key that was present but
    // read as 0. Marks have no such form: their flag and time are both printed, so "no@250" shows
    // a time kept for an unset mark.
    const auto optional = [](bool present, const QString &value) {
        return present ? value : QStringLiteral("-");
    };
    QStringList clips;
    // The name is filled in last, so a percent sign followed by a digit inside it cannot be taken
    // for a placeholder.
    for (const ClipRegion &clip : data.clips)
        clips
            << QStringLiteral("%1..%2'%3'").arg(clip.startMs).arg(clip.endMs).arg(clip.customName);
    return QStringLiteral("audio=%1 pos=%2 zoom=%3 scroll=%4 in=%5@%6 out=%7@%8 clips=%9")
        .arg(data.audioFile,
             optional(data.hasPlayheadPosition, QString::number(data.playheadPosition)),
             optional(data.hasZoomLevel, QString::number(data.zoomLevel)),
             optional(data.hasScrollOffset, QString::number(data.scrollOffset)),
             data.hasMarkIn ? QStringLiteral("yes") : QStringLiteral("no"),
             QString::number(data.markInMs),
             data.hasMarkOut ? QStringLiteral("yes") : QStringLiteral("no"),
             QString::number(data.markOutMs), clips.join(QLatin1Char(',')));
}

// The marker text keeps a file that cannot be opened apart from an empty one, so a comparison with
// expected contents fails visibly.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

bool writeFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

// Clip i starts at i seconds and lasts 500 ms, so clip 3 covers 3000..3500. Even the last of
// 100,000 clips starts at 99,999,000 ms, far below the bound at which times are clamped on
// reading.
ProjectData manyClips(int count)
{
    ProjectData data;
    data.audioFile = QStringLiteral("/music/long.wav");
    data.clips.reserve(count);
    for (int i = 0; i < count; ++i)
        data.clips.append(ClipRegion(qint64(i) * 1000, qint64(i) * 1000 + 500,
                                     QStringLiteral("Clip number %1").arg(i)));
    return data;
}

} // namespace

class ProjectFileTest : public QObject
{
    Q_OBJECT
private slots:
    void toJson_writesEveryKeyIndentedInAlphabeticalOrder();
    void roundTrip_restoresEverythingWithNewIds_data();
    void roundTrip_restoresEverythingWithNewIds();
    void fromJson_appliesReadingRules_data();
    void fromJson_appliesReadingRules();
    void fromJson_takesStoredColorOnlyWithColorR_andContinuesPalette();
    void fromJson_treatsNonFiniteViewValuesAsAbsent_data();
    void fromJson_treatsNonFiniteViewValuesAsAbsent();
    void fromJson_readsHundredThousandClips();
    void parse_refusesTextThatIsNotAJsonDocument_data();
    void parse_refusesTextThatIsNotAJsonDocument();
    void readFile_reportsWhyItCannotOpen_data();
    void readFile_reportsWhyItCannotOpen();
    void save_replacesOldFileAndReadsBack();
    void save_failsAndKeepsOldFile_whenTargetCannotBeWritten_data();
    void save_failsAndKeepsOldFile_whenTargetCannotBeWritten();
    void save_failsAndKeepsOldFile_whenWritingFails_data();
    void save_failsAndKeepsOldFile_whenWritingFails();
    void withProjectSuffix_appendsTarnwickUnlessProjectSuffix_data();
    void withProjectSuffix_appendsTarnwickUnlessProjectSuffix();
    void suggestedPath_usesAudioBaseNameOrUntitled_data();
    void suggestedPath_usesAudioBaseNameOrUntitled();
};

// Compares the whole output byte for byte, so a changed key name, indent, number format or key
// order fails here. Files already saved by users depend on the key names.
void ProjectFileTest::toJson_writesEveryKeyIndentedInAlphabeticalOrder()
{
    ProjectData data;
    data.audioFile = QStringLiteral("/music/song.mp3");
    data.playheadPosition = 1234;
    data.zoomLevel = 2.5;
    data.scrollOffset = 0.125;
    // The unnamed clip must still get its customName key, as an empty string, and a palette color
    // is written as numbers like any other.
    data.clips << makeClip(1000, 2500, QStringLiteral("Intro"), QColor(1, 2, 3))
               << makeClip(3000, 4000, QString(), QColor(255, 238, 88));
    data.hasMarkIn = true;
    data.markInMs = 500;
    // An unset mark is written all the same.
    data.hasMarkOut = false;
    data.markOutMs = 0;

    // The raw string begins directly at the brace and ends with a line break after the last one,
    // so the trailing newline is part of the expected text. Its inner lines must not be
    // re-indented with the code.
    const QByteArray expected = R"({
    "audioFile": "/music/song.mp3",
    "clips": [
        {
            "colorB": 3,
            "colorG": 2,
            "colorR": 1,
            "customName": "Intro",
            "endMs": 2500,
            "startMs": 1000
        },
        {
            "colorB": 88,
            "colorG": 238,
            "colorR": 255,
            "customName": "",
            "endMs": 4000,
            "startMs": 3000
        }
    ],
    "hasMarkIn": true,
    "hasMarkOut": false,
    "markInMs": 500,
    "markOutMs": 0,
    "playheadPosition": 1234,
    "scrollOffset": 0.125,
    "version": "1.0",
    "zoomLevel": 2.5
}
)";
    QCOMPARE(ProjectFile::toJson(data), expected);
}

void ProjectFileTest::roundTrip_restoresEverythingWithNewIds_data()
{
    QTest::addColumn<ProjectData>("data");

    // Two clips share a start and overlap, so the row shows that clips are neither merged nor
    // rejected. The black one shows that a stored color of all zeros is not mistaken for a missing
    // color.
    ProjectData typical;
    typical.audioFile = QStringLiteral("/home/user/Music/Live set.flac");
    typical.playheadPosition = 61500;
    typical.zoomLevel = 7.25;
    typical.scrollOffset = 0.3;
    typical.clips << makeClip(1000, 3000, QStringLiteral("Verse one"), QColor(10, 20, 30))
                  << makeClip(5000, 9000, QString(), kPalette.at(3))
                  << makeClip(5000, 6000, QStringLiteral("Overlap"), QColor(0, 0, 0));
    typical.hasMarkIn = true;
    typical.markInMs = 1200;
    typical.hasMarkOut = true;
    typical.markOutMs = 8800;
    QTest::newRow("typical project") << typical;

    // Quotes, backslashes, a line break, a tab and characters outside ASCII must survive escaping
    // and UTF-8. One third and 0.1 + 0.2, which is 0.30000000000000004 as a double, would show a
    // writer that rounds to a few digits. The clip 9000..1000 must come back reversed, not
    // swapped. The mark flags stay at their defaults, so the times show that an unset mark keeps
    // its value.
    ProjectData extreme;
    extreme.audioFile = QStringLiteral("C:\\Users\\Zoë\\\"quoted\"\n/ü €.mp3");
    extreme.playheadPosition = ProjectFile::MaxTimeMs;
    extreme.zoomLevel = 1.0 / 3.0;
    extreme.scrollOffset = 0.1 + 0.2;
    extreme.clips << makeClip(0, ProjectFile::MaxTimeMs,
                              QStringLiteral("Tab\tand \"quotes\" and \\ and 🎵"),
                              QColor(255, 255, 255))
                  << makeClip(9000, 1000, QStringLiteral("Reversed"), QColor(255, 0, 128));
    extreme.markInMs = ProjectFile::MaxTimeMs;
    extreme.markOutMs = 0;
    QTest::newRow("times at their bounds and awkward text") << extreme;

    QTest::newRow("empty project") << ProjectData();
}

void ProjectFileTest::roundTrip_restoresEverythingWithNewIds()
{
    QFETCH(ProjectData, data);

    const ProjectData read = readBack(ProjectFile::toJson(data));

    QCOMPARE(read.audioFile, data.audioFile);
    // The rows never set these three flags. They tell whether a key was found in the text, and
    // toJson writes all three keys even for an empty project.
    QVERIFY(read.hasPlayheadPosition && read.hasZoomLevel && read.hasScrollOffset);
    QCOMPARE(read.playheadPosition, data.playheadPosition);
    // QCOMPARE on doubles allows a tiny relative difference, so this checks the value and not its
    // last bit.
    QCOMPARE(read.zoomLevel, data.zoomLevel);
    QCOMPARE(read.scrollOffset, data.scrollOffset);
    QCOMPARE(read.hasMarkIn, data.hasMarkIn);
    QCOMPARE(read.hasMarkOut, data.hasMarkOut);
    QCOMPARE(read.markInMs, data.markInMs);
    QCOMPARE(read.markOutMs, data.markOutMs);
    // A failed QCOMPARE leaves the function, so unequal sizes stop the test before at(i) could run
    // past the end of read.clips.
    QCOMPARE(read.clips.size(), data.clips.size());
    QSet<QString> ids;
    for (qsizetype i = 0; i < data.clips.size(); ++i) {
        const ClipRegion &original = data.clips.at(i);
        const ClipRegion &clip = read.clips.at(i);
        QCOMPARE(clip.startMs, original.startMs);
        QCOMPARE(clip.endMs, original.endMs);
        QCOMPARE(clip.customName, original.customName);
        QCOMPARE(clip.color, original.color);
        QCOMPARE(clip.id.size(), 36);
        // The file carries no id, so each clip read gets a fresh one. The set drops duplicates, so
        // its size equals the clip count only if all ids differ; an empty project passes with 0
        // and 0.
        QVERIFY(clip.id != original.id);
        ids.insert(clip.id);
    }
    QCOMPARE(ids.size(), read.clips.size());
}

// Each row pairs a JSON text with the one-line form that describe() must give for it. Together the
// rows fix the rule that a value of the wrong type never stops the load: it falls back to a zero,
// false or empty value.
void ProjectFileTest::fromJson_appliesReadingRules_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("expected");

    const QString nothing = QStringLiteral("audio= pos=- zoom=- scroll=- in=no@0 out=no@0 clips=");
    QTest::newRow("empty object") << QByteArray("{}") << nothing;
    // The parse succeeds, because an array is a valid document, but the object inside it is not
    // looked into.
    QTest::newRow("top-level array reads as an empty object")
        << QByteArray(R"([{"audioFile": "/a.wav", "zoomLevel": 3}])") << nothing;
    // Nothing is converted: "100" is not read as 100, nor 1 as true. The view keys are present, so
    // they show 0 here, where a missing key would show a dash.
    QTest::newRow("wrong types everywhere")
        << QByteArray(R"({"audioFile": 5, "playheadPosition": "100", "zoomLevel": "2",
                          "scrollOffset": true, "clips": {"startMs": 5}, "hasMarkIn": "true",
                          "hasMarkOut": 1, "markInMs": "5", "markOutMs": [7]})")
        << QStringLiteral("audio= pos=0 zoom=0 scroll=0 in=no@0 out=no@0 clips=");
    QTest::newRow("null values are present but read as zero")
        << QByteArray(R"({"audioFile": null, "playheadPosition": null, "zoomLevel": null,
                          "scrollOffset": null, "clips": null})")
        << QStringLiteral("audio= pos=0 zoom=0 scroll=0 in=no@0 out=no@0 clips=");
    // An unusable element still becomes a clip, so the five elements give five clips and the later
    // ones keep their index.
    QTest::newRow("clip elements that are not objects read as 0..0")
        << QByteArray(R"({"clips": [1, "x", null, [], true]})")
        << QStringLiteral("audio= pos=- zoom=- scroll=- in=no@0 out=no@0 "
                          "clips=0..0'',0..0'',0..0'',0..0'',0..0''");
    // Each value falls back on its own: the last clip keeps its name although both times are
    // missing, and 2.5 gives 0 rather than 2.
    QTest::newRow("clip values of wrong types and missing keys")
        << QByteArray(R"({"clips": [{"startMs": "100", "endMs": 2.5, "customName": 7},
                                    {"startMs": null, "endMs": [1]},
                                    {"customName": "Only a name"}]})")
        << QStringLiteral("audio= pos=- zoom=- scroll=- in=no@0 out=no@0 "
                          "clips=0..0'',0..0'',0..0'Only a name'");
    // The bound is 1,000 hours: 3,600,000,000 ms.
    QTest::newRow("negative and enormous times are clamped, reversed ones kept")
        << QByteArray(R"({"playheadPosition": -5, "hasMarkIn": true, "hasMarkOut": true,
                          "markInMs": 9223372036854775807, "markOutMs": -9223372036854775808,
                          "clips": [{"startMs": -20, "endMs": -10},
                                    {"startMs": 5000, "endMs": 1000},
                                    {"startMs": 9223372036854775807,
                                     "endMs": -9223372036854775808}]})")
        << QStringLiteral("audio= pos=0 zoom=- scroll=- in=yes@3600000000 out=yes@0 "
                          "clips=0..0'',5000..1000'',3600000000..0''");
    // Too large has two outcomes. 9223372036854775807 still fits 64 bits and is clamped to
    // 3600000000, as in the row above, while 9223372036854775808 does not fit and reads as 0. A
    // fraction is not rounded either, so 2000.5 also gives 0.
    QTest::newRow("times beyond 64 bits or with fractions read as zero")
        << QByteArray(R"({"playheadPosition": 9223372036854775808, "markInMs": 1e300,
                          "clips": [{"startMs": 1e19, "endMs": 2000.5}]})")
        << QStringLiteral("audio= pos=0 zoom=- scroll=- in=no@0 out=no@0 clips=0..0''");
    // The value counts, not its spelling: 1.5e3 is 1500. The markOutMs of 250 is kept although
    // hasMarkOut is missing and reads as false.
    QTest::newRow("integral numbers written as doubles are integers")
        << QByteArray(R"({"playheadPosition": 1.5e3, "markOutMs": 250.0,
                          "clips": [{"startMs": 1e3, "endMs": 2000.0}]})")
        << QStringLiteral("audio= pos=1500 zoom=- scroll=- in=no@0 out=no@250 clips=1000..2000''");
    // The version is not checked, and neither is whether audioFile names a playable file: a folder
    // passes. Code that uses the zoom and scroll values must expect numbers out of range, such as
    // 80 and -3.
    QTest::newRow("any version, unknown keys, view values left for the view to clamp")
        << QByteArray(R"({"version": "99.9", "extra": {"deep": [[1], {"x": 2}]},
                          "audioFile": "/tmp", "zoomLevel": 80, "scrollOffset": -3})")
        << QStringLiteral("audio=/tmp pos=- zoom=80 scroll=-3 in=no@0 out=no@0 clips=");
    // A key in the wrong case counts as unknown and is ignored, so the result equals that of the
    // empty object.
    QTest::newRow("keys are case-sensitive")
        << QByteArray(R"({"AudioFile": "/a.wav", "ZoomLevel": 2, "Clips": [{}]})") << nothing;
}

void ProjectFileTest::fromJson_appliesReadingRules()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, expected);

    QJsonObject root;
    QString error;
    QVERIFY2(ProjectFile::parse(text, &root, &error), qPrintable(error));
    QCOMPARE(describe(ProjectFile::fromJson(root)), expected);
}

void ProjectFileTest::fromJson_takesStoredColorOnlyWithColorR_andContinuesPalette()
{
    // Earlier tests have moved the shared palette position by an unknown amount, so a probe clip
    // shows where it stands now. The probe uses up that place, and the clip at index i of the text
    // below gets place before + 1 + i.
    const qsizetype before = kPalette.indexOf(ClipRegion(0, 0).color);
    QVERIFY(before >= 0);

    // The presence of colorR decides. With it, the stored channels are used, each limited to
    // 0..255: 300 becomes 255, -4 becomes 0, and a missing colorG is 0. In the fifth clip "red"
    // and 1e300 read as 0, while the largest 64-bit integer is limited to 255, which gives pure
    // blue. Without colorR, the fourth clip keeps its palette color and its 9s are ignored.
    const ProjectData read = readBack(R"({"clips": [
        {},
        {"colorR": 1, "colorG": 2, "colorB": 3},
        {"colorR": 300, "colorB": -4},
        {"colorG": 9, "colorB": 9},
        {"colorR": "red", "colorG": 1e300, "colorB": 9223372036854775807},
        {}
    ]})");

    // With before at 6, the palette colors used are entries 7, 2 and 4, since 7, 10 and 12 are
    // taken modulo 8. The places between them are used up by the clips with stored colors.
    const QList<QColor> expected = {
        kPalette.at((before + 1) % 8), QColor(1, 2, 3),   QColor(255, 0, 0),
        kPalette.at((before + 4) % 8), QColor(0, 0, 255), kPalette.at((before + 6) % 8)};
    QCOMPARE(read.clips.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QCOMPARE(read.clips.at(i).color, expected.at(i));
        QCOMPARE(read.clips.at(i).color.alpha(), 255);
    }
    // Loaded clips advance the palette even when their stored color replaces it.
    QCOMPARE(ClipRegion(0, 0).color, kPalette.at((before + 7) % 8));
}

void ProjectFileTest::fromJson_treatsNonFiniteViewValuesAsAbsent_data()
{
    QTest::addColumn<double>("value");
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity();
    QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity();
}

void ProjectFileTest::fromJson_treatsNonFiniteViewValuesAsAbsent()
{
    QFETCH(double, value);
    // The parser refuses such numbers; an object built in code may still carry them.
    const QJsonObject clip{{QStringLiteral("startMs"), value},
                           {QStringLiteral("endMs"), value},
                           {QStringLiteral("colorR"), value}};
    // The object goes straight to fromJson, without the parse step that the other reading tests
    // take first.
    const QJsonObject root{{QStringLiteral("zoomLevel"), value},
                           {QStringLiteral("scrollOffset"), value},
                           {QStringLiteral("playheadPosition"), value},
                           {QStringLiteral("markInMs"), value},
                           {QStringLiteral("clips"), QJsonArray{clip}}};

    const ProjectData read = ProjectFile::fromJson(root);

    // Absent means that the flags stay false and the defaults 1.0 and 0.0 remain. This differs
    // from a null or a string under the same key, which counts as present and reads as 0.
    QCOMPARE(read.hasZoomLevel, false);
    QCOMPARE(read.hasScrollOffset, false);
    QCOMPARE(read.zoomLevel, 1.0);
    QCOMPARE(read.scrollOffset, 0.0);
    // Integers follow the ordinary rule: not integral, so 0.
    QCOMPARE(describe(read),
             QStringLiteral("audio= pos=0 zoom=- scroll=- in=no@0 out=no@0 clips=0..0''"));
    // colorR is present, though useless, so the stored color wins over the palette. Its channels
    // all read as 0, which gives black.
    QCOMPARE(read.clips.at(0).color, QColor(0, 0, 0));
}

// Checks a large project for correct contents. The timings are only printed, so a slow machine
// cannot fail the test.
void ProjectFileTest::fromJson_readsHundredThousandClips()
{
    const int count = 100000;
    const ProjectData data = manyClips(count);

    QElapsedTimer timer;
    timer.start();
    const QByteArray text = ProjectFile::toJson(data);
    // restart() returns the time so far and starts again from zero, so readMs covers only parsing
    // and conversion.
    const qint64 writeMs = timer.restart();
    const ProjectData read = readBack(text);
    const qint64 readMs = timer.elapsed();
    qDebug() << "100000 clips:" << text.size() << "bytes, written in" << writeMs << "ms, read in"
             << readMs << "ms";

    QCOMPARE(read.clips.size(), count);
    // The first, second, middle and last clips stand for the rest; a shift or a lost element would
    // show in the later ones.
    for (int i : {0, 1, count / 2, count - 1}) {
        QCOMPARE(read.clips.at(i).startMs, qint64(i) * 1000);
        QCOMPARE(read.clips.at(i).endMs, qint64(i) * 1000 + 500);
        QCOMPARE(read.clips.at(i).customName, QStringLiteral("Clip number %1").arg(i));
        QCOMPARE(read.clips.at(i).color, data.clips.at(i).color);
    }
}

// The expected messages are the JSON parser's own wording, compared exactly, so a Qt release that
// rewords them would fail these rows.
void ProjectFileTest::parse_refusesTextThatIsNotAJsonDocument_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("error");

    QTest::newRow("plain text") << QByteArray("This is not a project") << "illegal value";
    QTest::newRow("empty file") << QByteArray() << "illegal value";
    QTest::newRow("top-level number") << QByteArray("42") << "illegal value";
    // The length of 5 is given because the first byte is NUL; without it the text would end there
    // and the row would only repeat the empty file.
    QTest::newRow("binary bytes") << QByteArray("\x00\xff\xfe{\x01", 5) << "illegal value";
    QTest::newRow("cut off in the middle")
        << QByteArray(R"({"audioFile": "/a.wav", "clips": [)") << "unterminated array";
    QTest::newRow("NaN") << QByteArray(R"({"zoomLevel": NaN})") << "illegal number";
    // 1e999 is well-formed JSON but lies beyond the largest double, about 1.8e308. It is refused
    // rather than read as infinity.
    QTest::newRow("number beyond double")
        << QByteArray(R"({"zoomLevel": 1e999})") << "illegal number";
    // The 100,000 open brackets are also never closed, yet the error names the nesting: the parser
    // gives up at its depth limit, long before the end of the text.
    QTest::newRow("deep nesting") << QByteArray(R"({"clips": )") + QByteArray(100000, '[')
                                  << "too deeply nested document";
}

void ProjectFileTest::parse_refusesTextThatIsNotAJsonDocument()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, error);

    // A non-empty object makes any write to the output visible. A caller may therefore pass its
    // current object and still have it whole after a failed parse.
    const QJsonObject untouched{{QStringLiteral("audioFile"), QStringLiteral("/current.wav")}};
    QJsonObject root = untouched;
    QString errorString;
    QCOMPARE(ProjectFile::parse(text, &root, &errorString), false);
    QCOMPARE(errorString, error);
    QCOMPARE(root, untouched);
}

void ProjectFileTest::readFile_reportsWhyItCannotOpen_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("missing file") << QStringLiteral("missing.tarnwick");
    QTest::newRow("directory") << QStringLiteral("folder.tarnwick");
}

void ProjectFileTest::readFile_reportsWhyItCannotOpen()
{
    QFETCH(QString, name);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.tarnwick")));

    // As with parse, the output must keep its old value on failure. The error text varies with the
    // system, so it is only required not to be empty.
    QByteArray contents("previous");
    QString error;
    QCOMPARE(ProjectFile::readFile(dir.filePath(name), &contents, &error), false);
    QVERIFY(!error.isEmpty());
    QCOMPARE(contents, QByteArray("previous"));
}

void ProjectFileTest::save_replacesOldFileAndReadsBack()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("song_project.tarnwick"));
    QVERIFY(writeFile(path, "old contents that are longer than nothing"));
    ProjectData data;
    data.audioFile = QStringLiteral("/music/song.mp3");
    data.clips << makeClip(100, 200, QStringLiteral("A"), QColor(5, 6, 7));

    // A successful save must not touch the error string, so the return value, and not the string,
    // tells success from failure.
    QString error = QStringLiteral("untouched");
    QVERIFY(ProjectFile::save(path, data, &error));
    QCOMPARE(error, QStringLiteral("untouched"));

    QByteArray contents;
    QVERIFY(ProjectFile::readFile(path, &contents, &error));
    QCOMPARE(contents, ProjectFile::toJson(data));
    // The project must be alone in the folder: a temporary file left behind by the save would add
    // an entry.
    QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList{QStringLiteral("song_project.tarnwick")});
}

// Targets that cannot be replaced, each for a different reason. The paths refer to the files and
// folders that the test below builds for every row.
void ProjectFileTest::save_failsAndKeepsOldFile_whenTargetCannotBeWritten_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("path is a directory") << QStringLiteral("folder.tarnwick");
    QTest::newRow("folder does not exist") << QStringLiteral("missing/p.tarnwick");
    QTest::newRow("parent is a regular file") << QStringLiteral("plain.txt/p.tarnwick");
    // Permissions do not stop root.
    if (geteuid() != 0)
        QTest::newRow("folder is read-only") << QStringLiteral("readonly/p.tarnwick");
}

void ProjectFileTest::save_failsAndKeepsOldFile_whenTargetCannotBeWritten()
{
    QFETCH(QString, target);
    QTemporaryDir dir;
    QDir root(dir.path());
    QVERIFY(root.mkdir(QStringLiteral("folder.tarnwick")));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("folder.tarnwick/inside.txt")), "inside"));
    QVERIFY(root.mkdir(QStringLiteral("readonly")));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("plain.txt")), "plain"));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("readonly/p.tarnwick")), "old project"));
    // The project inside is written first, since the folder accepts no new entries after this. The
    // execute right stays so that the files inside can still be reached and compared.
    QVERIFY(QFile::setPermissions(dir.filePath(QStringLiteral("readonly")),
                                  QFile::ReadOwner | QFile::ExeOwner));
    // Walks the whole tree, because a stray file could appear in any subfolder. The iterator
    // promises no order, so the entries are sorted to make two listings comparable.
    const auto listing = [&root] {
        QStringList entries;
        QDirIterator it(root.path(), QDir::NoDotAndDotDot | QDir::AllEntries,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            entries << it.next();
        entries.sort();
        return entries;
    };
    const QStringList before = listing();

    QString error;
    const bool saved = ProjectFile::save(dir.filePath(target), manyClips(3), &error);
    // The rights come back before the first check. A failed check leaves the function at once, and
    // the temporary folder could then not delete what lies in the read-only one. The result of
    // save is held in a variable for the same reason.
    QFile::setPermissions(dir.filePath(QStringLiteral("readonly")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QCOMPARE(saved, false);
    QVERIFY(!error.isEmpty());
    QCOMPARE(listing(), before);
    QCOMPARE(readAll(dir.filePath(QStringLiteral("plain.txt"))), QByteArray("plain"));
    QCOMPARE(readAll(dir.filePath(QStringLiteral("folder.tarnwick/inside.txt"))),
             QByteArray("inside"));
    // The file itself is still writable; only its folder is not. Saving must fail all the same, so
    // it may not fall back to writing over the old file in place, where an interrupted write would
    // destroy it.
    QCOMPARE(readAll(dir.filePath(QStringLiteral("readonly/p.tarnwick"))),
             QByteArray("old project"));
}

void ProjectFileTest::save_failsAndKeepsOldFile_whenWritingFails_data()
{
    QTest::addColumn<int>("clips");
    QTest::addColumn<int>("limit");
    // Each clip takes well over 100 bytes of indented JSON, so 5000 clips come to more than
    // 500,000 bytes and pass the limit of 16,384 early on.
    QTest::newRow("disk fills up part way through a large file") << 5000 << 16 * 1024;
    // Small enough to sit in the write buffer until the commit.
    QTest::newRow("disk full before a small file's first byte") << 3 << 0;
}

void ProjectFileTest::save_failsAndKeepsOldFile_whenWritingFails()
{
    QFETCH(int, clips);
    QFETCH(int, limit);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.tarnwick"));
    QVERIFY(writeFile(path, "old project"));
    const ProjectData data = manyClips(clips);

    QString error;
    bool saved = true;
    {
        // The inner block confines the limit object to the save. The old project is written before
        // it, and the comparisons, which may read files or print, come after it.
        const FileSizeLimit sizeLimit(static_cast<rlim_t>(limit));
        QVERIFY(sizeLimit.isActive());
        saved = ProjectFile::save(path, data, &error);
    }

    QCOMPARE(saved, false);
    // The system's own reason.
    QCOMPARE(error, qt_error_string(EFBIG));
    // The failed save must leave no trace: the old project is whole, and the partly written
    // replacement is gone from the folder.
    QCOMPARE(readAll(path), QByteArray("old project"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList{QStringLiteral("p.tarnwick")});
}

// Only the exact lower-case endings .tarnwick and .json count. Anything else is kept and extended,
// never replaced, so "live.set.mp3" keeps its "mp3" in the new name.
void ProjectFileTest::withProjectSuffix_appendsTarnwickUnlessProjectSuffix_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    QTest::newRow("bare name") << "/p/song"
                               << "/p/song.tarnwick";
    QTest::newRow("tarnwick kept") << "/p/song.tarnwick"
                                   << "/p/song.tarnwick";
    QTest::newRow("json kept") << "/p/song.json"
                               << "/p/song.json";
    QTest::newRow("upper-case suffix is not a project suffix") << "/p/song.TARNWICK"
                                                               << "/p/song.TARNWICK.tarnwick";
    QTest::newRow("upper-case json") << "/p/song.JSON"
                                     << "/p/song.JSON.tarnwick";
    QTest::newRow("other suffix") << "/p/live.set.mp3"
                                  << "/p/live.set.mp3.tarnwick";
}

void ProjectFileTest::withProjectSuffix_appendsTarnwickUnlessProjectSuffix()
{
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    QCOMPARE(ProjectFile::withProjectSuffix(typed), saved);
}

// The audio file gives only its base name; its folder is dropped in favor of the one passed in.
// Without an audio file the name is plain "Untitled", with no "_project" added. For
// "live.set.flac" the base name is "live", which gives "live_project.tarnwick".
void ProjectFileTest::suggestedPath_usesAudioBaseNameOrUntitled_data()
{
    QTest::addColumn<QString>("audioFile");
    QTest::addColumn<QString>("suggested");
    QTest::newRow("no audio file") << ""
                                   << "/home/u/Untitled.tarnwick";
    QTest::newRow("audio file") << "/music/song.mp3"
                                << "/home/u/song_project.tarnwick";
    QTest::newRow("base name ends at the first dot") << "/music/live.set.flac"
                                                     << "/home/u/live_project.tarnwick";
}

void ProjectFileTest::suggestedPath_usesAudioBaseNameOrUntitled()
{
    QFETCH(QString, audioFile);
    QFETCH(QString, suggested);
    QCOMPARE(ProjectFile::suggestedPath(QStringLiteral("/home/u"), audioFile), suggested);
}

// A core application is enough here: QColor is a plain value and needs no GUI application, so the
// test runs without a display.
QTEST_GUILESS_MAIN(ProjectFileTest)
#include "tst_projectfile.moc"
