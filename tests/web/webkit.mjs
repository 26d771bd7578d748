// WebKitGTK for the browser tests: Debian's WebKitWebDriver driving its
// MiniBrowser through selenium-webdriver, on a display of its own from
// xvfb-run (MiniBrowser has no headless mode). Its pages offer the few of
// puppeteer's methods that comun.mjs and the tests use, with the same
// meaning, so a test runs alike in every engine.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createInterface } from 'node:readline';
import { By, Key, until, WebDriver } from 'selenium-webdriver';
import { Executor, HttpClient } from 'selenium-webdriver/http/index.js';
import { DriverService } from 'selenium-webdriver/remote/index.js';

const driver = process.env.WEBKIT_WEBDRIVER || '/usr/bin/WebKitWebDriver';
const minibrowser = process.env.MINIBROWSER || '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
// As long as puppeteer waits for a condition.
const paciencia = 30000;
// Room on the virtual screen for MiniBrowser's toolbar.
const margen = 100;
// MiniBrowser's toolbar keeps its window at least 447 pixels wide; shrunk,
// a phone's width fits.
const barraMenuda = 'button, entry, button *, entry * { font-size: 1px; padding: 0; margin: 0; border-width: 0;'
  + ' min-width: 0; min-height: 0; -gtk-icon-transform: scale(0.01); }';
const teclas = { Enter: Key.ENTER, Escape: Key.ESCAPE, Tab: Key.TAB, ArrowUp: Key.ARROW_UP, ArrowDown: Key.ARROW_DOWN };

// Runs before each script: the errors thrown in the page since the first
// script run in it, as puppeteer's 'pageerror' reports them.
const vigilar = `if (!window.fallosTalpin) {
  window.fallosTalpin = [];
  addEventListener('error', (e) => fallosTalpin.push(e.error || e.message));
  addEventListener('unhandledrejection', (e) => fallosTalpin.push(e.reason));
}`;

// A display of `ancho` × `alto` pixels from xvfb-run, which ends it once
// its input closes, this process's end included.
async function Pantalla(ancho, alto) {
  const xvfb = spawn('xvfb-run', ['-a', '-s', `-screen 0 ${ancho}x${alto}x24`,
    'sh', '-c', 'echo "$DISPLAY $XAUTHORITY"; exec cat'], { stdio: ['pipe', 'pipe', 'inherit'] });
  for await (const linea of createInterface({ input: xvfb.stdout })) {
    const [DISPLAY, XAUTHORITY] = linea.split(' ');
    return { entorno: { DISPLAY, XAUTHORITY }, parar: () => { xvfb.stdin.end(); return once(xvfb, 'exit'); } };
  }
  throw new Error('xvfb-run gave no display');
}

class Pagina {
  #navegador;
  #ventana;
  #oyentes = [];
  keyboard;

  constructor(navegador, ventana) {
    this.#navegador = navegador;
    this.#ventana = ventana;
    // WebDriver answers once the page has handled the keys, as puppeteer does.
    const acciones = () => navegador.actions();
    this.keyboard = {
      type: (texto) => acciones().sendKeys(texto).perform(),
      press: (tecla) => acciones().sendKeys(teclas[tecla] ?? tecla).perform(),
    };
  }

  on(evento, oyente) {
    if (evento !== 'pageerror') throw new Error(`WebKitGTK pages report no '${evento}'`);
    this.#oyentes.push(oyente);
  }

