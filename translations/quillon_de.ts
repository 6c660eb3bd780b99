<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AnimationDialog</name>
    <message>
        <source>An animation&apos;s frame is at most %1 pixels.</source>
        <translation>Ein Bild der Animation ist höchstens %1 Pixel groß.</translation>
    </message>
    <message>
        <source>An animation&apos;s frame is at least %1 pixels a side.</source>
        <translation>Ein Bild der Animation ist an jeder Seite mindestens %1 Pixel groß.</translation>
    </message>
    <message>
        <source>An animation&apos;s frame needs an even width and height.</source>
        <translation>Ein Bild der Animation braucht eine gerade Breite und Höhe.</translation>
    </message>
    <message>
        <source>Export Animation</source>
        <translation>Animation exportieren</translation>
    </message>
    <message>
        <source>The trajectory as it grew (%1 points)</source>
        <translation>Die Bahn, wie sie gewachsen ist (%1 Punkte)</translation>
    </message>
    <message>
        <source>The next steps:</source>
        <translation>Die nächsten Schritte:</translation>
    </message>
    <message>
        <source>One orbit from here</source>
        <translation>Ein Umlauf von hier an</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>The run has ended; start it again to record what comes next.</source>
        <translation>Der Lauf ist zu Ende; starten Sie ihn neu, um aufzunehmen, was folgt.</translation>
    </message>
    <message>
        <source>The plot&apos;s size (%1)</source>
        <translation>Die Größe des Diagramms (%1)</translation>
    </message>
    <message>
        <source>Width × height:</source>
        <translation>Breite × Höhe:</translation>
    </message>
    <message>
        <source>Even numbers, up to %1</source>
        <translation>Gerade Zahlen, bis %1</translation>
    </message>
    <message>
        <source>Frame size</source>
        <translation>Bildgröße</translation>
    </message>
    <message>
        <source>%1 frames a second</source>
        <translation>%1 Bilder pro Sekunde</translation>
    </message>
    <message>
        <source>Steps a frame:</source>
        <translation>Schritte pro Bild:</translation>
    </message>
    <message>
        <source>The run&apos;s own speed (Run Speed: %1 steps a second)</source>
        <translation>Das eigene Tempo des Laufs (Laufgeschwindigkeit: %1 Schritte pro Sekunde)</translation>
    </message>
    <message>
        <source>Pace</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Frame rate:</source>
        <translation>Bildrate:</translation>
    </message>
    <message>
        <source>The whole trajectory</source>
        <translation>Die ganze Bahn</translation>
    </message>
    <message>
        <source>The latest points bright, older ones faded:</source>
        <translation>Die letzten Punkte kräftig, ältere verblasst:</translation>
    </message>
    <message>
        <source>Trail</source>
        <translation>Spur</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>The next steps must be a whole number from 1 to %1.</source>
        <translation>Die nächsten Schritte müssen eine ganze Zahl von 1 bis %1 sein.</translation>
    </message>
    <message>
        <source>The run has ended: there are no next steps to record. Record the trajectory as it grew, or start the run again.</source>
        <translation>Der Lauf ist zu Ende: Es gibt keine nächsten Schritte aufzunehmen. Nehmen Sie die Bahn auf, wie sie gewachsen ist, oder starten Sie den Lauf neu.</translation>
    </message>
    <message>
        <source>The plot is %1 pixels: %2 Choose a size.</source>
        <translation>Das Diagramm ist %1 Pixel groß: %2 Wählen Sie eine Größe.</translation>
    </message>
    <message>
        <source>The size must be a width and a height in pixels, such as 1280 × 720.</source>
        <translation>Die Größe muss eine Breite und eine Höhe in Pixeln sein, etwa 1280 × 720.</translation>
    </message>
    <message>
        <source>At %1 pixels the plot&apos;s frame finds no room beside its axes at this plot text size: choose a larger size.</source>
        <translation>Bei %1 Pixeln findet der Rahmen des Diagramms bei dieser Textgröße keinen Platz neben seinen Achsen: Wählen Sie eine größere Größe.</translation>
    </message>
    <message>
        <source>The steps a frame must be a whole number from 1 to %1.</source>
        <translation>Die Schritte pro Bild müssen eine ganze Zahl von 1 bis %1 sein.</translation>
    </message>
    <message>
        <source>The bright points must be a whole number from 1 to %1.</source>
        <translation>Die kräftigen Punkte müssen eine ganze Zahl von 1 bis %1 sein.</translation>
    </message>
    <message>
        <source>That makes %1 frames, %2 minutes; an animation lasts at most %3 minutes. Choose more steps a frame.</source>
        <translation>Das ergibt %1 Bilder, %2 Minuten; eine Animation dauert höchstens %3 Minuten. Wählen Sie mehr Schritte pro Bild.</translation>
    </message>
    <message>
        <source>%1 frames at %2 frames a second: %3 s, %4 pixels.</source>
        <translation>%1 Bilder mit %2 Bildern pro Sekunde: %3 s, %4 Pixel.</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>There is not enough memory for this command. Reset, or clear the kept orbits, and try again.</source>
        <translation>Für diesen Befehl reicht der Speicher nicht. Setzen Sie zurück oder löschen Sie die behaltenen Bahnen und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>This command could not be completed: %1.</source>
        <translation>Dieser Befehl konnte nicht ausgeführt werden: %1.</translation>
    </message>
</context>
<context>
    <name>ControlColumn</name>
    <message>
        <source>Scroll the controls</source>
        <translation>Bedienelemente scrollen</translation>
    </message>
    <message>
        <source>The window is lower than its controls: scroll to reach the rest of them</source>
        <translation>Das Fenster ist niedriger als seine Bedienelemente: scrollen Sie, um die übrigen zu erreichen</translation>
    </message>
</context>
<context>
    <name>Examples</name>
    <message>
        <source>Circular Orbit</source>
        <translation>Kreisbahn</translation>
    </message>
    <message>
        <source>At exactly the circular speed the particle keeps its radius: r 15, 1000 steps a turn.</source>
        <translation>Genau mit der Kreisbahngeschwindigkeit behält das Teilchen seinen Radius: r 15, 1000 Schritte je Umlauf.</translation>
    </message>
    <message>
        <source>Precessing Ellipse</source>
        <translation>Präzedierende Ellipse</translation>
    </message>
    <message>
        <source>r 15 at 0.9 of the circular speed: each turn, the ellipse&apos;s closest point moves on.</source>
        <translation>r 15 mit dem 0.9-Fachen der Kreisbahngeschwindigkeit: mit jedem Umlauf wandert der nächste Punkt der Ellipse weiter.</translation>
    </message>
    <message>
        <source>Newton vs Schwarzschild</source>
        <translation>Newton gegen Schwarzschild</translation>
    </message>
    <message>
        <source>The same start under Newton (one closed ellipse, kept in colour) and under relativity (black), whose closest point moves on by 178° each orbit.</source>
        <translation>Derselbe Start nach Newton (eine geschlossene Ellipse, farbig behalten) und nach der Relativitätstheorie (schwarz), deren nächster Punkt mit jedem Umlauf um 178° weiterwandert.</translation>
    </message>
    <message>
        <source>Plunge from Rest</source>
        <translation>Sturz aus der Ruhe</translation>
    </message>
    <message>
        <source>Released at rest at r 15, the particle falls straight to the centre.</source>
        <translation>Bei r 15 in Ruhe losgelassen, fällt das Teilchen geradewegs ins Zentrum.</translation>
    </message>
    <message>
        <source>Marginally Stable Orbit (ISCO)</source>
        <translation>Marginal stabile Bahn (ISCO)</translation>
    </message>
    <message>
        <source>r 6, the innermost stable circular orbit: the circle holds, but ω 0.99 already falls in.</source>
        <translation>r 6, die innerste stabile Kreisbahn: der Kreis hält, doch ω 0.99 stürzt schon hinein.</translation>
    </message>
    <message>
        <source>Zoom-Whirl</source>
        <translation>Zoom-Whirl (Ausholen und Wirbeln)</translation>
    </message>
    <message>
        <source>Just enough angular momentum to escape capture: long zooms out, whirls near r 4.8.</source>
        <translation>Gerade genug Drehimpuls, um dem Einfang zu entgehen: weite Ausflüge nach außen, Wirbel nahe r 4.8.</translation>
    </message>
    <message>
        <source>Frame Dragging: Prograde (a 0.9)</source>
        <translation>Mitführung: prograd (a 0.9)</translation>
    </message>
    <message>
        <source>Along the spin (a 0.9), from r 10 at 0.9 of the circular speed: a stable orbit that precesses.</source>
        <translation>Mit der Drehung (a 0.9), ab r 10 mit dem 0.9-Fachen der Kreisbahngeschwindigkeit: eine stabile Bahn, die präzediert.</translation>
    </message>
    <message>
        <source>Frame Dragging: Retrograde (a 0.9)</source>
        <translation>Mitführung: retrograd (a 0.9)</translation>
    </message>
    <message>
        <source>Against the spin (a 0.9), from r 10 at 0.9 of the circular speed: the particle is dragged and falls in.</source>
        <translation>Gegen die Drehung (a 0.9), ab r 10 mit dem 0.9-Fachen der Kreisbahngeschwindigkeit: das Teilchen wird mitgerissen und stürzt hinein.</translation>
    </message>
    <message>
        <source>Frame Dragging off the Equator (a 0.9)</source>
        <translation>Mitführung außerhalb des Äquators (a 0.9)</translation>
    </message>
    <message>
        <source>Tilted 53° out of the plane (p 12, e 0.1, x 0.6, a 0.9), the orbit&apos;s plane turns about the spin axis by 14.2° each polar period, with the spin: Lense–Thirring&apos;s 4πa/p^(3/2) gives 15.6°.</source>
        <translation>Um 53° aus der Ebene geneigt (p 12, e 0.1, x 0.6, a 0.9), dreht sich die Bahnebene mit jeder Polperiode um 14.2° um die Drehachse, mit der Drehung: Lense–Thirrings 4πa/p^(3/2) ergibt 15.6°.</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>Export Animation...</source>
        <translation>Animation exportieren...</translation>
    </message>
    <message>
        <source>MP4 video (*.mp4)</source>
        <translation>MP4-Video (*.mp4)</translation>
    </message>
    <message>
        <source>WebM video (*.webm)</source>
        <translation>WebM-Video (*.webm)</translation>
    </message>
    <message>
        <source>Animated GIF (*.gif)</source>
        <translation>Animiertes GIF (*.gif)</translation>
    </message>
    <message>
        <source>Export Animation</source>
        <translation>Animation exportieren</translation>
    </message>
    <message>
        <source>CSV table, %1 rows (*.csv)</source>
        <translation>CSV-Tabelle, %1 Zeilen (*.csv)</translation>
    </message>
    <message>
        <source>CSV table, this run only: %1 rows (*.csv)</source>
        <translation>CSV-Tabelle, nur dieser Lauf: %1 Zeilen (*.csv)</translation>
    </message>
    <message>
        <source>CSV table, all %1 runs since Reset: %2 rows (*.csv)</source>
        <translation>CSV-Tabelle, alle %1 Läufe seit dem Zurücksetzen: %2 Zeilen (*.csv)</translation>
    </message>
    <message>
        <source>Save Plot Image...</source>
        <translation>Diagramm als Bild &amp;speichern...</translation>
    </message>
    <message>
        <source>Save the plot as a PNG picture (1x, 2x or 4x its pixels), an SVG drawing or a PDF page</source>
        <translation>Das Diagramm als PNG-Bild (1-, 2- oder 4-fache Pixel), als SVG-Zeichnung oder als PDF-Seite speichern</translation>
    </message>
    <message>
        <source>Export Trajectory...</source>
        <translation>Bahnkurve e&amp;xportieren...</translation>
    </message>
    <message>
        <source>Save the trajectory&apos;s steps as CSV (step, tau, r, phi, x, y); each kept orbit goes into a file of its own beside it</source>
        <translation>Die Schritte der Bahnkurve als CSV speichern (step, tau, r, phi, x, y); jede behaltene Bahn kommt in eine eigene Datei daneben</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Print the plot on one page, with the run&apos;s parameters under it</source>
        <translation>Das Diagramm auf einer Seite drucken, mit den Parametern des Laufs darunter</translation>
    </message>
    <message>
        <source>Copy the plot to the clipboard as a picture</source>
        <translation>Das Diagramm als Bild in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Save Plot Image</source>
        <translation>Diagramm als Bild speichern</translation>
    </message>
    <message>
        <source>Export Trajectory</source>
        <translation>Bahnkurve exportieren</translation>
    </message>
    <message>
        <source>Exporting the trajectory...</source>
        <translation>Die Bahn wird exportiert …</translation>
    </message>
    <message>
        <source>The trajectory was exported, but these files of an earlier export could not be removed:
