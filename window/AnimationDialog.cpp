/*
 * Asks what to record as an animation, and at what size, pace and trail, and turns the answers
 * into a choice and a plan of frames. A change to any input runs revalidate(), which has reading()
 * parse and check the widgets afresh and then shows either the resulting plan or the first
 * problem. The dialog works on facts taken when it was opened, so they must still hold while it is
 * up. Choices are kept between dialogs as text in the settings, and what is loaded from there is
 * checked before it replaces a default.
 */
#include "window/AnimationDialog.h"

#include "plot/Graph.h"
#include "session/RunSpeed.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QVBoxLayout>

namespace {

// Stored choices are found again by these names and by those in Animation, so changing one makes
// the setting saved under it go unread.
constexpr const char* settingsGroup = "Animation";
constexpr const char* recordKey = "record";
constexpr const char* nextStepsKey = "next-steps";
constexpr const char* paceKey = "pace";
constexpr const char* plotSizeValue = "plot";

// A string view need not end in a null character, so its length is passed along.
QString key(std::string_view name) { return QString::fromLatin1(name.data(), qsizetype(name.size())); }

// The size field is filled with this text as well, so Animation::readSize() has to take what is
// written here.
QString sizeText(Animation::FrameSize size)
{
    return QStringLiteral("%1 \u00d7 %2").arg(size.width).arg(size.height);
}

// Digits in groups of three, as the dialog's counts read best: "1 000 000".
QString grouped(std::int64_t number)
{
    QString digits = QString::number(number);
    // Working from the right leaves the positions still to come unchanged. The bound keeps a space
    // from the front and from behind a minus: 100000 gets one at 3 and stops at 0, while -100000
    // gets one at 4 and stops at 1.
    for (qsizetype at = digits.size() - 3; at > (number < 0 ? 1 : 0); at -= 3)
        digits.insert(at, QLatin1Char(' '));
    return digits;
}

// Empty text, text that is no number and a number too large for 64 bits all give nullopt, as does
// a value outside low to high. Both ends are allowed, and so are spaces around the number.
std::optional<std::int64_t> wholeIn(const QString& text, std::int64_t low, std::int64_t high)
{
    bool ok = false;
    const qlonglong value = text.trimmed().toLongLong(&ok);
    if (!ok || value < low || value > high)
        return std::nullopt;
    return value;
}

// Each problem is a whole sentence, because reading() shows it alone for a typed size and inside a
// longer message for the plot's own size. None gives an empty string.
QString sizeProblem(Animation::SizeProblem problem)
{
    switch (problem) {
    case Animation::SizeProblem::None: break;
    case Animation::SizeProblem::TooLarge:
        return AnimationDialog::tr("An animation's frame is at most %1 pixels.")
            .arg(sizeText({Animation::maxWidth, Animation::maxHeight}));
    case Animation::SizeProblem::TooSmall:
        return AnimationDialog::tr("An animation's frame is at least %1 pixels a side.")
            .arg(Animation::minSide);
    case Animation::SizeProblem::Odd:
        return AnimationDialog::tr("An animation's frame needs an even width and height.");
    }
    return {};
}

} // namespace

// points counts what is stored already, newSteps what the run will add; for Record::Run newSteps
// is ignored. With 500 points and 1000 new steps, a recorded run covers points 1 to 500, and a
// continued one 500 to 1500. When continuing from no points at all, the plan still begins at 1, as
// points are counted from 1.
Animation::FramePlan framePlanOf(const AnimationChoice& choice, std::int64_t points, std::int64_t newSteps,
                                 int stepsPerTick)
{
    // The run's speed is given per tick of the clock, so the frame rate is needed to spread it
    // over frames; a fixed number of steps a frame does not depend on the rate.
    const Animation::FramePace pace =
        choice.pace == AnimationChoice::Pace::RunSpeed
            ? Animation::runSpeedPace(stepsPerTick, RunSpeed::tickMs, choice.fps)
            : Animation::stepsEachFrame(choice.stepsPerFrame);
    if (choice.record == AnimationChoice::Record::Run)
        return {1, points, pace, choice.fps};
    // The plot as it stands first, then the run going on.
    return {std::max<std::int64_t>(points, 1), points + newSteps, pace, choice.fps};
}

