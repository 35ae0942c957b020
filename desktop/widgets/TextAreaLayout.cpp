#include "desktop/widgets/TextAreaLayout.h"

#include "desktop/text/UnbreakableRun.h"

#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextDocument>

TextAreaLayout::TextAreaLayout(QTextDocument *document, qsizetype longestRunWrappedAtWords)
    : QPlainTextDocumentLayout(document)
    , mLongestRunWrappedAtWords(longestRunWrappedAtWords)
{ }

void TextAreaLayout::documentChanged(int from, int charsRemoved, int charsAdded)
{
    // A listener that changes the wrap mode brings the whole text back through here. The
    // paragraphs being changed are laid out next in any case; every other one is laid out
    // again when it is next needed, as QPlainTextDocumentLayout does after a change of
    // several paragraphs (it would lay a single one out at once, and again for the change).
    if (mReporting) {
        for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
            if (block.position() < mChangeStart || block.position() > mChangeEnd)
                block.clearLayout();
        }
        emit update();
        return;
    }
    const QTextDocument *doc = document();
    QTextBlock block = doc->findBlock(from);
    QTextBlock last = doc->findBlock(from + charsAdded);
    if (!block.isValid())
        block = doc->lastBlock();
    if (!last.isValid())
        last = doc->lastBlock();
    mChangeStart = block.position();
    mChangeEnd = last.position();
    bool touchedLongRun = false;
    for (; block.isValid(); block = block.next()) {
        touchedLongRun = CheckRuns(block) || touchedLongRun;
        if (block == last)
            break;
    }
    // Paragraphs the change did not touch keep their state; only when the change took
    // a long run away is it worth looking at theirs.
    SetHasLongRun(touchedLongRun || (mHasLongRun && AnyLongRun()));
    QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
}

QRectF TextAreaLayout::blockBoundingRect(const QTextBlock &block) const
{
    if (!mHasLongRun && block.isValid() && block.layout()->lineCount() == 0 && CheckRuns(block)) {
        auto *self = const_cast<TextAreaLayout *>(this);
        self->mChangeStart = self->mChangeEnd = block.position();
        self->SetHasLongRun(true);
    }
    return QPlainTextDocumentLayout::blockBoundingRect(block);
}

void TextAreaLayout::SetHasLongRun(bool hasLongRun)
{
    if (hasLongRun == mHasLongRun)
        return;
    mHasLongRun = hasLongRun;
    const QScopedValueRollback<bool> reporting(mReporting, true);
    emit HasLongRunChanged(hasLongRun);
}

bool TextAreaLayout::CheckRuns(QTextBlock block) const
{
    // length() counts the paragraph's separator too.
    const bool longRun = block.length() - 1 > mLongestRunWrappedAtWords
        && LongestUnbreakableRun(block.text()) > mLongestRunWrappedAtWords;
    block.setUserState(longRun ? LongRun : ShortRuns);
    return longRun;
}

bool TextAreaLayout::AnyLongRun() const
{
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        if (block.userState() == LongRun)
            return true;
    }
    return false;
}