%1</source>
        <translation>Die Bahnkurve wurde exportiert, aber diese Dateien eines früheren Exports ließen sich nicht entfernen:
%1</translation>
    </message>
    <message>
        <source>Record the trajectory as it grew, the next steps or one orbit as a video for slides: MP4, WebM or an animated GIF of the plot</source>
        <translation>Die Bahn, wie sie gewachsen ist, die nächsten Schritte oder einen Umlauf als Video für Folien aufnehmen: MP4, WebM oder ein animiertes GIF des Diagramms</translation>
    </message>
</context>
<context>
    <name>HandbookWindow</name>
    <message>
        <source>Quillon Handbook</source>
        <translation>Quillon-Handbuch</translation>
    </message>
    <message>
        <source>qrc:/docs/handbook.md</source>
        <extracomment>The handbook&apos;s file in this language, made from docs/handbook.md: qrc:/docs/handbook.&lt;language&gt;.md</extracomment>
        <translation>qrc:/docs/handbook.de.md</translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>Quillon &amp;Handbook</source>
        <translation>Quillon-&amp;Handbuch</translation>
    </message>
    <message>
        <source>Read the user&apos;s guide: the controls, the menus, teaching examples and the trace tool</source>
        <translation>Das Benutzerhandbuch lesen: die Bedienelemente, die Menüs, Beispiele für den Unterricht und das Werkzeug quillon-trace</translation>
    </message>
    <message>
        <source>&amp;About Quillon</source>
        <translation>Ü&amp;ber Quillon</translation>
    </message>
    <message>
        <source>Version, licence and the physics behind the program</source>
        <translation>Version, Lizenz und die Physik hinter dem Programm</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Über &amp;Qt</translation>
    </message>
    <message>
        <source>The version and licence of the Qt toolkit</source>
        <translation>Version und Lizenz der Qt-Bibliothek</translation>
    </message>
    <message>
        <source>About Quillon</source>
        <translation>Über Quillon</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Quillon %1&lt;/h3&gt;&lt;p&gt;A teaching tool for general relativity: the orbit of a test particle around a black hole, Newtonian, Schwarzschild or equatorial Kerr, drawn dot by dot.&lt;/p&gt;&lt;p&gt;Copyright © %2 %3.&lt;br&gt;Licence: %4, the GNU General Public License, version 3 or any later version. This program comes with absolutely no warranty.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%5&quot;&gt;%5&lt;/a&gt;&lt;/p&gt;&lt;p&gt;The physics it draws on:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;J. M. Bardeen, W. H. Press and S. A. Teukolsky, &lt;i&gt;Rotating black holes: locally nonrotating frames, energy extraction, and scalar synchrotron radiation&lt;/i&gt;, ApJ 178, 347 (1972): the innermost stable circular orbit, the photon orbit and the horizon of a spinning black hole.&lt;/li&gt;&lt;li&gt;C. Darwin, &lt;i&gt;The gravity field of a particle&lt;/i&gt;, Proc. R. Soc. A 249, 180 (1959): the periapsis advance of a Schwarzschild orbit in closed form.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;h3&gt;Quillon %1&lt;/h3&gt;&lt;p&gt;Ein Lehrmittel zur Allgemeinen Relativitätstheorie: die Bahn eines Testteilchens um ein Schwarzes Loch, newtonsch, nach Schwarzschild oder äquatorial nach Kerr, Punkt für Punkt gezeichnet.&lt;/p&gt;&lt;p&gt;Copyright © %2 %3.&lt;br&gt;Lizenz: %4, die GNU General Public License, Version 3 oder jede spätere Version. Dieses Programm wird ohne jede Gewährleistung geliefert.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%5&quot;&gt;%5&lt;/a&gt;&lt;/p&gt;&lt;p&gt;Die Physik, auf der es beruht:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;J. M. Bardeen, W. H. Press und S. A. Teukolsky, &lt;i&gt;Rotating black holes: locally nonrotating frames, energy extraction, and scalar synchrotron radiation&lt;/i&gt;, ApJ 178, 347 (1972): die innerste stabile Kreisbahn, die Photonenbahn und der Horizont eines rotierenden Schwarzen Lochs.&lt;/li&gt;&lt;li&gt;C. Darwin, &lt;i&gt;The gravity field of a particle&lt;/i&gt;, Proc. R. Soc. A 249, 180 (1959): die Periapsisdrehung einer Schwarzschild-Bahn in geschlossener Form.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
</context>
<context>
    <name>Json</name>
    <message>
        <source>unexpected text after the end of the document</source>
        <translation>unerwarteter Text nach dem Ende des Dokuments</translation>
    </message>
    <message>
        <source>the text ends where &apos;%1&apos; is expected %2</source>
        <translation>der Text endet, wo „%1“ erwartet wird, %2</translation>
    </message>
    <message>
        <source>expected &apos;%1&apos; %2</source>
        <translation>„%1“ erwartet, %2</translation>
    </message>
    <message>
        <source>the text ends where a value is expected</source>
        <translation>der Text endet, wo ein Wert erwartet wird</translation>
    </message>
    <message>
        <source>nested more than %1 deep</source>
        <translation>mehr als %1 Ebenen tief verschachtelt</translation>
    </message>
    <message>
        <source>expected a value</source>
        <translation>ein Wert erwartet</translation>
    </message>
    <message>
        <source>the text ends inside an object</source>
        <translation>der Text endet innerhalb eines Objekts</translation>
    </message>
    <message>
        <source>expected a key in double quotes</source>
        <translation>ein Schlüssel in doppelten Anführungszeichen erwartet</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; appears twice</source>
        <translation>der Schlüssel &quot;%1&quot; kommt zweimal vor</translation>
    </message>
    <message>
        <source>after a key</source>
        <translation>nach einem Schlüssel</translation>
    </message>
    <message>
        <source>or &apos;}&apos; after a member</source>
        <translation>oder „}“ nach einem Eintrag</translation>
    </message>
    <message>
        <source>the text ends inside a list</source>
        <translation>der Text endet innerhalb einer Liste</translation>
    </message>
    <message>
        <source>or &apos;]&apos; after a list item</source>
        <translation>oder „]“ nach einem Listeneintrag</translation>
    </message>
    <message>
        <source>expected a digit</source>
        <translation>eine Ziffer erwartet</translation>
    </message>
    <message>
        <source>the number is beyond the range of the program&apos;s numbers</source>
        <translation>die Zahl liegt außerhalb des Zahlenbereichs des Programms</translation>
    </message>
    <message>
        <source>expected four hexadecimal digits after \u</source>
        <translation>nach \u vier Hexadezimalziffern erwartet</translation>
    </message>
    <message>
        <source>a lone low surrogate in \u escape</source>
        <translation>ein einzelnes unteres Surrogat in einer \u-Folge</translation>
    </message>
    <message>
        <source>a high surrogate without its low one</source>
        <translation>ein oberes Surrogat ohne sein unteres</translation>
    </message>
    <message>
        <source>an unknown escape in a text</source>
        <translation>eine unbekannte Escape-Folge in einem Text</translation>
    </message>
    <message>
        <source>the text ends inside a quoted text</source>
        <translation>der Text endet innerhalb eines Textes in Anführungszeichen</translation>
    </message>
    <message>
        <source>a control character inside a quoted text (write \n for a new line)</source>
        <translation>ein Steuerzeichen in einem Text in Anführungszeichen (schreiben Sie \n für eine neue Zeile)</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
</context>
<context>
    <name>Legend</name>
    <message>
        <source>, nudged %1 times</source>
        <translation>, %1-mal angestoßen</translation>
    </message>
    <message>
        <source>%1%2% at step %3</source>
        <translation>%1%2% bei Schritt %3</translation>
    </message>
    <message>
        <source>, nudged %1</source>
        <translation>, angestoßen %1</translation>
    </message>
    <message>
        <source>, nudged %1, %2</source>
        <translation>, angestoßen %1, %2</translation>
    </message>
    <message>
        <source>Newton, %1</source>
        <translation>Newton, %1</translation>
    </message>
    <message>
        <source>GR, %1</source>
        <translation>ART, %1</translation>
    </message>
    <message>
        <source>%1, %2, τ %3</source>
        <translation>%1, %2, τ %3</translation>
    </message>
    <message>
        <source>now: %1</source>
        <translation>jetzt: %1</translation>
    </message>
    <message>
        <source>r %1, %2, a %3, %4 steps/period</source>
        <translation>r %1, %2, a %3, %4 Schritte/Umlauf</translation>
    </message>
</context>
<context>
    <name>LessonCommands</name>
    <message>
        <source>Quillon lesson (*.quillon)</source>
        <translation>Quillon-Lektion (*.quillon)</translation>
    </message>
    <message>
        <source>Open Lesson...</source>
        <translation>&amp;Lektion öffnen...</translation>
    </message>
    <message>
        <source>Open a lesson file: its starts appear in Orbit &gt; Lesson, one shortcut each</source>
        <translation>Eine Lektionsdatei öffnen: ihre Starts erscheinen unter Umlauf &gt; Lektion, jeder mit eigenem Tastenkürzel</translation>
    </message>
    <message>
        <source>Save Lesson...</source>
        <translation>Lektion spei&amp;chern...</translation>
    </message>
    <message>
        <source>Save the lesson, with the starts added to it, as a .quillon file</source>
        <translation>Die Lektion mit den hinzugefügten Starts als .quillon-Datei speichern</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Le&amp;ktion</translation>
    </message>
    <message>
        <source>Add Start to Lesson...</source>
        <translation>Start zur Lektion &amp;hinzufügen...</translation>
    </message>
    <message>
        <source>Add the current start, with the orbits kept for comparison, to the lesson under a name</source>
        <translation>Den aktuellen Start mit den zum Vergleich behaltenen Bahnen unter einem Namen zur Lektion hinzufügen</translation>
    </message>
    <message>
        <source>No lesson open: File &gt; Open Lesson...</source>
        <translation>Keine Lektion offen: Datei &gt; Lektion öffnen...</translation>
    </message>
    <message>
        <source>Lesson: %1</source>
        <translation>Lektion: %1</translation>
    </message>
    <message>
        <source>The lesson was not opened.