// Starts from the defaults and replaces a field when its stored text can be read and is within its
// limits. A missing or hand-edited setting therefore costs that one field and leaves the others
// alone.
AnimationChoice AnimationChoice::remembered()
{
    AnimationChoice choice;
    QSettings settings;
    settings.beginGroup(QLatin1String(settingsGroup));
    // "run" and unknown words have no branch: both leave the record that a new AnimationChoice
    // starts with.
    const QString record = settings.value(QLatin1String(recordKey)).toString();
    if (record == QLatin1String("next-steps"))
        choice.record = Record::NextSteps;
    else if (record == QLatin1String("one-orbit"))
        choice.record = Record::OneOrbit;
    if (const auto steps =
            wholeIn(settings.value(QLatin1String(nextStepsKey)).toString(), 1, AnimationChoice::maxNextSteps))
        choice.nextSteps = *steps;
    const std::string size = settings.value(key(Animation::sizeName)).toString().toStdString();
    // The size and the switch away from the plot's size are taken together or not at all. The
    // check of read has to come first, as an empty one must not be dereferenced.
    if (const std::optional<Animation::FrameSize> read = Animation::readSize(size);
        read && Animation::checkSize(*read) == Animation::SizeProblem::None) {
        choice.plotSize = false;
        choice.size = *read;
    }
    if (const auto fps = Animation::readFps(settings.value(key(Animation::fpsName)).toString().toStdString()))
        choice.fps = *fps;
    if (settings.value(QLatin1String(paceKey)).toString() == QLatin1String("run-speed"))
        choice.pace = Pace::RunSpeed;
    if (const auto steps = Animation::readStepsPerFrame(
            settings.value(key(Animation::stepsPerFrameName)).toString().toStdString()))
        choice.stepsPerFrame = *steps;
    if (const auto tail =
            Animation::readTail(settings.value(key(Animation::tailName)).toString().toStdString()))
        choice.tail = *tail;
    return choice;
}

// Numbers are written as text because remembered() passes them through the same readers that take
// typed text. The words for record and pace must match the ones compared there.
void AnimationChoice::remember() const
{
    QSettings settings;
    settings.beginGroup(QLatin1String(settingsGroup));
    settings.setValue(QLatin1String(recordKey), record == Record::NextSteps  ? QStringLiteral("next-steps")
                                                : record == Record::OneOrbit ? QStringLiteral("one-orbit")
                                                                             : QStringLiteral("run"));
    settings.setValue(QLatin1String(nextStepsKey), QString::number(nextSteps));
    // While the plot's size is chosen, the width and height are not stored, so the next dialog's
    // size field starts with the default size.
    settings.setValue(key(Animation::sizeName),
                      plotSize ? QString::fromLatin1(plotSizeValue)
                               : QStringLiteral("%1x%2").arg(size.width).arg(size.height));
    settings.setValue(key(Animation::fpsName), QString::number(fps));
    settings.setValue(QLatin1String(paceKey), pace == Pace::RunSpeed ? QStringLiteral("run-speed")
                                                                     : QStringLiteral("steps-per-frame"));
    settings.setValue(key(Animation::stepsPerFrameName), QString::number(stepsPerFrame));
    settings.setValue(key(Animation::tailName), QString::number(tail));
}

