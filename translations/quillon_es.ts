<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AnimationDialog</name>
    <message>
        <source>An animation&apos;s frame is at most %1 pixels.</source>
        <translation>Un fotograma de la animación tiene como máximo %1 píxeles.</translation>
    </message>
    <message>
        <source>An animation&apos;s frame is at least %1 pixels a side.</source>
        <translation>Un fotograma de la animación tiene al menos %1 píxeles por lado.</translation>
    </message>
    <message>
        <source>An animation&apos;s frame needs an even width and height.</source>
        <translation>Un fotograma de la animación necesita un ancho y un alto pares.</translation>
    </message>
    <message>
        <source>Export Animation</source>
        <translation>Exportar animación</translation>
    </message>
    <message>
        <source>The trajectory as it grew (%1 points)</source>
        <translation>La trayectoria tal como creció (%1 puntos)</translation>
    </message>
    <message>
        <source>The next steps:</source>
        <translation>Los próximos pasos:</translation>
    </message>
    <message>
        <source>One orbit from here</source>
        <translation>Una órbita desde aquí</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>The run has ended; start it again to record what comes next.</source>
        <translation>La ejecución ha terminado; iníciela de nuevo para grabar lo que sigue.</translation>
    </message>
    <message>
        <source>The plot&apos;s size (%1)</source>
        <translation>El tamaño del gráfico (%1)</translation>
    </message>
    <message>
        <source>Width × height:</source>
        <translation>Ancho × alto:</translation>
    </message>
    <message>
        <source>Even numbers, up to %1</source>
        <translation>Números pares, hasta %1</translation>
    </message>
    <message>
        <source>Frame size</source>
        <translation>Tamaño del fotograma</translation>
    </message>
    <message>
        <source>%1 frames a second</source>
        <translation>%1 fotogramas por segundo</translation>
    </message>
    <message>
        <source>Steps a frame:</source>
        <translation>Pasos por fotograma:</translation>
    </message>
    <message>
        <source>The run&apos;s own speed (Run Speed: %1 steps a second)</source>
        <translation>La velocidad propia de la ejecución (Velocidad: %1 pasos por segundo)</translation>
    </message>
    <message>
        <source>Pace</source>
        <translation>Ritmo</translation>
    </message>
    <message>
        <source>Frame rate:</source>
        <translation>Fotogramas por segundo:</translation>
    </message>
    <message>
        <source>The whole trajectory</source>
        <translation>Toda la trayectoria</translation>
    </message>
    <message>
        <source>The latest points bright, older ones faded:</source>
        <translation>Los últimos puntos intensos, los anteriores atenuados:</translation>
    </message>
    <message>
        <source>Trail</source>
        <translation>Estela</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>The next steps must be a whole number from 1 to %1.</source>
        <translation>Los próximos pasos deben ser un número entero de 1 a %1.</translation>
    </message>
    <message>
        <source>The run has ended: there are no next steps to record. Record the trajectory as it grew, or start the run again.</source>
        <translation>La ejecución ha terminado: no hay próximos pasos que grabar. Grabe la trayectoria tal como creció o inicie la ejecución de nuevo.</translation>
    </message>
    <message>
        <source>The plot is %1 pixels: %2 Choose a size.</source>
        <translation>El gráfico mide %1 píxeles: %2 Elija un tamaño.</translation>
    </message>
    <message>
        <source>The size must be a width and a height in pixels, such as 1280 × 720.</source>
        <translation>El tamaño debe ser un ancho y un alto en píxeles, como 1280 × 720.</translation>
    </message>
    <message>
        <source>At %1 pixels the plot&apos;s frame finds no room beside its axes at this plot text size: choose a larger size.</source>
        <translation>Con %1 píxeles el marco del gráfico no cabe junto a sus ejes con este tamaño de texto: elija un tamaño mayor.</translation>
    </message>
    <message>
        <source>The steps a frame must be a whole number from 1 to %1.</source>
        <translation>Los pasos por fotograma deben ser un número entero de 1 a %1.</translation>
    </message>
    <message>
        <source>The bright points must be a whole number from 1 to %1.</source>
        <translation>Los puntos intensos deben ser un número entero de 1 a %1.</translation>
    </message>
    <message>
        <source>That makes %1 frames, %2 minutes; an animation lasts at most %3 minutes. Choose more steps a frame.</source>
        <translation>Eso da %1 fotogramas, %2 minutos; una animación dura como máximo %3 minutos. Elija más pasos por fotograma.</translation>
    </message>
    <message>
        <source>%1 frames at %2 frames a second: %3 s, %4 pixels.</source>
        <translation>%1 fotogramas a %2 fotogramas por segundo: %3 s, %4 píxeles.</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>There is not enough memory for this command. Reset, or clear the kept orbits, and try again.</source>
        <translation>No hay memoria suficiente para esta orden. Reinicie o borre las órbitas guardadas e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>This command could not be completed: %1.</source>
        <translation>No se pudo completar esta orden: %1.</translation>
    </message>
</context>
<context>
    <name>ControlColumn</name>
    <message>
        <source>Scroll the controls</source>
        <translation>Desplazar los controles</translation>
    </message>
    <message>
        <source>The window is lower than its controls: scroll to reach the rest of them</source>
        <translation>La ventana es más baja que sus controles: desplácela para llegar a los demás</translation>
    </message>
</context>
<context>
    <name>Examples</name>
    <message>
        <source>Circular Orbit</source>
        <translation>Órbita circular</translation>
    </message>
    <message>
        <source>At exactly the circular speed the particle keeps its radius: r 15, 1000 steps a turn.</source>
        <translation>Justo a la velocidad circular la partícula conserva su radio: r 15, 1000 pasos por vuelta.</translation>
    </message>
    <message>
        <source>Precessing Ellipse</source>
        <translation>Elipse en precesión</translation>
    </message>
    <message>
        <source>r 15 at 0.9 of the circular speed: each turn, the ellipse&apos;s closest point moves on.</source>
        <translation>r 15 a 0.9 de la velocidad circular: en cada vuelta, el punto más cercano de la elipse avanza.</translation>
    </message>
    <message>
        <source>Newton vs Schwarzschild</source>
        <translation>Newton frente a Schwarzschild</translation>
    </message>
    <message>
        <source>The same start under Newton (one closed ellipse, kept in colour) and under relativity (black), whose closest point moves on by 178° each orbit.</source>
        <translation>El mismo inicio con Newton (una elipse cerrada, guardada en color) y con la relatividad (negro), cuyo punto más cercano avanza 178° en cada órbita.</translation>
    </message>
    <message>
        <source>Plunge from Rest</source>
        <translation>Caída desde el reposo</translation>
    </message>
    <message>
        <source>Released at rest at r 15, the particle falls straight to the centre.</source>
        <translation>Soltada en reposo en r 15, la partícula cae directa al centro.</translation>
    </message>
    <message>
        <source>Marginally Stable Orbit (ISCO)</source>
        <translation>Órbita marginalmente estable (ISCO)</translation>
    </message>
    <message>
        <source>r 6, the innermost stable circular orbit: the circle holds, but ω 0.99 already falls in.</source>
        <translation>r 6, la órbita circular estable más interna: el círculo se mantiene, pero ω 0.99 ya cae.</translation>
    </message>
    <message>
        <source>Zoom-Whirl</source>
        <translation>Zoom-whirl (alejarse y girar)</translation>
    </message>
    <message>
        <source>Just enough angular momentum to escape capture: long zooms out, whirls near r 4.8.</source>
        <translation>El momento angular justo para escapar de la captura: largos viajes hacia fuera, giros cerca de r 4.8.</translation>
    </message>
    <message>
        <source>Frame Dragging: Prograde (a 0.9)</source>
        <translation>Arrastre de marco: prógrada (a 0.9)</translation>
    </message>
    <message>
        <source>Along the spin (a 0.9), from r 10 at 0.9 of the circular speed: a stable orbit that precesses.</source>
        <translation>A favor del giro (a 0.9), desde r 10 a 0.9 de la velocidad circular: una órbita estable que precesa.</translation>
    </message>
    <message>
        <source>Frame Dragging: Retrograde (a 0.9)</source>
        <translation>Arrastre de marco: retrógrada (a 0.9)</translation>
    </message>
    <message>
        <source>Against the spin (a 0.9), from r 10 at 0.9 of the circular speed: the particle is dragged and falls in.</source>
        <translation>Contra el giro (a 0.9), desde r 10 a 0.9 de la velocidad circular: la partícula es arrastrada y cae.</translation>
    </message>
    <message>
        <source>Frame Dragging off the Equator (a 0.9)</source>
        <translation>Arrastre fuera del ecuador (a 0.9)</translation>
    </message>
    <message>
        <source>Tilted 53° out of the plane (p 12, e 0.1, x 0.6, a 0.9), the orbit&apos;s plane turns about the spin axis by 14.2° each polar period, with the spin: Lense–Thirring&apos;s 4πa/p^(3/2) gives 15.6°.</source>
        <translation>Inclinada 53° fuera del plano (p 12, e 0.1, x 0.6, a 0.9), el plano de la órbita gira 14.2° alrededor del eje de giro en cada periodo polar, con el giro: el 4πa/p^(3/2) de Lense–Thirring da 15.6°.</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>Export Animation...</source>
        <translation>Exportar animación...</translation>
    </message>
    <message>
        <source>MP4 video (*.mp4)</source>
        <translation>Vídeo MP4 (*.mp4)</translation>
    </message>
    <message>
        <source>WebM video (*.webm)</source>
        <translation>Vídeo WebM (*.webm)</translation>
    </message>
    <message>
        <source>Animated GIF (*.gif)</source>
        <translation>GIF animado (*.gif)</translation>
    </message>
    <message>
        <source>Export Animation</source>
        <translation>Exportar animación</translation>
    </message>
    <message>
        <source>CSV table, %1 rows (*.csv)</source>
        <translation>Tabla CSV, %1 filas (*.csv)</translation>
    </message>
    <message>
        <source>CSV table, this run only: %1 rows (*.csv)</source>
        <translation>Tabla CSV, solo esta ejecución: %1 filas (*.csv)</translation>
    </message>
    <message>
        <source>CSV table, all %1 runs since Reset: %2 rows (*.csv)</source>
        <translation>Tabla CSV, las %1 ejecuciones desde el reinicio: %2 filas (*.csv)</translation>
    </message>
    <message>
        <source>Save Plot Image...</source>
        <translation>&amp;Guardar imagen del gráfico...</translation>
    </message>
    <message>
        <source>Save the plot as a PNG picture (1x, 2x or 4x its pixels), an SVG drawing or a PDF page</source>
        <translation>Guardar el gráfico como imagen PNG (1x, 2x o 4x sus píxeles), dibujo SVG o página PDF</translation>
    </message>
    <message>
        <source>Export Trajectory...</source>
        <translation>&amp;Exportar trayectoria...</translation>
    </message>
    <message>
        <source>Save the trajectory&apos;s steps as CSV (step, tau, r, phi, x, y); each kept orbit goes into a file of its own beside it</source>
        <translation>Guardar los pasos de la trayectoria como CSV (step, tau, r, phi, x, y); cada órbita guardada va a un archivo propio al lado</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Print the plot on one page, with the run&apos;s parameters under it</source>
        <translation>Imprimir el gráfico en una página, con los parámetros de la ejecución debajo</translation>
    </message>
    <message>
        <source>Copy the plot to the clipboard as a picture</source>
        <translation>Copiar el gráfico al portapapeles como imagen</translation>
    </message>
    <message>
        <source>Save Plot Image</source>
        <translation>Guardar imagen del gráfico</translation>
    </message>
    <message>
        <source>Export Trajectory</source>
        <translation>Exportar trayectoria</translation>
    </message>
    <message>
        <source>Exporting the trajectory...</source>
        <translation>Exportando la trayectoria…</translation>
    </message>
    <message>
        <source>The trajectory was exported, but these files of an earlier export could not be removed:
