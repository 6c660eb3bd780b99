/*
 * Carries lessons between files, the menus and the running window. m_lesson is the state they
 * share: setLesson() replaces it, addStartToLesson() extends it, and both then call
 * fillLessonMenu() to rebuild the Lesson menu from it. The file dialogs answer through callbacks
 * that lead to openLessonFile() and writeLessonTo(), which remember the path only after the file
 * was read or written. Picking a start in the menu hands a copy of it to runLessonStart().
 */
#include "window/LessonCommands.h"

#include "graphics/Services.h"
#include "gui/QtTypes.h"
#include "gui/WholeFile.h"
#include "session/KeptOrbits.h"
#include "session/Lessons.h"
#include "window/MainWndo.h"
#include "window/MenuCommand.h"
#include "window/PlotFiles.h"

#include <QFile>
#include <QMenu>

namespace {

constexpr int shortcutStarts = 9; // Alt+Shift+1 to 9

QString lessonFilter() { return LessonCommands::tr("Quillon lesson (*.quillon)"); }

// The file's path as the system spells it, for the Qt-free reader.
std::string systemPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

} // namespace

LessonCommands::LessonCommands(MainWndo& window, QMenu& file, QMenu& orbit)
    : QObject(&orbit),
      m_window(window)
{
    // addOrbitCommands() must come before fillLessonMenu(), which writes into the menu made there.
    addFileCommands(file);
    addOrbitCommands(orbit);
    fillLessonMenu();
}

void LessonCommands::addFileCommands(QMenu& file)
{
    // Taken before anything is appended, so that it is the menu's own first item. In an empty menu
    // it is null, and inserting before null appends.
    QAction* first = file.actions().value(0);
    QAction* open = addCommand(
        file, QStringLiteral("OpenLesson"), tr("Open Lesson..."), QKeySequence(Qt::CTRL | Qt::Key_O),
        tr("Open a lesson file: its starts appear in Orbit > Lesson, one shortcut each"));
    connect(open, &QAction::triggered, this, &LessonCommands::openLesson);
    QAction* save = addCommand(file, QStringLiteral("SaveLesson"), tr("Save Lesson..."),
                               QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S),
                               tr("Save the lesson, with the starts added to it, as a .quillon file"));
    connect(save, &QAction::triggered, this, &LessonCommands::saveLesson);
    // addCommand appends; a lesson is what a class opens first.
    for (QAction* command : {open, save}) {
        file.removeAction(command);
        file.insertAction(first, command);
    }
    file.insertSeparator(first);
}

void LessonCommands::addOrbitCommands(QMenu& orbit)
{
    // Lesson and Add Start to Lesson are both inserted before the same item, so they stand in the
    // order of their insertion. Without an Examples menu the index is -1 and that item is the
    // menu's first; with Examples last, value() gives null and both are appended.
    const QList<QAction*> items = orbit.actions();
    auto* examples = orbit.findChild<QMenu*>(QStringLiteral("ExamplesMenu"));
    const qsizetype at = examples ? items.indexOf(examples->menuAction()) : -1;
    QAction* before = items.value(at + 1);
    m_lessonMenu = new QMenu(tr("Lesson"), &orbit);
    m_lessonMenu->setObjectName(QStringLiteral("LessonMenu"));
    orbit.insertMenu(before, m_lessonMenu);
    QAction* add = addCommand(orbit, QStringLiteral("AddStartToLesson"), tr("Add Start to Lesson..."),
                              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N),
                              tr("Add the current start, with the orbits kept for comparison, to the "
                                 "lesson under a name"));
    orbit.removeAction(add);
    orbit.insertAction(before, add);
    connect(add, &QAction::triggered, this, &LessonCommands::addStartToLesson);
}

void LessonCommands::setLesson(Lesson lesson)
{
    m_lesson = std::move(lesson);
    fillLessonMenu();
}

