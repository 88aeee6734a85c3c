/*
 * Drives a ClipModel, directly or through a ClipEditor, and compares the outcome with exact
 * expected text. Recorder turns the model's signals into a list of short strings, and spans()
 * writes the clip list as one string, so order, times and names are checked together. A clip added
 * straight to the model leaves no undo step, while edits made through the editor push onto the
 * model's own undo stack. A Recorder logs only what happens after it is built, and take() empties
 * its log, so where both stand within a test decides which signals are compared.
 */
#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>

#include "core/clips/ClipEditor.h"
#include "core/clips/ClipModel.h"
#include "core/analysis/LoudnessLevel.h"

// The clip model's signals and the editor's undo steps, without any widget.
class ClipModelTest : public QObject
{
    Q_OBJECT
private slots:
    void changes_emitOneSignalNamingTheClip();
    void unchangedValues_emitNothing();
    void timeChange_keepsStartOrder();
    void restore_tellsOnlyTheDifferences();
    void bulkRestore_isOneReset();
    void selection_followsRemovalAndReset();
    void marks_emitOnChangeOnly();
    void undoRedo_emitTheInverseChanges();
    // Qt Test calls a slot ending in _data before the slot of the same name, which then runs once
    // per row. The two names must stay paired, or QFETCH finds no data.
    void split_data();
    void split();
    void createFromMarks_data();
    void createFromMarks();
    void clipsFromSilences_isOneUndoStep_data();
    void clipsFromSilences_isOneUndoStep();
    void nextClip_data();
    void nextClip();
};

namespace {

// Every model signal as "added A", "changed B", ... with letters for the ids given, also for
// ids named after their signal came.
class Recorder
{
public:
    // The signals are stored with their raw ids and turned into letters only in take(). This lets
    // a test name a clip whose id it learns from the very call that emitted the signal, as with
    // the ids returned by the editor's addClip() and splitClip().
    explicit Recorder(ClipModel &model)
    {
        QObject::connect(&model, &ClipModel::clipAdded, &m_context, [this](const QString &id) {
            m_raw.append({"added", id});
        });
        QObject::connect(&model, &ClipModel::clipRemoved, &m_context, [this](const QString &id) {
            m_raw.append({"removed", id});
        });
        QObject::connect(&model, &ClipModel::clipChanged, &m_context, [this](const QString &id) {
            m_raw.append({"changed", id});
        });
        QObject::connect(&model, &ClipModel::reset, &m_context, [this] {
            m_raw.append({"reset", QString()});
        });
        QObject::connect(&model, &ClipModel::selectionChanged, &m_context,
                         [this](const QString &id) {
                             m_raw.append({"selected", id});
                         });
        QObject::connect(&model, &ClipModel::marksChanged, &m_context, [this] {
            m_raw.append({"marks", QString()});
        });
    }

    void nameClip(const QString &id, const QString &letter) { m_names.insert(id, letter); }
    // An empty id, as sent when the selection is cleared, shows as "-". An id nobody named shows
    // as "?", so an unexpected clip makes the comparison fail visibly.
    QString name(const QString &id) const { return id.isEmpty() ? "-" : m_names.value(id, "?"); }
    QStringList take()
    {
        QStringList log;
        // The exchange moves the entries out and leaves m_raw empty, so the next take() starts
        // from here. Reset and marks carry no id and stay single words; the others become "added
        // A" and the like.
        for (const auto &[what, id] : std::exchange(m_raw, {}))
            log << (what == "reset" || what == "marks" ? what : what + " " + name(id));
        return log;
    }

private:
    // Context object of the connections. Its destruction disconnects the lambdas, which hold a
    // pointer to this recorder, so a model that outlives the recorder cannot call into it.
    QObject m_context;
    QHash<QString, QString> m_names;
    QList<std::pair<QString, QString>> m_raw;
};

// Lists the clips in model order, for example "1000-2000 Intro, 3000-4000". The name is left out
// when empty, so expected strings for unnamed clips have no trailing space.
QString spans(const ClipModel &model)
{
    QStringList parts;
    for (const ClipRegion &clip : model.clips()) {
        QString part = QStringLiteral("%1-%2").arg(clip.startMs).arg(clip.endMs);
        if (!clip.customName.isEmpty())
            part += " " + clip.customName;
        parts << part;
    }
    return parts.join(", ");
}

// The region has its id as soon as it is built, which lets tests name it in the recorder before
// adding it to the model.
ClipRegion clip(qint64 start, qint64 end, const QString &name = {})
{
    return ClipRegion(start, end, name);
}

} // namespace

