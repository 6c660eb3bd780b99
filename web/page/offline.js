// Makes the page an app that works offline: registers the site's service worker
// (service-worker.js, written by the build), which caches every file of the site at the first
// visit. Browsers allow a worker only on https or on the machine itself (localhost, 127.0.0.1);
// elsewhere, and where a browser has none, the page simply needs the network as before.
// Registered once the page has loaded, so that the worker's copying does not slow the first
// picture.

async function register() {
  if (!('serviceWorker' in navigator) || !window.isSecureContext) return null;
  if (document.readyState !== 'complete') await new Promise((resolve) => window.addEventListener('load', resolve, { once: true }));
  try {
    return await navigator.serviceWorker.register('service-worker.js');
  } catch (error) {
    console.warn(`Quillon needs the network here: ${error.message}`);
    return null;
  }
}

export const registration = register();
