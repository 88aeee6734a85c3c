/*
 * Builds the dialog's controls in three groups, fills them from the settings passed in and reads
 * them back into settings when asked. The groups have to be built before show() runs, as it writes
 * to their controls and leans on their signal connections to bring the preset list and the click
 * box into line with the numbers. The settings passed in are also kept whole in m_settings, and
 * settings() lays the controls' values over a copy of them. Nothing outside the dialog is changed,
 * whichever button closes it.
 */
#include "gui/export/ExportOptionsDialog.h"

#include <cmath>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The text is the untranslated source string; tr() looks it up when the list is filled, as no
// translator can be relied on while constants are set up.
struct Preset
{
    double lufs;
    const char *text;
};

constexpr Preset Presets[] = {
    {-16.0, QT_TRANSLATE_NOOP("ExportOptionsDialog", "-16 LUFS (podcasts)")},
    {-23.0, QT_TRANSLATE_NOOP("ExportOptionsDialog", "-23 LUFS (broadcast, EBU R128)")},
    {-14.0, QT_TRANSLATE_NOOP("ExportOptionsDialog", "-14 LUFS (streaming)")},
};

} // namespace

// The copy in m_settings carries the fields that have no control here, such as the output folder
// and the naming pattern.
ExportOptionsDialog::ExportOptionsDialog(const ExportSettings &settings, QWidget *parent)
    : QDialog(parent)
    , m_settings(settings)
{
    setWindowTitle(tr("Export Options"));
    auto *layout = new QVBoxLayout(this);
    buildLoudness(layout);
    buildFades(layout);
    buildSingleFile(layout);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    show(settings);
}

void ExportOptionsDialog::buildLoudness(QVBoxLayout *layout)
{
    auto *group = new QGroupBox(tr("Loudness"), this);
    auto *form = new QFormLayout(group);
    m_normalize = new QCheckBox(tr("Normalize each clip's loudness"), group);
    m_normalize->setObjectName(QStringLiteral("normalizeLoudness"));
    form->addRow(m_normalize);
    m_preset = new QComboBox(group);
    m_preset->setObjectName(QStringLiteral("loudnessPreset"));
    for (const Preset &preset : Presets)
        m_preset->addItem(tr(preset.text), preset.lufs);
    // Has to stay the last item: the target's handler picks it by position, count() - 1. Its
    // invalid QVariant tells the preset's handler that there is no number to apply.
    m_preset->addItem(tr("Custom"), QVariant());
    form->addRow(tr("Target:"), m_preset);
    m_target = new QDoubleSpinBox(group);
    m_target->setObjectName(QStringLiteral("loudnessTarget"));
    m_target->setRange(ExportSettings::MinLoudnessTarget, ExportSettings::MaxLoudnessTarget);
    m_target->setDecimals(1);
    m_target->setSingleStep(0.5);
    m_target->setSuffix(tr(" LUFS"));
    form->addRow(QString(), m_target);
    m_truePeak = new QDoubleSpinBox(group);
    m_truePeak->setObjectName(QStringLiteral("truePeakCeiling"));
    m_truePeak->setRange(ExportSettings::MinTruePeak, ExportSettings::MaxTruePeak);
    m_truePeak->setDecimals(1);
    m_truePeak->setSingleStep(0.5);
    m_truePeak->setSuffix(tr(" dBTP"));
    m_truePeak->setToolTip(tr("No true peak goes above this. Where one gain would push peaks "
                              "over it, FFmpeg's loudnorm limits them dynamically; the summary "
                              "says which was used."));
    form->addRow(tr("True peak ceiling:"), m_truePeak);
    layout->addWidget(group);
    connect(m_normalize, &QCheckBox::toggled, this, &ExportOptionsDialog::updateEnabled);
    // Choosing the -23 preset puts -23.0 into the target; Custom leaves the number as it is. With
    // the target's signals blocked, this write does not come back through the handler below.
    connect(m_preset, &QComboBox::currentIndexChanged, this, [this] {
        const QVariant lufs = m_preset->currentData();
        if (lufs.isValid()) {
            const QSignalBlocker blocker(m_target);
            m_target->setValue(lufs.toDouble());
        }
    });
    // The reverse direction: -23.0 is found at index 1 and selects that preset, while -20.5 is not
    // found, gives -1 and selects Custom at index 3. Blocking the preset's signals keeps the
    // number just typed from being written again.
    connect(m_target, &QDoubleSpinBox::valueChanged, this, [this](double value) {
        const QSignalBlocker blocker(m_preset);
        const int preset = m_preset->findData(value);
        m_preset->setCurrentIndex(preset >= 0 ? preset : m_preset->count() - 1);
    });
}