AnimationDialog::AnimationDialog(const AnimationChoice& initial, AnimationFacts facts, QWidget* parent)
    : QDialog(parent),
      m_facts(std::move(facts))
{
    setWindowTitle(tr("Export Animation"));
    // The text goes in before the signal is connected, so filling a field does not run
    // revalidate() on a half-built dialog.
    const auto field = [this](const QString& text, const QString& name) {
        auto* edit = new QLineEdit(text, this);
        edit->setObjectName(name);
        connect(edit, &QLineEdit::textChanged, this, &AnimationDialog::revalidate);
        return edit;
    };
    // The button group makes the answers exclude one another, whatever their parent is: the
    // buttons begin as children of the dialog and move into a box when its grid takes them.
    const auto radio = [this](const QString& caption, const QString& name, QButtonGroup& group) {
        auto* button = new QRadioButton(caption, this);
        button->setObjectName(name);
        group.addButton(button);
        connect(button, &QRadioButton::toggled, this, &AnimationDialog::revalidate);
        return button;
    };

    auto* records = new QButtonGroup(this);
    m_recordRun = radio(tr("The trajectory as it grew (%1 points)").arg(grouped(m_facts.points)),
                        QStringLiteral("recordRun"), *records);
    m_recordNext = radio(tr("The next steps:"), QStringLiteral("recordNext"), *records);
    m_recordOrbit = radio(tr("One orbit from here"), QStringLiteral("recordOrbit"), *records);
    m_nextSteps = field(QString::number(initial.nextSteps), QStringLiteral("nextSteps"));
    auto* recordBox = new QGroupBox(tr("Record"), this);
    auto* recordGrid = new QGridLayout(recordBox);
    recordGrid->addWidget(m_recordRun, 0, 0, 1, 2);
    recordGrid->addWidget(m_recordNext, 1, 0);
    recordGrid->addWidget(m_nextSteps, 1, 1);
    recordGrid->addWidget(m_recordOrbit, 2, 0, 1, 2);
    if (!m_facts.canStep) {
        // The window's run has ended: there is nothing to go on with.
        const QString why = tr("The run has ended; start it again to record what comes next.");
        for (QRadioButton* going : {m_recordNext, m_recordOrbit}) {
            going->setEnabled(false);
            going->setToolTip(why);
        }
        m_nextSteps->setEnabled(false);
    }

    auto* sizes = new QButtonGroup(this);
    m_plotSize =
        radio(tr("The plot's size (%1)").arg(sizeText(m_facts.plot)), QStringLiteral("plotSize"), *sizes);
    m_chosenSize = radio(tr("Width \u00d7 height:"), QStringLiteral("chosenSize"), *sizes);
    m_size = field(sizeText(initial.size), QStringLiteral("size"));
    m_size->setToolTip(
        tr("Even numbers, up to %1").arg(sizeText({Animation::maxWidth, Animation::maxHeight})));
    auto* sizeBox = new QGroupBox(tr("Frame size"), this);
    auto* sizeGrid = new QGridLayout(sizeBox);
    sizeGrid->addWidget(m_plotSize, 0, 0, 1, 2);
    sizeGrid->addWidget(m_chosenSize, 1, 0);
    sizeGrid->addWidget(m_size, 1, 1);

    m_fps = new QComboBox(this);
    m_fps->setObjectName(QStringLiteral("fps"));
    for (const int rate : Animation::frameRates)
        m_fps->addItem(tr("%1 frames a second").arg(rate), rate);
    // findData() gives -1 for a rate that is not in the list. The first rate is then selected, as
    // a box with nothing selected would make reading() take a rate of 0.
    m_fps->setCurrentIndex(std::max(0, m_fps->findData(initial.fps)));
    // Connected after the list is filled: the first item added to an empty box changes its current
    // index, which would run revalidate() before the widgets below exist.
    connect(m_fps, &QComboBox::currentIndexChanged, this, &AnimationDialog::revalidate);

    auto* paces = new QButtonGroup(this);
    m_paceSteps = radio(tr("Steps a frame:"), QStringLiteral("paceSteps"), *paces);
    m_stepsPerFrame = field(QString::number(initial.stepsPerFrame), QStringLiteral("stepsPerFrame"));
    // Multiplying first keeps the loss of integer division small: 10 steps in a tick of, say, 30
    // ms give 333 a second, where dividing first would give 330.
    const int perSecond = m_facts.stepsPerTick * 1000 / RunSpeed::tickMs;
    m_paceRun = radio(tr("The run's own speed (Run Speed: %1 steps a second)").arg(grouped(perSecond)),
                      QStringLiteral("paceRun"), *paces);
    auto* paceBox = new QGroupBox(tr("Pace"), this);
    auto* paceGrid = new QGridLayout(paceBox);
    paceGrid->addWidget(new QLabel(tr("Frame rate:"), this), 0, 0);
    paceGrid->addWidget(m_fps, 0, 1);
    paceGrid->addWidget(m_paceSteps, 1, 0);
    paceGrid->addWidget(m_stepsPerFrame, 1, 1);
    paceGrid->addWidget(m_paceRun, 2, 0, 1, 2);

    auto* trails = new QButtonGroup(this);
    m_whole = radio(tr("The whole trajectory"), QStringLiteral("whole"), *trails);
    m_tailed = radio(tr("The latest points bright, older ones faded:"), QStringLiteral("tailed"), *trails);
    // A tail of 0 stands for the whole trajectory, so it is no use as a count here; 1000 is
    // offered for when the other answer is picked.
    m_tail = field(QString::number(initial.tail > 0 ? initial.tail : 1000), QStringLiteral("tail"));
    auto* trailBox = new QGroupBox(tr("Trail"), this);
    auto* trailGrid = new QGridLayout(trailBox);
    trailGrid->addWidget(m_whole, 0, 0, 1, 2);
    trailGrid->addWidget(m_tailed, 1, 0);
    trailGrid->addWidget(m_tail, 1, 1);

    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("message"));
    m_message->setWordWrap(true);
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_buttons->button(QDialogButtonBox::Ok)->setText(tr("Save As..."));
    // Accepting just closes the dialog. The choice is neither stored nor handed over here; it is
    // what reading() returns.
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    // The list's type is spelled out because the parts are pointers to different classes, from
    // which no common type can be deduced.
    for (QWidget* part :
         std::initializer_list<QWidget*>{recordBox, sizeBox, paceBox, trailBox, m_message, m_buttons})
        layout->addWidget(part);

    // The answers are checked last, since each toggle runs revalidate(), which uses widgets from
    // all the boxes as well as the message and the buttons. A choice to go on falls back to the
    // recorded run when the run has ended, as the buttons for going on are then disabled.
    const bool going = m_facts.canStep && initial.record != AnimationChoice::Record::Run;
    (going && initial.record == AnimationChoice::Record::NextSteps ? m_recordNext
     : going                                                       ? m_recordOrbit
                                                                   : m_recordRun)
        ->setChecked(true);
    (initial.plotSize ? m_plotSize : m_chosenSize)->setChecked(true);
    (initial.pace == AnimationChoice::Pace::RunSpeed ? m_paceRun : m_paceSteps)->setChecked(true);
    (initial.tail > 0 ? m_tailed : m_whole)->setChecked(true);
    // Makes the message and the enabled fields fit the finished start state, whatever signals were
    // sent on the way.
    revalidate();
}

