'use strict';
// The tab's snapshot: the game as it shows, kept in the tab's session
// storage after every answer and every view shown, so that a tab the
// browser reloads, or discards and brings back, comes back as it was. Read
// in the page's head: the view it kept shows from the first paint, while
// the game loads to take it back.
const instantanea = (() => {
  const clave = 'talpin';
  let leida = null;
  try {
    leida = JSON.parse(sessionStorage.getItem(clave));
  } catch (fallo) {
    // Unreadable: the game finds it so, and it is forgotten.
  }
  if (typeof leida?.vista === 'string') {
    const { vista } = leida;
    document.documentElement.dataset.vista = vista;
    // Each view as the parser adds it, before the task that added it ends,
    // and so before anything of it is painted.
    const observador = new MutationObserver((cambios) => {
      for (const { addedNodes } of cambios)
        for (const nodo of addedNodes)
          if (nodo.classList?.contains('vista')) nodo.hidden = nodo.id !== vista;
    });
    observador.observe(document, { childList: true, subtree: true });
    document.addEventListener('DOMContentLoaded', () => observador.disconnect());
  }

  function Olvidar() {
    try {
      sessionStorage.removeItem(clave);
    } catch (fallo) {
      // Nothing was kept.
    }
  }

  // Whether this is the first snapshot the browser refused: none older is
  // left behind, for a reload would step back to it.
  let rechazada = false;
  // Once the program has ended, nothing more: not what the page shows as it goes.
  let terminado = false;
  function Retener(foto) {
    if (terminado) return false;
    try {
      sessionStorage.setItem(clave, JSON.stringify(foto));
      return false;
    } catch (fallo) {
      Olvidar();
    }
    const primera = !rechazada;
    rechazada = true;
    return primera;
  }

  // Where the desktop program ends: a fresh start, as a new run would be.
  function Reiniciar() {
    terminado = true;
    Olvidar();
    location.reload();
  }

  return { leida, Olvidar, Retener, Reiniciar };
})();
