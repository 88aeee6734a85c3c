#pragma once

#include <QDialog>
#include <QPointer>
#include <QTimer>

#include <optional>

#include "core/clips/ClipEditor.h"
#include "core/analysis/LevelStatistics.h"
#include "core/analysis/LoudnessTracks.h"
#include "core/analysis/SilenceSettings.h"

class LevelHistogram;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class WaveformWidget;

// The silence detection settings, tried out live: every valid change redraws the pauses and
// the clips they would give on the waveform and counts them. It leaves the window usable, so
// the preview can be looked at anywhere in the file, and follows the clips as they change.
// "Create Clips" keeps the values and makes the clips in one undo step; Cancel leaves clips and
// settings as they were.
class SilenceSettingsDialog : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SilenceSettingsDialog)
public:
    SilenceSettingsDialog(WaveformWidget *view, ClipEditor *editor, QWidget *parent = nullptr);
    ~SilenceSettingsDialog() override;

    // Detection reads the view's finest peaks; the window hands in every track here.
    void setLevel(const LoudnessTracks &level);
    // The values as last valid in the fields.
    const SilenceSettings &settings() const { return m_settings; }
    // Set once "Create Clips" ran.
    const std::optional<ClipEditor::SilenceOutcome> &outcome() const { return m_outcome; }

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    struct Row
    {
        QString label;
        QLineEdit *edit = nullptr;
        QWidget *unit = nullptr;
        QLabel *problem = nullptr;
    };

    void buildForm();
    Row makeRow(const QString &label, const char *name, QWidget *unit);
    void showSettings(const SilenceSettings &settings);
    void onEdited();
    void onUnitChosen();
    SilenceSettings::ThresholdMode chosenThresholdMode() const;
    SilenceSettings::DetectionMode chosenDetectionMode() const;
    double loudestDb() const;
    double thresholdLevelDb(const SilenceSettings &settings) const;
    void showThresholdState();
    void showLevels();
    bool readThreshold(SilenceSettings *candidate);
    bool readDuration(const Row &row, SilenceSettings::Field field, qint64 *target,
                      SilenceSettings *candidate);
    void preview();
    void showAdded();
    void saveOnly();
    void createClips();
    void resetToDefaults();

    // The window may take the view down before its child dialogs.
    QPointer<WaveformWidget> m_view;
    ClipEditor *m_editor;
    LoudnessTracks m_level;
    // Of the level that the automatic threshold and dBFS compare.
    LevelStatistics m_statistics;
    SilenceSettings m_settings;
    std::optional<SilenceDetector::Detection> m_detection;
    // Clip edits come in bursts (a drag, a detection, Clear All): one count after the burst.
    QTimer m_clipsChanged;
    std::optional<ClipEditor::SilenceOutcome> m_outcome;
    Row m_threshold;
    Row m_minSilence;
    Row m_minClip;
    Row m_padding;
    QComboBox *m_thresholdMode = nullptr;
    QComboBox *m_detectionMode = nullptr;
    QComboBox *m_existingClips = nullptr;
    LevelHistogram *m_histogram = nullptr;
    QLabel *m_levelSummary = nullptr;
    QLabel *m_levelNote = nullptr;
    QLabel *m_summary = nullptr;
    QPushButton *m_createButton = nullptr;
    QPushButton *m_saveButton = nullptr;
};
