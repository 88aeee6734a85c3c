/*
 * Lets pause detection be tuned against a live preview. An edit ends in onEdited(), which reads
 * the fields into a candidate; only a candidate valid in every field becomes m_settings, is run
 * through the detector and drawn on the waveform. The detection is kept in m_detection, so that a
 * change to the clips only recounts what would be added. Save and Create Clips store m_settings,
 * the second also makes the clips, and done() takes the preview down.
 */
#include "gui/app/SilenceSettingsDialog.h"

#include <algorithm>
#include <cmath>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/analysis/SilenceDetector.h"
#include "core/analysis/SilencePreferences.h"
#include "core/analysis/SilenceText.h"
#include "core/audio/RmsTracks.h"
#include "core/clips/ClipModel.h"
#include "gui/app/LevelHistogram.h"
#include "gui/waveform/WaveformWidget.h"

// Works on the view's finest level until setLevel() brings the full tracks. buildForm() has to run
// before showSettings(), which writes into the widgets it makes.
SilenceSettingsDialog::SilenceSettingsDialog(WaveformWidget *view, ClipEditor *editor,
                                             QWidget *parent)
    : QDialog(parent)
    , m_view(view)
    , m_editor(editor)
    , m_level(view->finestLevel())
    , m_settings(SilencePreferences::load())
{
    setWindowTitle(tr("Silence Detection Settings"));
    buildForm();
    // With an interval of 0 the timer fires once control is back in the event loop, and starting
    // it again while it waits only restarts it: 50 clip signals from one operation end in a single
    // showAdded().
    m_clipsChanged.setSingleShot(true);
    m_clipsChanged.setInterval(0);
    connect(&m_clipsChanged, &QTimer::timeout, this, &SilenceSettingsDialog::showAdded);
    if (const ClipModel *model = view->clipModel()) {
        const auto later = [this] { m_clipsChanged.start(); };
        connect(model, &ClipModel::clipAdded, this, later);
        connect(model, &ClipModel::clipRemoved, this, later);
        connect(model, &ClipModel::clipChanged, this, later);
        connect(model, &ClipModel::reset, this, later);
    }
    // Besides filling the fields, this enables or disables the threshold field, on which the
    // choice of focus below depends: under an automatic threshold or in Speech mode, the focus
    // goes to the minimum silence instead.
    showSettings(m_settings);
    (m_threshold.edit->isEnabled() ? m_threshold.edit : m_minSilence.edit)->setFocus();
}

SilenceSettingsDialog::~SilenceSettingsDialog() = default;

void SilenceSettingsDialog::setLevel(const LoudnessTracks &level)
{
    // The order matters: the statistics follow from the level, showThresholdState() writes their
    // automatic threshold into the field, and onEdited() then detects on the new level with the
    // settings in the fields.
    m_level = level;
    m_statistics = LevelStatistics(level.rmsOrPeak());
    m_histogram->setStatistics(m_statistics);
    showThresholdState();
    onEdited();
}

