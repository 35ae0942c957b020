/*
 * Tests the retry helpers: MayRetry decides whether another attempt is allowed, RetryingStatus and
 * GaveUpMessage turn counts into texts, and ShowsNoOutcome tells whether a status text still
 * awaits a result.
 */
#include "ai/AIRetry.h"

#include <QtTest>

// The retry decision of one AI generation and the texts that show it.
class TestAIRetry : public QObject
{
    Q_OBJECT

private slots:
    void threeRetriesThenGivesUp();
    void showsNoOutcome_data();
    void showsNoOutcome();
};

void TestAIRetry::threeRetriesThenGivesUp()
{
    QStringList statuses;
    int retries = 0;
    // MayRetry allows counts 0, 1 and 2 and refuses 3, so the loop makes exactly three statuses
    // numbered 1 to 3.
    while (ai::MayRetry(retries))
        statuses << ai::RetryingStatus(++retries);
    QCOMPARE(statuses,
             QStringList({"Retrying AI validation (1/3)...", "Retrying AI validation (2/3)...",
                          "Retrying AI validation (3/3)..."}));
    // The message counts attempts as retries plus one: three retries give 4, and zero retries give
    // 1.
    QCOMPARE(ai::GaveUpMessage(retries),
             QStringLiteral("AI could not generate a valid hook/tag layout after 4 attempts."));
    QCOMPARE(ai::GaveUpMessage(0), QStringLiteral("AI could not generate a valid hook/tag layout after 1 attempts."));
}

void TestAIRetry::showsNoOutcome_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("awaiting");

    // Whitespace alone counts as awaiting a result.
    QTest::addRow("blank") << "  " << true;
    QTest::addRow("requesting") << ai::RequestingStatus() << true;
    QTest::addRow("requesting, other case") << "REQUESTING AI INSPIRATION..." << true;
    QTest::addRow("retrying") << ai::RetryingStatus(2) << true;
    // The retrying prefix alone is enough, compared without regard to case.
    QTest::addRow("retrying prefix, other case") << "retrying ai validation (" << true;
    // Anything after the requesting text counts as an outcome.
    QTest::addRow("more after requesting") << "Requesting AI inspiration... done" << false;
    QTest::addRow("ready") << "AI tags ready 2025-01-01 10:00:00" << false;
    QTest::addRow("service error") << "Groq error 401" << false;
    QTest::addRow("gave up") << "AI output invalid after retries" << false;
}

void TestAIRetry::showsNoOutcome()
{
    QFETCH(QString, status);
    QFETCH(bool, awaiting);
    QCOMPARE(ai::ShowsNoOutcome(status), awaiting);
}

QTEST_APPLESS_MAIN(TestAIRetry)
#include "tst_airetry.moc"
