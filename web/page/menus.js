// The desktop window's menus in the page: File, Edit, Orbit, View and Help, their shortcuts where
// the browser leaves them to the page, Orbit Data and Set Start as in-page windows, lessons from a
// file, a drop or the page's own site, and a link that reopens the current start. The commands
// run the window's own operations in the module (web/app/PageMenus.cpp); what the menus show
// (checks, the run speed, the lesson's starts) is read back after every command, never kept here.

import { translate } from './languages.js';
import { installLightRays } from './lightrays.js';
import { installOrbit3D } from './orbit3d.js';

const plotTextScales = [1, 1.5, 2, 3];
const runSpeeds = [1, 10, 100, 1000];

// keys: "Ctrl+Shift+K" as in the items' data-keys; Ctrl is Cmd on a Mac.
function matches(keys, event) {
  const parts = keys.split('+');
  const key = parts.pop();
  const wants = (name) => parts.includes(name);
  const ctrl = event.ctrlKey || event.metaKey;
  return ctrl === wants('Ctrl') && event.shiftKey === wants('Shift') && event.altKey === wants('Alt')
    && (event.key.length === 1 ? event.key.toLowerCase() === key.toLowerCase() : event.key === key);
}

// The item's shortcut beside its caption, and for assistive technology its aria-keyshortcuts
// (the caption stays the item's name).
function showKeys(item, keys) {
  item.dataset.keys = keys;
  item.setAttribute('aria-keyshortcuts', keys.replace('Ctrl', 'Control'));
  const shown = document.createElement('kbd');
  shown.setAttribute('aria-hidden', 'true');
  shown.textContent = keys;
  item.append(shown);
}

// An in-page window moves where its head is dragged, so it need not cover the orbit.
function movable(panel) {
  const head = panel.querySelector('.panelhead');
  head.addEventListener('pointerdown', (event) => {
    if (event.target.closest('button')) return;
    const box = panel.getBoundingClientRect();
    const dx = event.clientX - box.left;
    const dy = event.clientY - box.top;
    head.setPointerCapture(event.pointerId);
    const move = (e) => {
      panel.style.left = `${Math.max(0, Math.min(e.clientX - dx, innerWidth - 40))}px`;
      panel.style.top = `${Math.max(0, Math.min(e.clientY - dy, innerHeight - 40))}px`;
      panel.style.right = 'auto';
    };
    head.addEventListener('pointermove', move);
    head.addEventListener('pointerup', () => head.removeEventListener('pointermove', move), { once: true });
  });
}

