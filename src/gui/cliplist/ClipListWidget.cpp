#include "gui/cliplist/ClipListWidget.h"

#include <algorithm>
#include <utility>

#include <QApplication>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "core/common/Preferences.h"
#include "gui/cliplist/ClipItemWidget.h"
#include "core/clips/ClipModel.h"

namespace {

// Rows made beyond each edge of the visible part, so that scrolling a little shows rows at once.
constexpr int kRowsBeyondView = 12;
// A row's height plus the layout spacing, until a real row tells.
constexpr int kDefaultRowPitch = 66;
constexpr int kRowSpacing = 6;

} // namespace

ClipListWidget::ClipListWidget(QWidget *parent)
    : QWidget(parent)
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(8);
    buildHeader(outer);
    buildList(outer);
    updateEmptyState();
    m_compact = Preferences::compactClipList();
    m_followsPlayhead = Preferences::clipListFollowsPlayhead();
}

void ClipListWidget::setFollowsPlayhead(bool follows)
{
    if (follows == m_followsPlayhead)
        return;
    m_followsPlayhead = follows;
    m_playingId.clear();
    Preferences::setClipListFollowsPlayhead(follows);
}

void ClipListWidget::showPosition(qint64 positionMs)
{
    if (!m_followsPlayhead || !m_model)
        return;
    // Clips are kept in start order: the one playing is the last to start before the position.
    int low = 0;
    int high = m_model->size();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (m_model->at(middle).startMs <= positionMs)
            low = middle + 1;
        else
            high = middle;
    }
    const ClipRegion *clip = low > 0 ? &m_model->at(low - 1) : nullptr;
    if (!clip || clip->endMs <= positionMs || clip->id == m_playingId)
        return;
    m_playingId = clip->id;
    scrollToClip(clip->id);
}

void ClipListWidget::setCompact(bool compact)
{
    if (compact == m_compact)
        return;
    m_compact = compact;
    m_laidOutPitch = 0;
    Preferences::setCompactClipList(compact);
    // Rows of the other height would give the spacers a wrong pitch.
    const QString selected = m_model ? m_model->selectedClipId() : QString();
    rebuild();
    if (!selected.isEmpty())
        scrollToClip(selected);
}

void ClipListWidget::focusSelectedName()
{
    if (m_model && !m_model->selectedClipId().isEmpty())
        focusNameOf(m_model->selectedClipId(), 3);
}

// The scroll range grows with the spacers only when the layouts run in the event loop, so a
// jump far down may need another round or two.
void ClipListWidget::focusNameOf(const QString &clipId, int roundsLeft)
{
    ClipItemWidget *row = scrollToClip(clipId);
    if (row)
        row->focusName();
    if (roundsLeft > 0 && (!row || !isInView(row)))
        QTimer::singleShot(0, this,
                           [this, clipId, roundsLeft] { focusNameOf(clipId, roundsLeft - 1); });
}

bool ClipListWidget::isInView(const QWidget *row) const
{
    const QWidget *viewport = m_scrollArea->viewport();
    return viewport->rect().contains(QRect(row->mapTo(viewport, QPoint(0, 0)), row->size()));
}

ClipItemWidget *ClipListWidget::scrollToClip(const QString &clipId)
{
    const int index = m_model->indexOf(clipId);
    if (index < 0)
        return nullptr;
    // Placed by arithmetic, not by the row's geometry: a row made just now has none yet. The
    // scroll range follows the spacers once the pending layouts have run, and a jump far away
    // may change the range again, so it settles in a few rounds.
    QScrollBar *bar = m_scrollArea->verticalScrollBar();
    for (int attempt = 0; attempt < 3; ++attempt) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const int pitch = rowPitch();
        const int top = index * pitch;
        const int visible = m_scrollArea->viewport()->height();
        if (top < bar->value())
            bar->setValue(top);
        else if (top + pitch > bar->value() + visible)
            bar->setValue(top + pitch - visible);
        else if (m_rowById.contains(clipId))
            break;
    }
    return m_rowById.value(clipId);
}

