// The page in the pseudo-language, whose catalog has every text of the
// template in brackets but the orders: every line, caption and accessible
// name it shows must come bracketed, or a text of it misses the catalogs.
// Its site is build-web-seudo/, which scripts/pruebas-web.sh makes.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { Comparables, Entorno, Entrar, Guion, Jugar, Lineas, Mostrado, Visto, ids, raiz } from './comun.mjs';

const entorno = Entorno({ carpeta: join(raiz, 'build-web-seudo') });

// Every name and description in the accessibility tree, and each element's
// text, which an access key splits, but the other languages' own names.
async function SinCorchetes(pagina, donde) {
  const suyos = await pagina.$$eval('body [lang]', (items) => items.map((item) => item.textContent));
  const fuera = [];
  const Mirar = (texto = '') => texto.trim() && !suyos.includes(texto) && !/^\[[^]*\]$/.test(texto.trim())
    && fuera.push(texto);
  const Recorrer = (nodo) => {
    [nodo.name, nodo.description].forEach(Mirar);
    const hijos = nodo.children ?? [];
    hijos.map((hijo) => (hijo.role === 'StaticText' ? hijo.name : '\0')).join('').split('\0').forEach(Mirar);
    hijos.filter((hijo) => hijo.role !== 'StaticText').forEach(Recorrer);
  };
  Recorrer(await pagina.accessibility.snapshot({ interestingOnly: false }));
  assert.deepEqual(fuera, [], donde);
}

test('every text the page shows in the pseudo-language comes from its catalog', async () => {
  const pagina = await entorno.navegador.newPage();
  await pagina.evaluateOnNewDocument(() => Object.defineProperty(navigator, 'languages', { get: () => ['xx'] }));
  await pagina.goto(entorno.servidor.url);
  await pagina.waitForSelector('html[lang="xx"][data-listo]');
  await SinCorchetes(pagina, 'title view');
  // The about box, the failure of a download with no saved game, and the
  // about-the-author view, each read once it shows, and left for the title.
  const abierto = `#${ids.pagina.aviso}[open]`;
  const abre = { acercade: abierto, descargar: abierto, autor: `#${ids.SobreAutor.vista}:not([hidden])` };
  for (const [opcion, abierto] of Object.entries(abre)) {
    await pagina.click(`#${ids.Principal.archivo}`);
    await SinCorchetes(pagina, 'the Archivo menu open');
    await pagina.click(`#${ids.Principal[opcion]}`);
    await pagina.waitForSelector(abierto);
    await SinCorchetes(pagina, opcion);
    await pagina.keyboard.press('Enter');
    await pagina.waitForFunction((titulo, propio) => !document.getElementById(propio).open
      && !document.getElementById(titulo).hidden, {}, ids.Principal.vista, ids.pagina.aviso);
  }
  await Jugar(pagina);
  await Entrar(pagina, ':esc');
  await SinCorchetes(pagina, 'goodbye box');
  await Promise.all([pagina.waitForNavigation(), pagina.keyboard.press('Enter')]);
  await pagina.waitForSelector('html[data-listo]');
  await Jugar(pagina);
  await SinCorchetes(pagina, 'game view');
  // The winning game, its orders in Spanish, to the ending.
  for (const { entrada } of Guion('completa.txt').slice(1)) {
    await Entrar(pagina, entrada);
    await SinCorchetes(pagina, entrada);
  }
  assert.equal(await pagina.$eval(`#${ids.Final.vista}`, (vista) => vista.hidden), false);
  await pagina.close();
});

// The Cyrillic pseudo-language: the winning game, as po/seudoidioma.py
// writes it from the Spanish one, its orders typed in lower case, plays to
// the ending with the answers of the catalog.
test('the winning game wins in the Cyrillic pseudo-language with its orders typed in lower case', async () => {
  const carpeta = mkdtempSync(join(tmpdir(), 'talpin-xc-'));
  const guion = join(carpeta, 'completa_xc.txt');
  execFileSync('python3', [join(raiz, 'po/seudoidioma.py'), 'cirilico', '--guion',
    join(raiz, 'tests/partidas/completa.txt'), guion, 'xc']);
  const [apertura, ...pasos] = Guion(guion);
  rmSync(carpeta, { recursive: true });
  const pagina = await entorno.navegador.newPage();
  await pagina.evaluateOnNewDocument(() => Object.defineProperty(navigator, 'languages', { get: () => ['xc'] }));
  await pagina.goto(entorno.servidor.url);
  await pagina.waitForSelector('html[lang="xc"][data-listo]');
  await Jugar(pagina);
  assert.deepEqual(await Lineas(pagina), apertura.esperado);
  for (const { entrada, esperado } of pasos) {
    await Entrar(pagina, entrada);
    assert.deepEqual(Comparables(await Visto(pagina, entrada)), Comparables(Mostrado(entrada, esperado)),
      `after «${entrada}»`);
  }
  assert.equal(await pagina.$eval(`#${ids.Final.vista}`, (vista) => vista.hidden), false);
  await pagina.close();
});

test('the page\'s own messages come from its catalog too: a game that does not load, a tab not kept', async () => {
  const pagina = await (await entorno.navegador.createBrowserContext()).newPage();
  await pagina.evaluateOnNewDocument(() => Object.defineProperty(navigator, 'languages', { get: () => ['xx'] }));
  await pagina.setRequestInterception(true);
  const Filtrar = (peticion) => (peticion.url().endsWith('.wasm.gz') ? peticion.abort() : peticion.continue());
  pagina.on('request', Filtrar);
  await pagina.goto(entorno.servidor.url);
  await pagina.waitForSelector(`#${ids.pagina.aviso}[open]`);
  await SinCorchetes(pagina, 'the game not loaded');
  pagina.off('request', Filtrar);
  await pagina.setRequestInterception(false);
  await pagina.keyboard.press('Enter');
  await Jugar(pagina);
  await pagina.evaluate(() => {
    Storage.prototype.setItem = () => { throw new DOMException('lleno', 'QuotaExceededError'); };
  });
  await Entrar(pagina, 'mirar persiana');
  await pagina.waitForSelector(`#${ids.pagina.aviso}[open]`);
  await SinCorchetes(pagina, 'the tab not kept');
  await pagina.browserContext().close();
});
