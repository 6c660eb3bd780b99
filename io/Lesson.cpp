/*
 * Reads a lesson from JSON into Lesson and writes it back. readLesson parses the text, checks the
 * version and hands each item of "starts" to readStart, which takes one of two paths: readInclined
 * when "p" or "inclination" is present, otherwise readStartValues followed by readCompare. These
 * helpers pull values through a Fields object, which remembers the first fault, so they can go on
 * reading and leave the check to the end. Physical validity is tested here too, by the
 * simulation's own solvers, so an impossible orbit is refused while the file is read. writeLesson
 * mirrors the keys the readers accept.
 */
#include "io/Lesson.h"

#include "compat/Translation.h"
#include "io/Json.h"
#include "io/TrajectoryCsv.h"
#include "sim/InclinedKerr.h"
#include "sim/InclinedStart.h"
#include "sim/Nudge.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace {

using Kind = JsonValue::Kind;

// Reads the fields of one JSON object into their targets, keeping the first fault with the
// object's place ("start 2 (\"Zoom-Whirl\"): ") in front of it. A field that is absent leaves
// its target as it is, unless it is required.
class Fields {
public:
    // Keeps a reference to the object, not a copy, so the parsed JSON has to outlive this reader.
    Fields(const JsonValue& object, std::string where) : m_object(object), m_where(std::move(where)) {}

    const std::string& error() const { return m_error; }
    bool ok() const { return m_error.empty(); }
    void fault(const std::string& what)
    {
        // Later faults are dropped, which is what lets callers read on after a failure: the
        // message stays that of the first one.
        if (m_error.empty())
            m_error = m_where + what;
    }

    void number(const char* key, double& target, double low, double high, bool required = false)
    {
        number(key, target, low, high,
               fillIn(translate("LessonFile", "a number from %1 to %2"), {shortest(low), shortest(high)}),
               required);
    }
    // The same with one end left out of the range: above low (Open::Low) or below high (Open::High).
    enum class Open { Low, High };
    void number(const char* key, double& target, double low, double high, Open open)
    {
        const std::string wants = open == Open::Low
                                      ? "a number above " + shortest(low) + " and at most " + shortest(high)
                                      : "a number from " + shortest(low) + " to below " + shortest(high);
        // The excluded end doubles as a marker for "nothing read". If value still equals it after
        // the call, the key was absent, was refused, or held the excluded end itself.
        const double end = open == Open::Low ? low : high;
        double value = end;
        number(key, value, low, high, wants, false);
        if (value != end)
            target = value;
        else if (has(key))
            mustBe(key, wants);
    }

    void number(const char* key, double& target, double low, double high, const std::string& wants,
                bool required)
    {
        if (const JsonValue* value = get(key, Kind::Number, wants, required)) {
            // Both ends belong to the range. NaN would slip through these comparisons, but the
            // JSON reader lets only finite numbers in.
            if (value->number < low || value->number > high)
                return mustBe(key, wants);
            target = value->number;
        }
    }

    void whole(const char* key, std::int64_t& target, std::int64_t low, std::int64_t high)
    {
        const std::string wants = fillIn(translate("LessonFile", "a whole number from %1 to %2"),
                                         {std::to_string(low), std::to_string(high)});
        if (const JsonValue* value = get(key, Kind::Number, wants, false)) {
            // The range is checked before the cast, since converting a double that does not fit
            // into an integer is undefined. The form does not matter: 1e3 and 1000.0 are whole,
            // 2.5 is not.
            if (value->number != std::floor(value->number) || value->number < double(low)
                || value->number > double(high))
                return mustBe(key, wants);
            target = static_cast<std::int64_t>(value->number);
        }
    }

    void boolean(const char* key, bool& target)
    {
        if (const JsonValue* value = get(key, Kind::Bool, translate("LessonFile", "true or false"), false))
            target = value->boolean;
    }

    void text(const char* key, std::string& target, bool required = false)
    {
        if (const JsonValue* value =
                get(key, Kind::String, translate("LessonFile", "a text in double quotes"), required))
            target = value->text;
    }

