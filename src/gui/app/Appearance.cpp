/*
 * Switches the whole application between a fixed dark look and the look the desktop gave it. At
 * start-up apply() sets the program's identity, records the desktop's style, palette and font, and
 * applies the stored choice; choose() stores a new choice and applies it in the same call. Both
 * end in setMode(), the one place that changes style, font, palette and style sheet. The recorded
 * look sits in a single shared object that is filled once. That has to happen before the first
 * switch to dark, because afterwards the application would report the program's own values as the
 * desktop's.
 */
#include "gui/app/Appearance.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

#include "core/common/Preferences.h"

namespace {

// The dark mode sheet, set on the application, so its rules reach every widget. The first rule
// gives all of them the dark background and 13px text, and the more specific rules below override
// it. Selectors with # match a widget's objectName and those such as [primary="true"] match a
// dynamic property, so renaming either in widget code drops the styling without any error. A
// property changed after the widget has been polished takes effect only once the style is polished
// again. The css delimiter lets quotes and parentheses stand unescaped.
const char *const kStyleSheet = R"css(
/* ==================== GLOBAL STYLES ==================== */
QMainWindow, QWidget {
    background-color: #1a1a1a;
    color: #e0e0e0;
    font-family: 'Segoe UI', 'SF Pro Display', -apple-system, sans-serif;
    font-size: 13px;
}

/* ==================== MENU BAR ==================== */
QMenuBar {
    background-color: #252525;
    color: #e0e0e0;
    border-bottom: 1px solid #3a3a3a;
    padding: 4px 8px;
}
QMenuBar::item {
    background: transparent;
    padding: 6px 12px;
    border-radius: 4px;
}
QMenuBar::item:selected {
    background-color: #3a3a3a;
}
QMenuBar::item:pressed {
    background-color: #0078d4;
    color: #ffffff;
}

/* ==================== MENUS ==================== */
QMenu {
    background-color: #2d2d2d;
    border: 1px solid #3a3a3a;
    border-radius: 8px;
    padding: 8px 4px;
}
QMenu::item {
    padding: 8px 32px 8px 24px;
    border-radius: 4px;
    margin: 2px 6px;
}
QMenu::item:selected {
    background-color: #0078d4;
    color: #ffffff;
}
QMenu::item:disabled {
    color: #666666;
}
QMenu::separator {
    height: 1px;
    background-color: #3a3a3a;
    margin: 6px 12px;
}
QMenu::indicator {
    width: 16px;
    height: 16px;
    margin-left: 4px;
}
QMenu::indicator:checked {
    width: 16px;
    height: 16px;
    background-color: #0078d4;
    border-radius: 3px;
}

/* ==================== TOOLBAR ==================== */
QToolBar {
    background-color: #252525;
    border: none;
    border-bottom: 1px solid #3a3a3a;
    padding: 6px 12px;
    spacing: 8px;
}
QToolBar::separator {
    width: 1px;
    background-color: #3a3a3a;
    margin: 4px 8px;
}

/* ==================== BUTTONS ==================== */
QPushButton {
    background-color: #3a3a3a;
    color: #e0e0e0;
    border: 1px solid #4a4a4a;
    border-radius: 6px;
    padding: 8px 16px;
    font-weight: 500;
    min-width: 60px;
}
QPushButton:hover {
    background-color: #4a4a4a;
    border-color: #5a5a5a;
}
QPushButton:pressed {
    background-color: #2a2a2a;
    border-color: #0078d4;
}
QPushButton:disabled {
    background-color: #2a2a2a;
    border-color: #3a3a3a;
    color: #666666;
}

/* Primary action buttons */
QPushButton#exportButton, QPushButton[primary="true"] {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #0090ff, stop:1 #0078d4);
    border: none;
    color: #ffffff;
    font-weight: 600;
}
QPushButton#exportButton:hover, QPushButton[primary="true"]:hover {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #00a0ff, stop:1 #0088e4);
}
QPushButton#exportButton:pressed, QPushButton[primary="true"]:pressed {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #0078d4, stop:1 #0068c4);
}
QPushButton#exportButton:disabled, QPushButton[primary="true"]:disabled {
    background: #3a3a3a;
    color: #666666;
}

