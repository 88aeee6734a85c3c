#include "gui/app/SilenceSettingsDialog.h"

#include <algorithm>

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
#include "core/clips/ClipModel.h"
#include "gui/waveform/WaveformWidget.h"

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
    showSettings(m_settings);
    m_threshold.edit->setFocus();
}

SilenceSettingsDialog::~SilenceSettingsDialog() = default;

void SilenceSettingsDialog::setLevel(const LoudnessTracks &level)
{
    m_level = level;
    onEdited();
}

void SilenceSettingsDialog::buildForm()
{
    m_thresholdMode = new QComboBox(this);
    m_thresholdMode->setObjectName(QStringLiteral("thresholdMode"));
    m_thresholdMode->addItem(tr("dB relative to the loudest"));
    m_thresholdMode->addItem(tr("dBFS"));
    m_thresholdMode->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_thresholdMode->setMinimumContentsLength(24);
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
    m_existingClips->addItem(tr("Replace them"));
    m_existingClips->addItem(tr("Keep them, add clips only where there is none"));

    auto *fields = new QFormLayout;
    for (const Row *row : {&m_threshold, &m_minSilence, &m_minClip, &m_padding}) {
        auto *line = new QHBoxLayout;
        line->addWidget(row->edit);
        line->addWidget(row->unit);
        line->addWidget(row->problem, 1);
        fields->addRow(row->label, line);
    }
    fields->addRow(tr("Existing clips:"), m_existingClips);

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("previewSummary"));

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *reset = buttons->addButton(tr("Reset to defaults"), QDialogButtonBox::ResetRole);
    m_saveButton = buttons->addButton(tr("Save"), QDialogButtonBox::ApplyRole);
    buttons->addButton(QDialogButtonBox::Cancel);
    m_createButton = buttons->addButton(tr("Create Clips"), QDialogButtonBox::AcceptRole);
    m_createButton->setDefault(true);
    connect(reset, &QPushButton::clicked, this, &SilenceSettingsDialog::resetToDefaults);
    connect(m_saveButton, &QPushButton::clicked, this, &SilenceSettingsDialog::saveOnly);
    connect(m_createButton, &QPushButton::clicked, this, &SilenceSettingsDialog::createClips);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(m_summary);
    layout->addWidget(buttons);

    for (const Row *row : {&m_threshold, &m_minSilence, &m_minClip, &m_padding})
        connect(row->edit, &QLineEdit::textEdited, this, &SilenceSettingsDialog::onEdited);
    connect(m_thresholdMode, &QComboBox::activated, this, &SilenceSettingsDialog::onUnitChosen);
    connect(m_existingClips, &QComboBox::activated, this, &SilenceSettingsDialog::onEdited);
}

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
    m_threshold.edit->setText(SilenceText::decibels(settings.thresholdDb()));
    m_thresholdMode->setCurrentIndex(
        settings.thresholdMode == SilenceSettings::ThresholdMode::FullScale ? 1 : 0);
    m_minSilence.edit->setText(QString::number(settings.minSilenceMs));
    m_minClip.edit->setText(QString::number(settings.minClipMs));
    m_padding.edit->setText(QString::number(settings.paddingMs));
    m_existingClips->setCurrentIndex(
        settings.existingClips == SilenceSettings::ExistingClips::KeepAndFillGaps ? 1 : 0);
    m_settings = settings;
    onEdited();
}

SilenceSettings::ThresholdMode SilenceSettingsDialog::chosenThresholdMode() const
{
    return m_thresholdMode->currentIndex() == 1 ? SilenceSettings::ThresholdMode::FullScale
                                                : SilenceSettings::ThresholdMode::RelativeToLoudest;
}

// The same level in the other unit, so that the pauses found stay where they are. The loudest
// part is 1 / gain of full scale.
void SilenceSettingsDialog::onUnitChosen()
{
    const SilenceSettings::ThresholdMode mode = chosenThresholdMode();
    SilenceSettings current = m_settings;
    if (mode != current.thresholdMode && readThreshold(&current)) {
        const float loudest = m_level.peak.gain > 0.0f ? 1.0f / m_level.peak.gain : 1.0f;
        const float threshold = mode == SilenceSettings::ThresholdMode::FullScale
                                    ? current.threshold * loudest
                                    : current.threshold / loudest;
        current.thresholdMode = mode;
        current.threshold = threshold;
        const double db = current.thresholdDb();
        if (db < SilenceSettings::MinThresholdDb || db > SilenceSettings::MaxThresholdDb)
            current.setThresholdDb(
                std::clamp(db, SilenceSettings::MinThresholdDb, SilenceSettings::MaxThresholdDb));
        m_settings.thresholdMode = mode;
        m_settings.threshold = current.threshold;
        m_threshold.edit->setText(SilenceText::decibels(m_settings.thresholdDb()));
    }
    onEdited();
}

