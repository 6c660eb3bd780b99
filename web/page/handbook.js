// Help's handbook in the page: the handbook (handbook/index.html, rendered from docs/handbook.md
// at build time) in a panel beside the controls, which the plot can still be used next to, never
// in a window of its own that a browser would block. F1 opens it, as on the desktop, and so does
// any element marked data-opens="handbook" (Help > Quillon Handbook); Escape or Close closes it
// and gives the focus back.

import { language } from './languages.js';

const panel = document.createElement('section');
panel.id = 'handbookPanel';
panel.hidden = true;
panel.setAttribute('role', 'dialog');
panel.setAttribute('aria-labelledby', 'handbookTitle');
panel.dataset.tr = 'HandbookWindow';
panel.innerHTML = `<header>
  <h2 id="handbookTitle">Quillon Handbook</h2>
  <button id="handbookClose" type="button" data-tr="QObject">Close</button>
</header>
<iframe id="handbookText" title="Quillon Handbook"></iframe>`;
document.body.append(panel);

const frame = panel.querySelector('iframe');
let opener = null;

// The handbook in the page's language where the build made one (handbook/index.de.html, from the
// same PO files as the desktop's), else the English one.
const handbookPage = () => (language() === 'en' ? 'index.html' : `index.${language()}.html`);
let shownPage = '';

/** Shows the handbook, at the heading whose anchor is section ("quillon-in-a-browser") if given. */
export function openHandbook(section = '') {
  const page = handbookPage();
  const address = `handbook/${page}${section ? `#${section}` : ''}`;
  if (!frame.src || section || page !== shownPage) frame.src = address;
  shownPage = page;
  if (panel.hidden) opener = document.activeElement;
  panel.hidden = false;
  frame.focus();
}

export function closeHandbook() {
  if (panel.hidden) return;
  panel.hidden = true;
  opener?.focus?.();
  opener = null;
}

panel.querySelector('#handbookClose').addEventListener('click', closeHandbook);
panel.addEventListener('keydown', (event) => {
  if (event.key === 'Escape') closeHandbook();
});
// Escape inside the handbook's own page, which keeps its keys.
frame.addEventListener('load', () => {
  frame.contentWindow?.addEventListener('keydown', (event) => {
    if (event.key === 'Escape') closeHandbook();
  });
});
window.addEventListener('keydown', (event) => {
  if (event.key !== 'F1' || event.ctrlKey || event.altKey || event.metaKey) return;
  event.preventDefault();
  openHandbook();
});
document.addEventListener('click', (event) => {
  if (event.target.closest?.('[data-opens="handbook"]')) openHandbook();
});
