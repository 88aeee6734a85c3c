/*
 * Edits the document's export settings and takes an export from the button press to its closing
 * message. A change in a control goes through changeSettings() into the document, whose change
 * signal comes back to showSettings(); m_restoring keeps that refill from being taken for another
 * edit. An export starts in stages: beginExport() checks what is needed and starts the FFmpeg
 * probe, onFfmpegProbed() judges the answer, and confirmAndStart() asks the user and hands over to
 * the ExportManager. From then on the manager's signals drive the status label, the progress and
 * the buttons. Members such as m_selectedOnly, m_joining and m_total carry what one stage knew to
 * a later one.
 */
#include "gui/export/ExportPanel.h"

#include <algorithm>
#include <utility>

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/audio/AudioFormats.h"
#include "core/clips/ClipModel.h"
#include "core/export/ExportManager.h"
#include "core/export/ExportPlanner.h"
#include "core/export/ExportScope.h"
#include "core/export/ExportSettings.h"
#include "core/export/FfmpegInstallHint.h"
#include "core/export/FfmpegProbe.h"
#include "core/export/FileNamePattern.h"
#include "core/project/Document.h"
#include "gui/export/ExportOptionsDialog.h"

namespace {

// Counted without the ellipsis, so a shortened line has 161 characters.
constexpr int StatusLineChars = 160;

// One line of what FFmpeg said: its last, which says why it stopped.
QString statusLine(const QString &message)
{
    // Empty parts are skipped because a message ending in a newline would otherwise have an empty
    // last line: "a\nb\n" gives "b". A message with no parts at all is returned as it came.
    const QStringList lines = message.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QString line = lines.isEmpty() ? message : lines.constLast().trimmed();
    return line.size() > StatusLineChars ? line.left(StatusLineChars) + QChar(0x2026) : line;
}

// Each pattern is both an item's text and its data. showSettings() finds the preset by comparing
// the stored pattern with that data, so altering a pattern here makes settings that hold the old
// one show up as custom.
const QStringList &namingPresets()
{
    static const QStringList presets = {
        QStringLiteral("{name}_clip{num}"), QStringLiteral("{num}_{clip}"),
        QStringLiteral("{name}_{num:03d}"), QStringLiteral("clip_{num}_{time}"),
        QStringLiteral("{name}_{start}-{end}")};
    return presets;
}

} // namespace

// The order matters: the controls are filled before their signals are connected, so the first fill
// is neither handled as an edit nor echoed back by the document. The manager and the probe are
// children of the panel and are deleted with it; the document and the status label are only
// pointed to and have to stay alive while the panel uses them.
ExportPanel::ExportPanel(Document *document, QLabel *statusLabel, QWidget *parent)
    : QGroupBox(tr("Export Settings"), parent)
    , m_document(document)
    , m_statusLabel(statusLabel)
    , m_manager(new ExportManager(this))
    , m_probe(new FfmpegProbe(this))
{
    buildControls();
    showSettings(document->exportSettings());
    connectControls();
    updateExportButton();
}

ExportPanel::~ExportPanel() = default;

// Both events can change the width of the bitrate text, so the minimum width worked out earlier no
// longer holds.
void ExportPanel::changeEvent(QEvent *event)
{
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange)
        fitBitrateBox();
}

// The style sheet's padding and button width are not in the spin box's size hint, which
// then cut the unit off ("192 kbp"). Room for the widest value, whatever the font.
void ExportPanel::fitBitrateBox()
{
    // A style or font event can arrive before buildControls() has made the box.
    if (!bitrateSpin)
        return;
    // Applies the style sheet now, so that the font measured below is the one the box is drawn
    // with.
    bitrateSpin->ensurePolished();
    // With a maximum of 320 and the untranslated suffix this measures "320 kbps " with a space to
    // spare.
    const QString widest =
        QString::number(bitrateSpin->maximum()) + bitrateSpin->suffix() + QLatin1Char(' ');
    const int text = bitrateSpin->fontMetrics().horizontalAdvance(widest);
    // Padding 2 x 8, the step buttons 20 with their margins, the frames and the field's own.
    constexpr int around = 16 + 24 + 4 + 8;
    // The allowance adds up to 52 pixels, so a text 60 pixels wide gives a minimum width of 112.
    bitrateSpin->setMinimumWidth(text + around);
}