    const JsonValue* list(const char* key, const std::string& wants, bool required = false)
    {
        // nullptr means absent or of the wrong kind. An absent optional list records no fault, so
        // callers that need to tell the two apart look at ok().
        return get(key, Kind::Array, wants, required);
    }

    // Tells only that the key is written, whatever its value: "xl": null counts as present and
    // then fails on its kind.
    bool has(const char* key) const { return m_object.find(key) != nullptr; }
    // Takes over the fault of an object read inside this one, with its own place.
    void adopt(const Fields& inner)
    {
        if (m_error.empty())
            m_error = inner.error();
    }

    static std::string quoted(const char* key) { return std::string("\"") + key + "\""; }
    void mustBe(const char* key, const std::string& wants)
    {
        fault(fillIn(translate("LessonFile", "%1 must be %2"), {quoted(key), wants}));
    }

private:
    static std::string shortest(double value)
    {
        std::string text;
        TrajectoryCsv::appendNumber(text, value);
        return text;
    }

    const JsonValue* get(const char* key, Kind kind, const std::string& wants, bool required)
    {
        // The pointer leads into the parsed tree and is valid only as long as that tree.
        const JsonValue* value = m_object.find(key);
        if (!value) {
            if (required)
                fault(fillIn(translate("LessonFile", "%1 is missing"), {quoted(key)}));
            return nullptr;
        }
        if (value->kind != kind) {
            mustBe(key, wants);
            return nullptr;
        }
        return value;
    }

    const JsonValue& m_object;
    std::string m_where;
    std::string m_error;
};

// "L" and "E", a start by its constants (ConservedStart.h) instead of "omfrac"; a comparison
// that gives "omfrac" starts from it, and one that gives "L" by it.
void readConstants(Fields& fields, OrbitStart& start, bool required)
{
    using namespace StartLimits;
    // Refused rather than ranked, because either one could be the value the file's writer meant.
    if (fields.has("L") && fields.has("omfrac"))
        return fields.fault("\"L\" and \"omfrac\" exclude each other: a start is given by one of them");
    if (fields.has("L")) {
        double L = 0;
        fields.number("L", L, minL, maxL);
        // omFrac keeps its old value beside L; appendStartValues looks at L first, so the leftover
        // is not written.
        start.L = L;
    } else if (fields.has("omfrac") || required) {
        fields.number("omfrac", start.omFrac, minOmFrac, maxOmFrac, required);
        // In a comparison, start is a copy of the main start. Its L and E have to go, or they
        // would still fix the orbit that the new "omfrac" is meant to change. This comes before
        // "E" is read, so an "E" given along with "omfrac" stays.
        start.L.reset();
        start.E.reset();
    }
    // Without the key, a comparison that gives only "L", or neither constant, keeps the E it was
    // copied with.
    if (fields.has("E")) {
        double E = 0;
        fields.number("E", E, minE, maxE);
        start.E = E;
    }
}

// The start values shared by a start and its comparisons, over the defaults in start.
void readStartValues(Fields& fields, OrbitStart& start, bool required)
{
    using namespace StartLimits;
    fields.number("r0", start.r0, minR0, maxR0, required);
    readConstants(fields, start, required);
    fields.number("spin", start.spin, minSpin, maxSpin);
    // Begins with the start's present setting, so a comparison without the key stays in the same
    // theory as its start.
    bool relativity = !start.newton;
    fields.boolean("relativity", relativity);
    // Newton's E is the classical energy, relativity's the energy per unit rest mass: one taken
    // over from the other would be another orbit.
    if (start.E && !fields.has("E") && relativity == start.newton)
        return fields.fault("\"E\" means the classical energy under Newton and the energy per unit rest "
                            "mass under relativity: give the comparison its own \"E\"");
    start.newton = !relativity;
    // A comparison under Newton of a spinning start keeps nothing of the spin unless it says so.
    if (start.newton && !fields.has("spin"))
        start.spin = 0;
    fields.whole("tdiv", start.tdiv, minTdiv, maxTdiv);
    // checkStart weighs the values against each other, so it runs only once each has been read and
    // found in range.
    if (!fields.ok())
        return;
    // Reached only with a spin that was written out, since one merely taken over has been set to 0
    // above.
    if (start.newton && start.spin != 0)
        return fields.fault(translate("LessonFile", "\"spin\" must be 0 when \"relativity\" is false"));
    if (const StartCheck check = checkStart(start); !check.ok())
        fields.fault(check.message);
}

