/*
 * Checks that the callback forms AskOpenFileThen, AskSaveFileThen and RunInSteps work on top of
 * the modal methods they are built on. AnsweringServices overrides those modal methods with
 * answers stored in its fields and records the progress reported to it. A test sets the fields
 * first, then makes the call, then compares what the callbacks received. Nothing waits in between,
 * so the callbacks must have run by the time the call returns.
 */
#include "graphics/HeadlessServices.h"

#include <QTest>

#include <optional>
#include <string>
#include <vector>

namespace {

// Answers the modal questions as told, and shows progress that cancels at a given step: the
// desktop's way, on which the callback forms are built by default.
class AnsweringServices : public HeadlessServices {
public:
    std::optional<std::string> openAnswer;
    std::optional<SaveChoice> saveAnswer;
    int cancelAtAdvance = -1; // the Advance call that reports Cancel; none below 0
    std::vector<std::int64_t> advanced;

    // The arguments are ignored; an empty optional is the answer of a cancelled dialog.
    std::optional<std::string> AskOpenFile(const std::string&, const std::vector<std::string>&) override
    {
        return openAnswer;
    }
    std::optional<SaveChoice> AskSaveFile(const std::string&, const std::string&,
                                          const std::vector<std::string>&, const std::string&,
                                          ReplaceCheck) override
    {
        return saveAnswer;
    }
    std::unique_ptr<Progress> ShowProgress(const std::string&, std::int64_t) override
    {
        // Shown writes into the services object and not into itself, so the record can still be
        // read after the progress is gone. The services must outlive it, because it holds only a
        // reference.
        struct Shown : Progress {
            explicit Shown(AnsweringServices& s) : services(s) {}
            bool Advance(std::int64_t done) override
            {
                // The amount is recorded before the count is compared, so the first call counts as
                // 1. With cancelAtAdvance = 2 the second call returns false; -1 never equals a
                // count.
                services.advanced.push_back(done);
                return int(services.advanced.size()) != services.cancelAtAdvance;
            }
            AnsweringServices& services;
        };
        return std::make_unique<Shown>(*this);
    }
};

} // namespace

class TestServices : public QObject {
    Q_OBJECT

private slots:
    void questionsAnsweredThroughTheCallback_data();
    void questionsAnsweredThroughTheCallback();
    void stepsRunUnderProgress_data();
    void stepsRunUnderProgress();
};

void TestServices::questionsAnsweredThroughTheCallback_data()
{
    QTest::addColumn<bool>("answered");
    QTest::newRow("chosen") << true;
    QTest::newRow("cancelled") << false;
}

// The callback receives the modal dialog's answer, a cancel included, exactly once.
void TestServices::questionsAnsweredThroughTheCallback()
{
    QFETCH(bool, answered);
    AnsweringServices services;
    if (answered) {
        services.openAnswer = "/lessons/a.quillon";
        services.saveAnswer = SaveChoice{"/pictures/orbit.png", "PNG"};
    }
    // Both callbacks raise the same counter, so 2 stands for one call from each question.
    int calls = 0;
    std::optional<std::string> opened;
    services.AskOpenFileThen("Open", {"*.quillon"}, [&](std::optional<std::string> path) {
        ++calls;
        opened = std::move(path);
    });
    std::optional<SaveChoice> saved;
    services.AskSaveFileThen("Save", "orbit.png", {"PNG", "SVG"}, "PNG", ReplaceCheck::Dialog,
                             [&](std::optional<SaveChoice> choice) {
                                 ++calls;
                                 saved = std::move(choice);
                             });
    QCOMPARE(calls, 2);
    // Comparing the optionals themselves covers both rows: equal paths when answered, both empty
    // when cancelled.
    QCOMPARE(opened, services.openAnswer);
    QCOMPARE(saved.has_value(), answered);
    // An empty optional must not be dereferenced, so the path is read only in the answered row.
    if (answered)
        QCOMPARE(saved->path, std::string("/pictures/orbit.png"));
}

void TestServices::stepsRunUnderProgress_data()
{
    QTest::addColumn<int>("cancelAt");
    QTest::addColumn<int>("stepsRun");
    QTest::addColumn<bool>("completed");
    // Four parts do work, and a fifth call returns nothing to say that the work is over, hence 5.
    QTest::newRow("to the end") << -1 << 5 << true;
    // The second part has already run when its report is refused; a third must not start.
    QTest::newRow("cancelled at the second report") << 2 << 2 << false;
    // All four parts are done here, yet the result is not complete: only the fifth call, which
    // Cancel prevents, would tell that no work is left.
    QTest::newRow("cancelled at the last report") << 4 << 4 << false;
}

// The parts run in order, each reported; Cancel stops them at once and says so, and the work
// ends with one call of finished either way.
void TestServices::stepsRunUnderProgress()
{
    QFETCH(int, cancelAt);
    QFETCH(int, stepsRun);
    QFETCH(bool, completed);
    AnsweringServices services;
    services.cancelAtAdvance = cancelAt;
    int steps = 0;
    std::vector<bool> finished;
    services.RunInSteps(
        "Working", 40,
        [&]() -> std::optional<std::int64_t> {
            ++steps;
            // The reported amounts are running totals, 10, 20, 30 and 40, up to the 40 announced
            // above.
            return steps <= 4 ? std::optional<std::int64_t>(10 * steps) : std::nullopt;
        },
        [&](bool whole) { finished.push_back(whole); });
    QCOMPARE(steps, stepsRun);
    // Comparing the whole list also catches finished being called twice or not at all.
    QCOMPARE(finished, std::vector<bool>{completed});
    // cancelAt is the number of reports only in the cancelled rows; in the completed one it is -1.
    QCOMPARE(services.advanced.size(), std::size_t(completed ? 4 : cancelAt));
    QCOMPARE(services.advanced.front(), std::int64_t(10));
}

QTEST_APPLESS_MAIN(TestServices)
#include "tst_services.moc"
