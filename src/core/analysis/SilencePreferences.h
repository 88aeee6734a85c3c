#pragma once

#include "core/analysis/SilenceSettings.h"

// The detection settings kept between launches. A value that was changed by hand outside the
// limits is not taken: its default stands in.
class SilencePreferences
{
public:
    static SilenceSettings load();
    static void save(const SilenceSettings &settings);
};