void SilenceSettingsDialog::buildForm()
{
    using Threshold = SilenceSettings::ThresholdMode;
    using Detection = SilenceSettings::DetectionMode;
    // Each mode is stored as item data and read back from there, so the code does not depend on
    // the order of the entries. The tooltips do: they are set by row number and must move with
    // their entry.
    m_detectionMode = new QComboBox(this);
    m_detectionMode->setObjectName(QStringLiteral("detectionMode"));
    m_detectionMode->addItem(tr("Level"), int(Detection::Level));
    m_detectionMode->setItemData(0, tr("A pause is where the recording is quiet"), Qt::ToolTipRole);
    m_detectionMode->addItem(tr("Speech"), int(Detection::Speech));
    m_detectionMode->setItemData(
        1, tr("A pause is where speech stops, also while music or noise goes on"), Qt::ToolTipRole);
    m_detectionMode->setAccessibleName(tr("Find pauses by"));
    m_thresholdMode = new QComboBox(this);
    m_thresholdMode->setObjectName(QStringLiteral("thresholdMode"));
    m_thresholdMode->addItem(tr("Automatic"), int(Threshold::Automatic));
    m_thresholdMode->setItemData(0, tr("Between the recording's noise floor and its speech level"),
                                 Qt::ToolTipRole);
    m_thresholdMode->addItem(tr("Relative to loudest"), int(Threshold::RelativeToLoudest));
    m_thresholdMode->setItemData(1, tr("dB below the loudest peak"), Qt::ToolTipRole);
    m_thresholdMode->addItem(tr("dBFS"), int(Threshold::FullScale));
    m_thresholdMode->setItemData(2, tr("dB of full scale, as level meters show it"),
                                 Qt::ToolTipRole);
    // The width follows the minimum of 20 characters, not the longest entry, so a long translation
    // does not widen the row and squeeze the problem text beside it.
    m_thresholdMode->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_thresholdMode->setMinimumContentsLength(20);
    m_thresholdMode->setAccessibleName(tr("Threshold unit"));
    m_threshold = makeRow(tr("Threshold:"), "threshold", m_thresholdMode);
    m_minSilence = makeRow(tr("Minimum silence:"), "minSilence", new QLabel(tr("ms"), this));
    m_minClip = makeRow(tr("Minimum clip:"), "minClip", new QLabel(tr("ms"), this));
    m_padding = makeRow(tr("Padding:"), "padding", new QLabel(tr("ms"), this));
    m_minClip.edit->setToolTip(tr("Sound must last longer than this to become a clip"));
    m_padding.edit->setToolTip(
        tr("Kept before and after the sound of each clip, never past the neighbouring clip"));
    m_existingClips = new QComboBox(this);
    m_existingClips->setObjectName(QStringLiteral("existingClips"));
    // These entries carry no data. showSettings() and onEdited() rely on their order: index 0
    // replaces, index 1 keeps and fills the gaps.
    m_existingClips->addItem(tr("Replace them"));
    m_existingClips->addItem(tr("Keep them, add clips only where there is none"));

    auto *fields = new QFormLayout;
    fields->addRow(tr("Find pauses by:"), m_detectionMode);
    // The problem label alone has a stretch factor and takes the spare width, so the field and its
    // unit stay in place when a message comes or goes.
    for (const Row *row : {&m_threshold, &m_minSilence, &m_minClip, &m_padding}) {
        auto *line = new QHBoxLayout;
        line->addWidget(row->edit);
        line->addWidget(row->unit);
        line->addWidget(row->problem, 1);
        fields->addRow(row->label, line);
    }
    fields->addRow(tr("Existing clips:"), m_existingClips);

    m_histogram = new LevelHistogram(this);
    m_levelSummary = new QLabel(this);
    m_levelSummary->setObjectName(QStringLiteral("levelSummary"));
    m_levelNote = new QLabel(this);
    m_levelNote->setObjectName(QStringLiteral("levelNote"));
    m_levelNote->setWordWrap(true);
    QFont small = m_levelNote->font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    m_levelNote->setFont(small);
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("previewSummary"));

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *reset = buttons->addButton(tr("Reset to defaults"), QDialogButtonBox::ResetRole);
    m_saveButton = buttons->addButton(tr("Save"), QDialogButtonBox::ApplyRole);
    buttons->addButton(QDialogButtonBox::Cancel);
    m_createButton = buttons->addButton(tr("Create Clips"), QDialogButtonBox::AcceptRole);
    m_createButton->setDefault(true);
    // Buttons with the reset and apply roles raise neither accepted() nor rejected(), so their
    // clicks are connected one by one. Create Clips is too: accepted() is left unconnected, and
    // createClips() closes the dialog itself once the clips are made.
    connect(reset, &QPushButton::clicked, this, &SilenceSettingsDialog::resetToDefaults);
    connect(m_saveButton, &QPushButton::clicked, this, &SilenceSettingsDialog::saveOnly);
    connect(m_createButton, &QPushButton::clicked, this, &SilenceSettingsDialog::createClips);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(m_histogram);
    layout->addWidget(m_levelSummary);
    layout->addWidget(m_levelNote);
    layout->addWidget(m_summary);
    layout->addWidget(buttons);

    // textEdited and activated come from the user only, not from setText() or setCurrentIndex().
    // Code can therefore fill several fields without a detection after each, but has to call
    // onEdited() itself when it is done.
    for (const Row *row : {&m_threshold, &m_minSilence, &m_minClip, &m_padding})
        connect(row->edit, &QLineEdit::textEdited, this, &SilenceSettingsDialog::onEdited);
    connect(m_thresholdMode, &QComboBox::activated, this, &SilenceSettingsDialog::onUnitChosen);
    connect(m_existingClips, &QComboBox::activated, this, &SilenceSettingsDialog::onEdited);
    // Speech mode disables the threshold, so the fields are brought up to date before they are
    // read.
    connect(m_detectionMode, &QComboBox::activated, this, [this] {
        showThresholdState();
        onEdited();
    });
}

