// Checks of the prepared assets: every name the game needs is in the manifest with a file of the right
// size, and the level texts read on their backgrounds (WCAG contrast). Exit code 1 on a failure.
const fs = require('fs');
const path = require('path');
const { ASSETS, levels, animalList, readJson } = require('./lib/util');
const { readPng } = require('./lib/png');
const { worstContrast } = require('./lib/contrast');

const m = readJson(path.join(ASSETS, 'manifest.json'));
const fail = [];
const need = (ok, msg) => { if (!ok) fail.push(msg); };

// The kit is every other picture of the manifest (gen_manifest.js lists it); that no made picture is left
// out of the manifest is checked on the files below.
const animalSprites = new Set(animalList().map((a) => a.sprite));
const kit = Object.keys(m.sprites).filter((n) => !animalSprites.has(n));
need(kit.length > 0, 'the manifest lists no kit pictures');
const names = [...animalList().map((a) => [a.sprite, 5]), ...kit.map((n) => [n, null])];
for (const [n, frames] of names) {
  const e = m.sprites[n];
  need(e, `sprite ${n} missing from the manifest`);
  if (!e) continue;
  if (frames) need(e.frames === frames, `${n}: ${e.frames} frames, expected ${frames}`);
  else need(Number.isInteger(e.frames) && e.frames >= 1, `${n}: ${e.frames} frames`);
  need(e.source && e.licence, `${n}: source or licence missing`);
  const f = path.join(ASSETS, e.file);
  if (!fs.existsSync(f)) { fail.push(`${n}: file ${e.file} missing`); continue; }
  const b = fs.readFileSync(f);
  need(b.readUInt32BE(16) === e.width * e.frames && b.readUInt32BE(20) === e.height, `${n}: PNG size is not ${e.frames}x${e.width} by ${e.height}`);
}
const listed = new Set(Object.values(m.sprites).map((e) => e.file));
for (const dir of ['sprites', 'backgrounds'])
  for (const f of fs.readdirSync(path.join(ASSETS, dir)))
    if (f.endsWith('.png')) need(listed.has(`${dir}/${f}`), `${dir}/${f} has no manifest entry`);
for (const s of [...animalList().map((a) => a.sound), 'snd_win', 'snd_music']) {
  const e = m.sounds[s];
  need(e && fs.existsSync(path.join(ASSETS, e.file)), `sound ${s} missing`);
}
need(m.sounds.snd_music && m.sounds.snd_music.music === true, 'snd_music is not marked music');
for (const f of ['fnt_names', 'fnt_text_mic', 'fnt_text_micut', 'fnt_text_mediu', 'fnt_rules'])
  need(m.fonts[f] && fs.existsSync(path.join(ASSETS, m.fonts[f].file)) && m.fonts[f].size > 0, `font ${f} missing`);

// contrast of the level texts
const L = levels();
const cache = {};
const img = (bg) => (cache[bg] = cache[bg] || readPng(path.join(ASSETS, m.sprites[bg].file)));
const report = [];
// "done in:" stands on the kit's board (spr_doneboard at (180, 506)), drawn once a level is solved.
const [dl, dt, dr, db] = L.regions.done;
const cd = worstContrast(img('spr_doneboard'), [dl - 180, dt - 506, dr - 180, db - 506], L.done_colour);
need(cd >= 4.5, `"done in:" red on spr_doneboard only ${cd.toFixed(2)}:1`);
for (const lv of L.levels) {
  if (!m.sprites[lv.background]) { fail.push(`${lv.room}: background ${lv.background} missing`); continue; }
  const im = img(lv.background);
  const cn = worstContrast(im, L.regions.names, lv.names_colour);
  const ct = worstContrast(im, L.regions.timer, lv.timer_colour);
  need(cn >= 4.5, `${lv.room}: names ${lv.names_colour} on ${lv.background} only ${cn.toFixed(2)}:1`);
  need(ct >= 4.5, `${lv.room}: timer ${lv.timer_colour} on ${lv.background} only ${ct.toFixed(2)}:1`);
  report.push(`${lv.room.padEnd(40)} ${lv.background.padEnd(20)} names ${cn.toFixed(1).padStart(5)}  timer ${ct.toFixed(1).padStart(5)}  done ${cd.toFixed(1).padStart(4)}`);
}
if (process.argv.includes('-v')) console.log(report.join('\n'));
console.log(`contrast: ${L.levels.length} rooms checked`);
if (fail.length) { console.error('FAILED:\n  ' + fail.join('\n  ')); process.exit(1); }
console.log(`check ok: ${names.length} sprites, ${animalList().length + 2} sounds, 5 fonts`);