// Creates the controls and lays them out without connecting anything. What they hold here lasts
// only until showSettings() fills them from the document.
void ExportPanel::buildControls()
{
    auto *layout = new QVBoxLayout(this);

    auto *outputRow = new QHBoxLayout;
    outputRow->addWidget(new QLabel(tr("Output:"), this));
    outputDirLabel = new QLabel(QString(), this);
    outputDirLabel->setAccessibleName(tr("Output folder"));
    outputDirLabel->setObjectName(QStringLiteral("outputDirLabel"));
    outputDirLabel->setStyleSheet(QStringLiteral("color: #aaa;"));
    outputDirLabel->setWordWrap(true);
    outputRow->addWidget(outputDirLabel, 1);
    browseButton = new QPushButton(tr("Browse..."), this);
    browseButton->setObjectName(QStringLiteral("browseButton"));
    browseButton->setStyleSheet(QStringLiteral("padding: 4px 8px;"));
    browseButton->setAccessibleName(tr("Choose the output folder"));
    outputRow->addWidget(browseButton);
    layout->addLayout(outputRow);

    auto *formatRow = new QHBoxLayout;
    formatRow->addWidget(new QLabel(tr("Format:"), this));
    formatCombo = new QComboBox(this);
    formatCombo->setObjectName(QStringLiteral("formatCombo"));
    formatCombo->setAccessibleName(tr("Format"));
    for (const QString &format : AudioFormats::encodable())
        formatCombo->addItem(format, format);
    // The visible text is translated, so the key that goes into the settings is kept as the item's
    // data; formatKey() reads that and never the text.
    formatCombo->addItem(tr("Original (no re-encoding)"), ExportPlanner::OriginalFormat);
    formatCombo->setItemData(
        formatCombo->count() - 1,
        tr("Keeps the source's own audio. WAV and FLAC are cut at the exact sample. MP3, AAC, "
           "M4A, Ogg and WMA are copied as they are, cut at the codec's frame boundaries: a clip "
           "may start up to a few tens of milliseconds off (M4A clips start on time), and its "
           "first frame may sound rough."),
        Qt::ToolTipRole);
    formatRow->addWidget(formatCombo);
    formatRow->addSpacing(16);
    formatRow->addWidget(new QLabel(tr("Bitrate:"), this));
    bitrateSpin = new QSpinBox(this);
    bitrateSpin->setObjectName(QStringLiteral("bitrateSpin"));
    bitrateSpin->setAccessibleName(tr("Bitrate"));
    bitrateSpin->setRange(64, 320);
    bitrateSpin->setValue(192);
    bitrateSpin->setSuffix(tr(" kbps"));
    // Has to follow setRange() and setSuffix(), as the measured text is made of the maximum and
    // the suffix.
    fitBitrateBox();
    formatRow->addWidget(bitrateSpin);
    formatRow->addStretch();
    layout->addLayout(formatRow);

    auto *namingRow = new QHBoxLayout;
    namingRow->addWidget(new QLabel(tr("Naming:"), this));
    namingCombo = new QComboBox(this);
    namingCombo->setObjectName(QStringLiteral("namingCombo"));
    namingCombo->setAccessibleName(tr("File names"));
    for (const QString &preset : namingPresets())
        namingCombo->addItem(tr(preset.toUtf8().constData()), preset);
    // The data is a marker and not a pattern: onNamingChanged() recognizes it and opens the text
    // field instead of storing it.
    namingCombo->addItem(tr("Custom..."), QStringLiteral("custom"));
    namingCombo->setToolTip(tr("Available patterns:\n"
                               "  {name} - Source file name\n"
                               "  {clip} - Clip name\n"
                               "  {num} - Clip number, as wide as the clip count (01, 02...)\n"
                               "  {num:03d} - Padded number (001, 002...)\n"
                               "  {time} - Timestamp (HH-MM-SS)\n"
                               "  {start} - Start time\n"
                               "  {end} - End time\n"
                               "  {date} - Current date"));
    namingRow->addWidget(namingCombo);
    customPatternEdit = new QLineEdit(this);
    customPatternEdit->setObjectName(QStringLiteral("customPatternEdit"));
    customPatternEdit->setPlaceholderText(tr("Enter pattern..."));
    customPatternEdit->setAccessibleName(tr("Custom file name pattern"));
    customPatternEdit->hide();
    namingRow->addWidget(customPatternEdit);
    namingRow->addStretch();
    optionsButton = new QPushButton(tr("Options..."), this);
    optionsButton->setObjectName(QStringLiteral("exportOptionsButton"));
    optionsButton->setToolTip(tr("Loudness, fades at the clip edges, one file with chapters"));
    namingRow->addWidget(optionsButton);
    layout->addLayout(namingRow);

    auto *previewRow = new QHBoxLayout;
    namePreviewLabel = new QLabel(this);
    namePreviewLabel->setObjectName(QStringLiteral("namePreview"));
    namePreviewLabel->setStyleSheet(QStringLiteral("color: #aaa;"));
    // A long name must not widen the panel.
    namePreviewLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    previewRow->addWidget(namePreviewLabel, 1);
    optionsLabel = new QLabel(this);
    optionsLabel->setObjectName(QStringLiteral("exportOptionsSummary"));
    optionsLabel->setStyleSheet(QStringLiteral("color: #aaa;"));
    optionsLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    optionsLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    previewRow->addWidget(optionsLabel, 1);
    layout->addLayout(previewRow);

    // The panel stays as tall as it was: the new buttons share rows that were there.
    auto *exportRow = new QHBoxLayout;
    exportButton = new QPushButton(tr(" Export All Clips"), this);
    exportButton->setObjectName(QStringLiteral("exportButton"));
    exportButton->setMinimumHeight(44);
    exportRow->addWidget(exportButton, 1);
    exportSelectedButton = new QPushButton(tr("Export Selected"), this);
    exportSelectedButton->setObjectName(QStringLiteral("exportSelectedButton"));
    exportSelectedButton->setToolTip(
        tr("Only the clips selected in the list (Ctrl-click, Shift-click, Ctrl+A); each keeps "
           "its number in the whole list"));
    exportSelectedButton->setMinimumHeight(44);
    exportSelectedButton->setEnabled(false);
    exportRow->addWidget(exportSelectedButton, 1);
    layout->addLayout(exportRow);
}