// Each comparison begins as a copy of the start's orbit, so the start's own values have to be read
// first.
void readCompare(Fields& fields, const std::string& where, LessonStart& start)
{
    const JsonValue* list = fields.list("compare", translate("LessonFile", "a list of starts"));
    if (!list)
        return;
    for (std::size_t i = 0; i < list->items.size() && fields.ok(); ++i) {
        const std::string place =
            fillIn(translate("LessonFile", "%1, comparison %2: "), {where, std::to_string(i + 1)});
        if (list->items[i].kind != Kind::Object)
            return fields.fault(translate("LessonFile", "\"compare\" must be a list of starts"));
        Fields compared(list->items[i], place);
        // A fresh copy of the main start for each item, so comparisons do not build on one
        // another.
        OrbitStart kept = start.start;
        readStartValues(compared, kept, false);
        if (!compared.ok())
            return fields.adopt(compared);
        start.compare.push_back(kept);
    }
}

void readShowing(Fields& fields, LessonStart& start)
{
    std::int64_t speed = 0;
    // The first and last speeds serve as the range, which needs lessonSpeeds to be in rising
    // order. The range alone is not enough: 50 lies between 1 and 1000 and is refused by the
    // search below.
    fields.whole("speed", speed, lessonSpeeds[0], std::end(lessonSpeeds)[-1]);
    if (fields.has("speed") && fields.ok()) {
        if (std::find(std::begin(lessonSpeeds), std::end(lessonSpeeds), speed) == std::end(lessonSpeeds))
            return fields.fault(translate("LessonFile", "\"speed\" must be 1, 10, 100 or 1000"));
        start.speed = int(speed);
    }
    if (fields.has("nudge") && fields.ok()) {
        double nudge = 0;
        fields.number("nudge", nudge, 0, Nudging::maxFraction);
        // The range check above lets 0 in, which is no nudge at all; validFraction has the last
        // word.
        if (fields.ok() && !Nudging::validFraction(nudge))
            return fields.fault(
                translate("LessonFile", "\"nudge\" must be a number greater than 0 and at most 1"));
        if (fields.ok())
            start.nudge = nudge;
    }
    fields.boolean("clear-kept", start.clearKept);
    fields.boolean("twin", start.twin);
    // With none of the three keys, overlays stays unset, which differs from all of them being
    // false: the lesson then says nothing about the view. One key is enough to set the group, and
    // the other two take ViewOverlays's defaults.
    if (!fields.has("show-horizon") && !fields.has("show-orbits") && !fields.has("connect"))
        return;
    ViewOverlays overlays;
    fields.boolean("show-horizon", overlays.horizon);
    fields.boolean("show-orbits", overlays.specialOrbits);
    fields.boolean("connect", overlays.connect);
    start.overlays = overlays;
}

// What a start off the equatorial plane cannot mean: the keys of an equatorial run and its
// comparisons in the main window.
constexpr const char* equatorialKeys[] = {"L",    "E",          "tdiv",         "nudge",       "compare",
                                          "twin", "clear-kept", "show-horizon", "show-orbits", "connect"};
// The largest p a shape may have: the constants keep about 1e-19·p of their digits there
// (InclinedKerr.h).
constexpr double maxSemiLatusRectum = 1e6;

std::string shortestText(double value)
{
    std::string text;
    TrajectoryCsv::appendNumber(text, value);
    return text;
}

