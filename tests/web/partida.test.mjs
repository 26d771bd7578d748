// The whole game in the page, from the keyboard alone, as the transcript
// tests/partidas/completa.txt plays it in the terminal; the game a reload
// brings back, the program Esc ends, and the saved game kept across both.
// In every engine.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import {
  Cargar, Comparables, Entorno, Entrar, Estado, Guion, Jugar, Lineas, Mostrado, motores, Reanudada, Recargar, Visto,
  ids,
} from './comun.mjs';

// The list changes once per input at most, so a screen reader announces
// each answer once.
async function Contar(pagina) {
  await pagina.evaluate((lista) => {
    window.cambios = 0;
    window.observador ??= new MutationObserver((cambios) => { window.cambios += cambios.length; });
    window.observador.observe(document.getElementById(lista), { childList: true });
  }, ids.Primero.List1);
}

async function Seguir(pagina, pasos) {
  for (const { entrada, esperado } of pasos) {
    await Contar(pagina);
    await Entrar(pagina, entrada);
    const visto = await Visto(pagina, entrada);
    assert.deepEqual(Comparables(visto), Comparables(Mostrado(entrada, esperado)), `after «${entrada}»`);
    assert.ok(await pagina.evaluate(() => window.cambios) <= 1, `«${entrada}» changed the list more than once`);
  }
}

async function Completa(entorno) {
  const [apertura, ...pasos] = Guion('completa.txt');
  const pagina = await Cargar(entorno.navegador, entorno.servidor.url);
  await pagina.focus(`#${ids.Principal.Command1}`);
  await pagina.keyboard.press('Enter');
  await pagina.waitForFunction((lista) => document.getElementById(lista).childElementCount > 0, {}, ids.Primero.List1);
  // The game window opens with the focus on the message list.
  assert.equal(await pagina.evaluate(() => document.activeElement.id), ids.Primero.List1);
  assert.deepEqual(await Lineas(pagina), apertura.esperado);
  await Seguir(pagina, pasos);
  assert.equal(await pagina.evaluate(() => document.title), await pagina.$eval(`#${ids.Final.titulo}`, (t) => t.textContent));
  // The ending's "Salir", which has the focus, starts afresh, and the
  // saved game is still there.
  const guardada = await pagina.evaluate(() => localStorage.getItem('partida'));
  assert.equal(await pagina.evaluate(() => document.activeElement.id), ids.Final.Command1);
  await Recargar(pagina, () => pagina.keyboard.press('Enter'));
  assert.equal(await pagina.$eval('#Principal', (vista) => vista.hidden), false);
  assert.equal(await pagina.evaluate(() => localStorage.getItem('partida')), guardada);
  assert.deepEqual(pagina.fallos, []);
  await pagina.close();
}

// What the game view shows: the list, the pictures and the command box.
const Vista = async (pagina) => [await Lineas(pagina), await Estado(pagina)];

