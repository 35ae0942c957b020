#pragma once

#include <QString>

// The texts of the seven clip inputs, as the user typed them (untrimmed).
struct ClipFields
{
    QString title;
    QString description;
    QString keywords;
    QString genres;
    QString mood;
    QString audience;
    QString callToAction;
};

// False when the title, the description and the keywords are all blank; both
// generators refuse then, since the other fields alone are not enough to build from.
inline bool HasClipInput(const ClipFields &fields)
{
    return !fields.title.trimmed().isEmpty() || !fields.description.trimmed().isEmpty()
        || !fields.keywords.trimmed().isEmpty();
}
