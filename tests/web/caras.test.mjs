// The page carries each face, and its fallback, reduced to the characters it
// shows there. Every text of every view and message box must still be drawn
// in the face the layout gives it or its fallback, none left to a face of the
// system; and so must what the game writes and the player types, in Spanish,
// English and the pseudo-languages of build-web-seudo/ (scripts/pruebas-web.sh).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { Entorno, Entrar, Jugar, Servir, ids, raiz } from './comun.mjs';

const entorno = Entorno();
const seudo = join(raiz, 'build-web-seudo');

// The elements shown whose text Chromium drew, in part or whole, in a face
// of the system rather than one of the page's, with those faces.
async function EnCarasAjenas(pagina) {
  await pagina.evaluate(async () => {
    await new Promise(requestAnimationFrame);
    await document.fonts.ready;
  });
  const cdp = await pagina.createCDPSession();
  await cdp.send('DOM.enable');
  await cdp.send('CSS.enable');
  const { root } = await cdp.send('DOM.getDocument', { depth: -1 });
  const { nodeIds } = await cdp.send('DOM.querySelectorAll',
    { nodeId: root.nodeId, selector: '.vista:not([hidden]) *, dialog[open] *' });
  const ajenas = [];
  for (const nodeId of nodeIds) {
    const { fonts } = await cdp.send('CSS.getPlatformFontsForNode', { nodeId });
    const delSistema = fonts.filter((cara) => !cara.isCustomFont).map((cara) => cara.familyName);
    if (delSistema.length === 0) continue;
    const { outerHTML } = await cdp.send('DOM.getOuterHTML', { nodeId });
    ajenas.push(`${outerHTML.slice(0, 80)}: ${delSistema.join(', ')}`);
  }
  await cdp.detach();
  return ajenas;
}

// Every character the catalog of the site's language writes, once each:
// the translations of its .mo file, which the node game reads.
function Letras(carpeta, idioma) {
  const mo = readFileSync(join(carpeta, 'locale', idioma, 'LC_MESSAGES/talpin.mo'));
  const [cuantos, , tabla] = [8, 12, 16].map((desde) => mo.readUInt32LE(desde));
  const textos = Array.from({ length: cuantos }, (_, i) => {
    const [largo, desde] = [0, 4].map((campo) => mo.readUInt32LE(tabla + 8 * i + campo));
    return mo.toString('utf8', desde, desde + largo);
  });
  return [...new Set(textos.join('').replace(/\n/g, ''))].join('');
}

async function Recorrer(url, idioma, letras) {
  const pagina = await entorno.navegador.newPage();
  await pagina.evaluateOnNewDocument((idioma) => Object.defineProperty(navigator, 'languages', { get: () => [idioma] }),
    idioma);
  await pagina.goto(url);
  await pagina.waitForSelector(`html[lang="${idioma}"][data-listo]`);
  await pagina.click(`#${ids.Principal.archivo}`);
  assert.deepEqual(await EnCarasAjenas(pagina), [], 'title view, its menu open');
  await pagina.click(`#${ids.Principal.acercade}`);
  assert.deepEqual(await EnCarasAjenas(pagina), [], 'about box');
  await pagina.keyboard.press('Enter');
  await pagina.click(`#${ids.Principal.archivo}`);
  await pagina.click(`#${ids.Principal.autor}`);
  assert.deepEqual(await EnCarasAjenas(pagina), [], 'about-the-author view');
  await pagina.click(`#${ids.SobreAutor.Command1}`);

  await Jugar(pagina);
  await Entrar(pagina, ':hablar');
  await Entrar(pagina, ':personaje');
  // Typed and not sent: every letter of Latin-1 that a Spanish keyboard
  // writes, and every one the language's catalog does.
  await Entrar(pagina, `:escribir ¿¡ÁÉÍÓÚÜÑáéíóúüñçÇºª·«»!?${letras}`);
  assert.deepEqual(await EnCarasAjenas(pagina), [], 'game view after a dialogue, an order typed');
  await Entrar(pagina, ':esc');
  assert.deepEqual(await EnCarasAjenas(pagina), [], 'goodbye box');
  await pagina.evaluate((final) => document.querySelectorAll('.vista').forEach((v) => { v.hidden = v.id !== final; }),
    ids.Final.vista);
  assert.deepEqual(await EnCarasAjenas(pagina), [], 'ending view');
  await pagina.close();
}

test('every text is drawn in the page\'s own faces', async (t) => {
  await t.test('es', () => Recorrer(entorno.servidor.url, 'es', ''));
  await t.test('en', () => Recorrer(entorno.servidor.url, 'en', Letras(join(raiz, 'build-web'), 'en')));
  const servidor = await Servir(seudo);
  t.after(() => servidor.parar());
  for (const idioma of ['xx', 'xl', 'xc'])
    await t.test(idioma, () => Recorrer(servidor.url, idioma, Letras(seudo, idioma)));
});
