// The window in German and Spanish: the translations complete, Qt's own buttons translated too,
// and every caption of the fixed layout fitting its control (a translation that does not fit is
// shortened in the translation, not by moving controls). The same measure passes the English
// captions and catches a caption that is too long. The Orbit Data window's rows are translated
// too, their numbers as in English.
#include "ControlNames.h"
#include "MenuBarFixture.h"
#include "WindowTest.h"

#include "app/App.h"
#include "app/Translations.h"
#include "window/LightRaysWindow.h"
#include "window/OrbitDataWindow.h"
#include "window/StartDialog.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTableWidget>
#include <QXmlStreamReader>

namespace {

// Whether text, drawn in control's font, fits the room the control gives it.
struct Misfit {
    QString control;
    QString text;
    int needed;
    int room;
};

int advance(const QWidget* control, const QString& text)
{
    return control->fontMetrics().horizontalAdvance(text);
}

void checkButton(QList<Misfit>& misfits, const QString& name, const QPushButton* button,
                 const QString& caption)
{
    // The style's frame on either side.
    const int frame = 2 * button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    const int needed = advance(button, caption) + frame;
    if (needed > button->width())
        misfits.append({name, caption, needed, button->width()});
}

void checkCheckBox(QList<Misfit>& misfits, const QString& name, const QCheckBox* box)
{
    const QStyle* style = box->style();
    const int needed = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box)
                       + style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, box)
                       + advance(box, box->text());
    if (needed > box->width())
        misfits.append({name, box->text(), needed, box->width()});
}

// A group box's title, as the style places it, must end before right (in the box's pixels):
// the box's edge, or the symbol that follows the title on its line.
void checkGroupBox(QList<Misfit>& misfits, const QString& name, const QGroupBox* box, int right)
{
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.textAlignment = box->alignment();
    const QRect title =
        box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    if (title.right() >= right)
        misfits.append({name, box->title(), title.right() + 1, right});
}

// A one-line label needs its text's width; a word-wrapped one no more lines than its height
// begins (its last line may reach below the label, as the English caption's does).
void checkLabel(QList<Misfit>& misfits, const QString& name, const QLabel* label)
{
    const QRect room = label->contentsRect();
    if (!label->wordWrap()) {
        const int needed = advance(label, label->text());
        if (needed > room.width())
            misfits.append({name, label->text(), needed, room.width()});
        return;
    }
    const int lineSpacing = label->fontMetrics().lineSpacing();
    const int height = label->fontMetrics()
                           .boundingRect(QRect(0, 0, room.width(), 10 * room.height()),
                                         int(label->alignment()) | Qt::TextWordWrap, label->text())
                           .height();
    const int lines = (height + lineSpacing - 1) / lineSpacing;
    const int roomLines = (room.height() + lineSpacing - 1) / lineSpacing;
    if (lines > roomLines)
        misfits.append({name, label->text(), lines, roomLines});
}

QList<Misfit> misfitsOf(const MainWndo& w)
{
    QList<Misfit> misfits;
    for (const char* name : {"PB1", "PB5", "PB20", "PB100", "PB500", "PBReset", "PBOrbit"}) {
        const auto* button = qobject_cast<const QPushButton*>(controlNamed(w, QLatin1String(name)));
        checkButton(misfits, QLatin1String(name), button, button->text());
    }
    // The run button shows both of its captions.
    checkButton(misfits, QStringLiteral("PBGo"), w.PBGo(), MainWndo::goCaption());
    checkButton(misfits, QStringLiteral("PBGo"), w.PBGo(), MainWndo::stopCaption());
    checkCheckBox(misfits, QStringLiteral("CBGR"), w.CBGR());
    for (const char* name : {"GBRCoord", "GBAngSpeed", "GBProper"}) {
        const auto* box = qobject_cast<const QGroupBox*>(controlNamed(w, QLatin1String(name)));
        checkGroupBox(misfits, QLatin1String(name), box, box->width());
    }
    // "Step Size for" is followed by τ, "Central Object Spin" by a.
    checkGroupBox(misfits, QStringLiteral("GBDTau"), w.GBDTau(),
                  w.STLabel(9)->mapTo(w.GBDTau(), QPoint(0, 0)).x());
    checkGroupBox(misfits, QStringLiteral("GBSpin"), w.GBSpin(),
                  w.STLabel(5)->mapTo(w.centralWidget(), QPoint(0, 0)).x()
                      - w.GBSpin()->mapTo(w.centralWidget(), QPoint(0, 0)).x());
    checkLabel(misfits, QStringLiteral("StaticText1"), w.StaticText1());
    checkLabel(misfits, QStringLiteral("STLabel1"), w.STLabel(1));
    return misfits;
}

