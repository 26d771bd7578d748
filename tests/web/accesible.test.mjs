// The page as a screen reader finds it: axe-core on every view and message
// box, the names of the controls in Chromium's accessibility tree, and the
// keyboard's order through the game view in each of its arrangements.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { Cargar, Entorno, Entrar, Jugar, Recargar, ids, motores } from './comun.mjs';

const axe = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const entorno = Entorno();

async function SinFallos(pagina, donde) {
  if (!(await pagina.evaluate(() => 'axe' in window))) await pagina.evaluate(axe);
  const { violations } = await pagina.evaluate(() => window.axe.run(document));
  assert.deepEqual(violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(' ')}`), [], donde);
}

// The accessibility tree's node for an element, or null where it is not in the tree.
async function Nodo(pagina, selector) {
  const elemento = await pagina.$(selector);
  const nodo = await pagina.accessibility.snapshot({ root: elemento, interestingOnly: false });
  return nodo && { role: nodo.role, name: nodo.name };
}

test('no view and no message box has an accessibility fault', async () => {
  const pagina = await Cargar(entorno.navegador, entorno.servidor.url);
  await SinFallos(pagina, 'title view');
  await pagina.click(`#${ids.Principal.archivo}`);
  await SinFallos(pagina, 'the Archivo menu open');
  await pagina.click(`#${ids.Principal.acercade}`);
  await SinFallos(pagina, 'about box');
  // Named by its title, the focus on "Aceptar".
  const acercade = await pagina.$eval(`#${ids.Principal.acercade}`, (item) => item.textContent);
  assert.deepEqual(await Nodo(pagina, `#${ids.pagina.aviso}`), { role: 'dialog', name: acercade });
  assert.equal(await pagina.evaluate(() => document.activeElement.id), ids.pagina['aviso-aceptar']);
  await pagina.keyboard.press('Enter');
  await pagina.click(`#${ids.Principal.archivo}`);
  await pagina.click(`#${ids.Principal.autor}`);
  await SinFallos(pagina, 'about-the-author view');
  await pagina.click(`#${ids.SobreAutor.Command1}`);
  await Jugar(pagina);
  await SinFallos(pagina, 'game view');
  // Where nobody stands: the garage, from a saved game.
  await pagina.evaluate(() => localStorage.setItem('partida', ' 3  0  1  0  0  0  0  0  0  0  0  0  0  0  0  0 \r\n'));
  await pagina.click(`#${ids.Primero.Cargar}`);
  await SinFallos(pagina, 'game view without a character');
  await Entrar(pagina, ':esc');
  await SinFallos(pagina, 'goodbye box');
  // Past the goodbye box the page starts afresh.
  await Promise.all([pagina.waitForNavigation(), pagina.keyboard.press('Enter')]);
  await pagina.waitForSelector('html[data-listo]');
  assert.equal(await pagina.$eval('#Principal', (vista) => vista.hidden), false);
  await pagina.evaluate((final) => document.querySelectorAll('.vista').forEach((v) => { v.hidden = v.id !== final; }),
    ids.Final.vista);
  await SinFallos(pagina, 'ending view');
  await pagina.close();
});

test('controls bear the desktop\'s names, and a hidden character leaves the tree', async () => {
  const pagina = await Cargar(entorno.navegador, entorno.servidor.url);
  assert.equal(await pagina.evaluate(() => document.documentElement.lang), 'es');
  await pagina.click(`#${ids.Principal.archivo}`);
  // The other languages' items aside, which speak in their own.
  const opciones = await pagina.$$eval('[role^="menuitem"]:not([lang])', (items) => items.map((item) => item.id));
  const nombres = [];
  for (const id of opciones) {
    const { role, name } = await Nodo(pagina, `#${id}`);
    nombres.push(role === 'menuitem' ? name : `${role} ${name}`);
  }
  assert.deepEqual(nombres, ['Sobre el autor', 'Acerca de ...', 'Descargar partida', 'Subir partida',
    'menuitemcheckbox Tamaño original', 'Salir']);
  await pagina.keyboard.press('Escape');
  await Jugar(pagina);

  assert.deepEqual(await Nodo(pagina, `#${ids.Primero.List1}`), { role: 'list', name: 'Mensajes.' });
  assert.deepEqual(await Nodo(pagina, `#${ids.Primero.ordenes}`),
    { role: 'textbox', name: 'Escribe aquí, las ordenes que quieras realizar.' });
  assert.deepEqual(await Nodo(pagina, `#${ids.Primero.Image3}`), { role: 'button', name: 'Calle' });
  assert.deepEqual(await Nodo(pagina, `#${ids.Primero.Image2}`), { role: 'button', name: 'Fray Cabronus' });
  const verbos = [];
  for (const nombre of ['Image4', 'Image5', 'Image6', 'Image7', 'Image8'])
    verbos.push(await Nodo(pagina, `#${ids.Primero[nombre]}`));
  assert.deepEqual(verbos.map((v) => `${v.role} ${v.name}`),
    ['button Hablar', 'button Mirar', 'button Usar', 'button Mentir', 'button Coger']);

  // The second kitchen, where nobody stands.
  await pagina.evaluate(() => localStorage.setItem('partida', ' 4  0  1  0  0  0  0  0  0  0  0  0  0  0  0  0 \r\n'));
  await pagina.click(`#${ids.Primero.Cargar}`);
  assert.deepEqual(await Nodo(pagina, `#${ids.Primero.Image3}`), { role: 'button', name: 'Segunda cocina' });
  assert.equal(await Nodo(pagina, `#${ids.Primero.Image2}`), null);
  await pagina.close();
});

