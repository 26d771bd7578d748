'use strict';
// The title view's menu bar, as the title window's: opened by a click, by
// Down or Up, or by Alt and its underlined letter; an item chosen by its
// letter; and its "Tamaño original", kept for the next visit. What each
// item does is web/titulo.js's.
(() => {
  const { ids } = datos;
  const mensaje = porId(ids.pagina.aviso);
  const menu = porId(ids.Principal.archivo);
  const opciones = porId(ids.Principal['archivo-opciones']);
  // The items shown: the reflowed layout has no original size to offer.
  const items = () => [...opciones.querySelectorAll('[role^="menuitem"]')].filter((item) => item.checkVisibility());
  function AbrirMenu(abrir, foco) {
    menu.setAttribute('aria-expanded', String(abrir));
    opciones.hidden = !abrir;
    if (abrir) items()[foco === 'ultimo' ? items().length - 1 : 0].focus();
  }
  menu.addEventListener('click', () => AbrirMenu(opciones.hidden));
  menu.addEventListener('keydown', (evento) => {
    if (evento.key === 'ArrowDown' || evento.key === 'ArrowUp') {
      evento.preventDefault();
      AbrirMenu(true, evento.key === 'ArrowUp' ? 'ultimo' : 'primero');
    }
  });
  // The letter a caption underlines, its access key.
  const acceso = (control) => control.querySelector('u')?.textContent.toLowerCase();
  // Alt and the menu's letter opens it, as in the title window; the page
  // takes the keys from the browser's own menus while the title view shows.
  document.addEventListener('keydown', (evento) => {
    if (evento.altKey && !evento.ctrlKey && !evento.metaKey && !porId(ids.Principal.vista).hidden && !mensaje.open
      && evento.key.toLowerCase() === acceso(menu)) {
      evento.preventDefault();
      AbrirMenu(true);
    }
  });
  opciones.addEventListener('keydown', (evento) => {
    const todos = items();
    const actual = todos.indexOf(document.activeElement);
    const mover = { ArrowDown: 1, ArrowUp: -1 }[evento.key];
    // An item's letter, with Alt or without, chooses it.
    const elegido = !evento.ctrlKey && !evento.metaKey
      && todos.find((item) => acceso(item) === evento.key.toLowerCase());
    if (elegido) {
      evento.preventDefault();
      elegido.click();
    } else if (mover) {
      evento.preventDefault();
      todos[(actual + mover + todos.length) % todos.length].focus();
    } else if (evento.key === 'Escape' || evento.key === 'Tab') {
      AbrirMenu(false);
      menu.focus();
    }
  });
  // An item chosen closes the menu before it runs, so that the focus it
  // leaves behind is the menu's, where a message box gives it back. A
  // checkable item keeps it open and the focus, so that its new state is
  // seen and heard.
  opciones.addEventListener('click', (evento) => {
    if (evento.target.closest('[role="menuitemcheckbox"]')) return;
    AbrirMenu(false);
    menu.focus();
  }, true);
  document.addEventListener('click', (evento) => {
    if (!opciones.hidden && !menu.parentElement.contains(evento.target)) AbrirMenu(false);
  });

  // The views at the windows' own size, where the player prefers it to
  // the window's size; kept for the next visit.
  const original = porId(ids.Principal.original);
  const claveOriginal = 'tamano-original';
  function TamanoOriginal(si) {
    document.documentElement.toggleAttribute('data-original', si);
    original.setAttribute('aria-checked', String(si));
  }
  try {
    TamanoOriginal(localStorage.getItem(claveOriginal) !== null);
  } catch (fallo) {
    // No storage: the fitted views, as on a first visit.
  }
  original.addEventListener('click', () => {
    const si = original.getAttribute('aria-checked') !== 'true';
    TamanoOriginal(si);
    try {
      if (si) localStorage.setItem(claveOriginal, '');
      else localStorage.removeItem(claveOriginal);
    } catch (fallo) {
      // Not kept, but chosen for this visit.
    }
  });
})();
