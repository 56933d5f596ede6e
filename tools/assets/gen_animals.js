// Animal sprites: spr_X for every animal sound snd_X, a strip of five 64x64 frames.
const path = require('path');
const { ASSETS, renderSvg, svgDoc, animalList } = require('./lib/util');
const { recipes } = require('./lib/animals');
const { animalStrip, DEFS } = require('./lib/tiles');

const only = process.argv[2] ? new Set(process.argv.slice(2)) : null;
let n = 0;
for (const a of animalList()) {
  if (only && !only.has(a.key)) continue;
  const r = recipes[a.key];
  if (!r) throw new Error('no picture recipe for ' + a.sound);
  const svg = svgDoc(320, 64, animalStrip(r.body(), a.key), DEFS);
  renderSvg(svg, path.join(ASSETS, 'sprites', a.sprite + '.png'));
  n++;
}
console.log(`animals: ${n} sprites`);
