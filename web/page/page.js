// The page's side of the main window: it loads the fonts and the module, hands the controls'
// events to the window's handlers (web/app/PageApi.cpp) and shows what the window then shows:
// the readouts, the run state, the plot's pixels, messages as a banner. No state of the window
// is kept here; everything shown is read back from the module after each event. The menus are
// menus.js's.

import { installMenus } from './menus.js';

import { translate } from './languages.js';

const runPeriodMs = 50; // a tick of the continuous run, as on the desktop
const radii = [1.5, 5, 15, 50, 150]; // the window's radius pop-up (OrbitPlot::listedRadii)
const stepDivisors = [100, 200, 500, 1000, 2000, 5000, 10000];
// The plot's keys (Graph::Event_KeyDown) and the arrows as the plot's nudging takes them.
const plotKeys = new Set(['+', '=', '-', '0']);
const arrowKeys = { ArrowLeft: 28, ArrowRight: 29, ArrowUp: 30, ArrowDown: 31 };

const $ = (id) => document.getElementById(id);
const canvas = $('MainGraph');
const context = canvas.getContext('2d');
const messages = [];
let audio = null;

function showMessage(text) {
  messages.push(text);
  $('bannerText').textContent = messages.join('\n');
  $('banner').hidden = false;
}

function beep() {
  try {
    audio ??= new AudioContext();
    const tone = audio.createOscillator();
    const gain = audio.createGain();
    gain.gain.value = 0.1;
    tone.frequency.value = 880;
    tone.connect(gain).connect(audio.destination);
    tone.start();
    tone.stop(audio.currentTime + 0.08);
  } catch {
    // No sound where the browser allows none; the plot's note says why a run ended.
  }
}

// Text for the pictures: drawn by the canvas in the shipped face, its coverage blended into the
// picture's 0xffRRGGBB words in the module's memory.
const scratch = new OffscreenCanvas(64, 32);
const scratchContext = scratch.getContext('2d', { willReadFrequently: true });

function textWidth(text, face, size) {
  scratchContext.font = `${size}px "${face}"`;
  return scratchContext.measureText(text).width;
}

function drawText(text, face, size, x, baseline, color, bits, width, height) {
  scratchContext.font = `${size}px "${face}"`;
  const m = scratchContext.measureText(text);
  const left = Math.max(Math.floor(x - m.actualBoundingBoxLeft) - 1, 0);
  const right = Math.min(Math.ceil(x + m.actualBoundingBoxRight) + 1, width);
  const top = Math.max(Math.floor(baseline - m.actualBoundingBoxAscent) - 1, 0);
  const bottom = Math.min(Math.ceil(baseline + m.actualBoundingBoxDescent) + 1, height);
  const w = right - left;
  const h = bottom - top;
  if (w <= 0 || h <= 0) return;
  if (scratch.width < w || scratch.height < h) {
    scratch.width = Math.max(scratch.width, w);
    scratch.height = Math.max(scratch.height, h);
  }
  scratchContext.clearRect(0, 0, w, h);
  scratchContext.font = `${size}px "${face}"`;
  scratchContext.fillStyle = '#000';
  scratchContext.fillText(text, x - left, baseline - top);
  const coverage = scratchContext.getImageData(0, 0, w, h).data;
  const pixels = quillon.HEAPU32;
  const red = (color >>> 16) & 255;
  const green = (color >>> 8) & 255;
  const blue = color & 255;
  for (let j = 0; j < h; ++j) {
    const row = (bits >>> 2) + (top + j) * width + left;
    for (let i = 0; i < w; ++i) {
      const a = coverage[(j * w + i) * 4 + 3];
      if (a === 0) continue;
      const p = pixels[row + i];
      const mix = (under, over) => under + Math.round(((over - under) * a) / 255);
      pixels[row + i] = (0xff000000 | (mix((p >>> 16) & 255, red) << 16) | (mix((p >>> 8) & 255, green) << 8)
        | mix(p & 255, blue)) >>> 0;
    }
  }
}

// The shipped faces, as web fonts for the canvas and as files for the module's measures.
async function loadFonts() {
  const names = await (await fetch('fonts/fonts.json')).json();
  return Promise.all(names.map(async (name) => {
    const bytes = new Uint8Array(await (await fetch(`fonts/${name}`)).arrayBuffer());
    const face = new FontFace(name.replace(/\.otf$/, ''), bytes);
    document.fonts.add(await face.load());
    return { name, bytes };
  }));
}

