#pragma once

#include <functional>

#include <QGroupBox>
#include <QList>
#include <QString>

#include "core/export/ExportResult.h"

class ExportManager;
class FfmpegProbe;
class QComboBox;
class QJsonObject;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
struct ClipRegion;
struct ExportSettings;

// The "Export Settings" group and the export flow: folder, format, bitrate and naming, the
// name preview, the button that starts an export and cancels it, progress and summary. The
// window hands it the clips, the audio file and a project's values; the settings are kept
// between launches.
class ExportPanel : public QGroupBox
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ExportPanel)

public:
    using ClipProvider = std::function<QList<ClipRegion>()>;

    ExportPanel(QLabel *statusLabel, QProgressBar *progressBar, QWidget *parent = nullptr);
    ~ExportPanel() override;

    void setClipProvider(ClipProvider provider);
    void setAudioFile(const QString &path, const QString &baseName);
    // Whether there is something to export; an export in progress keeps its Cancel button.
    void setExportEnabled(bool enabled);
    void refreshPreview();

    ExportManager *manager() const { return m_manager; }
    bool isExporting() const;
    // Ends an export without a summary, as closing the window does.
    void cancelExport();

    QJsonObject projectValues() const;
    void applyProjectValues(const QJsonObject &values);

public slots:
    void exportClips();

protected:
    void changeEvent(QEvent *event) override;

private:
    friend struct MainWindowTestAccess;

    void buildControls();
    void fitBitrateBox();
    void connectControls();
    void applySettings(const ExportSettings &settings);
    void rememberSettings() const;
    static QString defaultOutputDirectory();
    void setOutputDirectory(const QString &directory);
    void browseOutputDirectory();
    void onFormatChanged();
    void onNamingChanged();
    void onExportButton();
    void onFfmpegProbed(const QString &program, const QString &problem);
    void confirmAndStart(const QString &program);
    void onExportStarted(int totalClips);
    void onClipExportFinished(int index, const ExportResult &result);
    void onExportFinished(const QList<ExportResult> &results);
    void onExportCancelled();
    void onExportError(const QString &error);
    void showIdle();
    QString formatKey() const;
    QString fileSuffix() const;
    QString failureDetails() const;

    QLabel *m_statusLabel;
    QProgressBar *m_progressBar;
    ExportManager *m_manager;
    FfmpegProbe *m_probe;
    QLabel *outputDirLabel = nullptr;
    QPushButton *browseButton = nullptr;
    QComboBox *formatCombo = nullptr;
    QSpinBox *bitrateSpin = nullptr;
    QComboBox *namingCombo = nullptr;
    QLineEdit *customPatternEdit = nullptr;
    QLabel *namePreviewLabel = nullptr;
    QPushButton *exportButton = nullptr;

    ClipProvider m_clips;
    QString m_outputDirectory;
    QString m_audioFile;
    QString m_baseName;
    QString m_statusBeforeProbe;
    bool m_exportEnabled = false;
    bool m_cancelRequested = false;
    bool m_restoring = false;
    int m_total = 0;
    QList<ExportResult> m_failures;
};