void ClipModelTest::changes_emitOneSignalNamingTheClip()
{
    ClipModel model;
    Recorder rec(model);
    const ClipRegion a = clip(1000, 2000);
    rec.nameClip(a.id, "A");

    model.addClip(a);
    model.setClipTimes(a.id, 1000, 2500);
    model.setClipName(a.id, "Intro");
    model.setSelectedClip(a.id);
    // Removing the selected clip reports the removal first and the cleared selection second. The
    // selection is then already empty, so the reset that follows sends no further "selected -".
    model.removeClip(a.id);
    model.resetClips({});
    QCOMPARE(rec.take(), (QStringList{"added A", "changed A", "changed A", "selected A",
                                      "removed A", "selected -", "reset"}));
}

void ClipModelTest::unchangedValues_emitNothing()
{
    ClipModel model;
    const ClipRegion a = clip(1000, 2000, "Intro");
    model.addClip(a);
    model.setSelectedClip(a.id);
    // Built after the setup, so adding and selecting the clip do not appear in the log.
    Recorder rec(model);

    model.setClipTimes(a.id, 1000, 2000);
    model.setClipName(a.id, "Intro");
    model.setSelectedClip(a.id);
    model.setSelectedClip("no such clip"); // clears, as a press on free space does
    // The selection is already empty after the unknown id, so this adds no second "selected -".
    model.clearSelection();
    model.removeClip("no such clip");
    model.restore(model.clips());
    QCOMPARE(rec.take(), QStringList{"selected -"});
}

void ClipModelTest::timeChange_keepsStartOrder()
{
    ClipModel model;
    const ClipRegion a = clip(1000, 2000), b = clip(3000, 4000), c = clip(3000, 3500);
    model.addClip(b);
    // Added after b but placed before it, because the start time decides the position.
    model.addClip(a);
    model.addClip(c); // equal starts keep the order they came in
    QCOMPARE(spans(model), "1000-2000, 3000-4000, 3000-3500");

    // Moving a clip past the others re-sorts the list: a goes from index 0 to index 2, while b and
    // c keep their relative order.
    model.setClipTimes(a.id, 5000, 6000);
    QCOMPARE(spans(model), "3000-4000, 3000-3500, 5000-6000");
    QCOMPARE(model.indexOf(a.id), 2);
    model.setClipTimes(a.id, 0, 100);
    QCOMPARE(model.indexOf(a.id), 0);
    // Both b (3000-4000) and c (3000-3500) contain 3200; the one earlier in the list is returned.
    QCOMPARE(model.clipAt(3200)->id, b.id);
    QVERIFY(!model.clipAt(3000)); // edges are not inside
}

void ClipModelTest::restore_tellsOnlyTheDifferences()
{
    ClipModel model;
    Recorder rec(model);
    const ClipRegion a = clip(1000, 2000), b = clip(3000, 4000), c = clip(5000, 6000);
    rec.nameClip(a.id, "A");
    rec.nameClip(b.id, "B");
    rec.nameClip(c.id, "C");
    model.addClip(a);
    model.addClip(b);
    model.setSelectedClip(b.id);
    rec.take();

    ClipRegionStore target;
    // The copy keeps a's id, so restore() sees the same clip with a new end and reports "changed"
    // instead of a removal and an addition.
    ClipRegion movedA = a;
    movedA.endMs = 2500;
    // C goes in before A on purpose: neither the signals nor the resulting list follow this order.
    // Removals are reported first, then changes, then additions, and the clips end up sorted by
    // start.
    target.append(c);
    target.append(movedA);
    model.restore(target);
    QCOMPARE(rec.take(), (QStringList{"removed B", "selected -", "changed A", "added C"}));
    QCOMPARE(spans(model), "1000-2500, 5000-6000");
}

