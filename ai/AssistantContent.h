#pragma once

#include <QString>
#include <QVariant>

namespace ai {

// How deep ExtractAssistantContent follows nested arrays and "content"
// members; anything deeper adds no text, so a hostile reply cannot exhaust
// the stack.
constexpr int MaxContentDepth = 64;

// Plain text of an assistant message's "content", whatever its shape: a string
// as it stands; an array as its elements' texts run together; an object as its
// "text", else its "value", else the text of its "content", else its own
// compact JSON; null as the empty text; a number or Boolean in text form.
// Nothing is trimmed.
QString ExtractAssistantContent(const QVariant &value);

} // namespace ai
