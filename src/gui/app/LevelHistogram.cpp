/*
 * Draws level counts as bars over a dBFS scale, with lines for the noise floor, the speech level
 * and an optional threshold. The setters store their value, renew the accessible description and
 * ask for a repaint; nothing drawn is cached. Bars, ticks and marks all take their horizontal
 * place from columnOf and their frame from plotArea, so they stay aligned at any width.
 */
#include "gui/app/LevelHistogram.h"

#include <algorithm>
#include <cmath>

#include <QFontMetrics>
#include <QPainter>

#include "core/analysis/SilenceText.h"

namespace {

constexpr int kLabelRows = 2;
constexpr int kScaleHeight = 14;
constexpr int kMargin = 4;

// Index of the bin that starts at the lowest level shown. It is rounded because the division can
// land just under a whole number: 59.9999 must give 60, where a plain cast would give 59.
int firstShownBin()
{
    return int(std::lround((LevelHistogram::LowestShownDb - LevelStatistics::LowestDb) /
                           LevelStatistics::BinDb));
}

} // namespace

LevelHistogram::LevelHistogram(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("levelHistogram"));
    setAccessibleName(tr("Levels of the recording"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    describe();
}

LevelHistogram::~LevelHistogram() = default;

void LevelHistogram::setStatistics(const LevelStatistics &statistics)
{
    m_statistics = statistics;
    describe();
    update();
}

void LevelHistogram::setThresholdDb(std::optional<double> db)
{
    // Two empty values compare equal too, so setting none again causes no repaint.
    if (db == m_thresholdDb)
        return;
    m_thresholdDb = db;
    describe();
    update();
}

QSize LevelHistogram::sizeHint() const
{
    const int row = fontMetrics().height();
    // Two label rows above, 60 pixels of plot and the scale below. The vertical size policy is
    // fixed, so a layout keeps this height and only the width grows.
    return {360, kLabelRows * row + 60 + kScaleHeight};
}

QSize LevelHistogram::minimumSizeHint() const
{
    return {180, sizeHint().height()};
}

QRect LevelHistogram::plotArea() const
{
    const int top = kLabelRows * fontMetrics().height();
    return QRect(kMargin, top, width() - 2 * kMargin, height() - top - kScaleHeight);
}

int LevelHistogram::columnOf(double db) const
{
    const QRect area = plotArea();
    // Maps -90 to 0 dBFS onto the plot and pins levels outside to its edges. In a widget 360 wide
    // the plot starts at 4 and is 352 wide: -45 dBFS gives 0.5, 0.5 * 351 rounds to 176, and the
    // column is 180. Using the width less one puts 0 dBFS on the last column, 355.
    const double fraction = std::clamp((db - LowestShownDb) / -LowestShownDb, 0.0, 1.0);
    return area.left() + int(std::lround(fraction * (area.width() - 1)));
}

void LevelHistogram::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect area = plotArea();
    painter.fillRect(area, palette().base());
    drawBars(painter, area);
    drawScale(painter, area);
    // Without measurements only the background and the scale appear; a threshold that is set stays
    // undrawn as well.
    if (m_statistics.isEmpty())
        return;
    // Where the noise floor and the speech level lie says where a threshold belongs.
    drawMark(painter, area, m_statistics.noiseFloorDb(), QColor(90, 150, 255), tr("Noise floor"),
             1);
    drawMark(painter, area, m_statistics.speechLevelDb(), QColor(60, 190, 110), tr("Speech"), 1);
    // Drawn last, so its line lies over the other two, and its label has the top row to itself.
    if (m_thresholdDb)
        drawMark(painter, area, *m_thresholdDb, QColor(240, 70, 70), tr("Threshold"), 0);
}

// Square-root heights: the pauses crowd a few bins, and the spread of speech must still show.
void LevelHistogram::drawBars(QPainter &painter, const QRect &area) const
{
    const QList<int> &counts = m_statistics.histogram();
    const int first = firstShownBin();
    int most = 0;
    // Only shown bins count towards the peak, so a mass of digital silence below the scale cannot
    // flatten the rest.
    for (int bin = first; bin < counts.size(); ++bin)
        most = std::max(most, counts.at(bin));
    // Nothing to draw, and the height formula below would divide by zero.
    if (most == 0)
        return;
    QColor bar = palette().text().color();
    bar.setAlpha(110);
    for (int bin = first; bin < counts.size(); ++bin) {
        if (counts.at(bin) == 0)
            continue;
        const double startDb = LevelStatistics::binStartDb(bin);
        const int left = columnOf(startDb);
        // Each bar ends one column before the next bin begins, so the translucent bars do not
        // overlap and darken. Where bins are narrower than a pixel, the bar is still one column
        // wide.
        const int right = std::max(columnOf(startDb + LevelStatistics::BinDb) - 1, left);
        // A bin with 25 counts against a peak of 100 gets the root of 0.25, half the plot: 30 of
        // 60 pixels, where a linear height would be 15. A bin that is not empty keeps at least one
        // pixel.
        const int h =
            std::max(1, int(std::lround(std::sqrt(double(counts.at(bin)) / most) * area.height())));
        painter.fillRect(QRect(left, area.bottom() - h + 1, right - left + 1, h), bar);
    }
}

void LevelHistogram::drawScale(QPainter &painter, const QRect &area) const
{
    painter.setPen(palette().text().color());
    const QFontMetrics metrics = fontMetrics();
    for (int db = -80; db <= 0; db += 20) {
        const int x = columnOf(db);
        painter.drawLine(x, area.bottom() + 1, x, area.bottom() + 3);
        const QString text = db == 0 ? tr("0 dBFS") : QString::number(db);
        const int w = metrics.horizontalAdvance(text);
        // Centres the label on its tick but keeps it inside the widget, which moves "0 dBFS" left
        // from the right edge. The inner max keeps the upper bound from falling below zero, as
        // std::clamp requires.
        const int left = std::clamp(x - w / 2, 0, std::max(0, width() - w));
        painter.drawText(left, area.bottom() + 3 + metrics.ascent(), text);
    }
}

void LevelHistogram::drawMark(QPainter &painter, const QRect &area, double db, const QColor &color,
                              const QString &label, int row) const
{
    const int x = columnOf(db);
    painter.setPen(QPen(color, 2));
    painter.drawLine(x, area.top(), x, area.bottom());
    const QFontMetrics metrics = fontMetrics();
    const QString text = QStringLiteral("%1 %2").arg(label, SilenceText::decibels(db));
    const int w = metrics.horizontalAdvance(text);
    // Beside the line, on the side with room.
    const int left = x + 3 + w <= width() ? x + 3 : std::max(0, x - 3 - w);
    painter.drawText(left, row * metrics.height() + metrics.ascent(), text);
}

// Gives screen readers the same figures as the marks. Whatever changes the statistics or the
// threshold must call this, or the spoken text falls behind the picture.
void LevelHistogram::describe()
{
    if (m_statistics.isEmpty()) {
        setAccessibleDescription(tr("No levels measured"));
        return;
    }
    QString text = tr("Noise floor %1 dBFS, speech %2 dBFS")
                       .arg(SilenceText::decibels(m_statistics.noiseFloorDb()),
                            SilenceText::decibels(m_statistics.speechLevelDb()));
    if (m_thresholdDb)
        text = tr("%1, threshold %2 dBFS").arg(text, SilenceText::decibels(*m_thresholdDb));
    setAccessibleDescription(text);
}