// The shape's keys, and whether it has a stable bound orbit around the start's spin.
void readShape(Fields& fields, OrbitStart& start, InclinedLessonStart& inclined)
{
    for (const char* key : {"r0", "omfrac"})
        if (fields.has(key))
            return fields.fault(
                Fields::quoted(key)
                + " does not go with \"p\": a start by its shape is given by \"p\", \"e\" and "
                  "\"x\"");
    if (fields.has("x") && fields.has("xl"))
        return fields.fault("\"x\" and \"xl\" exclude each other: one inclination");
    // p = 0 and e = 1 are left out of their ranges; p = 1e6 and e = 0 are allowed.
    fields.number("p", inclined.p, 0, maxSemiLatusRectum, Fields::Open::Low);
    fields.number("e", inclined.e, 0, 1, Fields::Open::High);
    fields.number("x", inclined.x, -1, 1);
    if (fields.has("xl")) {
        double xL = 0;
        fields.number("xl", xL, -1, 1);
        // Kept beside x, so that writing the lesson gives back "xl" and not the x worked out from
        // it.
        inclined.xL = xL;
    }
    fields.number("spin", start.spin, StartLimits::minSpin, StartLimits::maxSpin);
    // The solvers below get only values that have passed their ranges.
    if (!fields.ok())
        return;
    const double a = start.spin;
    const auto shape = [&] {
        return "p = " + shortestText(inclined.p) + ", e = " + shortestText(inclined.e) + ", ";
    };
    if (inclined.xL) {
        // x depends on spin, p and e as well as on xl, so the conversion has to wait until these
        // are read.
        const std::optional<double> x =
            InclinedKerr::inclinationFromAngularMomentum(a, inclined.p, inclined.e, *inclined.xL);
        if (!x)
            return fields.fault("no stable bound orbit at " + shape() + "has L/sqrt(L^2 + Q) = "
                                + shortestText(*inclined.xL) + " around spin " + shortestText(a));
        inclined.x = *x;
    }
    // Solved only to learn whether the orbit exists; the solution is dropped and the lesson keeps
    // the constants of the shape. With "xl" given, x is already the converted value here.
    if (!InclinedKerr::solve({a, inclined.p, inclined.e, inclined.x}).orbit)
        fields.fault("no stable bound orbit at " + shape() + "x = " + shortestText(inclined.x)
                     + " around spin " + shortestText(a) + ": the separatrix is at p = "
                     + shortestText(InclinedKerr::separatrix(a, inclined.e, inclined.x)));
}

// A start off the equatorial plane ("p" or "inclination"), for the 3-D Orbit window.
void readInclined(Fields& fields, LessonStart& start)
{
    InclinedLessonStart inclined;
    // Refused rather than ignored, so that a key without effect does not look as if it worked.
    for (const char* key : equatorialKeys)
        if (fields.has(key))
            return fields.fault(Fields::quoted(key)
                                + " does not go with a start off the equatorial plane (\"p\" or "
                                  "\"inclination\"), which runs in the 3-D Orbit window");
    // "relativity": true is allowed but stored nowhere, and appendInclinedValues does not write it
    // back.
    bool relativity = true;
    fields.boolean("relativity", relativity);
    if (fields.ok() && !relativity)
        return fields.fault("\"relativity\" must be true for a start off the equatorial plane: Newton's "
                            "orbits keep their plane");
    if (fields.has("p") && fields.has("inclination"))
        return fields.fault("\"p\" and \"inclination\" exclude each other: a start off the equatorial plane "
                            "is given by its shape or by a tilted start");
    if (fields.has("p")) {
        readShape(fields, start.start, inclined);
    } else {
        // Tells appendInclinedValues to write "r0", "omfrac" and "inclination" instead of the
        // shape's keys.
        inclined.byShape = false;
        for (const char* key : {"e", "x", "xl"})
            if (fields.has(key))
                return fields.fault(Fields::quoted(key)
                                    + " does not go with \"inclination\": the start's \"r0\", \"omfrac\" and "
                                      "\"spin\" give the orbit's shape");
        using namespace StartLimits;
        // "r0" and "omfrac" are required here, as they are on the equatorial path, but there is no
        // "L" to stand in for "omfrac".
        fields.number("r0", start.start.r0, minR0, maxR0, true);
        fields.number("omfrac", start.start.omFrac, minOmFrac, maxOmFrac, true);
        fields.number("spin", start.start.spin, minSpin, maxSpin);
        fields.number("inclination", inclined.inclination, 0, InclinedStart::maxInclinationDegrees);
        // A trial run: the orbit is built to see whether the tilted start gives one, and only its
        // message is used.
        if (fields.ok())
            if (const InclinedStart::Started started =
                    InclinedStart::fromStart(start.start, inclined.inclination);
                !started.orbit)
                fields.fault(started.message);
    }
    // Set even after a fault; readStart checks ok() before it hands the start on.
    start.inclined = inclined;
}