void ExportPanel::connectControls()
{
    connect(browseButton, &QPushButton::clicked, this, &ExportPanel::browseOutputDirectory);
    connect(formatCombo, &QComboBox::currentIndexChanged, this, &ExportPanel::onFormatChanged);
    // bitrateChosen records that the user set the bitrate. showSettings() also triggers this
    // handler when it fills the box, but changeSettings() then returns early, so a refill does not
    // set the flag.
    connect(bitrateSpin, &QSpinBox::valueChanged, this, [this](int value) {
        changeSettings([value](ExportSettings &settings) {
            settings.bitrate = value;
            settings.bitrateChosen = true;
        });
    });
    connect(namingCombo, &QComboBox::currentIndexChanged, this, &ExportPanel::onNamingChanged);
    // Stores the pattern with each change of the text, so the name preview follows the typing.
    connect(customPatternEdit, &QLineEdit::textChanged, this, [this](const QString &text) {
        changeSettings([&text](ExportSettings &settings) { settings.namingPattern = text; });
    });
    connect(exportButton, &QPushButton::clicked, this, &ExportPanel::onExportButton);
    connect(exportSelectedButton, &QPushButton::clicked, this, &ExportPanel::exportSelected);
    connect(optionsButton, &QPushButton::clicked, this, &ExportPanel::editOptions);
    connect(m_manager, &ExportManager::loudnessProgress, this, [this](int measured, int total) {
        m_statusLabel->setText(tr("Measuring loudness: %1 of %2...").arg(measured).arg(total));
    });
    connect(m_probe, &FfmpegProbe::finished, this, &ExportPanel::onFfmpegProbed);
    connect(m_manager, &ExportManager::exportStarted, this, &ExportPanel::onExportStarted);
    connect(m_manager, &ExportManager::clipExportFinished, this,
            &ExportPanel::onClipExportFinished);
    connect(m_manager, &ExportManager::exportFinished, this, &ExportPanel::onExportFinished);
    connect(m_manager, &ExportManager::exportCancelled, this, &ExportPanel::onExportCancelled);
    connect(m_manager, &ExportManager::exportError, this, &ExportPanel::onExportError);

    // Runs for changes made in this panel as well as for those made elsewhere, so the controls
    // follow the document either way and the settings are remembered in one place.
    connect(m_document, &Document::exportSettingsChanged, this,
            [this](const ExportSettings &settings) {
                showSettings(settings);
                settings.remember();
            });
    connect(m_document, &Document::audioInfoChanged, this, &ExportPanel::refreshPreview);
    connect(m_document, &Document::audioPathChanged, this, &ExportPanel::refreshPreview);
    const ClipModel *clips = m_document->clips();
    // Adding, removing, resetting and selecting decide what can be exported, so these signals go
    // to updateExportButton(), which also redoes the name preview.
    connect(clips, &ClipModel::clipAdded, this, &ExportPanel::updateExportButton);
    connect(clips, &ClipModel::clipRemoved, this, &ExportPanel::updateExportButton);
    connect(clips, &ClipModel::reset, this, &ExportPanel::updateExportButton);
    connect(clips, &ClipModel::selectedClipsChanged, this, &ExportPanel::updateExportButton);
    // A changed clip can alter the first file's name but not the number of clips, so the preview
    // alone is enough.
    connect(clips, &ClipModel::clipChanged, this, &ExportPanel::refreshPreview);
}