const fonts = await loadFonts();
// openOrbit3D: a lesson's start off the equatorial plane, for the 3-D Orbit window (menus.js).
const quillon = await createQuillon({
  showMessage, beep, drawText, textWidth, translate, openOrbit3D: (asked) => menus.openOrbit3D(asked),
});
quillon.FS.mkdir('/fonts');
for (const { name, bytes } of fonts) quillon.FS.writeFile(`/fonts/${name}`, bytes);

const text = (which) => quillon.UTF8ToString(quillon._q_text(which));
const state = (which) => quillon._q_state(which);
const plotSize = () => ({ width: canvas.clientWidth, height: canvas.clientHeight, ratio: window.devicePixelRatio || 1 });

// --- Showing the window -------------------------------------------------------------------------

// The page's plots by the module's numbers: the main window's, and Light Rays' canvas once its
// window has opened (lightrays.js).
const MainPlot = 0;
const plots = new Map([[MainPlot, canvas]]);

let paintQueued = false;
function presentPlot(which) {
  if (!quillon._q_paint_pending(which)) return;
  const target = plots.get(which);
  const at = quillon._q_paint(which);
  const width = quillon._q_device_width(which);
  const height = quillon._q_device_height(which);
  if (target.width !== width || target.height !== height) {
    target.width = width;
    target.height = height;
  }
  const bytes = new Uint8ClampedArray(quillon.HEAPU8.buffer, at, width * height * 4);
  target.getContext('2d').putImageData(new ImageData(bytes, width, height), 0, 0);
}

function present() {
  paintQueued = false;
  for (const which of plots.keys()) presentPlot(which);
}

function schedulePaint() {
  if (paintQueued || ![...plots.keys()].some((which) => quillon._q_paint_pending(which))) return;
  paintQueued = true;
  requestAnimationFrame(present);
}

// A pop-up shows the row of value, with a row added in order for a value it does not list, as
// the window's pop-ups do for a start from elsewhere.
function selectValue(menu, listed, value, label) {
  for (const option of [...menu.options]) if (option.dataset.added && Number(option.value) !== value) option.remove();
  let option = [...menu.options].find((o) => Number(o.value) === value);
  if (!option) {
    option = new Option(label, String(value));
    option.dataset.added = '1';
    const after = [...menu.options].find((o) => Number(o.value) > value);
    menu.add(option, after ?? null);
  }
  menu.value = option.value;
}

let ticking = null;
let menus = null;
const lockedWhileRunning = ['CBGR', 'PB1', 'PB5', 'PB20', 'PB100', 'PB500', 'PBOrbit', 'PMInitR', 'PMTDiv', 'SLAVal', 'SLOmVal'];

function refresh() {
  const running = state(0) !== 0;
  const gr = state(1) !== 0;
  $('STTVal').textContent = text(0);
  $('STTVal').setAttribute('aria-label',
    translate('MainWndo', 'Elapsed proper time τ = %1 GM').replace('%1', text(0).replace(/ GM$/, '')));
  $('STOmVal').textContent = text(1);
  $('STAVal').textContent = text(2);
  $('CBGR').checked = gr;
  $('SLOmVal').value = state(4);
  $('SLAVal').value = state(5);
  selectValue($('PMInitR'), radii, state(2), text(3));
  selectValue($('PMTDiv'), stepDivisors, state(3), text(4));
  for (const id of lockedWhileRunning) $(id).disabled = running || (id === 'SLAVal' && !gr);
  $('PBGo').textContent = running ? 'Stop' : 'Go Continuously';
  if (running && ticking === null) ticking = setInterval(tick, runPeriodMs);
  if (!running && ticking !== null) {
    clearInterval(ticking);
    ticking = null;
  }
  menus?.refresh();
  schedulePaint();
}

function tick() {
  quillon._q_tick();
  refresh();
}

// Runs a handler, then shows what the window shows after it.
const act = (handler) => (...args) => {
  handler(...args);
  refresh();
};

// --- The controls --------------------------------------------------------------------------------

for (const r of radii) $('PMInitR').add(new Option(String(r), String(r)));
for (const n of stepDivisors) $('PMTDiv').add(new Option(String(n), String(n)));

$('CBGR').addEventListener('click', act(() => quillon._q_gr($('CBGR').checked ? 1 : 0)));
for (const [id, count] of [['PB1', 1], ['PB5', 5], ['PB20', 20], ['PB100', 100], ['PB500', 500]])
  $(id).addEventListener('click', act(() => quillon._q_steps(count)));