%1</source>
        <translation>La trayectoria se exportó, pero estos archivos de una exportación anterior no se pudieron eliminar:
%1</translation>
    </message>
    <message>
        <source>Record the trajectory as it grew, the next steps or one orbit as a video for slides: MP4, WebM or an animated GIF of the plot</source>
        <translation>Grabar la trayectoria tal como creció, los próximos pasos o una órbita como vídeo para diapositivas: MP4, WebM o un GIF animado del gráfico</translation>
    </message>
</context>
<context>
    <name>HandbookWindow</name>
    <message>
        <source>Quillon Handbook</source>
        <translation>Manual de Quillon</translation>
    </message>
    <message>
        <source>qrc:/docs/handbook.md</source>
        <extracomment>The handbook&apos;s file in this language, made from docs/handbook.md: qrc:/docs/handbook.&lt;language&gt;.md</extracomment>
        <translation>qrc:/docs/handbook.es.md</translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>Quillon &amp;Handbook</source>
        <translation>&amp;Manual de Quillon</translation>
    </message>
    <message>
        <source>Read the user&apos;s guide: the controls, the menus, teaching examples and the trace tool</source>
        <translation>Leer la guía del usuario: los controles, los menús, ejemplos para clase y la herramienta quillon-trace</translation>
    </message>
    <message>
        <source>&amp;About Quillon</source>
        <translation>&amp;Acerca de Quillon</translation>
    </message>
    <message>
        <source>Version, licence and the physics behind the program</source>
        <translation>Versión, licencia y la física detrás del programa</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Acerca de &amp;Qt</translation>
    </message>
    <message>
        <source>The version and licence of the Qt toolkit</source>
        <translation>Versión y licencia de la biblioteca Qt</translation>
    </message>
    <message>
        <source>About Quillon</source>
        <translation>Acerca de Quillon</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Quillon %1&lt;/h3&gt;&lt;p&gt;A teaching tool for general relativity: the orbit of a test particle around a black hole, Newtonian, Schwarzschild or equatorial Kerr, drawn dot by dot.&lt;/p&gt;&lt;p&gt;Copyright © %2 %3.&lt;br&gt;Licence: %4, the GNU General Public License, version 3 or any later version. This program comes with absolutely no warranty.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%5&quot;&gt;%5&lt;/a&gt;&lt;/p&gt;&lt;p&gt;The physics it draws on:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;J. M. Bardeen, W. H. Press and S. A. Teukolsky, &lt;i&gt;Rotating black holes: locally nonrotating frames, energy extraction, and scalar synchrotron radiation&lt;/i&gt;, ApJ 178, 347 (1972): the innermost stable circular orbit, the photon orbit and the horizon of a spinning black hole.&lt;/li&gt;&lt;li&gt;C. Darwin, &lt;i&gt;The gravity field of a particle&lt;/i&gt;, Proc. R. Soc. A 249, 180 (1959): the periapsis advance of a Schwarzschild orbit in closed form.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;h3&gt;Quillon %1&lt;/h3&gt;&lt;p&gt;Una herramienta didáctica de relatividad general: la órbita de una partícula de prueba alrededor de un agujero negro, newtoniana, de Schwarzschild o de Kerr ecuatorial, dibujada punto a punto.&lt;/p&gt;&lt;p&gt;Copyright © %2 %3.&lt;br&gt;Licencia: %4, la Licencia Pública General de GNU, versión 3 o cualquier versión posterior. Este programa se ofrece sin ninguna garantía.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%5&quot;&gt;%5&lt;/a&gt;&lt;/p&gt;&lt;p&gt;La física en la que se basa:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;J. M. Bardeen, W. H. Press y S. A. Teukolsky, &lt;i&gt;Rotating black holes: locally nonrotating frames, energy extraction, and scalar synchrotron radiation&lt;/i&gt;, ApJ 178, 347 (1972): la órbita circular estable más interna, la órbita de fotones y el horizonte de un agujero negro en rotación.&lt;/li&gt;&lt;li&gt;C. Darwin, &lt;i&gt;The gravity field of a particle&lt;/i&gt;, Proc. R. Soc. A 249, 180 (1959): el avance del periastro de una órbita de Schwarzschild en forma cerrada.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
</context>
<context>
    <name>Json</name>
    <message>
        <source>unexpected text after the end of the document</source>
        <translation>texto inesperado después del final del documento</translation>
    </message>
    <message>
        <source>the text ends where &apos;%1&apos; is expected %2</source>
        <translation>el texto termina donde se espera «%1» %2</translation>
    </message>
    <message>
        <source>expected &apos;%1&apos; %2</source>
        <translation>se esperaba «%1» %2</translation>
    </message>
    <message>
        <source>the text ends where a value is expected</source>
        <translation>el texto termina donde se espera un valor</translation>
    </message>
    <message>
        <source>nested more than %1 deep</source>
        <translation>anidado a más de %1 niveles</translation>
    </message>
    <message>
        <source>expected a value</source>
        <translation>se esperaba un valor</translation>
    </message>
    <message>
        <source>the text ends inside an object</source>
        <translation>el texto termina dentro de un objeto</translation>
    </message>
    <message>
        <source>expected a key in double quotes</source>
        <translation>se esperaba una clave entre comillas dobles</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; appears twice</source>
        <translation>la clave &quot;%1&quot; aparece dos veces</translation>
    </message>
    <message>
        <source>after a key</source>
        <translation>después de una clave</translation>
    </message>
    <message>
        <source>or &apos;}&apos; after a member</source>
        <translation>o «}» después de un miembro</translation>
    </message>
    <message>
        <source>the text ends inside a list</source>
        <translation>el texto termina dentro de una lista</translation>
    </message>
    <message>
        <source>or &apos;]&apos; after a list item</source>
        <translation>o «]» después de un elemento de lista</translation>
    </message>
    <message>
        <source>expected a digit</source>
        <translation>se esperaba una cifra</translation>
    </message>
    <message>
        <source>the number is beyond the range of the program&apos;s numbers</source>
        <translation>el número está fuera del rango de números del programa</translation>
    </message>
    <message>
        <source>expected four hexadecimal digits after \u</source>
        <translation>se esperaban cuatro cifras hexadecimales después de \u</translation>
    </message>
    <message>
        <source>a lone low surrogate in \u escape</source>
        <translation>un sustituto bajo solitario en un escape \u</translation>
    </message>
    <message>
        <source>a high surrogate without its low one</source>
        <translation>un sustituto alto sin su sustituto bajo</translation>
    </message>
    <message>
        <source>an unknown escape in a text</source>
        <translation>un escape desconocido en un texto</translation>
    </message>
    <message>
        <source>the text ends inside a quoted text</source>
        <translation>el texto termina dentro de un texto entre comillas</translation>
    </message>
    <message>
        <source>a control character inside a quoted text (write \n for a new line)</source>
        <translation>un carácter de control dentro de un texto entre comillas (escriba \n para una línea nueva)</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>línea %1, columna %2</translation>
    </message>
</context>
<context>
    <name>Legend</name>
    <message>
        <source>, nudged %1 times</source>
        <translation>, impulsada %1 veces</translation>
    </message>
    <message>
        <source>%1%2% at step %3</source>
        <translation>%1%2% en el paso %3</translation>
    </message>
    <message>
        <source>, nudged %1</source>
        <translation>, impulsada %1</translation>
    </message>
    <message>
        <source>, nudged %1, %2</source>
        <translation>, impulsada %1, %2</translation>
    </message>
    <message>
        <source>Newton, %1</source>
        <translation>Newton, %1</translation>
    </message>
    <message>
        <source>GR, %1</source>
        <translation>RG, %1</translation>
    </message>
    <message>
        <source>%1, %2, τ %3</source>
        <translation>%1, %2, τ %3</translation>
    </message>
    <message>
        <source>now: %1</source>
        <translation>ahora: %1</translation>
    </message>
    <message>
        <source>r %1, %2, a %3, %4 steps/period</source>
        <translation>r %1, %2, a %3, %4 pasos/periodo</translation>
    </message>
</context>
<context>
    <name>LessonCommands</name>
    <message>
        <source>Quillon lesson (*.quillon)</source>
        <translation>Lección de Quillon (*.quillon)</translation>
    </message>
    <message>
        <source>Open Lesson...</source>
        <translation>Abrir &amp;lección...</translation>
    </message>
    <message>
        <source>Open a lesson file: its starts appear in Orbit &gt; Lesson, one shortcut each</source>
        <translation>Abrir un archivo de lección: sus inicios aparecen en Órbita &gt; Lección, cada uno con su atajo</translation>
    </message>
    <message>
        <source>Save Lesson...</source>
        <translation>Guardar lecció&amp;n...</translation>
    </message>
    <message>
        <source>Save the lesson, with the starts added to it, as a .quillon file</source>
        <translation>Guardar la lección, con los inicios añadidos, como archivo .quillon</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>&amp;Lección</translation>
    </message>
    <message>
        <source>Add Start to Lesson...</source>
        <translation>&amp;Añadir inicio a la lección...</translation>
    </message>
    <message>
        <source>Add the current start, with the orbits kept for comparison, to the lesson under a name</source>
        <translation>Añadir el inicio actual, con las órbitas guardadas para comparar, a la lección con un nombre</translation>
    </message>
    <message>
        <source>No lesson open: File &gt; Open Lesson...</source>
        <translation>Ninguna lección abierta: Archivo &gt; Abrir lección...</translation>
    </message>
    <message>
        <source>Lesson: %1</source>
        <translation>Lección: %1</translation>
    </message>
    <message>
        <source>The lesson was not opened.
