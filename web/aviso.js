'use strict';
// The page's one message box, as the windows' message boxes: its title,
// its text, the exclamation mark where the message warns, and what closing
// it does next. Where the game failed to load, it offers "Reintentar" too,
// which takes the focus.
const aviso = (() => {
  const propios = datos.ids.pagina;
  const caja = porId(propios.aviso);
  const reintentar = porId(propios['aviso-reintentar']);
  // What closing the box shown does next, and what "Reintentar" does.
  let despues = null;
  let otraVez = null;

  function Avisar({ titulo, texto, exclamacion = false, alCerrar = null, alReintentar = null }) {
    porId(propios['aviso-titulo']).textContent = titulo;
    porId(propios['aviso-texto']).textContent = texto;
    caja.toggleAttribute('data-exclamacion', exclamacion);
    reintentar.hidden = !alReintentar;
    despues = alCerrar;
    otraVez = alReintentar;
    if (!caja.open) caja.showModal();
    if (alReintentar) reintentar.focus();
  }
  caja.addEventListener('close', () => {
    const accion = caja.returnValue === reintentar.value ? otraVez : despues;
    caja.returnValue = '';
    despues = otraVez = null;
    if (accion) accion();
  });

  return { Avisar };
})();
