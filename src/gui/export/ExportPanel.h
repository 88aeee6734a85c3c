#pragma once

#include <QGroupBox>
#include <QList>
#include <QString>

#include "core/export/ExportResult.h"
#include "core/export/ExportScope.h"

class Document;
class ExportManager;
class FfmpegProbe;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
struct ClipRegion;
struct ExportSettings;

// The "Export Settings" group and the export flow: folder, format, bitrate and naming, the
// name preview, the button that starts an export and cancels it, progress and summary. It
// shows and changes the document's export settings and exports the document's clips; the
// settings are also kept between launches.
class ExportPanel : public QGroupBox
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ExportPanel)

public:
    ExportPanel(Document *document, QLabel *statusLabel, QWidget *parent = nullptr);
    ~ExportPanel() override;

    ExportManager *manager() const { return m_manager; }
    bool isExporting() const;
    // Ends an export without a summary, as closing the window does.
    void cancelExport();

signals:
    // For the export's own bar: clips finished of all, and the end of the export.
    void progressChanged(int finished, int total);
    void progressEnded();

public slots:
    void exportClips();
    // Only the clips selected in the list.
    void exportSelected();
    void editOptions();

protected:
    void changeEvent(QEvent *event) override;

private:
    void buildControls();
    void fitBitrateBox();
    void connectControls();
    void showSettings(const ExportSettings &settings);
    // One value of the document's settings changed by its control.
    template<typename Change> void changeSettings(Change change);
    void browseOutputDirectory();
    void refreshPreview();
    // Something to export; an export in progress keeps its Cancel button.
    void updateExportButton();
    void onFormatChanged();
    void onNamingChanged();
    void onExportButton();
    void beginExport(bool selectedOnly);
    QString chooseSingleFile() const;
    QString loudnessDetails(const QList<ExportResult> &results) const;
    void showOptionsSummary();
    void onFfmpegProbed(const QString &program, const QString &problem);
    void confirmAndStart(const QString &program);
    int existingFiles(const QList<ClipRegion> &clips, const ExportSettings &settings) const;
    bool askAboutExisting(const QString &question, int existing, ExportScope::Existing *choice);
    void onExportStarted(int totalClips);
    void onClipExportFinished(int index, const ExportResult &result);
    void onExportFinished(const QList<ExportResult> &results);
    void onExportCancelled();
    void onExportError(const QString &error);
    void showIdle();
    QString formatKey() const;
    QString fileSuffix() const;
    QString failureDetails() const;

    Document *m_document;
    QLabel *m_statusLabel;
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
    QPushButton *optionsButton = nullptr;
    QLabel *optionsLabel = nullptr;
    QPushButton *exportSelectedButton = nullptr;

    QString m_statusBeforeProbe;
    bool m_cancelRequested = false;
    bool m_selectedOnly = false;
    // The export running writes one joined file.
    bool m_joining = false;
    bool m_restoring = false;
    int m_total = 0;
    QList<ExportResult> m_failures;
};