// The switch has no default, so that a compiler can warn when a new record lacks its button.
QRadioButton* AnimationDialog::recordButton(AnimationChoice::Record record) const
{
    switch (record) {
    case AnimationChoice::Record::Run: break;
    case AnimationChoice::Record::NextSteps: return m_recordNext;
    case AnimationChoice::Record::OneOrbit: return m_recordOrbit;
    }
    return m_recordRun;
}

// Asked for once and then kept, as reading() runs on each keystroke. The answer is not refreshed
// if the run moves on. Without a function to ask, the count is 0.
std::int64_t AnimationDialog::orbitSteps() const
{
    if (!m_orbitSteps)
        m_orbitSteps = m_facts.orbitSteps ? m_facts.orbitSteps() : 0;
    return *m_orbitSteps;
}

// Gives either a problem or a choice with its outline. Numbers for the next steps, the size and
// the steps a frame are kept whenever they can be read, even if another answer is chosen, so that
// they are not lost; a bad one is a problem just when the chosen answer uses it.
AnimationReading AnimationDialog::reading() const
{
    AnimationReading reading;
    AnimationChoice choice;
    // Later problems do not replace the first. The checks follow the boxes from top to bottom, so
    // the message is about the topmost mistake.
    const auto fail = [&reading](const QString& message) {
        if (reading.problem.isEmpty())
            reading.problem = message;
    };

    choice.record = m_recordNext->isChecked()    ? AnimationChoice::Record::NextSteps
                    : m_recordOrbit->isChecked() ? AnimationChoice::Record::OneOrbit
                                                 : AnimationChoice::Record::Run;
    const std::optional<std::int64_t> next = wholeIn(m_nextSteps->text(), 1, AnimationChoice::maxNextSteps);
    if (next)
        choice.nextSteps = *next;
    else if (choice.record == AnimationChoice::Record::NextSteps)
        fail(tr("The next steps must be a whole number from 1 to %1.")
                 .arg(grouped(AnimationChoice::maxNextSteps)));
    // The buttons are disabled in this case, but code can still check a disabled button, so the
    // state is tested here too.
    if (choice.record != AnimationChoice::Record::Run && !m_facts.canStep)
        fail(tr("The run has ended: there are no next steps to record. Record the trajectory as it grew, "
                "or start the run again."));

    choice.plotSize = m_plotSize->isChecked();
    const std::optional<Animation::FrameSize> size = Animation::readSize(m_size->text().toStdString());
    if (size)
        choice.size = *size;
    // The plot's own size is checked like a typed one, since a window can have sides that a frame
    // may not. If 801 × 600 is found odd, the message names that size, gives the reason and asks
    // for another.
    Animation::FrameSize frame = m_facts.plot;
    if (choice.plotSize) {
        if (const Animation::SizeProblem problem = Animation::checkSize(frame);
            problem != Animation::SizeProblem::None)
            fail(tr("The plot is %1 pixels: %2 Choose a size.").arg(sizeText(frame), sizeProblem(problem)));
    } else if (!size) {
        fail(tr("The size must be a width and a height in pixels, such as 1280 \u00d7 720."));
    } else {
        frame = *size;
        if (const Animation::SizeProblem problem = Animation::checkSize(frame);
            problem != Animation::SizeProblem::None)
            fail(sizeProblem(problem));
        // The plot's axes and titles keep their pixels at the plot's text size, whatever the frame.
        const auto room = [this](int side, int margin) { return int(side / m_facts.plotScale) - margin; };
        // Dividing by the scale turns pixels into the units of the margins: at scale 2 a side of
        // 640 is 320, and a margin of 100 leaves 220 to compare with the least side. One side that
        // is too short is enough to refuse the size.
        if (room(frame.width, m_facts.plotMargins.width) < int(Graph::minFrameSide)
            || room(frame.height, m_facts.plotMargins.height) < int(Graph::minFrameSide))
            fail(tr("At %1 pixels the plot's frame finds no room beside its axes at this plot text size: "
                    "choose a larger size.")
                     .arg(sizeText(frame)));
    }

    // The rate comes from the data stored with the item, not from its translated text.
    choice.fps = m_fps->currentData().toInt();
    choice.pace =
        m_paceRun->isChecked() ? AnimationChoice::Pace::RunSpeed : AnimationChoice::Pace::StepsPerFrame;
    const std::optional<std::int64_t> perFrame =
        Animation::readStepsPerFrame(m_stepsPerFrame->text().trimmed().toStdString());
    if (perFrame)
        choice.stepsPerFrame = *perFrame;
    else if (choice.pace == AnimationChoice::Pace::StepsPerFrame)
        fail(tr("The steps a frame must be a whole number from 1 to %1.")
                 .arg(grouped(Animation::maxStepsPerFrame)));

    // A typed 0 is refused although a choice may hold it, because there it means the whole
    // trajectory. With that answer chosen, the typed count is dropped and the tail keeps its
    // default.
    const std::optional<std::int64_t> tail = Animation::readTail(m_tail->text().trimmed().toStdString());
    if (m_tailed->isChecked()) {
        if (tail && *tail > 0)
            choice.tail = *tail;
        else
            fail(tr("The bright points must be a whole number from 1 to %1.")
                     .arg(grouped(Animation::maxTail)));
    }
    // Returning here keeps orbitSteps() from being asked while a field is still wrong.
    if (!reading.problem.isEmpty())
        return reading;

    const std::int64_t steps = choice.record == AnimationChoice::Record::NextSteps  ? choice.nextSteps
                               : choice.record == AnimationChoice::Record::OneOrbit ? orbitSteps()
                                                                                    : 0;
    const Animation::FramePlan plan = framePlanOf(choice, m_facts.points, steps, m_facts.stepsPerTick);
    // The length depends on record, pace and rate together, so it can be checked only once each of
    // them is valid. The message rounds to whole minutes: 1830 s reads as 31.
    if (plan.seconds() > AnimationChoice::longestSeconds) {
        reading.problem = tr("That makes %1 frames, %2 minutes; an animation lasts at most %3 minutes. "
                             "Choose more steps a frame.")
                              .arg(grouped(plan.frames()))
                              .arg(qRound64(plan.seconds() / 60))
                              .arg(AnimationChoice::longestSeconds / 60);
        return reading;
    }
    // The outline is filled in only after the last check, so its presence tells revalidate() that
    // the plan can be made.
    reading.choice = choice;
    reading.outline = AnimationOutline{frame, plan};
    return reading;
}

// Runs on each change of an input, so it must not change a text, a checked button or the rate
// itself, or it would call itself again. Enabling widgets and setting the message send none of the
// connected signals.
void AnimationDialog::revalidate()
{
    // canStep is tested again because this line would otherwise undo what the constructor
    // disabled.
    m_nextSteps->setEnabled(m_facts.canStep && m_recordNext->isChecked());
    m_size->setEnabled(m_chosenSize->isChecked());
    m_stepsPerFrame->setEnabled(m_paceSteps->isChecked());
    m_tail->setEnabled(m_tailed->isChecked());
    const AnimationReading now = reading();
    if (now.outline) {
        const Animation::FramePlan& plan = now.outline->plan;
        m_message->setText(
            tr("%1 frames at %2 frames a second: %3 s, %4 pixels.")
                .arg(grouped(plan.frames()))
                .arg(plan.fps)
                .arg(QString::number(plan.seconds(), 'f', 1)) // the point, as every number shows
                .arg(sizeText(now.outline->size)));
    } else {
        m_message->setText(now.problem);
    }
    // Save As is open exactly when there is no problem, so an accepted dialog has a choice to
    // give.
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(now.problem.isEmpty());
}