async function Recarga(entorno) {
  const [apertura, ...pasos] = Guion('completa.txt');
  const guardar = pasos.findIndex((paso) => paso.entrada === ':guardar');
  const cargar = pasos.findIndex((paso) => paso.entrada === ':cargar');
  const pagina = await Cargar(entorno.navegador, entorno.servidor.url);
  await pagina.evaluate(() => localStorage.clear());
  await Jugar(pagina);
  await Seguir(pagina, pasos.slice(0, guardar + 1));

  const antes = await Lineas(pagina);
  await pagina.click(`#${ids.Primero.salir}`);
  await pagina.click(`#${ids.Principal.Command1}`);
  assert.deepEqual(await Lineas(pagina), antes);

  // The tab brought back: the game view as it was from the first paint,
  // without "Juego", and the orders sent under Up.
  await Entrar(pagina, ':mentir');
  const visto = await Vista(pagina);
  const enviada = pasos.slice(0, guardar).map(({ entrada }) => entrada).filter((entrada) => !entrada.startsWith(':'));
  // The views shown as the first frame is drawn, where the engine lets a
  // script run before the page's.
  const primera = Boolean(pagina.evaluateOnNewDocument);
  if (primera) await pagina.evaluateOnNewDocument(() => requestAnimationFrame(() => {
    window.primeraVista = [...document.querySelectorAll('.vista')].filter((vista) => !vista.hidden).map(({ id }) => id);
  }));
  await Recargar(pagina);
  await Reanudada(pagina);
  assert.deepEqual(await Vista(pagina), visto);
  if (primera) assert.ok(!(await pagina.evaluate(() => window.primeraVista)).includes(ids.Principal.vista));
  await pagina.focus(`#${ids.Primero.ordenes}`);
  for (const orden of enviada.slice(-2).reverse()) {
    await pagina.keyboard.press('ArrowUp');
    assert.equal(await pagina.$eval(`#${ids.Primero.ordenes}`, (caja) => caja.value), orden);
  }

  // Esc's goodbye accepted ends the program: the title, then a fresh game.
  await Entrar(pagina, ':esc');
  await Recargar(pagina, () => pagina.keyboard.press('Enter'));
  assert.equal(await pagina.$eval('#Principal', (vista) => vista.hidden), false);
  await Jugar(pagina);
  assert.deepEqual(await Lineas(pagina), apertura.esperado);
  await Seguir(pagina, pasos.slice(cargar, cargar + 1));
  // The list, emptied, shows no load: the live region tells it, and where.
  assert.deepEqual(await pagina.$eval(`#${ids.pagina.anuncio}`, (anuncio) => anuncio.textContent.trim().split('\n')),
    ['Partida cargada', await pagina.$eval(`#${ids.Primero.Image3}`, (foto) => foto.getAttribute('aria-label'))]);
  await Seguir(pagina, pasos.slice(cargar + 1));
  await pagina.close();
}

for (const motor of motores) describe(motor, () => {
  const entorno = Entorno({ motor });
  test('the whole game plays to the ending from the keyboard', () => Completa(entorno));
  test('a reload brings the game back, Esc ends it, a saved game outlives both, "Menú Principal" keeps the game',
    () => Recarga(entorno));
});

// Where the browser would ask the player, Firefox puts its question up:
// the asks are counted in Chromium.
const chromium = Entorno();
test('the browser is asked to keep the saved game for good at the first save, not as the game starts', async () => {
  const pagina = await (await chromium.navegador.createBrowserContext()).newPage();
  await pagina.evaluateOnNewDocument(() => {
    window.pedidos = 0;
    navigator.storage.persist = async () => { window.pedidos += 1; return false; };
  });
  await pagina.goto(chromium.servidor.url);
  await Jugar(pagina);
  assert.equal(await pagina.evaluate(() => window.pedidos), 0);
  for (const veces of [1, 1]) {
    await Entrar(pagina, ':guardar');
    assert.equal(await pagina.evaluate(() => window.pedidos), veces);
  }
  // A returning player's page, served by its service worker, asks nothing either.
  await pagina.evaluate(() => navigator.serviceWorker.ready);
  await Recargar(pagina);
  assert.ok(await pagina.evaluate(() => navigator.serviceWorker.controller !== null), 'no service worker in charge');
  await Reanudada(pagina);
  assert.equal(await pagina.evaluate(() => window.pedidos), 0);
  await pagina.browserContext().close();
});

