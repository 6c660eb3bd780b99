// The desktop's Qt Linguist translations (translations/quillon_LANG.ts) as the page's tables:
// {context: {source: translation}}, one JSON file a language, made at build time so that the page
// and the window speak with the same words. What Qt itself would not show is left out: a message
// whose translation is unfinished, vanished or obsolete, or empty. A message with a
// disambiguating comment is keyed "source\u0004comment", as tr(source, comment) finds it.
// Plural (numerus) messages are left out, with a warning: the page has none yet, and Qt's plural
// forms need the language's rules.
//   node translations.mjs IN.ts OUT.json

import { readFileSync, writeFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';

const entities = { amp: '&', lt: '<', gt: '>', quot: '"', apos: "'" };

function decode(text, where) {
  return text.replace(/&(#x[0-9a-fA-F]+|#[0-9]+|[a-z]+);?/g, (whole, name) => {
    if (name.startsWith('#x')) return String.fromCodePoint(parseInt(name.slice(2), 16));
    if (name.startsWith('#')) return String.fromCodePoint(parseInt(name.slice(1), 10));
    if (!(name in entities) || !whole.endsWith(';')) throw new Error(`${where}: unknown entity ${whole}`);
    return entities[name];
  });
}

// The part of XML that a .ts file uses: elements, attributes, text, comments, the declaration and
// the doctype. Returns the root element as {name, attributes, children}; a child is an element
// or a string.
export function parseXml(text) {
  const root = { name: '', attributes: {}, children: [] };
  const open = [root];
  const lineAt = (index) => text.slice(0, index).split('\n').length;
  const token = /<!--[\s\S]*?-->|<\?[\s\S]*?\?>|<!DOCTYPE[^>]*>|<!\[CDATA\[([\s\S]*?)\]\]>|<(\/?)([A-Za-z_][\w.-]*)((?:\s+[\w.:-]+\s*=\s*(?:"[^"]*"|'[^']*'))*)\s*(\/?)>|([^<]+)|</g;
  let match;
  while ((match = token.exec(text)) !== null) {
    const [whole, cdata, closing, name, attributeText, selfClosing, characters] = match;
    const where = `line ${lineAt(match.index)}`;
    const parent = open[open.length - 1];
    if (characters !== undefined) {
      parent.children.push(decode(characters, where));
    } else if (cdata !== undefined) {
      parent.children.push(cdata);
    } else if (name !== undefined && closing) {
      if (parent.name !== name) throw new Error(`${where}: </${name}> closes <${parent.name || 'nothing'}>`);
      open.pop();
    } else if (name !== undefined) {
      const attributes = {};
      for (const [, key, a, b] of attributeText.matchAll(/([\w.:-]+)\s*=\s*(?:"([^"]*)"|'([^']*)')/g))
        attributes[key] = decode(a ?? b, where);
      const element = { name, attributes, children: [] };
      parent.children.push(element);
      if (!selfClosing) open.push(element);
    } else if (whole === '<') {
      throw new Error(`${where}: a stray <`);
    }
  }
  if (open.length !== 1) throw new Error(`<${open[open.length - 1].name}> is not closed`);
  const elements = root.children.filter((c) => typeof c !== 'string');
  if (elements.length !== 1) throw new Error('not one root element');
  return elements[0];
}

const childElements = (element, name) => element.children.filter((c) => typeof c !== 'string' && c.name === name);

// An element's text; Qt writes a character XML cannot hold as <byte value="x9"/>.
function textOf(element) {
  return element.children.map((c) => {
    if (typeof c === 'string') return c;
    if (c.name === 'byte') {
      const value = c.attributes.value ?? '';
      return String.fromCodePoint(value.startsWith('x') ? parseInt(value.slice(1), 16) : parseInt(value, 10));
    }
    return textOf(c);
  }).join('');
}

const skippedTypes = new Set(['unfinished', 'vanished', 'obsolete']);

// The table of one .ts file's text, and the messages left out as plurals (context: source).
export function tableOf(tsText) {
  const ts = parseXml(tsText);
  if (ts.name !== 'TS') throw new Error(`the root is <${ts.name}>, not <TS>`);
  const table = {};
  const plurals = [];
  for (const context of childElements(ts, 'context')) {
    const [nameElement] = childElements(context, 'name');
    if (!nameElement) throw new Error('a <context> without <name>');
    const name = textOf(nameElement);
    for (const message of childElements(context, 'message')) {
      const [source] = childElements(message, 'source');
      const [translation] = childElements(message, 'translation');
      if (!source || !translation) continue;
      if (skippedTypes.has(translation.attributes.type)) continue;
      if (message.attributes.numerus === 'yes') {
        plurals.push(`${name}: ${textOf(source)}`);
        continue;
      }
      const text = textOf(translation);
      if (text === '') continue;
      const [comment] = childElements(message, 'comment');
      const key = comment ? `${textOf(source)}\u0004${textOf(comment)}` : textOf(source);
      (table[name] ??= {})[key] = text;
    }
  }
  return { table, plurals };
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [input, output] = process.argv.slice(2);
  if (!input || !output) {
    console.error('usage: node translations.mjs IN.ts OUT.json');
    process.exit(2);
  }
  try {
    const { table, plurals } = tableOf(readFileSync(input, 'utf8'));
    for (const plural of plurals) console.warn(`${input}: a plural message is left out of the page: ${plural}`);
    writeFileSync(output, `${JSON.stringify(table)}\n`);
  } catch (error) {
    console.error(`${input}: ${error.message}`);
    process.exit(1);
  }
}