%1</source>
        <translation>Die Lektion wurde nicht geöffnet.
%1</translation>
    </message>
    <message>
        <source>Open Lesson</source>
        <translation>Lektion öffnen</translation>
    </message>
    <message>
        <source>The lesson has no starts yet: add one with Orbit &gt; Add Start to Lesson.</source>
        <translation>Die Lektion hat noch keine Starts: fügen Sie einen mit Umlauf &gt; Start zur Lektion hinzufügen hinzu.</translation>
    </message>
    <message>
        <source>Save Lesson</source>
        <translation>Lektion speichern</translation>
    </message>
    <message>
        <source>The lesson was not saved: %1</source>
        <translation>Die Lektion wurde nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>Add Start to Lesson</source>
        <translation>Start zur Lektion hinzufügen</translation>
    </message>
    <message>
        <source>Name of the start in the lesson:</source>
        <translation>Name des Starts in der Lektion:</translation>
    </message>
</context>
<context>
    <name>LessonFile</name>
    <message>
        <source>a number from %1 to %2</source>
        <translation>eine Zahl von %1 bis %2</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>eine ganze Zahl von %1 bis %2</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true oder false</translation>
    </message>
    <message>
        <source>a text in double quotes</source>
        <translation>ein Text in doppelten Anführungszeichen</translation>
    </message>
    <message>
        <source>%1 must be %2</source>
        <translation>%1 muss %2 sein</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 fehlt</translation>
    </message>
    <message>
        <source>&quot;spin&quot; must be 0 when &quot;relativity&quot; is false</source>
        <translation>&quot;spin&quot; muss 0 sein, wenn &quot;relativity&quot; false ist</translation>
    </message>
    <message>
        <source>a list of starts</source>
        <translation>eine Liste von Starts</translation>
    </message>
    <message>
        <source>%1, comparison %2: </source>
        <translation>%1, Vergleich %2: </translation>
    </message>
    <message>
        <source>&quot;compare&quot; must be a list of starts</source>
        <translation>&quot;compare&quot; muss eine Liste von Starts sein</translation>
    </message>
    <message>
        <source>&quot;speed&quot; must be 1, 10, 100 or 1000</source>
        <translation>&quot;speed&quot; muss 1, 10, 100 oder 1000 sein</translation>
    </message>
    <message>
        <source>&quot;nudge&quot; must be a number greater than 0 and at most 1</source>
        <translation>&quot;nudge&quot; muss eine Zahl größer als 0 und höchstens 1 sein</translation>
    </message>
    <message>
        <source>start %1 (&quot;%2&quot;)</source>
        <translation>Start %1 („%2“)</translation>
    </message>
    <message>
        <source>start %1</source>
        <translation>Start %1</translation>
    </message>
    <message>
        <source>not a lesson: %1</source>
        <translation>keine Lektion: %1</translation>
    </message>
    <message>
        <source>not a lesson: a lesson is a JSON object with &quot;version&quot;, &quot;title&quot; and &quot;starts&quot;</source>
        <translation>keine Lektion: eine Lektion ist ein JSON-Objekt mit &quot;version&quot;, &quot;title&quot; und &quot;starts&quot;</translation>
    </message>
    <message>
        <source>&quot;version&quot; is missing</source>
        <translation>&quot;version&quot; fehlt</translation>
    </message>
    <message>
        <source>this is not a lesson of version 1, the one this program reads (a newer version of the program may have written it)</source>
        <translation>dies ist keine Lektion der Version 1, die dieses Programm liest (vielleicht hat sie eine neuere Version des Programms geschrieben)</translation>
    </message>
    <message>
        <source>&quot;starts&quot; is empty: a lesson has at least one start</source>
        <translation>&quot;starts&quot; ist leer: eine Lektion hat mindestens einen Start</translation>
    </message>
    <message>
        <source>%1: too large for a lesson (over %2 MB)</source>
        <translation>%1: zu groß für eine Lektion (über %2 MB)</translation>
    </message>
    <message>
        <source>%1 must be an object with at least &quot;name&quot;, &quot;r0&quot; and &quot;omfrac&quot; (or &quot;L&quot;)</source>
        <translation>%1 muss ein Objekt mit mindestens „name“, „r0“ und „omfrac“ (oder „L“) sein</translation>
    </message>
</context>
<context>
    <name>Lessons</name>
    <message>
        <source>This start leaves the equatorial plane: it runs in the 3-D Orbit window, which this window does not have.</source>
        <translation>Dieser Start verlässt die Äquatorebene: Er läuft im Fenster 3-D-Bahn, das dieses Fenster nicht hat.</translation>
    </message>
</context>
<context>
    <name>LightPlot</name>
    <message>
        <source>horizon</source>
        <translation>Horizont</translation>
    </message>
    <message>
        <source>photon orbit</source>
        <translation>Photonenbahn</translation>
    </message>
    <message>
        <source>photon orbit pro</source>
        <translation>Photonenbahn pro</translation>
    </message>
    <message>
        <source>photon orbit retro</source>
        <translation>Photonenbahn retro</translation>
    </message>
</context>
<context>
    <name>LightRaysWindow</name>
    <message>
        <source>Light Rays</source>
        <translation>Lichtstrahlen</translation>
    </message>
    <message>
        <source>Click in the plot to send one more ray in at that height.</source>
        <translation>In das Diagramm klicken, um einen weiteren Strahl in dieser Höhe zu senden.</translation>
    </message>
    <message>
        <source>The hole&apos;s spin a, 0 to 1: rays with b &gt; 0 move with it</source>
        <translation>Der Spin a des Lochs, 0 bis 1: Strahlen mit b &gt; 0 laufen mit ihm</translation>
    </message>
    <message>
        <source>How many parallel rays come in, evenly spaced from b = -10 to 10</source>
        <translation>Wie viele parallele Strahlen einfallen, gleichmäßig verteilt von b = -10 bis 10</translation>
    </message>
    <message>
        <source>Spin a:</source>
        <translation>Spin a:</translation>
    </message>
    <message>
        <source>Rays:</source>
        <translation>Strahlen:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Save Image...</source>
        <translation>Bild &amp;speichern...</translation>
    </message>
    <message>
        <source>Save the light rays&apos; plot as a PNG picture (1x, 2x or 4x its pixels), an SVG drawing or a PDF page</source>
        <translation>Das Diagramm der Lichtstrahlen als PNG-Bild (1-, 2- oder 4-fache Pixel), als SVG-Zeichnung oder als PDF-Seite speichern</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Print the light rays&apos; plot on one page, with the spin under it</source>
        <translation>Das Diagramm der Lichtstrahlen auf einer Seite drucken, mit dem Spin darunter</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close the Light Rays window (also Escape)</source>
        <translation>Das Fenster Lichtstrahlen schließen (auch Escape)</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy the light rays&apos; plot to the clipboard as a picture</source>
        <translation>Das Diagramm der Lichtstrahlen als Bild in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Undo Zoom</source>
        <translation>Zoom &amp;rückgängig</translation>
    </message>
    <message>
        <source>Return to the whole plot after dragging out a rectangle to zoom into</source>
        <translation>Nach dem Aufziehen eines Zoom-Rechtecks zum ganzen Diagramm zurückkehren</translation>
    </message>
    <message>
        <source>Save Light Rays Image</source>
        <translation>Bild der Lichtstrahlen speichern</translation>
    </message>
    <message>
        <source>Light rays past a hole of spin a = %1</source>
        <translation>Lichtstrahlen an einem Loch mit Spin a = %1</translation>
    </message>
    <message>
        <source>Light rays plot</source>
        <translation>Diagramm der Lichtstrahlen</translation>
    </message>
    <message>
        <source>Rays</source>
        <translation>Strahlen</translation>
    </message>
    <message>
        <source>Add Ray...</source>
        <translation>Strahl hinzufügen...</translation>
    </message>
    <message>
        <source>Send one more ray in at an impact parameter b you type, as a click at its height does</source>
        <translation>Einen weiteren Strahl mit einem eingetippten Stoßparameter b hineinschicken, wie es ein Klick in seiner Höhe tut</translation>
    </message>
    <message>
        <source>Add Ray</source>
        <translation>Strahl hinzufügen</translation>
    </message>
    <message>
        <source>Impact parameter b (GM):</source>
        <translation>Stoßparameter b (GM):</translation>
    </message>
    <message>
        <source>b must be a number, as 6 or -5.2. Impact parameter b (GM):</source>
        <translation>b muss eine Zahl sein, etwa 6 oder -5.2. Stoßparameter b (GM):</translation>
    </message>
    <message>
        <source>Light rays past a hole of spin a = %1, %2 rays</source>
        <translation>Lichtstrahlen an einem Loch mit Spin a = %1 vorbei, %2 Strahlen</translation>
    </message>
</context>
<context>
    <name>LightReadout</name>
    <message>
        <source>head on</source>
        <translation>frontal</translation>
    </message>
    <message>
        <source>below the hole</source>
        <translation>unterhalb des Lochs</translation>
    </message>
    <message>
        <source>above the hole</source>
        <translation>oberhalb des Lochs</translation>
    </message>
    <message>
        <source>with the spin</source>
        <translation>mit dem Spin</translation>
    </message>
    <message>
        <source>against the spin</source>
        <translation>gegen den Spin</translation>
    </message>
    <message>
        <source>captured: the hole takes every ray from b = %1 to %2</source>
        <translation>eingefangen: das Loch verschluckt jeden Strahl von b = %1 bis %2</translation>
    </message>
    <message>
        <source>traced: %1</source>
        <translation>numerisch verfolgt: %1</translation>
    </message>
    <message>
        <source>the trace stopped while it circled the photon orbit</source>
        <translation>die Verfolgung brach ab, während der Strahl die Photonenbahn umkreiste</translation>
    </message>
    <message>
        <source>closest approach r = %1, bent by %2 (%3)</source>
        <translation>größte Annäherung bei r = %1, abgelenkt um %2 (%3)</translation>
    </message>
