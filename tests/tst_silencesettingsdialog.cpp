/*
 * Drives the silence settings dialog with simulated keys and clicks, then checks what it shows,
 * draws, creates and stores. A test builds a Fixture with known pauses, opens the dialog on the
 * fixture's view and editor, and works it through type(), choose() and button(). Results are read
 * back from the summary label, the view's silencePreview(), grabbed pixels, the clip model with
 * its undo stack, and SilencePreferences. The stored preferences are state shared between tests,
 * so init() sets them first, and a test that needs other values stores them before it creates its
 * dialog. The unit is chosen before a threshold is typed, because switching the unit converts the
 * text in the field.
 */
#include <cmath>

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QUndoStack>

#include "core/clips/ClipEditor.h"
#include "core/clips/ClipModel.h"
#include "core/analysis/LevelStatistics.h"
#include "core/analysis/SilencePreferences.h"
#include "core/analysis/SilenceText.h"
#include "gui/app/SilenceSettingsDialog.h"
#include "core/project/Document.h"
#include "gui/waveform/WaveformWidget.h"
#include "WindowTestSupport.h"

using WindowTestSupport::part;

// The settings dialog on a real view: the preview follows every value, Create Clips is one
// undo step, Cancel changes nothing, and the values outlive the program.
class SilenceSettingsDialogTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    // Qt Test pairs slots by name: the one ending in _data fills a table, then its namesake runs
    // once per row and reads the row with QFETCH.
    void preview_followsTheValues_data();
    void preview_followsTheValues();
    void preview_isDrawnOnTheWaveform();
    void preview_readsOverColouredClips_data();
    void preview_readsOverColouredClips();
    void preview_coversTheWholeFile();
    void preview_followsTheClips();
    void unitSwitch_convertsTheValue_data();
    void unitSwitch_convertsTheValue();
    void createClips_isOneUndoStep();
    void cancel_changesNothing();
    void settings_surviveARestart();
    void resetToDefaults_givesTheExactRule();
    void silentFile_givesNoClips();
    void fields_haveAccessibleNames();
};

namespace {

// 20 s at one peak per ms: sound, with pauses of 300 ms at 2 s, 600 ms at 5 s, 1 s at 9 s and
// 2 s at 14 s; the pauses sit at -40 dBFS.
struct Fixture
{
    // The default pause of 0.01 is 20*log10(0.01) = -40 dBFS. The sound at 0.8 is about -2 dBFS,
    // so a threshold between the two finds exactly the four pauses.
    Fixture(float pause = 0.01f)
    {
        QList<float> peaks(20000, 0.8f);
        for (const auto &[from, length] :
             {std::pair{2000, 300}, {5000, 600}, {9000, 1000}, {14000, 2000}})
            std::fill(peaks.begin() + from, peaks.begin() + from + length, pause);
        // 1000 px for 20000 ms makes a column 20 ms wide while the view is not zoomed; the pixel
        // tests derive their x positions from this.
        view.resize(1000, 300);
        // Without the mini-map, rows near the top and bottom belong to the waveform, where the
        // tests look for the preview's bands.
        view.setShowMiniMap(false);
        view.setClipModel(&model);
        document.setLevels(peaks, PeakPyramid());
        view.setDocument(&document);
        view.setDuration(20000);
        // At the very end the playhead stays away from the columns whose colours are compared.
        view.setPlayheadPosition(20000);
    }