void ClipListWidget::setModel(ClipModel *model)
{
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    if (model) {
        connect(model, &ClipModel::clipAdded, this, &ClipListWidget::syncRows);
        connect(model, &ClipModel::clipRemoved, this, &ClipListWidget::syncRows);
        connect(model, &ClipModel::clipChanged, this, &ClipListWidget::onClipChanged);
        connect(model, &ClipModel::reset, this, &ClipListWidget::rebuild);
        connect(model, &ClipModel::selectedClipsChanged, this, &ClipListWidget::onSelectionChanged);
    }
    rebuild();
}

void ClipListWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A new width may wrap the time labels differently.
    if (event->size().width() != event->oldSize().width())
        m_laidOutPitch = 0;
    syncRows();
}

bool ClipListWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_scrollArea->viewport() || event->type() != QEvent::Wheel)
        return QWidget::eventFilter(watched, event);
    auto *wheel = static_cast<QWheelEvent *>(event);
    // With a modifier the scroll area pages, as it always did.
    if (wheel->modifiers() != Qt::NoModifier || wheel->angleDelta().y() == 0)
        return false;
    scrollByNotches(wheel->angleDelta().y());
    wheel->accept();
    return true;
}

// Whole rows a notch, as many as the platform scrolls lines (three), by the pitch the rows
// have now: the scroll bar's step is set before the last layout and may be off by a few pixels.
void ClipListWidget::scrollByNotches(int angleDelta)
{
    constexpr int notch = 120;
    m_wheelRemainder += angleDelta;
    const int notches = m_wheelRemainder / notch;
    m_wheelRemainder -= notches * notch;
    if (notches == 0)
        return;
    QScrollBar *bar = m_scrollArea->verticalScrollBar();
    const int pitch = rowPitch();
    const int rows = -notches * QApplication::wheelScrollLines();
    // From a row's top, so that the rows stay aligned however the list was scrolled before.
    const int top = bar->value() / pitch + (rows < 0 && bar->value() % pitch != 0 ? 1 : 0);
    bar->setValue((top + rows) * pitch);
}

void ClipListWidget::rebuild()
{
    for (ClipItemWidget *row : std::as_const(m_rows))
        discardRow(row);
    m_rows.clear();
    m_rowById.clear();
    m_range = {};
    m_anchorId.clear();
    m_scrollArea->verticalScrollBar()->setValue(0);
    syncRows();
    onSelectionChanged();
}

// Makes the rows of the wanted range exist, in order, and showing their clip's current state.
void ClipListWidget::syncRows()
{
    // Resizing the spacers moves the scroll bar, which asks for this again.
    if (m_syncing)
        return;
    const QScopedValueRollback<bool> guard(m_syncing, true);
    const Range range = wantedRange();
    QHash<QString, ClipItemWidget *> kept;
    for (ClipItemWidget *row : std::as_const(m_rows)) {
        const int index = m_model ? m_model->indexOf(row->clipId()) : -1;
        if (index >= range.first && index < range.last)
            kept.insert(row->clipId(), row);
        else
            discardRow(row);
    }
    m_rows.clear();
    m_rowById.clear();
    for (int i = range.first; i < range.last; ++i) {
        const ClipRegion &clip = m_model->at(i);
        ClipItemWidget *row = kept.value(clip.id);
        if (row)
            row->showClip(clip, i);
        else
            row = makeRow(i);
        m_rows.append(row);
        m_rowById.insert(clip.id, row);
    }
    m_range = range;
    placeRows(range);
    showNumberWidths();
    updateEmptyState();
}

// Every row's number as wide as the largest one, so that "#233" is not cut to "#23" and the
// names line up.
void ClipListWidget::showNumberWidths()
{
    const int count = m_model ? m_model->size() : 0;
    const auto digits = static_cast<int>(QString::number(std::max(count, 1)).size());
    const bool changed = digits != m_numberDigits;
    m_numberDigits = digits;
    for (ClipItemWidget *row : std::as_const(m_rows))
        if (changed || row->numberDigits() != digits)
            row->setNumberDigits(digits);
}

