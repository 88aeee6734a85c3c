#pragma once

class QCoreApplication;

// The user's language for both programs: Qt's own texts (dialog buttons, context menus) from
// the system's Qt translations, and ours from the resources built into the program.
class Translations
{
public:
    static void install(QCoreApplication &app);
};