// Shows the settings as the controls can hold them; what they cannot (an unknown format, a
// bitrate out of range) goes back to the document as shown.
void ExportPanel::showSettings(const ExportSettings &settings)
{
    // The setters below emit the same signals as a user's edit. While the flag is set
    // changeSettings() ignores them, so filling the controls one after another writes nothing to
    // the document.
    m_restoring = true;
    // An unknown format gives -1 and leaves the current choice standing; that choice is then
    // written back below.
    const int formatIndex = formatCombo->findData(settings.format);
    if (formatIndex >= 0)
        formatCombo->setCurrentIndex(formatIndex);
    // The box clamps to 64 to 320: a stored 500 is shown as 320, and 320 is what goes back to the
    // document.
    bitrateSpin->setValue(settings.bitrate);
    const int preset = namingCombo->findData(settings.namingPattern);
    if (preset >= 0) {
        namingCombo->setCurrentIndex(preset);
    } else {
        namingCombo->setCurrentIndex(namingCombo->findData(QStringLiteral("custom")));
        customPatternEdit->setText(settings.namingPattern);
    }
    // Set here and not left to onNamingChanged(), which does not run when the index stays the same
    // or before the signals are connected.
    customPatternEdit->setVisible(preset < 0);
    const QString format = formatKey();
    // WAV and FLAC have no bitrate to choose, and the original format is not encoded again.
    bitrateSpin->setEnabled(format != QLatin1String("wav") && format != QLatin1String("flac") &&
                            format != ExportPlanner::OriginalFormat);
    outputDirLabel->setText(settings.outputDirectory);
    m_restoring = false;
    showOptionsSummary();

    ExportSettings shown = settings;
    shown.format = format;
    shown.bitrate = bitrateSpin->value();
    // Goes straight to the document, as changeSettings() would start again from the stored values.
    // The document's signal leads back into this method, so the exchange ends only because
    // setExportSettings() stays silent when the settings are equal.
    m_document->setExportSettings(shown);
    refreshPreview();
}

// Changes a copy of the current settings and stores it whole, so each control touches just its own
// fields. The change runs before this returns, which is why callers may capture local variables by
// reference.
template<typename Change> void ExportPanel::changeSettings(Change change)
{
    if (m_restoring)
        return;
    ExportSettings settings = m_document->exportSettings();
    change(settings);
    m_document->setExportSettings(settings);
}

void ExportPanel::updateExportButton()
{
    // During an export this button is the Cancel button and must stay usable even if the clips are
    // removed meanwhile.
    if (!isExporting())
        exportButton->setEnabled(!m_document->clips()->isEmpty());
    exportSelectedButton->setEnabled(!isExporting() &&
                                     !m_document->clips()->selectedIndexes().isEmpty());
    refreshPreview();
}

// The label may be squeezed narrower than its text, because its size policy ignores the text's
// width; the tooltip shows the summary in full.
void ExportPanel::showOptionsSummary()
{
    const QString summary = ExportOptionsDialog::summary(m_document->exportSettings());
    optionsLabel->setText(summary);
    optionsLabel->setToolTip(summary);
}

