#pragma once

#include <QMetaType>

// What a dragged time is drawn to: the whole seconds, the other clips' edges, or either.
enum class SnapMode { Off = 0, Grid = 1, Regions = 2, Both = 3 };

Q_DECLARE_METATYPE(SnapMode)
