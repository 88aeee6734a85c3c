#pragma once

#include <QDialog>

#include "core/export/ExportSettings.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QSpinBox;

// "Export Options": loudness target and true-peak ceiling, fades at the clip edges, and one
// file with chapters. Edits a copy of the settings; the caller takes them on OK.
class ExportOptionsDialog : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ExportOptionsDialog)

public:
    explicit ExportOptionsDialog(const ExportSettings &settings, QWidget *parent = nullptr);

    ExportSettings settings() const;
    // One line for the panel: what the options change, or that they change nothing.
    static QString summary(const ExportSettings &settings);

private:
    void buildLoudness(class QVBoxLayout *layout);
    void buildFades(QVBoxLayout *layout);
    void buildSingleFile(QVBoxLayout *layout);
    void show(const ExportSettings &settings);
    void updateEnabled();

    ExportSettings m_settings;
    QCheckBox *m_normalize = nullptr;
    QComboBox *m_preset = nullptr;
    QDoubleSpinBox *m_target = nullptr;
    QDoubleSpinBox *m_truePeak = nullptr;
    QSpinBox *m_fadeIn = nullptr;
    QSpinBox *m_fadeOut = nullptr;
    QCheckBox *m_avoidClicks = nullptr;
    QCheckBox *m_singleFile = nullptr;
    QCheckBox *m_keepGaps = nullptr;
};
