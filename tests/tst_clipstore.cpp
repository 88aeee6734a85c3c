/*
 * Checks the clip model: the time text, the color rotation, the ids, the display names and the
 * store's lookup, removal and sorting. Clips and stores are built in memory, with no GUI. Qt Test
 * pairs formatTime_data with formatTime by name and runs the latter once per row; the other tests
 * need no order among themselves. Making a clip moves a process-wide color counter on, so no test
 * may expect a fixed first color.
 */
#include "core/clips/ClipRegionStore.h"
#include "core/clips/TimeFormat.h"

#include <QRegularExpression>
#include <QTest>

class ClipStoreTest : public QObject
{
    Q_OBJECT
private slots:
    void formatTime_data();
    void formatTime();
    void paletteRotatesThroughEightColors();
    void constructor_givesUuidWithoutBraces();
    void displayName_usesCustomNameOrStartTime();
    void findAndRemove_byIdOnly();
    void sortByStart_ordersByStartOnly();
};

void ClipStoreTest::formatTime_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << qint64(0) << "00:00.000";
    QTest::newRow("just under a minute") << qint64(59999) << "00:59.999";
    QTest::newRow("one minute") << qint64(60000) << "01:00.000";
    QTest::newRow("65.25 s") << qint64(65250) << "01:05.250";
    QTest::newRow("just under an hour") << qint64(3599999) << "59:59.999";
    QTest::newRow("one hour gets an hours field") << qint64(3600000) << "1:00:00.000";
    QTest::newRow("3 h 0 min 11.036 s") << qint64(10811036) << "3:00:11.036";
    QTest::newRow("100 hours") << qint64(360000000) << "100:00:00.000";
}

void ClipStoreTest::formatTime()
{
    QFETCH(qint64, ms);
    QFETCH(QString, text);
    // The leading :: reaches the free function; without it the name would mean this test slot.
    QCOMPARE(::formatTime(ms), text);
}

void ClipStoreTest::paletteRotatesThroughEightColors()
{
    // Other tests in this process may have made clips already; the counter is process-wide.
    QList<QColor> colors;
    // Sixteen clips go round the eight colors twice, so the step from the last color back to the
    // first is seen wherever the counter stands.
    for (int i = 0; i < 16; ++i)
        colors << ClipRegion(0, 1).color;
    const QList<QColor> palette = {
        QColor(66, 165, 245), QColor(102, 187, 106), QColor(255, 167, 38), QColor(171, 71, 188),
        QColor(239, 83, 80),  QColor(38, 198, 218),  QColor(255, 238, 88), QColor(141, 110, 99)};
    // The first color tells where the rotation stood: at offset 6 the clips must take entries 6,
    // 7, 0, 1 and so on. A color outside the palette gives -1, which ends the test before the
    // modulo below.
    const qsizetype offset = palette.indexOf(colors.first());
    QVERIFY(offset >= 0);
    for (int i = 0; i < 16; ++i)
        QCOMPARE(colors.at(i), palette.at((offset + i) % 8));
}

void ClipStoreTest::constructor_givesUuidWithoutBraces()
{
    const ClipRegion a(5, 10, QStringLiteral("x"));
    const ClipRegion b(5, 10);
    // 32 hex digits and four hyphens make 36; with braces it would be 38.
    QCOMPARE(a.id.size(), 36);
    QVERIFY(QRegularExpression("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$")
                .match(a.id)
                .hasMatch());
    QVERIFY(a.id != b.id);
    QCOMPARE(a.startMs, 5);
    QCOMPARE(a.endMs, 10);
    QCOMPARE(a.customName, QStringLiteral("x"));
}

void ClipStoreTest::displayName_usesCustomNameOrStartTime()
{
    ClipRegion clip(1234, 5000);
    QCOMPARE(clip.displayName(), QStringLiteral("Clip 00:01.234"));
    clip.customName = QStringLiteral("Intro");
    QCOMPARE(clip.displayName(), QStringLiteral("Intro"));
}

void ClipStoreTest::findAndRemove_byIdOnly()
{
    ClipRegionStore store;
    QVERIFY(store.findById(QStringLiteral("nope")) == nullptr);
    // The first two clips have equal times, so nothing but the id can tell them apart below.
    const ClipRegion first(0, 100), second(0, 100), third(200, 300);
    store.append(first);
    store.append(second);
    store.append(third);

    ClipRegion *found = store.findById(second.id);
    QVERIFY(found);
    // A write through the pointer must reach the stored clip, not a copy of it.
    found->customName = QStringLiteral("changed");
    QCOMPARE(store.at(1).customName, QStringLiteral("changed"));

    store.removeById(QStringLiteral("absent"));
    QCOMPARE(store.size(), 3);
    store.removeById(first.id);
    QCOMPARE(store.size(), 2);
    QCOMPARE(store.at(0).id, second.id);
    QCOMPARE(store.at(1).id, third.id);
}

void ClipStoreTest::sortByStart_ordersByStartOnly()
{
    ClipRegionStore store;
    store.append(ClipRegion(5000, 6000));
    // The earliest start has the latest end, so an order by end would give 3000, 5000, 1000 and
    // fail.
    store.append(ClipRegion(1000, 9000));
    store.append(ClipRegion(3000, 3500));
    const ClipRegionStore snapshot = store;
    store.sortByStart();
    QCOMPARE(store.at(0).startMs, 1000);
    QCOMPARE(store.at(1).startMs, 3000);
    QCOMPARE(store.at(2).startMs, 5000);
    QCOMPARE(snapshot.at(0).startMs, 5000); // a copy is an independent snapshot
}

QTEST_GUILESS_MAIN(ClipStoreTest)
#include "tst_clipstore.moc"