// The dialog works on its own copy, so Cancel needs no undoing. On OK the document's change signal
// updates the controls and the summary.
void ExportPanel::editOptions()
{
    ExportOptionsDialog dialog(m_document->exportSettings(), this);
    if (dialog.exec() == QDialog::Accepted)
        m_document->setExportSettings(dialog.settings());
}

// Builds the name of clip 1 with the pattern in force. The clip count is passed along because
// {num} is as wide as that count: clip 1 of 12 becomes 01. With no clips there is no at(0) to
// read, so zero times and an empty name take its place.
void ExportPanel::refreshPreview()
{
    const ClipRegionStore &clips = m_document->clips()->clips();
    const QString baseName =
        m_document->baseName().isEmpty() ? tr("audio") : m_document->baseName();
    const QString name =
        clips.isEmpty()
            ? FileNamePattern::clipFileName(m_document->exportSettings().namingPattern, baseName, 1,
                                            0, 0, {})
            : FileNamePattern::clipFileName(m_document->exportSettings().namingPattern, baseName, 1,
                                            clips.at(0).startMs, clips.at(0).endMs,
                                            clips.at(0).customName, clips.size());
    namePreviewLabel->setText(tr("First file: %1").arg(name + QLatin1Char('.') + fileSuffix()));
}

bool ExportPanel::isExporting() const
{
    return m_manager->isExporting();
}

// Clears the flag first, so that onExportCancelled() updates the status line without opening a
// message box. The Cancel button does not come through here.
void ExportPanel::cancelExport()
{
    m_cancelRequested = false;
    m_manager->cancelExport();
}

void ExportPanel::browseOutputDirectory()
{
    const QString directory = QFileDialog::getExistingDirectory(
        this, tr("Select Output Directory"), m_document->exportSettings().outputDirectory,
        QFileDialog::ShowDirsOnly);
    // An empty path means the folder dialog was cancelled, and the old folder is kept.
    if (!directory.isEmpty())
        changeSettings(
            [&directory](ExportSettings &settings) { settings.outputDirectory = directory; });
}

// Also runs when showSettings() selects a format; the bitrate box is then set as usual, but the
// settings are left alone.
void ExportPanel::onFormatChanged()
{
    const QString format = formatKey();
    bitrateSpin->setEnabled(format != QLatin1String("wav") && format != QLatin1String("flac") &&
                            format != ExportPlanner::OriginalFormat);
    changeSettings([&format](ExportSettings &settings) { settings.format = format; });
}

void ExportPanel::onNamingChanged()
{
    const QString pattern = namingCombo->currentData().toString();
    // Choosing Custom stores nothing yet: the previous pattern stays in force until the text in
    // the field changes.
    if (pattern == QLatin1String("custom")) {
        customPatternEdit->show();
        return;
    }
    customPatternEdit->hide();
    changeSettings([&pattern](ExportSettings &settings) { settings.namingPattern = pattern; });
}

void ExportPanel::onExportButton()
{
    if (isExporting()) {
        // Set before the call, so that the flag is already there if the cancelled signal arrives
        // before cancelExport() returns.
        m_cancelRequested = true;
        m_manager->cancelExport();
        return;
    }
    exportClips();
}

void ExportPanel::exportClips()
{
    beginExport(false);
}

void ExportPanel::exportSelected()
{
    beginExport(true);
}

// Checks what the user can put right, then starts the probe and returns; the export itself begins
// in confirmAndStart(), once FFmpeg has been found and the user has agreed.
void ExportPanel::beginExport(bool selectedOnly)
{
    if (m_document->clips()->isEmpty()) {
        QMessageBox::information(this, tr("No Clips"),
                                 tr("Create some clips first by dragging on the waveform."));
        return;
    }
    if (m_document->exportSettings().outputDirectory.isEmpty()) {
        QMessageBox::warning(this, tr("No Output Directory"),
                             tr("Please select an output directory first."));
        return;
    }
    if (selectedOnly && m_document->clips()->selectedIndexes().isEmpty()) {
        QMessageBox::information(this, tr("No Clips Selected"),
                                 tr("Select clips in the list first: Ctrl-click, Shift-click or "
                                    "Ctrl+A."));
        return;
    }
    // The probe leaves Export Selected enabled, and a change to the clips can enable the main
    // button again, so a second press is possible while it runs and is dropped here.
    if (m_probe->isRunning())
        return;
    // Kept for confirmAndStart(), which runs only after the probe has answered. Setting it after
    // the check above keeps a dropped second press from changing the scope of the first. The
    // selection itself is read later, not here.
    m_selectedOnly = selectedOnly;
    // The answer comes through the event loop, so an FFmpeg that never answers freezes nothing.
    if (!isExporting())
        exportButton->setEnabled(false);
    // Has to be read before the next line replaces it; onFfmpegProbed() puts it back.
    m_statusBeforeProbe = m_statusLabel->text();
    m_statusLabel->setText(tr("Looking for FFmpeg..."));
    m_probe->start();
}

