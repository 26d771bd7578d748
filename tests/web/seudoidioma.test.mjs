// The page in the pseudo-language, whose catalog has every text of the
// template in brackets but the orders: every line, caption and accessible
// name it shows must come bracketed, or a text of it misses the catalogs.
// Its site is build-web-seudo/, which scripts/pruebas-web.sh makes.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { join } from 'node:path';
import { Abrir, Entrar, Guion, Jugar, Servir, ids, raiz } from './comun.mjs';

const seudo = join(raiz, 'build-web-seudo');
const entorno = {};
before(async () => {
  assert.ok(existsSync(seudo), 'make the pseudo-language\'s site first (scripts/pruebas-web.sh)');
  entorno.servidor = await Servir(seudo);
  entorno.navegador = await Abrir();
});
after(async () => {
  await entorno.navegador?.close();
  await entorno.servidor?.parar();
});

// What the page shows as a screen reader finds it, and is not bracketed:
// every name and description in the accessibility tree, and the text of
// each element, whose access key splits it. The other languages' items name
// them in their own.
async function SinCorchetes(pagina, donde) {
  const suyos = new Set(await pagina.$$eval('body [lang]', (items) => items.map((item) => item.textContent)));
  const fuera = [];
  const Mirar = (texto = '') => {
    if (texto.trim() && !suyos.has(texto) && !/^\[[^]*\]$/.test(texto.trim())) fuera.push(texto);
  };
  const Recorrer = (nodo) => {
    Mirar(nodo.name);
    Mirar(nodo.description);
    let texto = '';
    for (const hijo of nodo.children ?? []) {
      if (hijo.role === 'StaticText') {
        texto += hijo.name;
        continue;
      }
      Mirar(texto);
      texto = '';
      Recorrer(hijo);
    }
    Mirar(texto);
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
  const Menu = async (opcion) => {
    await pagina.click(`#${ids.Principal.archivo}`);
    await SinCorchetes(pagina, 'the Archivo menu open');
    await pagina.click(`#${ids.Principal[opcion]}`);
    await SinCorchetes(pagina, opcion);
  };
  await Menu('acercade');
  await pagina.keyboard.press('Enter');
  // No saved game to download: the item's failure.
  await Menu('descargar');
  await pagina.keyboard.press('Enter');
  await Menu('autor');
  await pagina.click(`#${ids.SobreAutor.Command1}`);

  await Jugar(pagina);
  await Entrar(pagina, ':esc');
  await SinCorchetes(pagina, 'goodbye box');
  await Promise.all([pagina.waitForNavigation(), pagina.keyboard.press('Enter')]);
  await pagina.waitForSelector('html[data-listo]');
  await Jugar(pagina);
  await SinCorchetes(pagina, 'game view');
  // The winning game, its orders in Spanish, the ending at its end.
  for (const { entrada } of Guion('completa.txt').slice(1)) {
    await Entrar(pagina, entrada);
    await SinCorchetes(pagina, entrada);
  }
  assert.equal(await pagina.$eval(`#${ids.Final.vista}`, (vista) => vista.hidden), false);
  await pagina.close();
});