/* Play/Stop buttons with special styling */
QPushButton#playPauseButton {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #28a745, stop:1 #218838);
    border: none;
    color: #ffffff;
    font-weight: 600;
    min-width: 80px;
}
QPushButton#playPauseButton:hover {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #34ce57, stop:1 #28a745);
}
QPushButton#stopButton {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #dc3545, stop:1 #c82333);
    border: none;
    color: #ffffff;
    font-weight: 600;
}
QPushButton#stopButton:hover {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #e4606d, stop:1 #dc3545);
}
/* The id rules above outrank the plain disabled rule; without these a dead button looks live. */
QPushButton#playPauseButton:disabled, QPushButton#stopButton:disabled {
    background: #2a2a2a;
    border: 1px solid #3a3a3a;
    color: #666666;
}

/* ==================== COMBO BOX ==================== */
QComboBox {
    background-color: #3a3a3a;
    border: 1px solid #4a4a4a;
    border-radius: 6px;
    padding: 6px 12px;
    min-width: 100px;
}
QComboBox:hover, QComboBox:focus {
    border-color: #0078d4;
}
QComboBox::drop-down {
    width: 24px;
    border: none;
}
QComboBox::down-arrow {
    width: 0;
    height: 0;
    border-left: 5px solid transparent;
    border-right: 5px solid transparent;
    border-top: 6px solid #888888;
}
QComboBox QAbstractItemView {
    background-color: #2d2d2d;
    border: 1px solid #3a3a3a;
    selection-background-color: #0078d4;
    selection-color: #ffffff;
}

/* ==================== SPIN BOX ==================== */
QSpinBox, QDoubleSpinBox {
    background-color: #3a3a3a;
    border: 1px solid #4a4a4a;
    border-radius: 6px;
    padding: 6px 8px;
    min-width: 80px;
}
QSpinBox::up-button, QSpinBox::down-button,
QDoubleSpinBox::up-button, QDoubleSpinBox::down-button {
    background-color: #4a4a4a;
    width: 20px;
    border-radius: 3px;
    margin: 2px;
}
QSpinBox::up-button:hover, QSpinBox::down-button:hover,
QDoubleSpinBox::up-button:hover, QDoubleSpinBox::down-button:hover {
    background-color: #5a5a5a;
}

/* ==================== LINE EDIT ==================== */
QLineEdit {
    background-color: #2a2a2a;
    border: 1px solid #4a4a4a;
    border-radius: 6px;
    padding: 8px 12px;
    selection-background-color: #0078d4;
}
QLineEdit:focus {
    border-color: #0078d4;
    background-color: #2d2d2d;
}

/* ==================== CHECKBOX ==================== */
QCheckBox {
    spacing: 8px;
}
QCheckBox::indicator {
    width: 18px;
    height: 18px;
    border-radius: 4px;
    border: 2px solid #4a4a4a;
    background-color: #2a2a2a;
}
QCheckBox::indicator:hover {
    border-color: #5a5a5a;
}
QCheckBox::indicator:checked {
    background-color: #0078d4;
    border-color: #0078d4;
    image: none;
}

/* ==================== SLIDER ==================== */
QSlider::groove:horizontal {
    background-color: #3a3a3a;
    height: 6px;
    border-radius: 3px;
}
QSlider::handle:horizontal {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #e0e0e0);
    border: 1px solid #888888;
    width: 16px;
    height: 16px;
    border-radius: 8px;
    margin: -5px 0;
}
QSlider::handle:horizontal:hover {
    border-color: #0078d4;
}
QSlider::sub-page:horizontal {
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #0078d4, stop:1 #00a0ff);
    border-radius: 3px;
}

