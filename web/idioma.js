'use strict';
// The page in the player's language, before anything of it shows: the one
// chosen from the title's menu, kept in the browser, else the first of the
// browser's languages that has a page ("en-GB" takes "en"), else Spanish.
// Every page carries this, with the languages it knows and its own.
(() => {
  const { idioma, paginas } = datos;
  let elegido = null;
  try {
    elegido = localStorage.getItem('idioma');
  } catch (fallo) {
    // No storage: the browser's languages.
  }
  const etiquetas = Object.keys(paginas);
  const Pagina = (pedido) => {
    const minusculas = pedido.toLowerCase();
    return etiquetas.find((etiqueta) => etiqueta.toLowerCase() === minusculas)
      ?? etiquetas.find((etiqueta) => etiqueta.toLowerCase() === minusculas.split('-')[0]);
  };
  // A choice whose language the site no longer has leaves it to the browser.
  const pedidos = [...(elegido ? [elegido] : []), ...(navigator.languages ?? [navigator.language])];
  const hallado = pedidos.map(Pagina).find(Boolean) ?? etiquetas[0]; // Spanish, the first
  // The rest of this page is not loaded, nor anything it names.
  if (hallado !== idioma) {
    window.stop();
    location.replace(paginas[hallado] + location.search + location.hash);
  }
})();