</context>
<context>
    <name>MainWndo</name>
    <message>
        <source>Orbit plot</source>
        <translation>Bahndiagramm</translation>
    </message>
    <message>
        <source>X Bottom </source>
        <translation>X unten </translation>
    </message>
    <message>
        <source>Y Left </source>
        <translation>Y links </translation>
    </message>
    <message>
        <source>X Top </source>
        <translation>X oben </translation>
    </message>
    <message>
        <source>Y Right </source>
        <translation>Y rechts </translation>
    </message>
    <message>
        <source>illegal </source>
        <translation>ungültig </translation>
    </message>
    <message>
        <source>elsewhere</source>
        <translation>anderswo</translation>
    </message>
    <message>
        <source>label</source>
        <translation>Beschriftung</translation>
    </message>
    <message>
        <source>axis</source>
        <translation>Achse</translation>
    </message>
    <message>
        <source>graph</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>illegal</source>
        <translation>ungültig</translation>
    </message>
    <message>
        <source>Go Continuously</source>
        <translation>Fortlaufend</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Double Click: %1%2</source>
        <translation>Doppelklick: %1%2</translation>
    </message>
    <message>
        <source>Advance the orbit by one step of proper time</source>
        <translation>Die Bahn um einen Schritt Eigenzeit weiterführen</translation>
    </message>
    <message>
        <source>Advance the orbit by %1 steps of proper time</source>
        <translation>Die Bahn um %1 Schritte Eigenzeit weiterführen</translation>
    </message>
    <message>
        <source>Drag a rectangle to zoom in and click to return. With the plot focused, + and - zoom about the centre and 0 returns; a clicked title moves with the arrow keys.</source>
        <translation>Ein Rechteck aufziehen, um hineinzuzoomen, und klicken, um zurückzukehren. Hat das Diagramm den Fokus, zoomen + und - um die Mitte und 0 kehrt zurück; ein angeklickter Titel lässt sich mit den Pfeiltasten verschieben.</translation>
    </message>
    <message>
        <source>Switch between general relativity and Newtonian gravity; the orbit restarts</source>
        <translation>Zwischen Allgemeiner Relativitätstheorie und newtonscher Gravitation wechseln; die Bahn beginnt neu</translation>
    </message>
    <message>
        <source>The radius the particle starts at; the plot&apos;s range follows</source>
        <translation>Der Radius, an dem das Teilchen startet; der Bereich des Diagramms folgt ihm</translation>
    </message>
    <message>
        <source>Initial r-coordinate</source>
        <translation>Anfangs-r-Koordinate</translation>
    </message>
    <message>
        <source>in units of GM</source>
        <translation>in Einheiten von GM</translation>
    </message>
    <message>
        <source>The starting angular speed as a fraction of a circular orbit&apos;s: -1 retrograde, 0 a radial fall, +1 a circle. The orbit restarts when the pointer leaves the slider.</source>
        <translation>Die Anfangswinkelgeschwindigkeit als Anteil derjenigen einer Kreisbahn: -1 rückläufig, 0 ein radialer Fall, +1 ein Kreis. Die Bahn beginnt neu, sobald der Zeiger den Schieberegler verlässt.</translation>
    </message>
    <message>
        <source>Initial angular speed</source>
        <translation>Anfangswinkelgeschwindigkeit</translation>
    </message>
    <message>
        <source>as a fraction of the speed required for a circular orbit at the given initial radius, from -1 to +1</source>
        <translation>als Anteil der Geschwindigkeit einer Kreisbahn beim gegebenen Anfangsradius, von -1 bis +1</translation>
    </message>
    <message>
        <source>The starting angular speed, as a fraction of a circular orbit&apos;s</source>
        <translation>Die Anfangswinkelgeschwindigkeit als Anteil derjenigen einer Kreisbahn</translation>
    </message>
    <message>
        <source>Initial angular speed value</source>
        <translation>Wert der Anfangswinkelgeschwindigkeit</translation>
    </message>
    <message>
        <source>Steps per period of the circular orbit at the starting radius: more steps, smaller steps of proper time</source>
        <translation>Schritte je Umlauf der Kreisbahn am Anfangsradius: mehr Schritte, kleinere Schritte der Eigenzeit</translation>
    </message>
    <message>
        <source>Steps per circular orbit</source>
        <translation>Schritte je Kreisbahn</translation>
    </message>
    <message>
        <source>the step size is the circular orbit&apos;s period divided by this number</source>
        <translation>die Schrittweite ist die Umlaufzeit der Kreisbahn, geteilt durch diese Zahl</translation>
    </message>
    <message>
        <source>The spin a of the central object, from 0 to 1: above 0 the geometry is Kerr&apos;s. The orbit restarts when the pointer leaves the slider.</source>
        <translation>Der Spin a des Zentralkörpers, von 0 bis 1: über 0 gilt die Kerr-Geometrie. Die Bahn beginnt neu, sobald der Zeiger den Schieberegler verlässt.</translation>
    </message>
    <message>
        <source>Central object spin a</source>
        <translation>Spin a des Zentralkörpers</translation>
    </message>
    <message>
        <source>from 0 to 1, in units of GM</source>
        <translation>von 0 bis 1, in Einheiten von GM</translation>
    </message>
    <message>
        <source>The spin a of the central object, in units of GM</source>
        <translation>Der Spin a des Zentralkörpers, in Einheiten von GM</translation>
    </message>
    <message>
        <source>Central object spin value</source>
        <translation>Wert des Spins</translation>
    </message>
    <message>
        <source>Advance the orbit until it has gone once around the centre</source>
        <translation>Die Bahn weiterführen, bis sie das Zentrum einmal umrundet hat</translation>
    </message>
    <message>
        <source>Advance the orbit continuously until Stop is pressed</source>
        <translation>Die Bahn fortlaufend weiterführen, bis Anhalten gedrückt wird</translation>
    </message>
    <message>
        <source>Start the orbit again and forget its trajectory</source>
        <translation>Die Bahn neu beginnen und ihre Bahnkurve vergessen</translation>
    </message>
    <message>
        <source>The particle&apos;s elapsed proper time, in units of GM</source>
        <translation>Die verstrichene Eigenzeit des Teilchens, in Einheiten von GM</translation>
    </message>
    <message>
        <source>The step size: a circular orbit&apos;s period divided by the number below</source>
        <translation>Die Schrittweite: die Umlaufzeit einer Kreisbahn, geteilt durch die Zahl darunter</translation>
    </message>
    <message>
        <source>Fraction bar</source>
        <translation>Bruchstrich</translation>
    </message>
    <message>
        <source>Elapsed proper time τ = %1 GM</source>
        <translation>Verstrichene Eigenzeit τ = %1 GM</translation>
    </message>
    <message>
        <source>points: %1</source>
        <translation>Punkte: %1</translation>
    </message>
    <message>
        <source>x from %1 to %2, y from %3 to %4 GM</source>
        <translation>x von %1 bis %2, y von %3 bis %4 GM</translation>
    </message>
    <message>
        <source>zoomed in</source>
        <translation>vergrößert</translation>
    </message>
    <message>
        <source>not zoomed</source>
        <translation>nicht vergrößert</translation>
    </message>
    <message>
        <source>Quillon</source>
        <translation>Quillon</translation>
    </message>
    <message>
        <source>GR Is On</source>
        <translation>ART an</translation>
    </message>
    <message>
        <source>One Step</source>
        <translation>1 Schritt</translation>
    </message>
    <message>
        <source>5 Steps</source>
        <translation>5 Schritte</translation>
    </message>
    <message>
        <source>20 Steps</source>
        <translation>20 Schritte</translation>
    </message>
    <message>
        <source>100 Steps</source>
        <translation>100 Schritte</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>500 Steps</source>
        <translation>500 Schritte</translation>
    </message>
    <message>
        <source>Initial r-Coordinate</source>
        <translation>Anfangs-r-Koordinate</translation>
    </message>
    <message>
        <source>Initial Angular Speed</source>
        <translation>Anfangs-Winkelgeschw.</translation>
    </message>
    <message>
        <source>as a fraction of the speed required for a circular orbit at the given initial radius</source>
        <translation>als Anteil der Geschwindigkeit einer Kreisbahn beim gegebenen Anfangsradius</translation>
    </message>
    <message>
        <source>Step Size for</source>
        <translation>Schrittweite für</translation>
    </message>
    <message>
        <source>   for circular orbit</source>
        <translation>   der Kreisbahn</translation>
    </message>
    <message>
        <source>Central Object Spin</source>
        <translation>Zentralkörper-Spin</translation>
    </message>
    <message>
        <source>One Orbit</source>
        <translation>Ein Umlauf</translation>
    </message>
    <message>
        <source>Elapsed Proper Time</source>
        <translation>Verstrichene Eigenzeit</translation>
    </message>
    <message>
        <source>No nudge at r = %1: there is no circular orbit here to measure it against.</source>
        <translation>Kein Anstoß bei r = %1: Hier gibt es keine Kreisbahn, an der er sich bemessen ließe.</translation>
    </message>
    <message>
        <source>No nudge at r = %1: the energy after it would not be a finite number.</source>
        <translation>Kein Anstoß bei r = %1: Die Energie danach wäre keine endliche Zahl.</translation>
    </message>
    <message>
        <source>The animation could not be saved as %1: %2</source>
        <translation>Die Animation konnte nicht als %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>at this size the plot&apos;s frame finds no room beside its axes</source>
        <translation>bei dieser Größe findet der Rahmen des Diagramms keinen Platz neben seinen Achsen</translation>
    </message>
    <message>
        <source>Exporting the animation...</source>
        <translation>Die Animation wird exportiert...</translation>
    </message>
    <message>
        <source>x from %1 to %2, y from %3 to %4</source>
        <translation>x von %1 bis %2, y von %3 bis %4</translation>
    </message>
</context>
<context>
    <name>Math</name>
    <message>
        <source>Circular orbit impossible.</source>
        <translation>Kreisbahn unmöglich.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Orbit</source>
        <translation>&amp;Umlauf</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Cle&amp;ar</source>
        <translation>&amp;Löschen</translation>
    </message>
</context>
<context>
    <name>OptionParser</name>
    <message>
        <source>only one %1 may be given, not also %2</source>
        <translation>nur ein %1 darf angegeben werden, nicht auch %2</translation>
    </message>
    <message>
        <source>%1 wants %2, not %3</source>
        <translation>%1 verlangt %2, nicht %3</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>%1 needs a value: %2</source>
        <translation>%1 braucht einen Wert: %2</translation>
    </message>
