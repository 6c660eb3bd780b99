#pragma once

#include "io/AnimationOptions.h"

#include <QDialog>
#include <cstdint>
#include <functional>
#include <optional>

class QButtonGroup;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QRadioButton;

// What File > Export Animation records, and how: the window's choices, kept in the settings
// (group "Animation") under the names the trace tool's options share (Animation::fpsName...).
struct AnimationChoice {
    enum class Record { Run, NextSteps, OneOrbit };
    enum class Pace { StepsPerFrame, RunSpeed };

    Record record = Record::Run;   // the trajectory as it grew, or the run from here on
    std::int64_t nextSteps = 1000; // for NextSteps
    bool plotSize = true;          // the plot's own size, else size
    Animation::FrameSize size{1280, 720};
    int fps = Animation::defaultFps;
    Pace pace = Pace::StepsPerFrame;
    std::int64_t stepsPerFrame = 1;
    std::int64_t tail = 0; // the latest points whole, older ones faded; 0: the whole trajectory

    friend bool operator==(const AnimationChoice&, const AnimationChoice&) = default;

    // The choices last made; each value read as the trace tool reads its option, one that is
    // not a good value (a settings file edited by hand) as the default.
    static AnimationChoice remembered();
    void remember() const;

    static constexpr std::int64_t maxNextSteps = 10'000'000;
    // Longer than this is a mistake of the pace, not a slide: a message says so.
    static constexpr int longestSeconds = 600;
};

// The frames a choice makes of the points on the plot now and the steps the run goes on by from
// there (none for the trajectory as it grew), at the continuous run's stepsPerTick for its pace.
Animation::FramePlan framePlanOf(const AnimationChoice& choice, std::int64_t points, std::int64_t newSteps,
                                 int stepsPerTick);

// What the dialog needs to know of the window to check the choices and say what they make.
struct AnimationFacts {
    std::int64_t points = 0;          // in the trajectory now
    Animation::FrameSize plot;        // the plot's size in pixels, made even
    Animation::FrameSize plotMargins; // what the plot's axes and titles take beside its frame
    double plotScale = 1;             // Larger Plot Text
    bool canStep = true;              // the run goes on from here
    int stepsPerTick = 1;             // the continuous run's pace
    // The steps of one orbit from here, worked out when first asked.
    std::function<std::int64_t()> orbitSteps;
};

// The frames a choice makes of the window as the facts describe it; the problem otherwise.
struct AnimationOutline {
    Animation::FrameSize size;
    Animation::FramePlan plan;
};
struct AnimationReading {
    std::optional<AnimationChoice> choice;
    std::optional<AnimationOutline> outline;
    QString problem; // empty when the choice can be recorded
};

// File > Export Animation's choices, before the file is chosen: what to record (the run as it
// grew, the next N steps, one orbit), the frame's size (the plot's, or a chosen one up to
// 1920 × 1080), the frame rate, the pace (steps a frame, or the run's own speed) and the trail
// (every point, or the latest bright and the older faded). Each change is checked at once; a bad
// value gets a message under the fields and keeps OK disabled, a good choice says how many
// frames and seconds it makes.
class AnimationDialog : public QDialog {
    Q_OBJECT

public:
    AnimationDialog(const AnimationChoice& initial, AnimationFacts facts, QWidget* parent = nullptr);

    AnimationReading reading() const;
    QString problem() const { return reading().problem; }

    QRadioButton* recordButton(AnimationChoice::Record record) const;
    QLineEdit* nextStepsField() const { return m_nextSteps; }
    QRadioButton* plotSizeButton() const { return m_plotSize; }
    QRadioButton* chosenSizeButton() const { return m_chosenSize; }
    QLineEdit* sizeField() const { return m_size; }
    QComboBox* fpsMenu() const { return m_fps; }
    QRadioButton* stepsPerFrameButton() const { return m_paceSteps; }
    QRadioButton* runSpeedButton() const { return m_paceRun; }
    QLineEdit* stepsPerFrameField() const { return m_stepsPerFrame; }
    QRadioButton* wholeButton() const { return m_whole; }
    QRadioButton* tailButton() const { return m_tailed; }
    QLineEdit* tailField() const { return m_tail; }
    QLabel* messageLabel() const { return m_message; }
    QDialogButtonBox* buttons() const { return m_buttons; }

private:
    void revalidate();
    std::int64_t orbitSteps() const;

    AnimationFacts m_facts;
    mutable std::optional<std::int64_t> m_orbitSteps;
    QRadioButton* m_recordRun = nullptr;
    QRadioButton* m_recordNext = nullptr;
    QRadioButton* m_recordOrbit = nullptr;
    QLineEdit* m_nextSteps = nullptr;
    QRadioButton* m_plotSize = nullptr;
    QRadioButton* m_chosenSize = nullptr;
    QLineEdit* m_size = nullptr;
    QComboBox* m_fps = nullptr;
    QRadioButton* m_paceSteps = nullptr;
    QRadioButton* m_paceRun = nullptr;
    QLineEdit* m_stepsPerFrame = nullptr;
    QRadioButton* m_whole = nullptr;
    QRadioButton* m_tailed = nullptr;
    QLineEdit* m_tail = nullptr;
    QLabel* m_message = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
};