/* ==================== PROGRESS BAR ==================== */
QProgressBar {
    background-color: #2a2a2a;
    border: none;
    border-radius: 4px;
    height: 8px;
    text-align: center;
}
QProgressBar::chunk {
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #0078d4, stop:0.5 #00a0ff, stop:1 #0078d4);
    border-radius: 4px;
}

/* ==================== SCROLL BAR ==================== */
QScrollBar:vertical {
    background-color: #1a1a1a;
    width: 12px;
    border-radius: 6px;
}
QScrollBar:horizontal {
    background-color: #1a1a1a;
    height: 12px;
    border-radius: 6px;
}
QScrollBar::handle:vertical {
    background-color: #4a4a4a;
    border-radius: 6px;
    margin: 2px;
    min-height: 40px;
}
QScrollBar::handle:horizontal {
    background-color: #4a4a4a;
    border-radius: 6px;
    margin: 2px;
    min-width: 40px;
}
QScrollBar::handle:hover {
    background-color: #5a5a5a;
}
QScrollBar::add-line, QScrollBar::sub-line {
    width: 0;
    height: 0;
}

/* ==================== GROUP BOX ==================== */
QGroupBox {
    background-color: #222222;
    border: 1px solid #3a3a3a;
    border-radius: 8px;
    margin-top: 16px;
    padding: 16px 12px 12px 12px;
    font-weight: 600;
}
QGroupBox::title {
    subcontrol-origin: margin;
    subcontrol-position: top left;
    left: 12px;
    top: 4px;
    padding: 0 8px;
    background-color: #222222;
    color: #0090ff;
}

/* ==================== SPLITTER ==================== */
QSplitter::handle {
    background-color: #2a2a2a;
}
QSplitter::handle:horizontal {
    width: 4px;
}
QSplitter::handle:vertical {
    height: 4px;
}
QSplitter::handle:hover {
    background-color: #0078d4;
}

/* ==================== STATUS BAR ==================== */
QStatusBar {
    background-color: #252525;
    border-top: 1px solid #3a3a3a;
    padding: 4px 12px;
}
QStatusBar::item {
    border: none;
}

/* ==================== LIST WIDGET ==================== */
QListWidget, QListView {
    background-color: #1e1e1e;
    border: 1px solid #3a3a3a;
    border-radius: 8px;
    padding: 4px;
    outline: none;
}
QListWidget::item, QListView::item {
    background-color: transparent;
    border-radius: 6px;
    padding: 8px 12px;
    margin: 2px 4px;
}
QListWidget::item:hover, QListView::item:hover {
    background-color: #2a2a2a;
}
QListWidget::item:selected, QListView::item:selected {
    background-color: #0078d4;
    color: #ffffff;
}

/* ==================== TAB WIDGET ==================== */
QTabWidget::pane {
    background-color: #1e1e1e;
    border: 1px solid #3a3a3a;
    border-radius: 8px;
}
QTabBar::tab {
    background-color: #2a2a2a;
    border-top-left-radius: 6px;
    border-top-right-radius: 6px;
    padding: 8px 20px;
    margin-right: 2px;
}
QTabBar::tab:selected {
    background-color: #1e1e1e;
    border-bottom: 2px solid #0078d4;
}
QTabBar::tab:hover:!selected {
    background-color: #353535;
}

/* ==================== TOOLTIPS ==================== */
QToolTip {
    background-color: #2d2d2d;
    color: #e0e0e0;
    border: 1px solid #4a4a4a;
    border-radius: 6px;
    padding: 8px 12px;
}

/* ==================== MESSAGE BOX ==================== */
QMessageBox {
    background-color: #2a2a2a;
}
QMessageBox QLabel {
    color: #e0e0e0;
}

/* ==================== LABEL ==================== */
QLabel {
    background-color: transparent;
}
QLabel[heading="true"] {
    font-size: 16px;
    font-weight: 600;
    color: #ffffff;
}
QLabel[subheading="true"] {
    font-size: 11px;
    color: #888888;
}

