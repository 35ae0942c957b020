#pragma once

#include <QString>
#include <QVariant>

namespace ai {

// The text of a JSON value: a string as it stands, a number or Boolean in its
// usual text form, null as the empty text, an object or array as compact JSON.
QString VariantText(const QVariant &value);

} // namespace ai
