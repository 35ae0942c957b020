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
