// The browser edition's figures, each against its target, run by hand
// after scripts/web.sh:
//   node bench/web.mjs [SITE]        (SITE: build-web/ unless given)
// - the page's own code (WebAssembly, JavaScript, HTML, CSS), gzip -9;
// - the copy kept for offline play: the service worker's cache, whole;
// - what a first visit transfers at 1x density until the game view shows
//   the opening line, its pictures and faces, from a browser in Spanish and
//   from one in each other language of the site (which the copy kept for
//   offline play is measured in too);
// - navigation to the title view ready for input, beside a bare page with
//   one button measured in the same browser, first and later visits;
// - navigation to the game loaded, and "Juego" then to the opening line.
// In headless chromium, from python's server on 127.0.0.1, which sends the
// files uncompressed; the median of several runs.
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { loadavg, tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { gzipSync } from 'node:zlib';
import { Abrir, ids, Servir, sitio as sitioConstruido } from '../tests/web/comun.mjs';

const sitio = resolve(process.argv[2] ?? sitioConstruido);
const veces = 9;
// The Spanish page, and the styles and script every page shares.
const codigo = ['talpin.wasm.gz', 'talpin.js', 'sw.js', 'index.html', 'estilo.css', 'movil.css', 'pagina.js'];
const KiB = (bytes) => `${(bytes / 1024).toFixed(1)} KiB`;
const ms = (valor) => `${valor.toFixed(1)} ms`;
const Mediana = (valores) => [...valores].sort((a, b) => a - b)[Math.floor(valores.length / 2)];

let comprimido = 0;
for (const fichero of codigo) comprimido += gzipSync(readFileSync(join(sitio, fichero)), { level: 9 }).length;

// The bare page: one button and nothing else, no script and no style.
const desnuda = mkdtempSync(join(tmpdir(), 'talpin-desnuda-'));
writeFileSync(join(desnuda, 'index.html'), '<!doctype html>\n<html lang="es">\n<head>\n<meta charset="utf-8">\n'
  + '<meta name="viewport" content="width=device-width, initial-scale=1">\n<title>Talpín</title>\n</head>\n<body>\n'
  + '<button type="button">Juego</button>\n</body>\n</html>\n');

const Marca = (pagina, nombre) => pagina.evaluate((nombre) => new Promise((hecho) => {
  const hallada = () => performance.getEntriesByName(nombre)[0];
  if (hallada()) return hecho(hallada().startTime);
  new PerformanceObserver(() => hallada() && hecho(hallada().startTime)).observe({ entryTypes: ['mark', 'paint'] });
}), nombre);

// Ready for input, measured alike on both pages: its first contentful
// paint, when its button shows; or, on a page whose script makes the
// button answer, the mark it sets then, should that come later.
async function Listo(pagina, marca) {
  const pintado = await Marca(pagina, 'first-contentful-paint');
  return marca ? Math.max(pintado, await Marca(pagina, marca)) : pintado;
}

// The bare page's visit: navigation to its button ready.
async function VisitaDesnuda(url, navegador) {
  const pagina = await navegador.newPage();
  // The browser's own start is no part of the page's.
  await pagina.goto('about:blank');
  await pagina.goto(url);
  const titulo = await Listo(pagina);
  await pagina.close();
  return { titulo };
}

// A new tab whose browser asks for `idioma` first, where one is given.
async function Pestana(navegador, idioma) {
  const pagina = await navegador.newPage();
  if (idioma) await pagina.evaluateOnNewDocument((idioma) => {
    Object.defineProperty(navigator, 'languages', { get: () => [idioma] });
  }, idioma);
  return pagina;
}

// One visit of the page: the title view ready, the game loaded, "Juego"
// pressed, and the bytes the game view needed to show.
async function Visita(url, navegador, idioma) {
  const pagina = await Pestana(navegador, idioma);
  await pagina.goto('about:blank');
  const cdp = await pagina.createCDPSession();
  await cdp.send('Network.enable');
  // Each file's bytes, by request: all of them once it finished. Where the
  // page went elsewhere first (the site's own page sends a browser in another
  // language to that language's), the bytes that had come stay transferred:
  // its headers and its body so far, which python's server sends
  // uncompressed; and a file that the next page took from the browser's
  // cache came whole in a request dropped.
  const ficheros = new Map();
  const Fichero = (evento) => ficheros.get(evento.requestId) ?? {};
  cdp.on('Network.requestWillBeSent', (evento) => {
    ficheros.set(evento.requestId, { ruta: new URL(evento.request.url).pathname.slice(1) || './', cuerpo: 0 });
  });
  cdp.on('Network.requestServedFromCache', (evento) => { Fichero(evento).guardado = true; });
  cdp.on('Network.responseReceived', (evento) => {
    Object.assign(Fichero(evento), { cabeceras: evento.response.encodedDataLength,
      guardado: Fichero(evento).guardado || evento.response.fromDiskCache });
  });
  cdp.on('Network.dataReceived', (evento) => { Fichero(evento).cuerpo += evento.dataLength; });
  cdp.on('Network.loadingFinished', (evento) => { Fichero(evento).todo = evento.encodedDataLength; });
  await pagina.goto(url);
  // The language's page, which the site's own sends the browser to.
  if (idioma) await pagina.waitForSelector(`html[lang="${idioma}"][data-listo]`);
  const titulo = await Listo(pagina, 'titulo-listo');
  const cargado = await Marca(pagina, 'juego-listo');
  const juego = await pagina.evaluate((ids) => new Promise((hecho) => {
    const lista = document.querySelector(`#${ids.Primero.List1}`);
    const antes = performance.now();
    new MutationObserver(() => hecho(performance.now() - antes)).observe(lista, { childList: true });
    document.querySelector(`#${ids.Principal.Command1}`).click();
  }), ids);
  await pagina.evaluate(async (juego) => {
    const fotos = [...document.getElementById(juego).querySelectorAll('img')].filter((img) => img.checkVisibility());
    await Promise.all(fotos.map((img) => img.decode().catch(() => {})));
    await document.fonts.ready;
  }, ids.Primero.vista);
  const hastaLaLinea = [...ficheros.values()].map(({ ruta, cuerpo, guardado, todo, cabeceras = 0 }) =>
    ({ ruta, bytes: guardado ? cuerpo : todo ?? cabeceras + cuerpo }));
  // The game started installs the service worker, kept out of the next visit.
  await pagina.evaluate(() => navigator.serviceWorker.ready);
  await pagina.close();
  return { bytes: hastaLaLinea.reduce((suma, fichero) => suma + fichero.bytes, 0), ficheros: hastaLaLinea, titulo,
    cargado, juego };
}

// A first visit: a site the browser has never seen, on a server of its
// own (a port of its own is an origin of its own).
async function PrimeraVisita(carpeta, visitar, navegador) {
  const servidor = await Servir(carpeta);
  const visita = await visitar(servidor.url, navegador);
  await servidor.parar();
  return visita;
}

// Both pages, turn about, so that neither always goes first; in a new
// browser each where `nuevo` says so.
async function Ambas(vez, visitas, navegador, nuevo) {
  const turnos = [[sitio, Visita, visitas.pagina], [desnuda, VisitaDesnuda, visitas.desnuda]];
  if (vez % 2) turnos.reverse();
  for (const [carpeta, visitar, lista] of turnos) {
    const este = nuevo ? await Abrir() : navegador;
    lista.push(await PrimeraVisita(carpeta, visitar, este));
    if (nuevo) await este.close();
  }
}

// In a new browser each time, in one already running, and later visits to
// one site each, with the page's service worker in charge.
const nuevas = { pagina: [], desnuda: [] };
for (let i = 0; i < veces; ++i) await Ambas(i, nuevas, null, true);
const navegador = await Abrir();
await Ambas(0, { pagina: [], desnuda: [] }, navegador);
const primeras = { pagina: [], desnuda: [] };
for (let i = 0; i < veces; ++i) await Ambas(i, primeras, navegador);

// The site's other languages, as its pages list them.
const { paginas } = JSON.parse(/<script type="application\/json">([^<]*)<\/script>/.exec(
  readFileSync(join(sitio, 'index.html'), 'utf8'))[1]);
const otros = Object.keys(paginas).slice(1);
const otrasPrimeras = {};
for (const idioma of otros) {
  otrasPrimeras[idioma] = [];
  for (let i = 0; i < 3; ++i) {
    const este = await Abrir();
    otrasPrimeras[idioma].push(await PrimeraVisita(sitio, (url, nav) => Visita(url, nav, idioma), este));
    await este.close();
  }
}

// The copy kept for offline play, once the worker has it all, in a browser
// that asks for `idioma`.
const Copia = async (url, idioma) => {
  const pagina = await Pestana(navegador, idioma);
  await pagina.goto(url);
  if (idioma) await pagina.waitForSelector(`html[lang="${idioma}"][data-listo]`);
  const copia = await pagina.evaluate(async () => {
    await navigator.serviceWorker.ready;
    let ficheros = 0;
    let guardados = 0;
    for (const clave of await caches.keys()) {
      const cache = await caches.open(clave);
      for (const peticion of await cache.keys()) {
        ficheros += 1;
        guardados += (await (await cache.match(peticion)).arrayBuffer()).byteLength;
      }
    }
    return { ficheros, guardados };
  });
  await pagina.close();
  return copia;
};
const copiasOtras = {};
for (const idioma of otros) {
  const servidorOtro = await Servir(sitio);
  await Visita(servidorOtro.url, navegador, idioma);
  copiasOtras[idioma] = await Copia(servidorOtro.url, idioma);
  await servidorOtro.parar();
}
const servidor = await Servir(sitio);
const servidorDesnudo = await Servir(desnuda);
await Visita(servidor.url, navegador);
await VisitaDesnuda(servidorDesnudo.url, navegador);
const { ficheros, guardados } = await Copia(servidor.url);
const luego = { pagina: [], desnuda: [] };
for (let i = 0; i < veces; ++i) {
  luego.pagina.push(await Visita(servidor.url, navegador));
  luego.desnuda.push(await VisitaDesnuda(servidorDesnudo.url, navegador));
}
await navegador.close();
await servidor.parar();
await servidorDesnudo.parar();
rmSync(desnuda, { recursive: true, force: true });

const columnas = [nuevas, primeras, luego];
const De = (visitas, campo) => Mediana(visitas.map((v) => v[campo]));
const Cumple = (valor, objetivo) => (valor <= objetivo ? 'met' : 'NOT MET');
const Fila = (etiqueta, valores, objetivo) => console.log(etiqueta.padEnd(44) + valores.map((v) => v.padEnd(14)).join('')
  + (objetivo ? `  (target ${objetivo})` : ''));

console.log(`${sitio}`);
console.log(`load average while measuring: ${loadavg().map((l) => l.toFixed(1)).join(' ')} (1, 5, 15 min)`);
console.log(`page's own code, gzip -9:                   ${KiB(comprimido)}  (target 100 KiB: ${Cumple(comprimido, 100 * 1024)})`);
console.log(`copy kept for offline play:                 ${ficheros} files, ${KiB(guardados)}`
  + `  (target 400 KiB: ${Cumple(guardados, 400 * 1024)})`);
for (const idioma of otros) {
  const copia = copiasOtras[idioma];
  console.log(`  the same in ${idioma}:`.padEnd(44) + ` ${copia.ficheros} files, ${KiB(copia.guardados)}`
    + `  (target 400 KiB: ${Cumple(copia.guardados, 400 * 1024)})`);
}
const transferidos = De(nuevas.pagina, 'bytes');
console.log(`first visit, transferred until the opening line: ${KiB(transferidos)}`
  + `  (target 250 KiB: ${Cumple(transferidos, 250 * 1024)})`);
for (const idioma of otros) {
  const otros = De(otrasPrimeras[idioma], 'bytes');
  console.log(`  the same in ${idioma}:`.padEnd(49) + `${KiB(otros)}  (target 250 KiB: ${Cumple(otros, 250 * 1024)})`);
}
// What each language's took, file by file, in its visit of median bytes.
for (const [idioma, visitas] of [['es', nuevas.pagina], ...otros.map((otro) => [otro, otrasPrimeras[otro]])]) {
  const mediana = [...visitas].sort((a, b) => a.bytes - b.bytes)[Math.floor(visitas.length / 2)];
  console.log(`  its files in ${idioma}: ${mediana.ficheros.sort((a, b) => b.bytes - a.bytes)
    .map((fichero) => `${fichero.ruta} ${KiB(fichero.bytes)}`).join(', ')}`);
}
console.log('');
Fila('', ['new browser', 'first visit', 'later visit']);
Fila('navigation to the title view ready', columnas.map((c) => ms(De(c.pagina, 'titulo'))));
Fila('the same, the bare page with one button', columnas.map((c) => ms(De(c.desnuda, 'titulo'))));
const veces15 = columnas.map((c) => De(c.pagina, 'titulo') / De(c.desnuda, 'titulo'));
Fila('the page against the bare one', veces15.map((r) => `${r.toFixed(2)}×`),
  `1.5×: ${veces15.every((r) => r <= 1.5) ? 'met' : 'NOT MET'}`);
Fila('navigation to the game loaded', columnas.map((c) => ms(De(c.pagina, 'cargado'))));
Fila('"Juego" then to the opening line', columnas.map((c) => ms(De(c.pagina, 'juego'))), '50 ms');
