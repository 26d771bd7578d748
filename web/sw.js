'use strict';
// Keeps the page for playing offline. scripts/web.sh writes in the version
// (a digest of every file), the files every language's page shows, and each
// language's own (its page, its manifest, its catalog); a new version is
// fetched whole on the next visit and takes the old one's place. A page
// registers it with its language ("sw.js?idioma=en"), whose files alone
// are kept beside the shared ones: another language chosen, another worker
// keeps that one's instead. It asks the server whether each file the
// browser holds is current, so that the files the page fetched itself on
// a first visit are not sent twice.
const version = '@VERSION@';
const propios = @IDIOMAS@;
const ficheros = [@FICHEROS@, ...(propios[new URL(location.href).searchParams.get('idioma')] ?? [])];

self.addEventListener('install', (evento) => {
  evento.waitUntil(
    caches.open(version)
      .then((cache) => cache.addAll(ficheros.map((fichero) => new Request(fichero, { cache: 'no-cache' }))))
      .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (evento) => {
  evento.waitUntil(
    caches.keys()
      .then((claves) => Promise.all(claves.filter((clave) => clave !== version).map((clave) => caches.delete(clave))))
      .then(() => caches.open(version))
      .then((cache) => cache.keys().then((guardadas) => Promise.all(guardadas
        .filter((guardada) => !ficheros.some((fichero) => new URL(fichero, location.href).href === guardada.url))
        .map((guardada) => cache.delete(guardada)))))
      .then(() => self.clients.claim()));
});

// The page is kept once, as "./", whichever name it is asked by.
const pagina = /\/index\.html$/;

self.addEventListener('fetch', (evento) => {
  if (evento.request.method !== 'GET') return;
  const guardada = pagina.test(new URL(evento.request.url).pathname) ? './' : evento.request;
  evento.respondWith(caches.match(guardada, { ignoreSearch: true, cacheName: version })
    .then((respuesta) => respuesta || fetch(evento.request)));
});
