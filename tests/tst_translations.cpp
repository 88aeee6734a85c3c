/*
 * Checks the translated window, dialogs and command line help. main sets up a German environment
 * before it creates the application and installs the translations, and the German slots rely on
 * that start. The last slot swaps the translators for each language in turn and does not put
 * German back, so a window test that expects the German start has to be declared before it. The
 * command line slot runs a separate process and passes the language through that process's
 * environment.
 */
#include "WindowParts.h"
#include "ModalAnswer.h"
#include "WindowTestSupport.h"

#include "core/clips/ClipRegion.h"
#include "core/common/Translations.h"
#include "gui/app/Appearance.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolBar>
#include <QTranslator>

// Started as on a German desktop (main sets LANG before Qt reads it); the other languages are
// put in place the same way, one after the other.
class TranslationsTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void germanDesktop_getsGermanMenusAndDialogButtons();
    void germanDesktop_getsGermanCommandLineHelp();
    void everyLanguage_fitsTheWindow_data();
    void everyLanguage_fitsTheWindow();
};

namespace {

// Finds the old translators as children of the application. They are removed first because Qt
// searches installed translators from newest to oldest, and a text missing in the new language
// would otherwise show up in the previous one.
void useLanguage(const QString &name)
{
    // findChildren returns a list of its own, so deleting the children inside the loop does not
    // disturb the iteration.
    for (QTranslator *translator : qApp->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    QLocale::setDefault(QLocale(name));
    Translations::install(*qApp);
}

} // namespace

// Qt Test calls this before each test function and again for each data row, so every language
// starts from reset settings.
void TranslationsTest::init()
{
    WindowTestSupport::resetSettings();
}

void TranslationsTest::germanDesktop_getsGermanMenusAndDialogButtons()
{
    MainWindow window;
    WindowParts access(window);
    QStringList titles;
    for (QAction *menu : window.menuBar()->actions())
        titles << menu->text();
    QCOMPARE(titles, (QStringList{"&Datei", "&Bearbeiten", "&Ansicht", "&Hilfe"}));
    QCOMPARE(access.exportButton()->text(), QStringLiteral(" Alle Clips exportieren"));

    // Qt's own buttons come from the system's Qt translations.
    access.model().addClip(ClipRegion(1000, 2000));
    QStringList buttons;
    // Must be set up before the action is triggered, because the message box keeps trigger() from
    // returning until it is answered. The button texts are collected before No is pressed, while
    // the box is still open.
    ModalAnswer answer([&buttons](QWidget *modal) {
        for (QAbstractButton *button : modal->findChildren<QAbstractButton *>())
            buttons << button->text();
        WindowTestSupport::pressButton(QMessageBox::No)(modal);
    });
    WindowTestSupport::findAction(&window, QStringLiteral("&Alle Clips löschen"))->trigger();
    QVERIFY(answer.answered);
    QCOMPARE(answer.title, QStringLiteral("Alle Clips löschen"));
    QVERIFY2(buttons.contains(QStringLiteral("&Ja")) && buttons.contains(QStringLiteral("&Nein")),
             qPrintable(buttons.join(QLatin1String(", "))));
    // Answering No must leave the clip in place.
    QCOMPARE(access.store().size(), 1);

    WindowTestSupport::findAction(&window, QStringLiteral("&Handbuch"))->trigger();
    auto *box = window.findChild<QDialogButtonBox *>();
    QVERIFY(box);
    // The mnemonic marker is stripped, so only the word is compared and not which letter is
    // underlined.
    QCOMPARE(box->button(QDialogButtonBox::Close)->text().remove(QLatin1Char('&')),
             QStringLiteral("Schließen"));
}

void TranslationsTest::germanDesktop_getsGermanCommandLineHelp()
{
    QProcess cli;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL takes precedence over LANG, so a value left in it would decide the language instead.
    environment.remove(QStringLiteral("LC_ALL"));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    cli.setProcessEnvironment(environment);
    cli.start(QStringLiteral(TARNWICK_CLI_PROGRAM), {QStringLiteral("export")});
    QVERIFY(cli.waitForFinished(20000));
    QCOMPARE(cli.exitCode(), 2);
    const QString error = QString::fromUtf8(cli.readAllStandardError());
    QVERIFY2(error.contains(QStringLiteral("das Argument PROJECT fehlt")) ||
                 error.contains(QStringLiteral("Aufruf: tarnwick-cli export")),
             qPrintable(error));
}

void TranslationsTest::everyLanguage_fitsTheWindow_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("fileMenu");
    QTest::newRow("German") << "de_DE" << "&Datei";
    QTest::newRow("French") << "fr_FR" << "&Fichier";
    QTest::newRow("Spanish") << "es_ES" << "&Archivo";
}

// Longer words must still fit where the English ones did, and each menu keeps one entry per
// mnemonic.
void TranslationsTest::everyLanguage_fitsTheWindow()
{
    QFETCH(QString, language);
    QFETCH(QString, fileMenu);
    useLanguage(language);
    WindowTestSupport::seedRecentFiles({});
    MainWindow window;
    WindowParts access(window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.menuBar()->actions().first()->text(), fileMenu);

    // Nothing of the toolbar hides behind its extension arrow at the first size.
    for (QWidget *control : window.findChild<QToolBar *>()->findChildren<QAbstractButton *>()) {
        // Qt keeps the extension button as a child even when everything fits, so its visibility is
        // what counts, not its existence.
        if (control->objectName() == QLatin1String("qt_toolbar_ext_button"))
            QVERIFY2(!control->isVisible(), "the toolbar overflows");
    }
    QVERIFY(access.clipsToggleButton()->isVisible());

    QSpinBox *bitrate = access.bitrateSpin();
    // The largest value gives the longest text, including any suffix, which bitrate->text()
    // contains. The inner line edit must show it with 4 pixels to spare.
    bitrate->setValue(bitrate->maximum());
    auto *field = bitrate->findChild<QLineEdit *>();
    QVERIFY(field->contentsRect().width() >=
            field->fontMetrics().horizontalAdvance(bitrate->text()) + 4);

    const QStringList clashes = WindowTestSupport::mnemonicClashes(window);
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1Char('\n'))));
}

int main(int argc, char **argv)
{
    // Before Qt reads the locale, as a German desktop session starts the program.
    qunsetenv("LC_ALL");
    // These variables would also win over LANG when the message language is chosen, so a
    // developer's own settings could change the result.
    qunsetenv("LANGUAGE");
    qunsetenv("LC_MESSAGES");
    qputenv("LANG", "de_DE.UTF-8");
    QApplication app(argc, argv);
    Translations::install(app);
    Appearance::apply(app);
    TranslationsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_translations.moc"
