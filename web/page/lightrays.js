// The Light Rays window in the page: the desktop's window of its own, here an in-page window with
// the same plot (the core's LightRays on its own canvas, plot 1 of the module), its spin (starting
// at the main window's) and number of rays, the line about the ray a click launched, Save Image and
// Undo Zoom. What it shows is read back from the module after each change.

const LightPlot = 1;

export function installLightRays({ quillon, act, attachPlot, plotImage, download, movable }) {
  const $ = (id) => document.getElementById(id);
  const panel = $('lightRays');
  const graph = $('LightRaysGraph');
  const state = (which) => quillon._q_light_state(which);
  let opened = false;

  function show() {
    if (!panel.open) panel.show();
    if (!opened) {
      const box = graph.getBoundingClientRect();
      quillon._q_light_open(box.width, box.height, window.devicePixelRatio || 1, quillon._q_state(9));
      attachPlot(LightPlot, graph);
      opened = true;
    }
    graph.focus();
    refresh();
  }

  function refresh() {
    if (!opened) return;
    $('lightSpin').value = String(state(0));
    $('lightRayCount').value = String(state(1));
    $('lightReadout').textContent = quillon.UTF8ToString(quillon._q_light_text(0));
    $('lightUndoZoom').disabled = state(2) === 0;
  }

  // A number typed in a field is taken when it is whole and in range, as the desktop's spin
  // boxes take theirs; otherwise the field shows the value in use again.
  const accepted = (field, low, high) => {
    const value = Number($(field).value.replace(',', '.'));
    return $(field).value.trim() !== '' && Number.isFinite(value) && value >= low && value <= high ? value : null;
  };
  $('lightSpin').addEventListener('change', act(() => {
    const a = accepted('lightSpin', 0, 1);
    if (a !== null) quillon._q_light_spin(a);
  }));
  $('lightRayCount').addEventListener('change', act(() => {
    const count = accepted('lightRayCount', 1, 201);
    if (count !== null && Number.isInteger(count)) quillon._q_light_rays(count);
  }));
  $('lightUndoZoom').addEventListener('click', act(() => quillon._q_light_undo_zoom()));
  $('lightSave').addEventListener('click', () =>
    plotImage(LightPlot).toBlob((blob) => download(blob, 'light-rays.png'), 'image/png'));
  panel.querySelector('.close').addEventListener('click', () => panel.close());
  panel.addEventListener('keydown', (event) => {
    if (event.key === 'Escape') panel.close();
  });
  movable(panel);

  return { show, refresh };
}