// "start 2 (\"Zoom-Whirl\")", or "start 2" while the name is not known.
std::string startPlace(std::size_t index, const JsonValue& item)
{
    const std::string number = std::to_string(index + 1);
    // Also called for an item that is no object, where find gives nullptr and the place is just
    // the number. The number counts from 1, as findLessonStart does.
    const JsonValue* name = item.find("name");
    if (name && name->kind == Kind::String)
        return fillIn(translate("LessonFile", "start %1 (\"%2\")"), {number, shownName(name->text)});
    return fillIn(translate("LessonFile", "start %1"), {number});
}

Result<LessonStart> readStart(std::size_t index, const JsonValue& item)
{
    // Worked out before the kind is checked, since the message about a wrong kind needs it too.
    const std::string where = startPlace(index, item);
    if (item.kind != Kind::Object)
        return Failure{
            fillIn(translate("LessonFile",
                             "%1 must be an object with at least \"name\", \"r0\" and \"omfrac\" (or \"L\")"),
                   {where})};
    LessonStart start;
    Fields fields(item, where + ": ");
    fields.text("name", start.name, true);
    fields.text("id", start.id);
    // Either key alone chooses the path off the equatorial plane; having both is refused in
    // readInclined.
    if (fields.has("p") || fields.has("inclination")) {
        readInclined(fields, start);
        fields.text("note", start.note);
        // Of the keys read here only "speed" can take effect, since readInclined has already
        // recorded a fault for the others.
        readShowing(fields, start);
        if (!fields.ok())
            return Failure{fields.error()};
        return start;
    }
    readStartValues(fields, start.start, true);
    fields.text("note", start.note);
    readShowing(fields, start);
    // Last, because comparisons copy start.start, which has to be complete; after a fault the loop
    // inside does not run.
    readCompare(fields, where, start);
    if (!fields.ok())
        return Failure{fields.error()};
    return start;
}

} // namespace

Result<Lesson> readLesson(std::string_view text)
{
    const Result<JsonValue> json = parseJson(text);
    if (!json.ok())
        return Failure{fillIn(translate("LessonFile", "not a lesson: %1"), {json.message()})};
    if (json->kind != Kind::Object)
        return Failure{
            translate("LessonFile",
                      "not a lesson: a lesson is a JSON object with \"version\", \"title\" and \"starts\"")};
    // Checked before "title" and "starts", so a file of another version is told so and not blamed
    // for a field that version may have changed.
    const JsonValue* version = json->find("version");
    if (!version)
        return Failure{translate("LessonFile", "\"version\" is missing")};
    if (version->kind != Kind::Number || version->number != lessonVersion)
        return Failure{translate("LessonFile",
                                 "this is not a lesson of version 1, the one this program reads "
                                 "(a newer version of the program may have written it)")};
    // An empty place, since these fields belong to the lesson itself and not to a numbered start.
    Fields fields(json.value(), {});
    Lesson lesson;
    fields.text("title", lesson.title, true);
    const JsonValue* starts = fields.list("starts", translate("LessonFile", "a list of starts"), true);
    // Also guards the pointer: "starts" is required, so ok() means that it was found and is a
    // list.
    if (!fields.ok())
        return Failure{fields.error()};
    if (starts->items.empty())
        return Failure{translate("LessonFile", "\"starts\" is empty: a lesson has at least one start")};
    for (std::size_t i = 0; i < starts->items.size(); ++i) {
        // The first faulty start ends the reading; a lesson is returned whole or not at all.
        Result<LessonStart> start = readStart(i, starts->items[i]);
        if (!start.ok())
            return Failure{start.message()};
        lesson.starts.push_back(std::move(start).value());
    }
    return lesson;
}

