/*
 * Checks how the install hint is chosen from the contents of an os-release file and from the
 * resulting Debian flag. Both are passed in as arguments, so either wording can be tested whatever
 * system runs the tests. Each data function feeds the test of the same name.
 */
#include "core/export/FfmpegInstallHint.h"

#include <QTest>

class FfmpegInstallHintTest : public QObject
{
    Q_OBJECT
private slots:
    void isDebianLike_readsTheFamilyFromOsRelease_data();
    void isDebianLike_readsTheFamilyFromOsRelease();
    void text_namesThePackageCommandOrTheDownloadPage_data();
    void text_namesThePackageCommandOrTheDownloadPage();
};

// The word debian counts as the ID or as one of the words in ID_LIKE, quoted or not. In NAME alone
// it does not count, and empty contents give false.
void FfmpegInstallHintTest::isDebianLike_readsTheFamilyFromOsRelease_data()
{
    QTest::addColumn<QByteArray>("osRelease");
    QTest::addColumn<bool>("debianLike");
    QTest::newRow("Debian") << QByteArray("PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n"
                                          "NAME=\"Debian GNU/Linux\"\nID=debian\n")
                            << true;
    QTest::newRow("Ubuntu") << QByteArray("NAME=\"Ubuntu\"\nID=ubuntu\nID_LIKE=debian\n") << true;
    QTest::newRow("quoted family")
        << QByteArray("ID=linuxmint\nID_LIKE=\"ubuntu debian\"\n") << true;
    QTest::newRow("Fedora") << QByteArray("NAME=\"Fedora Linux\"\nID=fedora\n") << false;
    QTest::newRow("openSUSE") << QByteArray(
                                     "ID=\"opensuse-tumbleweed\"\nID_LIKE=\"opensuse suse\"\n")
                              << false;
    QTest::newRow("debian only in the name")
        << QByteArray("NAME=\"debian\"\nID=devuan2\n") << false;
    QTest::newRow("no file") << QByteArray() << false;
}

void FfmpegInstallHintTest::isDebianLike_readsTheFamilyFromOsRelease()
{
    QFETCH(QByteArray, osRelease);
    QFETCH(bool, debianLike);
    QCOMPARE(FfmpegInstallHint::isDebianLike(osRelease), debianLike);
}

// The flag selects the text: true must name the apt command, false the download address.
void FfmpegInstallHintTest::text_namesThePackageCommandOrTheDownloadPage_data()
{
    QTest::addColumn<bool>("debianLike");
    QTest::addColumn<QString>("named");
    QTest::newRow("Debian") << true << "sudo apt install ffmpeg";
    QTest::newRow("elsewhere") << false << TARNWICK_FFMPEG_DOWNLOAD_URL;
}

void FfmpegInstallHintTest::text_namesThePackageCommandOrTheDownloadPage()
{
    QFETCH(bool, debianLike);
    QFETCH(QString, named);
    const QString text = FfmpegInstallHint::text(debianLike);
    QVERIFY2(text.contains(named), qPrintable(text));
    // Neither wording may show a Windows drive or a backslash path.
    QVERIFY2(!text.contains(QLatin1String("C:")) && !text.contains(QLatin1Char('\\')),
             qPrintable(text));
}

QTEST_GUILESS_MAIN(FfmpegInstallHintTest)
#include "tst_ffmpeginstallhint.moc"
