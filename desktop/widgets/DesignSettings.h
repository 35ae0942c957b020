#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QVariant>

#include <limits>

// One entry of a design-time settings list: a property name (first) and its value (second).
// Colours are given as QColor or ColorGroup, numbers as int/qint64/double, texts as QString.
using DesignSetting = QPair<QString, QVariant>;

// The ordered settings a window or control gets once, when it is built.
using DesignSettings = QList<DesignSetting>;

// The Index entry of a control that belongs to no control set.
constexpr qint64 NoControlSet = std::numeric_limits<qint32>::min();

// Applies `settings` to a DesktopWindow or a control, in their order; a control's font entries
// (FontName, FontSize, FontUnit, Bold, Italic, Underline) are gathered and set in one go.
// Entries without a counterpart on the target are kept on it as dynamic properties
// (QObject::property(name)); on a plain QObject (a network client, say) every entry goes
// through QObject::setProperty, so its Q_PROPERTYs of the same names are written.
void ApplyDesignSettings(QObject *target, const DesignSettings &settings);
