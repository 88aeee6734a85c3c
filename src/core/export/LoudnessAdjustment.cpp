/*
 * Builds the translated one-line report of how a clip's level was changed, from values already
 * stored in the struct; no level is worked out here, only rounded to one decimal.
 */
#include "core/export/LoudnessAdjustment.h"

#include <QCoreApplication>

namespace {

QString decibels(double value)
{
    return QString::number(value, 'f', 1);
}

} // namespace

QString LoudnessAdjustment::modeText() const
{
    switch (mode) {
    case Mode::None:
        return QCoreApplication::translate("LoudnessAdjustment", "off");
    case Mode::Linear:
        return QCoreApplication::translate("LoudnessAdjustment", "linear");
    case Mode::Dynamic:
        return QCoreApplication::translate("LoudnessAdjustment", "dynamic");
    case Mode::Unchanged:
        return QCoreApplication::translate("LoudnessAdjustment", "silent, unchanged");
    }
    // Reached only by a value outside the enum; without a default label, compilers can warn about
    // a mode left out above.
    return QString();
}

QString LoudnessAdjustment::summary() const
{
    // An invalid measurement gives no text in any mode, Unchanged included.
    if (mode == Mode::None || !measured.valid)
        return QString();
    if (mode == Mode::Unchanged)
        return QCoreApplication::translate("LoudnessAdjustment", "below %1 LUFS, left unchanged")
            .arg(decibels(LoudnessMeasurement::SilentLufs));
    // A negative value brings its own minus sign, so only the plus is added: 7.4 gives ", +7.4
    // dB". The dynamic mode has no single gain and leaves this empty.
    const QString gain =
        mode == Mode::Linear
            ? QStringLiteral(", %1%2 dB")
                  .arg(gainDb >= 0 ? QStringLiteral("+") : QString(), decibels(gainDb))
            : QString();
    // Measured from the sample peak alone: the bound is all that is known.
    if (!measured.truePeakMeasured)
        return QCoreApplication::translate("LoudnessAdjustment",
                                           "%1 LUFS -> %2 LUFS (%3%4), true peak at most %5 dBTP")
            .arg(decibels(measured.integratedLufs), decibels(resultLufs), modeText(), gain,
                 decibels(resultTruePeak));
    return QCoreApplication::translate("LoudnessAdjustment",
                                       "%1 LUFS -> %2 LUFS (%3%4), true peak %5 -> %6 dBTP")
        .arg(decibels(measured.integratedLufs), decibels(resultLufs), modeText(), gain,
             decibels(measured.truePeakDbtp), decibels(resultTruePeak));
}