// Undoing Clear All of thousands of clips must not tell the views once per clip.
void ClipModelTest::bulkRestore_isOneReset()
{
    ClipModel model;
    ClipEditor editor(&model);
    ClipRegionStore clips;
    for (int i = 0; i < 1000; ++i)
        clips.append(clip(i * 100, i * 100 + 50));
    // Filling the list this way leaves no undo step, so the undo further down can only take back
    // clearAll().
    model.resetClips(clips);
    editor.clearAll();
    Recorder rec(model);
    model.undoStack()->undo();
    QCOMPARE(rec.take(), QStringList{"reset"});
    const QString selected = model.at(500).id;
    model.setSelectedClip(selected);
    rec.take();
    // Clearing again drops the selected clip, so the one reset is followed by one "selected -".
    model.undoStack()->redo();
    rec.nameClip(selected, "S");
    QCOMPARE(rec.take(), (QStringList{"reset", "selected -"}));
    model.undoStack()->undo();

    // Look-ups by id follow every change of order.
    const QString last = model.at(999).id;
    // The last clip started at 99900. Moved to 0 it becomes index 1, and the clips from old index
    // 1 up to 998 shift by one, so index 500 now holds the clip that started at 499 * 100.
    model.setClipTimes(last, 0, 10);
    QCOMPARE(model.indexOf(last), 1); // after the clip that already started at 0
    QCOMPARE(model.find(model.at(500).id)->startMs, 499 * 100);
    model.removeClip(model.at(0).id);
    QCOMPARE(model.indexOf(last), 0);
    QVERIFY(!model.find(QStringLiteral("no such clip")));
}

void ClipModelTest::selection_followsRemovalAndReset()
{
    ClipModel model;
    const ClipRegion a = clip(1000, 2000), b = clip(3000, 4000);
    model.addClip(a);
    model.addClip(b);
    model.setSelectedClip(a.id);
    // Removing another clip must leave the selection alone; only removing the selected one clears
    // it.
    model.removeClip(b.id);
    QCOMPARE(model.selectedClipId(), a.id);
    model.removeClip(a.id);
    QVERIFY(model.selectedClipId().isEmpty());

    model.addClip(b);
    model.setSelectedClip(b.id);
    // Gives the history something to lose. The stack takes ownership of the command.
    model.undoStack()->push(new QUndoCommand("placeholder"));
    // Even when the list passed in equals the current one, a reset clears the selection and the
    // history, unlike restore(), which stays silent for equal clips.
    model.resetClips(model.clips());
    QVERIFY(model.selectedClipId().isEmpty());
    QCOMPARE(model.undoStack()->count(), 0); // a new list has no history
}

void ClipModelTest::marks_emitOnChangeOnly()
{
    ClipModel model;
    QSignalSpy spy(&model, &ClipModel::marksChanged);
    model.setMarkIn(1000);
    model.setMarkIn(1000);
    // An out mark before the in mark is stored as given; createFromMarks() is what puts the two in
    // order.
    model.setMarkOut(500);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(model.markIn(), std::optional<qint64>(1000));
    QCOMPARE(model.markOut(), std::optional<qint64>(500));
    // Both marks go with a single signal, raising the count from 2 to 3. The second call finds
    // nothing to clear.
    model.clearMarks();
    model.clearMarks();
    QCOMPARE(spy.count(), 3);
    QVERIFY(!model.markIn() && !model.markOut());
}

void ClipModelTest::undoRedo_emitTheInverseChanges()
{
    ClipModel model;
    ClipEditor editor(&model);
    Recorder rec(model);
    const QString a = editor.addClip(1000, 5000);
    rec.nameClip(a, "A");
    // The left half keeps the id of a and only gets a new end, while the right half is a new clip
    // whose id is returned. Hence "changed A" followed by "added B".
    const QString b = editor.splitClip(a, 3000);
    rec.nameClip(b, "B");
    editor.removeClip(a);
    QCOMPARE(rec.take(), (QStringList{"added A", "changed A", "added B", "removed A"}));

    model.undoStack()->undo(); // remove
    model.undoStack()->undo(); // split
    model.undoStack()->undo(); // add
    // Undoing the split removes the right half before A gets its old end back. The letters still
    // match because clips come back with their former ids.
    QCOMPARE(rec.take(), (QStringList{"added A", "removed B", "changed A", "removed A"}));
    QVERIFY(model.isEmpty());

    // Two redos repeat the add and the split but not the removal, so both halves remain.
    model.undoStack()->redo();
    model.undoStack()->redo();
    QCOMPARE(rec.take(), (QStringList{"added A", "changed A", "added B"}));
    QCOMPARE(spans(model), "1000-3000, 3000-5000");
}

