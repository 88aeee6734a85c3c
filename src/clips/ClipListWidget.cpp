#include "ClipListWidget.h"

#include <utility>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "ClipItemWidget.h"
#include "ClipRegionStore.h"

ClipListWidget::ClipListWidget(QWidget *parent)
    : QWidget(parent)
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(8);
    buildHeader(outer);
    buildList(outer);
    refreshClips();
}

void ClipListWidget::setClipStore(ClipRegionStore *store)
{
    m_store = store;
    refreshClips();
}

void ClipListWidget::refreshClips()
{
    discardRows();
    const bool empty = m_store == nullptr || m_store->isEmpty();
    m_emptyLabel->setVisible(empty);
    m_clearAllButton->setEnabled(!empty);
    if (empty)
        return;
    for (int i = 0; i < m_store->size(); ++i)
        addRow(i);
}

void ClipListWidget::setSelectedClip(const QString &clipId)
{
    if (ClipItemWidget *previous = m_rows.value(m_selectedClipId))
        previous->setHighlighted(false);
    m_selectedClipId = clipId;
    if (ClipItemWidget *current = m_rows.value(clipId))
        current->setHighlighted(true);
}

void ClipListWidget::onClipClicked(const QString &clipId)
{
    setSelectedClip(clipId);
    emit clipSelected(clipId);
}

void ClipListWidget::onClipNameChanged(const QString &clipId, const QString &newName)
{
    emit clipNameChanged(clipId, newName);
}

void ClipListWidget::onDeleteClip(const QString &clipId)
{
    emit clipDeleteRequested(clipId);
}

void ClipListWidget::onPlayClip(const QString &clipId)
{
    emit clipPlayRequested(clipId);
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
    m_listLayout->addStretch();

    auto *scrollArea = new QScrollArea(this);
    scrollArea->setWidgetResizable(true);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setStyleSheet(
        QStringLiteral("QScrollArea { border: none; background-color: transparent; }"));
    scrollArea->setWidget(content);
    outer->addWidget(scrollArea);

    m_emptyLabel = new QLabel(tr("No clips yet.\nDrag on the waveform to create clips."));
    m_emptyLabel->setObjectName(QStringLiteral("emptyLabel"));
    m_emptyLabel->setAlignment(Qt::AlignCenter);
    m_emptyLabel->setStyleSheet(QStringLiteral("color: #888; font-style: italic;"));
    m_listLayout->insertWidget(0, m_emptyLabel);
}

void ClipListWidget::discardRows()
{
    // Deferred: a rebuild often runs while a row's own signal (its delete button) is delivered.
    for (ClipItemWidget *row : std::as_const(m_rows)) {
        m_listLayout->removeWidget(row);
        row->hide();
        row->deleteLater();
    }
    m_rows.clear();
}

void ClipListWidget::addRow(int index)
{
    auto *row = new ClipItemWidget(m_store->at(index), index, this);
    connect(row, &ClipItemWidget::clicked, this, &ClipListWidget::onClipClicked);
    connect(row, &ClipItemWidget::nameChanged, this, &ClipListWidget::onClipNameChanged);
    connect(row, &ClipItemWidget::deleteRequested, this, &ClipListWidget::onDeleteClip);
    connect(row, &ClipItemWidget::playRequested, this, &ClipListWidget::onPlayClip);
    m_rows.insert(row->clipId(), row);
    m_listLayout->insertWidget(index, row);
    if (row->clipId() == m_selectedClipId)
        row->setHighlighted(true);
}