/* ==================== SPECIAL WIDGETS ==================== */
/* Time display label */
QLabel#timeLabel {
    font-family: 'JetBrains Mono', 'Consolas', 'SF Mono', monospace;
    font-size: 14px;
    font-weight: 600;
    color: #00ff88;
    background-color: #1a1a1a;
    border: 1px solid #3a3a3a;
    border-radius: 4px;
    padding: 4px 12px;
}

/* Clip list items with alternating colors */
QListWidget#clipList::item:nth-child(odd) {
    background-color: #1e1e1e;
}
QListWidget#clipList::item:nth-child(even) {
    background-color: #222222;
}

/* Keyboard shortcut hint label */
QLabel#shortcutHint {
    color: #666666;
    font-size: 11px;
    background-color: transparent;
}
)css";

// What the desktop gave the application before the program set its own look.
struct DesktopLook
{
    // Set by the first capture and never cleared, so the fields below keep the values of that
    // first call.
    bool noted = false;
    // Kept as a name and not as a pointer, because QApplication deletes the old style object when
    // another one is set. setMode() builds a fresh style from this name.
    QString styleName;
    QPalette palette;
    QFont font;
};

// Returns the one shared object by reference, so what noteDesktopLook() writes is what setMode()
// reads later. It is built on the first call and not at program load, when there is no application
// object yet for its font and palette.
DesktopLook &desktopLook()
{
    static DesktopLook look;
    return look;
}

// Records the desktop's look the first time and returns at once on later calls. Without the guard,
// going to dark and then to System would record the Fusion style and the dark palette, and System
// would bring the dark look straight back.
void noteDesktopLook()
{
    DesktopLook &look = desktopLook();
    if (look.noted)
        return;
    look.noted = true;
    // The style's name is the key that QStyleFactory::create() accepts, which is how System mode
    // gets the style back.
    look.styleName = QApplication::style()->name();
    look.palette = QApplication::palette();
    look.font = QApplication::font();
}

} // namespace