void ClipModelTest::split_data()
{
    QTest::addColumn<qint64>("atMs");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    QTest::newRow("inside") << qint64(3000) << ""
                            << "1000-3000, 3000-5000";
    // One millisecond inside the edge is enough, so splitting has no minimum length. A named clip
    // passes its name on with _1 and _2, while unnamed halves stay unnamed.
    QTest::newRow("named halves") << qint64(1001) << "Intro"
                                  << "1000-1001 Intro_1, 1001-5000 Intro_2";
    QTest::newRow("at the start edge") << qint64(1000) << ""
                                       << "1000-5000";
    QTest::newRow("at the end edge") << qint64(5000) << ""
                                     << "1000-5000";
    QTest::newRow("outside") << qint64(9000) << ""
                             << "1000-5000";
}

void ClipModelTest::split()
{
    QFETCH(qint64, atMs);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    ClipModel model;
    ClipEditor editor(&model);
    model.addClip(clip(1000, 5000, name));
    // An empty id means nothing was split. A refused split must also leave the undo stack empty,
    // since a step that changes nothing would cost the user one undo.
    const bool splits = !editor.splitAt(atMs).isEmpty();
    QCOMPARE(spans(model), expected);
    QCOMPARE(model.undoStack()->count(), splits ? 1 : 0);
    if (!splits)
        return;
    QCOMPARE(model.undoStack()->undoText(), "Split clip");
    model.undoStack()->undo();
    // Undo has to bring back the plain name too, not "Intro_1".
    QCOMPARE(spans(model), QStringLiteral("1000-5000") + (name.isEmpty() ? "" : " " + name));
}

void ClipModelTest::createFromMarks_data()
{
    QTest::addColumn<qint64>("in");
    QTest::addColumn<qint64>("out");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("expected");
    using O = ClipEditor::MarksOutcome;
    QTest::newRow("in before out")
        << qint64(1000) << qint64(2000) << int(O::Created) << "1000-2000";
    QTest::newRow("out before in")
        << qint64(2000) << qint64(1000) << int(O::Created) << "1000-2000";
    QTest::newRow("100 ms is enough")
        << qint64(1000) << qint64(1100) << int(O::Created) << "1000-1100";
    QTest::newRow("99 ms is too short") << qint64(1000) << qint64(1099) << int(O::TooShort) << "";
    // The -1 stands for a missing out mark; the test turns negative values into an empty optional.
    QTest::newRow("only in") << qint64(1000) << qint64(-1) << int(O::MissingMark) << "";
}

void ClipModelTest::createFromMarks()
{
    QFETCH(qint64, in);
    QFETCH(qint64, out);
    QFETCH(int, outcome);
    QFETCH(QString, expected);
    ClipModel model;
    ClipEditor editor(&model);
    model.setMarks(in, out >= 0 ? std::optional<qint64>(out) : std::nullopt);
    QCOMPARE(int(editor.createFromMarks()), outcome);
    QCOMPARE(spans(model), expected);
    // A made clip takes the marks away; a refused one leaves them.
    QCOMPARE(model.markIn().has_value(), expected.isEmpty());
}

void ClipModelTest::clipsFromSilences_isOneUndoStep_data()
{
    QTest::addColumn<bool>("keep");
    QTest::addColumn<int>("created");
    QTest::addColumn<QString>("expected");
    QTest::newRow("replace the clips there") << false << 3 << "0-2000, 3000-6000, 8000-10000";
    // The first detected clip overlaps the kept one.
    QTest::newRow("keep them, add where there is none")
        << true << 2 << "0-500 Kept, 3000-6000, 8000-10000";
}

