/*
 * Keeps one row widget per clip in step with the model. Model signals arrive at the on...
 * handlers, which find the row by id, change the row list and the layout together, and renumber
 * the rows that shifted; a reset or a new model rebuilds everything. In the other direction, user
 * actions on a row leave as this widget's signals, and the change comes back through the model.
 * The row list, the id lookup and the layout must agree after each handler.
 */
#include "ClipListWidget.h"

#include <utility>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "ClipItemWidget.h"
#include "ClipModel.h"

ClipListWidget::ClipListWidget(QWidget *parent)
    : QWidget(parent)
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(8);
    // Both build steps come before updateEmptyState(), which uses the button and the label they
    // create.
    buildHeader(outer);
    buildList(outer);
    updateEmptyState();
}

void ClipListWidget::setModel(ClipModel *model)
{
    // Dropping the old connections first also keeps a repeated call with the same model from
    // connecting twice. A null model leaves an empty list.
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    if (model) {
        connect(model, &ClipModel::clipAdded, this, &ClipListWidget::onClipAdded);
        connect(model, &ClipModel::clipRemoved, this, &ClipListWidget::onClipRemoved);
        connect(model, &ClipModel::clipChanged, this, &ClipListWidget::onClipChanged);
        connect(model, &ClipModel::reset, this, &ClipListWidget::rebuild);
        connect(model, &ClipModel::selectionChanged, this, &ClipListWidget::onSelectionChanged);
    }
    rebuild();
}

void ClipListWidget::rebuild()
{
    for (ClipItemWidget *row : std::as_const(m_rows))
        discardRow(row);
    m_rows.clear();
    m_rowById.clear();
    m_highlightedId.clear();
    if (m_model) {
        // Painting is held back until the rows are in place, so a long list is not redrawn for
        // each one.
        setUpdatesEnabled(false);
        for (int i = 0; i < m_model->size(); ++i) {
            ClipItemWidget *row = makeRow(i);
            m_rows.append(row);
            m_listLayout->insertWidget(i + 1, row);
        }
        setUpdatesEnabled(true);
        onSelectionChanged(m_model->selectedClipId());
    }
    updateEmptyState();
}

void ClipListWidget::onClipAdded(const QString &clipId)
{
    // The model must already hold the clip when it signals, because the row's place comes from
    // there. An unknown id or one that already has a row is ignored.
    const int index = m_model->indexOf(clipId);
    if (index < 0 || m_rowById.contains(clipId))
        return;
    ClipItemWidget *row = makeRow(index);
    m_rows.insert(index, row);
    m_listLayout->insertWidget(index + 1, row);
    // A clip added at index 1 of three rows pushes the old rows 1 and 2 to 2 and 3, so numbering
    // resumes at 2.
    renumberFrom(index + 1);
    updateEmptyState();
}

void ClipListWidget::onClipRemoved(const QString &clipId)
{
    ClipItemWidget *row = m_rowById.take(clipId);
    if (!row)
        return;
    // The position comes from the row list, so it does not depend on the model still knowing the
    // clip.
    const int index = static_cast<int>(m_rows.indexOf(row));
    m_rows.removeAt(index);
    discardRow(row);
    if (m_highlightedId == clipId)
        m_highlightedId.clear();
    renumberFrom(index);
    updateEmptyState();
}

void ClipListWidget::onClipChanged(const QString &clipId)
{
    ClipItemWidget *row = m_rowById.value(clipId);
    const int index = m_model->indexOf(clipId);
    if (!row || index < 0)
        return;
    const int oldIndex = static_cast<int>(m_rows.indexOf(row));
    // A change can alter the clip's place in the model. Moving from 4 to 1 or from 1 to 4
    // renumbers from 1; rows before that keep their numbers.
    if (oldIndex != index) {
        m_rows.move(oldIndex, index);
        m_listLayout->removeWidget(row);
        m_listLayout->insertWidget(index + 1, row);
        renumberFrom(std::min(oldIndex, index));
    }
    row->showClip(m_model->at(index), index);
    ++m_rowsUpdated;
}

void ClipListWidget::onSelectionChanged(const QString &clipId)
{
    // The highlight is remembered by id, not by pointer, so a row that is gone is simply not
    // found. An id without a row leaves nothing highlighted.
    if (ClipItemWidget *previous = m_rowById.value(m_highlightedId))
        previous->setHighlighted(false);
    m_highlightedId = clipId;
    if (ClipItemWidget *current = m_rowById.value(clipId))
        current->setHighlighted(true);
}

void ClipListWidget::renumberFrom(int index)
{
    for (int i = index; i < m_rows.size(); ++i)
        m_rows.at(i)->setIndex(i);
}

void ClipListWidget::updateEmptyState()
{
    const bool empty = m_rows.isEmpty();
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
    m_listLayout->setSpacing(6);
    // The stretch stays last and takes the spare height, which keeps a few rows at the top.
    m_listLayout->addStretch();

    auto *scrollArea = new QScrollArea(this);
    scrollArea->setWidgetResizable(true);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setStyleSheet(
        QStringLiteral("QScrollArea { border: none; background-color: transparent; }"));
    // The scroll area takes ownership of the content, whose layout has to be set before this call.
    scrollArea->setWidget(content);
    outer->addWidget(scrollArea);

    m_emptyLabel = new QLabel(tr("No clips yet.\nDrag on the waveform to create clips."));
    m_emptyLabel->setObjectName(QStringLiteral("emptyLabel"));
    m_emptyLabel->setAlignment(Qt::AlignCenter);
    m_emptyLabel->setStyleSheet(QStringLiteral("color: #888; font-style: italic;"));
    m_listLayout->insertWidget(0, m_emptyLabel);
}

void ClipListWidget::discardRow(ClipItemWidget *row)
{
    // Deferred: a removal often runs while the row's own signal (its delete button) is delivered.
    m_listLayout->removeWidget(row);
    // Leaving the layout does not hide a widget, and the deletion waits for the event loop, so the
    // row is hidden at once.
    row->hide();
    row->deleteLater();
}

// Needs a model and a valid index. It registers the row by id, but the caller must put it into
// m_rows and the layout.
ClipItemWidget *ClipListWidget::makeRow(int index)
{
    auto *row = new ClipItemWidget(m_model->at(index), index, this);
    connect(row, &ClipItemWidget::clicked, this, &ClipListWidget::clipSelected);
    connect(row, &ClipItemWidget::nameChanged, this, &ClipListWidget::clipNameChanged);
    connect(row, &ClipItemWidget::deleteRequested, this, &ClipListWidget::clipDeleteRequested);
    connect(row, &ClipItemWidget::playRequested, this, &ClipListWidget::clipPlayRequested);
    m_rowById.insert(row->clipId(), row);
    ++m_rowsBuilt;
    // A clip may be selected before its row exists, when onSelectionChanged() finds nothing to
    // highlight.
    if (row->clipId() == m_model->selectedClipId()) {
        row->setHighlighted(true);
        m_highlightedId = row->clipId();
    }
    return row;
}
