// The page in the user's language, with the desktop's own words: the build turns the Qt Linguist
// translations (translations/quillon_LANG.ts) into translations/LANG.json, {context: {source:
// translation}}, and this module shows the page's texts from them. The language is the one chosen
// in the page (remembered in localStorage), else the first of the browser's languages that
// Quillon speaks, else English, the language the page is written in.
//
// The page's texts are translated by a convention on its elements:
//   data-tr="Context"   on an element: its text, and the text of everything inside it, is the
//                       English source of a message of that Qt context (MainWndo for the main
//                       window's controls). So are the attributes title, aria-label,
//                       aria-description, placeholder and alt. A nearer data-tr changes the
//                       context; translate="no" leaves an element and its inside as they are.
// A text is looked up without the spaces around it, with no-break spaces as spaces, and found
// also where the desktop marks a shortcut letter ("Quillon &Handbook" for "Quillon Handbook"); a
// text without a translation stays English. Texts added or changed later, by the page's scripts
// too, are translated as they come, so a script writes English ("Stop") and the reader sees
// their language ("Anhalten").
//
// For code that shows texts of its own: translate(context, source) gives the translation of
// a desktop source text (with its & marks and %1 placeholders as the desktop's tr() has them),
// or the source itself where there is none; plain(text) takes the & marks out for showing.
// A change of language raises a "quillon-language" event on window.

const storageKey = 'quillon-language';
const sourceLanguage = 'en';
const translatedAttributes = ['title', 'aria-label', 'aria-description', 'placeholder', 'alt'];
const pageSpace = /^[ \t\n\r\f]+|[ \t\n\r\f]+$/g;

async function fetchJson(url) {
  const response = await fetch(url);
  if (!response.ok) throw new Error(`${url}: ${response.status} ${response.statusText}`);
  return response.json();
}

/** The languages the page speaks: English first, then those the build found translations for. */
export const languages = [sourceLanguage, ...await fetchJson('translations/languages.json').catch((error) => {
  console.warn(`Quillon speaks English only here: ${error.message}`);
  return [];
})];

let current = sourceLanguage;
let table = {};
let shownIndex = new Map(); // context -> the sources with their & marks taken out -> translation

/** The language the page shows now (a code of languages). */
export const language = () => current;

/** A text as shown, without Qt's shortcut marks: "&Tempo" is "Tempo", "&&" an ampersand. */
export const plain = (text) => text.replace(/&(&|(?=\S))/g, (_, ampersand) => ampersand);

function lookup(context, source) {
  return table[context]?.[source] ?? shownIndex.get(context)?.get(source);
}

/** The translation of a desktop source text in the page's language, or the source. */
export function translate(context, source) {
  return lookup(context, source) ?? source;
}

function indexShown(loaded) {
  const index = new Map();
  for (const [context, messages] of Object.entries(loaded)) {
    const shown = new Map();
    for (const [source, translation] of Object.entries(messages))
      if (source.includes('&') && !(plain(source) in messages)) shown.set(plain(source), translation);
    index.set(context, shown);
  }
  return index;
}

// --- The page's texts ----------------------------------------------------------------------------

// What the page wrote (source) and what it shows for that (shown), by text node and by element.
const texts = new WeakMap();
const attributes = new WeakMap();

function contextOf(node) {
  const element = node.nodeType === Node.ELEMENT_NODE ? node : node.parentElement;
  const host = element?.closest('[data-tr], [translate="no"]');
  if (!host || host.getAttribute('translate') === 'no') return null;
  return host.dataset.tr || null;
}

const keyOf = (text) => text.replace(pageSpace, '').replaceAll('\u00a0', ' ');

// The translation in place of the text, the page's own spaces around it kept, and its spaces at
// either end no-break spaces, as the page writes them where they count.
function shownFor(context, source) {
  if (current === sourceLanguage) return source;
  const found = lookup(context, keyOf(source));
  if (found === undefined) return source;
  const [before] = source.match(/^[ \t\n\r\f]*/);
  const [after] = source.match(/[ \t\n\r\f]*$/);
  return before + plain(found).replace(/^ +| +$/g, (spaces) => '\u00a0'.repeat(spaces.length)) + after;
}

// A text the page changed since it was shown is the page's new source.
function update(entry, now, context) {
  const next = entry && entry.shown === now ? entry : { source: now };
  next.shown = /\S/.test(next.source) ? shownFor(context, next.source) : next.source;
  return next;
}

function translateText(node) {
  const context = contextOf(node);
  if (context === null) return;
  const entry = update(texts.get(node), node.data, context);
  texts.set(node, entry);
  if (node.data !== entry.shown) node.data = entry.shown;
}