// Makes the field and its problem label as children of the dialog, which owns them; the row only
// points to them. The name "padding" gives the object names "padding" and "paddingProblem".
SilenceSettingsDialog::Row SilenceSettingsDialog::makeRow(const QString &label, const char *name,
                                                          QWidget *unit)
{
    Row row;
    row.label = label;
    row.edit = new QLineEdit(this);
    row.edit->setObjectName(QLatin1String(name));
    row.edit->setMaximumWidth(90);
    // The row's label names a layout, not the field, so it is no buddy a screen reader reads.
    row.edit->setAccessibleName(QString(label).remove(QLatin1Char(':')).trimmed());
    row.unit = unit;
    row.problem = new QLabel(this);
    row.problem->setObjectName(QLatin1String(name) + QLatin1String("Problem"));
    row.problem->setStyleSheet(QStringLiteral("color: #d04040"));
    return row;
}

void SilenceSettingsDialog::showSettings(const SilenceSettings &settings)
{
    // Set before the fields are filled, because readThreshold() compares the field's text with
    // m_settings. Text that matches leaves the exact threshold alone, where reading it back would
    // replace it by its rounded form.
    m_settings = settings;
    m_threshold.edit->setText(SilenceText::decibels(settings.thresholdDb()));
    m_thresholdMode->setCurrentIndex(m_thresholdMode->findData(int(settings.thresholdMode)));
    m_detectionMode->setCurrentIndex(m_detectionMode->findData(int(settings.detectionMode)));
    m_minSilence.edit->setText(QString::number(settings.minSilenceMs));
    m_minClip.edit->setText(QString::number(settings.minClipMs));
    m_padding.edit->setText(QString::number(settings.paddingMs));
    m_existingClips->setCurrentIndex(
        settings.existingClips == SilenceSettings::ExistingClips::KeepAndFillGaps ? 1 : 0);
    showThresholdState();
    onEdited();
}

SilenceSettings::ThresholdMode SilenceSettingsDialog::chosenThresholdMode() const
{
    return SilenceSettings::ThresholdMode(m_thresholdMode->currentData().toInt());
}

SilenceSettings::DetectionMode SilenceSettingsDialog::chosenDetectionMode() const
{
    return SilenceSettings::DetectionMode(m_detectionMode->currentData().toInt());
}

// The loudest peak is 1 / gain of full scale.
double SilenceSettingsDialog::loudestDb() const
{
    // A gain of 2 means the loudest peak is at half of full scale, about -6 dBFS. A gain of 0 has
    // no logarithm and counts as a peak at full scale, 0 dB.
    const float gain = m_level.peak.gain;
    return gain > 0.0f ? -20.0 * std::log10(double(gain)) : 0.0;
}

