#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

struct ClipRegion;
class QLabel;
class QLineEdit;
class QMouseEvent;
class QPushButton;

// One row of the clip list, kept for its clip while the clip lives and updated in place.
class ClipItemWidget : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ClipItemWidget)
public:
    // A compact row puts everything on one line.
    ClipItemWidget(const ClipRegion &clip, int index, bool compact, QWidget *parent);

    QString clipId() const { return m_clipId; }
    void setHighlighted(bool highlighted);
    // Shows the clip's current times, name and colour and its position in the list.
    void showClip(const ClipRegion &clip, int index);
    void setIndex(int index);
    int numberDigits() const { return m_numberDigits; }
    // The number label as wide as a number of that many digits needs.
    void setNumberDigits(int digits);
    void focusName();

signals:
    void nameChanged(const QString &clipId, const QString &newName);
    // The user left the name field or pressed Enter in it.
    void nameEditFinished(const QString &clipId);
    void deleteRequested(const QString &clipId);
    void playRequested(const QString &clipId);
    void clicked(const QString &clipId, Qt::KeyboardModifiers modifiers);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    void buildChildren(bool compact);
    QPushButton *makeRoundButton(const QString &glyph, const QString &toolTip,
                                 const QString &objectName, const QString &color,
                                 const QString &hoverColor, int diameter);
    QString timeText() const;
    void showTimes();
    void showColor();
    void nameAccessibly(const QString &name);

    QString m_clipId;
    // Restyling is the costly part of a selection change; only a real change pays it.
    int m_highlighted = -1;
    int m_index = 0;
    qint64 m_startMs = 0;
    qint64 m_endMs = 0;
    QColor m_color;
    bool m_compact = false;
    int m_numberDigits = 0;

    QLabel *m_colorSwatch = nullptr;
    QLabel *m_numberLabel = nullptr;
    QLineEdit *m_nameEdit = nullptr;
    QLabel *m_timeLabel = nullptr;
    QPushButton *m_previewButton = nullptr;
    QPushButton *m_deleteButton = nullptr;
};
