// The handbook (docs/handbook.md) as the page's Help: cmark-gfm (Debian's) renders the Markdown
// with GitHub's tables, as the desktop's Help window reads it; this wraps the result into a page
// of its own, with an id on every heading (GitHub's, so that the same #links work), a list of the
// chapters, and links out of the site opened beside the page. The source may use the few inline
// HTML tags the Help window shows too (<sub>, <sup>, <kbd>, <br>); any other tag, an event
// attribute or a script address fails the build rather than reach the page.
//   node handbook.mjs CMARK_GFM IN.md OUT.html [LANGUAGE]   (the page's lang, en unless told)

import { spawnSync } from 'node:child_process';
import { writeFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';

const entities = { amp: '&', lt: '<', gt: '>', quot: '"', '#39': "'" };
const textOf = (html) => html.replace(/<[^>]*>/g, '').replace(/&(amp|lt|gt|quot|#39);/g, (_, name) => entities[name]);

// GitHub's anchor for a heading: lower case, punctuation dropped, spaces as hyphens, and -1, -2
// after a repeated one.
export function anchorOf(text, taken) {
  const base = text.trim().toLowerCase().replace(/[^\p{L}\p{N}\s_-]/gu, '').replace(/\s/g, '-');
  let anchor = base;
  for (let n = 1; taken.has(anchor); ++n) anchor = `${base}-${n}`;
  taken.add(anchor);
  return anchor;
}

// Tags cmark-gfm writes itself, and the inline ones the handbook may use.
const allowedTags = new Set(['h1', 'h2', 'h3', 'h4', 'h5', 'h6', 'p', 'a', 'img', 'ul', 'ol', 'li', 'code', 'pre',
  'em', 'strong', 'blockquote', 'hr', 'br', 'table', 'thead', 'tbody', 'tr', 'th', 'td', 'del', 'sub', 'sup', 'kbd']);
const allowedAttributes = new Set(['href', 'src', 'alt', 'title', 'align', 'start', 'class']);

// Throws on what the page should not show; returns the HTML as it was.
export function checked(html) {
  for (const [tag, name, attributes] of html.matchAll(/<\/?([A-Za-z][A-Za-z0-9]*)([^>]*)>/g)) {
    if (!allowedTags.has(name.toLowerCase())) throw new Error(`the handbook may not use ${tag}`);
    for (const [, attribute, value] of attributes.matchAll(/([^\s=]+)(?:="([^"]*)")?/g)) {
      if (attribute === '/') continue;
      if (!allowedAttributes.has(attribute.toLowerCase())) throw new Error(`the handbook may not use ${tag}`);
      if (/^\s*(javascript|vbscript|data):/i.test(value ?? '') && attribute !== 'alt' && attribute !== 'title')
        throw new Error(`the handbook may not link to ${value}`);
    }
  }
  return html;
}

export function pageOf(body, lang = 'en') {
  const taken = new Set();
  const chapters = [];
  let title = 'Quillon Handbook';
  const withAnchors = body.replace(/<h([1-6])>([\s\S]*?)<\/h\1>/g, (_, level, inner) => {
    const anchor = anchorOf(textOf(inner), taken);
    if (level === '1') title = textOf(inner);
    if (level === '2' || level === '3') chapters.push({ level, anchor, inner });
    return `<h${level} id="${anchor}">${inner}</h${level}>`;
  });
  const linked = withAnchors.replace(/<a href="(https?:[^"]*)"/g, '<a href="$1" target="_blank" rel="noopener"');
  const contents = chapters.map(({ level, anchor, inner }) =>
    `<li class="level${level}"><a href="#${anchor}">${inner.replace(/<\/?a\b[^>]*>/g, '')}</a></li>`).join('\n');
  const nav = `<nav class="contents" aria-label="Contents">\n<ul>\n${contents}\n</ul>\n</nav>\n`;
  // The chapters under the title, or first where there is none.
  const titleEnd = linked.indexOf('</h1>');
  const main = titleEnd < 0 ? nav + linked : `${linked.slice(0, titleEnd + 6)}\n${nav}${linked.slice(titleEnd + 6)}`;
  return `<!DOCTYPE html>
<html lang="${lang}">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>${title}</title>
<link rel="stylesheet" href="handbook.css">
</head>
<body>
<main>
${main}</main>
</body>
</html>
`;
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [cmark, input, output, lang = 'en'] = process.argv.slice(2);
  if (!cmark || !input || !output) {
    console.error('usage: node handbook.mjs CMARK_GFM IN.md OUT.html [LANGUAGE]');
    process.exit(2);
  }
  const run = spawnSync(cmark, ['--unsafe', '--validate-utf8', '-e', 'table', '-e', 'autolink', '-e', 'strikethrough', input],
    { encoding: 'utf8', maxBuffer: 1 << 26 });
  if (run.error || run.status !== 0) {
    console.error(`${cmark} ${input}: ${run.error?.message ?? run.stderr}`);
    process.exit(1);
  }
  try {
    writeFileSync(output, pageOf(checked(run.stdout), lang));
  } catch (error) {
    console.error(`${input}: ${error.message}`);
    process.exit(1);
  }
}