%1</source>
        <translation>No se abrió la lección.
%1</translation>
    </message>
    <message>
        <source>Open Lesson</source>
        <translation>Abrir lección</translation>
    </message>
    <message>
        <source>The lesson has no starts yet: add one with Orbit &gt; Add Start to Lesson.</source>
        <translation>La lección aún no tiene inicios: añada uno con Órbita &gt; Añadir inicio a la lección.</translation>
    </message>
    <message>
        <source>Save Lesson</source>
        <translation>Guardar lección</translation>
    </message>
    <message>
        <source>The lesson was not saved: %1</source>
        <translation>No se guardó la lección: %1</translation>
    </message>
    <message>
        <source>Add Start to Lesson</source>
        <translation>Añadir inicio a la lección</translation>
    </message>
    <message>
        <source>Name of the start in the lesson:</source>
        <translation>Nombre del inicio en la lección:</translation>
    </message>
</context>
<context>
    <name>LessonFile</name>
    <message>
        <source>a number from %1 to %2</source>
        <translation>un número de %1 a %2</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>un número entero de %1 a %2</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true o false</translation>
    </message>
    <message>
        <source>a text in double quotes</source>
        <translation>un texto entre comillas dobles</translation>
    </message>
    <message>
        <source>%1 must be %2</source>
        <translation>%1 debe ser %2</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>falta %1</translation>
    </message>
    <message>
        <source>&quot;spin&quot; must be 0 when &quot;relativity&quot; is false</source>
        <translation>&quot;spin&quot; debe ser 0 cuando &quot;relativity&quot; es false</translation>
    </message>
    <message>
        <source>a list of starts</source>
        <translation>una lista de inicios</translation>
    </message>
    <message>
        <source>%1, comparison %2: </source>
        <translation>%1, comparación %2: </translation>
    </message>
    <message>
        <source>&quot;compare&quot; must be a list of starts</source>
        <translation>&quot;compare&quot; debe ser una lista de inicios</translation>
    </message>
    <message>
        <source>&quot;speed&quot; must be 1, 10, 100 or 1000</source>
        <translation>&quot;speed&quot; debe ser 1, 10, 100 o 1000</translation>
    </message>
    <message>
        <source>&quot;nudge&quot; must be a number greater than 0 and at most 1</source>
        <translation>&quot;nudge&quot; debe ser un número mayor que 0 y como máximo 1</translation>
    </message>
    <message>
        <source>start %1 (&quot;%2&quot;)</source>
        <translation>inicio %1 («%2»)</translation>
    </message>
    <message>
        <source>start %1</source>
        <translation>inicio %1</translation>
    </message>
    <message>
        <source>not a lesson: %1</source>
        <translation>no es una lección: %1</translation>
    </message>
    <message>
        <source>not a lesson: a lesson is a JSON object with &quot;version&quot;, &quot;title&quot; and &quot;starts&quot;</source>
        <translation>no es una lección: una lección es un objeto JSON con &quot;version&quot;, &quot;title&quot; y &quot;starts&quot;</translation>
    </message>
    <message>
        <source>&quot;version&quot; is missing</source>
        <translation>falta &quot;version&quot;</translation>
    </message>
    <message>
        <source>this is not a lesson of version 1, the one this program reads (a newer version of the program may have written it)</source>
        <translation>no es una lección de la versión 1, la que lee este programa (quizá la escribió una versión más reciente del programa)</translation>
    </message>
    <message>
        <source>&quot;starts&quot; is empty: a lesson has at least one start</source>
        <translation>&quot;starts&quot; está vacío: una lección tiene al menos un inicio</translation>
    </message>
    <message>
        <source>%1: too large for a lesson (over %2 MB)</source>
        <translation>%1: demasiado grande para una lección (más de %2 MB)</translation>
    </message>
    <message>
        <source>%1 must be an object with at least &quot;name&quot;, &quot;r0&quot; and &quot;omfrac&quot; (or &quot;L&quot;)</source>
        <translation>%1 debe ser un objeto con al menos &quot;name&quot;, &quot;r0&quot; y &quot;omfrac&quot; (o &quot;L&quot;)</translation>
    </message>
</context>
<context>
    <name>Lessons</name>
    <message>
        <source>This start leaves the equatorial plane: it runs in the 3-D Orbit window, which this window does not have.</source>
        <translation>Este inicio sale del plano ecuatorial: se ejecuta en la ventana Órbita 3-D, que esta ventana no tiene.</translation>
    </message>
</context>
<context>
    <name>LightPlot</name>
    <message>
        <source>horizon</source>
        <translation>horizonte</translation>
    </message>
    <message>
        <source>photon orbit</source>
        <translation>órbita de fotones</translation>
    </message>
    <message>
        <source>photon orbit pro</source>
        <translation>órbita de fotones pro</translation>
    </message>
    <message>
        <source>photon orbit retro</source>
        <translation>órbita de fotones retro</translation>
    </message>
</context>
<context>
    <name>LightRaysWindow</name>
    <message>
        <source>Light Rays</source>
        <translation>Rayos de luz</translation>
    </message>
    <message>
        <source>Click in the plot to send one more ray in at that height.</source>
        <translation>Haga clic en el gráfico para enviar un rayo más a esa altura.</translation>
    </message>
    <message>
        <source>The hole&apos;s spin a, 0 to 1: rays with b &gt; 0 move with it</source>
        <translation>El espín a del agujero, de 0 a 1: los rayos con b &gt; 0 van con él</translation>
    </message>
    <message>
        <source>How many parallel rays come in, evenly spaced from b = -10 to 10</source>
        <translation>Cuántos rayos paralelos llegan, repartidos por igual de b = -10 a 10</translation>
    </message>
    <message>
        <source>Spin a:</source>
        <translation>Espín a:</translation>
    </message>
    <message>
        <source>Rays:</source>
        <translation>Rayos:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Save Image...</source>
        <translation>&amp;Guardar imagen...</translation>
    </message>
    <message>
        <source>Save the light rays&apos; plot as a PNG picture (1x, 2x or 4x its pixels), an SVG drawing or a PDF page</source>
        <translation>Guardar el gráfico de los rayos de luz como imagen PNG (1x, 2x o 4x sus píxeles), dibujo SVG o página PDF</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Print the light rays&apos; plot on one page, with the spin under it</source>
        <translation>Imprimir el gráfico de los rayos de luz en una página, con el espín debajo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close the Light Rays window (also Escape)</source>
        <translation>Cerrar la ventana Rayos de luz (también Escape)</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy the light rays&apos; plot to the clipboard as a picture</source>
        <translation>Copiar el gráfico de los rayos de luz al portapapeles como imagen</translation>
    </message>
    <message>
        <source>Undo Zoom</source>
        <translation>&amp;Deshacer zoom</translation>
    </message>
    <message>
        <source>Return to the whole plot after dragging out a rectangle to zoom into</source>
        <translation>Volver al gráfico completo después de arrastrar un rectángulo para ampliar</translation>
    </message>
    <message>
        <source>Save Light Rays Image</source>
        <translation>Guardar imagen de los rayos de luz</translation>
    </message>
    <message>
        <source>Light rays past a hole of spin a = %1</source>
        <translation>Rayos de luz junto a un agujero de espín a = %1</translation>
    </message>
    <message>
        <source>Light rays plot</source>
        <translation>Gráfico de los rayos de luz</translation>
    </message>
    <message>
        <source>Rays</source>
        <translation>Rayos</translation>
    </message>
    <message>
        <source>Add Ray...</source>
        <translation>Añadir rayo...</translation>
    </message>
    <message>
        <source>Send one more ray in at an impact parameter b you type, as a click at its height does</source>
        <translation>Enviar un rayo más con un parámetro de impacto b tecleado, como hace un clic a su altura</translation>
    </message>
    <message>
        <source>Add Ray</source>
        <translation>Añadir rayo</translation>
    </message>
    <message>
        <source>Impact parameter b (GM):</source>
        <translation>Parámetro de impacto b (GM):</translation>
    </message>
    <message>
        <source>b must be a number, as 6 or -5.2. Impact parameter b (GM):</source>
        <translation>b debe ser un número, como 6 o -5.2. Parámetro de impacto b (GM):</translation>
    </message>
    <message>
        <source>Light rays past a hole of spin a = %1, %2 rays</source>
        <translation>Rayos de luz junto a un agujero de espín a = %1, %2 rayos</translation>
    </message>
</context>
<context>
    <name>LightReadout</name>
    <message>
        <source>head on</source>
        <translation>de frente</translation>
    </message>
    <message>
        <source>below the hole</source>
        <translation>por debajo del agujero</translation>
    </message>
    <message>
        <source>above the hole</source>
        <translation>por encima del agujero</translation>
    </message>
    <message>
        <source>with the spin</source>
        <translation>a favor del espín</translation>
    </message>
    <message>
        <source>against the spin</source>
        <translation>en contra del espín</translation>
    </message>
    <message>
        <source>captured: the hole takes every ray from b = %1 to %2</source>
        <translation>capturado: el agujero atrapa todo rayo de b = %1 a %2</translation>
    </message>
    <message>
        <source>traced: %1</source>
        <translation>trazado: %1</translation>
    </message>
    <message>
        <source>the trace stopped while it circled the photon orbit</source>
        <translation>el trazado se detuvo mientras rodeaba la órbita de fotones</translation>
    </message>
    <message>
        <source>closest approach r = %1, bent by %2 (%3)</source>
        <translation>máximo acercamiento en r = %1, desviado %2 (%3)</translation>
    </message>