function translateAttribute(element, name) {
  const context = contextOf(element);
  if (context === null || !element.hasAttribute(name)) return;
  let entries = attributes.get(element);
  if (!entries) attributes.set(element, (entries = new Map()));
  const entry = update(entries.get(name), element.getAttribute(name), context);
  entries.set(name, entry);
  if (element.getAttribute(name) !== entry.shown) element.setAttribute(name, entry.shown);
}

function translateTree(root) {
  if (root.nodeType === Node.TEXT_NODE) {
    translateText(root);
    return;
  }
  if (root.nodeType !== Node.ELEMENT_NODE) return;
  const walker = document.createTreeWalker(root, NodeFilter.SHOW_ELEMENT | NodeFilter.SHOW_TEXT);
  for (let node = root; node; node = walker.nextNode()) {
    if (node.nodeType === Node.TEXT_NODE) translateText(node);
    else for (const name of translatedAttributes) translateAttribute(node, name);
  }
}

new MutationObserver((records) => {
  for (const record of records) {
    if (record.type === 'childList') for (const node of record.addedNodes) translateTree(node);
    else if (record.type === 'characterData') translateText(record.target);
    else if (translatedAttributes.includes(record.attributeName)) translateAttribute(record.target, record.attributeName);
    else translateTree(record.target); // data-tr or translate changed
  }
}).observe(document.documentElement, {
  subtree: true, childList: true, characterData: true, attributes: true,
  attributeFilter: [...translatedAttributes, 'data-tr', 'translate'],
});

/** The page's texts in data-tr regions that have no translation in the page's language now. */
export function missing(root = document.body) {
  const found = [];
  const walker = document.createTreeWalker(root, NodeFilter.SHOW_ELEMENT | NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    const context = contextOf(node);
    if (context === null) continue;
    const sources = node.nodeType === Node.TEXT_NODE ? [texts.get(node)?.source ?? node.data]
      : translatedAttributes.filter((name) => node.hasAttribute(name))
        .map((name) => attributes.get(node)?.get(name)?.source ?? node.getAttribute(name));
    for (const source of sources)
      if (/\S/.test(source) && lookup(context, keyOf(source)) === undefined) found.push(`${context}: ${keyOf(source)}`);
  }
  return found;
}

// --- Choosing ------------------------------------------------------------------------------------

function remembered() {
  try {
    return localStorage.getItem(storageKey);
  } catch {
    return null; // storage refused (a privacy setting): the browser's language then
  }
}

function preferred() {
  const chosen = remembered();
  if (languages.includes(chosen)) return chosen;
  for (const tag of navigator.languages?.length ? navigator.languages : [navigator.language ?? '']) {
    const lower = tag.toLowerCase();
    const match = languages.find((code) => code.toLowerCase() === lower)
      ?? languages.find((code) => code.toLowerCase() === lower.split('-')[0]);
    if (match) return match;
  }
  return sourceLanguage;
}

// A language's name in itself ("Deutsch", "Español"), as a chooser lists them.
function nameOf(code) {
  let name = code;
  try {
    name = new Intl.DisplayNames([code], { type: 'language' }).of(code) ?? code;
  } catch {
    // a browser without the names shows the codes
  }
  return name.charAt(0).toLocaleUpperCase(code) + name.slice(1);
}

const choosers = new Set();

/** Lists the languages in select (as a chooser in its own language) and follows its changes. */
export function bindLanguageChoice(select) {
  select.setAttribute('translate', 'no');
  select.replaceChildren(...languages.map((code) => {
    const option = new Option(nameOf(code), code);
    option.lang = code;
    return option;
  }));
  select.value = current;
  select.addEventListener('change', () => setLanguage(select.value));
  choosers.add(select);
}

/** Shows the page in language (one of languages) and, unless told not to, remembers it. */
export async function setLanguage(code, { remember = true } = {}) {
  if (!languages.includes(code)) throw new RangeError(`Quillon does not speak ${code}`);
  try {
    const loaded = code === sourceLanguage ? {} : await fetchJson(`translations/${code}.json`);
    table = loaded;
    shownIndex = indexShown(loaded);
    current = code;
  } catch (error) {
    console.warn(`Quillon stays in ${nameOf(current)}: ${error.message}`);
  }
  if (remember) {
    try {
      localStorage.setItem(storageKey, current);
    } catch {
      // not remembered; the page still changes
    }
  }
  document.documentElement.lang = current;
  translateTree(document.documentElement);
  for (const select of choosers) select.value = current;
  window.dispatchEvent(new CustomEvent('quillon-language', { detail: { language: current } }));
}

// The browser's languages changed (its settings): followed unless the page was told otherwise.
window.addEventListener('languagechange', () => {
  if (!languages.includes(remembered())) setLanguage(preferred(), { remember: false });
});

await setLanguage(preferred(), { remember: false });
for (const select of document.querySelectorAll('select[data-language-choice]')) bindLanguageChoice(select);