void SilenceSettingsDialog::onEdited()
{
    SilenceSettings candidate = m_settings;
    candidate.thresholdMode = chosenThresholdMode();
    candidate.existingClips = m_existingClips->currentIndex() == 1
                                  ? SilenceSettings::ExistingClips::KeepAndFillGaps
                                  : SilenceSettings::ExistingClips::Replace;
    bool valid = readThreshold(&candidate);
    valid &= readDuration(m_minSilence, SilenceSettings::Field::MinSilence, &candidate.minSilenceMs,
                          &candidate);
    valid &=
        readDuration(m_minClip, SilenceSettings::Field::MinClip, &candidate.minClipMs, &candidate);
    valid &=
        readDuration(m_padding, SilenceSettings::Field::Padding, &candidate.paddingMs, &candidate);
    m_saveButton->setEnabled(valid);
    if (!valid) {
        m_detection.reset();
        m_createButton->setEnabled(false);
        if (m_view)
            m_view->clearSilencePreview();
        m_summary->setText(tr("Correct the marked values to see the clips"));
        return;
    }
    m_settings = candidate;
    preview();
}

bool SilenceSettingsDialog::readThreshold(SilenceSettings *candidate)
{
    const QString text = m_threshold.edit->text().trimmed();
    double db = 0.0;
    QString problem;
    if (!SilenceText::parseDecibels(text, &db)) {
        problem = tr("Enter a level in dB, such as -30");
    } else if (text == SilenceText::decibels(SilenceSettings().thresholdDb())) {
        // The field shows the default rounded; taking it back must give the exact default.
        candidate->threshold = SilenceSettings().threshold;
    } else if (text != SilenceText::decibels(m_settings.thresholdDb())) {
        candidate->setThresholdDb(db);
    }
    if (problem.isEmpty())
        problem = candidate->problem(SilenceSettings::Field::Threshold);
    m_threshold.problem->setText(problem);
    return problem.isEmpty();
}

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
    m_detection.reset();
    if (m_level.isEmpty()) {
        m_createButton->setEnabled(false);
        if (m_view)
            m_view->clearSilencePreview();
        m_summary->setText(tr("Open an audio file to see the clips"));
        return;
    }
    m_detection = SilenceDetector::detect(m_level, m_settings);
    showAdded();
}

// What the clips there are leave to add: recounted when they change, the detection kept.
void SilenceSettingsDialog::showAdded()
{
    if (!m_detection || !m_view)
        return;
    const QList<SilenceDetector::Span> added =
        m_editor->clipsToAdd(m_detection->clips, m_settings.existingClips);
    m_view->setSilencePreview({m_detection->silences, added});
    m_summary->setText(SilenceText::summary(*m_detection, added, m_settings, m_level.durationMs()));
    m_createButton->setEnabled(!m_detection->clips.isEmpty());
}

void SilenceSettingsDialog::saveOnly()
{
    SilencePreferences::save(m_settings);
    accept();
}

void SilenceSettingsDialog::createClips()
{
    SilencePreferences::save(m_settings);
    m_outcome = m_editor->clipsFromSilences(m_level, m_settings);
    accept();
}

void SilenceSettingsDialog::resetToDefaults()
{
    showSettings(SilenceSettings());
}

// In the window's lower right corner, over the export panel, so that the preview on the
// waveform stays in sight.
void SilenceSettingsDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (const QWidget *window = parentWidget() ? parentWidget()->window() : nullptr) {
        const QRect frame = window->frameGeometry();
        move(std::max(frame.left(), frame.right() - frameGeometry().width() - 16),
             std::max(frame.top(), frame.bottom() - frameGeometry().height() - 16));
    }
}

void SilenceSettingsDialog::done(int result)
{
    m_clipsChanged.stop();
    m_detection.reset();
    if (m_view)
        m_view->clearSilencePreview();
    QDialog::done(result);
}