</context>
<context>
    <name>MainWndo</name>
    <message>
        <source>Orbit plot</source>
        <translation>Gráfico de la órbita</translation>
    </message>
    <message>
        <source>X Bottom </source>
        <translation>X inferior </translation>
    </message>
    <message>
        <source>Y Left </source>
        <translation>Y izquierdo </translation>
    </message>
    <message>
        <source>X Top </source>
        <translation>X superior </translation>
    </message>
    <message>
        <source>Y Right </source>
        <translation>Y derecho </translation>
    </message>
    <message>
        <source>illegal </source>
        <translation>no válido </translation>
    </message>
    <message>
        <source>elsewhere</source>
        <translation>en otro lugar</translation>
    </message>
    <message>
        <source>label</source>
        <translation>rótulo</translation>
    </message>
    <message>
        <source>axis</source>
        <translation>eje</translation>
    </message>
    <message>
        <source>graph</source>
        <translation>gráfico</translation>
    </message>
    <message>
        <source>title</source>
        <translation>título</translation>
    </message>
    <message>
        <source>illegal</source>
        <translation>no válido</translation>
    </message>
    <message>
        <source>Go Continuously</source>
        <translation>Avanzar sin parar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Double Click: %1%2</source>
        <translation>Doble clic: %1%2</translation>
    </message>
    <message>
        <source>Advance the orbit by one step of proper time</source>
        <translation>Avanzar la órbita un paso de tiempo propio</translation>
    </message>
    <message>
        <source>Advance the orbit by %1 steps of proper time</source>
        <translation>Avanzar la órbita %1 pasos de tiempo propio</translation>
    </message>
    <message>
        <source>Drag a rectangle to zoom in and click to return. With the plot focused, + and - zoom about the centre and 0 returns; a clicked title moves with the arrow keys.</source>
        <translation>Arrastre un rectángulo para ampliar y haga clic para volver. Con el gráfico enfocado, + y - amplían o reducen alrededor del centro y 0 vuelve; un título seleccionado se mueve con las flechas.</translation>
    </message>
    <message>
        <source>Switch between general relativity and Newtonian gravity; the orbit restarts</source>
        <translation>Cambiar entre relatividad general y gravedad newtoniana; la órbita vuelve a empezar</translation>
    </message>
    <message>
        <source>The radius the particle starts at; the plot&apos;s range follows</source>
        <translation>El radio desde el que parte la partícula; el rango del gráfico lo sigue</translation>
    </message>
    <message>
        <source>Initial r-coordinate</source>
        <translation>Coordenada r inicial</translation>
    </message>
    <message>
        <source>in units of GM</source>
        <translation>en unidades de GM</translation>
    </message>
    <message>
        <source>The starting angular speed as a fraction of a circular orbit&apos;s: -1 retrograde, 0 a radial fall, +1 a circle. The orbit restarts when the pointer leaves the slider.</source>
        <translation>La velocidad angular inicial como fracción de la de una órbita circular: -1 retrógrada, 0 una caída radial, +1 un círculo. La órbita vuelve a empezar cuando el puntero deja el control deslizante.</translation>
    </message>
    <message>
        <source>Initial angular speed</source>
        <translation>Velocidad angular inicial</translation>
    </message>
    <message>
        <source>as a fraction of the speed required for a circular orbit at the given initial radius, from -1 to +1</source>
        <translation>como fracción de la velocidad de una órbita circular en el radio inicial dado, de -1 a +1</translation>
    </message>
    <message>
        <source>The starting angular speed, as a fraction of a circular orbit&apos;s</source>
        <translation>La velocidad angular inicial, como fracción de la de una órbita circular</translation>
    </message>
    <message>
        <source>Initial angular speed value</source>
        <translation>Valor de la velocidad angular inicial</translation>
    </message>
    <message>
        <source>Steps per period of the circular orbit at the starting radius: more steps, smaller steps of proper time</source>
        <translation>Pasos por periodo de la órbita circular en el radio inicial: más pasos, pasos de tiempo propio más pequeños</translation>
    </message>
    <message>
        <source>Steps per circular orbit</source>
        <translation>Pasos por órbita circular</translation>
    </message>
    <message>
        <source>the step size is the circular orbit&apos;s period divided by this number</source>
        <translation>el tamaño del paso es el periodo de la órbita circular dividido por este número</translation>
    </message>
    <message>
        <source>The spin a of the central object, from 0 to 1: above 0 the geometry is Kerr&apos;s. The orbit restarts when the pointer leaves the slider.</source>
        <translation>El espín a del objeto central, de 0 a 1: por encima de 0 la geometría es la de Kerr. La órbita vuelve a empezar cuando el puntero deja el control deslizante.</translation>
    </message>
    <message>
        <source>Central object spin a</source>
        <translation>Espín a del objeto central</translation>
    </message>
    <message>
        <source>from 0 to 1, in units of GM</source>
        <translation>de 0 a 1, en unidades de GM</translation>
    </message>
    <message>
        <source>The spin a of the central object, in units of GM</source>
        <translation>El espín a del objeto central, en unidades de GM</translation>
    </message>
    <message>
        <source>Central object spin value</source>
        <translation>Valor del espín</translation>
    </message>
    <message>
        <source>Advance the orbit until it has gone once around the centre</source>
        <translation>Avanzar la órbita hasta que haya dado una vuelta alrededor del centro</translation>
    </message>
    <message>
        <source>Advance the orbit continuously until Stop is pressed</source>
        <translation>Avanzar la órbita sin parar hasta pulsar Detener</translation>
    </message>
    <message>
        <source>Start the orbit again and forget its trajectory</source>
        <translation>Empezar la órbita de nuevo y olvidar su trayectoria</translation>
    </message>
    <message>
        <source>The particle&apos;s elapsed proper time, in units of GM</source>
        <translation>El tiempo propio transcurrido de la partícula, en unidades de GM</translation>
    </message>
    <message>
        <source>The step size: a circular orbit&apos;s period divided by the number below</source>
        <translation>El tamaño del paso: el periodo de una órbita circular dividido por el número de abajo</translation>
    </message>
    <message>
        <source>Fraction bar</source>
        <translation>Barra de fracción</translation>
    </message>
    <message>
        <source>Elapsed proper time τ = %1 GM</source>
        <translation>Tiempo propio transcurrido τ = %1 GM</translation>
    </message>
    <message>
        <source>points: %1</source>
        <translation>puntos: %1</translation>
    </message>
    <message>
        <source>x from %1 to %2, y from %3 to %4 GM</source>
        <translation>x de %1 a %2, y de %3 a %4 GM</translation>
    </message>
    <message>
        <source>zoomed in</source>
        <translation>ampliado</translation>
    </message>
    <message>
        <source>not zoomed</source>
        <translation>sin ampliar</translation>
    </message>
    <message>
        <source>Quillon</source>
        <translation>Quillon</translation>
    </message>
    <message>
        <source>GR Is On</source>
        <translation>RG activa</translation>
    </message>
    <message>
        <source>One Step</source>
        <translation>1 paso</translation>
    </message>
    <message>
        <source>5 Steps</source>
        <translation>5 pasos</translation>
    </message>
    <message>
        <source>20 Steps</source>
        <translation>20 pasos</translation>
    </message>
    <message>
        <source>100 Steps</source>
        <translation>100 pasos</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>500 Steps</source>
        <translation>500 pasos</translation>
    </message>
    <message>
        <source>Initial r-Coordinate</source>
        <translation>Coordenada r inicial</translation>
    </message>
    <message>
        <source>Initial Angular Speed</source>
        <translation>Velocidad angular inicial</translation>
    </message>
    <message>
        <source>as a fraction of the speed required for a circular orbit at the given initial radius</source>
        <translation>como fracción de la velocidad de una órbita circular en el radio inicial dado</translation>
    </message>
    <message>
        <source>Step Size for</source>
        <translation>Paso para</translation>
    </message>
    <message>
        <source>   for circular orbit</source>
        <translation>   de órbita circular</translation>
    </message>
    <message>
        <source>Central Object Spin</source>
        <translation>Espín central</translation>
    </message>
    <message>
        <source>One Orbit</source>
        <translation>Una órbita</translation>
    </message>
    <message>
        <source>Elapsed Proper Time</source>
        <translation>Tiempo propio</translation>
    </message>
    <message>
        <source>No nudge at r = %1: there is no circular orbit here to measure it against.</source>
        <translation>Sin impulso en r = %1: aquí no hay órbita circular con la que medirlo.</translation>
    </message>
    <message>
        <source>No nudge at r = %1: the energy after it would not be a finite number.</source>
        <translation>Sin impulso en r = %1: la energía después no sería un número finito.</translation>
    </message>
    <message>
        <source>The animation could not be saved as %1: %2</source>
        <translation>No se pudo guardar la animación como %1: %2</translation>
    </message>
    <message>
        <source>at this size the plot&apos;s frame finds no room beside its axes</source>
        <translation>con este tamaño el marco del gráfico no cabe junto a sus ejes</translation>
    </message>
    <message>
        <source>Exporting the animation...</source>
        <translation>Exportando la animación...</translation>
    </message>
    <message>
        <source>x from %1 to %2, y from %3 to %4</source>
        <translation>x de %1 a %2, y de %3 a %4</translation>
    </message>
</context>
<context>
    <name>Math</name>
    <message>
        <source>Circular orbit impossible.</source>
        <translation>Órbita circular imposible.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Orbit</source>
        <translation>Ó&amp;rbita</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Cle&amp;ar</source>
        <translation>&amp;Borrar</translation>
    </message>
</context>
<context>
    <name>OptionParser</name>
    <message>
        <source>only one %1 may be given, not also %2</source>
        <translation>solo se puede dar un %1, no también %2</translation>
    </message>
    <message>
        <source>%1 wants %2, not %3</source>
        <translation>%1 requiere %2, no %3</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>%1 needs a value: %2</source>
        <translation>%1 necesita un valor: %2</translation>
    </message>
