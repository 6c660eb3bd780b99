// The 3-D Orbit window in the page: an orbit off the equatorial plane followed in three
// dimensions, as the desktop's window shows it. The module runs it and draws its three views
// (plots 4, 5 and 6: the 3-D view, the top and the side); a drag or the arrow keys turn the 3-D
// view, the wheel and + − 0 zoom it, and the top and side views zoom by a dragged rectangle as
// every plot does. Go runs at the main window's run speed, a tick every 50 ms.

const View3D = 4;
const TopView = 5;
const SideView = 6;
const degreesPerPixel = 0.5; // a drag across the view turns it by about 210°
const degreesPerKey = 5;
const wheelZoom = 1.25;
const tickMs = 50;

export function installOrbit3D({ quillon, act, attachPlot, plotImage, download, movable }) {
  const $ = (id) => document.getElementById(id);
  const panel = $('orbit3D');
  const text = (pointer) => quillon.UTF8ToString(pointer);
  let opened = false;
  let going = null;

  function show() {
    if (!panel.open) panel.show();
    if (opened) return;
    opened = true;
    const side3D = $('Orbit3DView').getBoundingClientRect().width;
    const sideViews = $('Orbit3DTop').getBoundingClientRect().width;
    quillon._q_3d_open(side3D, sideViews, window.devicePixelRatio || 1);
    plots.forEach(([which, id]) => attachPlot(which, $(id), which === View3D));
    const spin = quillon._q_state(9);
    if (spin > 0) $('o3Spin').value = String(spin);
    start();
  }

  const plots = [[View3D, 'Orbit3DView'], [TopView, 'Orbit3DTop'], [SideView, 'Orbit3DSide']];

  function showRun(message = '') {
    $('o3Message').textContent = message;
    $('o3Readout').textContent = text(quillon._q_3d_readouts());
    $('o3Go').textContent = going ? 'Stop' : 'Go';
  }

  const number = (id) => Number($(id).value.trim().replace(',', '.'));
  // The form's start, with note the lesson's words ("" for a start of the form's own).
  function start(note = '') {
    stop();
    const message = text(quillon.ccall('q_3d_begin', 'number',
      ['number', 'number', 'number', 'number', 'number', 'number', 'number', 'number', 'string'],
      [$('o3ByShape').checked ? 1 : 0, number('o3Spin'), number('o3P'), number('o3E'), number('o3X'),
        number('o3R0'), number('o3OmFrac'), number('o3Tilt'), note]));
    act(() => showRun(message))();
  }

  // A lesson's start off the equatorial plane: the window opens on it, its form showing it.
  function openWith(asked) {
    show();
    $(asked.byShape ? 'o3ByShape' : 'o3ByStart').checked = true;
    for (const [id, value] of [['o3Spin', asked.a], ['o3P', asked.p], ['o3E', asked.e], ['o3X', asked.x],
      ['o3R0', asked.r0], ['o3OmFrac', asked.omFrac], ['o3Tilt', asked.inclination]])
      $(id).value = String(value);
    start(asked.note);
  }
  const steps = (count) => act(() => showRun(text(quillon._q_3d_steps(count))))();

  function stop() {
    if (going !== null) clearInterval(going);
    going = null;
  }
  function toggleGo() {
    if (going !== null) {
      stop();
    } else if (quillon._q_3d_state(0) && !quillon._q_3d_state(1)) {
      going = setInterval(() => {
        steps(quillon._q_state(8));
        if (quillon._q_3d_state(1)) stop();
      }, tickMs);
    }
    showRun($('o3Message').textContent);
  }

  $('o3Form').addEventListener('submit', (event) => {
    event.preventDefault();
    start();
  });
  $('o3Steps').addEventListener('click', () => steps(Math.max(1, Math.round(number('o3StepCount')) || 1)));
  $('o3Orbit').addEventListener('click', () => steps(100));
  $('o3Go').addEventListener('click', toggleGo);
  $('o3Tail').addEventListener('change', act(() => quillon._q_3d_tail($('o3Tail').checked ? 1 : 0)));
  $('o3Reset').addEventListener('click', act(() => quillon._q_3d_reset_view()));
  $('o3Save').addEventListener('click', () =>
    plotImage(View3D).toBlob((blob) => download(blob, 'orbit-3d.png'), 'image/png'));
  panel.querySelector('.close').addEventListener('click', () => {
    stop();
    panel.close();
  });
  panel.addEventListener('keydown', (event) => {
    if (event.key === 'Escape') {
      stop();
      panel.close();
    }
  });

  // The 3-D view turns where the other plots zoom: a drag, the arrows; the wheel zooms.
  const view = $('Orbit3DView');
  let last = null;
  view.addEventListener('pointerdown', (event) => {
    if (event.button !== 0) return;
    view.focus();
    view.setPointerCapture(event.pointerId);
    last = [event.clientX, event.clientY];
  });
  view.addEventListener('pointermove', (event) => {
    if (!last) return;
    const [dx, dy] = [event.clientX - last[0], event.clientY - last[1]];
    last = [event.clientX, event.clientY];
    act(() => quillon._q_3d_turn(-dx * degreesPerPixel, dy * degreesPerPixel))();
  });
  view.addEventListener('pointerup', () => {
    last = null;
  });
  view.addEventListener('wheel', (event) => {
    event.preventDefault();
    act(() => quillon._q_3d_zoom(event.deltaY < 0 ? wheelZoom : 1 / wheelZoom))();
  }, { passive: false });
  const turns = { ArrowLeft: [degreesPerKey, 0], ArrowRight: [-degreesPerKey, 0], ArrowUp: [0, degreesPerKey],
    ArrowDown: [0, -degreesPerKey] };
  view.addEventListener('keydown', (event) => {
    if (!(event.key in turns)) return;
    event.preventDefault();
    event.stopPropagation();
    act(() => quillon._q_3d_turn(...turns[event.key]))();
  });

  movable(panel);
  return { show, openWith };
}
