'use strict';
// The page: shows the four windows as views and hands every click and key
// of the game to the game itself, compiled to WebAssembly (talpin.js). No
// text of the game is written here: the captions come with the page, which
// is written from the windows' table, and the answers come from the game.
// Here: the buttons of the title view and of the windows but the game's
// (web/juego.js), and the page's start: the title view is ready at once;
// the game is fetched meanwhile, and what needs it waits for it.
(() => {
  const { ids, idioma, paginas } = datos;

  porId(ids.Principal.autor).addEventListener('click', () => juego.Ver(ids.SobreAutor.vista));
  const acercade = porId(ids.Principal.acercade);
  acercade.addEventListener('click', () => aviso.Avisar({ titulo: acercade.dataset.titulo,
    texto: acercade.dataset.texto, exclamacion: 'exclamacion' in acercade.dataset }));
  porId(ids.Principal.alacaca).addEventListener('click', instantanea.Reiniciar);

  porId(ids.Principal.descargar).addEventListener('click',
    () => juego.ConJuego(() => juego.Atender({ orden: datos.entradas.descargar })));
  const fichero = porId(ids.pagina['fichero-partida']);
  porId(ids.Principal.subir).addEventListener('click', () => fichero.click());
  fichero.addEventListener('change', async () => {
    const elegido = fichero.files[0];
    fichero.value = '';
    if (!elegido) return;
    const bytes = new Uint8Array(await elegido.arrayBuffer());
    juego.ConJuego(() => juego.Atender({ orden: datos.entradas.subir, fichero: bytes }));
  });
  // Another language: its page, the game going on in it, and the choice
  // kept for the next visits (web/idioma.js).
  for (const item of document.querySelectorAll('[data-idioma]'))
    item.addEventListener('click', () => {
      try {
        localStorage.setItem('idioma', item.dataset.idioma);
      } catch (fallo) {
        // Not kept: the new page goes by the browser's languages.
      }
      juego.Retener();
      location.replace(paginas[item.dataset.idioma]);
    });
  porId(ids.SobreAutor.Command1).addEventListener('click', () => juego.Ver(ids.Principal.vista));
  porId(ids.Final.Command1).addEventListener('click', instantanea.Reiniciar);
  porId(ids.Principal.Command1).addEventListener('click', juego.Jugar);

  // Offline from the first visit: once the title has shown and the game
  // has loaded, the service worker keeps the page in its language, asking
  // the server only whether what the page has is current. Not a game that
  // failed to load: kept, it would fail offline too.
  const pintado = new Promise((hecho) => requestAnimationFrame(() => setTimeout(hecho)));
  const Instalar = () => navigator.serviceWorker?.register(`sw.js?idioma=${encodeURIComponent(idioma)}`)
    .catch(() => {});
  if (navigator.serviceWorker?.controller) {
    // Another language's worker hands over to this page's own: this page
    // is the one to show, and reloading it would lose a "Juego" pressed.
    const idiomaDelTrabajador = new URL(navigator.serviceWorker.controller.scriptURL).searchParams.get('idioma');
    // A new version took over: show it now, unless a game is under way.
    navigator.serviceWorker.addEventListener('controllerchange', () => {
      if (!juego.empezado() && idiomaDelTrabajador === idioma) location.reload();
    });
  }
  juego.ConJuego(() => {
    vistas.Preparar(ids.Primero.vista);
    return pintado.then(Instalar);
  });

  // The title view is ready for input (the tests wait for this, and
  // bench/web.mjs times both marks).
  document.documentElement.dataset.listo = '';
  performance.mark('titulo-listo');
})();