</context>
<context>
    <name>Orbit3DWindow</name>
    <message>
        <source>3-D Orbit</source>
        <translation>Órbita 3-D</translation>
    </message>
    <message>
        <source>Drag or use the arrow keys to turn the view; the wheel, + and - zoom, 0 returns</source>
        <translation>Arrastre o use las flechas para girar la vista; la rueda, + y - amplían, 0 vuelve</translation>
    </message>
    <message>
        <source>Shape:</source>
        <translation>Forma:</translation>
    </message>
    <message>
        <source>Start the orbit from its shape: semi-latus rectum p, eccentricity e and x = cos of the inclination</source>
        <translation>Empezar la órbita por su forma: semilado recto p, excentricidad e y x = cos de la inclinación</translation>
    </message>
    <message>
        <source>Tilted start:</source>
        <translation>Inicio inclinado:</translation>
    </message>
    <message>
        <source>Start at r0 with a fraction of the circular speed, tilted out of the plane by the inclination</source>
        <translation>Empezar en r0 con una fracción de la velocidad circular, inclinada fuera del plano</translation>
    </message>
    <message>
        <source>Semi-latus rectum p, above 0: the orbit turns at p/(1 + e) and p/(1 - e)</source>
        <translation>Semilado recto p, mayor que 0: la órbita gira en p/(1 + e) y p/(1 - e)</translation>
    </message>
    <message>
        <source>Eccentricity e, from 0 to below 1</source>
        <translation>Excentricidad e, de 0 a menos de 1</translation>
    </message>
    <message>
        <source>x = cos of the inclination, from -1 to 1: 1 prograde in the plane, 0 polar, negative retrograde</source>
        <translation>x = cos de la inclinación, de -1 a 1: 1 progrado en el plano, 0 polar, negativo retrógrado</translation>
    </message>
    <message>
        <source>The start&apos;s radius r0</source>
        <translation>El radio r0 del inicio</translation>
    </message>
    <message>
        <source>The start&apos;s angular speed as a fraction of the circular one, -1 to 1</source>
        <translation>La velocidad angular del inicio como fracción de la circular, de -1 a 1</translation>
    </message>
    <message>
        <source>How far the start&apos;s velocity is tilted towards +z, 0 to 180 degrees</source>
        <translation>Cuánto se inclina la velocidad del inicio hacia +z, de 0 a 180 grados</translation>
    </message>
    <message>
        <source>The hole&apos;s spin a, 0 to 1</source>
        <translation>El espín a del agujero, de 0 a 1</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Begin the orbit the form describes (Ctrl+Return)</source>
        <translation>Empezar la órbita que describe el formulario (Ctrl+Intro)</translation>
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
        <translation>Espín a</translation>
    </message>
    <message>
        <source>r0</source>
        <translation>r0</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Tilt (°)</source>
        <translation>Inclinación (°)</translation>
    </message>
    <message>
        <source>How many steps Steps makes; %1 steps make one radial period</source>
        <translation>Cuántos pasos da Pasos; %1 pasos forman un período radial</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Pasos</translation>
    </message>
    <message>
        <source>Run the number of steps beside it (Ctrl+T)</source>
        <translation>Avanzar el número de pasos de al lado (Ctrl+T)</translation>
    </message>
    <message>
        <source>One Orbit</source>
        <translation>Una órbita</translation>
    </message>
    <message>
        <source>Run one radial period (Ctrl+1)</source>
        <translation>Avanzar un período radial (Ctrl+1)</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Seguir</translation>
    </message>
    <message>
        <source>Run on at the main window&apos;s run speed, or stop (Ctrl+G)</source>
        <translation>Seguir a la velocidad de la ventana principal, o parar (Ctrl+G)</translation>
    </message>
    <message>
        <source>Reset View</source>
        <translation>Restablecer vista</translation>
    </message>
    <message>
        <source>Turn and zoom the 3-D view back (Ctrl+0)</source>
        <translation>Devolver el giro y el zoom de la vista 3-D (Ctrl+0)</translation>
    </message>
    <message>
        <source>Fading tail</source>
        <translation>Estela que se desvanece</translation>
    </message>
    <message>
        <source>Show the latest three radial periods whole and fade the older dots</source>
        <translation>Mostrar enteros los tres últimos períodos radiales y desvanecer los puntos anteriores</translation>
    </message>
    <message>
        <source>File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Save Image...</source>
        <translation>&amp;Guardar imagen...</translation>
    </message>
    <message>
        <source>Save the 3-D view as a PNG picture (1x, 2x or 4x its pixels), an SVG drawing or a PDF page</source>
        <translation>Guardar la vista 3-D como imagen PNG (1x, 2x o 4x sus píxeles), dibujo SVG o página PDF</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close the 3-D Orbit window (also Escape)</source>
        <translation>Cerrar la ventana Órbita 3-D (también Escape)</translation>
    </message>
    <message>
        <source>Orbit</source>
        <translation>&amp;Órbita</translation>
    </message>
    <message>
        <source>Begin the orbit the form describes</source>
        <translation>Empezar la órbita que describe el formulario</translation>
    </message>
    <message>
        <source>Run the number of steps the form gives</source>
        <translation>Avanzar el número de pasos que da el formulario</translation>
    </message>
    <message>
        <source>Run one radial period</source>
        <translation>Avanzar un período radial</translation>
    </message>
    <message>
        <source>Go/Stop</source>
        <translation>Seguir/Parar</translation>
    </message>
    <message>
        <source>Run on at the main window&apos;s run speed, or stop</source>
        <translation>Seguir a la velocidad de la ventana principal, o parar</translation>
    </message>
    <message>
        <source>View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Turn and zoom the 3-D view back to where it opened</source>
        <translation>Devolver el giro y el zoom de la vista 3-D a como se abrió</translation>
    </message>
    <message>
        <source>%1 is not a number: &quot;%2&quot;.</source>
        <translation>%1 no es un número: «%2».</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>Inclinación</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>The trajectory is full (%1 points): start again to go on.</source>
        <translation>La trayectoria está llena (%1 puntos): empiece de nuevo para seguir.</translation>
    </message>
    <message>
        <source>Save 3-D Orbit Image</source>
        <translation>Guardar imagen de la órbita 3-D</translation>
    </message>
    <message>
        <source>E = %1   L_z = %2   Q = %3</source>
        <translation>E = %1   L_z = %2   Q = %3</translation>
    </message>
    <message>
        <source>Shape: p = %1, e = %2, x = cos θ_inc = %3 (L_z/√(L_z² + Q) = %4); separatrix at p = %5</source>
        <translation>Forma: p = %1, e = %2, x = cos θ_inc = %3 (L_z/√(L_z² + Q) = %4); separatriz en p = %5</translation>
    </message>
    <message>
        <source>Turns at r = %1 and %2, between latitudes ±%3°</source>
        <translation>Gira en r = %1 y %2, entre las latitudes ±%3°</translation>
    </message>
    <message>
        <source>Ω_r = %1   Ω_θ = %2   Ω_φ = %3 (in the far observer&apos;s time)</source>
        <translation>Ω_r = %1   Ω_θ = %2   Ω_φ = %3 (en el tiempo del observador lejano)</translation>
    </message>
    <message>
        <source>Periapsis advance %1° a radial period; nodal precession %2° a polar period</source>
        <translation>Avance del periastro %1° por período radial; precesión nodal %2° por período polar</translation>
    </message>
    <message>
        <source>Steps %1   τ = %2   t = %3   r = %4</source>
        <translation>Pasos %1   τ = %2   t = %3   r = %4</translation>
    </message>
    <message>
        <source>Measured from %1 periapses and %2 nodes: Ω_r = %3   Ω_θ = %4   Ω_φ = %5; nodal precession %6°</source>
        <translation>Medido en %1 periastros y %2 nodos: Ω_r = %3   Ω_θ = %4   Ω_φ = %5; precesión nodal %6°</translation>
    </message>
    <message>
        <source>Export Trajectory...</source>
        <translation>&amp;Exportar trayectoria...</translation>
    </message>
    <message>
        <source>Save the run&apos;s steps as CSV: step, lambda, tau, t, r, theta, phi, x, y, z</source>
        <translation>Guardar los pasos de la ejecución como CSV: step, lambda, tau, t, r, theta, phi, x, y, z</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Print the 3-D view on one page, with the orbit&apos;s shape and spin under it</source>
        <translation>Imprimir la vista 3-D en una página, con la forma de la órbita y el espín debajo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy the 3-D view to the clipboard as a picture</source>
        <translation>Copiar la vista 3-D al portapapeles como imagen</translation>
    </message>
    <message>
        <source>An orbit of p = %1, e = %2, x = cos θ_inc = %3 around a hole of spin a = %4</source>
        <translation>Una órbita de p = %1, e = %2, x = cos θ_inc = %3 alrededor de un agujero de espín a = %4</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Export Trajectory</source>
        <translation>Exportar trayectoria</translation>
    </message>
    <message>
        <source>The trajectory was not exported.
%1</source>
        <translation>La trayectoria no se exportó.
%1</translation>
    </message>
    <message>
        <source>Exporting the trajectory...</source>
        <translation>Exportando la trayectoria…</translation>
    </message>
</context>
<context>
    <name>OrbitCommands</name>
    <message>
        <source>Set Start...</source>
        <translation>&amp;Fijar inicio...</translation>
    </message>
    <message>
        <source>Type any start: radius, angular speed, spin, steps per period, relativity on or off</source>
        <translation>Escribir cualquier inicio: radio, velocidad angular, espín, pasos por periodo, relatividad activada o no</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>&amp;Ejemplos</translation>
    </message>
    <message>
        <source>Keep for Comparison</source>
        <translation>&amp;Guardar para comparar</translation>
    </message>
    <message>
        <source>Keep the trajectory so far in its own colour under the orbits that follow (six at most: the oldest gives way)</source>
        <translation>Guardar la trayectoria hasta ahora en su propio color bajo las órbitas siguientes (seis como máximo: la más antigua cede)</translation>
    </message>
    <message>
        <source>Clear Kept Orbits</source>
        <translation>&amp;Borrar órbitas guardadas</translation>
    </message>
    <message>
        <source>Forget the kept orbits and their legend</source>
        <translation>Olvidar las órbitas guardadas y su leyenda</translation>
    </message>
    <message>
        <source>Run Speed</source>
        <translation>&amp;Velocidad</translation>
    </message>
    <message>
        <source>1 Step per Tick</source>
        <translation>1 paso por tic</translation>
    </message>
    <message>
        <source>%1 Steps per Tick</source>
        <translation>%1 pasos por tic</translation>
    </message>
    <message>
        <source>Go Continuously makes %1 a tick of %2 ms: %3 steps a second</source>
        <translation>Avanzar sin parar da %1 por tic de %2 ms: %3 pasos por segundo</translation>
    </message>
    <message>
        <source>1 step</source>
        <translation>1 paso</translation>
    </message>
    <message>
        <source>%1 steps</source>
        <translation>%1 pasos</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Más rápido</translation>
    </message>
    <message>
        <source>Ten times as many steps a tick, up to 1000</source>
        <translation>Diez veces más pasos por tic, hasta 1000</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Más lento</translation>
    </message>
    <message>
        <source>A tenth as many steps a tick, down to 1</source>
        <translation>Una décima parte de pasos por tic, hasta 1</translation>
    </message>
    <message>
        <source>Nudge Outward</source>
        <translation>Impulsar hacia fuera</translation>
    </message>
    <message>
        <source>Push the particle outward by a small part of the circular speed where it is (the size is set in Set Start)</source>
        <translation>Empujar la partícula hacia fuera con una pequeña parte de la velocidad circular en su posición (el tamaño se fija en Fijar inicio)</translation>
    </message>
    <message>
        <source>Nudge Inward</source>
        <translation>Impulsar hacia dentro</translation>
    </message>
    <message>
        <source>Push the particle inward by a small part of the circular speed where it is (the size is set in Set Start)</source>
        <translation>Empujar la partícula hacia dentro con una pequeña parte de la velocidad circular en su posición (el tamaño se fija en Fijar inicio)</translation>
    </message>
    <message>
        <source>Keep Newtonian Twin</source>
        <translation>Conservar el gemelo newtoniano</translation>
    </message>
    <message>
        <source>Keep one turn of the Newtonian orbit with the same start radius and angular momentum L, for comparison: what differs is the field&apos;s doing</source>
        <translation>Conservar una vuelta de la órbita newtoniana con el mismo radio inicial y momento angular L, para comparar: lo que difiere es obra del campo</translation>
    </message>