</context>
<context>
    <name>Orbit3DWindow</name>
    <message>
        <source>3-D Orbit</source>
        <translation>3-D-Bahn</translation>
    </message>
    <message>
        <source>Drag or use the arrow keys to turn the view; the wheel, + and - zoom, 0 returns</source>
        <translation>Ziehen oder die Pfeiltasten drehen die Ansicht; das Mausrad, + und - zoomen, 0 kehrt zurück</translation>
    </message>
    <message>
        <source>Shape:</source>
        <translation>Form:</translation>
    </message>
    <message>
        <source>Start the orbit from its shape: semi-latus rectum p, eccentricity e and x = cos of the inclination</source>
        <translation>Die Bahn aus ihrer Form beginnen: Halbparameter p, Exzentrizität e und x = cos der Neigung</translation>
    </message>
    <message>
        <source>Tilted start:</source>
        <translation>Geneigter Start:</translation>
    </message>
    <message>
        <source>Start at r0 with a fraction of the circular speed, tilted out of the plane by the inclination</source>
        <translation>Bei r0 mit einem Anteil der Kreisbahngeschwindigkeit starten, um die Neigung aus der Ebene gekippt</translation>
    </message>
    <message>
        <source>Semi-latus rectum p, above 0: the orbit turns at p/(1 + e) and p/(1 - e)</source>
        <translation>Halbparameter p, über 0: die Bahn kehrt bei p/(1 + e) und p/(1 - e) um</translation>
    </message>
    <message>
        <source>Eccentricity e, from 0 to below 1</source>
        <translation>Exzentrizität e, von 0 bis unter 1</translation>
    </message>
    <message>
        <source>x = cos of the inclination, from -1 to 1: 1 prograde in the plane, 0 polar, negative retrograde</source>
        <translation>x = cos der Neigung, von -1 bis 1: 1 rechtläufig in der Ebene, 0 polar, negativ rückläufig</translation>
    </message>
    <message>
        <source>The start&apos;s radius r0</source>
        <translation>Der Radius r0 des Starts</translation>
    </message>
    <message>
        <source>The start&apos;s angular speed as a fraction of the circular one, -1 to 1</source>
        <translation>Die Winkelgeschwindigkeit des Starts als Anteil der Kreisbahn, -1 bis 1</translation>
    </message>
    <message>
        <source>How far the start&apos;s velocity is tilted towards +z, 0 to 180 degrees</source>
        <translation>Wie weit die Geschwindigkeit des Starts nach +z gekippt ist, 0 bis 180 Grad</translation>
    </message>
    <message>
        <source>The hole&apos;s spin a, 0 to 1</source>
        <translation>Der Spin a des Lochs, 0 bis 1</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Begin the orbit the form describes (Ctrl+Return)</source>
        <translation>Die Bahn beginnen, die das Formular beschreibt (Strg+Eingabe)</translation>
    </message>
    <message>
        <source>p</source>
        <translation>p</translation>
    </message>
    <message>
        <source>e</source>
        <translation>e</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Spin a</source>
        <translation>Spin a</translation>
    </message>
    <message>
        <source>r0</source>
        <translation>r0</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschw.</translation>
    </message>
    <message>
        <source>Tilt (°)</source>
        <translation>Neigung (°)</translation>
    </message>
    <message>
        <source>How many steps Steps makes; %1 steps make one radial period</source>
        <translation>Wie viele Schritte Schritte macht; %1 Schritte ergeben eine radiale Periode</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Schritte</translation>
    </message>
    <message>
        <source>Run the number of steps beside it (Ctrl+T)</source>
        <translation>So viele Schritte laufen, wie daneben stehen (Strg+T)</translation>
    </message>
    <message>
        <source>One Orbit</source>
        <translation>Ein Umlauf</translation>
    </message>
    <message>
        <source>Run one radial period (Ctrl+1)</source>
        <translation>Eine radiale Periode laufen (Strg+1)</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Los</translation>
    </message>
    <message>
        <source>Run on at the main window&apos;s run speed, or stop (Ctrl+G)</source>
        <translation>Mit dem Tempo des Hauptfensters weiterlaufen oder anhalten (Strg+G)</translation>
    </message>
    <message>
        <source>Reset View</source>
        <translation>Ansicht zurücksetzen</translation>
    </message>
    <message>
        <source>Turn and zoom the 3-D view back (Ctrl+0)</source>
        <translation>Drehung und Zoom der 3-D-Ansicht zurücksetzen (Strg+0)</translation>
    </message>
    <message>
        <source>Fading tail</source>
        <translation>Verblassender Schweif</translation>
    </message>
    <message>
        <source>Show the latest three radial periods whole and fade the older dots</source>
        <translation>Die letzten drei radialen Perioden voll zeigen und die älteren Punkte verblassen lassen</translation>
    </message>
    <message>
        <source>File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Save Image...</source>
        <translation>Bild &amp;speichern...</translation>
    </message>
    <message>
        <source>Save the 3-D view as a PNG picture (1x, 2x or 4x its pixels), an SVG drawing or a PDF page</source>
        <translation>Die 3-D-Ansicht als PNG-Bild (1-, 2- oder 4-fache Pixel), als SVG-Zeichnung oder als PDF-Seite speichern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close the 3-D Orbit window (also Escape)</source>
        <translation>Das Fenster 3-D-Bahn schließen (auch Escape)</translation>
    </message>
    <message>
        <source>Orbit</source>
        <translation>&amp;Umlauf</translation>
    </message>
    <message>
        <source>Begin the orbit the form describes</source>
        <translation>Die Bahn beginnen, die das Formular beschreibt</translation>
    </message>
    <message>
        <source>Run the number of steps the form gives</source>
        <translation>So viele Schritte laufen, wie das Formular angibt</translation>
    </message>
    <message>
        <source>Run one radial period</source>
        <translation>Eine radiale Periode laufen</translation>
    </message>
    <message>
        <source>Go/Stop</source>
        <translation>Los/Anhalten</translation>
    </message>
    <message>
        <source>Run on at the main window&apos;s run speed, or stop</source>
        <translation>Mit dem Tempo des Hauptfensters weiterlaufen oder anhalten</translation>
    </message>
    <message>
        <source>View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Turn and zoom the 3-D view back to where it opened</source>
        <translation>Drehung und Zoom der 3-D-Ansicht auf den Anfang zurücksetzen</translation>
    </message>
    <message>
        <source>%1 is not a number: &quot;%2&quot;.</source>
        <translation>%1 ist keine Zahl: „%2“.</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>Neigung</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>The trajectory is full (%1 points): start again to go on.</source>
        <translation>Die Bahnkurve ist voll (%1 Punkte): zum Weiterlaufen neu starten.</translation>
    </message>
    <message>
        <source>Save 3-D Orbit Image</source>
        <translation>Bild der 3-D-Bahn speichern</translation>
    </message>
    <message>
        <source>E = %1   L_z = %2   Q = %3</source>
        <translation>E = %1   L_z = %2   Q = %3</translation>
    </message>
    <message>
        <source>Shape: p = %1, e = %2, x = cos θ_inc = %3 (L_z/√(L_z² + Q) = %4); separatrix at p = %5</source>
        <translation>Form: p = %1, e = %2, x = cos θ_inc = %3 (L_z/√(L_z² + Q) = %4); Separatrix bei p = %5</translation>
    </message>
    <message>
        <source>Turns at r = %1 and %2, between latitudes ±%3°</source>
        <translation>Kehrt bei r = %1 und %2 um, zwischen den Breiten ±%3°</translation>
    </message>
    <message>
        <source>Ω_r = %1   Ω_θ = %2   Ω_φ = %3 (in the far observer&apos;s time)</source>
        <translation>Ω_r = %1   Ω_θ = %2   Ω_φ = %3 (in der Zeit des fernen Beobachters)</translation>
    </message>
    <message>
        <source>Periapsis advance %1° a radial period; nodal precession %2° a polar period</source>
        <translation>Periapsisdrehung %1° je radialer Periode; Knotenpräzession %2° je polarer Periode</translation>
    </message>
    <message>
        <source>Steps %1   τ = %2   t = %3   r = %4</source>
        <translation>Schritte %1   τ = %2   t = %3   r = %4</translation>
    </message>
    <message>
        <source>Measured from %1 periapses and %2 nodes: Ω_r = %3   Ω_θ = %4   Ω_φ = %5; nodal precession %6°</source>
        <translation>Gemessen an %1 Periapsen und %2 Knoten: Ω_r = %3   Ω_θ = %4   Ω_φ = %5; Knotenpräzession %6°</translation>
    </message>
    <message>
        <source>Export Trajectory...</source>
        <translation>Bahnkurve e&amp;xportieren...</translation>
    </message>
    <message>
        <source>Save the run&apos;s steps as CSV: step, lambda, tau, t, r, theta, phi, x, y, z</source>
        <translation>Die Schritte des Laufs als CSV speichern: step, lambda, tau, t, r, theta, phi, x, y, z</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Print the 3-D view on one page, with the orbit&apos;s shape and spin under it</source>
        <translation>Die 3-D-Ansicht auf einer Seite drucken, darunter die Form der Bahn und der Spin</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy the 3-D view to the clipboard as a picture</source>
        <translation>Die 3-D-Ansicht als Bild in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>An orbit of p = %1, e = %2, x = cos θ_inc = %3 around a hole of spin a = %4</source>
        <translation>Eine Bahn mit p = %1, e = %2, x = cos θ_inc = %3 um ein Loch mit Spin a = %4</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Export Trajectory</source>
        <translation>Bahnkurve exportieren</translation>
    </message>
    <message>
        <source>The trajectory was not exported.
%1</source>
        <translation>Die Bahnkurve wurde nicht exportiert.
%1</translation>
    </message>
    <message>
        <source>Exporting the trajectory...</source>
        <translation>Die Bahn wird exportiert …</translation>
    </message>
</context>
<context>
    <name>OrbitCommands</name>
    <message>
        <source>Set Start...</source>
        <translation>&amp;Start festlegen...</translation>
    </message>
    <message>
        <source>Type any start: radius, angular speed, spin, steps per period, relativity on or off</source>
        <translation>Einen beliebigen Start eingeben: Radius, Winkelgeschwindigkeit, Spin, Schritte je Umlauf, Relativität an oder aus</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>&amp;Beispiele</translation>
    </message>
    <message>
        <source>Keep for Comparison</source>
        <translation>Zum &amp;Vergleich behalten</translation>
    </message>
    <message>
        <source>Keep the trajectory so far in its own colour under the orbits that follow (six at most: the oldest gives way)</source>
        <translation>Die bisherige Bahnkurve in eigener Farbe unter den folgenden Bahnen behalten (höchstens sechs: die älteste weicht)</translation>
    </message>
    <message>
        <source>Clear Kept Orbits</source>
        <translation>Behaltene Bahnen &amp;löschen</translation>
    </message>
    <message>
        <source>Forget the kept orbits and their legend</source>
        <translation>Die behaltenen Bahnen und ihre Legende vergessen</translation>
    </message>
    <message>
        <source>Run Speed</source>
        <translation>&amp;Tempo</translation>
    </message>
    <message>
        <source>1 Step per Tick</source>
        <translation>1 Schritt je Takt</translation>
    </message>
    <message>
        <source>%1 Steps per Tick</source>
        <translation>%1 Schritte je Takt</translation>
    </message>
    <message>
        <source>Go Continuously makes %1 a tick of %2 ms: %3 steps a second</source>
        <translation>Fortlaufend macht %1 je Takt von %2 ms: %3 Schritte je Sekunde</translation>
    </message>
    <message>
        <source>1 step</source>
        <translation>1 Schritt</translation>
    </message>
    <message>
        <source>%1 steps</source>
        <translation>%1 Schritte</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Schneller</translation>
    </message>
    <message>
        <source>Ten times as many steps a tick, up to 1000</source>
        <translation>Zehnmal so viele Schritte je Takt, bis 1000</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Langsamer</translation>
    </message>
    <message>
        <source>A tenth as many steps a tick, down to 1</source>
        <translation>Ein Zehntel so viele Schritte je Takt, bis hinab zu 1</translation>
    </message>
    <message>
        <source>Nudge Outward</source>
        <translation>Nach außen anstoßen</translation>
    </message>
    <message>
        <source>Push the particle outward by a small part of the circular speed where it is (the size is set in Set Start)</source>
        <translation>Das Teilchen um einen kleinen Teil der Kreisbahngeschwindigkeit an seinem Ort nach außen stoßen (die Größe wird unter „Start festlegen“ eingestellt)</translation>
    </message>
    <message>
        <source>Nudge Inward</source>
        <translation>Nach innen anstoßen</translation>
    </message>
    <message>
        <source>Push the particle inward by a small part of the circular speed where it is (the size is set in Set Start)</source>
        <translation>Das Teilchen um einen kleinen Teil der Kreisbahngeschwindigkeit an seinem Ort nach innen stoßen (die Größe wird unter „Start festlegen“ eingestellt)</translation>
    </message>
    <message>
        <source>Keep Newtonian Twin</source>
        <translation>Newtonschen Zwilling behalten</translation>
    </message>
    <message>
        <source>Keep one turn of the Newtonian orbit with the same start radius and angular momentum L, for comparison: what differs is the field&apos;s doing</source>
        <translation>Einen Umlauf der newtonschen Bahn mit demselben Startradius und Drehimpuls L zum Vergleich behalten: was sich unterscheidet, bewirkt das Feld</translation>
    </message>
