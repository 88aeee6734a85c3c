#include "gui/cliplist/ClipItemWidget.h"

#include <algorithm>

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "core/clips/ClipRegion.h"
#include "core/clips/TimeFormat.h"

namespace {

// The narrowest number column, as rows were before they sized it.
constexpr int kMinNumberWidth = 30;

const char *const normalStyle = "ClipItemWidget { background-color: #2d2d30; border-radius: 4px; }"
                                "ClipItemWidget:hover { background-color: #333337; }";
const char *const highlightedStyle =
    "ClipItemWidget { background-color: #094771; border-radius: 4px; border: 1px solid #0e639c; }";
const char *const nameEditStyle =
    "QLineEdit { background-color: #2a2a2a; border: 1px solid #3e3e42; padding: 4px 8px;"
    " border-radius: 3px; color: #d4d4d4; }"
    "QLineEdit:focus { border: 1px solid #0e639c; }";

} // namespace

ClipItemWidget::ClipItemWidget(const ClipRegion &clip, int index, bool compact, QWidget *parent)
    : QWidget(parent)
    , m_clipId(clip.id)
    , m_index(index)
    , m_startMs(clip.startMs)
    , m_endMs(clip.endMs)
    , m_color(clip.color)
    , m_compact(compact)
{
    buildChildren(compact);
    // Without it a QWidget subclass never paints its style-sheet background, and the
    // selection highlight would not show.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QLatin1String(normalStyle));
    // A compact row is as high as its line asks for.
    if (!compact)
        setMinimumHeight(60);

    connect(m_nameEdit, &QLineEdit::textChanged, this,
            [this](const QString &text) { emit nameChanged(m_clipId, text); });
    connect(m_nameEdit, &QLineEdit::editingFinished, this,
            [this] { emit nameEditFinished(m_clipId); });
    connect(m_previewButton, &QPushButton::clicked, this, [this] { emit playRequested(m_clipId); });
    connect(m_deleteButton, &QPushButton::clicked, this,
            [this] { emit deleteRequested(m_clipId); });

    // Filled before the list connects to the row, so nothing leaves the list for it.
    if (!clip.customName.isEmpty())
        m_nameEdit->setText(clip.customName);
    showTimes();
    nameAccessibly(clip.displayName());
}

void ClipItemWidget::showClip(const ClipRegion &clip, int index)
{
    setIndex(index);
    if (clip.color != m_color) {
        m_color = clip.color;
        showColor();
    }
    // Setting the same text again would move the cursor of someone typing in the field.
    if (m_nameEdit->text() != clip.customName) {
        const QSignalBlocker blocker(m_nameEdit);
        m_nameEdit->setText(clip.customName);
    }
    if (clip.startMs != m_startMs || clip.endMs != m_endMs) {
        m_startMs = clip.startMs;
        m_endMs = clip.endMs;
        showTimes();
    }
    nameAccessibly(clip.displayName());
}

void ClipItemWidget::setIndex(int index)
{
    if (index == m_index)
        return;
    m_index = index;
    m_numberLabel->setText(tr("#%1").arg(index + 1));
}

// The buttons show only a sign; a screen reader says which clip they act on.
void ClipItemWidget::nameAccessibly(const QString &name)
{
    m_previewButton->setAccessibleName(tr("Preview %1").arg(name));
    m_deleteButton->setAccessibleName(tr("Delete %1").arg(name));
    m_nameEdit->setAccessibleName(tr("Name of clip %1").arg(m_index + 1));
}

void ClipItemWidget::setNumberDigits(int digits)
{
    m_numberDigits = digits;
    // The bold face of the label's style sheet is known only once it is polished.
    m_numberLabel->ensurePolished();
    const QFontMetrics metrics(m_numberLabel->font());
    int widestDigit = 0;
    for (char digit = '0'; digit <= '9'; ++digit)
        widestDigit = std::max(widestDigit, metrics.horizontalAdvance(QLatin1Char(digit)));
    const int needed = metrics.horizontalAdvance(QLatin1Char('#')) + digits * widestDigit + 2;
    m_numberLabel->setFixedWidth(std::max(kMinNumberWidth, needed));
}

void ClipItemWidget::focusName()
{
    m_nameEdit->setFocus(Qt::ShortcutFocusReason);
    m_nameEdit->selectAll();
}

void ClipItemWidget::showColor()
{
    m_colorSwatch->setStyleSheet(
        QStringLiteral("background-color: %1; border-radius: 3px;").arg(m_color.name()));
}

void ClipItemWidget::setHighlighted(bool highlighted)
{
    if (m_highlighted == int(highlighted))
        return;
    m_highlighted = int(highlighted);
    setStyleSheet(QLatin1String(highlighted ? highlightedStyle : normalStyle));
}