</context>
<context>
    <name>OrbitDataWindow</name>
    <message>
        <source>Orbit Data</source>
        <translation>Datos de la órbita</translation>
    </message>
    <message>
        <source>This Orbit</source>
        <translation>Esta órbita</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Comparación</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ahora</translation>
    </message>
    <message>
        <source>Kept %1</source>
        <translation>Guardada %1</translation>
    </message>
    <message>
        <source>Far observer&apos;s time t against proper time τ</source>
        <translation>Tiempo t del observador lejano frente al tiempo propio τ</translation>
    </message>
    <message>
        <source>Radius r against the far observer&apos;s t</source>
        <translation>Radio r frente al t del observador lejano</translation>
    </message>
    <message>
        <source>What the clocks&apos; plot shows: how the far observer&apos;s time runs against the particle&apos;s own, or the radius as the far observer times it</source>
        <translation>Lo que muestra el gráfico de relojes: cómo corre el tiempo del observador lejano frente al de la partícula, o el radio según el reloj del observador lejano</translation>
    </message>
    <message>
        <source>$t$ (units of GM)</source>
        <translation>$t$ (en unidades de GM)</translation>
    </message>
    <message>
        <source>t (units of GM)</source>
        <translation>t (en unidades de GM)</translation>
    </message>
    <message>
        <source>r (units of GM)</source>
        <translation>r (en unidades de GM)</translation>
    </message>
    <message>
        <source>Far observer&apos;s t against the particle&apos;s $t$</source>
        <translation>t del observador lejano frente al $t$ de la partícula</translation>
    </message>
    <message>
        <source>r against the far observer&apos;s t</source>
        <translation>r frente al t del observador lejano</translation>
    </message>
    <message>
        <source>t → ∞</source>
        <translation>t → ∞</translation>
    </message>
    <message>
        <source>Clocks</source>
        <translation>Relojes</translation>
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
        <translation>Paso demasiado grande: la órbita exacta retorna en r = %1. Elija un paso más pequeño.</translation>
    </message>
    <message>
        <source>Step too coarse: the run turned at r = %1, where the exact orbit never turns. Choose a smaller step.</source>
        <translation>Paso demasiado grande: la órbita dio la vuelta en r = %1, donde la órbita exacta nunca retorna. Elija un paso más pequeño.</translation>
    </message>
    <message>
        <source>Step too coarse: the run reached r = %1, beyond the exact orbit&apos;s %2 to %3. Choose a smaller step.</source>
        <translation>Paso demasiado grande: la órbita llegó a r = %1, más allá del %2 al %3 de la órbita exacta. Elija un paso más pequeño.</translation>
    </message>
    <message>
        <source>Inside the horizon since τ = %1</source>
        <translation>Dentro del horizonte desde τ = %1</translation>
    </message>
    <message>
        <source>Fell to the centre at τ = %1</source>
        <translation>Cayó al centro en τ = %1</translation>
    </message>
    <message>
        <source>Started inside the horizon</source>
        <translation>Empezó dentro del horizonte</translation>
    </message>
    <message>
        <source>Crossed the horizon at τ = %1</source>
        <translation>Cruzó el horizonte en τ = %1</translation>
    </message>
    <message>
        <source>No circular orbit at this radius</source>
        <translation>No hay órbita circular en este radio</translation>
    </message>
    <message>
        <source>No real energy for this start</source>
        <translation>No hay energía real para este inicio</translation>
    </message>
    <message>
        <source>Orbit no longer computable at τ = %1</source>
        <translation>La órbita ya no es calculable en τ = %1</translation>
    </message>
    <message>
        <source>No motion at this radius for this L and E</source>
        <translation>Ningún movimiento en este radio para este L y E</translation>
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
        <translation>órbita de fotones</translation>
    </message>
    <message>
        <source>photon orbit pro</source>
        <translation>órbita de fotones pro</translation>
    </message>
    <message>
        <source>photon orbit retro</source>
        <translation>órbita de fotones retro</translation>
    </message>
    <message>
        <source>ergosphere</source>
        <translation>ergosfera</translation>
    </message>
</context>
<context>
    <name>OrbitPlot</name>
    <message>
        <source>units of GM</source>
        <translation>unidades de GM</translation>
    </message>
    <message>
        <source>units|of|GM)</source>
        <translation>unidades|de|GM)</translation>
    </message>
</context>
<context>
    <name>OrbitReadouts</name>
    <message>
        <source>none: the start made no orbit</source>
        <translation>no hay: el inicio no dio ninguna órbita</translation>
    </message>
    <message>
        <source>ended: step too coarse (the exact orbit turns at r = %1)</source>
        <translation>terminada: paso demasiado grande (la órbita exacta retorna en r = %1)</translation>
    </message>
    <message>
        <source>step too coarse: the run turned at r = %1, where the exact orbit never turns</source>
        <translation>paso demasiado grande: la órbita dio la vuelta en r = %1, donde la órbita exacta nunca retorna</translation>
    </message>
    <message>
        <source>step too coarse: the run reached r = %1, beyond the exact orbit&apos;s %2 to %3</source>
        <translation>paso demasiado grande: la órbita llegó a r = %1, más allá del %2 al %3 de la órbita exacta</translation>
    </message>
    <message>
        <source>not ended</source>
        <translation>no terminada</translation>
    </message>
    <message>
        <source>ended: fell to the centre</source>
        <translation>terminada: cayó al centro</translation>
    </message>
    <message>
        <source>ended: started inside the horizon</source>
        <translation>terminada: empezó dentro del horizonte</translation>
    </message>
    <message>
        <source>ended: crossed the horizon</source>
        <translation>terminada: cruzó el horizonte</translation>
    </message>
    <message>
        <source>not started: no circular orbit at r0</source>
        <translation>no iniciada: no hay órbita circular en r0</translation>
    </message>
    <message>
        <source>not started: no real energy</source>
        <translation>no iniciada: no hay energía real</translation>
    </message>
    <message>
        <source>ended: a step was not a finite number</source>
        <translation>terminada: un paso no dio un número finito</translation>
    </message>
    <message>
        <source>stopped: trajectory memory limit reached</source>
        <translation>detenida: se alcanzó el límite de memoria de la trayectoria</translation>
    </message>
    <message>
        <source>∞ (inside the horizon from the start)</source>
        <translation>∞ (dentro del horizonte desde el inicio)</translation>
    </message>
    <message>
        <source>∞ (horizon crossed at τ = %1)</source>
        <translation>∞ (horizonte cruzado en τ = %1)</translation>
    </message>
    <message>
        <source>not a number here</source>
        <translation>aquí no es un número</translation>
    </message>
    <message>
        <source>none</source>
        <translation>no hay</translation>
    </message>
    <message>
        <source>%1 prograde, %2 retrograde</source>
        <translation>%1 prógrada, %2 retrógrada</translation>
    </message>
    <message>
        <source>none: not bound</source>
        <translation>no hay: no ligada</translation>
    </message>
    <message>
        <source>%1 (circular)</source>
        <translation>%1 (circular)</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>%1 per orbit</source>
        <translation>%1 por órbita</translation>
    </message>
    <message>
        <source>Circular, stable: a nudge makes it oscillate about r0</source>
        <translation>Circular, estable: un impulso la hace oscilar en torno a r0</translation>
    </message>
    <message>
        <source>Circular, unstable: any nudge sends it in or out</source>
        <translation>Circular, inestable: cualquier impulso la lleva hacia dentro o hacia fuera</translation>
    </message>
    <message>
        <source>Circular at the ISCO: marginally stable</source>
        <translation>Circular en la ISCO: marginalmente estable</translation>
    </message>
    <message>
        <source>Bound: %1 to %2</source>
        <translation>Ligada: %1 a %2</translation>
    </message>
    <message>
        <source>Separatrix: whirls ever closer to the circle at r = %1</source>
        <translation>Separatriz: se enrolla cada vez más cerca del círculo en r = %1</translation>
    </message>
    <message>
        <source>Plunging: no inner turning point</source>
        <translation>En caída: no hay punto de retorno interior</translation>
    </message>
    <message>
        <source>Unbound: no outer turning point</source>
        <translation>No ligada: no hay punto de retorno exterior</translation>
    </message>
    <message>
        <source>Inside the horizon: no orbit outside it</source>
        <translation>Dentro del horizonte: ninguna órbita fuera de él</translation>
    </message>
    <message>
        <source>diverges</source>
        <translation>diverge</translation>
    </message>
    <message>
        <source>%1 (classical)</source>
        <translation>%1 (clásica)</translation>
    </message>
    <message>
        <source>Energy drift</source>
        <translation>Deriva de energía</translation>
    </message>
    <message>
        <source>Energy drift, largest</source>
        <translation>Deriva de energía, máxima</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Clase</translation>
    </message>
    <message>
        <source>Turning points</source>
        <translation>Puntos de retorno</translation>
    </message>
    <message>
        <source>Periapsis advance, exact</source>
        <translation>Avance del periastro, exacto</translation>
    </message>
    <message>
        <source>%1 per orbit at p = %2, e = %3</source>
        <translation>%1 por órbita con p = %2, e = %3</translation>
    </message>
    <message>
        <source>Periapsis advance, weak field</source>
        <translation>Avance del periastro, campo débil</translation>
    </message>
    <message>
        <source>Periapsis advance, measured</source>
        <translation>Avance del periastro, medido</translation>
    </message>
    <message>
        <source>none yet: needs two periapses</source>
        <translation>aún no hay: necesita dos pasos por el periastro</translation>
    </message>
    <message>
        <source>Horizon</source>
        <translation>Horizonte</translation>
    </message>
    <message>
        <source>Ergosphere</source>
        <translation>Ergosfera</translation>
    </message>
    <message>
        <source>Photon orbit</source>
        <translation>Órbita de fotones</translation>
    </message>
    <message>
        <source>%1 (%2 turn)</source>
        <translation>%1 (%2 vuelta)</translation>
    </message>
    <message>
        <source>%1 (%2 turns)</source>
        <translation>%1 (%2 vueltas)</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Orbit</source>
        <translation>Órbita</translation>
    </message>
    <message>
        <source>%1 (the last point outside the horizon)</source>
        <translation>%1 (el último punto fuera del horizonte)</translation>
    </message>
    <message>
        <source>∞ (horizon crossed at τ = %1; exactly at %2)</source>
        <translation>∞ (horizonte cruzado en τ = %1; exactamente en %2)</translation>
    </message>
    <message>
        <source>%1 (the horizon exactly at τ = %2)</source>
        <translation>%1 (el horizonte exactamente en τ = %2)</translation>
    </message>
    <message>
        <source>not started: no motion at r0 for this L and E</source>
        <translation>sin iniciar: no hay movimiento en r0 con este L y E</translation>
    </message>
    <message>
        <source>advance so far: %1° per orbit</source>
        <translation>avance hasta ahora: %1° por órbita</translation>
    </message>
    <message>
        <source>advance so far: none yet</source>
        <translation>avance hasta ahora: ninguno todavía</translation>
    </message>
