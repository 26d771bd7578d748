'use strict';
// The game: each click and key of the game window handed to it, the one
// way in, and its answer rendered; the game started or brought back, and
// the tab's snapshot kept after each answer and each view shown.
const juego = (() => {
  const { ids, entradas, textos } = datos;
  const caja = porId(ids.Primero.ordenes);
  // The game's one call, once loaded; its state, as a saved game writes it,
  // once it has started; the orders sent, for Up and Down.
  let atender = null;
  let estado = null;
  let historial = [];
  let empezado = false;

  function Retener() {
    if (!estado) return;
    const foto = { ...respuesta.Visto(), estado, historial, vista: vistas.Mostrada() };
    if (instantanea.Retener(foto)) aviso.Avisar({ titulo: textos.pestanaTitulo, texto: textos.pestana });
  }
  // What the player typed since the last answer, too.
  document.addEventListener('visibilitychange', () => {
    if (document.hidden) Retener();
  });

  function Ver(nombre) {
    vistas.Mostrar(nombre);
    Retener();
  }

  // One input to the game (web/propios.h names the page's own) and its
  // answer shown; with it, the saved game's storage.
  function Atender(entrada) {
    const dicho = atender({ ...entrada, almacen: partidaGuardada });
    if (dicho.estado) estado = dicho.estado;
    if (dicho.historial) historial = dicho.historial;
    respuesta.Responder(dicho, empezado);
    Retener();
    return dicho;
  }
  // A control of the game window, with the command box as the player left it.
  const Pulsar = (mando) =>
    Atender({ orden: mando, caja: caja.value, desde: caja.selectionStart, hasta: caja.selectionEnd });

  // A tab brought back: the game it kept, in the view it showed, or the
  // title and a fresh start where nothing whole was kept.
  function Reanudar(guardado) {
    historial = guardado.historial;
    if (!vistas.Existe(guardado.vista) || !Atender({ orden: entradas.reanudar, guardado }).estado) {
      estado = null;
      historial = [];
      instantanea.Olvidar();
      vistas.Mostrar(ids.Principal.vista);
      return;
    }
    empezado = true;
    Ver(guardado.vista);
  }

  // The game loaded, once, and a tab's game brought back, then `accion`;
  // where it can't be, the page says what failed, and "Reintentar" tries
  // again to do the same.
  let reanudado = false;
  function ConJuego(accion = () => {}) {
    return carga.Cargar().then((llamada) => {
      atender = llamada;
      if (!reanudado) {
        reanudado = true;
        if (instantanea.leida !== null) Reanudar(instantanea.leida);
      }
      return accion();
    }, (fallo) => {
      // A tab brought back shows the title, whose "Juego" tries again.
      if (!empezado && vistas.Mostrada() !== ids.Principal.vista) vistas.Mostrar(ids.Principal.vista);
      aviso.Avisar({ titulo: textos.titulo, texto: `${textos[fallo.paso] ?? textos.arranque} ${textos.recargar}`,
        exclamacion: true, alReintentar: () => ConJuego(accion) });
    });
  }

  // The game starts before its view shows, so that the list takes the
  // focus with the opening line in it: a screen reader reads the line with
  // the list, as the window's, and it is announced no more.
  const Jugar = () => ConJuego(() => {
    if (!empezado) {
      Atender({ orden: entradas.empezar });
      empezado = true;
    }
    Ver(ids.Primero.vista);
  });

  porId(ids.Primero.salir).addEventListener('click', () => Ver(ids.Principal.vista));
  for (const control of document.querySelectorAll('[data-mando]'))
    control.addEventListener('click', () => Pulsar(control.dataset.mando));
  // Enter, also a phone keyboard's, sends the form.
  porId(ids.Primero['ordenes-envio']).addEventListener('submit', (evento) => {
    evento.preventDefault();
    Pulsar(entradas.enter);
  });
  const teclas = { Escape: () => Pulsar(entradas.esc), ArrowUp: () => Atender({ orden: entradas.arriba }),
    ArrowDown: () => Atender({ orden: entradas.abajo }) };
  caja.addEventListener('keydown', (evento) => {
    const tecla = teclas[evento.key];
    if (!tecla) return;
    evento.preventDefault();
    tecla();
  });
  // With the on-screen keyboard up, the box stays in sight.
  if (window.visualViewport)
    window.visualViewport.addEventListener('resize', () => {
      if (document.activeElement === caja) caja.scrollIntoView({ block: 'nearest' });
    });

  return { ConJuego, Atender, Jugar, Ver, Retener, empezado: () => empezado };
})();
