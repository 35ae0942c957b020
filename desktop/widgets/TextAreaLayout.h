#pragma once

#include <QPlainTextDocumentLayout>

// Lays out a text area's document as QPlainTextDocumentLayout does, and keeps track of
// whether a paragraph holds a run longer than `longestRunWrappedAtWords` that no line
// can break inside (LongestUnbreakableRun). Every change to the text passes through
// here, however it was made; each one checks only the paragraphs it touched, and
// stores the result in their QTextBlock::userState() (so a QSyntaxHighlighter, which
// keeps its own state there, cannot be used with it).
class TextAreaLayout : public QPlainTextDocumentLayout
{
    Q_OBJECT
public:
    // A paragraph's userState() once checked; Qt starts every paragraph at -1.
    enum RunState { Unchecked = -1, ShortRuns = 0, LongRun = 1 };

    TextAreaLayout(QTextDocument *document, qsizetype longestRunWrappedAtWords);

    void documentChanged(int from, int charsRemoved, int charsAdded) override;
    // Qt also lays a paragraph out through here in the middle of a change, before it
    // reports the change (QPlainTextEdit::setPlainText selects the new text): a
    // paragraph about to be laid out is checked first, and a long run in it is
    // reported before Qt lays it out.
    QRectF blockBoundingRect(const QTextBlock &block) const override;

signals:
    // Sent when a change gives the text its first long run or takes its last one away,
    // before the changed paragraphs are laid out again. A receiver may change the
    // document's wrap mode, and nothing else.
    void HasLongRunChanged(bool hasLongRun);

private:
    bool CheckRuns(QTextBlock block) const;
    bool AnyLongRun() const;
    void SetHasLongRun(bool hasLongRun);

    const qsizetype mLongestRunWrappedAtWords;
    bool mHasLongRun = false;
    bool mReporting = false;
    // The paragraphs a change of mode is reported for, from the first one's position to
    // the last one's.
    int mChangeStart = 0;
    int mChangeEnd = 0;
};