</context>
<context>
    <name>OrbitStart</name>
    <message>
        <source>The radius must be from 1e-75 to 1e75.</source>
        <translation>El radio debe estar entre 1e-75 y 1e75.</translation>
    </message>
    <message>
        <source>The angular-speed fraction must be from -1 to 1.</source>
        <translation>La fracción de la velocidad angular debe estar entre -1 y 1.</translation>
    </message>
    <message>
        <source>The spin must be from 0 to 1.</source>
        <translation>El espín debe estar entre 0 y 1.</translation>
    </message>
    <message>
        <source>The steps per period must be from %1.</source>
        <translation>Los pasos por periodo deben ser de %1.</translation>
    </message>
    <message>
        <source>Newtonian gravity takes no spin: a must be 0.</source>
        <translation>La gravedad newtoniana no admite espín: a debe ser 0.</translation>
    </message>
    <message>
        <source>No circular orbit at r = %1: %2.</source>
        <translation>No hay órbita circular en r = %1: %2.</translation>
    </message>
    <message>
        <source>No real energy for this start (E² &lt; 0 at r = %1): start faster or farther out.</source>
        <translation>No hay energía real para este inicio (E² &lt; 0 en r = %1): empiece más rápido o más lejos.</translation>
    </message>
    <message>
        <source>The start&apos;s energy or angular momentum is not finite at r = %1.</source>
        <translation>La energía o el momento angular del inicio no son finitos en r = %1.</translation>
    </message>
    <message>
        <source>any r &gt; 0 for a Newtonian orbit</source>
        <translation>cualquier r &gt; 0 para una órbita newtoniana</translation>
    </message>
    <message>
        <source>r &gt; 3 for a prograde Schwarzschild orbit</source>
        <translation>r &gt; 3 para una órbita de Schwarzschild prógrada</translation>
    </message>
    <message>
        <source>r &gt; 3 for a retrograde Schwarzschild orbit</source>
        <translation>r &gt; 3 para una órbita de Schwarzschild retrógrada</translation>
    </message>
    <message>
        <source>r &gt; %1 for a prograde Kerr orbit with a = %2</source>
        <translation>r &gt; %1 para una órbita de Kerr prógrada con a = %2</translation>
    </message>
    <message>
        <source>r &gt; %1 for a retrograde Kerr orbit with a = %2</source>
        <translation>r &gt; %1 para una órbita de Kerr retrógrada con a = %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>The angular momentum L must be from -1e75 to 1e75.</source>
        <translation>El momento angular L debe estar entre -1e75 y 1e75.</translation>
    </message>
    <message>
        <source>The energy E must be from -1e75 to 1e75.</source>
        <translation>La energía E debe estar entre -1e75 y 1e75.</translation>
    </message>
    <message>
        <source>r &gt; %1 for a start by L with a = %2</source>
        <translation>r &gt; %1 para un inicio por L con a = %2</translation>
    </message>
    <message>
        <source>r &gt; %1 for a start by L</source>
        <translation>r &gt; %1 para un inicio por L</translation>
    </message>
</context>
<context>
    <name>PlotExport</name>
    <message>
        <source>Quillon plot</source>
        <translation>Gráfico de Quillon</translation>
    </message>
</context>
<context>
    <name>PlotFiles</name>
    <message>
        <source>The plot could not be saved as %1: %2.</source>
        <translation>No se pudo guardar el gráfico como %1: %2.</translation>
    </message>
</context>
<context>
    <name>PotentialPlot</name>
    <message>
        <source>horizon</source>
        <translation>horizonte</translation>
    </message>
    <message>
        <source>ergo</source>
        <translation>ergo</translation>
    </message>
    <message>
        <source>photon</source>
        <translation>fotón</translation>
    </message>
    <message>
        <source>photon retro</source>
        <translation>fotón retro</translation>
    </message>
    <message>
        <source>ISCO retro</source>
        <translation>ISCO retro</translation>
    </message>
    <message>
        <source>r (units of GM)</source>
        <translation>r (en unidades de GM)</translation>
    </message>
    <message>
        <source>Effective potential for L = %1</source>
        <translation>Potencial efectivo para L = %1</translation>
    </message>
    <message>
        <source>photon pro</source>
        <translation>fotón pro</translation>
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
        <translation>Gráfico del potencial efectivo</translation>
    </message>
    <message>
        <source>No orbit; %1</source>
        <translation>Ninguna órbita; %1</translation>
    </message>
    <message>
        <source>Effective potential for L = %1, energy %2, the particle at r = %3; %4</source>
        <translation>Potencial efectivo para L = %1, energía %2, la partícula en r = %3; %4</translation>
    </message>
</context>
<context>
    <name>PrinterGraphics</name>
    <message>
        <source>The plot could not be printed to %1: %2.</source>
        <translation>No se pudo imprimir el gráfico en %1: %2.</translation>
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
        <translation>Reemplazar</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The export replaces:</source>
        <translation>La exportación reemplaza:</translation>
    </message>
    <message>
        <source>An earlier export with more kept orbits left these beside them; they are removed:</source>
        <translation>Una exportación anterior con más órbitas guardadas dejó estos junto a ellos; se eliminan:</translation>
    </message>
    <message>
        <source>Replace the files of an earlier export in %1?</source>
        <translation>¿Reemplazar los archivos de una exportación anterior en %1?</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>RunOptions</name>
    <message>
        <source>start the continuous run at once, as Go Continuously does</source>
        <translation>iniciar la ejecución continua enseguida, como hace «Avanzar sin parar»</translation>
    </message>
    <message>
        <source>1, 10, 100 or 1000</source>
        <translation>1, 10, 100 o 1000</translation>
    </message>
    <message>
        <source>steps a tick of the continuous run, 1, 10, 100 or 1000, as Orbit &gt; Run Speed chooses (default 1)</source>
        <translation>pasos por tic de la ejecución continua, 1, 10, 100 o 1000, como elige Órbita &gt; Velocidad (predeterminado 1)</translation>
    </message>
</context>
<context>
    <name>StartDialog</name>
    <message>
        <source>Set Start</source>
        <translation>Fijar inicio</translation>
    </message>
    <message>
        <source>General relativity (off: Newtonian gravity)</source>
        <translation>Relatividad general (desactivada: gravedad newtoniana)</translation>
    </message>
    <message>
        <source>Initial r (GM):</source>
        <translation>r inicial (GM):</translation>
    </message>
    <message>
        <source>Angular speed (fraction of circular, -1 to 1):</source>
        <translation>Velocidad angular (fracción de la circular, -1 a 1):</translation>
    </message>
    <message>
        <source>Spin a (0 to 1):</source>
        <translation>Espín a (0 a 1):</translation>
    </message>
    <message>
        <source>The %1 must be a number from %2 to %3 with at most three decimals.</source>
        <translation>%1: debe ser un número de %2 a %3 con tres decimales como máximo.</translation>
    </message>
    <message>
        <source>The initial r must be a number greater than 0.</source>
        <translation>La r inicial debe ser un número mayor que 0.</translation>
    </message>
    <message>
        <source>angular-speed fraction</source>
        <translation>La fracción de velocidad angular</translation>
    </message>
    <message>
        <source>spin</source>
        <translation>El espín</translation>
    </message>
    <message>
        <source>The steps per period must be a whole number from %1 to %2.</source>
        <translation>Los pasos por periodo deben ser un número entero de %1 a %2.</translation>
    </message>
    <message>
        <source>Steps per period (%1 to %2):</source>
        <translation>Pasos por período (%1 a %2):</translation>
    </message>
    <message>
        <source>Nudge (fraction of the circular speed, up to 1):</source>
        <translation>Impulso (fracción de la velocidad circular, hasta 1):</translation>
    </message>
    <message>
        <source>The nudge must be a number greater than 0 and at most 1.</source>
        <translation>El impulso debe ser un número mayor que 0 y como máximo 1.</translation>
    </message>
    <message>
        <source>Angular speed (fraction of circular)</source>
        <translation>Velocidad angular (fracción de la circular)</translation>
    </message>
    <message>
        <source>Angular momentum L, at rest at r</source>
        <translation>Momento angular L, en reposo radial en r</translation>
    </message>
    <message>
        <source>L and energy E, moving inwards at r</source>
        <translation>L y energía E, hacia dentro en r</translation>
    </message>
    <message>
        <source>Start by:</source>
        <translation>Iniciar por:</translation>
    </message>
    <message>
        <source>Angular momentum L (GM/c, negative retrograde):</source>
        <translation>Momento angular L (GM/c, negativo retrógrado):</translation>
    </message>
    <message>
        <source>Energy E (per unit mass; Newton: v²/2 − 1/r + L²/2r²):</source>
        <translation>Energía E (por unidad de masa; Newton: v²/2 − 1/r + L²/2r²):</translation>
    </message>
    <message>
        <source>The angular momentum L must be a number from -1e75 to 1e75.</source>
        <translation>El momento angular L debe ser un número de -1e75 a 1e75.</translation>
    </message>
    <message>
        <source>The energy E must be a number from -1e75 to 1e75.</source>
        <translation>La energía E debe ser un número de -1e75 a 1e75.</translation>
    </message>
