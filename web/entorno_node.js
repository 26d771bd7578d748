// What talpin-texto takes from its surroundings and emscripten does not
// hand on in node: the language variables, which its own environment
// leaves out, and the catalogs beside the script (build-web/locale/), as
// the native program finds its own beside it.
Module['preRun'] = [() => {
  for (const nombre of ['LANGUAGE', 'LC_ALL', 'LC_MESSAGES', 'LANG']) ENV[nombre] = process.env[nombre];
}];
Module['arguments'] = [require('path').join(__dirname, 'locale')];