void ClipModelTest::clipsFromSilences_isOneUndoStep()
{
    QFETCH(bool, keep);
    QFETCH(int, created);
    QFETCH(QString, expected);
    // 10 s in 1000 peaks: sound, 1 s pause from 2 s, sound, 2 s pause from 6 s, sound.
    QList<float> peaks(1000, 0.8f);
    // Each peak covers 10 ms, so indexes 200 to 299 are 2000-3000 ms and 600 to 799 are 6000-8000
    // ms. The sound around them gives 0-2000, 3000-6000 and 8000-10000.
    for (int i = 200; i < 300; ++i)
        peaks[i] = 0.0f;
    for (int i = 600; i < 800; ++i)
        peaks[i] = 0.0f;
    ClipModel model;
    ClipEditor editor(&model);
    model.addClip(clip(0, 500, "Kept"));
    SilenceSettings settings = SilenceSettings::formerRule();
    // With this setting the detected 0-2000 is dropped whole because it overlaps 0-500; it is not
    // trimmed to 500-2000. That leaves two created clips.
    if (keep)
        settings.existingClips = SilenceSettings::ExistingClips::KeepAndFillGaps;

    const ClipEditor::SilenceOutcome outcome =
        editor.clipsFromSilences(LoudnessLevel::fromOverview(peaks, 10000), settings);
    // The silences found are the same in both rows; the setting only decides what becomes of the
    // clips.
    QCOMPARE(outcome.silences.size(), 2);
    QCOMPARE(outcome.created, created);
    QCOMPARE(spans(model), expected);
    QCOMPARE(model.undoStack()->count(), 1);
    QCOMPARE(model.undoStack()->undoText(), "Auto-detect clips");
    // One undo takes back the created clips and, in the replacing row, also returns the clip they
    // replaced.
    model.undoStack()->undo();
    QCOMPARE(spans(model), "0-500 Kept");

    const ClipEditor::SilenceOutcome none =
        editor.clipsFromSilences(LoudnessLevel::fromOverview(QList<float>(1000, 0.8f), 10000));
    QVERIFY(none.silences.isEmpty());
    QCOMPARE(model.undoStack()->count(), 1); // nothing found, nothing pushed
}

void ClipModelTest::nextClip_data()
{
    QTest::addColumn<qint64>("position");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("atEnd");
    // Clips start at 1000, 5000 and 9000.
    QTest::newRow("forward from before the first") << qint64(0) << true << 0 << false;
    // The start at 1000 is only 40 ms ahead of 960, so the jump goes on to 5000, index 1.
    QTest::newRow("forward skips a start within 50 ms") << qint64(960) << true << 1 << false;
    QTest::newRow("forward from the last stops") << qint64(9000) << true << -1 << true;
    QTest::newRow("back from the middle") << qint64(6000) << false << 1 << false;
    // Likewise 5000 lies 40 ms behind 5040, so the jump lands on 1000, index 0.
    QTest::newRow("back skips a start within 50 ms") << qint64(5040) << false << 0 << false;
    QTest::newRow("back before the first stops") << qint64(500) << false << -1 << true;
}

void ClipModelTest::nextClip()
{
    QFETCH(qint64, position);
    QFETCH(bool, forward);
    QFETCH(int, index);
    QFETCH(bool, atEnd);
    ClipModel model;
    ClipEditor editor(&model);
    // Without clips there is no target, yet atEnd stays false. This tells an empty list apart from
    // having run out of clips in the given direction.
    QCOMPARE(editor.nextClip(0, true).index, -1);
    QVERIFY(!editor.nextClip(0, true).atEnd);
    // Added out of order, so the expected indexes refer to the list sorted by start, not to the
    // order of adding.
    for (qint64 start : {9000, 1000, 5000})
        model.addClip(clip(start, start + 500));
    const ClipEditor::Jump jump = editor.nextClip(position, forward);
    QCOMPARE(jump.index, index);
    QCOMPARE(jump.atEnd, atEnd);
}

// The guiless main creates a QCoreApplication, so the test needs no display. The moc include after
// it is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(ClipModelTest)
#include "tst_clipmodel.moc"