</context>
<context>
    <name>OrbitDataWindow</name>
    <message>
        <source>Orbit Data</source>
        <translation>Bahndaten</translation>
    </message>
    <message>
        <source>This Orbit</source>
        <translation>Diese Bahn</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Vergleich</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>Kept %1</source>
        <translation>Behaltene %1</translation>
    </message>
    <message>
        <source>Far observer&apos;s time t against proper time τ</source>
        <translation>Zeit t des fernen Beobachters gegen die Eigenzeit τ</translation>
    </message>
    <message>
        <source>Radius r against the far observer&apos;s t</source>
        <translation>Radius r gegen das t des fernen Beobachters</translation>
    </message>
    <message>
        <source>What the clocks&apos; plot shows: how the far observer&apos;s time runs against the particle&apos;s own, or the radius as the far observer times it</source>
        <translation>Was der Uhrenplot zeigt: wie die Zeit des fernen Beobachters gegen die des Teilchens läuft, oder den Radius nach der Uhr des fernen Beobachters</translation>
    </message>
    <message>
        <source>$t$ (units of GM)</source>
        <translation>$t$ (in Einheiten von GM)</translation>
    </message>
    <message>
        <source>t (units of GM)</source>
        <translation>t (in Einheiten von GM)</translation>
    </message>
    <message>
        <source>r (units of GM)</source>
        <translation>r (in Einheiten von GM)</translation>
    </message>
    <message>
        <source>Far observer&apos;s t against the particle&apos;s $t$</source>
        <translation>t des fernen Beobachters gegen das $t$ des Teilchens</translation>
    </message>
    <message>
        <source>r against the far observer&apos;s t</source>
        <translation>r gegen das t des fernen Beobachters</translation>
    </message>
    <message>
        <source>t → ∞</source>
        <translation>t → ∞</translation>
    </message>
    <message>
        <source>Clocks</source>
        <translation>Uhren</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>OrbitNotes</name>
    <message>
        <source>Step too coarse: the exact orbit turns at r = %1. Choose a smaller step.</source>
        <translation>Schritt zu grob: die exakte Bahn kehrt bei r = %1 um. Wählen Sie einen kleineren Schritt.</translation>
    </message>
    <message>
        <source>Step too coarse: the run turned at r = %1, where the exact orbit never turns. Choose a smaller step.</source>
        <translation>Schritt zu grob: der Lauf kehrte bei r = %1 um, wo die exakte Bahn nie umkehrt. Wählen Sie einen kleineren Schritt.</translation>
    </message>
    <message>
        <source>Step too coarse: the run reached r = %1, beyond the exact orbit&apos;s %2 to %3. Choose a smaller step.</source>
        <translation>Schritt zu grob: der Lauf erreichte r = %1, jenseits von %2 bis %3 der exakten Bahn. Wählen Sie einen kleineren Schritt.</translation>
    </message>
    <message>
        <source>Inside the horizon since τ = %1</source>
        <translation>Innerhalb des Horizonts seit τ = %1</translation>
    </message>
    <message>
        <source>Fell to the centre at τ = %1</source>
        <translation>Ins Zentrum gefallen bei τ = %1</translation>
    </message>
    <message>
        <source>Started inside the horizon</source>
        <translation>Innerhalb des Horizonts gestartet</translation>
    </message>
    <message>
        <source>Crossed the horizon at τ = %1</source>
        <translation>Horizont überschritten bei τ = %1</translation>
    </message>
    <message>
        <source>No circular orbit at this radius</source>
        <translation>Keine Kreisbahn bei diesem Radius</translation>
    </message>
    <message>
        <source>No real energy for this start</source>
        <translation>Keine reelle Energie für diesen Start</translation>
    </message>
    <message>
        <source>Orbit no longer computable at τ = %1</source>
        <translation>Bahn nicht mehr berechenbar bei τ = %1</translation>
    </message>
    <message>
        <source>No motion at this radius for this L and E</source>
        <translation>Keine Bewegung bei diesem Radius für dieses L und E</translation>
    </message>
</context>
<context>
    <name>OrbitOverlays</name>
    <message>
        <source>ISCO</source>
        <translation>ISCO</translation>
    </message>
    <message>
        <source>ISCO pro</source>
        <translation>ISCO pro</translation>
    </message>
    <message>
        <source>ISCO retro</source>
        <translation>ISCO retro</translation>
    </message>
    <message>
        <source>photon orbit</source>
        <translation>Photonenbahn</translation>
    </message>
    <message>
        <source>photon orbit pro</source>
        <translation>Photonenbahn pro</translation>
    </message>
    <message>
        <source>photon orbit retro</source>
        <translation>Photonenbahn retro</translation>
    </message>
    <message>
        <source>ergosphere</source>
        <translation>Ergosphäre</translation>
    </message>
</context>
<context>
    <name>OrbitPlot</name>
    <message>
        <source>units of GM</source>
        <translation>Einheiten von GM</translation>
    </message>
    <message>
        <source>units|of|GM)</source>
        <translation>Einheiten|von|GM)</translation>
    </message>
</context>
<context>
    <name>OrbitReadouts</name>
    <message>
        <source>none: the start made no orbit</source>
        <translation>keine: der Start ergab keine Bahn</translation>
    </message>
    <message>
        <source>ended: step too coarse (the exact orbit turns at r = %1)</source>
        <translation>beendet: Schritt zu grob (die exakte Bahn kehrt bei r = %1 um)</translation>
    </message>
    <message>
        <source>step too coarse: the run turned at r = %1, where the exact orbit never turns</source>
        <translation>Schritt zu grob: der Lauf kehrte bei r = %1 um, wo die exakte Bahn nie umkehrt</translation>
    </message>
    <message>
        <source>step too coarse: the run reached r = %1, beyond the exact orbit&apos;s %2 to %3</source>
        <translation>Schritt zu grob: der Lauf erreichte r = %1, jenseits von %2 bis %3 der exakten Bahn</translation>
    </message>
    <message>
        <source>not ended</source>
        <translation>nicht beendet</translation>
    </message>
    <message>
        <source>ended: fell to the centre</source>
        <translation>beendet: ins Zentrum gefallen</translation>
    </message>
    <message>
        <source>ended: started inside the horizon</source>
        <translation>beendet: innerhalb des Horizonts gestartet</translation>
    </message>
    <message>
        <source>ended: crossed the horizon</source>
        <translation>beendet: Horizont überschritten</translation>
    </message>
    <message>
        <source>not started: no circular orbit at r0</source>
        <translation>nicht gestartet: keine Kreisbahn bei r0</translation>
    </message>
    <message>
        <source>not started: no real energy</source>
        <translation>nicht gestartet: keine reelle Energie</translation>
    </message>
    <message>
        <source>ended: a step was not a finite number</source>
        <translation>beendet: ein Schritt ergab keine endliche Zahl</translation>
    </message>
    <message>
        <source>stopped: trajectory memory limit reached</source>
        <translation>angehalten: Speichergrenze der Bahnkurve erreicht</translation>
    </message>
    <message>
        <source>∞ (inside the horizon from the start)</source>
        <translation>∞ (von Anfang an innerhalb des Horizonts)</translation>
    </message>
    <message>
        <source>∞ (horizon crossed at τ = %1)</source>
        <translation>∞ (Horizont überschritten bei τ = %1)</translation>
    </message>
    <message>
        <source>not a number here</source>
        <translation>hier keine Zahl</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>%1 prograde, %2 retrograde</source>
        <translation>%1 prograd, %2 retrograd</translation>
    </message>
    <message>
        <source>none: not bound</source>
        <translation>keine: nicht gebunden</translation>
    </message>
    <message>
        <source>%1 (circular)</source>
        <translation>%1 (Kreisbahn)</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>%1 per orbit</source>
        <translation>%1 pro Umlauf</translation>
    </message>
    <message>
        <source>Circular, stable: a nudge makes it oscillate about r0</source>
        <translation>Kreisbahn, stabil: ein Anstoß lässt sie um r0 schwingen</translation>
    </message>
    <message>
        <source>Circular, unstable: any nudge sends it in or out</source>
        <translation>Kreisbahn, instabil: jeder Anstoß treibt sie nach innen oder außen</translation>
    </message>
    <message>
        <source>Circular at the ISCO: marginally stable</source>
        <translation>Kreisbahn auf der ISCO: marginal stabil</translation>
    </message>
    <message>
        <source>Bound: %1 to %2</source>
        <translation>Gebunden: %1 bis %2</translation>
    </message>
    <message>
        <source>Separatrix: whirls ever closer to the circle at r = %1</source>
        <translation>Separatrix: windet sich immer enger an den Kreis bei r = %1 heran</translation>
    </message>
    <message>
        <source>Plunging: no inner turning point</source>
        <translation>Sturzbahn: kein innerer Umkehrpunkt</translation>
    </message>
    <message>
        <source>Unbound: no outer turning point</source>
        <translation>Ungebunden: kein äußerer Umkehrpunkt</translation>
    </message>
    <message>
        <source>Inside the horizon: no orbit outside it</source>
        <translation>Innerhalb des Horizonts: keine Bahn außerhalb</translation>
    </message>
    <message>
        <source>diverges</source>
        <translation>divergiert</translation>
    </message>
    <message>
        <source>%1 (classical)</source>
        <translation>%1 (klassisch)</translation>
    </message>
    <message>
        <source>Energy drift</source>
        <translation>Energiedrift</translation>
    </message>
    <message>
        <source>Energy drift, largest</source>
        <translation>Energiedrift, größte</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>Turning points</source>
        <translation>Umkehrpunkte</translation>
    </message>
    <message>
        <source>Periapsis advance, exact</source>
        <translation>Periapsisdrehung, exakt</translation>
    </message>
    <message>
        <source>%1 per orbit at p = %2, e = %3</source>
        <translation>%1 pro Umlauf bei p = %2, e = %3</translation>
    </message>
    <message>
        <source>Periapsis advance, weak field</source>
        <translation>Periapsisdrehung, schwaches Feld</translation>
    </message>
    <message>
        <source>Periapsis advance, measured</source>
        <translation>Periapsisdrehung, gemessen</translation>
    </message>
    <message>
        <source>none yet: needs two periapses</source>
        <translation>noch keine: braucht zwei Periapsisdurchgänge</translation>
    </message>
    <message>
        <source>Horizon</source>
        <translation>Horizont</translation>
    </message>
    <message>
        <source>Ergosphere</source>
        <translation>Ergosphäre</translation>
    </message>
    <message>
        <source>Photon orbit</source>
        <translation>Photonenbahn</translation>
    </message>
    <message>
        <source>%1 (%2 turn)</source>
        <translation>%1 (%2 Umlauf)</translation>
    </message>
    <message>
        <source>%1 (%2 turns)</source>
        <translation>%1 (%2 Umläufe)</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Startwerte</translation>
    </message>
    <message>
        <source>Orbit</source>
        <translation>Bahn</translation>
    </message>
    <message>
        <source>%1 (the last point outside the horizon)</source>
        <translation>%1 (der letzte Punkt außerhalb des Horizonts)</translation>
    </message>
    <message>
        <source>∞ (horizon crossed at τ = %1; exactly at %2)</source>
        <translation>∞ (Horizont überschritten bei τ = %1; exakt bei %2)</translation>
    </message>
    <message>
        <source>%1 (the horizon exactly at τ = %2)</source>
        <translation>%1 (der Horizont exakt bei τ = %2)</translation>
    </message>
    <message>
        <source>not started: no motion at r0 for this L and E</source>
        <translation>nicht gestartet: keine Bewegung bei r0 für dieses L und E</translation>
    </message>
    <message>
        <source>advance so far: %1° per orbit</source>
        <translation>Periapsisdrehung bisher: %1° pro Umlauf</translation>
    </message>
    <message>
        <source>advance so far: none yet</source>
        <translation>Periapsisdrehung bisher: noch keine</translation>
    </message>