// Tells three answers apart: a problem text means FFmpeg did not work, an empty program means none
// was found, and otherwise the export goes on with the program given. The button and the status
// line are restored first, so they are right on each of these paths.
void ExportPanel::onFfmpegProbed(const QString &program, const QString &problem)
{
    // The clips may have been removed while the probe ran, so the button is not simply enabled
    // again.
    if (!isExporting())
        exportButton->setEnabled(!m_document->clips()->isEmpty());
    m_statusLabel->setText(m_statusBeforeProbe);
    if (!problem.isEmpty()) {
        QMessageBox::critical(this, tr("FFmpeg Not Working"), problem);
        return;
    }
    if (program.isEmpty()) {
        QMessageBox::critical(
            this, tr("FFmpeg Not Found"),
            tr("FFmpeg is required for exporting audio clips but was not found.") +
                QStringLiteral("\n\n") + FfmpegInstallHint::text());
        return;
    }
    confirmAndStart(program);
}

void ExportPanel::confirmAndStart(const QString &program)
{
    // Clips and settings are copied because the dialogs below keep the event loop running; the
    // question and the export then work from the same state even if the document changes in
    // between.
    const QList<ClipRegion> clips = m_document->clips()->clips().clips();
    const ExportSettings settings = m_document->exportSettings();
    ExportScope scope;
    if (m_selectedOnly)
        scope.chosen = m_document->clips()->selectedIndexes();
    // An empty chosen list stands for all clips: 3 chosen out of 12 count as 3, none chosen as 12.
    const qsizetype count = scope.chosen.isEmpty() ? clips.size() : scope.chosen.size();
    // Remembered for onExportFinished(), which words its message differently for a joined file.
    m_joining = settings.singleFile;
    if (m_joining) {
        // The save dialog is the confirmation.
        scope.singleFile = chooseSingleFile();
        if (scope.singleFile.isEmpty())
            return;
    } else {
        // Format keys such as mp3 are shown as MP3; the original format's text is a phrase and
        // keeps its case.
        const QString format = formatKey() == ExportPlanner::OriginalFormat
                                   ? formatCombo->currentText()
                                   : formatCombo->currentText().toUpper();
        // The folder and the format are filled in by one arg() call, so a percent sign followed by
        // a digit in the folder's path is not taken for a placeholder.
        const QString question = tr("Export %1 clips to:\n%2\n\nFormat: %3")
                                     .arg(count)
                                     .arg(settings.outputDirectory, format);
        // A running export is refused after the question anyway; its own files are not
        // "existing".
        const int existing = isExporting() ? 0 : existingFiles(clips, settings);
        // With no files in the way a plain yes or no is enough. Otherwise askAboutExisting() puts
        // the same question and the choice about those files into one box.
        if (existing == 0) {
            const auto answer = QMessageBox::question(this, tr("Export Clips"), question,
                                                      QMessageBox::Yes | QMessageBox::No);
            if (answer != QMessageBox::Yes)
                return;
        } else if (!askAboutExisting(question, existing, &scope.existing)) {
            return;
        }
    }
    // The program and the settings have to be in place before startExport(), which receives only
    // the clips, the audio and the scope.
    m_manager->setFfmpegProgram(program);
    m_manager->setSettings(settings);
    m_manager->startExport(clips, m_document->audioInfo(), scope);
}

int ExportPanel::existingFiles(const QList<ClipRegion> &clips, const ExportSettings &settings) const
{
    // Planning would create a missing folder; one that is not there holds nothing.
    if (!QFileInfo(settings.outputDirectory).isDir())
        return 0;
    ExportPlanner::Source source;
    source.inputFile = m_document->audioInfo().filePath;
    source.baseName = m_document->audioInfo().baseName;
    return ExportPlanner::existingFiles(clips, source, settings, ExportScope());
}