test('an English browser gets the page and the game in English; Español chosen from the menu stays and loads '
  + 'the game saved in English', async () => {
  const pagina = await (await chromium.navegador.createBrowserContext()).newPage();
  await pagina.evaluateOnNewDocument(() =>
    Object.defineProperty(navigator, 'languages', { get: () => ['en-GB', 'es'] }));
  await pagina.goto(chromium.servidor.url);
  await pagina.waitForSelector('html[lang="en"][data-listo]');
  // Its verb pictures are the English drawings, in the language's own folder.
  assert.match(await pagina.$eval(`#${ids.Primero.Image4} img`, (foto) => foto.getAttribute('src')), /\/en\//);
  const Rotulo = () => pagina.$eval(`#${ids.Principal.Command1}`, (boton) => boton.textContent);
  const juego = await Rotulo();
  // The winning game, in English, from its opening.
  const [apertura, ...pasos] = Guion('completa_en.txt');
  await Jugar(pagina);
  assert.deepEqual(await Lineas(pagina), apertura.esperado);
  // Saved half way, for the Spanish page to load.
  const mitad = Math.floor(pasos.length / 2);
  await Seguir(pagina, pasos.slice(0, mitad));
  await Entrar(pagina, ':guardar');
  const guardada = await pagina.evaluate(() => localStorage.getItem('partida'));
  await Seguir(pagina, pasos.slice(mitad));
  await Recargar(pagina, () => pagina.keyboard.press('Enter'));

  // Español, from the title's menu, and still Español after a reload.
  await pagina.click(`#${ids.Principal.archivo}`);
  await Recargar(pagina, () => pagina.click(`#${ids.Principal['idioma-es']}`));
  assert.equal(await pagina.evaluate(() => document.documentElement.lang), 'es');
  assert.notEqual(await Rotulo(), juego);
  await Recargar(pagina);
  assert.equal(await pagina.evaluate(() => document.documentElement.lang), 'es');
  // The game saved in English loads here: a saved game carries no language.
  await Jugar(pagina);
  await Entrar(pagina, ':cargar');
  assert.equal(await pagina.evaluate(() => JSON.parse(sessionStorage.getItem('talpin')).estado), guardada);
  await pagina.browserContext().close();
});

test('a tab frozen and its renderer ended comes back with its game', async () => {
  const pagina = await Cargar(chromium.navegador, chromium.servidor.url);
  await Jugar(pagina);
  await Entrar(pagina, 'usar puerta');
  await Entrar(pagina, ':hablar');
  const visto = await Vista(pagina);
  const cdp = await pagina.createCDPSession();
  await cdp.send('Page.setWebLifecycleState', { state: 'frozen' });
  const caida = new Promise((caer) => pagina.once('error', caer));
  cdp.send('Page.crash').catch(() => {}); // answered by the crash alone
  await caida;
  await pagina.reload();
  await Reanudada(pagina);
  assert.deepEqual(await Vista(pagina), visto);
  await pagina.close();
});

test('a tab whose kept game is damaged starts afresh, all or nothing', async () => {
  const pagina = await Cargar(chromium.navegador, chromium.servidor.url);
  await Jugar(pagina);
  await Entrar(pagina, 'mirar persiana');
  const guardado = await pagina.evaluate(() => JSON.parse(sessionStorage.getItem('talpin')));
  await pagina.close();
  const malos = ['{', '[]', '"x"', { estado: ' 10  0 ' }, { lineas: [1] }, { lineas: 'x' }, { caja: null },
    { cursor: 'x' }, { personaje: 1 }, { vista: 'aviso' }, { historial: [1] }];
  for (const malo of malos) {
    const texto = typeof malo === 'string' ? malo : JSON.stringify({ ...guardado, ...malo });
    // A tab brought back with it.
    const traida = await chromium.navegador.newPage();
    await traida.evaluateOnNewDocument((escrito) => sessionStorage.setItem('talpin', escrito), texto);
    const fallos = [];
    traida.on('pageerror', (fallo) => fallos.push(fallo));
    await traida.goto(chromium.servidor.url);
    await traida.waitForFunction(() => performance.getEntriesByName('juego-listo').length > 0);
    assert.equal(await traida.$eval('#Principal', (vista) => vista.hidden), false, texto);
    await Jugar(traida);
    assert.deepEqual(await Lineas(traida), Guion('completa.txt')[0].esperado, texto);
    assert.deepEqual(fallos, [], texto);
    await traida.close();
  }
});