void ClipItemWidget::mousePressEvent(QMouseEvent *event)
{
    // The labels pass their presses on to here; the name field and the buttons keep theirs.
    if (event->button() == Qt::LeftButton)
        emit clicked(m_clipId, event->modifiers());
    QWidget::mousePressEvent(event);
}

void ClipItemWidget::buildChildren(bool compact)
{
    auto *row = new QHBoxLayout(this);
    const int margin = compact ? 3 : 6;
    row->setContentsMargins(8, margin, 8, margin);
    row->setSpacing(8);

    m_colorSwatch = new QLabel(this);
    m_colorSwatch->setObjectName(QStringLiteral("colorSwatch"));
    m_colorSwatch->setFixedSize(6, compact ? 20 : 40);
    showColor();
    row->addWidget(m_colorSwatch);

    m_numberLabel = new QLabel(tr("#%1").arg(m_index + 1), this);
    m_numberLabel->setObjectName(QStringLiteral("numberLabel"));
    m_numberLabel->setFixedWidth(kMinNumberWidth);
    m_numberLabel->setStyleSheet(QStringLiteral("color: #888; font-weight: bold;"));
    row->addWidget(m_numberLabel);

    // Compact: the name and the times side by side.
    QBoxLayout *texts = compact ? static_cast<QBoxLayout *>(new QHBoxLayout)
                                : static_cast<QBoxLayout *>(new QVBoxLayout);
    texts->setSpacing(compact ? 8 : 2);
    m_nameEdit = new QLineEdit(this);
    m_nameEdit->setObjectName(QStringLiteral("nameEdit"));
    m_nameEdit->setPlaceholderText(tr("Custom name (optional)"));
    m_nameEdit->setStyleSheet(QLatin1String(nameEditStyle));
    texts->addWidget(m_nameEdit);
    m_timeLabel = new QLabel(this);
    m_timeLabel->setObjectName(QStringLiteral("timeLabel"));
    // The toolbar clock's global rule matches this object name too; its wide bold frame
    // pushed the row's buttons out of the panel.
    m_timeLabel->setStyleSheet(
        QStringLiteral("color: #888; font-size: 11px; font-family: \"%1\"; font-weight: normal;"
                       " background-color: transparent; border: none; padding: 0px;")
            .arg(font().family()));
    // Wrapping keeps the whole range and duration readable in a narrow panel.
    m_timeLabel->setWordWrap(!compact);
    texts->addWidget(m_timeLabel);
    row->addLayout(texts, 1);

    const int diameter = compact ? 24 : 32;
    m_previewButton = makeRoundButton(QStringLiteral("\u25B6"), tr("Preview clip"),
                                      QStringLiteral("previewButton"), QStringLiteral("#2d5a2d"),
                                      QStringLiteral("#3d7a3d"), diameter);
    row->addWidget(m_previewButton);
    m_deleteButton =
        makeRoundButton(QStringLiteral("\u2715"), tr("Delete clip"), QStringLiteral("deleteButton"),
                        QStringLiteral("#5a2d2d"), QStringLiteral("#7a3d3d"), diameter);
    row->addWidget(m_deleteButton);
}

QPushButton *ClipItemWidget::makeRoundButton(const QString &glyph, const QString &toolTip,
                                             const QString &objectName, const QString &color,
                                             const QString &hoverColor, int diameter)
{
    auto *button = new QPushButton(glyph, this);
    button->setObjectName(objectName);
    button->setFixedSize(diameter, diameter);
    button->setToolTip(toolTip);
    // The global button rule's minimum width and padding would stretch the circle.
    button->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: none;"
                                         " border-radius: %3px; font-size: 12px;"
                                         " min-width: %4px; max-width: %4px; min-height: %4px;"
                                         " max-height: %4px; padding: 0px; }"
                                         "QPushButton:hover { background-color: %2; }")
                              .arg(color, hoverColor)
                              .arg(diameter / 2)
                              .arg(diameter));
    return button;
}

// On one line there is room for the range only; the duration is in the tool tip then.
void ClipItemWidget::showTimes()
{
    if (!m_compact) {
        m_timeLabel->setText(timeText());
        return;
    }
    m_timeLabel->setText(
        QStringLiteral("%1 \u2192 %2").arg(formatTime(m_startMs), formatTime(m_endMs)));
    m_timeLabel->setToolTip(timeText());
}

QString ClipItemWidget::timeText() const
{
    return tr("%1 \u2192 %2  (Duration: %3)")
        .arg(formatTime(m_startMs), formatTime(m_endMs), formatTime(m_endMs - m_startMs));
}