// Asked once for the whole export, as an export again after a cancel meets most of its files.
bool ExportPanel::askAboutExisting(const QString &question, int existing,
                                   ExportScope::Existing *choice)
{
    // The result is false for Cancel and for closing the box, and *choice is then left untouched.
    QMessageBox box(QMessageBox::Question, tr("Export Clips"),
                    question + QStringLiteral("\n\n") +
                        tr("%n of the files are there already.", nullptr, existing),
                    QMessageBox::Cancel, this);
    // Skip and Keep Both share a role, so the role cannot tell them apart; the clicked button is
    // compared instead.
    QPushButton *skip = box.addButton(tr("&Skip Existing"), QMessageBox::AcceptRole);
    QPushButton *replace = box.addButton(tr("&Replace"), QMessageBox::DestructiveRole);
    QPushButton *keepBoth = box.addButton(tr("&Keep Both"), QMessageBox::AcceptRole);
    // Pressing Enter picks the answer that leaves the existing files as they are.
    box.setDefaultButton(skip);
    box.exec();
    if (box.clickedButton() == skip)
        *choice = ExportScope::Existing::Skip;
    else if (box.clickedButton() == replace)
        *choice = ExportScope::Existing::Replace;
    else if (box.clickedButton() == keepBoth)
        *choice = ExportScope::Existing::KeepBoth;
    else
        return false;
    return true;
}

// Returns an empty string when the dialog is cancelled, and confirmAndStart() then gives up. The
// method is const but the dialog wants a parent it may modify, hence the const_cast.
QString ExportPanel::chooseSingleFile() const
{
    // chapterFormat() takes a file name, so the format key is given a dummy one, as in "x.mp3". If
    // the answer is empty, m4a becomes the suggested suffix.
    const QString format = ExportPlanner::chapterFormat(QStringLiteral("x.") + formatKey());
    const QString baseName =
        m_document->baseName().isEmpty() ? tr("audio") : m_document->baseName();
    const QString suggested = QDir(m_document->exportSettings().outputDirectory)
                                  .filePath(FileNamePattern::clean(baseName) + QLatin1Char('.') +
                                            (format.isEmpty() ? QStringLiteral("m4a") : format));
    // Suffixes mp3 and m4a would make the filter "Audio with chapters (*.mp3 *.m4a)".
    QStringList patterns;
    for (const QString &suffix : ExportPlanner::chapterFormats())
        patterns << QStringLiteral("*.") + suffix;
    // An existing file is never replaced: the export picks a free name beside it instead.
    return QFileDialog::getSaveFileName(
        const_cast<ExportPanel *>(this), tr("Export as One File"), suggested,
        tr("Audio with chapters (%1)").arg(patterns.join(QLatin1Char(' '))), nullptr,
        QFileDialog::DontConfirmOverwrite);
}

// Clears what the previous export left behind, so that its failures do not show up in this one's
// details, and turns the main button into the Cancel button until showIdle() changes it back.
void ExportPanel::onExportStarted(int totalClips)
{
    m_total = totalClips;
    m_failures.clear();
    m_cancelRequested = false;
    emit progressChanged(0, totalClips);
    exportButton->setText(tr("Cancel Export"));
    exportButton->setEnabled(true);
    exportSelectedButton->setEnabled(false);
    m_statusLabel->setText(tr("Exporting %1 clips...").arg(totalClips));
}

// Progress comes from the manager's own count of finished clips, not from the index passed in,
// which is left unused.
void ExportPanel::onClipExportFinished(int, const ExportResult &result)
{
    emit progressChanged(m_manager->finishedCount(), m_total);
    if (result.success) {
        m_statusLabel->setText(tr("Exported: %1").arg(QFileInfo(result.outputFile).fileName()));
        return;
    }
    // The status line has room for one line of the error and is soon replaced; the whole result is
    // kept for the details of the closing message.
    m_failures.append(result);
    m_statusLabel->setText(tr("Failed: %1").arg(statusLine(result.errorMessage)));
}