    // The order of these members matters: model refers into document, and editor takes the model's
    // address. Destruction runs in reverse, so the editor and the view go before the document
    // whose clips they were given.
    Document document;
    ClipModel &model = *document.clips();
    WaveformWidget view;
    ClipEditor editor{&model};
};

// Replaces the text by key events, as a user would. Keys make a line edit emit textEdited, which
// setText() does not.
void type(QLineEdit *edit, const QString &text)
{
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

// Finds a button by its exact text. A missing one ends the program through qFatal(), so callers
// can use the result without a null check.
QPushButton *button(const QDialog &dialog, const QString &text)
{
    for (QPushButton *candidate : dialog.findChildren<QPushButton *>())
        if (candidate->text() == text)
            return candidate;
    qFatal("no button %s", qPrintable(text));
}

QString summary(const QDialog &dialog)
{
    return part<QLabel>(&dialog, "previewSummary")->text();
}

// Writes regions as text, such as "5000-5600 9000-10000", so that one QCOMPARE covers count, order
// and limits and a failure prints both lists.
QString spans(const QList<SilentRegion> &regions)
{
    QStringList text;
    for (const SilentRegion &region : regions)
        text.append(QStringLiteral("%1-%2").arg(region.startMs).arg(region.endMs));
    return text.join(QLatin1Char(' '));
}

using Unit = SilenceSettings::ThresholdMode;

// Picks an entry by its item data, so the order of the entries does not matter. setCurrentIndex()
// alone does not emit activated(), which Qt keeps for choices by the user, so it is emitted by
// hand, after the index is set so that a slot reads the new entry.
void choose(const QDialog &dialog, const char *name, int value)
{
    auto *box = part<QComboBox>(&dialog, name);
    const int index = box->findData(value);
    // A QVERIFY that fails here leaves just this helper: the test is marked as failed, but its
    // next lines still run.
    QVERIFY(index >= 0);
    box->setCurrentIndex(index);
    emit box->activated(index);
}

void chooseUnit(const QDialog &dialog, Unit unit)
{
    choose(dialog, "thresholdMode", int(unit));
}

Unit shownUnit(const QDialog &dialog)
{
    return Unit(part<QComboBox>(&dialog, "thresholdMode")->currentData().toInt());
}

// How far apart two colours read, as the web's accessibility guidelines measure it (1 to 21).
double contrast(const QColor &a, const QColor &b)
{
    // Relative luminance from 0 for black to 1 for white. The channels are first turned from sRGB
    // to linear light, with a straight line near black and a power curve above it; the three
    // weights add up to 1.
    const auto luminance = [](const QColor &c) {
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    // Sorting by max and min makes the order of the arguments irrelevant. Equal colours give 1,
    // black on white gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The best contrast any pixel of the area reaches against what was there.
double markContrast(const QImage &before, const QImage &after, const QRect &area)
{
    // 1 is the lowest contrast there is, so an unchanged area returns 1. QRect's bottom() and
    // right() lie inside the rectangle, hence <= in the loops: QRect(278, 150, 5, 1) covers x 278
    // to 282.
    double best = 1.0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            best = std::max(best, contrast(after.pixelColor(x, y), before.pixelColor(x, y)));
    return best;
}

} // namespace

// Qt Test calls this before each test function and before each row of a table, so values saved by
// Create Clips or Save do not decide where the next test starts.
void SilenceSettingsDialogTest::init()
{
    // The tests of the values typed start from the former rule (a threshold relative to the
    // loudest, no padding), which the expected clips were counted with.
    WindowTestSupport::resetSettings(
        {{"silenceDetection/thresholdMode", "relative"}, {"silenceDetection/paddingMs", 0}});
}

// An empty field means that nothing is typed, and an empty problem means that the values are
// valid. The expected lengths follow from the fixture's pauses.
void SilenceSettingsDialogTest::preview_followsTheValues_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fullScale");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("problem");
    // With a minimum of 500 ms the 300 ms pause does not count. The clips are 0-5, 5.6-9, 10-14
    // and 16-20 s, which last 5.0, 3.4, 4.0 and 4.0 s.
    QTest::newRow("defaults") << ""
                              << "" << false << "4 clips, shortest 3.4 s, longest 5.0 s"
                              << "";
    // 250 ms lets the 300 ms pause count too, so the first clip splits into 0-2 s and 2.3-5 s.
    QTest::newRow("shorter minimum silence")
        << "minSilence"
        << "250" << false << "5 clips, shortest 2.0 s, longest 4.0 s"
        << "";
    // Just the 2 s pause is long enough, which leaves 0-14 s and 16-20 s.
    QTest::newRow("longer minimum silence")
        << "minSilence"
        << "1500" << false << "2 clips, shortest 4.0 s, longest 14.0 s"
        << "";
    // The clip from 5.6 to 9 s lasts 3400 ms and drops out; the other three stay as they are.
    QTest::newRow("longer minimum clip")
        << "minClip"
        << "3500" << false << "3 clips, shortest 4.0 s, longest 5.0 s"
        << "";
    // A clip grows by 200 ms on each side that borders a pause, so 5.6-9 s becomes 5.4-9.2 s, or
    // 3.8 s. The first clip cannot start before 0 and grows at its end alone, to 5.2 s.
    QTest::newRow("padding") << "padding"
                             << "200" << false << "4 clips, shortest 3.8 s, longest 5.2 s"
                             << "";
    QTest::newRow("full scale above the pauses")
        << "threshold"
        << "-30" << true << "4 clips, shortest 3.4 s, longest 5.0 s"
        << "";
    // The pauses at -40 dBFS are louder than -60, so nothing is silent. The value itself is valid:
    // no problem text is expected, yet there is nothing to create.
    QTest::newRow("full scale below the pauses") << "threshold"
                                                 << "-60" << true << "No silence below -60 dB found"
                                                 << "";
    QTest::newRow("threshold out of range")
        << "threshold"
        << "-100" << false << "Correct the marked values to see the clips"
        << "Between -90 and -1 dB";
    QTest::newRow("threshold not a number")
        << "threshold"
        << "low" << false << "Correct the marked values to see the clips"
        << "Enter a level in dB, such as -30";
    QTest::newRow("minimum silence out of range")
        << "minSilence"
        << "10" << false << "Correct the marked values to see the clips"
        << "Between 20 and 60000 ms";
    // A negative number gets the message about the form of the entry, not the one about the range.
    QTest::newRow("padding not a number")
        << "padding"
        << "-5" << false << "Correct the marked values to see the clips"
        << "Enter whole milliseconds, such as 500";
}

void SilenceSettingsDialogTest::preview_followsTheValues()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(bool, fullScale);
    QFETCH(QString, summary);
    QFETCH(QString, problem);
    Fixture fixture;
    SilenceSettingsDialog dialog(&fixture.view, &fixture.editor);
    dialog.show();
    // This has to come before the typing: a later switch would convert the number just typed to
    // the other unit.
    if (fullScale)
        chooseUnit(dialog, Unit::FullScale);
    if (!field.isEmpty())
        type(part<QLineEdit>(&dialog, qPrintable(field)), text);

    // The fetched string hides the helper of the same name, so the function is reached through the
    // global scope.
    QCOMPARE(::summary(dialog), summary);
    const bool valid = problem.isEmpty();
    if (!field.isEmpty())
        QCOMPARE(part<QLabel>(&dialog, qPrintable(field + "Problem"))->text(), problem);
    // Valid values are not enough for the button: "No silence below -60 dB found" is a valid
    // result that leaves it disabled.
    QCOMPARE(button(dialog, "Create Clips")->isEnabled(), valid && summary.contains("clips,"));
    // A valid entry that finds no silence still leaves a preview on the view; an invalid one takes
    // it away.
    QCOMPARE(fixture.view.silencePreview().has_value(), valid);
    // The first word of the summary is the count, such as "4" in "4 clips, shortest 3.4 s", and
    // has to agree with the clips held by the view.
    if (valid && summary.contains("clips,"))
        QCOMPARE(QString::number(fixture.view.silencePreview()->clips.size()),
                 summary.section(' ', 0, 0));
    // Previewing alone adds no clip to the model.
    QVERIFY(fixture.model.isEmpty());
}

void SilenceSettingsDialogTest::preview_isDrawnOnTheWaveform()
{
    Fixture fixture;
    fixture.view.show();
    // x 475 lies in the 1 s pause from 9 s, x 300 in sound.
    const QImage before = fixture.view.grab().toImage();
    {
        // The inner block destroys the dialog before the last checks, so they cover a view that
        // has outlived it.
        SilenceSettingsDialog dialog(&fixture.view, &fixture.editor);
        dialog.show();
        const QImage shown = fixture.view.grab().toImage();
        QVERIFY(shown.pixelColor(475, 150).lightness() < before.pixelColor(475, 150).lightness());
        // Sound has to keep its exact colour, while for the pause it is enough that the pixel gets
        // darker.
        QCOMPARE(shown.pixelColor(300, 150), before.pixelColor(300, 150));
        button(dialog, "Cancel")->click();
    }
    QVERIFY(!fixture.view.silencePreview());
    QCOMPARE(fixture.view.grab().toImage().pixelColor(475, 150), before.pixelColor(475, 150));
}

// A user must tell the would-be clips from the clips there are, whatever their colour and the
// theme: at a clip edge and along the band, some part of the mark stands out from the picture.
void SilenceSettingsDialogTest::preview_readsOverColouredClips_data()
{
    QTest::addColumn<QColor>("clipColor");
    QTest::addColumn<int>("theme");
    QTest::newRow("yellow clip, dark theme") << QColor(255, 200, 40) << 0;
    QTest::newRow("blue clip, dark theme") << QColor(66, 165, 245) << 0;
    QTest::newRow("white clip, dark theme") << QColor(255, 255, 255) << 0;
    QTest::newRow("yellow clip, light theme") << QColor(255, 200, 40) << 4;
    QTest::newRow("orange clip, light theme") << QColor(255, 167, 38) << 4;
    QTest::newRow("purple clip, high contrast") << QColor(171, 71, 188) << 5;
}

void SilenceSettingsDialogTest::preview_readsOverColouredClips()
{
    QFETCH(QColor, clipColor);
    QFETCH(int, theme);
    Fixture fixture;
    fixture.view.setColorTheme(theme);
    // One clip over the whole file puts the clip colour behind every column that is measured.
    ClipRegion everything(0, 20000);
    everything.color = clipColor;
    fixture.model.addClip(everything);
    fixture.view.show();
    const QImage before = fixture.view.grab().toImage();
    SilenceSettingsDialog dialog(&fixture.view, &fixture.editor);
    // Index 1 keeps the existing clips and fills the gaps between them. A clip over the whole file
    // leaves no gap, so that choice would leave no would-be clip to measure.
    part<QComboBox>(&dialog, "existingClips")->setCurrentIndex(0);
    dialog.show();
    QVERIFY(fixture.view.silencePreview());
    const QImage shown = fixture.view.grab().toImage();

    // The would-be clip from 5.6 s starts at x 280; its bands run along the wave's top and
    // bottom, a few rows each.
    const double edge = markContrast(before, shown, QRect(278, 150, 5, 1));
    // x 400 is 8 s, well inside the would-be clip from 5.6 to 9 s, so the edge marks at x 280 and
    // 450 do not take part. The rows read are 25 to 31 here and 293 to 299, the last of the view,
    // below.
    const double top = markContrast(before, shown, QRect(400, 25, 1, 7));
    const double bottom = markContrast(before, shown, QRect(400, 293, 1, 7));
    // One check for all three places, so that a failure prints the three ratios together.
    QVERIFY2(
        edge >= 4.5 && top >= 4.5 && bottom >= 4.5,
        qPrintable(QStringLiteral("edge %1, top %2, bottom %3").arg(edge).arg(top).arg(bottom)));
    // Sound off the edges and bands keeps its look.
    QCOMPARE(shown.pixelColor(400, 150), before.pixelColor(400, 150));
}

// Zoomed into the first two seconds: the preview still holds every clip of the file, the
// mini-map shades the pauses out of sight, and scrolling there shows them in the view.
void SilenceSettingsDialogTest::preview_coversTheWholeFile()
{
    Fixture fixture;
    fixture.view.setShowMiniMap(true);
    fixture.view.show();
    // Zoom 10 shows 2 s in 1000 columns, 2 ms each. The pauses that make the four clips all start
    // at 5 s or later, out of this view.
    fixture.view.setZoom(10.0);
    fixture.view.setScrollOffset(0.0);
    const QImage before = fixture.view.grab().toImage();
    SilenceSettingsDialog dialog(&fixture.view, &fixture.editor);
    dialog.show();
    QVERIFY(fixture.view.silencePreview());
    QCOMPARE(fixture.view.silencePreview()->clips.size(), 4);
    const QImage shown = fixture.view.grab().toImage();
    // The mini-map strip: x 750 lies in the 2 s pause from 14 s, x 600 in sound.
    const int strip = fixture.view.viewport().miniMapBottom() - 15;
    // The mini-map still spans the whole file at 20 ms per column: x 750 is 15 s and x 600 is 12
    // s.
    QVERIFY(shown.pixelColor(750, strip).lightness() < before.pixelColor(750, strip).lightness());
    QCOMPARE(shown.pixelColor(600, strip), before.pixelColor(600, strip));

    // 13-15 s in view: the pause from 14 s fills columns 500 on.
    fixture.view.setScrollOffset(0.65);
    const QImage scrolled = fixture.view.grab().toImage();
    // Closing the dialog at this scroll position gives the picture to compare with; the one taken
    // before shows the first two seconds and would not match.
    dialog.reject();
    const QImage plain = fixture.view.grab().toImage();
    QVERIFY(scrolled.pixelColor(750, 150).lightness() < plain.pixelColor(750, 150).lightness());
    QCOMPARE(scrolled.pixelColor(250, 150), plain.pixelColor(250, 150));
}

// Open beside the window, the dialog counts what it would add against the clips as they are
// now, also after an edit or an undo.
void SilenceSettingsDialogTest::preview_followsTheClips()
{
    Fixture fixture;
    SilenceSettingsDialog dialog(&fixture.view, &fixture.editor);
    dialog.show();
    auto *existing = part<QComboBox>(&dialog, "existingClips");
    // Index 1 keeps existing clips and fills the gaps, so the count depends on the clips in the
    // model.
    existing->setCurrentIndex(1);
    emit existing->activated(1);
    QCOMPARE(fixture.view.silencePreview()->clips.size(), 4);
    // The new clip lies inside the would-be clip from 10 to 14 s. That one is left out whole, not
    // cut into 10-11 s and 12-14 s, so the count falls to 3.
    fixture.editor.addClip(11000, 12000);
    // QTRY_COMPARE runs the event loop while it waits, so an update that comes after the edit has
    // returned is still seen.
    QTRY_COMPARE(fixture.view.silencePreview()->clips.size(), 3);
    QCOMPARE(summary(dialog), QStringLiteral("3 clips, shortest 3.4 s, longest 5.0 s"));
    fixture.model.undoStack()->undo();
    QTRY_COMPARE(fixture.view.silencePreview()->clips.size(), 4);
}

// Switching the unit keeps the level, so the preview keeps its pauses. On this level 1 s of
// sound at -8 dBFS and 1.5 s of noise at -46 dBFS take turns; the loudest part is at -6 dBFS
// (gain 2).
void SilenceSettingsDialogTest::unitSwitch_convertsTheValue_data()
{
    // The typed text is entered in the first unit and the shown text is expected after the switch.
    // samePauses is false where the threshold itself moves or no valid one was typed.
    QTest::addColumn<Unit>("from");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Unit>("to");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("samePauses");
    const Unit relative = Unit::RelativeToLoudest;
    const Unit fullScale = Unit::FullScale;
    const Unit automatic = Unit::Automatic;
    // A gain of 2 puts 20*log10(2), about 6 dB, between the two units: -26 relative to the loudest
    // is -32 dBFS, and -40 dBFS is -34 relative.
    QTest::newRow("relative to full scale") << relative << "-26" << fullScale << "-32" << true;
    QTest::newRow("full scale to relative") << fullScale << "-40" << relative << "-34" << true;
    QTest::newRow("a decimal") << relative << "-30.5" << fullScale << "-36.5" << true;
    // -88 would become -94, below the lowest value allowed, and stops at -90.
    QTest::newRow("kept within the range") << relative << "-88" << fullScale << "-90" << false;
    QTest::newRow("a value that is no level stays")
        << relative << "low" << fullScale << "low" << false;
    QTest::newRow("the same unit again") << fullScale << "-40" << fullScale << "-40" << true;
    // The automatic threshold shows in the field, and dBFS starts from it; Relative to loudest
    // starts from the old rule, 5 % of the loudest.
    QTest::newRow("automatic to full scale") << automatic << "" << fullScale << "auto" << true;
    QTest::newRow("automatic to relative") << automatic << "" << relative << "-26" << false;
}

void SilenceSettingsDialogTest::unitSwitch_convertsTheValue()
{
    QFETCH(Unit, from);
    QFETCH(QString, typed);
    QFETCH(Unit, to);
    QFETCH(QString, shown);
    QFETCH(bool, samePauses);
    Fixture fixture;
    LoudnessLevel level;
    level.msPerValue = 1.0;
    level.durationMs = 20000;
    level.gain = 2.0f;
    for (int i = 0; i < 20000; ++i)
        level.values.append(i % 2500 < 1000 ? 0.4f : 0.005f);
    SilenceSettingsDialog dialog(&fixture.view, &fixture.editor);
    // The conversion needs this level in place first. The fixture's own peaks reach 0.8, which
    // would put about 2 dB between the units in place of 6.
    dialog.setLevel(level);
    dialog.show();
    auto *field = part<QLineEdit>(&dialog, "threshold");
    chooseUnit(dialog, from);
    // In automatic mode the field is disabled and shows the threshold worked out from the level,
    // so nothing is typed. The expected text goes through the same formatting, which keeps
    // rounding out of the comparison.
    if (from == Unit::Automatic) {
        const double automaticDb = LevelStatistics(level).thresholdDb();
        QVERIFY(!field->isEnabled());
        QCOMPARE(field->text(), SilenceText::decibels(automaticDb));
        // The table cannot know the computed threshold, so its "auto" is replaced here.
        if (shown == "auto")
            shown = SilenceText::decibels(automaticDb);
        typed = field->text();
    } else {
        type(field, typed);
    }
    // auto makes a copy, which stays as it was while the switch changes the preview held by the
    // view.
    const auto pausesBefore = fixture.view.silencePreview();
    chooseUnit(dialog, to);

    QCOMPARE(field->text(), shown);
    QVERIFY(field->isEnabled());
    if (samePauses) {
        QVERIFY(pausesBefore);
        QVERIFY(fixture.view.silencePreview());
        QCOMPARE(spans(fixture.view.silencePreview()->silences), spans(pausesBefore->silences));
        QCOMPARE(part<QLabel>(&dialog, "thresholdProblem")->text(), QString());
    }
    // Back again gives the number typed.
    if (pausesBefore && to != from) {
        // Text that is no level leaves no preview and is not switched back, nor is a unit switched
        // to itself. The limited row cannot return to its start: -88 became -90, and -90 + 6 is
        // -84.
        chooseUnit(dialog, from);
        QCOMPARE(field->text(), typed == "-88" ? "-84" : typed);
    }
}

void SilenceSettingsDialogTest::createClips_isOneUndoStep()
{
    Fixture fixture;
    // A clip added through the model itself puts nothing on the undo stack, so the single step
    // counted below is the dialog's own.
    fixture.model.addClip(ClipRegion(100, 400, QStringLiteral("Mine")));
    SilenceSettingsDialog dialog(&fixture.view, &fixture.editor);
    dialog.show();
    type(part<QLineEdit>(&dialog, "minSilence"), QStringLiteral("250"));
    button(dialog, "Create Clips")->click();

    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(dialog.outcome());
    QCOMPARE(dialog.outcome()->created, 5);
    // Five clips and not six: the clip named "Mine" is gone.
    QCOMPARE(fixture.model.size(), 5); // replaced, the default
    // The second clip starts where the 300 ms pause from 2000 ms ends; init() set the padding to
    // 0.
    QCOMPARE(fixture.model.at(1).startMs, qint64(2300));
    QCOMPARE(fixture.model.undoStack()->count(), 1);
    QCOMPARE(fixture.model.undoStack()->undoText(), QStringLiteral("Auto-detect clips"));
    // Create Clips also stores the values it was run with.
    QCOMPARE(SilencePreferences::load().minSilenceMs, qint64(250));
    QVERIFY(!fixture.view.silencePreview());
    // One undo takes back the five new clips and returns the replaced one together with its name.
    fixture.model.undoStack()->undo();
    QCOMPARE(fixture.model.size(), 1);
    QCOMPARE(fixture.model.at(0).customName, QStringLiteral("Mine"));
}

void SilenceSettingsDialogTest::cancel_changesNothing()
{
    Fixture fixture;
    fixture.model.addClip(ClipRegion(100, 400));
    SilenceSettingsDialog dialog(&fixture.view, &fixture.editor);
    dialog.show();
    type(part<QLineEdit>(&dialog, "minSilence"), QStringLiteral("250"));
    type(part<QLineEdit>(&dialog, "padding"), QStringLiteral("50"));
    // Shows that the typed values were valid and previewed, so the missing preview at the end is
    // the work of Cancel.
    QVERIFY(fixture.view.silencePreview());
    button(dialog, "Cancel")->click();

    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(!dialog.outcome());
    QCOMPARE(fixture.model.size(), 1);
    QCOMPARE(fixture.model.undoStack()->count(), 0);
    QVERIFY(!fixture.view.silencePreview());
    // Neither the 250 nor the 50 was stored: what loads is still the rule that init() wrote.
    QVERIFY(SilencePreferences::load() == SilenceSettings::formerRule());
}

void SilenceSettingsDialogTest::settings_surviveARestart()
{
    Fixture fixture;
    {
        SilenceSettingsDialog dialog(&fixture.view, &fixture.editor);
        dialog.show();
        chooseUnit(dialog, Unit::FullScale);
        type(part<QLineEdit>(&dialog, "threshold"), QStringLiteral("-45.5"));
        type(part<QLineEdit>(&dialog, "minSilence"), QStringLiteral("300"));
        type(part<QLineEdit>(&dialog, "minClip"), QStringLiteral("250"));
        type(part<QLineEdit>(&dialog, "padding"), QStringLiteral("80"));
        auto *existing = part<QComboBox>(&dialog, "existingClips");
        existing->setCurrentIndex(1);
        emit existing->activated(1);
        // Speech detection disables the threshold field, as checked further down, so it is chosen
        // after the threshold has been typed.
        choose(dialog, "detectionMode", int(SilenceSettings::DetectionMode::Speech));
        button(dialog, "Save")->click();
        QVERIFY(fixture.model.isEmpty()); // Save only keeps the values
    }
    // A new settings object reads the file again, as the next launch does.
    const SilenceSettings loaded = SilencePreferences::load();
    QCOMPARE(loaded.thresholdMode, SilenceSettings::ThresholdMode::FullScale);
    // The level is compared in tenths of a dB, since the conversion to and from a float need not
    // give exactly -45.5.
    QCOMPARE(qRound(loaded.thresholdDb() * 10), -455);
    QCOMPARE(loaded.minSilenceMs, qint64(300));
    QCOMPARE(loaded.minClipMs, qint64(250));
    QCOMPARE(loaded.paddingMs, qint64(80));
    QCOMPARE(loaded.existingClips, SilenceSettings::ExistingClips::KeepAndFillGaps);
    QCOMPARE(loaded.detectionMode, SilenceSettings::DetectionMode::Speech);

    SilenceSettingsDialog again(&fixture.view, &fixture.editor);
    QCOMPARE(part<QLineEdit>(&again, "threshold")->text(), QStringLiteral("-45.5"));
    QCOMPARE(shownUnit(again), Unit::FullScale);
    QCOMPARE(part<QLineEdit>(&again, "minSilence")->text(), QStringLiteral("300"));
    QCOMPARE(part<QComboBox>(&again, "existingClips")->currentIndex(), 1);
    QCOMPARE(part<QComboBox>(&again, "detectionMode")->currentData().toInt(),
             int(SilenceSettings::DetectionMode::Speech));
    QVERIFY(!part<QLineEdit>(&again, "threshold")->isEnabled());
    // A dialog that was opened and not touched returns the loaded values exactly, although its
    // field shows a rounded level.
    QVERIFY(again.settings() == loaded);
}

void SilenceSettingsDialogTest::resetToDefaults_givesTheExactRule()
{
    // The stored values are chosen to differ from the defaults, so a reset that skipped one of
    // them would show.
    WindowTestSupport::resetSettings({{"silenceDetection/thresholdMode", "fullScale"},
                                      {"silenceDetection/threshold", 0.001},
                                      {"silenceDetection/minSilenceMs", 250},
                                      {"silenceDetection/paddingMs", 40},
                                      {"silenceDetection/detectionMode", "speech"}});
    Fixture fixture;
    SilenceSettingsDialog dialog(&fixture.view, &fixture.editor);
    // A stored factor of 0.001 is 20*log10(0.001) = -60 dB.
    QCOMPARE(part<QLineEdit>(&dialog, "threshold")->text(), QStringLiteral("-60"));
    // Typing the default's shown value gives the exact default, not its rounding.
    choose(dialog, "detectionMode", int(SilenceSettings::DetectionMode::Level));
    chooseUnit(dialog, Unit::RelativeToLoudest);
    type(part<QLineEdit>(&dialog, "threshold"), QStringLiteral("-26"));
    // -26 dB taken literally is a factor of about 0.0501, while 0.05 is -26.02 dB and is shown as
    // -26. The typed text has to lead to 0.05f itself.
    QCOMPARE(dialog.settings().threshold, 0.05f);
    button(dialog, "Reset to defaults")->click();

    QVERIFY(dialog.settings() == SilenceSettings());
    QCOMPARE(dialog.settings().threshold, 0.05f);
    QCOMPARE(shownUnit(dialog), SilenceSettings().thresholdMode);
    QCOMPARE(part<QComboBox>(&dialog, "detectionMode")->currentData().toInt(),
             int(SilenceSettings().detectionMode));
    QCOMPARE(part<QLineEdit>(&dialog, "minSilence")->text(), QStringLiteral("500"));
    // Expected texts taken from a default SilenceSettings follow a change of that default, unlike
    // the fixed 500 above.
    QCOMPARE(part<QLineEdit>(&dialog, "minClip")->text(),
             QString::number(SilenceSettings().minClipMs));
    QCOMPARE(part<QLineEdit>(&dialog, "padding")->text(),
             QString::number(SilenceSettings().paddingMs));
}

void SilenceSettingsDialogTest::silentFile_givesNoClips()
{
    Fixture fixture;
    // Replaces the fixture's peaks before the dialog opens. With zeros throughout, the loudest
    // value is 0 and there is no sound for a relative threshold to find.
    fixture.document.setLevels(QList<float>(20000, 0.0f), PeakPyramid());
    SilenceSettingsDialog dialog(&fixture.view, &fixture.editor);
    // The summary is ready once the dialog is constructed; this test never shows it.
    QCOMPARE(summary(dialog),
             QStringLiteral("No sound above -26 dB relative to the loudest found: no clips"));
    QVERIFY(!button(dialog, "Create Clips")->isEnabled());
}

// Creates the QApplication that widgets need and runs the test slots. The macro needs just the
// class declaration, so a test may be defined after it.
QTEST_MAIN(SilenceSettingsDialogTest)
void SilenceSettingsDialogTest::fields_haveAccessibleNames()
{
    Fixture fixture;
    SilenceSettingsDialog dialog(&fixture.view, &fixture.editor);
    dialog.show();
    int checked = 0;
    const QStringList unnamed = WindowTestSupport::unnamedControls(dialog, &checked);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
    // An empty list of unnamed controls would also come from a search that found no controls, so
    // the number looked at has a lower limit.
    QVERIFY(checked >= 8);
    QCOMPARE(part<QLineEdit>(&dialog, "minSilence")->accessibleName(),
             QStringLiteral("Minimum silence"));
}

#include "tst_silencesettingsdialog.moc"