namespace {

// A lesson's text as a menu shows it: whole up to a length that keeps the menu on the screen
// (the messages' length, in the menu's UTF-16 units), and an '&' shown as written, not taken for
// the mark of a shortcut letter.
QString menuText(const std::string& text)
{
    constexpr auto longest = qsizetype(shownNameLength);
    QString shown = QString::fromStdString(text);
    if (shown.size() > longest) {
        // One unit is left for the ellipsis, so the cut text is no longer than the limit: with a
        // limit of 10, nine units and the ellipsis.
        qsizetype kept = longest - 1;
        if (shown.at(kept - 1).isHighSurrogate())
            --kept; // not half a character
        shown = shown.left(kept) + QChar(0x2026);
    }
    // Doubled after the cut, so that the extra marks do not count towards the length and the cut
    // cannot split a pair.
    return shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

void LessonCommands::fillLessonMenu()
{
    // Clearing also deletes the actions the menu owns, and their shortcuts with them, so that a
    // rebuilt menu does not compete with its earlier items for the same keys.
    m_lessonMenu->clear();
    if (m_lesson.starts.empty()) {
        m_lessonMenu->addAction(tr("No lesson open: File > Open Lesson..."))->setEnabled(false);
        return;
    }
    m_lessonMenu->setTitle(tr("Lesson: %1").arg(menuText(m_lesson.title)));
    for (std::size_t i = 0; i < m_lesson.starts.size(); ++i) {
        const LessonStart& start = m_lesson.starts[i];
        const int number = int(i) + 1;
        // Qt's digit keys follow one another, so start 3 gets Key_0 + 3, the key 3. From the tenth
        // start on the sequence is empty, which means no shortcut.
        const QKeySequence shortcut = number <= shortcutStarts
                                          ? QKeySequence(Qt::ALT | Qt::SHIFT | (Qt::Key_0 + number))
                                          : QKeySequence();
        const QString tip = toQt(start.note.empty() ? describe(start.start) : start.note);
        // The name goes in with the last arg, so a %1 or %2 written in it is shown as it stands.
        QAction* item =
            addCommand(*m_lessonMenu, QStringLiteral("LessonStart%1").arg(number),
                       QStringLiteral("%1  %2").arg(number).arg(menuText(start.name)), shortcut, tip);
        // The item holds the start's index, not the start. The index stays right because whatever
        // changes m_lesson also rebuilds this menu.
        connect(item, &QAction::triggered, this, [this, i] {
            // A copy: the start's comparisons run first, and nothing they do may change it.
            const LessonStart start = m_lesson.starts.at(i);
            runLessonStart(m_window, start);
        });
    }
}

bool LessonCommands::openLessonFile(const QString& path)
{
    Result<Lesson> read = readLessonFile(systemPath(path));
    if (!read.ok()) {
        services().MsgBox(
            toUtf8(tr("The lesson was not opened.\n%1").arg(QString::fromStdString(read.message()))));
        return false;
    }
    // Reached only with a lesson that was read whole, so a failed read leaves both m_lesson and
    // its menu alone.
    setLesson(std::move(read).value());
    PlotFiles::remember(path);
    return true;
}

void LessonCommands::openLesson()
{
    // The choice arrives in the callback, not as a return value; without a path, as after Cancel,
    // nothing changes.
    services().AskOpenFileThen(toUtf8(tr("Open Lesson")), {toUtf8(lessonFilter())},
                               [this](const std::optional<std::string>& path) {
                                   if (path)
                                       openLessonFile(toQt(*path));
                               });
}

void LessonCommands::saveLesson()
{
    // Asked before the file dialog, so that nobody picks a name for a lesson with nothing in it.
    if (m_lesson.starts.empty()) {
        services().MsgBox(
            toUtf8(tr("The lesson has no starts yet: add one with Orbit > Add Start to Lesson.")));
        return;
    }
    services().AskSaveFileThen(toUtf8(tr("Save Lesson")),
                               toUtf8(PlotFiles::proposed(QStringLiteral("lesson.quillon"))),
                               {toUtf8(lessonFilter())}, toUtf8(lessonFilter()), ReplaceCheck::Dialog,
                               [this](const std::optional<SaveChoice>& choice) {
                                   if (choice)
                                       writeLessonTo(toQt(choice->path));
                               });
}

void LessonCommands::writeLessonTo(QString path)
{
    if (!path.endsWith(QStringLiteral(".quillon")))
        path += QStringLiteral(".quillon");
    WholeFile file(path);
    // Holds the fault of opening or, once the file is open, that of the commit, so one message
    // below serves both. The lesson is turned into text only when there is a file to take it.
    Result<void, QString> saved = file.open();
    if (saved.ok()) {
        const std::string text = writeLesson(m_lesson);
        file.write(text.data(), qint64(text.size()));
        saved = file.commitWhole();
    }
    if (!saved.ok()) {
        services().MsgBox(toUtf8(tr("The lesson was not saved: %1").arg(saved.message())));
        return;
    }
    PlotFiles::remember(path);
}

void LessonCommands::addStartToLesson()
{
    const std::optional<std::string> answer =
        services().AskText(toUtf8(tr("Add Start to Lesson")), toUtf8(tr("Name of the start in the lesson:")),
                           describe(m_window.currentStart()));
    const std::optional<QString> name = answer ? std::optional(toQt(*answer)) : std::nullopt;
    // Cancel and a name of nothing but spaces both leave the lesson as it was.
    if (!name || name->trimmed().isEmpty())
        return;
    // Read once the question is answered: a continuous run goes on while it is open.
    LessonStart start;
    start.name = name->trimmed().toStdString();
    start.start = m_window.currentStart();
    // Each kept orbit enters the comparison as one start, the one most of its points were run
    // from; an orbit without spans gives none and is passed over.
    for (const KeptOrbits::Orbit& kept : m_window.keptOrbits().orbits())
        if (const std::optional<OrbitStart> compared = mainStart(kept.spans))
            start.compare.push_back(*compared);
    // Only a lesson without a title is given this one; an opened lesson keeps its own.
    if (m_lesson.title.empty())
        m_lesson.title = tr("Lesson").toStdString();
    m_lesson.starts.push_back(std::move(start));
    // The new start is last and takes the next number: after two others it becomes item 3, on
    // Alt+Shift+3.
    fillLessonMenu();
}