export function installMenus({ quillon, act, refresh, showMessage, download, plotImage, attachPlot }) {
  const $ = (id) => document.getElementById(id);
  const text = (pointer) => quillon.UTF8ToString(pointer);
  const call = (name, types, args) => text(quillon.ccall(name, 'number', types, args));
  const viewState = (which) => quillon._q_view_state(which);
  let lessonAddress = null; // where the open lesson was fetched from, for Copy Link

  // --- Lessons -----------------------------------------------------------------------------------

  function openLessonText(lessonText, address = null) {
    const message = call('q_open_lesson', ['string'], [lessonText]);
    if (message) {
      showMessage(message);
      return false;
    }
    lessonAddress = address;
    refresh();
    return true;
  }

  async function openLessonFile(file) {
    if (file) openLessonText(await file.text());
  }

  $('lessonFile').addEventListener('change', async () => {
    await openLessonFile($('lessonFile').files[0]);
    $('lessonFile').value = '';
  });
  document.addEventListener('dragover', (event) => event.preventDefault());
  document.addEventListener('drop', (event) => {
    event.preventDefault();
    openLessonFile(event.dataTransfer?.files?.[0]);
  });

  // ?lesson=ADDRESS&start=N: a lesson beside the page. Only the page's own site is asked, so an
  // address handed round cannot make the page fetch from elsewhere.
  async function openLessonAddress(address, start) {
    let url;
    try {
      url = new URL(address, location.href);
    } catch {
      url = null;
    }
    if (!url || url.origin !== location.origin) {
      showMessage(`The lesson was not opened: ${address} is not on this site.`);
      return;
    }
    try {
      const response = await fetch(url, { credentials: 'same-origin' });
      if (!response.ok) throw new Error(`${response.status} ${response.statusText}`);
      if (!openLessonText(await response.text(), url.pathname + url.search)) return;
    } catch (error) {
      showMessage(`The lesson was not opened: ${address} could not be read (${error.message}).`);
      return;
    }
    const count = JSON.parse(text(quillon._q_lesson()))?.starts.length ?? 0;
    const index = start === null ? 0 : Number(start) - 1;
    if (!Number.isInteger(index) || index < 0 || index >= count) {
      showMessage(`The lesson has no start ${start}: it has ${count}.`);
      return;
    }
    act(() => quillon._q_run_lesson(index))();
  }

  function startItems(container, starts, run, firstKey) {
    container.replaceChildren(...starts.map((start, i) => {
      const item = document.createElement('button');
      item.type = 'button';
      item.setAttribute('role', 'menuitem');
      item.textContent = start.name;
      item.title = start.note;
      if (firstKey && i < 9) showKeys(item, `Alt+${i + 1}`);
      item.addEventListener('click', act(() => run(i)));
      return item;
    }));
  }

  startItems($('examples'), JSON.parse(call('q_examples', [], [])), (i) => quillon._q_run_example(i), true);

  function showLesson() {
    const lesson = JSON.parse(text(quillon._q_lesson()));
    $('lessonTitle').textContent = lesson ? `Lesson: ${lesson.title}` : 'Lesson';
    if (lesson) startItems($('lessonStarts'), lesson.starts, (i) => quillon._q_run_lesson(i), false);
  }

  // --- Out -----------------------------------------------------------------------------------------

  const pngOf = (canvas) => new Promise((resolve) => canvas.toBlob(resolve, 'image/png'));

  async function copyPlot() {
    try {
      await navigator.clipboard.write([new ClipboardItem({ 'image/png': pngOf(plotImage()) })]);
    } catch (error) {
      showMessage(`The plot could not be copied: ${error.message}`);
    }
  }

  // The plot alone, filling the printed page, with the run's description under it.
  function printPlot() {
    const area = $('printArea');
    const image = new Image();
    image.src = plotImage().toDataURL('image/png');
    const caption = document.createElement('p');
    caption.textContent = quillon.UTF8ToString(quillon._q_text(5));
    area.replaceChildren(image, caption);
    image.decode().finally(() => window.print());
  }

  function linkAddress() {
    let query = call('q_link', [], []);
    const from = viewState(5);
    if (lessonAddress && from >= 1000)
      query = `lesson=${encodeURIComponent(lessonAddress)}&start=${from - 1000 + 1}&${query}`;
    return `${location.origin}${location.pathname}?${query}`;
  }

  async function copyLink() {
    const address = linkAddress();
    try {
      await navigator.clipboard.writeText(address);
      showMessage(`Copied: ${address}`);
    } catch {
      showMessage(`Copy this address: ${address}`);
    }
  }

  // --- In-page windows -------------------------------------------------------------------------

  function showSetStart() {
    $('startR0').value = String(quillon._q_state(2));
    $('startOmFrac').value = String(quillon._q_state(10));
    $('startSpin').value = String(quillon._q_state(9));
    $('startGR').checked = quillon._q_state(1) !== 0;
    $('startTdiv').value = text(quillon._q_text(4));
    const startL = quillon._q_state(11);
    const startE = quillon._q_state(12);
    $('startBy').value = Number.isNaN(startL) ? '0' : Number.isNaN(startE) ? '1' : '2';
    $('startL').value = Number.isNaN(startL) ? '' : String(startL);
    $('startE').value = Number.isNaN(startE) ? '' : String(startE);
    showStartBy();
    $('startProblem').textContent = '';
    $('setStart').showModal();
  }

  // A number as a reader types it, with a decimal point or comma; NaN for anything else. The
  // checks and their words are the desktop's Set Start dialog's.
  const typed = (field) => {
    const value = $(field).value.trim().replace(',', '.');
    return /^[-+]?(\d+\.?\d*|\.\d+)(e[-+]?\d+)?$/i.test(value) ? Number(value) : NaN;
  };
  const fraction = (field, low, high) => {
    const value = typed(field);
    const plain = /^[-+]?\d*([.,]\d{0,3})?$/.test($(field).value.trim());
    return plain && value >= low && value <= high ? value : NaN;
  };
  const startWords = (source) => translate('StartDialog', source);
  const wantsFraction = (what, low, high) =>
    startWords('The %1 must be a number from %2 to %3 with at most three decimals.')
      .replace('%1', startWords(what)).replace('%2', low).replace('%3', high);

  // A constant of the motion: any number within ±1e75, as the dialog takes them.
  const constant = (field) => {
    const value = typed(field);
    return Math.abs(value) <= 1e75 ? value : NaN;
  };
  const showStartBy = () => {
    const by = Number($('startBy').value);
    $('startOmFrac').disabled = by !== 0;
    $('startL').disabled = by === 0;
    $('startE').disabled = by !== 2;
    $('startSpin').disabled = !$('startGR').checked;
  };
  $('startBy').addEventListener('change', showStartBy);
  $('startGR').addEventListener('change', showStartBy);

  $('startOk').addEventListener('click', (event) => {
    event.preventDefault();
    const relativity = $('startGR').checked;
    const by = Number($('startBy').value);
    const r0 = typed('startR0');
    const omFrac = by === 0 ? fraction('startOmFrac', -1, 1) : 0;
    const L = by === 0 ? NaN : constant('startL');
    const E = by === 2 ? constant('startE') : NaN;
    const spin = relativity ? fraction('startSpin', 0, 1) : 0;
    const tdiv = typed('startTdiv');
    const problem = !(r0 > 0) ? startWords('The initial r must be a number greater than 0.')
      : Number.isNaN(omFrac) ? wantsFraction('angular-speed fraction', '-1', '1')
        : by !== 0 && Number.isNaN(L) ? startWords('The angular momentum L must be a number from -1e75 to 1e75.')
          : by === 2 && Number.isNaN(E) ? startWords('The energy E must be a number from -1e75 to 1e75.')
            : Number.isNaN(spin) ? wantsFraction('spin', '0', '1')
              : call('q_set_start', ['number', 'number', 'number', 'number', 'number', 'number', 'number'],
                [r0, omFrac, spin, relativity ? 0 : 1, Number.isNaN(tdiv) ? 0 : tdiv, L, E]);
    if (problem) {
      $('startProblem').textContent = problem;
      return;
    }
    $('setStart').close('ok');
    refresh();
  });

  const orbitData = $('orbitData');
  // Orbit Data's tabs, and the plots on two of them (the module's plots 2 and 3), opened when
  // their tab first shows.
  const tabs = { current: 'Current', comparison: 'Comparison', clocks: 'Clocks' };
  const dataPlots = { current: [2, 'PotentialGraph', 0], clocks: [3, 'ClockGraph', 1] };
  const openedPlots = new Set();
  function showOrbitData(tab) {
    selectTab(tab);
    if (!orbitData.open) orbitData.show();
    const plot = dataPlots[tab];
    if (plot && !openedPlots.has(tab)) {
      const [which, id, index] = plot;
      const box = $(id).getBoundingClientRect();
      quillon._q_data_plot_open(index, box.width, box.height, window.devicePixelRatio || 1);
      attachPlot(which, $(id));
      openedPlots.add(tab);
    }
    lastFill = -Infinity;
    refresh();
  }
  function selectTab(shown) {
    for (const [tab, name] of Object.entries(tabs)) {
      $(`tab${name}`).setAttribute('aria-selected', String(tab === shown));
      $(`data${name}`).hidden = tab !== shown;
    }
  }
  for (const [tab, name] of Object.entries(tabs)) $(`tab${name}`).addEventListener('click', () => showOrbitData(tab));
  $('clockView').addEventListener('change', act(() => quillon._q_clock_view(Number($('clockView').value))));
  orbitData.querySelector('.close').addEventListener('click', () => orbitData.close());
  movable(orbitData);

  const lightRays = installLightRays({ quillon, act, attachPlot, plotImage, download, movable });
  const orbit3D = installOrbit3D({ quillon, act, attachPlot, plotImage, download, movable });

  const cell = (tag, content, name) => {
    const element = document.createElement(tag);
    element.textContent = content;
    if (name) element.dataset.name = name;
    return element;
  };

  // While a run goes on, the readouts and the curve follow it a few times a second, as the
  // desktop's Orbit Data does, not at every tick.
  const fillPeriodMs = 250;
  let lastFill = -Infinity;
  let fillLater = null;
  function fillOrbitData() {
    if (!orbitData.open) return;
    const since = performance.now() - lastFill;
    if (quillon._q_state(0) && since < fillPeriodMs) {
      fillLater ??= setTimeout(() => {
        fillLater = null;
        refresh();
      }, fillPeriodMs - since);
      return;
    }
    lastFill = performance.now();
    const rows = JSON.parse(call('q_readouts', [], []));
    quillon._q_data_plots_show();
    $('dataCurrent').querySelector('tbody').replaceChildren(...rows.map((row) => {
      const line = document.createElement('tr');
      line.append(cell('th', `${row.caption}:`), cell('td', row.value, row.name));
      return line;
    }));
    const { now, kept } = JSON.parse(call('q_comparison', [], []));
    const head = document.createElement('tr');
    head.append(cell('th', ''), cell('th', 'Now'));
    for (const orbit of kept) {
      const title = cell('th', orbit.legend);
      title.style.borderTop = `4px solid ${orbit.colour}`;
      head.append(title);
    }
    $('dataComparison').tHead.replaceChildren(head);
    $('dataComparison').tBodies[0].replaceChildren(...now.map((row) => {
      const line = document.createElement('tr');
      line.append(cell('th', row.caption), cell('td', row.value, row.name));
      for (const orbit of kept) line.append(cell('td', orbit.facts.find((f) => f.name === row.name)?.value ?? ''));
      return line;
    }));
  }

  // --- The commands ------------------------------------------------------------------------------

  const plotScale = () => viewState(4);
  const nearestScale = (direction) => {
    const scale = plotScale();
    if (direction > 0) return plotTextScales.find((s) => s > scale) ?? plotTextScales.at(-1);
    return [...plotTextScales].reverse().find((s) => s < scale) ?? plotTextScales[0];
  };
  const speedStep = (direction) => {
    const at = runSpeeds.indexOf(quillon._q_state(8));
    return runSpeeds[Math.min(Math.max(at + direction, 0), runSpeeds.length - 1)];
  };

  const commands = {
    OpenLesson: () => $('lessonFile').click(),
    SaveLesson: () => {
      if (!JSON.parse(text(quillon._q_lesson()))) {
        showMessage('There is no lesson to save: open one with File > Open Lesson.');
        return;
      }
      download(new Blob([call('q_lesson_file', [], [])], { type: 'application/json' }), 'lesson.quillon');
    },
    SavePlotImage: async () => download(await pngOf(plotImage()), 'orbit.png'),
    ExportTrajectory: () => download(new Blob([text(quillon._q_csv())], { type: 'text/csv' }), 'orbit.csv'),
    PrintPlot: printPlot,
    CopyLink: copyLink,
    CopyPlot: copyPlot,
    SetStart: showSetStart,
    NudgeOutward: act(() => quillon._q_nudge(1)),
    NudgeInward: act(() => quillon._q_nudge(-1)),
    KeepForComparison: act(() => quillon._q_keep()),
    KeepNewtonianTwin: act(() => quillon._q_keep_twin()),
    ClearKeptOrbits: act(() => quillon._q_clear_kept()),
    RunFaster: act(() => quillon._q_speed(speedStep(1))),
    RunSlower: act(() => quillon._q_speed(speedStep(-1))),
    ViewOrbitData: () => showOrbitData('current'),
    ViewOrbitComparison: () => showOrbitData('comparison'),
    ViewLightRays: () => lightRays.show(),
    ViewOrbit3D: () => orbit3D.show(),
    LargerPlotText: act(() => quillon._q_plot_scale(nearestScale(1))),
    SmallerPlotText: act(() => quillon._q_plot_scale(nearestScale(-1))),
    NormalPlotText: act(() => quillon._q_plot_scale(1)),
    HelpAbout: () => $('about').showModal(),
  };

  // The overlays as q_overlays takes them, by their view states: horizon, special orbits,
  // connected dots, the particle's marker, the live readout.
  const overlayStates = [0, 1, 2, 6, 7];
  const toggleOverlay = (state) => act(() => {
    const on = overlayStates.map((i) => viewState(i) !== 0);
    const which = overlayStates.indexOf(state);
    on[which] = !on[which];
    quillon._q_overlays(...on.map(Number));
  })();

  const items = () => [...document.querySelectorAll('.menulist [role^=menuitem]')];
  function runItem(item) {
    closeMenus();
    if (item.dataset.command) commands[item.dataset.command]();
    else if (item.dataset.overlay) toggleOverlay(Number(item.dataset.overlay));
    else if (item.dataset.speed) act(() => quillon._q_speed(Number(item.dataset.speed)))();
  }
  for (const item of items()) {
    if (item.dataset.keys) showKeys(item, item.dataset.keys);
    if (!item.closest('#examples, #lessonStarts')) item.addEventListener('click', () => runItem(item));
  }

  // --- Menu lists: a click opens one, Escape or a click elsewhere closes it ----------------------

  const heads = [...document.querySelectorAll('.menuhead > button')];
  function closeMenus() {
    for (const head of heads) {
      head.setAttribute('aria-expanded', 'false');
      $(head.getAttribute('aria-controls')).hidden = true;
    }
  }
  for (const head of heads) {
    head.addEventListener('click', () => {
      const open = head.getAttribute('aria-expanded') === 'true';
      closeMenus();
      if (open) return;
      head.setAttribute('aria-expanded', 'true');
      const list = $(head.getAttribute('aria-controls'));
      list.hidden = false;
      list.querySelector('[role^=menuitem]')?.focus();
    });
  }
  document.addEventListener('pointerdown', (event) => {
    if (!event.target.closest('.menuhead')) closeMenus();
  });
  document.addEventListener('keydown', (event) => {
    const list = event.target.closest?.('.menulist');
    if (event.key === 'Escape' && list) {
      closeMenus();
      list.previousElementSibling.focus();
      return;
    }
    if (list && (event.key === 'ArrowDown' || event.key === 'ArrowUp')) {
      const inList = [...list.querySelectorAll('[role^=menuitem]')];
      const at = inList.indexOf(event.target);
      inList[(at + (event.key === 'ArrowDown' ? 1 : inList.length - 1)) % inList.length]?.focus();
      event.preventDefault();
      return;
    }
    // The shortcuts, except while a field takes the keys or a modal window is open.
    if (event.target.closest?.('input, select, textarea, dialog[open]:modal')) return;
    const item = items().find((i) => i.dataset.keys && matches(i.dataset.keys, event));
    if (!item || item.dataset.opens) return; // the handbook's key is handbook.js's
    event.preventDefault();
    if (item.closest('#examples, #lessonStarts')) item.click();
    else runItem(item);
  });

  // --- What the menus show after each command ------------------------------------------------------

  function showMenus() {
    for (const item of document.querySelectorAll('[data-overlay]'))
      item.setAttribute('aria-checked', String(viewState(Number(item.dataset.overlay)) !== 0));
    for (const item of document.querySelectorAll('[data-speed]'))
      item.setAttribute('aria-checked', String(Number(item.dataset.speed) === quillon._q_state(8)));
    showLesson();
    fillOrbitData();
    lightRays.refresh();
  }

  return {
    refresh: showMenus,
    openOrbit3D: (asked) => orbit3D.openWith(asked),
    // The address's lesson, once the page is open.
    async openFromAddress(parameters) {
      if (parameters.has('lesson')) await openLessonAddress(parameters.get('lesson'), parameters.get('start'));
    },
  };
}