namespace {

void appendMember(std::string& out, const char* key, std::string_view separator)
{
    // The separator comes before the member, so the caller decides on commas and indentation, and
    // an optional member can be left out without a stray comma.
    out += separator;
    appendJsonString(out, key);
    out += ": ";
}

void appendNumberMember(std::string& out, const char* key, double value, std::string_view separator)
{
    appendMember(out, key, separator);
    TrajectoryCsv::appendNumber(out, value);
}

void appendBoolMember(std::string& out, const char* key, bool value, std::string_view separator)
{
    appendMember(out, key, separator);
    out += value ? "true" : "false";
}

void appendTextMember(std::string& out, const char* key, std::string_view value, std::string_view separator)
{
    appendMember(out, key, separator);
    appendJsonString(out, value);
}

void appendStartValues(std::string& out, const OrbitStart& start, std::string_view separator)
{
    appendNumberMember(out, "r0", start.r0, separator);
    // "L" and "omfrac" must not appear together, or readConstants would refuse the file. L wins
    // when set, as omFrac may then be a leftover.
    if (start.L)
        appendNumberMember(out, "L", *start.L, separator);
    else
        appendNumberMember(out, "omfrac", start.omFrac, separator);
    if (start.E)
        appendNumberMember(out, "E", *start.E, separator);
    appendNumberMember(out, "spin", start.spin, separator);
    // Stored as newton but written as its opposite, the key that readStartValues reads.
    appendBoolMember(out, "relativity", !start.newton, separator);
    appendNumberMember(out, "tdiv", double(start.tdiv), separator);
}

void appendInclinedValues(std::string& out, const OrbitStart& start, const InclinedLessonStart& inclined,
                          std::string_view separator)
{
    if (inclined.byShape) {
        appendNumberMember(out, "p", inclined.p, separator);
        appendNumberMember(out, "e", inclined.e, separator);
        // The given "xl" goes out in place of the x derived from it; the reader refuses both
        // together.
        if (inclined.xL)
            appendNumberMember(out, "xl", *inclined.xL, separator);
        else
            appendNumberMember(out, "x", inclined.x, separator);
    } else {
        appendNumberMember(out, "r0", start.r0, separator);
        appendNumberMember(out, "omfrac", start.omFrac, separator);
        appendNumberMember(out, "inclination", inclined.inclination, separator);
    }
    appendNumberMember(out, "spin", start.spin, separator);
}

void appendStart(std::string& out, const LessonStart& start)
{
    // Begins with the comma that closes the previous member. "name" is written first with plain
    // indentation, so what follows it can use this one.
    constexpr std::string_view next = ",\n      ";
    out += "    {\n";
    appendTextMember(out, "name", start.name, "      ");
    if (!start.id.empty())
        appendTextMember(out, "id", start.id, next);
    if (start.inclined)
        appendInclinedValues(out, start.start, *start.inclined, next);
    else
        appendStartValues(out, start.start, next);
    if (!start.note.empty())
        appendTextMember(out, "note", start.note, next);
    if (start.speed)
        appendNumberMember(out, "speed", *start.speed, next);
    if (start.nudge)
        appendNumberMember(out, "nudge", *start.nudge, next);
    // The three are written together once the group is set, so the values left at their defaults
    // on reading become explicit.
    if (start.overlays) {
        appendBoolMember(out, "show-horizon", start.overlays->horizon, next);
        appendBoolMember(out, "show-orbits", start.overlays->specialOrbits, next);
        appendBoolMember(out, "connect", start.overlays->connect, next);
    }
    if (!start.compare.empty()) {
        appendMember(out, "compare", next);
        out += '[';
        for (std::size_t i = 0; i < start.compare.size(); ++i) {
            std::string values;
            // Comparisons are written with their full values, not just with what differs from the
            // start.
            appendStartValues(values, start.compare[i], ", ");
            out += i == 0 ? "{" : ", {";
            // With ", " as the separator, values begins as `, "r0": 10`; copying from position 2
            // drops that comma and space. The 2 has to match the separator's length.
            out.append(values, 2); // without the separator before the first
            out += '}';
        }
        out += ']';
    }
    // These two are written only when true, which keeps ordinary starts short.
    if (start.clearKept)
        appendBoolMember(out, "clear-kept", true, next);
    if (start.twin)
        appendBoolMember(out, "twin", true, next);
    out += "\n    }";
}

} // namespace

