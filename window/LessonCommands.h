#pragma once

#include "io/Lesson.h"

#include <QObject>

class MainWndo;
class QMenu;

// Lessons in the window: File > Open Lesson and Save Lesson, Orbit > Lesson (the open lesson's
// starts, numbered, the first nine on Alt+Shift+1 to 9) and Orbit > Add Start to Lesson. A lesson
// that cannot be read is refused with its message and the open one stays as it was. The commands
// belong to the Orbit menu; the window must outlive it.
class LessonCommands : public QObject {
    Q_OBJECT

public:
    // Puts Open Lesson and Save Lesson at the top of file, and Lesson and Add Start to Lesson
    // after orbit's Examples.
    LessonCommands(MainWndo& window, QMenu& file, QMenu& orbit);

    const Lesson& lesson() const { return m_lesson; }
    // Shows lesson's starts in the Lesson menu in place of the open one's.
    void setLesson(Lesson lesson);
    // Reads the lesson at path; on a fault shows its message and keeps the open lesson.
    bool openLessonFile(const QString& path);

    void openLesson();
    void saveLesson();
    void addStartToLesson();

private:
    void addFileCommands(QMenu& file);
    void addOrbitCommands(QMenu& orbit);
    void fillLessonMenu();
    // Writes the lesson to path, with the lesson files' suffix added where it lacks it.
    void writeLessonTo(QString path);

    MainWndo& m_window;
    Lesson m_lesson;
    QMenu* m_lessonMenu = nullptr;
};
