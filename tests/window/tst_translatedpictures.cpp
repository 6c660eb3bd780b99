// What the plots draw in German and Spanish: the orbit plot with every overlay, the legend, a
// failure note and an example's note, the Orbit Data window with its potential plot, and Light
// Rays with a launched ray, each drawn into the recording stand-in. A word that the English
// pictures draw may come back in a translated one only where the language shares it (the models'
// names, ISCO); any other is a text that never reached the translations. The same pictures in
// English are the measure, and hold each kind of text.
#include "MenuBarFixture.h"
#include "RecordingGraphics.h"
#include "WindowTest.h"

#include "app/Translations.h"
#include "session/Lessons.h"
#include "window/LightRaysPlot.h"
#include "window/LightRaysWindow.h"
#include "window/OrbitDataWindow.h"
#include "window/PotentialPlotWidget.h"

#include <QAction>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <algorithm>

namespace {

// The words of texts, lower case: runs of three or more Latin letters, so that symbols (r, a, τ),
// numbers and short marks (GM) are no words.
QSet<QString> wordsOf(const QStringList& texts)
{
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{3,}"));
    QSet<QString> words;
    for (const QString& text : texts)
        for (auto it = word.globalMatch(text); it.hasNext();)
            words.insert(it.next().captured().toLower());
    return words;
}

QStringList drawnTexts(Graph& graph)
{
    RecordingGraphics recording;
    graph.DrawWhole(recording);
    QStringList texts;
    for (const RecordingGraphics::Call& call : recording.callsOf(QStringLiteral("DrawString")))
        texts << call.text;
    return texts;
}

// The texts of a window's labels and tabs, as it shows them.
QStringList shownTexts(const QWidget& window)
{
    QStringList texts;
    for (const QLabel* label : window.findChildren<QLabel*>())
        texts << label->text();
    for (const QTabWidget* tabs : window.findChildren<QTabWidget*>())
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i);
    return texts;
}

// The names the models and the innermost stable circular orbit go by in every language, and the
// direction marks after them.
const QSet<QString> namesEverywhere{"newton", "schwarzschild", "kerr", "isco", "pro", "retro", "eff"};

} // namespace

class TestTranslatedPictures : public WindowTest<MenuBarFixture> {
    Q_OBJECT

private slots:
    void init() {}
    void cleanup();
    void noEnglishWord_data();
    void noEnglishWord();

private:
    struct Pictures {
        QStringList orbit;     // the orbit plot: overlays, legend, a failure note
        QStringList example;   // the orbit plot after an example: its note
        QStringList orbitData; // the potential plot, the readouts and their captions
        QStringList light;     // the Light Rays plot and the launched ray's line
        QStringList all() const { return orbit + example + orbitData + light; }
    };

    // Opens the window in the language of locale and draws every picture.
    Pictures drawIn(const QString& locale);
    void trigger(const char* name) const
    {
        w().menuBar()->findChild<QAction*>(QLatin1String(name))->trigger();
    }
};

void TestTranslatedPictures::cleanup()
{
    closeFixture();
    installTranslations(QLocale::c()); // back to the English source texts
}

TestTranslatedPictures::Pictures TestTranslatedPictures::drawIn(const QString& locale)
{
    installTranslations(QLocale(locale));
    Pictures drawn;
    if (!openFixture())
        return drawn;
    // Round a spinning hole, every circle is drawn twice, prograde and retrograde, with the
    // ergosphere: a kept orbit and a nudge put both kinds of entry in the legend.
    w().setOverlays({true, true, true});
    w().sim().r0 = 10;
    w().sim().OmFrac = 0.9;
    w().sim().a = 0.9;
    w().sim().gr = 1;
    w().sim().tdiv = 100;
    w().PBReset_Action();
    w().PB100()->click();
    trigger("NudgeOutward");
    w().PB20()->click();
    trigger("KeepForComparison");
    // A run that ends in the horizon: its note in red.
    w().applyStart({8, 0.2, 0.9, false, 100}, {});
    for (int i = 0; i < 40 && !w().sim().bad; ++i)
        w().PB500()->click();
    drawn.orbit = drawnTexts(graph());

    const LessonStart& plunge = builtInExamples().starts.at(3);
    runLessonStart(w(), plunge);
    drawn.example = drawnTexts(graph());

    w().applyStart({15, 0.9, 0, false, 100}, {});
    w().PB100()->click();
    {
        OrbitDataWindow data(w()); // gone before the main window, whose child it is
        data.showBeside();
        data.refresh();
        drawn.orbitData = drawnTexts(data.potential().graph()) + shownTexts(data);
    }

    trigger("ViewLightRays");
    if (auto* light = w().findChild<LightRaysWindow*>()) {
        light->plot().launch(6);
        drawn.light = drawnTexts(light->plot().graph()) + QStringList{light->readout()->text()};
        light->close();
    }
    closeFixture();
    return drawn;
}

void TestTranslatedPictures::noEnglishWord_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("shared"); // words the language has as English has them
    QTest::addColumn<QString>("sample");     // one translated word that must be drawn
    QTest::newRow("German") << "de_DE" << QStringList{"photon", "potential"} << "Horizont";
    QTest::newRow("Spanish") << "es_ES" << QStringList{} << "horizonte";
}

void TestTranslatedPictures::noEnglishWord()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, shared);
    QFETCH(QString, sample);
    const Pictures english = drawIn(QStringLiteral("en_GB"));
    // The pictures hold what they are meant to: each kind of text in English.
    const QSet<QString> englishWords = wordsOf(english.all());
    for (const char* expected : {"units", "now", "nudged", "ergosphere", "photon", "crossed", "released",
                                 "effective", "horizon", "bent", "approach"})
        QVERIFY2(englishWords.contains(QLatin1String(expected)),
                 qPrintable(QLatin1String(expected) + QStringLiteral(" not in ") + english.all().join('|')));

    const Pictures translated = drawIn(locale);
    QVERIFY2(wordsOf(translated.all()).contains(sample.toLower()), qPrintable(translated.all().join('|')));
    QSet<QString> allowed = namesEverywhere;
    for (const QString& word : shared)
        allowed.insert(word);
    const auto leftIn = [&](const QStringList& texts) {
        QStringList left;
        for (const QString& word : wordsOf(texts))
            if (englishWords.contains(word) && !allowed.contains(word))
                left << word;
        std::sort(left.begin(), left.end());
        return left.join(QLatin1Char(' '));
    };
    QCOMPARE(leftIn(translated.orbit), QString());
    QCOMPARE(leftIn(translated.example), QString());
    QCOMPARE(leftIn(translated.orbitData), QString());
    QCOMPARE(leftIn(translated.light), QString());
}

QTEST_MAIN(TestTranslatedPictures)
#include "tst_translatedpictures.moc"