void ExportOptionsDialog::buildFades(QVBoxLayout *layout)
{
    auto *group = new QGroupBox(tr("Fades at the clip edges"), this);
    auto *form = new QFormLayout(group);
    const auto makeSpin = [group](const char *name) {
        auto *spin = new QSpinBox(group);
        spin->setObjectName(QLatin1String(name));
        spin->setRange(0, ExportSettings::MaxFadeMs);
        spin->setSuffix(tr(" ms"));
        // Shown in place of the number at the range's minimum, so a fade of 0 reads as None.
        spin->setSpecialValueText(tr("None"));
        return spin;
    };
    m_fadeIn = makeSpin("fadeIn");
    m_fadeOut = makeSpin("fadeOut");
    m_avoidClicks =
        new QCheckBox(tr("Avoid clicks (%1 ms fades)").arg(ExportSettings::ClickFreeFadeMs), group);
    m_avoidClicks->setObjectName(QStringLiteral("avoidClicks"));
    form->addRow(m_avoidClicks);
    form->addRow(tr("Fade in:"), m_fadeIn);
    form->addRow(tr("Fade out:"), m_fadeOut);
    layout->addWidget(group);
    // Listens to clicked, which only the user causes, and not to toggled: syncAvoidClicks below
    // also changes the box, and must not overwrite the fades by doing so. Unticking sets both
    // fades to 0.
    connect(m_avoidClicks, &QCheckBox::clicked, this, [this](bool checked) {
        const int fade = checked ? ExportSettings::ClickFreeFadeMs : 0;
        m_fadeIn->setValue(fade);
        m_fadeOut->setValue(fade);
    });
    // The box is ticked only while both fades have exactly the click-free length. After a click on
    // it the first setValue() may untick it for a moment, with one fade changed and the other not;
    // the second one ticks it again.
    const auto syncAvoidClicks = [this] {
        m_avoidClicks->setChecked(m_fadeIn->value() == ExportSettings::ClickFreeFadeMs &&
                                  m_fadeOut->value() == ExportSettings::ClickFreeFadeMs);
    };
    connect(m_fadeIn, &QSpinBox::valueChanged, this, syncAvoidClicks);
    connect(m_fadeOut, &QSpinBox::valueChanged, this, syncAvoidClicks);
}

void ExportOptionsDialog::buildSingleFile(QVBoxLayout *layout)
{
    auto *group = new QGroupBox(tr("One file"), this);
    auto *box = new QVBoxLayout(group);
    m_singleFile = new QCheckBox(tr("Join the clips into one file, each clip a chapter"), group);
    m_singleFile->setObjectName(QStringLiteral("singleFile"));
    m_singleFile->setToolTip(tr("Chapters are written into MP3, M4A, M4B, Ogg, Opus, FLAC and "
                                "Matroska audio files; the file's name picks the format."));
    m_keepGaps = new QCheckBox(tr("Keep the audio between the clips"), group);
    m_keepGaps->setObjectName(QStringLiteral("keepGaps"));
    box->addWidget(m_singleFile);
    box->addWidget(m_keepGaps);
    layout->addWidget(group);
    connect(m_singleFile, &QCheckBox::toggled, this, &ExportOptionsDialog::updateEnabled);
}

// Fills the controls and does not display the dialog, despite sharing a name with QWidget::show().
// A number outside a spin box's range is clamped, so settings() can differ from what was passed in
// even if the user touches nothing.
void ExportOptionsDialog::show(const ExportSettings &settings)
{
    m_normalize->setChecked(settings.normalizeLoudness);
    m_target->setValue(settings.loudnessTarget);
    m_truePeak->setValue(settings.truePeakCeiling);
    m_fadeIn->setValue(settings.fadeInMs);
    m_fadeOut->setValue(settings.fadeOutMs);
    m_singleFile->setChecked(settings.singleFile);
    m_keepGaps->setChecked(settings.keepGaps);
    // Called outright because toggled is not emitted when a box already has the state it is given,
    // as with false on a new check box.
    updateEnabled();
}

// A disabled control keeps its value and settings() still reads it, so switching normalization off
// and on again does not lose the target.
void ExportOptionsDialog::updateEnabled()
{
    const bool loudness = m_normalize->isChecked();
    m_preset->setEnabled(loudness);
    m_target->setEnabled(loudness);
    m_truePeak->setEnabled(loudness);
    m_keepGaps->setEnabled(m_singleFile->isChecked());
}

ExportSettings ExportOptionsDialog::settings() const
{
    ExportSettings settings = m_settings;
    settings.normalizeLoudness = m_normalize->isChecked();
    settings.loudnessTarget = m_target->value();
    settings.truePeakCeiling = m_truePeak->value();
    settings.fadeInMs = m_fadeIn->value();
    settings.fadeOutMs = m_fadeOut->value();
    settings.singleFile = m_singleFile->isChecked();
    settings.keepGaps = m_keepGaps->isChecked();
    return settings;
}

// Parts for options that are off are left out, and with none on the result is an empty string. A
// target of -16, two fades of 5 and a joined file with gaps give "-16.0 LUFS · fades 5 ms · one
// file, gaps kept".
QString ExportOptionsDialog::summary(const ExportSettings &settings)
{
    // Short enough to sit beside the name preview.
    QStringList parts;
    if (settings.normalizeLoudness)
        parts << tr("%1 LUFS").arg(settings.loudnessTarget, 0, 'f', 1);
    // One fade is enough for the part to appear. Equal lengths are named once; a fade in of 0 and
    // a fade out of 20 read "fades 0/20 ms".
    if (settings.fadeInMs > 0 || settings.fadeOutMs > 0)
        parts << (settings.fadeInMs == settings.fadeOutMs
                      ? tr("fades %1 ms").arg(settings.fadeInMs)
                      : tr("fades %1/%2 ms").arg(settings.fadeInMs).arg(settings.fadeOutMs));
    if (settings.singleFile)
        parts << (settings.keepGaps ? tr("one file, gaps kept") : tr("one file"));
    return parts.join(QStringLiteral(" \u00b7 "));
}
