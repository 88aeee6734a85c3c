#include "core/export/LoudnessAdjustment.h"

#include <QCoreApplication>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("LoudnessAdjustment", text);
}

QString decibels(double value)
{
    return QString::number(value, 'f', 1);
}

} // namespace

QString LoudnessAdjustment::modeText() const
{
    switch (mode) {
    case Mode::None:
        return tr("off");
    case Mode::Linear:
        return tr("linear");
    case Mode::Dynamic:
        return tr("dynamic");
    case Mode::Unchanged:
        return tr("silent, unchanged");
    }
    return QString();
}

QString LoudnessAdjustment::summary() const
{
    if (mode == Mode::None || !measured.valid)
        return QString();
    if (mode == Mode::Unchanged)
        return tr("below %1 LUFS, left unchanged").arg(decibels(LoudnessMeasurement::SilentLufs));
    const QString gain =
        mode == Mode::Linear
            ? QStringLiteral(", %1%2 dB")
                  .arg(gainDb >= 0 ? QStringLiteral("+") : QString(), decibels(gainDb))
            : QString();
    return tr("%1 LUFS -> %2 LUFS (%3%4), true peak %5 -> %6 dBTP")
        .arg(decibels(measured.integratedLufs), decibels(resultLufs), modeText(), gain,
             decibels(measured.truePeakDbtp), decibels(resultTruePeak));
}
