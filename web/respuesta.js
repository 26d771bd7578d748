'use strict';
// The game's answer rendered: one record from web/juego_web.cpp, whole.
const respuesta = (() => {
  const { ids } = datos;
  const caja = porId(ids.Primero.ordenes);
  const lista = porId(ids.Primero.List1);
  const lineas = porId(ids.Primero['List1-lineas']);
  const lugar = porId(ids.Primero.Image3);
  const personaje = porId(ids.Primero.Image2);
  const anuncio = porId(datos.ids.pagina.anuncio);

  // The list shows its newest line, as it does when a phone's keyboard comes up.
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

  // One change of the list, its new lines announced where `anunciar` says
  // so with what the answer tells unseen, and the rest of the game window.
  function Responder(respuesta, anunciar) {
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
    // And what the answer tells without showing it (web/juego_web.cpp).
    Anunciar([...(anunciar && textos ? textos : []), ...(respuesta.anunciar ?? [])]);
    if (respuesta.caja !== undefined) {
      caja.value = respuesta.caja;
      caja.setSelectionRange(respuesta.cursor, respuesta.cursor);
    }
    if (respuesta.nombreLugar) lugar.setAttribute('aria-label', respuesta.nombreLugar);
    // Where nobody stands the hidden picture keeps its last character.
    if (respuesta.nombrePersonaje) personaje.setAttribute('aria-label', respuesta.nombrePersonaje);
    if (respuesta.descargar) partidaGuardada.Descargar(respuesta.descargar);
    if (respuesta.vista) vistas.Mostrar(respuesta.vista);
    const mensaje = respuesta.aviso;
    if (mensaje)
      aviso.Avisar({ ...mensaje, alCerrar: mensaje.terminar ? instantanea.Reiniciar : null });
  }

  // What of the game window the game takes back with a tab's game.
  const Visto = () => ({
    lineas: [...lista.children].map((linea) => linea.textContent),
    caja: caja.value,
    cursor: caja.selectionStart,
    personaje: !personaje.hidden,
  });

  return { Responder, Visto };
})();