$('PBOrbit').addEventListener('click', act(() => quillon._q_orbit()));
$('PBGo').addEventListener('click', act(() => quillon._q_go()));
$('PBReset').addEventListener('click', act(() => quillon._q_reset()));
$('PMInitR').addEventListener('change', act(() => quillon._q_radius(Number($('PMInitR').value))));
$('PMTDiv').addEventListener('change', act(() => quillon._q_tdiv(Number($('PMTDiv').value))));
// Dragging a slider changes its value only; the orbit restarts when it is let go (the window
// restarts when the pointer leaves it).
$('SLOmVal').addEventListener('input', act(() => quillon._q_omega(Number($('SLOmVal').value))));
$('SLAVal').addEventListener('input', act(() => quillon._q_spin(Number($('SLAVal').value))));
for (const id of ['SLOmVal', 'SLAVal']) $(id).addEventListener('change', act(() => quillon._q_slider_released()));
$('bannerClose').addEventListener('click', () => {
  messages.length = 0;
  $('banner').hidden = true;
});

// --- The plot's pointer and keys -------------------------------------------------------------------

// A plot's canvas takes the pointer and the plot's keys as the desktop's graph widget does; one
// that turns (the 3-D view) takes the plot's keys only, its pointer being its own.
function attachPlot(which, target, turns = false) {
  plots.set(which, target);
  target.addEventListener('keydown', (event) => {
    if (event.ctrlKey || event.metaKey || event.altKey || !plotKeys.has(event.key)) return;
    if (quillon._q_plot_key(which, event.key.charCodeAt(0))) event.preventDefault();
    refresh();
  });
  if (turns) return;
  const point = (event) => {
    const box = target.getBoundingClientRect();
    quillon._q_modifiers(event.shiftKey ? 1 : 0, event.altKey ? 1 : 0);
    return [which, event.clientX - box.left, event.clientY - box.top];
  };
  target.addEventListener('pointerdown', (event) => {
    if (event.button !== 0) return;
    target.focus();
    target.setPointerCapture(event.pointerId);
    if (quillon._q_mouse_down(...point(event))) event.preventDefault();
    refresh();
  });
  target.addEventListener('pointermove', act((event) => quillon._q_mouse_drag(...point(event))));
  target.addEventListener('pointerup', (event) => {
    if (event.button !== 0) return;
    quillon._q_mouse_up(...point(event));
    refresh();
  });
}
attachPlot(MainPlot, canvas);

// The arrows move a selected title wherever the focus is, before the focused control takes them.
window.addEventListener('keydown', (event) => {
  const key = event.key in arrowKeys ? String.fromCharCode(arrowKeys[event.key]) : event.key;
  if (key.length !== 1) return;
  quillon._q_modifiers(event.shiftKey ? 1 : 0, event.altKey ? 1 : 0);
  if (quillon.ccall('q_window_key', 'number', ['string'], [key])) {
    event.preventDefault();
    event.stopPropagation();
  }
  refresh();
}, { capture: true });

// A screen of another density (or the browser's zoom) lays the plot out again at its resolution.
function watchDensity() {
  matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener('change', () => {
    const { width, height, ratio } = plotSize();
    quillon._q_resized(width, height, ratio);
    refresh();
    watchDensity();
  }, { once: true });
}

// --- Out: downloads ------------------------------------------------------------------------------

function download(blob, name) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(blob);
  link.download = name;
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 0);
}

// A plot's whole picture (the main one unless told) on a canvas of its own.
function plotImage(which = MainPlot) {
  const at = quillon._q_image(which);
  const width = quillon._q_image_width(which);
  const height = quillon._q_image_height(which);
  const picture = document.createElement('canvas');
  picture.width = width;
  picture.height = height;
  const bytes = new Uint8ClampedArray(quillon.HEAPU8.buffer, at, width * height * 4);
  picture.getContext('2d').putImageData(new ImageData(bytes, width, height), 0, 0);
  return picture;
}

// --- Opening ---------------------------------------------------------------------------------------

// The address asks for a start as the command line does; its lesson (lesson=ADDRESS&start=N)
// is the menus' to fetch, after the window has opened.
const asked = new URLSearchParams(location.search);
{
  const { width, height, ratio } = plotSize();
  const forWindow = location.search.replace(/^\?/, '').split('&').filter((pair) => !/^(lesson|start)(=|$)/.test(pair));
  quillon.ccall('q_open', null, ['number', 'number', 'number', 'string'],
    [width, height, ratio, forWindow.join('&')]);
  menus = installMenus({ quillon, act, refresh, showMessage, download, plotImage, attachPlot });
  refresh();
  present();
  performance.mark('first-picture');
  watchDensity();
}
await menus.openFromAddress(asked);

// The readouts' spoken names and the plot's notes are in the page's language.
window.addEventListener('quillon-language', act(() => quillon._q_redraw()));

// For the tests and the benchmark: the module and a full redraw, as a resize makes one.
window.quillon = { module: quillon, redraw: act(() => quillon._q_redraw()), present };
document.documentElement.dataset.ready = '1';
