'use strict';
// The four windows as the page's views: one shows at a time, named in the
// page's title, with the focus where its window puts it when it opens.
const vistas = (() => {
  const { ids } = datos;
  const lista = porId(ids.Primero.List1);

  function Mostrar(nombre) {
    for (const vista of document.querySelectorAll('.vista'))
      vista.hidden = vista.id !== nombre;
    // The view's size, for the styles that fit it to the window.
    document.documentElement.dataset.vista = nombre;
    document.title = porId(ids[nombre].titulo).textContent;
    const primero = nombre === ids.Primero.vista ? lista : porId(nombre).querySelector('.area .boton');
    if (primero) primero.focus();
  }

  // A view laid out once, unseen, while the page has nothing else to do:
  // the first layout of a view the browser has not laid out yet (its
  // faces, its styles) is what made showing it slow, done within the
  // press that shows it, since the focus waits for it.
  function Preparar(nombre) {
    const vista = porId(nombre);
    if (!vista.hidden) return;
    vista.style.cssText = 'position: fixed; visibility: hidden';
    vista.hidden = false;
    vista.getBoundingClientRect();
    vista.hidden = true;
    vista.removeAttribute('style');
  }

  const Existe = (nombre) => [...document.querySelectorAll('.vista')].some((vista) => vista.id === nombre);
  const Mostrada = () => document.documentElement.dataset.vista;

  return { Mostrar, Preparar, Existe, Mostrada };
})();