ClipListWidget::Range ClipListWidget::wantedRange() const
{
    const int count = m_model ? m_model->size() : 0;
    const int pitch = rowPitch();
    const int top = m_scrollArea->verticalScrollBar()->value();
    const int visible = std::max(m_scrollArea->viewport()->height(), 10 * pitch) / pitch + 1;
    const int first = std::clamp(top / pitch - kRowsBeyondView, 0, count);
    const int last = std::min(count, first + visible + 2 * kRowsBeyondView);
    return {std::min(first, last), last};
}

int ClipListWidget::rowPitch() const
{
    if (m_rows.isEmpty())
        return kDefaultRowPitch;
    // The pitch the rows are laid out at, so that the spacers and the rows agree; rows would
    // otherwise jump under the pointer whenever the range moved. The size hint differs from
    // it (a wrapped time label is laid out for the width the row really has), so it only
    // stands in until two neighbouring rows show where the layout put them.
    for (qsizetype i = 0; i + 1 < m_rows.size(); ++i) {
        const QWidget *upper = m_rows.at(i);
        const QWidget *lower = m_rows.at(i + 1);
        const int pitch = upper->height() + kRowSpacing;
        if (upper->isVisible() && lower->isVisible() && upper->height() == lower->height() &&
            lower->y() - upper->y() == pitch) {
            m_laidOutPitch = pitch;
            return pitch;
        }
    }
    // Rows made just now, after a jump: the rows before them were laid out the same way.
    if (m_laidOutPitch > 0)
        return m_laidOutPitch;
    const ClipItemWidget *row = m_rows.constFirst();
    return std::max(row->sizeHint().height(), row->minimumHeight()) + kRowSpacing;
}

// The spacers stand in for the rows before and after the range.
void ClipListWidget::placeRows(const Range &range)
{
    const int count = m_model ? m_model->size() : 0;
    const int pitch = rowPitch();
    m_topSpacer->setFixedHeight(range.first * pitch);
    m_topSpacer->setVisible(range.first > 0);
    m_bottomSpacer->setFixedHeight((count - range.last) * pitch);
    m_bottomSpacer->setVisible(count > range.last);
    m_scrollArea->verticalScrollBar()->setSingleStep(pitch);
    const int base = m_listLayout->indexOf(m_topSpacer) + 1;
    for (int i = 0; i < m_rows.size(); ++i) {
        ClipItemWidget *row = m_rows.at(i);
        if (m_listLayout->indexOf(row) == base + i)
            continue;
        m_listLayout->removeWidget(row);
        m_listLayout->insertWidget(base + i, row);
    }
}

void ClipListWidget::onClipChanged(const QString &clipId)
{
    ClipItemWidget *row = m_rowById.value(clipId);
    const int index = m_model->indexOf(clipId);
    const bool outOfView = index < m_range.first || index >= m_range.last;
    if (!row && outOfView)
        return; // neither shown before nor now
    if (!row || index < 0 || m_rows.value(index - m_range.first) != row) {
        syncRows(); // moved within or across the range
        return;
    }
    row->showClip(m_model->at(index), index);
    ++m_rowsUpdated;
}

void ClipListWidget::onSelectionChanged()
{
    for (ClipItemWidget *row : std::as_const(m_rows))
        row->setHighlighted(m_model && m_model->isClipSelected(row->clipId()));
    const QString clipId = m_model ? m_model->selectedClipId() : QString();
    if (m_followsPlayhead && !clipId.isEmpty())
        scrollToClip(clipId);
}

void ClipListWidget::onRowClicked(const QString &clipId, Qt::KeyboardModifiers modifiers)
{
    const bool toggle = modifiers.testFlag(Qt::ControlModifier);
    const bool range = modifiers.testFlag(Qt::ShiftModifier);
    if (!m_model || (!toggle && !range)) {
        m_anchorId = clipId;
        emit clipSelected(clipId);
        return;
    }
    QStringList ids = toggle ? m_model->selectedClipIds() : QStringList();
    QString current = clipId;
    if (range) {
        const int anchor = m_model->indexOf(m_anchorId);
        const int clicked = m_model->indexOf(clipId);
        const int from = std::min(anchor < 0 ? clicked : anchor, clicked);
        const int to = std::max(anchor < 0 ? clicked : anchor, clicked);
        for (int i = from; i <= to; ++i)
            ids.append(m_model->at(i).id);
    } else if (ids.removeAll(clipId) == 0) {
        ids.append(clipId);
        m_anchorId = clipId;
    } else {
        // Unselected again: the selected clip moves to the nearest one still selected.
        current = m_model->selectedClipId() == clipId ? ids.value(0) : m_model->selectedClipId();
    }
    emit clipsSelected(ids, current);
}

