#include "app/ProgramName.h"

#include "app/App.h"

QString ProgramNameFromDisplayName(const QString &displayName, int cutCount)
{
    qsizetype end = displayName.size();
    for (int cut = 0; cut < cutCount && end > 0; ++cut) {
        --end;
        // A character outside the Basic Multilingual Plane takes two UTF-16 units.
        if (end > 0 && displayName.at(end).isLowSurrogate() && displayName.at(end - 1).isHighSurrogate())
            --end;
    }
    return displayName.left(end);
}

QString ProgramName()
{
    return ProgramNameFromDisplayName(App::Instance()->ExecutableFile().DisplayName());
}
