// The page in the desktop's languages: the build's tables are the .ts files' finished messages,
// the page speaks the browser's language where Quillon has it, with the words of
// translations/quillon_LANG.ts, changes language from its chooser, remembers the choice, and goes
// on working in every language.

import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import { tableOf } from '../site/translations.mjs';
import { root, rowsOf, site, useBrowser } from './browser.mjs';

const pages = useBrowser();

const tsFile = (language) => path.join(root, 'translations', `quillon_${language}.ts`);
const tables = Object.fromEntries(['de', 'es'].map((language) => [language, tableOf(readFileSync(tsFile(language), 'utf8')).table]));
// As the page shows a text: without the desktop's shortcut marks.
const shown = (text) => text.replace(/&(&|(?=\S))/g, (_, ampersand) => ampersand);

test('a .ts file becomes a table of its finished messages, decoded', () => {
  const ts = `<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>MainWndo</name>
    <message>
        <location filename="../window/MainWndo.cpp" line="12"/>
        <source>GR Is On</source>
        <translation>ART an</translation>
    </message>
    <message>
        <source>Elapsed proper time &#x3c4; = %1 GM</source>
        <translation>Verstrichene Eigenzeit &#964; = %1 GM</translation>
    </message>
    <message>
        <source>The plot&apos;s range &amp; &lt;size&gt;</source>
        <translation>Der &quot;Bereich&quot; &amp; &lt;Gr&#xf6;&#223;e&gt;</translation>
    </message>
    <message>
        <source>Two
lines</source>
        <translation>Zwei<byte value="x9"/>Zeilen</translation>
    </message>
    <message>
        <source>Half done</source>
        <translation type="unfinished">Halb</translation>
    </message>
    <message>
        <source>Gone</source>
        <translation type="vanished">Weg</translation>
    </message>
    <message>
        <source>Older</source>
        <translation type="obsolete">Alt</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation></translation>
    </message>
    <message>
        <source>Open</source>
        <comment>a file</comment>
        <translation>Öffnen</translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <translation><numerusform>%n Punkt</numerusform><numerusform>%n Punkte</numerusform></translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
</context>
</TS>
`;
  const { table, plurals } = tableOf(ts);
  assert.deepEqual(table, {
    MainWndo: {
      'GR Is On': 'ART an',
      'Elapsed proper time τ = %1 GM': 'Verstrichene Eigenzeit τ = %1 GM',
      "The plot's range & <size>": 'Der "Bereich" & <Größe>',
      'Two\nlines': 'Zwei\tZeilen',
      'Open\u0004a file': 'Öffnen',
    },
    Menu: { '&File': '&Datei' },
  });
  assert.deepEqual(plurals, ['MainWndo: %n points']);
});

test('a malformed .ts file is refused with where it went wrong', () => {
  const cases = [
    ['<TS><context><name>A</name></TS>', /line 1: <\/TS> closes <context>/],
    ['<TS><context>', /<context> is not closed/],
    ['<TS>&nbsp;</TS>', /unknown entity &nbsp;/],
    ['<other/>', /the root is <other>/],
    ['<TS><context><message><source>a</source></message></context></TS>', /without <name>/],
  ];
  for (const [text, message] of cases) assert.throws(() => tableOf(text), message, text);
});

test("the site's tables are the .ts files' messages, for every language there is", () => {
  const languages = readdirSync(path.join(root, 'translations')).filter((name) => /^quillon_.*\.ts$/.test(name))
    .map((name) => name.slice('quillon_'.length, -'.ts'.length)).sort();
  assert.deepEqual(JSON.parse(readFileSync(path.join(site, 'translations/languages.json'), 'utf8')).sort(), languages);
  for (const language of languages) {
    const built = JSON.parse(readFileSync(path.join(site, 'translations', `${language}.json`), 'utf8'));
    assert.deepEqual(built, tableOf(readFileSync(tsFile(language), 'utf8')).table, language);
  }
});

// The main window's controls by role and English caption, as page.test.mjs finds them.
const controls = [['checkbox', 'GR Is On'], ['combobox', 'Initial r-Coordinate'], ['slider', 'Initial Angular Speed'],
  ['combobox', 'Step Size for'], ['slider', 'Central Object Spin'], ['button', 'One Step'], ['button', '5 Steps'],
  ['button', '20 Steps'], ['button', '100 Steps'], ['button', '500 Steps'], ['button', 'One Orbit'],
  ['button', 'Go Continuously'], ['button', 'Reset']];