void ClipListWidget::updateEmptyState()
{
    const bool empty = !m_model || m_model->isEmpty();
    m_emptyLabel->setVisible(empty);
    m_clearAllButton->setEnabled(!empty);
}

void ClipListWidget::buildHeader(QVBoxLayout *outer)
{
    auto *header = new QHBoxLayout;
    auto *title = new QLabel(tr("Clips"), this);
    title->setObjectName(QStringLiteral("titleLabel"));
    title->setStyleSheet(QStringLiteral("font-size: 14px; font-weight: bold; color: #d4d4d4;"));
    header->addWidget(title);
    header->addStretch();

    m_clearAllButton = new QPushButton(tr("Clear All"), this);
    m_clearAllButton->setObjectName(QStringLiteral("clearAllButton"));
    m_clearAllButton->setStyleSheet(
        QStringLiteral("QPushButton { background-color: #5a2d2d; padding: 4px 12px; }"
                       "QPushButton:hover { background-color: #7a3d3d; }"));
    connect(m_clearAllButton, &QPushButton::clicked, this, &ClipListWidget::deleteAllRequested);
    header->addWidget(m_clearAllButton);
    outer->addLayout(header);
}

void ClipListWidget::buildList(QVBoxLayout *outer)
{
    auto *content = new QWidget;
    m_listLayout = new QVBoxLayout(content);
    m_listLayout->setContentsMargins(0, 0, 8, 0);
    m_listLayout->setSpacing(kRowSpacing);

    m_emptyLabel = new QLabel(tr("No clips yet.\nDrag on the waveform to create clips."));
    m_emptyLabel->setObjectName(QStringLiteral("emptyLabel"));
    m_emptyLabel->setAlignment(Qt::AlignCenter);
    m_emptyLabel->setStyleSheet(QStringLiteral("color: #888; font-style: italic;"));
    m_listLayout->addWidget(m_emptyLabel);
    m_topSpacer = new QWidget(content);
    m_topSpacer->hide();
    m_listLayout->addWidget(m_topSpacer);
    m_bottomSpacer = new QWidget(content);
    m_bottomSpacer->hide();
    m_listLayout->addWidget(m_bottomSpacer);
    m_listLayout->addStretch();

    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setStyleSheet(
        QStringLiteral("QScrollArea { border: none; background-color: transparent; }"));
    m_scrollArea->setWidget(content);
    outer->addWidget(m_scrollArea);
    m_scrollArea->viewport()->installEventFilter(this);
    connect(m_scrollArea->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { syncRows(); });
}

void ClipListWidget::discardRow(ClipItemWidget *row)
{
    // Deferred: a removal often runs while the row's own signal (its delete button) is delivered.
    m_listLayout->removeWidget(row);
    row->hide();
    row->deleteLater();
}

ClipItemWidget *ClipListWidget::makeRow(int index)
{
    auto *row =
        new ClipItemWidget(m_model->at(index), index, m_compact, m_listLayout->parentWidget());
    connect(row, &ClipItemWidget::clicked, this, &ClipListWidget::onRowClicked);
    connect(row, &ClipItemWidget::nameChanged, this, &ClipListWidget::clipNameChanged);
    connect(row, &ClipItemWidget::nameEditFinished, this, &ClipListWidget::clipNameEditFinished);
    connect(row, &ClipItemWidget::deleteRequested, this, &ClipListWidget::clipDeleteRequested);
    connect(row, &ClipItemWidget::playRequested, this, &ClipListWidget::clipPlayRequested);
    // The style sheets decide the row's size hint, which gives the pitch of the spacers; the
    // children's fonts and paddings count too, and they are polished only when first shown.
    row->ensurePolished();
    for (QWidget *child : row->findChildren<QWidget *>())
        child->ensurePolished();
    ++m_rowsBuilt;
    row->setHighlighted(m_model->isClipSelected(row->clipId()));
    return row;
}
