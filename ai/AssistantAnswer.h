#pragma once

#include <QString>

class JSONItem;

namespace ai {

// The answer in a chat conversation (the messages array the chat client hands back): the
// content of its last message whose "role" is "assistant" (letter case ignored), as
// ExtractAssistantContent gives it. Reasoning models may leave that blank and answer in
// "reasoning"; its text is taken then. Earlier messages are never consulted, so the
// answer is empty when the last assistant message says nothing, or when there is none.
QString AssistantAnswer(const JSONItem &conversation);

} // namespace ai