// The threshold in dB of full scale: of the peaks when relative to the loudest, else of the
// level that dBFS and the automatic threshold compare.
double SilenceSettingsDialog::thresholdLevelDb(const SilenceSettings &settings) const
{
    // With the loudest peak at -6 dBFS, a relative threshold of -30 dB lies at -36 dBFS. A full
    // scale threshold is already in the unit returned.
    switch (settings.thresholdMode) {
    case SilenceSettings::ThresholdMode::Automatic:
        return m_statistics.thresholdDb();
    case SilenceSettings::ThresholdMode::RelativeToLoudest:
        return settings.thresholdDb() + loudestDb();
    case SilenceSettings::ThresholdMode::FullScale:
        break;
    }
    return settings.thresholdDb();
}

// The same level in the other unit, so that the pauses found stay where they are. Leaving
// the automatic threshold, dBFS starts from its level and Relative to loudest from the rule
// Auto-Detect always had.
void SilenceSettingsDialog::onUnitChosen()
{
    using Mode = SilenceSettings::ThresholdMode;
    // The combo box has the new mode already, while m_settings still has the old one; the
    // conversion needs both. The copy is there so that readThreshold() can put the typed value
    // into it without touching m_settings.
    const Mode mode = chosenThresholdMode();
    SilenceSettings current = m_settings;
    if (mode != current.thresholdMode && current.thresholdMode == Mode::Automatic &&
        mode == Mode::RelativeToLoudest) {
        // The level of the automatic threshold is not carried over here. Only the threshold is
        // set; onEdited() takes the mode from the combo box.
        m_settings.threshold = SilenceSettings().threshold;
        m_threshold.edit->setText(SilenceText::decibels(m_settings.thresholdDb()));
    } else if (mode != current.thresholdMode) {
        // The old level is known if the recording has statistics or, for a typed threshold, if the
        // text can be read and is in range. Otherwise the text stays as it is and only its unit
        // changes.
        const bool known = current.thresholdMode == Mode::Automatic ? !m_statistics.isEmpty()
                                                                    : readThreshold(&current);
        if (known && mode != Mode::Automatic) {
            const double levelDb = thresholdLevelDb(current);
            // With the loudest peak at -6 dBFS, -30 dB relative becomes -36 dBFS, and going back
            // gives -36 + 6 = -30 dB again.
            const double db = mode == Mode::RelativeToLoudest ? levelDb - loudestDb() : levelDb;
            // Near the ends of the range the result is clamped, and the level then does move. The
            // exact value is kept in m_settings while the field shows it rounded, so switching to
            // and fro does not add up rounding errors.
            m_settings.setThresholdDb(
                std::clamp(db, SilenceSettings::MinThresholdDb, SilenceSettings::MaxThresholdDb));
            m_threshold.edit->setText(SilenceText::decibels(m_settings.thresholdDb()));
        }
        // Stored here as well as in onEdited(), which keeps nothing while another field is
        // invalid. Without this the next change of unit would convert from a mode the threshold is
        // no longer in.
        m_settings.thresholdMode = mode;
    }
    showThresholdState();
    onEdited();
}

// An automatic threshold is shown, not typed; Speech mode finds its own.
void SilenceSettingsDialog::showThresholdState()
{
    const bool speech = chosenDetectionMode() == SilenceSettings::DetectionMode::Speech;
    const bool automatic = chosenThresholdMode() == SilenceSettings::ThresholdMode::Automatic;
    m_thresholdMode->setEnabled(!speech);
    m_threshold.edit->setEnabled(!speech && !automatic);
    // The text is for display only: readThreshold() skips the field in this mode, so neither an
    // empty nor a rounded value gets into the settings.
    if (automatic)
        m_threshold.edit->setText(
            m_statistics.isEmpty() ? QString() : SilenceText::decibels(m_statistics.thresholdDb()));
    const QString why =
        speech ? tr("Speech mode finds each pause from how the speech around it falls") : QString();
    m_threshold.edit->setToolTip(why);
    m_thresholdMode->setToolTip(why);
}