QString describe(const QList<Misfit>& misfits)
{
    QStringList lines;
    for (const Misfit& m : misfits)
        lines
            << QStringLiteral("%1 \"%2\": needs %3, has %4").arg(m.control, m.text).arg(m.needed).arg(m.room);
    return lines.join(QLatin1Char('\n'));
}

// The messages of a .ts file that have no finished translation.
QStringList untranslated(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("cannot read ") + path};
    QStringList missing;
    QXmlStreamReader xml(&file);
    QString source;
    while (xml.readNext() != QXmlStreamReader::EndDocument && !xml.hasError()) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const bool unfinished = !xml.attributes().value(QLatin1String("type")).isEmpty();
            if (unfinished || xml.readElementText().isEmpty())
                missing << source;
        }
    }
    if (xml.hasError())
        missing << xml.errorString();
    return missing;
}

// The Orbit Data window's rows after a Reset to the stable circle at r0 = 15 (Schwarzschild):
// each value's name with its caption and its text, and the comparison's row captions.
struct OrbitDataRows {
    QMap<QString, QString> captions;
    QMap<QString, QString> values;
    QStringList comparisonCaptions;
};

OrbitDataRows orbitDataOfACircle(MainWndo& w)
{
    w.sim().r0 = 15;
    w.sim().OmFrac = 1;
    w.sim().a = 0;
    w.sim().gr = 1;
    w.PBReset_Action();
    OrbitDataWindow data(w);
    data.showBeside();
    data.refresh();
    OrbitDataRows rows;
    // The caption sits left of its value, in the grid of the first tab.
    const auto* grid = data.value(QStringLiteral("orbitClass"))->parentWidget()->findChild<QGridLayout*>();
    for (int row = 0; row < grid->rowCount(); ++row) {
        const QLayoutItem* caption = grid->itemAtPosition(row, 0);
        const QLayoutItem* value = grid->itemAtPosition(row, 1);
        if (!caption || !value) // a grid's first row is there before anything is put in it
            continue;
        const auto* label = qobject_cast<QLabel*>(value->widget());
        rows.captions[label->objectName()] = qobject_cast<QLabel*>(caption->widget())->text();
        rows.values[label->objectName()] = label->text();
    }
    const QTableWidget& table = data.comparison();
    for (int row = 0; row < table.rowCount(); ++row)
        rows.comparisonCaptions << table.verticalHeaderItem(row)->text();
    return rows;
}

// Symbols and the ISCO's name, the same in every language.
bool isSymbol(const QString& caption)
{
    static const QStringList symbols = {"t", "E", "L", "r", "φ", "τ", "ISCO"};
    QString bare = caption;
    return symbols.contains(bare.remove(QLatin1Char(':')));
}

// The captions among translated that are still the English ones, symbols aside.
QStringList leftInEnglish(const QStringList& english, const QStringList& translated)
{
    QStringList left;
    for (const QString& caption : translated)
        if (english.contains(caption) && !isSymbol(caption))
            left << caption;
    return left;
}

} // namespace