</context>
<context>
    <name>OrbitStart</name>
    <message>
        <source>The radius must be from 1e-75 to 1e75.</source>
        <translation>Der Radius muss zwischen 1e-75 und 1e75 liegen.</translation>
    </message>
    <message>
        <source>The angular-speed fraction must be from -1 to 1.</source>
        <translation>Der Anteil der Winkelgeschwindigkeit muss zwischen -1 und 1 liegen.</translation>
    </message>
    <message>
        <source>The spin must be from 0 to 1.</source>
        <translation>Der Spin muss zwischen 0 und 1 liegen.</translation>
    </message>
    <message>
        <source>The steps per period must be from %1.</source>
        <translation>Die Schritte je Umlauf müssen von %1 reichen.</translation>
    </message>
    <message>
        <source>Newtonian gravity takes no spin: a must be 0.</source>
        <translation>Newtonsche Gravitation kennt keinen Spin: a muss 0 sein.</translation>
    </message>
    <message>
        <source>No circular orbit at r = %1: %2.</source>
        <translation>Keine Kreisbahn bei r = %1: %2.</translation>
    </message>
    <message>
        <source>No real energy for this start (E² &lt; 0 at r = %1): start faster or farther out.</source>
        <translation>Keine reelle Energie für diesen Start (E² &lt; 0 bei r = %1): starten Sie schneller oder weiter außen.</translation>
    </message>
    <message>
        <source>The start&apos;s energy or angular momentum is not finite at r = %1.</source>
        <translation>Energie oder Drehimpuls des Starts sind bei r = %1 nicht endlich.</translation>
    </message>
    <message>
        <source>any r &gt; 0 for a Newtonian orbit</source>
        <translation>jedes r &gt; 0 für eine newtonsche Bahn</translation>
    </message>
    <message>
        <source>r &gt; 3 for a prograde Schwarzschild orbit</source>
        <translation>r &gt; 3 für eine prograde Schwarzschild-Bahn</translation>
    </message>
    <message>
        <source>r &gt; 3 for a retrograde Schwarzschild orbit</source>
        <translation>r &gt; 3 für eine retrograde Schwarzschild-Bahn</translation>
    </message>
    <message>
        <source>r &gt; %1 for a prograde Kerr orbit with a = %2</source>
        <translation>r &gt; %1 für eine prograde Kerr-Bahn mit a = %2</translation>
    </message>
    <message>
        <source>r &gt; %1 for a retrograde Kerr orbit with a = %2</source>
        <translation>r &gt; %1 für eine retrograde Kerr-Bahn mit a = %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>The angular momentum L must be from -1e75 to 1e75.</source>
        <translation>Der Drehimpuls L muss zwischen -1e75 und 1e75 liegen.</translation>
    </message>
    <message>
        <source>The energy E must be from -1e75 to 1e75.</source>
        <translation>Die Energie E muss zwischen -1e75 und 1e75 liegen.</translation>
    </message>
    <message>
        <source>r &gt; %1 for a start by L with a = %2</source>
        <translation>r &gt; %1 für einen Start nach L mit a = %2</translation>
    </message>
    <message>
        <source>r &gt; %1 for a start by L</source>
        <translation>r &gt; %1 für einen Start nach L</translation>
    </message>
</context>
<context>
    <name>PlotExport</name>
    <message>
        <source>Quillon plot</source>
        <translation>Quillon-Diagramm</translation>
    </message>
</context>
<context>
    <name>PlotFiles</name>
    <message>
        <source>The plot could not be saved as %1: %2.</source>
        <translation>Das Diagramm konnte nicht als %1 gespeichert werden: %2.</translation>
    </message>
</context>
<context>
    <name>PotentialPlot</name>
    <message>
        <source>horizon</source>
        <translation>Horizont</translation>
    </message>
    <message>
        <source>ergo</source>
        <translation>Ergo</translation>
    </message>
    <message>
        <source>photon</source>
        <translation>Photon</translation>
    </message>
    <message>
        <source>photon retro</source>
        <translation>Photon retro</translation>
    </message>
    <message>
        <source>ISCO retro</source>
        <translation>ISCO retro</translation>
    </message>
    <message>
        <source>r (units of GM)</source>
        <translation>r (in Einheiten von GM)</translation>
    </message>
    <message>
        <source>Effective potential for L = %1</source>
        <translation>Effektives Potential für L = %1</translation>
    </message>
    <message>
        <source>photon pro</source>
        <translation>Photon pro</translation>
    </message>
    <message>
        <source>ISCO pro</source>
        <translation>ISCO pro</translation>
    </message>
</context>
<context>
    <name>PotentialPlotWidget</name>
    <message>
        <source>Effective potential plot</source>
        <translation>Diagramm des effektiven Potentials</translation>
    </message>
    <message>
        <source>No orbit; %1</source>
        <translation>Keine Bahn; %1</translation>
    </message>
    <message>
        <source>Effective potential for L = %1, energy %2, the particle at r = %3; %4</source>
        <translation>Effektives Potential für L = %1, Energie %2, das Teilchen bei r = %3; %4</translation>
    </message>
</context>
<context>
    <name>PrinterGraphics</name>
    <message>
        <source>The plot could not be printed to %1: %2.</source>
        <translation>Das Diagramm konnte nicht nach %1 gedruckt werden: %2.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; for a language written right to left, &quot;LTR&quot; for one written left to right</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The export replaces:</source>
        <translation>Der Export ersetzt:</translation>
    </message>
    <message>
        <source>An earlier export with more kept orbits left these beside them; they are removed:</source>
        <translation>Ein früherer Export mit mehr behaltenen Bahnen hat diese daneben gelassen; sie werden entfernt:</translation>
    </message>
    <message>
        <source>Replace the files of an earlier export in %1?</source>
        <translation>Die Dateien eines früheren Exports in %1 ersetzen?</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>RunOptions</name>
    <message>
        <source>start the continuous run at once, as Go Continuously does</source>
        <translation>den fortlaufenden Lauf sofort starten, wie es „Fortlaufend“ tut</translation>
    </message>
    <message>
        <source>1, 10, 100 or 1000</source>
        <translation>1, 10, 100 oder 1000</translation>
    </message>
    <message>
        <source>steps a tick of the continuous run, 1, 10, 100 or 1000, as Orbit &gt; Run Speed chooses (default 1)</source>
        <translation>Schritte je Takt des fortlaufenden Laufs, 1, 10, 100 oder 1000, wie Umlauf &gt; Tempo sie wählt (Vorgabe 1)</translation>
    </message>
</context>
<context>
    <name>StartDialog</name>
    <message>
        <source>Set Start</source>
        <translation>Start festlegen</translation>
    </message>
    <message>
        <source>General relativity (off: Newtonian gravity)</source>
        <translation>Allgemeine Relativitätstheorie (aus: newtonsche Gravitation)</translation>
    </message>
    <message>
        <source>Initial r (GM):</source>
        <translation>Anfangs-r (GM):</translation>
    </message>
    <message>
        <source>Angular speed (fraction of circular, -1 to 1):</source>
        <translation>Winkelgeschwindigkeit (Anteil der Kreisbahn, -1 bis 1):</translation>
    </message>
    <message>
        <source>Spin a (0 to 1):</source>
        <translation>Spin a (0 bis 1):</translation>
    </message>
    <message>
        <source>The %1 must be a number from %2 to %3 with at most three decimals.</source>
        <translation>%1: eine Zahl von %2 bis %3 mit höchstens drei Nachkommastellen.</translation>
    </message>
    <message>
        <source>The initial r must be a number greater than 0.</source>
        <translation>Das Anfangs-r muss eine Zahl größer als 0 sein.</translation>
    </message>
    <message>
        <source>angular-speed fraction</source>
        <translation>Anteil der Winkelgeschwindigkeit</translation>
    </message>
    <message>
        <source>spin</source>
        <translation>Spin</translation>
    </message>
    <message>
        <source>The steps per period must be a whole number from %1 to %2.</source>
        <translation>Die Schritte je Umlauf müssen eine ganze Zahl von %1 bis %2 sein.</translation>
    </message>
    <message>
        <source>Steps per period (%1 to %2):</source>
        <translation>Schritte pro Periode (%1 bis %2):</translation>
    </message>
    <message>
        <source>Nudge (fraction of the circular speed, up to 1):</source>
        <translation>Anstoß (Anteil der Kreisbahngeschwindigkeit, bis 1):</translation>
    </message>
    <message>
        <source>The nudge must be a number greater than 0 and at most 1.</source>
        <translation>Der Anstoß muss eine Zahl größer als 0 und höchstens 1 sein.</translation>
    </message>
    <message>
        <source>Angular speed (fraction of circular)</source>
        <translation>Winkelgeschwindigkeit (Anteil der Kreisbahn)</translation>
    </message>
    <message>
        <source>Angular momentum L, at rest at r</source>
        <translation>Drehimpuls L, radial in Ruhe bei r</translation>
    </message>
    <message>
        <source>L and energy E, moving inwards at r</source>
        <translation>L und Energie E, bei r nach innen bewegt</translation>
    </message>
    <message>
        <source>Start by:</source>
        <translation>Start durch:</translation>
    </message>
    <message>
        <source>Angular momentum L (GM/c, negative retrograde):</source>
        <translation>Drehimpuls L (GM/c, negativ retrograd):</translation>
    </message>
    <message>
        <source>Energy E (per unit mass; Newton: v²/2 − 1/r + L²/2r²):</source>
        <translation>Energie E (pro Masse; Newton: v²/2 − 1/r + L²/2r²):</translation>
    </message>
    <message>
        <source>The angular momentum L must be a number from -1e75 to 1e75.</source>
        <translation>Der Drehimpuls L muss eine Zahl von -1e75 bis 1e75 sein.</translation>
    </message>
    <message>
        <source>The energy E must be a number from -1e75 to 1e75.</source>
        <translation>Die Energie E muss eine Zahl von -1e75 bis 1e75 sein.</translation>
    </message>
