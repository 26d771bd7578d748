'use strict';
// The game's one saved game, as "Guardar" keeps it and "Cargar" reads it,
// in the browser's storage; and as a file for the desktop game. The game
// reads and keeps it through Leer and Guardar, which web/juego.js hands it
// with each input.
const partidaGuardada = (() => {
  const clavePartida = 'partida';

  // The saved game kept for good, where the browser would clear it to make
  // room: asked once, when the player first saves, so that no browser
  // question interrupts the start of a game.
  let conservarPedido = false;
  function Conservar() {
    if (conservarPedido || !navigator.storage || !navigator.storage.persist) return;
    conservarPedido = true;
    navigator.storage.persist().catch(() => {});
  }

  function Leer() {
    try {
      return localStorage.getItem(clavePartida);
    } catch (fallo) {
      return null;
    }
  }
  function Guardar(linea) {
    try {
      localStorage.setItem(clavePartida, linea);
      Conservar();
      return localStorage.getItem(clavePartida) === linea;
    } catch (fallo) {
      return false; // a full quota, or no storage at all
    }
  }

  function Descargar(linea) {
    const enlace = document.createElement('a');
    enlace.href = URL.createObjectURL(new Blob([linea], { type: 'application/octet-stream' }));
    enlace.download = clavePartida;
    document.body.append(enlace);
    enlace.click();
    enlace.remove();
    setTimeout(() => URL.revokeObjectURL(enlace.href), 0);
  }

  return { Leer, Guardar, Descargar };
})();