void SilenceSettingsDialog::onEdited()
{
    // Starting from the last valid settings keeps the exact threshold where its text has not
    // changed. The modes are filled in before the fields are read, because readThreshold() goes by
    // the candidate's mode.
    SilenceSettings candidate = m_settings;
    candidate.thresholdMode = chosenThresholdMode();
    candidate.detectionMode = chosenDetectionMode();
    candidate.existingClips = m_existingClips->currentIndex() == 1
                                  ? SilenceSettings::ExistingClips::KeepAndFillGaps
                                  : SilenceSettings::ExistingClips::Replace;
    // Joined with &= and not &&, which would stop at the first failure: each field is read every
    // time, so that all problem labels are current.
    bool valid = readThreshold(&candidate);
    valid &= readDuration(m_minSilence, SilenceSettings::Field::MinSilence, &candidate.minSilenceMs,
                          &candidate);
    valid &=
        readDuration(m_minClip, SilenceSettings::Field::MinClip, &candidate.minClipMs, &candidate);
    valid &=
        readDuration(m_padding, SilenceSettings::Field::Padding, &candidate.paddingMs, &candidate);
    m_saveButton->setEnabled(valid);
    if (!valid) {
        // Without a detection showAdded() returns at once, so a clip changed while a value is
        // wrong cannot bring the old preview back. m_settings keeps the last valid values.
        m_detection.reset();
        m_createButton->setEnabled(false);
        if (m_view)
            m_view->clearSilencePreview();
        m_summary->setText(tr("Correct the marked values to see the clips"));
        return;
    }
    m_settings = candidate;
    showLevels();
    preview();
}

// What the threshold stands against: the recording's own levels, and which level is compared.
void SilenceSettingsDialog::showLevels()
{
    // Speech mode does not use this threshold, and without statistics there is nothing to set it
    // against, so the histogram gets no value in either case.
    const bool speech = m_settings.detectionMode == SilenceSettings::DetectionMode::Speech;
    m_histogram->setThresholdDb(speech || m_statistics.isEmpty()
                                    ? std::nullopt
                                    : std::optional<double>(thresholdLevelDb(m_settings)));
    if (m_statistics.isEmpty()) {
        m_levelSummary->setText(tr("No levels measured yet"));
    } else {
        m_levelSummary->setText(tr("Noise floor %1 dBFS, speech %2 dBFS, automatic threshold "
                                   "%3 dBFS")
                                    .arg(SilenceText::decibels(m_statistics.noiseFloorDb()),
                                         SilenceText::decibels(m_statistics.speechLevelDb()),
                                         SilenceText::decibels(m_statistics.thresholdDb())));
    }
    if (m_level.rms.isEmpty())
        m_levelNote->setText(tr("Levels are peaks until the waveform has been measured."));
    else
        m_levelNote->setText(tr("Levels are short-time RMS over %1 ms, as level meters show "
                                "them; \"Relative to loudest\" compares the peaks.")
                                 .arg(RmsTracks::MsPerValue));
}

// Expects the candidate's mode to be set. Returns whether the threshold can be used and updates
// the problem label both ways, so an old message goes away once the text is right.
bool SilenceSettingsDialog::readThreshold(SilenceSettings *candidate)
{
    if (candidate->thresholdMode == SilenceSettings::ThresholdMode::Automatic) {
        m_threshold.problem->clear();
        return true;
    }
    const QString text = m_threshold.edit->text().trimmed();
    double db = 0.0;
    QString problem;
    if (!SilenceText::parseDecibels(text, &db)) {
        problem = tr("Enter a level in dB, such as -30");
    } else if (text == SilenceText::decibels(SilenceSettings().thresholdDb())) {
        // The field shows the default rounded; taking it back must give the exact default.
        candidate->threshold = SilenceSettings().threshold;
    } else if (text != SilenceText::decibels(m_settings.thresholdDb())) {
        // Reached only when the text differs from what m_settings would show. Otherwise the
        // candidate keeps the threshold it was copied with, to its full precision.
        candidate->setThresholdDb(db);
    }
    // The range is checked only for text that could be read, so the message about the format is
    // not overwritten.
    if (problem.isEmpty())
        problem = candidate->problem(SilenceSettings::Field::Threshold);
    m_threshold.problem->setText(problem);
    return problem.isEmpty();
}