// The names come first because a QSettings built without arguments finds its store by the
// organization and application name, so a setting read before them could come from a different
// place. The look is noted next, while nothing here has changed it, and the stored mode is applied
// last.
void Appearance::apply(QApplication &app)
{
    QCoreApplication::setApplicationName(QStringLiteral("Tarnwick"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0"));
    QCoreApplication::setOrganizationName(QStringLiteral("Tarnwick"));
    // The macro has to expand to a plain string literal, since QStringLiteral builds the string at
    // compile time. On macOS, QSettings uses the domain in preference to the organization name, so
    // changing it there would leave earlier settings behind.
    QCoreApplication::setOrganizationDomain(QStringLiteral(TARNWICK_ORGANIZATION_DOMAIN));
    // The work is done through static calls and qApp. The parameter still obliges the caller to
    // have built the QApplication, which reading the style and the font depends on.
    Q_UNUSED(app);
    noteDesktopLook();
    setMode(storedMode());
}

// Only the exact text "system" selects System. Anything else, such as an empty value or "System"
// with a capital, gives Dark, so a damaged setting still ends in a valid mode.
Appearance::Mode Appearance::storedMode()
{
    const QString stored = Preferences::appearance();
    return stored == QLatin1String("system") ? Mode::System : Mode::Dark;
}

// The text written here must stay in step with the comparison in storedMode(). A further mode
// would need its own text in both places, since whatever is not System is stored as "dark".
void Appearance::choose(Mode mode)
{
    Preferences::setAppearance(mode == Mode::System ? QStringLiteral("system")
                                                    : QStringLiteral("dark"));
    setMode(mode);
}

// May be called repeatedly and in either direction. Both branches set the sheet, font and palette
// as well as the style, so the mode left behind does not show through. The one exception is a
// style the factory cannot create, in which case the current style stays.
void Appearance::setMode(Mode mode)
{
    noteDesktopLook();
    if (mode == Mode::System) {
        const DesktopLook &desktop = desktopLook();
        // The sheet outranks palette and font. If it stayed, its QWidget rule would hold the
        // #1a1a1a background and 13px text whatever is set below.
        qApp->setStyleSheet(QString());
        // The factory returns null for a name it does not know, and the style in use then remains.
        // On success QApplication takes ownership of the new object.
        if (QStyle *style = QStyleFactory::create(desktop.styleName))
            QApplication::setStyle(style);
        QApplication::setFont(desktop.font);
        // The palette follows the style, because changing the style can reset the application
        // palette.
        QApplication::setPalette(desktop.palette);
        return;
    }
    // Without a Fusion style the platform default stays; palette and sheet still apply.
    if (QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);

    // The sheet gives widgets its own family list at 13px. This font is the application default,
    // which is what code asking QApplication::font() receives.
    QFont font(QStringLiteral("Segoe UI"), 10);
    // Where Segoe UI is not installed, the hint steers font matching to another sans-serif family.
    font.setStyleHint(QFont::SansSerif, QFont::PreferDefault);
    font.setWeight(QFont::Normal);
    QApplication::setFont(font);

    // Inside this class the unqualified name means Appearance::palette(), not the static function
    // of QApplication. It is set after the style for the same reason as in the System branch.
    QApplication::setPalette(palette());
    // Where sheet and palette both give a colour the sheet wins, as for a QPushButton background.
    // Parts without a rule fall back to the palette.
    qApp->setStyleSheet(styleSheet());
}

// Serves whatever the sheet has no rule for, including widgets that paint themselves from palette
// colours. Several values repeat the sheet's: Window 26, 26, 26 is #1a1a1a, Button 58, 58, 58 is
// #3a3a3a and Highlight 0, 120, 212 is #0078d4. Change them together, or styled and unstyled parts
// drift apart.
QPalette Appearance::palette()
{
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(26, 26, 26));
    palette.setColor(QPalette::WindowText, QColor(224, 224, 224));
    palette.setColor(QPalette::Base, QColor(30, 30, 30));
    // Views with alternating row colours use this for every second row. At 35 against the 30 of
    // Base the stripes stay faint.
    palette.setColor(QPalette::AlternateBase, QColor(35, 35, 35));
    palette.setColor(QPalette::ToolTipBase, QColor(45, 45, 45));
    palette.setColor(QPalette::ToolTipText, QColor(224, 224, 224));
    palette.setColor(QPalette::Text, QColor(224, 224, 224));
    palette.setColor(QPalette::Button, QColor(58, 58, 58));
    palette.setColor(QPalette::ButtonText, QColor(224, 224, 224));
    palette.setColor(QPalette::BrightText, QColor(255, 100, 100));
    palette.setColor(QPalette::Link, QColor(0, 144, 255));
    palette.setColor(QPalette::Highlight, QColor(0, 120, 212));
    palette.setColor(QPalette::HighlightedText, QColor(Qt::white));
    // At 128 a hint in an empty field lies between normal text at 224 and disabled text at 102, so
    // it can be told from both.
    palette.setColor(QPalette::PlaceholderText, QColor(128, 128, 128));

    // The all-groups assignments above would overwrite these, so they come last.
    const QColor disabledText(102, 102, 102);
    // 102 is #666666, the colour the sheet gives disabled buttons and menu items. Only text roles
    // get a disabled value of their own; the backgrounds keep the colour set for all groups.
    palette.setColor(QPalette::Disabled, QPalette::WindowText, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::Text, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, disabledText);
    return palette;
}

// Each byte of the sheet becomes one character, which is exact for ASCII. A character outside
// ASCII saved as UTF-8 would arrive as two or more wrong ones, so the sheet has to stay plain
// ASCII or this conversion has to change with it.
QString Appearance::styleSheet()
{
    return QString::fromLatin1(kStyleSheet);
}