const inLanguage = (language, context, english) => (language === 'en' ? english : shown(tables[language][context][english]));

async function assertControlsIn(page, language) {
  assert.equal(await page.evaluate(() => document.documentElement.lang), language);
  for (const [role, english] of controls) {
    const name = inLanguage(language, 'MainWndo', english);
    assert.equal(await page.getByRole(role, { name, exact: true }).count(), 1, `${language}: ${role} ${name}`);
  }
  const description = await page.locator('#PMInitR').getAttribute('aria-description');
  assert.equal(description, inLanguage(language, 'MainWndo', 'in units of GM'));
  assert.equal(await page.getByRole('img', { name: inLanguage(language, 'MainWndo', 'Orbit plot') }).count(), 1);
  assert.equal(await page.locator('#STTVal').getAttribute('aria-label'),
    inLanguage(language, 'MainWndo', 'Elapsed proper time τ = %1 GM').replace('%1', '0.000'));
  // A closed menu's item: its caption, before the shortcut beside it.
  const caption = await page.locator('[data-command="SavePlotImage"]').evaluate((item) => item.firstChild.textContent);
  assert.equal(caption, inLanguage(language, 'FileCommands', 'Save Plot Image...'));
}

// Texts in the main window that carry words and have no translation: none, the units aside.
async function untranslatedWords(page) {
  const missing = await page.evaluate(async () => (await import('./languages.js')).missing(document.getElementById('content')));
  return missing.filter((text) => /\p{L}{2,}/u.test(text.replace(/^\w+: /, '').replace(/\bGM\b/g, '')));
}

test('with the browser in German the main window is German, from the desktop\'s words', async () => {
  const page = await pages.open('', { locale: 'de-DE' });
  await assertControlsIn(page, 'de');
  assert.deepEqual(await untranslatedWords(page), []);
  // "   for circular orbit" keeps its indent, which the page writes as no-break spaces.
  assert.equal(await page.locator('#content span.centre.size12').first().textContent(),
    tables.de.MainWndo['   for circular orbit'].replace(/^ +/, (spaces) => '\u00a0'.repeat(spaces.length)));
  // A text the page's script writes in English shows in German: Go becomes Stop and back.
  const go = page.getByRole('button', { name: shown(tables.de.MainWndo['Go Continuously']), exact: true });
  await go.click();
  const stop = page.getByRole('button', { name: shown(tables.de.MainWndo.Stop), exact: true });
  const rows = await rowsOf(page);
  await page.waitForFunction((r) => window.quillon.module._q_state(6) > r, rows);
  await stop.click();
  assert.equal(await go.count(), 1);
  await page.close();
});

test('the chooser changes the language, the page remembers it, and runs in each', async () => {
  // A bound orbit, which 100 steps do not end.
  const page = await pages.open('?r0=15&omfrac=0.9', { locale: 'de-DE' });
  const chooser = page.locator('select[data-language-choice]');
  assert.deepEqual(await chooser.locator('option').allTextContents(), ['English', 'Deutsch', 'Español']);
  assert.equal(await chooser.inputValue(), 'de');
  for (const language of ['en', 'es', 'de', 'es']) {
    await chooser.selectOption(language);
    // Once the table is loaded; the page shows a language whole or not at all.
    await page.waitForFunction((code) => document.documentElement.lang === code, language);
    await assertControlsIn(page, language);
  }
  assert.deepEqual(await untranslatedWords(page), []);
  const rows = await rowsOf(page);
  await page.getByRole('button', { name: shown(tables.es.MainWndo['100 Steps']), exact: true }).click();
  assert.equal(await rowsOf(page), rows + 100);
  // The choice outlives the page, whatever the browser's language.
  await page.reload();
  await page.waitForSelector('html[data-ready]');
  await assertControlsIn(page, 'es');
  await page.close();
});

test("the browser's first language that Quillon speaks, else English", async () => {
  const cases = [['de-DE', 'de'], ['de', 'de'], ['es-MX', 'es'], ['en-GB', 'en'], ['fr-FR', 'en']];
  for (const [locale, language] of cases) {
    const page = await pages.open('', { locale });
    assert.equal(await page.evaluate(() => document.documentElement.lang), language, locale);
    assert.equal(await page.getByRole('checkbox').getAttribute('id'), 'CBGR');
    assert.equal(await page.getByRole('checkbox', { name: inLanguage(language, 'MainWndo', 'GR Is On') }).count(), 1, locale);
    await page.close();
  }
});