  // Awaited, as puppeteer's evaluate awaits it.
  async evaluate(funcion, ...argumentos) {
    const { valor, fallos } = await this.#navegador.executeScript(`${vigilar}
      return Promise.resolve((${funcion})(...arguments))
        .then((valor) => ({ valor, fallos: fallosTalpin.splice(0).map(String) }));`, ...argumentos);
    for (const fallo of fallos) for (const oyente of this.#oyentes) oyente(new Error(fallo));
    return valor;
  }

  // In one call, as the tests query the page: WebKitWebDriver hands
  // elements over one by one, not in a list.
  $eval(selector, funcion, ...argumentos) {
    return this.evaluate(`(selector, ...resto) => {
      const elemento = document.querySelector(selector);
      if (!elemento) throw new Error('no element matches ' + selector);
      return (${funcion})(elemento, ...resto);
    }`, selector, ...argumentos);
  }

  $$eval(selector, funcion, ...argumentos) {
    return this.evaluate(`(selector, ...resto) => (${funcion})([...document.querySelectorAll(selector)], ...resto)`,
      selector, ...argumentos);
  }

  focus(selector) {
    return this.$eval(selector, (elemento) => elemento.focus());
  }

  click(selector) {
    return this.#navegador.findElement(By.css(selector)).click();
  }

  // Through a navigation too, which ends the scripts of the page it leaves.
  waitForFunction(funcion, { timeout = paciencia } = {}, ...argumentos) {
    return this.#navegador.wait(() => this.evaluate(funcion, ...argumentos).catch(() => false), timeout,
      `waited in vain for ${funcion}`);
  }

  waitForSelector(selector) {
    return this.#navegador.wait(until.elementLocated(By.css(selector)), paciencia);
  }

  goto(url) {
    return this.#navegador.get(url);
  }

  reload() {
    return this.#navegador.navigate().refresh();
  }

  setViewport(vista) {
    return this.#ventana(vista);
  }

  // Once the page has painted what it shows now.
  async screenshot({ path } = {}) {
    await this.evaluate(() => new Promise((pintado) => requestAnimationFrame(() => requestAnimationFrame(pintado))));
    const imagen = Buffer.from(await this.#navegador.takeScreenshot(), 'base64');
    if (path) writeFileSync(path, imagen);
    return imagen;
  }

  close() {
    return this.goto('about:blank');
  }
}

// A browser with one window, each page shown in it in turn; they share
// their saved game, as a browser's tabs do.
export async function AbrirWebKit({ width, height, deviceScaleFactor: densidad = 1 }) {
  const pantalla = await Pantalla((width + margen) * densidad, (height + margen) * densidad);
  const configuracion = mkdtempSync(join(tmpdir(), 'talpin-webkit-'));
  mkdirSync(join(configuracion, 'gtk-3.0'));
  writeFileSync(join(configuracion, 'gtk-3.0/gtk.css'), barraMenuda);
  const servicio = new DriverService.Builder(driver).setLoopback(true).setEnvironment({
    ...process.env, ...pantalla.entorno, GDK_BACKEND: 'x11', GDK_SCALE: String(densidad),
    XDG_CONFIG_HOME: configuracion, LANGUAGE: 'es',
  }).build();
  const cerrar = async () => {
    await servicio.kill();
    await pantalla.parar();
    rmSync(configuracion, { recursive: true, force: true });
  };
  let navegador;
  try {
    const executor = new Executor(new HttpClient(await servicio.start()));
    navegador = await WebDriver.createSession(executor,
      { 'webkitgtk:browserOptions': { binary: minibrowser, args: ['--automation'] } });
    // The window's size for a viewport: the toolbar's added, once the
    // window has the size it was opened with.
    const marco = navegador.manage().window();
    const interior = () => navegador.executeScript('return [innerWidth, innerHeight]');
    const abierta = await marco.getRect();
    const [anchoAbierta, altoAbierta] = await interior();
    const ventana = async (vista) => {
      if ((vista.deviceScaleFactor ?? densidad) !== densidad)
        throw new Error(`WebKitGTK keeps the density it was opened with, ${densidad}`);
      await marco.setRect({
        width: abierta.width - anchoAbierta + vista.width, height: abierta.height - altoAbierta + vista.height,
      });
      await navegador.wait(async () => {
        const [ancho, alto] = await interior();
        return ancho === vista.width && alto === vista.height;
      }, paciencia, `the page never filled ${vista.width} × ${vista.height}`);
    };
    await ventana({ width, height });
    return {
      // A new page takes the window over from the one before.
      newPage: async () => new Pagina(navegador, ventana),
      close: async () => {
        await navegador.quit();
        await cerrar();
      },
    };
  } catch (fallo) {
    await navegador?.quit().catch(() => {});
    await cerrar();
    throw fallo;
  }
}