class TestTranslations : public WindowTest<MenuBarFixture> {
    Q_OBJECT

private slots:
    // The captions are measured in the fonts the program gives them.
    void initTestCase() { QApplication::setFont(App::systemFont()); }
    void init() {}
    void cleanup();
    void complete_data();
    void complete();
    void captionsFit_data();
    void captionsFit();
    void theMeasureCatchesACaptionTooLong();
    void orbitDataTranslated_data();
    void orbitDataTranslated();
    void leftToRightUnlessQuillonSpeaksIt_data();
    void leftToRightUnlessQuillonSpeaksIt();
    void numbersTypedEitherWayShownWithThePoint_data();
    void numbersTypedEitherWayShownWithThePoint();

private:
    // Opens the window in the language of locale.
    bool openIn(const QString& locale)
    {
        installTranslations(QLocale(locale));
        return openFixture();
    }
};

void TestTranslations::cleanup()
{
    closeFixture();
    installTranslations(QLocale::c()); // back to the English source texts
}

void TestTranslations::complete_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << "de";
    QTest::newRow("Spanish") << "es";
}

void TestTranslations::complete()
{
    QFETCH(QString, language);
    const QString ts = QStringLiteral(QUILLON_TS_DIR "/quillon_%1.ts").arg(language);
    const QStringList missing = untranslated(ts);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
}

void TestTranslations::captionsFit_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("goCaption");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("cancel");
    QTest::newRow("English") << "en_GB"
                             << "Go Continuously"
                             << "File"
                             << "Cancel";
    QTest::newRow("German") << "de_DE"
                            << "Fortlaufend"
                            << "Datei"
                            << "Abbrechen";
    QTest::newRow("Spanish") << "es_ES"
                             << "Avanzar sin parar"
                             << "Archivo"
                             << "Cancelar";
}

void TestTranslations::captionsFit()
{
    QFETCH(QString, locale);
    QFETCH(QString, goCaption);
    QFETCH(QString, file);
    QFETCH(QString, cancel);
    QVERIFY(openIn(locale));
    // Translated where the user sees it: the controls, the menus and Qt's own buttons.
    QCOMPARE(w().PBGo()->text(), goCaption);
    QCOMPARE(w().menuBar()->actions()[1]->text().remove(QLatin1Char('&')), file);
    const QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), cancel);

    const QList<Misfit> misfits = misfitsOf(w());
    QVERIFY2(misfits.isEmpty(), qPrintable(describe(misfits)));
}

void TestTranslations::theMeasureCatchesACaptionTooLong()
{
    QVERIFY(openIn(QStringLiteral("de_DE")));
    w().PB100()->setText(QStringLiteral("Hundert Schritte"));
    w().GBDTau()->setTitle(QStringLiteral("Schrittweite für den"));
    w().STLabel(1)->setText(w().STLabel(1)->text() + QStringLiteral(" und noch eine ganze Zeile mehr"));
    QStringList named;
    for (const Misfit& misfit : misfitsOf(w()))
        named << misfit.control;
    QCOMPARE(named, (QStringList{"PB100", "GBDTau", "STLabel1"}));
}

void TestTranslations::orbitDataTranslated_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("circle");
    QTest::addColumn<QString>("turningPoints");
    QTest::addColumn<QString>("perOrbit");
    QTest::addColumn<QString>("circular");
    QTest::newRow("German") << "de_DE"
                            << "Kreisbahn, stabil: ein Anstoß lässt sie um r0 schwingen"
                            << "Umkehrpunkte:"
                            << " pro Umlauf"
                            << " (Kreisbahn)";
    QTest::newRow("Spanish") << "es_ES"
                             << "Circular, estable: un impulso la hace oscilar en torno a r0"
                             << "Puntos de retorno:"
                             << " por órbita"
                             << " (circular)";
}

