'use strict';
// The game's loading: talpin.js, its WebAssembly and, beside it, the
// catalog of the page's language. Cargar() gives the game's one call with
// the catalog, loading it at the first call, and again at the next call
// after a failure, which names the step that failed by the page's message
// for it (web/datos.cpp): "descarga", "compilacion", "arranque", "catalogo".
const carga = (() => {
  const Fallo = (paso) => (causa) => {
    throw Object.assign(new Error(paso, { cause: causa }), { paso });
  };

  // The site keeps the game's WebAssembly and the catalogs gzip'd, for the
  // browser to inflate: a server that compresses nothing sends them so. One
  // that sent a file as gzip itself had it inflated already. `dicho` is the
  // message of a file that did not come; `danado`, of one that came broken.
  async function Inflado(fichero, opciones, dicho, danado) {
    const respuesta = await fetch(fichero, opciones).catch(Fallo(dicho));
    if (!respuesta.ok) Fallo(dicho)(new Error(`${fichero}: ${respuesta.status}`));
    const bytes = await respuesta.arrayBuffer().catch(Fallo(dicho));
    const [primero, segundo] = new Uint8Array(bytes.slice(0, 2));
    if (primero !== 0x1f || segundo !== 0x8b) return bytes;
    return new Response(new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip'))).arrayBuffer()
      .catch(Fallo(danado));
  }

  // talpin.js, which defines the game's factory, Talpin.
  const Codigo = () => new Promise((cargado, fallo) => {
    if (typeof Talpin === 'function') return cargado();
    const codigo = document.createElement('script');
    codigo.src = 'talpin.js';
    codigo.onload = cargado;
    codigo.onerror = () => {
      codigo.remove();
      fallo(new Error(codigo.src));
    };
    document.head.append(codigo);
  }).catch(Fallo('descarga'));

  // The WebAssembly compiles while talpin.js arrives; the game waits for
  // it, and for its failing too. A retry asks the server again, past the
  // browser's cache.
  async function Intentar(opciones) {
    const webAssembly = Inflado('talpin.wasm.gz', opciones, 'descarga', 'compilacion')
      .then((bytes) => WebAssembly.compile(bytes).catch(Fallo('compilacion')));
    const catalogo = datos.catalogo
      ? Inflado(datos.catalogo, opciones, 'catalogo', 'catalogo').then((bytes) => new Uint8Array(bytes))
      : Promise.resolve(undefined);
    // Neither failing unheard while the other is awaited.
    webAssembly.catch(() => {});
    catalogo.catch(() => {});
    await Codigo();
    let Fallar;
    const instanciado = new Promise((_, fallo) => { Fallar = fallo; });
    const juego = await Promise.race([instanciado, Talpin({
      instantiateWasm: (importaciones, Instanciado) => {
        webAssembly.then((modulo) => WebAssembly.instantiate(modulo, importaciones).catch(Fallo('arranque')))
          .then(Instanciado, Fallar);
        return {};
      },
    }).catch(Fallo('arranque'))]);
    const bytes = await catalogo;
    performance.mark('juego-listo');
    return (entrada) => juego.atender({ ...entrada, catalogo: bytes });
  }

  let enCurso = null;
  let veces = 0;
  function Cargar() {
    enCurso ??= Intentar(veces++ ? { cache: 'reload' } : {}).catch((fallo) => {
      enCurso = null;
      throw fallo;
    });
    return enCurso;
  }

  return { Cargar };
})();
