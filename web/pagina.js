'use strict';
// The page: shows the four windows as views and hands every click and key
// of the game to the game itself, compiled to WebAssembly (talpin.js). No
// text of the game is written here: the captions come with the page, which
// is written from the windows' table, and the answers come from the game.
// The title view is ready at once; the game is fetched meanwhile, and what
// needs it waits for it.
(() => {
  const porId = (id) => document.getElementById(id);
  // The views' element ids, by view, as the page's generator gives them.
  const ids = JSON.parse(porId('ids').textContent);
  // The page's language, its catalog and every language's page (web/idioma.js).
  const idiomas = JSON.parse(porId('idiomas').textContent);
  const caja = porId(ids.Primero.ordenes);
  const lista = porId(ids.Primero.List1);
  const aviso = porId('aviso');
  const anuncio = porId('anuncio');
  const lineas = porId(ids.Primero['List1-lineas']);
  const lugar = porId(ids.Primero.Image3);
  const personaje = porId(ids.Primero.Image2);
  let juego = null;
  let empezado = false;
  // What closing the message box shown does next.
  let trasAviso = null;

  function Mostrar(nombre) {
    for (const vista of document.querySelectorAll('.vista'))
      vista.hidden = vista.id !== nombre;
    // The view's size, for the styles that fit it to the window.
    document.documentElement.dataset.vista = nombre;
    const vista = porId(nombre);
    document.title = porId(ids[nombre].titulo).textContent;
    // Where each window puts the focus when it opens.
    const primero = nombre === ids.Primero.vista ? lista : vista.querySelector('.area .boton');
    if (primero) primero.focus();
    Retener();
  }

  // The program as it runs, kept in the tab's session storage after every
  // answer and every view shown: a tab the browser reloads, or discards
  // and brings back, comes back as it was. Where the storage fails, the
  // game plays on as it would without it.
  const claveSesion = 'talpin';
  // The game's state, as a saved game writes it, once the game has started.
  let estado = null;
  function Retener() {
    if (!estado) return;
    try {
      sessionStorage.setItem(claveSesion, JSON.stringify({
        estado,
        lineas: [...lista.children].map((linea) => linea.textContent),
        caja: caja.value,
        cursor: caja.selectionStart,
        personaje: !personaje.hidden,
        vista: document.documentElement.dataset.vista,
      }));
    } catch (fallo) {
      // Not kept: a reload brings back what was kept before, if anything.
    }
  }
  // What the player typed since the last answer, too.
  document.addEventListener('visibilitychange', () => {
    if (document.hidden) Retener();
  });
  function Olvidar() {
    estado = null;
    try {
      sessionStorage.removeItem(claveSesion);
    } catch (fallo) {
      // Nothing was kept.
    }
  }

  // Where the desktop program ends: a fresh start, as a new run would be.
  function Reiniciar() {
    Olvidar();
    location.reload();
  }

  function Avisar(titulo, texto, exclamacion, despues) {
    porId('aviso-titulo').textContent = titulo;
    porId('aviso-texto').textContent = texto;
    aviso.toggleAttribute('data-exclamacion', exclamacion);
    trasAviso = despues || null;
    aviso.showModal();
  }
  aviso.addEventListener('close', () => {
    const despues = trasAviso;
    trasAviso = null;
    if (despues) despues();
  });

  // as it does when a phone's keyboard comes up.
  const AlFinal = () => { lista.scrollTop = lista.scrollHeight; };
  new ResizeObserver(AlFinal).observe(lista);

  function Linea(texto) {
    const linea = document.createElement('div');
    linea.setAttribute('role', 'listitem');
    linea.textContent = texto;
    return linea;
  }

  // Each answer, whole and once, for a screen reader, while the list keeps
  // the visible record: readers speak a list changing line by line in part
  // or out of order, but one text put into one polite region whole. Orca
  // drops a text the same as the one before it, so every other answer ends
  // in a no-break space, which nobody hears, and a repeat is spoken again.
  let conEspacio = false;
  function Anunciar(textos) {
    if (textos.length === 0) return;
    conEspacio = !conEspacio;
    anuncio.textContent = textos.join('\n') + (conEspacio ? '\u00a0' : '');
  }

  // One input to the game (web/juego_web.cpp names them) and its answer
  // shown. The saved game goes with it, and the one the answer names is
  // kept; where the browser refuses it, the game hears so and answers anew.
  function Atender(entrada) {
    entrada.partida = partidaGuardada.Leer();
    let respuesta = juego.atender(entrada);
    if (respuesta.guardar !== undefined && !partidaGuardada.Guardar(respuesta.guardar))
      respuesta = juego.atender({ ...entrada, rechazada: true });
    Responder(respuesta);
    return respuesta;
  }
  // A control of the game window, with the command box as the player left it.
  const Pulsar = (mando) =>
    Atender({ orden: mando, caja: caja.value, desde: caja.selectionStart, hasta: caja.selectionEnd });

  // The game's answer, whole: one change of the list, its new lines
  // announced, and the rest of the game window.
  function Responder(respuesta) {
    if (respuesta.fotoLugar) lugar.querySelector('img').src = respuesta.fotoLugar;
    if (respuesta.fotoPersonaje) personaje.querySelector('img').src = respuesta.fotoPersonaje;
    if (respuesta.personaje !== undefined) personaje.hidden = !respuesta.personaje;
    const textos = respuesta.lineas;
    if (textos) {
      const nuevas = textos.map(Linea);
      if (respuesta.vaciar) lista.replaceChildren(...nuevas);
      else lista.append(...nuevas);
      AlFinal();
      lineas.textContent = [...lista.children].map((linea) => linea.textContent).join('\n');
    }
    // The new lines, once the game has started, and what the answer tells
    // without showing it (web/juego_web.cpp).
    Anunciar([...(empezado && textos ? textos : []), ...(respuesta.anunciar ?? [])]);
    if (respuesta.caja !== undefined) {
      caja.value = respuesta.caja;
      caja.setSelectionRange(respuesta.cursor, respuesta.cursor);
    }
    if (respuesta.estado) {
      estado = respuesta.estado;
      lugar.setAttribute('aria-label', respuesta.nombreLugar);
      // Where nobody stands the hidden picture keeps its last character.
      if (respuesta.nombrePersonaje) personaje.setAttribute('aria-label', respuesta.nombrePersonaje);
    }
    if (respuesta.descargar) partidaGuardada.Descargar(respuesta.descargar);
    if (respuesta.vista) Mostrar(respuesta.vista);
    const mensaje = respuesta.aviso;
    if (mensaje) Avisar(mensaje.titulo, mensaje.texto, mensaje.exclamacion, mensaje.terminar ? Reiniciar : null);
    Retener();
  }

  // A tab brought back: the game it kept, in the view it showed, or a
  // fresh start where nothing whole was kept.
  function Reanudar() {
    let guardado;
    try {
      guardado = JSON.parse(sessionStorage.getItem(claveSesion));
      if (guardado === null) return; // nothing kept
    } catch (fallo) {
      // Unreadable, and forgotten.
    }
    const vista = [...document.querySelectorAll('.vista')].find((hallada) => hallada.id === guardado?.vista);
    if (!vista || !Atender({ orden: 'reanudar', guardado }).estado) {
      Olvidar();
      return;
    }
    empezado = true;
    Instalar();
    Mostrar(vista.id);
  }

  porId(ids.Principal.autor).addEventListener('click', () => Mostrar(ids.SobreAutor.vista));
  const acercade = porId(ids.Principal.acercade);
  acercade.addEventListener('click',
    () => Avisar(acercade.dataset.titulo, acercade.dataset.texto, 'exclamacion' in acercade.dataset));
  porId(ids.Principal.alacaca).addEventListener('click', Reiniciar);

  porId(ids.Principal.descargar).addEventListener('click', () => listo.then(() => Atender({ orden: 'descargar' })));
  const fichero = porId('fichero-partida');
  porId(ids.Principal.subir).addEventListener('click', () => fichero.click());
  fichero.addEventListener('change', async () => {
    const elegido = fichero.files[0];
    fichero.value = '';
    if (!elegido) return;
    const bytes = new Uint8Array(await elegido.arrayBuffer());
    await listo;
    Atender({ orden: 'subir', fichero: bytes });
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
      Retener();
      location.replace(idiomas.paginas[item.dataset.idioma]);
    });
  porId(ids.SobreAutor.Command1).addEventListener('click', () => Mostrar(ids.Principal.vista));
  porId(ids.Final.Command1).addEventListener('click', Reiniciar);

  // The game starts before its view shows, so that the list takes the
  // focus with the opening line in it: a screen reader reads the line with
  // the list, as the window's, and it is announced no more.
  porId(ids.Principal.Command1).addEventListener('click', () => listo.then(() => {
    if (!empezado) {
      Atender({ orden: 'empezar' });
      empezado = true;
      Instalar();
    }
    Mostrar(ids.Primero.vista);
  }));

  // The game view.
  porId(ids.Primero.salir).addEventListener('click', () => Mostrar(ids.Principal.vista));
  for (const control of document.querySelectorAll('[data-mando]'))
    control.addEventListener('click', () => Pulsar(control.dataset.mando));
  // Enter, also a phone keyboard's, sends the form.
  porId(ids.Primero['ordenes-envio']).addEventListener('submit', (evento) => {
    evento.preventDefault();
    Pulsar('enter');
  });
  caja.addEventListener('keydown', (evento) => {
    if (evento.key === 'Escape') {
      evento.preventDefault();
      Pulsar('esc');
    } else if (evento.key === 'ArrowUp' || evento.key === 'ArrowDown') {
      evento.preventDefault();
      Atender({ orden: evento.key === 'ArrowUp' ? 'arriba' : 'abajo' });
    }
  });
  // With the on-screen keyboard up, the box stays in sight.
  if (window.visualViewport)
    window.visualViewport.addEventListener('resize', () => {
      if (document.activeElement === caja) caja.scrollIntoView({ block: 'nearest' });
    });

  // Offline after the first game: the service worker caches the
  // page, in its language, once the game has started, so the first visit
  // loads only what the title and the opening need.
  function Instalar() {
    if ('serviceWorker' in navigator)
      navigator.serviceWorker.register(`sw.js?idioma=${encodeURIComponent(idiomas.idioma)}`).catch(() => {});
  }
  if (navigator.serviceWorker && navigator.serviceWorker.controller) {
    // Another language's worker hands over to this page's own: this page
    // is the one to show, and reloading it would lose a "Juego" pressed.
    const idiomaDelTrabajador = new URL(navigator.serviceWorker.controller.scriptURL).searchParams.get('idioma');
    Instalar();
    // A new version took over: show it now, unless a game is under way.
    navigator.serviceWorker.addEventListener('controllerchange', () => {
      if (!empezado && idiomaDelTrabajador === idiomas.idioma) location.reload();
    });
  }

  // The site keeps the game's WebAssembly and the catalogs gzip'd, for
  // the browser to inflate: a server that compresses nothing sends them so.
  // One that sent a file as gzip itself had it inflated already.
  const Inflado = (fichero) => fetch(fichero)
    .then((respuesta) => (respuesta.ok ? respuesta.arrayBuffer() : Promise.reject(new Error(fichero))))
    .then((bytes) => {
      const [primero, segundo] = new Uint8Array(bytes.slice(0, 2));
      return primero === 0x1f && segundo === 0x8b
        ? new Response(new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip'))).arrayBuffer()
        : bytes;
    });
  // The game and, beside it, its texts in the page's language. The
  // WebAssembly compiles while talpin.js arrives; the game waits for it,
  // and the page for its failing too.
  const webAssembly = Inflado('talpin.wasm.gz').then((bytes) => WebAssembly.compile(bytes));
  const catalogo = idiomas.catalogo && Inflado(idiomas.catalogo);
  const listo = Promise.all([new Promise((cargado, fallo) => {
    const codigo = document.createElement('script');
    codigo.src = 'talpin.js';
    codigo.onload = cargado;
    codigo.onerror = fallo;
    document.head.append(codigo);
  }).then(() => Talpin({
    instantiateWasm: (importaciones, instanciado) => {
      webAssembly.then((modulo) => WebAssembly.instantiate(modulo, importaciones))
        .then((instancia) => instanciado(instancia));
      return {};
    },
  })), catalogo, webAssembly]).then(([modulo, bytes]) => {
    juego = modulo;
    if (bytes) juego.atender({ orden: 'idioma', catalogo: new Uint8Array(bytes) });
    Reanudar();
    performance.mark('juego-listo');
  });
  // The title view is ready for input (the tests wait for this, and
  // bench/web.mjs times both marks).
  document.documentElement.dataset.listo = '';
  performance.mark('titulo-listo');
})();