void TestTranslations::orbitDataTranslated()
{
    QFETCH(QString, locale);
    QFETCH(QString, circle);
    QFETCH(QString, turningPoints);
    QFETCH(QString, perOrbit);
    QFETCH(QString, circular);
    QVERIFY(openIn(QStringLiteral("en_GB")));
    const OrbitDataRows english = orbitDataOfACircle(w());
    QCOMPARE(english.values[QStringLiteral("orbitClass")],
             QStringLiteral("Circular, stable: a nudge makes it oscillate about r0"));
    closeFixture();

    QVERIFY(openIn(locale));
    const OrbitDataRows translated = orbitDataOfACircle(w());
    QCOMPARE(translated.captions.keys(), english.captions.keys()); // the names stay as they are
    QCOMPARE(translated.values[QStringLiteral("orbitClass")], circle);
    QCOMPARE(translated.captions[QStringLiteral("turningPoints")], turningPoints);
    // The numbers as in English, only the words round them translated.
    const QString advance = english.values[QStringLiteral("advanceExact")];
    QVERIFY2(advance.endsWith(QStringLiteral(" per orbit")), qPrintable(advance));
    QCOMPARE(translated.values[QStringLiteral("advanceExact")],
             advance.chopped(QStringLiteral(" per orbit").size()) + perOrbit);
    QCOMPARE(translated.values[QStringLiteral("turningPoints")], QStringLiteral("15") + circular);
    QCOMPARE(translated.values[QStringLiteral("r")], english.values[QStringLiteral("r")]);

    const QStringList left = leftInEnglish(english.captions.values(), translated.captions.values());
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));
    const QStringList leftInComparison =
        leftInEnglish(english.comparisonCaptions, translated.comparisonCaptions);
    QVERIFY2(leftInComparison.isEmpty(), qPrintable(leftInComparison.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestTranslations)
void TestTranslations::leftToRightUnlessQuillonSpeaksIt_data()
{
    QTest::addColumn<QString>("locale");
    // Qt has its own texts in these right-to-left languages; Quillon has none.
    QTest::newRow("Arabic") << "ar_EG";
    QTest::newRow("Persian") << "fa_IR";
    QTest::newRow("Hebrew") << "he_IL";
    QTest::newRow("German") << "de_DE";
}

// A right-to-left language that only Qt speaks leaves the window as it is drawn: sliders that
// run from their left label to their right one, captions in English order.
void TestTranslations::leftToRightUnlessQuillonSpeaksIt()
{
    QFETCH(QString, locale);
    QVERIFY(openIn(locale));
    QCoreApplication::processEvents(); // the translators' LanguageChange
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    const QList<QSlider*> sliders = w().findChildren<QSlider*>();
    QVERIFY(!sliders.isEmpty());
    for (const QSlider* slider : sliders)
        QVERIFY2(!slider->isRightToLeft(), qPrintable(slider->objectName()));
}

void TestTranslations::numbersTypedEitherWayShownWithThePoint_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    QTest::newRow("German, comma") << "de_DE"
                                   << "0,9";
    QTest::newRow("German, point") << "de_DE"
                                   << "0.9";
    QTest::newRow("Spanish, comma") << "es_ES"
                                    << "0,9";
    QTest::newRow("English, comma") << "en_GB"
                                    << "0,9";
}

// Set Start and Light Rays take a number typed with either separator and show the point, as the
// plot and the readouts do.
void TestTranslations::numbersTypedEitherWayShownWithThePoint()
{
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QLocale::setDefault(QLocale(locale));
    QVERIFY(openIn(locale));
    StartDialog dialog(w().currentStart(), &w(), 0.01);
    dialog.findChild<QLineEdit*>(QStringLiteral("fraction"))->setText(typed);
    QVERIFY2(dialog.problem().isEmpty(), qPrintable(dialog.problem()));
    QCOMPARE(dialog.start()->omFrac, 0.9);

    LightRaysWindow light(w());
    QDoubleSpinBox* spin = light.spinBox();
    QCOMPARE(spin->text(), QStringLiteral("0.000"));
    spin->selectAll();
    QTest::keyClicks(spin, typed);
    QTest::keyClick(spin, Qt::Key_Return);
    QCOMPARE(spin->value(), 0.9);
    QCOMPARE(spin->text(), QStringLiteral("0.900"));
    QLocale::setDefault(QLocale::c());
}

#include "tst_translations.moc"