</context>
<context>
    <name>StartOptions</name>
    <message>
        <source>a number from 1e-75 to 1e75</source>
        <translation>un número de 1e-75 a 1e75</translation>
    </message>
    <message>
        <source>initial radius in GM, 1e-75 to 1e75 (default 15)</source>
        <translation>radio inicial en GM, de 1e-75 a 1e75 (predeterminado 15)</translation>
    </message>
    <message>
        <source>a number from -1 to 1</source>
        <translation>un número de -1 a 1</translation>
    </message>
    <message>
        <source>initial angular speed as a fraction of the circular one, -1 to 1, negative is retrograde (default 0)</source>
        <translation>velocidad angular inicial como fracción de la circular, de -1 a 1, negativa es retrógrada (predeterminado 0)</translation>
    </message>
    <message>
        <source>a number from 0 to 1</source>
        <translation>un número de 0 a 1</translation>
    </message>
    <message>
        <source>spin of the central object, 0 to 1 (default 0)</source>
        <translation>espín del objeto central, de 0 a 1 (predeterminado 0)</translation>
    </message>
    <message>
        <source>Newtonian gravity instead of general relativity (spin must be 0)</source>
        <translation>gravedad newtoniana en lugar de relatividad general (el espín debe ser 0)</translation>
    </message>
    <message>
        <source>a whole number from %1</source>
        <translation>un número entero de %1</translation>
    </message>
    <message>
        <source>steps per period of the circular orbit, %1 (default 100)</source>
        <translation>pasos por periodo de la órbita circular, de %1 (predeterminado 100)</translation>
    </message>
    <message>
        <source>--spin must be 0 with --newton</source>
        <translation>--spin debe ser 0 con --newton</translation>
    </message>
    <message>
        <source>a number from -1e75 to 1e75</source>
        <translation>un número de -1e75 a 1e75</translation>
    </message>
    <message>
        <source>start by the angular momentum L per unit mass instead of --omfrac: at rest radially at r0, negative is retrograde, 0 a radial drop</source>
        <translation>empieza por el momento angular L por unidad de masa en lugar de --omfrac: sin movimiento hacia el centro en r0, negativo es retrógrado, 0 una caída recta al centro</translation>
    </message>
    <message>
        <source>with --L, the energy per unit mass (for --newton the classical energy): the particle moves inwards at r0 with the radial speed the two leave</source>
        <translation>con --L, la energía por unidad de masa (con --newton la energía clásica): la partícula se mueve hacia dentro en r0 con la velocidad hacia el centro que ambos dejan</translation>
    </message>
    <message>
        <source>--E needs --L: an energy alone fixes no orbit at r0</source>
        <translation>--E necesita --L: una energía sola no fija ninguna órbita en r0</translation>
    </message>
    <message>
        <source>--L and --omfrac exclude each other: a start is given by one of them</source>
        <translation>--L y --omfrac se excluyen: un inicio se da con uno de ellos</translation>
    </message>
</context>
<context>
    <name>TrajectoryFiles</name>
    <message>
        <source>The trajectory could not be saved as %1: %2.</source>
        <translation>No se pudo guardar la trayectoria como %1: %2.</translation>
    </message>
</context>
<context>
    <name>TrajectoryLimit</name>
    <message>
        <source>Trajectory memory limit reached: %1 points. Reset to go on.</source>
        <translation>Se alcanzó el límite de memoria de la trayectoria: %1 puntos. Reinicie para continuar.</translation>
    </message>
    <message>
        <source>Trajectory memory limit reached: %1 points, %2 of them in kept orbits. Reset or Clear Kept Orbits to go on.</source>
        <translation>Se alcanzó el límite de memoria de la trayectoria: %1 puntos, %2 de ellos en órbitas guardadas. Reinicie o elija «Borrar órbitas guardadas» para continuar.</translation>
    </message>
</context>
<context>
    <name>ViewCommands</name>
    <message>
        <source>Orbit Data</source>
        <translation>Datos de la órbita</translation>
    </message>
    <message>
        <source>Show r, E, L, the turning points, the precession and the effective potential of the current orbit in a window of their own</source>
        <translation>Mostrar r, E, L, los puntos de retorno, la precesión y el potencial efectivo de la órbita actual en una ventana propia</translation>
    </message>
    <message>
        <source>Show Horizon</source>
        <translation>Mostrar &amp;horizonte</translation>
    </message>
    <message>
        <source>Draw the central object as a disk of the horizon&apos;s radius</source>
        <translation>Dibujar el objeto central como un disco del radio del horizonte</translation>
    </message>
    <message>
        <source>Show Special Orbits</source>
        <translation>Mostrar órbitas &amp;especiales</translation>
    </message>
    <message>
        <source>Draw the innermost stable circular orbit, the photon orbit and the ergosphere as labelled circles</source>
        <translation>Dibujar la órbita circular estable más interna, la órbita de fotones y la ergosfera como círculos rotulados</translation>
    </message>
    <message>
        <source>Connect Dots</source>
        <translation>&amp;Unir puntos</translation>
    </message>
    <message>
        <source>Join the dots with a thin line and mark the latest one with an arrow</source>
        <translation>Unir los puntos con una línea fina y marcar el último con una flecha</translation>
    </message>
    <message>
        <source>Larger Plot Text</source>
        <translation>Texto del gráfico más &amp;grande</translation>
    </message>
    <message>
        <source>Smaller Plot Text</source>
        <translation>Texto del gráfico más &amp;pequeño</translation>
    </message>
    <message>
        <source>Make the plot&apos;s labels, titles and dots smaller again</source>
        <translation>Reducir de nuevo los rótulos, títulos y puntos del gráfico</translation>
    </message>
    <message>
        <source>Normal Plot Text</source>
        <translation>Texto del gráfico &amp;normal</translation>
    </message>
    <message>
        <source>Show the plot&apos;s labels, titles and dots at their normal size</source>
        <translation>Mostrar los rótulos, títulos y puntos del gráfico a su tamaño normal</translation>
    </message>
    <message>
        <source>Light Rays</source>
        <translation>Rayos de luz</translation>
    </message>
    <message>
        <source>Send light rays past the hole in a window of their own: which are bent, which are captured, and the shadow&apos;s edge</source>
        <translation>Enviar rayos de luz junto al agujero en una ventana propia: cuáles se desvían, cuáles se capturan y el borde de la sombra</translation>
    </message>
    <message>
        <source>Orbit Comparison</source>
        <translation>Comparación de órbitas</translation>
    </message>
    <message>
        <source>Show the current orbit and each kept one side by side: model, start, class, E, L, turning points, periapsis advance and how each ended</source>
        <translation>Mostrar la órbita actual y cada una guardada lado a lado: modelo, inicio, clase, E, L, puntos de retorno, avance del periastro y cómo terminó cada una</translation>
    </message>
    <message>
        <source>The plot text is as large as the plot&apos;s size allows. Make the window larger for larger text.</source>
        <translation>El texto del gráfico es tan grande como lo permite su tamaño. Agrande la ventana para un texto mayor.</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Show the main window on the whole screen, for a projector; F11 or Esc leaves it</source>
        <translation>Mostrar la ventana principal en toda la pantalla, para un proyector; F11 o Esc la deja</translation>
    </message>
    <message>
        <source>Leave Full Screen</source>
        <translation>Salir de pantalla completa</translation>
    </message>
    <message>
        <source>Show the main window at its own size again</source>
        <translation>Mostrar de nuevo la ventana principal en su propio tamaño</translation>
    </message>
    <message>
        <source>3-D Orbit</source>
        <translation>Órbita 3-D</translation>
    </message>
    <message>
        <source>Follow an orbit off the equator in three dimensions, with its top and side views, its Carter constant, its three frequencies and its plane&apos;s precession</source>
        <translation>Seguir una órbita fuera del ecuador en tres dimensiones, con sus vistas superior y lateral, su constante de Carter, sus tres frecuencias y la precesión de su plano</translation>
    </message>
    <message>
        <source>Show Direction of Motion</source>
        <translation>Mostrar dirección del movimiento</translation>
    </message>
    <message>
        <source>Ring the particle at its latest point and draw an arrow the way it moves, on the screen and in pictures</source>
        <translation>Rodear la partícula en su último punto y dibujar una flecha en el sentido de su movimiento, en pantalla y en las imágenes</translation>
    </message>
    <message>
        <source>Show Live Readout</source>
        <translation>Mostrar lectura en vivo</translation>
    </message>
    <message>
        <source>Show τ, the far observer&apos;s t, the orbit&apos;s class and the advance so far in large type in a free corner of the plot</source>
        <translation>Mostrar τ, el t del observador lejano, la clase de órbita y el avance hasta ahora en letra grande en una esquina libre del gráfico</translation>
    </message>
    <message>
        <source>Make the plot&apos;s labels, titles and dots larger, and the texts and plots of Orbit Data, Light Rays and the handbook, to be read from the back of a room</source>
        <translation>Agrandar las etiquetas, los títulos y los puntos del gráfico, y los textos y gráficos de Datos de la órbita, Rayos de luz y el manual, para leerlos desde el fondo de la sala</translation>
    </message>
</context>
<context>
    <name>WindowOptions</name>
    <message>
        <source>a lesson file ending in .quillon</source>
        <translation>un archivo de lección terminado en .quillon</translation>
    </message>
    <message>
        <source>open the lesson in FILE.quillon: its starts appear in Orbit &gt; Lesson</source>
        <translation>abrir la lección de FILE.quillon: sus inicios aparecen en Órbita &gt; Lección</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>mostrar la versión y salir</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>mostrar este texto</translation>
    </message>
    <message>
        <source>Usage: quillon [options] [FILE.quillon]
Opens the orbit window. Without options it starts as always: r0 15, falling from
rest under general relativity, 100 steps per period. The start options are those
of quillon-trace.
</source>
        <translation>Uso: quillon [opciones] [FILE.quillon]
Abre la ventana de la órbita. Sin opciones empieza como siempre: r0 15, cayendo
desde el reposo con relatividad general, 100 pasos por periodo. Las opciones de
inicio son las de quillon-trace.
</translation>
    </message>
    <message>
        <source>Qt&apos;s own options are taken too: -platform NAME, -style NAME, -reverse and the
others every Qt program reads. --r0=6 is the same as --r0 6, and so on.
</source>
        <translation>También se aceptan las opciones propias de Qt: -platform NOMBRE, -style NOMBRE,
-reverse y las demás que lee todo programa Qt. --r0=6 es lo mismo que --r0 6,
etc.
</translation>
    </message>
    <message>
        <source>Exit status: 0 the window was closed, 2 bad usage (no window opens), 4 the help
or version text could not be written.
</source>
        <translation>Estado de salida: 0 se cerró la ventana, 2 uso incorrecto (no se abre ninguna
ventana), 4 no se pudo escribir el texto de ayuda o de versión.
</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>(see --help)</source>
        <translation>(véase --help)</translation>
    </message>
</context>
</TS>