// Alt and the menu's letter open it, and an item's letter chooses.
test('the underlined letters work as in the title window', async () => {
  const pagina = await Cargar(entorno.navegador, entorno.servidor.url);
  const letra = (nombre) => pagina.$eval(`#${ids.Principal[nombre]} u`, (u) => u.textContent.toLowerCase());
  const menu = await letra('archivo');
  async function AltMenu() {
    await pagina.keyboard.down('Alt');
    await pagina.keyboard.press(menu);
    await pagina.keyboard.up('Alt');
    return pagina.$eval(`#${ids.Principal.archivo}`, (m) => m.getAttribute('aria-expanded') === 'true');
  }
  const visible = (id) => pagina.$eval(`#${id}`, (elemento) => !elemento.hidden);

  assert.ok(await AltMenu());
  assert.equal(await pagina.evaluate(() => document.activeElement.id), ids.Principal.autor);
  await pagina.keyboard.press(await letra('autor'));
  assert.ok(await visible(ids.SobreAutor.vista));
  assert.ok(!(await visible(ids.Principal['archivo-opciones'])));
  await pagina.keyboard.press('Enter'); // "Volver", where the view put the focus
  assert.ok(await visible(ids.Principal.vista));

  assert.ok(await AltMenu());
  await pagina.keyboard.press(await letra('acercade'));
  assert.ok(await pagina.$eval(`#${ids.pagina.aviso}`, (aviso) => aviso.open));
  // Neither under a message box nor in the game view.
  assert.ok(!(await AltMenu()));
  await pagina.keyboard.press('Enter');
  // The box gives the focus back to the menu.
  assert.equal(await pagina.evaluate(() => document.activeElement.id), ids.Principal.archivo);
  await Jugar(pagina);
  assert.ok(!(await AltMenu()));
  await pagina.click(`#${ids.Primero.salir}`);

  assert.ok(await AltMenu());
  const salir = await letra('alacaca');
  await Recargar(pagina, () => pagina.keyboard.press(salir));
  await pagina.close();
});

// The windows' layout fitted, a phone upright and sideways; WebKitGTK's
// window takes no click at a phone's size.
const arreglos = [[1280, 800], [360, 740], [844, 390]];
for (const motor of motores) describe(motor, () => {
  const suyo = Entorno({ motor });
  for (const [ancho, alto] of arreglos.slice(0, motor === 'webkit' ? 1 : undefined)) {
    test(`Tab goes through the game view at ${ancho}×${alto} top to bottom, then left to right`, async () => {
      const pagina = await Cargar(suyo.navegador, suyo.servidor.url, { width: ancho, height: alto });
      await Jugar(pagina);
      assert.equal(await pagina.evaluate(() => document.activeElement.id), ids.Primero.List1);
      // From the highest control, every one, none after one wholly below it
      // or, level with it, wholly to its right.
      const [primero, ...resto] = await pagina.$$eval(`#${ids.Primero.area} :is(button, input, [tabindex="0"])`,
        (todos) => todos.filter((control) => control.checkVisibility()).map((control) =>
          [control.getBoundingClientRect().top, control.id]).sort(([a], [b]) => a - b).map(([, id]) => id));
      await pagina.focus(`#${primero}`);
      const cajas = [];
      for (const _ of [primero, ...resto]) {
        cajas.push(await pagina.evaluate(() => ({ id: document.activeElement.id,
          ...document.activeElement.getBoundingClientRect().toJSON() })));
        await pagina.keyboard.press('Tab');
      }
      assert.deepEqual(cajas.map(({ id }) => id).sort(), [primero, ...resto].sort());
      const antes = cajas.flatMap((a, i) => cajas.slice(i + 1).filter((b) => b.bottom <= a.top + 0.5
        || (Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > 0.5 && b.right <= a.left + 0.5)).map((b) => b.id));
      assert.deepEqual(antes, [], cajas.map(({ id }) => id).join(' '));
      await pagina.close();
    });
  }
});

test('the orders sent come back with Up and Down', async () => {
  const pagina = await Cargar(entorno.navegador, entorno.servidor.url);
  await Jugar(pagina);
  for (const orden of ['mirar persiana', 'coger astilla', 'coger astilla', '   ']) await Entrar(pagina, orden);
  const caja = () => pagina.$eval(`#${ids.Primero.ordenes}`, (c) => c.value);
  const vistas = [];
  for (const tecla of ['ArrowUp', 'ArrowUp', 'ArrowUp', 'ArrowDown', 'ArrowDown']) {
    await pagina.keyboard.press(tecla);
    vistas.push(await caja());
  }
  // The same order twice running, and a blank one, are kept once and not at all.
  assert.deepEqual(vistas, ['coger astilla', 'mirar persiana', 'mirar persiana', 'coger astilla', '']);
  await pagina.close();
});
