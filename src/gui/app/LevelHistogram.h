#pragma once

#include <optional>

#include <QWidget>

#include "core/analysis/LevelStatistics.h"

// How much of the recording lies at each level, in dBFS, with its noise floor, its speech level
// and the threshold in use marked, so that a threshold can be placed by eye.
class LevelHistogram : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LevelHistogram)
public:
    // The quietest level shown: below it lies digital silence, which says nothing of the noise.
    static constexpr double LowestShownDb = -90.0;

    explicit LevelHistogram(QWidget *parent = nullptr);
    ~LevelHistogram() override;

    void setStatistics(const LevelStatistics &statistics);
    // None when no threshold applies (Speech mode finds its own).
    void setThresholdDb(std::optional<double> db);
    std::optional<double> thresholdDb() const { return m_thresholdDb; }

    // The column a level is drawn at.
    int columnOf(double db) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect plotArea() const;
    void drawBars(QPainter &painter, const QRect &area) const;
    void drawScale(QPainter &painter, const QRect &area) const;
    void drawMark(QPainter &painter, const QRect &area, double db, const QColor &color,
                  const QString &label, int row) const;
    void describe();

    LevelStatistics m_statistics;
    std::optional<double> m_thresholdDb;
};
