// After a first visit that saw the title alone the page plays with its
// server gone, Chromium finds it installable, and a new version takes the
// cached one's place on the next visit. A game that does not load says so,
// and loads on a retry.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, realpathSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import {
  Abrir, Cargar, Entrar, Esperar, Fotos, ids, Jugar, Lineas, motores, raiz, Servir, sitio,
} from './comun.mjs';

let copia;
let navegador;
before(async () => {
  // A copy of the site, to change it between two visits.
  copia = mkdtempSync(join(tmpdir(), 'talpin-sitio-'));
  cpSync(realpathSync(sitio), copia, { recursive: true });
  navegador = await Abrir();
});
after(async () => {
  await navegador?.close();
  rmSync(copia, { recursive: true, force: true });
});

// A server for `carpeta`, stopped when the test ends, even by a failure:
// else it keeps the test file running.
async function ServirCopia(prueba, carpeta = copia) {
  const servidor = await Servir(carpeta);
  prueba.after(() => servidor.parar());
  return servidor;
}

// The first visit, the title alone: the service worker in charge with
// every file cached.
async function Visitar(url) {
  const pagina = await Cargar(navegador, url);
  await Esperar(pagina.waitForFunction(() => navigator.serviceWorker.controller !== null),
    'a service worker in charge');
  return pagina;
}

test('the page plays offline after a first visit that saw the title alone, and is installable', async (prueba) => {
  const servidor = await ServirCopia(prueba);
  const pagina = await Visitar(servidor.url);
  const cdp = await pagina.createCDPSession();
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, []);
  // Named and described as the desktop menu does, for search results and
  // link previews too.
  const entrada = readFileSync(join(raiz, 'escritorio/org.example.talpin.desktop.in'), 'utf8');
  const [, comentario] = /^Comment=(.*)$/m.exec(entrada);
  const manifiesto = await pagina.evaluate(() => fetch('manifest.webmanifest').then((leido) => leido.json()));
  const descripcion = await pagina.$eval('meta[name="description"]', (meta) => meta.content);
  assert.deepEqual([manifiesto.name, manifiesto.description, descripcion],
    [await pagina.title(), comentario, comentario]);
  await servidor.parar();

  await pagina.reload();
  await pagina.waitForSelector('html[data-listo]');
  await Jugar(pagina);
  const apertura = await Lineas(pagina);
  await Entrar(pagina, 'mirar persiana');
  assert.notDeepEqual(await Lineas(pagina), apertura);
  // The pictures come from the cache too.
  await Entrar(pagina, ':lugar');
  const fotos = await Fotos(pagina);
  assert.ok(fotos.length > 0);
  assert.deepEqual(fotos.filter(({ ancho }) => ancho === 0), [], 'a picture did not load offline');
  // The page by its file's name too.
  await pagina.goto(`${servidor.url}index.html`);
  await pagina.waitForSelector('html[data-listo]');
  assert.deepEqual(pagina.fallos, []);
  await pagina.close();
});

test('a new version replaces the cached one on the next visit', async (prueba) => {
  const servidor = await ServirCopia(prueba);
  const pagina = await Visitar(servidor.url);
  // A new build: another page and so another version of the worker.
  writeFileSync(join(copia, 'index.html'), readFileSync(join(copia, 'index.html'), 'utf8') + '<!-- nueva -->\n');
  const worker = join(copia, 'sw.js');
  writeFileSync(worker, readFileSync(worker, 'utf8').replace(/const version = '[^']*'/, "const version = 'talpin-nueva'"));
  // The next visit fetches the new worker; once it takes over, the page,
  // with no game started, reloads itself. Both navigations are counted from
  // before the visit, so the page's own can't slip by.
  let navegaciones = 0;
  const propia = new Promise((hecho) => {
    const Contar = (marco) => {
      if (marco === pagina.mainFrame() && ++navegaciones === 2) {
        pagina.off('framenavigated', Contar);
        hecho();
      }
    };
    pagina.on('framenavigated', Contar);
  });
  await pagina.reload();
  await Esperar(propia, 'the page\'s own reload under the new worker');
  await pagina.waitForSelector('html[data-listo]');
  assert.deepEqual(await pagina.evaluate(() => caches.keys()), ['talpin-nueva']);
  const servida = await pagina.evaluate(() => fetch('./').then((respuesta) => respuesta.text()));
  assert.ok(servida.includes('<!-- nueva -->'), 'the old page is still served');
  await pagina.close();
});

// What the page says in its message box, once it shows: its title, its
// text and the id of what has the focus; and what the page says where its
// game or catalog fails to load (web/datos.cpp).
async function Aviso(pagina) {
  await pagina.waitForFunction((aviso) => document.getElementById(aviso).open, {}, ids.pagina.aviso);
  return pagina.evaluate(({ 'aviso-titulo': titulo, 'aviso-texto': texto }) => [document.getElementById(titulo)
    .textContent, document.getElementById(texto).textContent, document.activeElement.id], ids.pagina);
}
const Textos = (pagina) =>
  pagina.evaluate(() => JSON.parse(document.querySelector('script[type="application/json"]').textContent).textos);

// The WebAssembly cut short, or the English catalog missing: the box says
// what failed, in the page's language, with the focus on "Reintentar";
// closed, "Juego" tries again and says it again; the file mended,
// "Reintentar" loads the game and starts it.
const sinJuego = 'a game that does not load says so, and a retry loads it';
for (const motor of motores) test(`${motor}: ${sinJuego}`, async (prueba) => {
  const carpeta = mkdtempSync(join(tmpdir(), 'talpin-roto-'));
  prueba.after(() => rmSync(carpeta, { recursive: true, force: true }));
  cpSync(realpathSync(sitio), carpeta, { recursive: true });
  const servidor = await ServirCopia(prueba, carpeta);
  const suyo = await Abrir({ motor });
  prueba.after(() => suyo.close());
  for (const { fichero, paso, idioma } of [{ fichero: 'talpin.wasm.gz', paso: 'compilacion' },
    { fichero: 'locale/en/pagina.mo.gz', paso: 'catalogo', idioma: 'en' }]) {
    const ruta = join(carpeta, fichero);
    const bueno = readFileSync(ruta);
    writeFileSync(ruta, bueno.subarray(0, bueno.length / 2));
    const pagina = await Cargar(suyo, servidor.url);
    if (idioma) {
      await pagina.evaluate((elegido) => localStorage.setItem('idioma', elegido), idioma);
      await pagina.goto(servidor.url);
      await pagina.waitForSelector(`html[lang="${idioma}"][data-listo]`);
    }
    const textos = await Textos(pagina);
    const dicho = [textos.titulo, `${textos[paso]} ${textos.recargar}`, ids.pagina['aviso-reintentar']];
    assert.deepEqual(await Aviso(pagina), dicho, fichero);
    await pagina.keyboard.press('Escape');
    await pagina.click(`#${ids.Principal.Command1}`);
    assert.deepEqual(await Aviso(pagina), dicho, `${fichero}, "Juego" pressed again`);
    // "Reintentar" goes on with "Juego".
    writeFileSync(ruta, bueno);
    await pagina.keyboard.press('Enter');
    await pagina.waitForFunction((lista) => document.getElementById(lista).childElementCount === 1, {},
      ids.Primero.List1);
    await pagina.evaluate(() => localStorage.clear());
    await pagina.close();
  }
});