std::string writeLesson(const Lesson& lesson)
{
    std::string out = "{\n";
    // The same constant that readLesson compares with, so a written lesson passes its version
    // check.
    appendNumberMember(out, "version", lessonVersion, "  ");
    appendTextMember(out, "title", lesson.title, ",\n  ");
    out += ",\n  \"starts\": [\n";
    for (std::size_t i = 0; i < lesson.starts.size(); ++i) {
        appendStart(out, lesson.starts[i]);
        // JSON allows no comma after the last item, and parseJson refuses one.
        out += i + 1 < lesson.starts.size() ? ",\n" : "\n";
    }
    out += "  ]\n}\n";
    return out;
}

Result<Lesson> readLessonFile(const std::string& path)
{
    // Binary mode leaves line ends alone, so the size limit counts the file's real bytes.
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return Failure{path + ": " + std::strerror(errno)};
    // One byte more than is allowed: if that byte gets filled, the file is too large, and no more
    // than this is read to find out.
    std::string text(maxLessonBytes + 1, '\0');
    file.read(text.data(), std::streamsize(text.size()));
    // Only bad() counts as an error. A file shorter than the buffer ends in eof and fail, which is
    // the normal case, and gcount tells how much arrived.
    if (file.bad())
        return Failure{path + ": " + std::strerror(errno)};
    text.resize(std::size_t(file.gcount()));
    // The shift by 20 turns bytes into the whole megabytes of the message.
    if (text.size() > maxLessonBytes)
        return Failure{fillIn(translate("LessonFile", "%1: too large for a lesson (over %2 MB)"),
                              {path, std::to_string(maxLessonBytes >> 20)})};
    Result<Lesson> read = readLesson(text);
    if (!read.ok())
        return Failure{path + ": " + read.message()};
    return read;
}

std::string shownName(std::string_view text)
{
    // Where each character begins: at every byte that is not a UTF-8 continuation byte.
    std::vector<std::size_t> starts;
    // UTF-8 continuation bytes have the form 10xxxxxx, so masking with 0xC0 leaves 0x80 for them
    // and for no others.
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            starts.push_back(i);
    const bool cut = starts.size() > shownNameLength;
    // One character fewer than the limit is kept, to make room for the ellipsis. With a limit of 5
    // and a name of 6 characters, the cut falls at starts[4], where the fifth begins: four stay
    // and the ellipsis is the fifth. Cutting at a character's start never splits one.
    const std::string_view kept = cut ? text.substr(0, starts[shownNameLength - 1]) : text;
    std::string shown;
    for (const char c : kept) {
        const auto byte = static_cast<unsigned char>(c);
        // Control characters become spaces, so a name with a newline in it still fits on one line
        // of a message.
        shown += byte < 0x20 || byte == 0x7F ? ' ' : c;
    }
    return cut ? shown + "\u2026" : shown;
}

const LessonStart* findLessonStart(const Lesson& lesson, std::string_view nameOrNumber)
{
    // Names go first, so a start called "2" is found before the second start is. Of equal names
    // the first wins. The result points into lesson and is valid only while its starts stay in
    // place.
    for (const LessonStart& start : lesson.starts)
        if (start.name == nameOrNumber)
            return &start;
    std::size_t number = 0;
    const auto [end, error] =
        std::from_chars(nameOrNumber.data(), nameOrNumber.data() + nameOrNumber.size(), number);
    // The whole text has to be a number, so "2nd" finds nothing: from_chars stops behind the 2,
    // short of the end. Zero is refused before the subtraction below, which would otherwise wrap
    // around.
    if (error != std::errc() || end != nameOrNumber.data() + nameOrNumber.size() || number == 0
        || number > lesson.starts.size())
        return nullptr;
    return &lesson.starts[number - 1];
}
