'use strict';
// What the page's generator wrote for its scripts (web/datos.cpp): the
// language and every language's page, the element ids, the game's inputs
// and the page's own messages. Every script of the page reads it here.
const datos = JSON.parse(document.querySelector('script[type="application/json"]').textContent);
const porId = (id) => document.getElementById(id);