// The target has to be a member of the candidate, and the one the field stands for: problem() is
// asked about the candidate after the parsed value has been written into it.
bool SilenceSettingsDialog::readDuration(const Row &row, SilenceSettings::Field field,
                                         qint64 *target, SilenceSettings *candidate)
{
    QString problem;
    if (!SilenceText::parseDuration(row.edit->text(), target))
        problem = tr("Enter whole milliseconds, such as 500");
    else
        problem = candidate->problem(field);
    row.problem->setText(problem);
    return problem.isEmpty();
}

void SilenceSettingsDialog::preview()
{
    // Dropped first, so that the early return for an empty level leaves no detection of an earlier
    // one for showAdded() to draw.
    m_detection.reset();
    if (m_level.isEmpty()) {
        m_createButton->setEnabled(false);
        if (m_view)
            m_view->clearSilencePreview();
        m_summary->setText(tr("Open an audio file to see the clips"));
        return;
    }
    // The levels' statistics do not change with the settings: measured once per level.
    m_detection = SilenceDetector::detect(m_level, m_settings, &m_statistics);
    showAdded();
}

// What the clips there are leave to add: recounted when they change, the detection kept.
void SilenceSettingsDialog::showAdded()
{
    // The timer can call this while a value is invalid, before audio is open or after the view is
    // gone.
    if (!m_detection || !m_view)
        return;
    const QList<SilenceDetector::Span> added =
        m_editor->clipsToAdd(m_detection->clips, m_settings.existingClips);
    m_view->setSilencePreview({m_detection->silences, added});
    m_summary->setText(SilenceText::summary(*m_detection, added, m_settings, m_level.durationMs()));
    // Goes by the clips found, not by those left to add, so the button can be enabled while the
    // count of added clips is zero.
    m_createButton->setEnabled(!m_detection->clips.isEmpty());
}

void SilenceSettingsDialog::saveOnly()
{
    // The button is enabled only while all fields are valid, so m_settings is what they show.
    SilencePreferences::save(m_settings);
    accept();
}

void SilenceSettingsDialog::createClips()
{
    SilencePreferences::save(m_settings);
    // The editor gets the level and the settings, not the detection on show. The outcome has to be
    // stored before accept(), which emits finished(), where the opener reads it.
    m_outcome = m_editor->clipsFromSilences(m_level, m_settings);
    accept();
}

void SilenceSettingsDialog::resetToDefaults()
{
    // Only the fields and the preview change; the stored settings stay until Save or Create Clips,
    // and Cancel still leaves them alone.
    showSettings(SilenceSettings());
}

// In the window's lower right corner, over the export panel, so that the preview on the
// waveform stays in sight.
void SilenceSettingsDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (const QWidget *window = parentWidget() ? parentWidget()->window() : nullptr) {
        const QRect frame = window->frameGeometry();
        // For a window whose right edge is at 1919 and a dialog 500 wide, the left edge is 1919 -
        // 500 - 16 = 1403. A dialog larger than the window is held at the window's left or top
        // edge instead of starting outside it.
        move(std::max(frame.left(), frame.right() - frameGeometry().width() - 16),
             std::max(frame.top(), frame.bottom() - frameGeometry().height() - 16));
    }
}

void SilenceSettingsDialog::done(int result)
{
    // Accepting and rejecting both end here. The clips just made may have started the timer;
    // stopping it and dropping the detection keeps a late recount from drawing the preview again
    // after it is cleared.
    m_clipsChanged.stop();
    m_detection.reset();
    if (m_view)
        m_view->clearSilencePreview();
    QDialog::done(result);
}