// The panel goes back to idle before the message box opens, since exec() does not return until the
// user closes it.
void ExportPanel::onExportFinished(const QList<ExportResult> &results)
{
    showIdle();
    const auto succeeded = std::count_if(results.cbegin(), results.cend(),
                                         [](const ExportResult &result) { return result.success; });
    // The wording for a joined file needs exactly one success, which also guarantees that the list
    // has a first entry. Otherwise both numbers are given: five results with one failure read "4
    // of 5".
    const QString text =
        m_joining && succeeded == 1
            ? tr("Export complete!\n\nThe clips were joined into:\n%1")
                  .arg(results.constFirst().outputFile)
            : tr("Export complete!\n\n%1 of %2 clips exported successfully to:\n%3")
                  .arg(succeeded)
                  .arg(results.size())
                  .arg(m_manager->outputDirectory());
    QMessageBox box(QMessageBox::Information, tr("Export Complete"), text, QMessageBox::Ok, this);
    QStringList details;
    // Empty parts are left out, so no stray blank lines appear. If both are empty, the details
    // text is empty too and the box has no details button.
    for (const QString &part : {loudnessDetails(results), failureDetails()}) {
        if (!part.isEmpty())
            details << part;
    }
    box.setDetailedText(details.join(QStringLiteral("\n\n")));
    box.exec();
    m_statusLabel->setText(tr("Export complete: %1/%2 clips").arg(succeeded).arg(results.size()));
}

void ExportPanel::onExportCancelled()
{
    showIdle();
    const int finished = m_manager->finishedCount();
    m_statusLabel->setText(
        tr("Export cancelled: %1 of %2 clips finished").arg(finished).arg(m_total));
    // Reads the flag and clears it in one step. Only a press of the Cancel button opens the box
    // below; a cancel through cancelExport() ends here with just the status line.
    if (!std::exchange(m_cancelRequested, false))
        return;
    QMessageBox box(QMessageBox::Information, tr("Export Cancelled"),
                    tr("Export cancelled.\n\n%1 of %2 clips were finished and kept in:\n%3")
                        .arg(finished)
                        .arg(m_total)
                        .arg(m_manager->outputDirectory()),
                    QMessageBox::Ok, this);
    box.setDetailedText(failureDetails());
    box.exec();
}

void ExportPanel::onExportError(const QString &error)
{
    // A refused second start leaves the running export, and its Cancel button, alone.
    if (!isExporting())
        showIdle();
    QMessageBox::critical(this, tr("Export Error"), error);
}

// Expects the manager to report no running export by now; otherwise updateExportButton() would
// leave the main button's state alone and keep Export Selected disabled.
void ExportPanel::showIdle()
{
    emit progressEnded();
    exportButton->setText(tr(" Export All Clips"));
    updateExportButton();
}

QString ExportPanel::formatKey() const
{
    return formatCombo->currentData().toString();
}

// A format key doubles as the file suffix. The original format takes its suffix from the source
// file, and if none can be told the preview shows an asterisk, as in "name.*".
QString ExportPanel::fileSuffix() const
{
    const QString format = formatKey();
    if (format != ExportPlanner::OriginalFormat)
        return format;
    const QString original = ExportPlanner::originalFormat(m_document->audioPath());
    return original.isEmpty() ? QStringLiteral("*") : original;
}

// Failed results are skipped. One file can have several adjustments: a negative chapter means the
// file as a whole, and the others count from 0, so chapter 0 is shown as "chapter 1". With no
// lines the result is empty, without the heading.
QString ExportPanel::loudnessDetails(const QList<ExportResult> &results) const
{
    QStringList lines;
    for (const ExportResult &result : results) {
        if (!result.success)
            continue;
        const QString file = QFileInfo(result.outputFile).fileName();
        for (const LoudnessAdjustment &loudness : result.loudness) {
            const QString place = loudness.chapter < 0
                                      ? file
                                      : tr("%1, chapter %2").arg(file).arg(loudness.chapter + 1);
            lines << place + QStringLiteral(": ") + loudness.summary();
        }
    }
    return lines.isEmpty() ? QString() : tr("Loudness:\n") + lines.join(QLatin1Char('\n'));
}

// Lists the failures gathered since the last export started, so it serves finished and cancelled
// exports alike. Each entry has the file name and, below it, the full error message, with a blank
// line between entries.
QString ExportPanel::failureDetails() const
{
    QStringList details;
    for (const ExportResult &failure : m_failures)
        details << QFileInfo(failure.outputFile).fileName() + QLatin1Char('\n') +
                       failure.errorMessage;
    return details.join(QStringLiteral("\n\n"));
}