</context>
<context>
    <name>StartOptions</name>
    <message>
        <source>a number from 1e-75 to 1e75</source>
        <translation>eine Zahl von 1e-75 bis 1e75</translation>
    </message>
    <message>
        <source>initial radius in GM, 1e-75 to 1e75 (default 15)</source>
        <translation>Anfangsradius in GM, 1e-75 bis 1e75 (Vorgabe 15)</translation>
    </message>
    <message>
        <source>a number from -1 to 1</source>
        <translation>eine Zahl von -1 bis 1</translation>
    </message>
    <message>
        <source>initial angular speed as a fraction of the circular one, -1 to 1, negative is retrograde (default 0)</source>
        <translation>Anfangswinkelgeschwindigkeit als Anteil der Kreisbahngeschwindigkeit, -1 bis 1, negativ ist retrograd (Vorgabe 0)</translation>
    </message>
    <message>
        <source>a number from 0 to 1</source>
        <translation>eine Zahl von 0 bis 1</translation>
    </message>
    <message>
        <source>spin of the central object, 0 to 1 (default 0)</source>
        <translation>Spin des Zentralkörpers, 0 bis 1 (Vorgabe 0)</translation>
    </message>
    <message>
        <source>Newtonian gravity instead of general relativity (spin must be 0)</source>
        <translation>newtonsche Gravitation statt Allgemeiner Relativitätstheorie (Spin muss 0 sein)</translation>
    </message>
    <message>
        <source>a whole number from %1</source>
        <translation>eine ganze Zahl von %1</translation>
    </message>
    <message>
        <source>steps per period of the circular orbit, %1 (default 100)</source>
        <translation>Schritte je Umlauf der Kreisbahn, %1 (Vorgabe 100)</translation>
    </message>
    <message>
        <source>--spin must be 0 with --newton</source>
        <translation>--spin muss mit --newton 0 sein</translation>
    </message>
    <message>
        <source>a number from -1e75 to 1e75</source>
        <translation>eine Zahl von -1e75 bis 1e75</translation>
    </message>
    <message>
        <source>start by the angular momentum L per unit mass instead of --omfrac: at rest radially at r0, negative is retrograde, 0 a radial drop</source>
        <translation>beginnt mit dem Drehimpuls L je Masseneinheit statt --omfrac: bei r0 ohne Bewegung zum Zentrum, negativ ist retrograd, 0 ein gerader Fall ins Zentrum</translation>
    </message>
    <message>
        <source>with --L, the energy per unit mass (for --newton the classical energy): the particle moves inwards at r0 with the radial speed the two leave</source>
        <translation>mit --L die Energie je Masseneinheit (bei --newton die klassische Energie): das Teilchen bewegt sich bei r0 mit der Geschwindigkeit zum Zentrum hin, die beide übrig lassen</translation>
    </message>
    <message>
        <source>--E needs --L: an energy alone fixes no orbit at r0</source>
        <translation>--E braucht --L: eine Energie allein legt bei r0 keine Bahn fest</translation>
    </message>
    <message>
        <source>--L and --omfrac exclude each other: a start is given by one of them</source>
        <translation>--L und --omfrac schließen einander aus: ein Anfang wird durch eines von beiden gegeben</translation>
    </message>
</context>
<context>
    <name>TrajectoryFiles</name>
    <message>
        <source>The trajectory could not be saved as %1: %2.</source>
        <translation>Die Bahnkurve konnte nicht als %1 gespeichert werden: %2.</translation>
    </message>
</context>
<context>
    <name>TrajectoryLimit</name>
    <message>
        <source>Trajectory memory limit reached: %1 points. Reset to go on.</source>
        <translation>Speichergrenze der Bahnkurve erreicht: %1 Punkte. Zum Weitermachen zurücksetzen.</translation>
    </message>
    <message>
        <source>Trajectory memory limit reached: %1 points, %2 of them in kept orbits. Reset or Clear Kept Orbits to go on.</source>
        <translation>Speichergrenze der Bahnkurve erreicht: %1 Punkte, %2 davon in behaltenen Bahnen. Zum Weitermachen zurücksetzen oder „Behaltene Bahnen löschen“ wählen.</translation>
    </message>
</context>
<context>
    <name>ViewCommands</name>
    <message>
        <source>Orbit Data</source>
        <translation>Bahndaten</translation>
    </message>
    <message>
        <source>Show r, E, L, the turning points, the precession and the effective potential of the current orbit in a window of their own</source>
        <translation>r, E, L, die Umkehrpunkte, die Präzession und das effektive Potential der aktuellen Bahn in einem eigenen Fenster zeigen</translation>
    </message>
    <message>
        <source>Show Horizon</source>
        <translation>&amp;Horizont zeigen</translation>
    </message>
    <message>
        <source>Draw the central object as a disk of the horizon&apos;s radius</source>
        <translation>Den Zentralkörper als Scheibe mit dem Radius des Horizonts zeichnen</translation>
    </message>
    <message>
        <source>Show Special Orbits</source>
        <translation>Besondere &amp;Bahnen zeigen</translation>
    </message>
    <message>
        <source>Draw the innermost stable circular orbit, the photon orbit and the ergosphere as labelled circles</source>
        <translation>Die innerste stabile Kreisbahn, die Photonenbahn und die Ergosphäre als beschriftete Kreise zeichnen</translation>
    </message>
    <message>
        <source>Connect Dots</source>
        <translation>Punkte &amp;verbinden</translation>
    </message>
    <message>
        <source>Join the dots with a thin line and mark the latest one with an arrow</source>
        <translation>Die Punkte mit einer dünnen Linie verbinden und den neuesten mit einem Pfeil markieren</translation>
    </message>
    <message>
        <source>Larger Plot Text</source>
        <translation>Diagrammtext &amp;größer</translation>
    </message>
    <message>
        <source>Smaller Plot Text</source>
        <translation>Diagrammtext &amp;kleiner</translation>
    </message>
    <message>
        <source>Make the plot&apos;s labels, titles and dots smaller again</source>
        <translation>Beschriftungen, Titel und Punkte des Diagramms wieder verkleinern</translation>
    </message>
    <message>
        <source>Normal Plot Text</source>
        <translation>Diagrammtext &amp;normal</translation>
    </message>
    <message>
        <source>Show the plot&apos;s labels, titles and dots at their normal size</source>
        <translation>Beschriftungen, Titel und Punkte des Diagramms in normaler Größe zeigen</translation>
    </message>
    <message>
        <source>Light Rays</source>
        <translation>Lichtstrahlen</translation>
    </message>
    <message>
        <source>Send light rays past the hole in a window of their own: which are bent, which are captured, and the shadow&apos;s edge</source>
        <translation>Lichtstrahlen in einem eigenen Fenster am Loch vorbeischicken: welche abgelenkt, welche eingefangen werden, und den Rand des Schattens</translation>
    </message>
    <message>
        <source>Orbit Comparison</source>
        <translation>Bahnvergleich</translation>
    </message>
    <message>
        <source>Show the current orbit and each kept one side by side: model, start, class, E, L, turning points, periapsis advance and how each ended</source>
        <translation>Die aktuelle Bahn und jede behaltene nebeneinander zeigen: Modell, Start, Klasse, E, L, Umkehrpunkte, Periapsisdrehung und wie jede endete</translation>
    </message>
    <message>
        <source>The plot text is as large as the plot&apos;s size allows. Make the window larger for larger text.</source>
        <translation>Die Schrift im Diagramm ist so groß, wie es seine Größe erlaubt. Vergrößern Sie das Fenster für größere Schrift.</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Show the main window on the whole screen, for a projector; F11 or Esc leaves it</source>
        <translation>Das Hauptfenster auf dem ganzen Bildschirm zeigen, für einen Projektor; F11 oder Esc verlässt es</translation>
    </message>
    <message>
        <source>Leave Full Screen</source>
        <translation>Vollbild verlassen</translation>
    </message>
    <message>
        <source>Show the main window at its own size again</source>
        <translation>Das Hauptfenster wieder in seiner eigenen Größe zeigen</translation>
    </message>
    <message>
        <source>3-D Orbit</source>
        <translation>3-D-Bahn</translation>
    </message>
    <message>
        <source>Follow an orbit off the equator in three dimensions, with its top and side views, its Carter constant, its three frequencies and its plane&apos;s precession</source>
        <translation>Eine Bahn außerhalb des Äquators in drei Dimensionen verfolgen, mit Drauf- und Seitenansicht, Carter-Konstante, den drei Frequenzen und der Präzession ihrer Ebene</translation>
    </message>
    <message>
        <source>Show Direction of Motion</source>
        <translation>Bewegungsrichtung zeigen</translation>
    </message>
    <message>
        <source>Ring the particle at its latest point and draw an arrow the way it moves, on the screen and in pictures</source>
        <translation>Das Teilchen an seinem letzten Punkt einkreisen und einen Pfeil in seine Bewegungsrichtung zeichnen, auf dem Bildschirm und in Bildern</translation>
    </message>
    <message>
        <source>Show Live Readout</source>
        <translation>Live-Anzeige zeigen</translation>
    </message>
    <message>
        <source>Show τ, the far observer&apos;s t, the orbit&apos;s class and the advance so far in large type in a free corner of the plot</source>
        <translation>τ, das t des fernen Beobachters, die Art der Bahn und die bisherige Periapsisdrehung in großer Schrift in einer freien Ecke des Diagramms zeigen</translation>
    </message>
    <message>
        <source>Make the plot&apos;s labels, titles and dots larger, and the texts and plots of Orbit Data, Light Rays and the handbook, to be read from the back of a room</source>
        <translation>Beschriftungen, Titel und Punkte des Diagramms vergrößern, dazu Texte und Diagramme von Bahndaten, Lichtstrahlen und Handbuch, damit man sie auch hinten im Raum lesen kann</translation>
    </message>
</context>
<context>
    <name>WindowOptions</name>
    <message>
        <source>a lesson file ending in .quillon</source>
        <translation>eine Lektionsdatei mit der Endung .quillon</translation>
    </message>
    <message>
        <source>open the lesson in FILE.quillon: its starts appear in Orbit &gt; Lesson</source>
        <translation>die Lektion in FILE.quillon öffnen: ihre Starts erscheinen unter Umlauf &gt; Lektion</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>die Version ausgeben und beenden</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>diesen Text zeigen</translation>
    </message>
    <message>
        <source>Usage: quillon [options] [FILE.quillon]
Opens the orbit window. Without options it starts as always: r0 15, falling from
rest under general relativity, 100 steps per period. The start options are those
of quillon-trace.
</source>
        <translation>Aufruf: quillon [Optionen] [FILE.quillon]
Öffnet das Bahnfenster. Ohne Optionen beginnt es wie immer: r0 15, aus der Ruhe
fallend nach der Allgemeinen Relativitätstheorie, 100 Schritte je Umlauf. Die
Startoptionen sind die von quillon-trace.
</translation>
    </message>
    <message>
        <source>Qt&apos;s own options are taken too: -platform NAME, -style NAME, -reverse and the
others every Qt program reads. --r0=6 is the same as --r0 6, and so on.
</source>
        <translation>Auch die Optionen von Qt werden angenommen: -platform NAME, -style NAME,
-reverse und die anderen, die jedes Qt-Programm liest. --r0=6 ist dasselbe wie
--r0 6 usw.
</translation>
    </message>
    <message>
        <source>Exit status: 0 the window was closed, 2 bad usage (no window opens), 4 the help
or version text could not be written.
</source>
        <translation>Rückgabewert: 0 das Fenster wurde geschlossen, 2 falscher Aufruf (kein Fenster
öffnet sich), 4 der Hilfe- oder Versionstext konnte nicht ausgegeben werden.
</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>(see --help)</source>
        <translation>(siehe --help)</translation>
    </message>
</context>
</TS>
